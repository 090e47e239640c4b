# Easy searches: a short-code field stored that no field of the metadata
# has shows as none; another chosen and set back is no change, also in a
# later opening of the advanced settings, and the field stored stays.

file(COPY ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qves_order_lines.xml stored)
string(REPLACE "Context=\"demo\">" "Context=\"demo\" PyField=\"gone\">" stored "${stored}")
if(NOT stored MATCHES "PyField=\"gone\"")
  message(FATAL_ERROR "pick91: qves_order_lines.xml holds no Context=\"demo\">")
endif()

file(WRITE ${OUT}/repo/qves_order_lines.xml "${stored}")
again_saved(pick91-untouched qves_order_lines.xml meta92-easysearch-ok.script)
set(untouched "${after}")
expect_match(pick91-untouched "document" "${untouched}" "PyField=\"gone\"")

file(WRITE ${OUT}/repo/qves_order_lines.xml "${stored}")
again_saved(pick91-short-code-set-back qves_order_lines.xml pick91-short-code-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "pick91-short-code-set-back: the save is not the untouched save:\n${after}\nuntouched:\n${untouched}")
endif()

file(WRITE ${OUT}/repo/qves_order_lines.xml "${stored}")
again_saved(pick91-short-code-opened-again qves_order_lines.xml pick91-short-code-opened-again.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "pick91-short-code-opened-again: the save is not the untouched save:\n${after}\nuntouched:\n${untouched}")
endif()

# The tree's leaf field chosen and set back in a later opening of the tree
# settings: the leaf value an earlier opening filled in goes with it.
file(WRITE ${OUT}/repo/qves_order_lines.xml "${stored}")
again_saved(pick91-leaf-opened-again qves_order_lines.xml pick91-leaf-opened-again.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "pick91-leaf-opened-again: the save is not the untouched save:\n${after}\nuntouched:\n${untouched}")
endif()
