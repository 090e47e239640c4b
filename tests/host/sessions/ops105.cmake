# Module designer, operations page: the window title a custom operator's
# pop-up mode took from its caption goes with that mode, so the current
# window chosen back in a new run saves the untouched save; a delete
# operator stored twice, switched off, is saved off.
file(READ ${REPO}/qvm_customers.xml customers)
file(WRITE ${OUT}/repo/qvm_ops105_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvm_ops105_b.xml "${customers}")
again_saved(ops105-untouched qvm_ops105_a.xml module-save.script)
set(untouched "${after}")
again_saved(ops105-popup qvm_ops105_b.xml ops105-export-popup.script)
expect_match(ops105-popup "saved module" "${after}" "<ov:DialogTitle NeedParse=\"false\" SQLInject=\"true\">导出</ov:DialogTitle>")
again_saved(ops105-current qvm_ops105_b.xml ops105-export-current.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "ops105-current: not the untouched save:\n${after}\n---\n${untouched}")
endif()

string(REGEX MATCH "<ov:DeleteOperator>.*</ov:DeleteOperator>" delete "${customers}")
string(REPLACE "${delete}" "${delete}${delete}" twice "${customers}")
file(WRITE ${OUT}/repo/qvm_ops105_c.xml "${twice}")
again_saved(ops105-delete-off qvm_ops105_c.xml ops105-delete-off.script)
expect_no_match(ops105-delete-off "${after}" "<ov:DeleteOperator" "a delete operator stored twice stayed on")
