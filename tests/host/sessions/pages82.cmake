# Module designer: a tree page maker holding the desktop pages of a list or
# master-detail form. An untouched save writes it back as read, its tree
# settings and what its items hold; one page setting typed changes that
# setting and nothing else.

# with_tree_page_maker(VAR MAKER): the document in VAR with its page maker
# MAKER made a tree page maker with two tree settings.
function(with_tree_page_maker var maker)
  set(tree "ov:SingleTreeTemplateMarkerPageMaker")
  string(REPLACE "<${maker}>" "<${tree} ShowNewRootButton=\"false\" DefaultNewRootCaption=\"新客户\">" text "${${var}}")
  string(REPLACE "</${maker}>" "</${tree}>" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# The customers example with its desktop pages in a tree page maker, the
# list item naming its template.
file(READ ${REPO}/qvm_customers.xml customers)
with_tree_page_maker(customers ov:SingleStatTemplateMarkerPageMaker)
string(REGEX REPLACE "<ov:Item Style=\"List\">([ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:NormalStatListData)"
                     "<ov:Item Style=\"List\" Template=\"customers.html\">\\1" customers "${customers}")
expect_match(pages82-customers "example" "${customers}" "Template=\"customers.html\"")
file(WRITE ${OUT}/repo/qvm_pages82_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvm_pages82_b.xml "${customers}")

again_saved(pages82-untouched qvm_pages82_a.xml module-save.script)
set(untouched "${after}")
expect_match(pages82-untouched "document" "${untouched}" "<ov:PC>[ \t\r\n]*<ov:SingleTreeTemplateMarkerPageMaker ")
expect_match(pages82-untouched "document" "${untouched}" "ShowNewRootButton=\"false\"")
expect_match(pages82-untouched "document" "${untouched}" "DefaultNewRootCaption=\"新客户\"")
expect_match(pages82-untouched "document" "${untouched}" "<ov:Item Style=\"List\" Template=\"customers.html\"")

again_saved(pages82-no-data qvm_pages82_b.xml pages82-list-no-data.script)
string(REPLACE "NoDataCaption=\"没有数据\"" "NoDataCaption=\"暂无客户\"" expected "${untouched}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "pages82-no-data: more than the no-data text changed:\n${after}\n---\n${expected}")
endif()
expect_match(pages82-no-data "document" "${after}" "NoDataCaption=\"暂无客户\"")
expect_reopens(pages82-no-data qvm_pages82_b.xml module-save.script)

# The orders example (master-detail) with a tree page maker as its page maker.
file(READ ${REPO}/qvm_orders.xml orders)
with_tree_page_maker(orders ov:MultipleStatTemplateMarkerPageMaker)
file(WRITE ${OUT}/repo/qvm_pages82_c.xml "${orders}")
again_saved(pages82-orders qvm_pages82_c.xml module-save.script)
expect_match(pages82-orders "document" "${after}" "<ov:PageMaker>[ \t\r\n]*<ov:SingleTreeTemplateMarkerPageMaker ")
expect_match(pages82-orders "document" "${after}" "DefaultNewRootCaption=\"新客户\"")
expect_match(pages82-orders "document" "${after}" "<ov:Item Style=\"CDetailList\"")
