# Module: what a document holds that the designer does not show is saved
# back as read by OK without an edit.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# The orders example whose detail table and main table add a field, give a
# field new settings and leave one out: all of it stays.
file(READ ${REPO}/qvm_orders.xml stored)
set(adjusted "<ov:Add><ov:AddField FieldName=\"total\" DataType=\"Decimal\" Control=\"Text\" Order=\"9\" Kind=\"Calc\"><ov:DisplayName><ov:Content>小计</ov:Content></ov:DisplayName><ov:Layout Layout=\"PerLine\"/></ov:AddField></ov:Add><ov:Override><ov:Field NickName=\"qty\" Order=\"2\"/></ov:Override><ov:Except><ov:DelField NickName=\"line_no\"/></ov:Except>")
string(REPLACE "<ov:Content>订单明细</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc>"
               "<ov:Content>订单明细</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc>${adjusted}"
               stored "${stored}")
string(REPLACE "<ov:Content>销售订单</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc>"
               "<ov:Content>销售订单</ov:Content>\n\t\t\t\t\t\t</ov:TableDesc><ov:Override><ov:Field NickName=\"paid\" Order=\"1\"/></ov:Override>"
               stored "${stored}")
expect_match(module-field-adjustments "example" "${stored}" "FieldName=\"total\"")
expect_match(module-field-adjustments "example" "${stored}" "NickName=\"paid\" Order=\"1\"")
file(WRITE ${OUT}/repo/qvm_orders.xml "${stored}")
again_saved(module-field-adjustments qvm_orders.xml module-save.script)
expect_match(module-field-adjustments "document" "${after}"
             "</ov:TableDesc>[ \t\r\n]*<ov:Add>[ \t\r\n]*<ov:AddField FieldName=\"total\"[^>]*Kind=\"Calc\">")
expect_match(module-field-adjustments "document" "${after}"
             "<ov:Override>[ \t\r\n]*<ov:Field [^>]*NickName=\"qty\"")
expect_match(module-field-adjustments "document" "${after}"
             "<ov:Except>[ \t\r\n]*<ov:DelField NickName=\"line_no\"")
expect_match(module-field-adjustments "document" "${after}"
             "<ov:Override>[ \t\r\n]*<ov:Field [^>]*NickName=\"paid\"")

# The customer tree with a title per language, over metadata of a main and
# a detail table, the older form of its resolver and a standard set of
# detail operators: OK saves it without asking for a title and keeps each.
file(READ ${REPO}/qvm_customer_tree.xml stored)
string(REPLACE "<ov:Content>客户树</ov:Content>"
               "<ov:Lang Culture=\"en-US\">Customers</ov:Lang><ov:Lang Culture=\"zh-CN\">客户树</ov:Lang>"
               stored "${stored}")
string(REGEX REPLACE "<ov:SingleSchemaMetaData ColumnCount=\"1\"[^>]*>.*</ov:SingleSchemaMetaData>"
       "<ov:MasterDetailMetaData><ov:Master><ov:SingleSchemaMetaData ColumnCount=\"1\"><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/></ov:Scheme></ov:SingleSchemaMetaData></ov:Master><ov:Detail ListStyle=\"Normal\"><ov:SingleSchemaMetaData><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/></ov:Scheme></ov:SingleSchemaMetaData></ov:Detail></ov:MasterDetailMetaData>"
       stored "${stored}")
string(REPLACE "<ov:KnVolumeTreeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>"
               "<ov:KnTreeDataXmlResolver TableName=\"customers\" AutoUpdateKey=\"true\" FileName=\"qvd_customers\"/>"
               stored "${stored}")
string(REPLACE "<ov:SimpleTreeDetailOperators/>"
               "<ov:StandardOperators><ov:Right><ov:EmptyOperateRight/></ov:Right><ov:UpdateOperator IsDialog=\"true\"><ov:Caption><ov:Content>改名</ov:Content></ov:Caption></ov:UpdateOperator></ov:StandardOperators>"
               stored "${stored}")
foreach(part "Culture=\"zh-CN\"" "<ov:MasterDetailMetaData>" "<ov:KnTreeDataXmlResolver" "<ov:StandardOperators>")
  expect_match(module-tree-kept "example" "${stored}" "${part}")
endforeach()
file(WRITE ${OUT}/repo/qvm_customer_tree.xml "${stored}")
again_saved(module-tree-kept qvm_customer_tree.xml module-save.script)
expect_match(module-tree-kept "document" "${after}" "<ov:Lang Culture=\"en-US\">Customers</ov:Lang>[ \t\r\n]*<ov:Lang Culture=\"zh-CN\">客户树</ov:Lang>")
expect_match(module-tree-kept "document" "${after}"
             "<ov:Detail ListStyle=\"Normal\">[ \t\r\n]*<ov:SingleSchemaMetaData>[ \t\r\n]*<ov:Scheme>[ \t\r\n]*<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"")
expect_match(module-tree-kept "document" "${after}"
             "<ov:KnTreeDataXmlResolver TableName=\"customers\" AutoUpdateKey=\"true\"[^>]* FileName=\"qvd_customers\"")
expect_match(module-tree-kept "document" "${after}"
             "<ov:DetailOperators>[ \t\r\n]*<ov:StandardOperators>[ \t\r\n]*<ov:Right>[ \t\r\n]*<ov:EmptyOperateRight[^<]*(</ov:EmptyOperateRight>)?[ \t\r\n]*</ov:Right>[ \t\r\n]*<ov:UpdateOperator IsDialog=\"true\"[^>]*>[ \t\r\n]*<ov:Caption>[ \t\r\n]*<ov:Content>改名")
