# Module: what the designer reads of a document it does not show is saved
# back as read by OK without an edit.

# A view model whose pages open in a popup window (its operators carry no
# open mode: the page maker says it) keeps its dialog page maker and
# reopens showing "弹出窗口".
file(READ ${REPO}/qvm_order_amounts.xml stored)
string(REPLACE "SingleStatTemplateMarkerPageMaker>" "SingleStatDialogTemplateMarkerPageMaker>" stored "${stored}")
expect_match(module-open-mode "example" "${stored}" "<ov:SingleStatDialogTemplateMarkerPageMaker>")
file(WRITE ${OUT}/repo/qvm_order_amounts.xml "${stored}")
again_saved(module-open-mode qvm_order_amounts.xml module-save.script)
expect_match(module-open-mode "document" "${after}"
             "<ov:PC>[ \t\r\n]*<ov:SingleStatDialogTemplateMarkerPageMaker>")
expect_reopens(module-open-mode qvm_order_amounts.xml module-open-mode-reopen.script)

# The orders example with its main table in the older metadata form, which
# leaves a field out, and a detail table that leaves a field out: the save
# writes the current form carrying the field left out over (with the title
# the user typed, which the older form's designer does not show), and the
# detail table keeps its own.
file(READ ${REPO}/qvm_orders.xml stored)
string(REGEX REPLACE
       "<ov:SingleSchemaMetaData ColumnCount=\"2\"[^>]*>[ \t\r\n]*<ov:TableDesc>[ \t\r\n]*<ov:Content>销售订单</ov:Content>[ \t\r\n]*</ov:TableDesc>[ \t\r\n]*<ov:Scheme>[ \t\r\n]*<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>[ \t\r\n]*</ov:Scheme>[ \t\r\n]*</ov:SingleSchemaMetaData>"
       "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\" ColumnCount=\"2\"><ov:TableDesc><ov:Content>旧标题</ov:Content></ov:TableDesc><ov:Except><ov:DelField NickName=\"paid\"/></ov:Except></ov:SingleKnXmlMetaData>"
       stored "${stored}")
string(REPLACE "<ov:Content>订单明细</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc>"
               "<ov:Content>订单明细</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc><ov:Except><ov:DelField NickName=\"qty\"/></ov:Except>"
               stored "${stored}")
expect_match(module-fields-left-out "example" "${stored}" "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\"")
expect_match(module-fields-left-out "example" "${stored}" "NickName=\"qty\"")
file(WRITE ${OUT}/repo/qvm_orders.xml "${stored}")
again_saved(module-fields-left-out qvm_orders.xml module-fields-left-out.script)
expect_match(module-fields-left-out "document" "${after}"
             "<ov:Master>[ \t\r\n]*<ov:SingleSchemaMetaData [^>]*>[ \t\r\n]*<ov:TableDesc>[ \t\r\n]*<ov:Content>旧式订单</ov:Content>[ \t\r\n]*</ov:TableDesc>[ \t\r\n]*<ov:Except>[ \t\r\n]*<ov:DelField NickName=\"paid\"")
expect_match(module-fields-left-out "document" "${after}" "<ov:Except>[ \t\r\n]*<ov:DelField NickName=\"qty\"")

# A master-detail module whose main table does not generate its key keeps
# saying so: the greyed-out box shows the form's rule, but nothing the user
# did changed the stored value.
file(READ ${REPO}/qvm_orders.xml stored)
string(REPLACE "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
               "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
               stored "${stored}")
expect_match(module-master-key "example" "${stored}" "AutoUpdateKey=\"false\"")
file(WRITE ${OUT}/repo/qvm_orders.xml "${stored}")
again_saved(module-master-key qvm_orders.xml module-save.script)
expect_match(module-master-key "document" "${after}"
             "<ov:MasterResolver>[ \t\r\n]*<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\"")
