# Module designer: a master-detail form whose whole page maker is the mobile
# page maker. An untouched save keeps it as read; the desktop list's no-data
# text typed gives the form its own desktop page maker holding the text, in a
# route whose mobile part takes the mobile page maker as read.

file(READ ${REPO}/qvm_customers.xml customers)
string(REGEX MATCH "<ov:Mobile>(.*)</ov:Mobile>" mobile_part "${customers}")
set(mobile_maker "${CMAKE_MATCH_1}")
file(READ ${REPO}/qvm_orders.xml orders)
string(REGEX REPLACE "<ov:PageMaker>.*</ov:PageMaker>" "<ov:PageMaker>${mobile_maker}</ov:PageMaker>" orders
                     "${orders}")
expect_match(lead89-orders "example" "${orders}" "<ov:PageMaker>[ \t\r\n]*<ov:SingleMobile")
file(WRITE ${OUT}/repo/qvm_lead89_a.xml "${orders}")
file(WRITE ${OUT}/repo/qvm_lead89_b.xml "${orders}")

again_saved(lead89-untouched qvm_lead89_a.xml module-save.script)
expect_match(lead89-untouched "document" "${after}" "<ov:PageMaker>[ \t\r\n]*<ov:SingleMobile")

again_saved(lead89-no-data qvm_lead89_b.xml data82-list-no-data.script)
expect_match(lead89-no-data "document" "${after}"
             "<ov:PC>[ \t\r\n]*<ov:MultipleStatTemplateMarkerPageMaker>.*NoDataCaption=\"暂无客户\"")
expect_match(lead89-no-data "document" "${after}" "<ov:Mobile>[ \t\r\n]*<ov:SingleMobile")
expect_reopens(lead89-no-data qvm_lead89_b.xml module-save.script)

# The same for a tree form: untouched, the mobile page maker stays its whole
# page maker; the new root's caption typed gives the tree page maker a route's
# desktop part, the mobile page maker its mobile part.
file(READ ${REPO}/qvm_customer_tree.xml tree)
string(REGEX REPLACE "<ov:PageMaker>.*</ov:PageMaker>" "<ov:PageMaker>${mobile_maker}</ov:PageMaker>" tree "${tree}")
file(WRITE ${OUT}/repo/qvm_lead89_c.xml "${tree}")
file(WRITE ${OUT}/repo/qvm_lead89_d.xml "${tree}")

again_saved(lead89-tree-untouched qvm_lead89_c.xml module-save.script)
expect_match(lead89-tree-untouched "document" "${after}" "<ov:PageMaker>[ \t\r\n]*<ov:SingleMobile")

again_saved(lead89-tree-caption qvm_lead89_d.xml lead89-tree-root-caption.script)
expect_match(lead89-tree-caption "document" "${after}"
             "<ov:PC>[ \t\r\n]*<ov:SingleTreeTemplateMarkerPageMaker[^>]*DefaultNewRootCaption=\"新建部门甲\"")
expect_match(lead89-tree-caption "document" "${after}" "<ov:Mobile>[ \t\r\n]*<ov:SingleMobile")
expect_reopens(lead89-tree-caption qvm_lead89_d.xml module-save.script)
