# A module whose column count is 4, the top of the spin's range: the up
# arrow there changes nothing, and a step down given back by a step up in a
# later showing, after 应用, saves what OK alone saves.
file(READ ${REPO}/qvm_customers.xml stored)
string(REPLACE "ColumnCount=\"3\"" "ColumnCount=\"4\"" stored "${stored}")
file(WRITE ${OUT}/repo/qvm_page105_a.xml "${stored}")
file(WRITE ${OUT}/repo/qvm_page105_b.xml "${stored}")
again_saved(page105-columns-untouched qvm_page105_a.xml page105-columns-untouched.script)
set(untouched "${after}")
expect_match(page105-columns-untouched "document" "${untouched}" "ColumnCount=\"4\"")
again_saved(page105-columns-set-back qvm_page105_b.xml page105-columns-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "page105-columns-set-back: not the untouched save:\n${after}\n---\n${untouched}")
endif()
again(page105-columns-top-closed qvm_page105_a.xml page105-columns-top-closed.script)
expect_match(page105-columns-top-closed "output" "${out}" "closed without saving")
