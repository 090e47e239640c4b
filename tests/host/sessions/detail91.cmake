# Module designer: a detail table's operation kind changed and set back
# saves as untouched; a list set the kinds do not offer, shown as regular
# operations, saves the regular operations the user changed there and shows
# them again.

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvm_customers.xml DESTINATION ${OUT}/repo)

run_saved(detail91-untouched design qvm_orders.xml module-save.script)
set(untouched "${after}")
run_saved(detail91-kind-set-back design qvm_orders.xml detail91-kind-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "detail91-kind-set-back: the save differs from the untouched save:\n${after}")
endif()

# The detail table's list holds a tree's detail set.
file(READ ${REPO}/qvm_orders.xml orders)
string(REGEX REPLACE "(<ov:Detail UpdateMode=\"Merge\">.*<ov:Operators>)[\t\r\n ]*<ov:StandardOperators>.*</ov:StandardOperators>([\t\r\n ]*</ov:Operators>[\t\r\n ]*</ov:Detail>)"
       "\\1<ov:SimpleTreeDetailOperators IsDialog=\"true\" LayerFieldName=\"line_no\"/>\\2" tree "${orders}")
expect_match(detail91-tree "example" "${tree}" "<ov:SimpleTreeDetailOperators ")
file(WRITE ${OUT}/repo/qvm_orders.xml "${tree}")
again_saved(detail91-tree-set-regular qvm_orders.xml detail91-tree-set-regular.script)
expect_match(detail91-tree-set-regular "document" "${after}" "<ov:KnVolumeSimpleDetailListOperators ")
expect_no_match(detail91-tree-set-regular "${after}" "SimpleTreeDetailOperators" "the tree's set the user changed was kept")
expect_reopens(detail91-tree-set-regular qvm_orders.xml detail91-tree-set-reopened.script)
