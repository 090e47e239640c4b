# Module designer: the form model changed and set back, a tree made a single
# table, a relation through a link table, a child table that no detail
# metadata goes with, the page after saving chosen and set back, a
# master-detail form stored with popup pages, and the tree's document
# replaced. Each session saves and the saved module reads back.
set(ws "[ \t\r\n]*")

# same_as_untouched(NAME DOCUMENT SCRIPT): the document saved by the script
# is, byte for byte, the document saved untouched.
function(same_as_untouched name document script)
  string(REGEX REPLACE "^qvm_" "qvm_untouched_" copy "${document}")
  configure_file(${OUT}/repo/${document} ${OUT}/repo/${copy} COPYONLY)
  again_saved(${name}-untouched ${copy} module-save.script)
  again_saved(${name} ${document} ${script})
  file(SHA256 ${OUT}/repo/${copy} untouched_hash)
  file(SHA256 ${OUT}/repo/${document} saved_hash)
  if(NOT saved_hash STREQUAL untouched_hash)
    message(FATAL_ERROR "${name}: the save differs from the untouched save:\n${after}")
  endif()
  set(after "${after}" PARENT_SCOPE)
endfunction()

# The master-detail form that maintains only its main table, made a single
# table and set back: the document as the untouched save writes it.
same_as_untouched(modkinds-model-back qvm_order_overview.xml modkinds-model-and-back.script)
expect_match(modkinds-model-back "document" "${after}" "<ov:SingleDbStatDetailListSource ")

# The tree made a single table: its detail operations as the page shows them.
run_saved(modkinds-tree-single design qvm_customer_tree.xml modkinds-tree-single.script)
expect_match(modkinds-tree-single "document" "${after}"
             "<ov:DetailOperators>${ws}<ov:StandardOperators>${ws}<ov:Right>.*<ov:UpdateOperator ")
expect_no_match(modkinds-tree-single "${after}" "SimpleTreeDetailOperators"
                "the single table's source holds the tree's detail operations")
expect_reopens(modkinds-tree-single qvm_customer_tree.xml modkinds-tree-single-reopen.script)

# The orders' detail table related through a link table of the connection.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:DetailFields>order_no</ov:DetailFields>"
       "<ov:DetailFields>order_no</ov:DetailFields><ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"/>"
       link "${orders}")
file(WRITE ${OUT}/repo/qvm_modkinds_link.xml "${link}")
again_saved(modkinds-link qvm_modkinds_link.xml modkinds-link-table.script)
expect_match(modkinds-link "document" "${after}"
             "<ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"")

# The overview without the metadata of its second detail table: the second
# child table stays, with its relation.
file(READ ${REPO}/qvm_order_overview.xml overview)
string(REGEX REPLACE "<ov:Detail IsFix=\"false\" ListStyle=\"Table\">.*</ov:Detail>${ws}</ov:SingleDetailListMetaData>"
       "</ov:SingleDetailListMetaData>" one_detail "${overview}")
expect_no_match(modkinds-child "${one_detail}" "下单客户</ov:Content>" "the second detail metadata is still there")
file(WRITE ${OUT}/repo/qvm_modkinds_child.xml "${one_detail}")
again_saved(modkinds-child qvm_modkinds_child.xml module-save.script)
expect_match(modkinds-child "document" "${after}"
             "</ov:ChildTable>${ws}<ov:ChildTable>${ws}<ov:Resolver>${ws}<ov:KnVolumeDataXmlResolver [^>]*FileName=\"qvd_customers\"[^<]*</ov:KnVolumeDataXmlResolver>${ws}</ov:Resolver>${ws}<ov:Relation Name=\"下单客户\"")

# The insert page's own return address: another page chosen and set back.
string(REPLACE "<ov:Item Style=\"Insert\"/>" "<ov:Item Style=\"Insert\" DestUrl=\"/orders/done.html\" UseRetUrlFirst=\"false\"/>"
       return_address "${orders}")
file(WRITE ${OUT}/repo/qvm_modkinds_return.xml "${return_address}")
same_as_untouched(modkinds-return qvm_modkinds_return.xml modkinds-return-page-back.script)
expect_match(modkinds-return "document" "${after}" "DestUrl=\"/orders/done.html\"")

# The orders stored with their pages in a popup window: the page after
# saving chosen, the popup flag as read.
string(REPLACE "<ov:InsertOperator/>" "<ov:InsertOperator IsDialog=\"true\"/>" popup "${orders}")
string(REPLACE "<ov:UpdateOperator/>" "<ov:UpdateOperator IsDialog=\"true\"/>" popup "${popup}")
file(WRITE ${OUT}/repo/qvm_modkinds_popup.xml "${popup}")
again_saved(modkinds-popup qvm_modkinds_popup.xml modkinds-popup-return-page.script)
expect_match(modkinds-popup "document" "${after}" "<ov:Item Style=\"Insert\" [^>]*DestUrl=\"List\"")
expect_match(modkinds-popup "document" "${after}" "<ov:InsertOperator IsDialog=\"true\"")
expect_reopens(modkinds-popup qvm_modkinds_popup.xml modkinds-popup-return-page-reopen.script)

# The tree's document replaced without a question.
run_saved(modkinds-tree-document design qvm_customer_tree.xml modkinds-tree-document.script)
expect_match(modkinds-tree-document "document" "${after}"
             "<ov:KnVolumeTreeDataXmlResolver [^>]*FileName=\"qvd_orders\"")
