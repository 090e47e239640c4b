# Module designer: stored numbers outside a control's range survive every
# settings dialog confirmed as it opens, and the tab-style box set back
# keeps each edit page's own value.

file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# A page size the spin cannot reach and an operation column wider than the
# box takes: every dialog confirmed as it opens keeps them.
file(READ ${REPO}/qvm_customers.xml customers)
foreach(size 5000 0 4294967295)
  string(REPLACE "PageSize=\"10\"" "PageSize=\"${size}\"" wide "${customers}")
  string(REPLACE "<ov:NormalStatListData NoDataCaption=\"没有数据\"/>"
                 "<ov:NormalStatListData NoDataCaption=\"没有数据\" OperatorWidth=\"600\"/>" wide "${wide}")
  expect_match(mod106-range-${size} "example" "${wide}" "OperatorWidth=\"600\"")
  same_as_untouched(mod106-range-${size} "${wide}" mod82b-dialogs-confirmed.script)
  expect_match(mod106-range-${size} "document" "${after}" "PageSize=\"${size}\"")
endforeach()

# The insert page shows its detail tables in tabs, the update page does not:
# the box cleared and ticked again leaves both as read.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:Item Style=\"Insert\"/>"
               "<ov:Item Style=\"Insert\"><ov:PageData><ov:NormalMultiEditData UseTabStyle=\"true\"/></ov:PageData></ov:Item>"
               tabs "${orders}")
string(REPLACE "<ov:Item Style=\"Update\"/>"
               "<ov:Item Style=\"Update\"><ov:PageData><ov:NormalMultiEditData UseTabStyle=\"false\"/></ov:PageData></ov:Item>"
               tabs "${tabs}")
same_as_untouched(mod106-tab-style "${tabs}" mod106-tab-style-twice.script)
expect_match(mod106-tab-style "document" "${after}" "UseTabStyle=\"false\"")
