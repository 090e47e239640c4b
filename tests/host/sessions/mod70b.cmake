# Module designer: what a page shows is what it saves. The sessions read the
# metadata documents as shipped.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# A query mode the list page's combo does not offer survives a click on
# another setting of the page.
file(READ ${REPO}/qvm_customers.xml query_mode_module)
string(REPLACE "<ov:NormalStatListData NoDataCaption=\"没有数据\"/>"
               "<ov:NormalStatListData NoDataCaption=\"没有数据\" SearchCheckBox=\"CheckBoxExactly\"/>"
               query_mode_module "${query_mode_module}")
if(NOT query_mode_module MATCHES "CheckBoxExactly")
  message(FATAL_ERROR "module-query-mode-kept: the example no longer has the list the session changes")
endif()
file(WRITE ${OUT}/repo/qvm_query_mode.xml "${query_mode_module}")
again_saved(module-query-mode-kept qvm_query_mode.xml module-query-mode-kept.script)
expect_match(module-query-mode-kept "document" "${after}"
             "<ov:NormalStatListData [^>]*SearchCheckBox=\"CheckBoxExactly\"")
expect_match(module-query-mode-kept "document" "${after}" "<ov:NormalStatListData [^>]*ShowPage=\"false\"")

# A metadata document without a display name at the host: the module saves
# untouched, still resting on it.
file(READ ${REPO}/qvd_customers.xml nameless_metadata)
file(WRITE ${OUT}/repo/qvd_nameless.xml "${nameless_metadata}")
file(READ ${REPO}/qvm_customers.xml nameless_module)
string(REPLACE "FileName=\"qvd_customers\"" "FileName=\"qvd_nameless\"" nameless_module "${nameless_module}")
file(WRITE ${OUT}/repo/qvm_nameless.xml "${nameless_module}")
again_saved(module-nameless-metadata qvm_nameless.xml module-nameless-metadata.script)
expect_match(module-nameless-metadata "document" "${after}" "<ov:KnVolumeLoomerDataXml [^>]*FileName=\"qvd_nameless\"")

# An indirect relation never stored shows empty and is asked for.
run_saved(module-relation-indirect-empty design qvm_orders.xml module-relation-indirect-empty.script)
expect_match(module-relation-indirect-empty "document" "${after}"
             "<ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"")

# Popup pages chosen before the switch to a master-detail form are not saved
# with it.
run_saved(module-master-detail-popup design qvm_customers.xml module-master-detail-popup.script)
expect_match(module-master-detail-popup "document" "${after}" "<ov:DetailFields>customer_id</ov:DetailFields>")
expect_no_match(module-master-detail-popup "${after}" "IsDialog=\"true\""
                "the master-detail module opens its pages in a popup window")
expect_reopens(module-master-detail-popup qvm_customers.xml module-master-detail-popup-reopen.script)
