# Module designer: page settings of another kind than the page's own (a
# mobile list's settings on the desktop list page, a desktop detail page's
# settings on the mobile detail page). The designer opens the document; an
# untouched save keeps both as read; the desktop list's no-data text typed
# carries the list's settings into the list's own kind, with the text typed
# and what the two kinds share, and leaves the mobile detail page's as read.

file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

set(mobile_list "<ov:MobileListData NoDataCaption=\"没有数据\" ShowDeleteButton=\"false\"><ov:Header ContentType=\"TemplateFile\">head.ftl</ov:Header><ov:RowDisplay ContentType=\"TemplateFile\">row.ftl</ov:RowDisplay></ov:MobileListData>")
set(desktop_detail "<ov:NormalDetailData ShowTitle=\"false\" SpaceMode=\"Line\"/>")
file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE "<ov:NormalStatListData NoDataCaption=\"没有数据\"/>" "${mobile_list}" customers "${customers}")
string(REGEX REPLACE "(<ov:Mobile>.*)<ov:Item Style=\"Detail\"/>"
                     "\\1<ov:Item Style=\"Detail\"><ov:PageData>${desktop_detail}</ov:PageData></ov:Item>"
                     customers "${customers}")
expect_match(data82-customers "example" "${customers}" "<ov:PC>.*<ov:MobileListData ")
expect_match(data82-customers "example" "${customers}" "<ov:Mobile>.*<ov:NormalDetailData ")
file(WRITE ${OUT}/repo/qvm_data82_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvm_data82_b.xml "${customers}")

set(kept_list "<ov:Item Style=\"List\"[^>]*>[ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:MobileListData NoDataCaption=\"没有数据\" ShowDeleteButton=\"false\">[ \t\r\n]*<ov:Header ContentType=\"TemplateFile\">head.ftl</ov:Header>")
set(kept_detail "<ov:Mobile>.*<ov:Item Style=\"Detail\"[^>]*>[ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:NormalDetailData ShowTitle=\"false\" SpaceMode=\"Line\"")

again_saved(data82-untouched qvm_data82_a.xml module-save.script)
expect_match(data82-untouched "document" "${after}" "${kept_list}")
expect_match(data82-untouched "document" "${after}" "${kept_detail}")

again_saved(data82-no-data qvm_data82_b.xml data82-list-no-data.script)
expect_match(data82-no-data "document" "${after}"
             "<ov:PC>[ \t\r\n]*<ov:SingleStatTemplateMarkerPageMaker>[ \t\r\n]*<ov:Item Style=\"List\"[^>]*>[ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:NormalStatListData [^>]*NoDataCaption=\"暂无客户\"[^>]*>[ \t\r\n]*<ov:Header ContentType=\"TemplateFile\">head.ftl</ov:Header>")
expect_match(data82-no-data "document" "${after}" "${kept_detail}")
expect_no_match(data82-no-data "${after}" "<ov:MobileListData"
                "the list's settings were not carried into its own kind")
expect_reopens(data82-no-data qvm_data82_b.xml module-save.script)
