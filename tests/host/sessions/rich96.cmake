# Module designer: parts stored in a form the designer does not write itself.
# A single table whose whole page maker is its mobile page maker keeps it as
# read on an untouched save; the desktop list's no-data text typed gives the
# form a route whose desktop part holds the text and whose mobile part the
# mobile pages. A master-detail form whose insert page holds plain edit
# settings keeps them as read on an untouched save.

file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

file(READ ${REPO}/qvm_customers.xml customers)
string(REGEX MATCH "<ov:Mobile>(.*)</ov:Mobile>" mobile_part "${customers}")
set(mobile_maker "${CMAKE_MATCH_1}")
string(REGEX REPLACE "<ov:PageMaker>.*</ov:PageMaker>" "<ov:PageMaker>${mobile_maker}</ov:PageMaker>" customers
                     "${customers}")
expect_match(rich96-customers "example" "${customers}" "<ov:PageMaker>[ \t\r\n]*<ov:SingleMobileStat")
file(WRITE ${OUT}/repo/qvm_rich96_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvm_rich96_b.xml "${customers}")

again_saved(rich96-untouched qvm_rich96_a.xml module-save.script)
expect_match(rich96-untouched "document" "${after}" "<ov:PageMaker>[ \t\r\n]*<ov:SingleMobileStat")
expect_no_match(rich96-untouched "${after}" "<ov:ClientRoutePageMaker>" "the mobile page maker moved into a route")

again_saved(rich96-no-data qvm_rich96_b.xml data82-list-no-data.script)
expect_match(rich96-no-data "document" "${after}"
             "<ov:ClientRoutePageMaker>[ \t\r\n]*<ov:PC>[ \t\r\n]*<ov:SingleStat[A-Za-z]*TemplateMarkerPageMaker>.*NoDataCaption=\"暂无客户\"")
expect_match(rich96-no-data "document" "${after}" "<ov:Mobile>[ \t\r\n]*<ov:SingleMobile.*\\{name\\}")
expect_reopens(rich96-no-data qvm_rich96_b.xml module-save.script)

file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:Item Style=\"Insert\"/>"
               "<ov:Item Style=\"Insert\"><ov:PageData><ov:NormalEditData SaveButtonCaption=\"提交\"/></ov:PageData></ov:Item>"
               orders "${orders}")
expect_match(rich96-orders "example" "${orders}" "<ov:NormalEditData ")
file(WRITE ${OUT}/repo/qvm_rich96_c.xml "${orders}")
again_saved(rich96-plain-edit qvm_rich96_c.xml module-save.script)
expect_match(rich96-plain-edit "document" "${after}"
             "<ov:Item Style=\"Insert\"[^>]*>[ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:NormalEditData [^>]*SaveButtonCaption=\"提交\"")
expect_no_match(rich96-plain-edit "${after}" "<ov:Item Style=\"Insert\"[^>]*>[ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:NormalMultiEditData"
                "the insert page's plain edit settings took the detail tables' kind")
