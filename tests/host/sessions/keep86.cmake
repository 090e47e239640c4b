# Table-metadata designer, 查询设置: confirmed without a change it saves what
# an untouched save saves; one edit there changes that field's query default
# and nothing else. The orders' number (a text) is stored with a range query,
# which a text cannot have: only a field the user changes there is brought
# into a consistent state. Each saved document reads back.

file(READ ${REPO}/qvd_orders.xml stored)
string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>"
               "<ov:ListDetail ListWidth=\"120\" Span=\"true\" Search=\"true\"/>" stored "${stored}")

# keep86_session(NAME SCRIPT): the stored orders, opened with SCRIPT, which
# must save; `after` is what it saved.
function(keep86_session name script)
  file(WRITE ${OUT}/repo/qvd_orders.xml "${stored}")
  again_saved(${name} qvd_orders.xml ${script})
  set(after "${after}" PARENT_SCOPE)
endfunction()

keep86_session(keep86-untouched keep86-untouched.script)
set(untouched "${after}")
expect_match(keep86-untouched "document" "${untouched}" "ListWidth=\"120\"[^>]* Span=\"true\"")

keep86_session(keep86-query-unchanged keep86-query-unchanged.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "keep86-query-unchanged: 查询设置 confirmed unchanged changed the document:\n${after}")
endif()

keep86_session(keep86-query-default keep86-query-default.script)
set(added "<ov:QueryDefaultValue[^>]*>1001</ov:QueryDefaultValue>")
expect_match(keep86-query-default "document" "${after}" "${added}")
# Without the default typed, the document is the untouched one.
string(REGEX REPLACE "[\t\r\n ]*${added}" "" without "${after}")
if(NOT without STREQUAL untouched)
  message(FATAL_ERROR "keep86-query-default: more than the typed default changed:\n${after}")
endif()
