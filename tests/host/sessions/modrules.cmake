# Module designer: a rule holds on every path that can make the change it
# refuses (workflow mode included); what a page shows cleared as a
# consequence is saved so; a stored mode no combo lists keeps its entry and
# is chosen back.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# The delete page forbidden takes the mobile list's delete button, which its
# page shows cleared.
run_saved(modrules-mobile-delete design qvm_customers.xml modrules-mobile-delete.script)
expect_match(modrules-mobile-delete "document" "${after}" [[ShowDeleteButton="false"]])
expect_match(modrules-mobile-delete "document" "${after}" [[DisablePage="Delete"]])

# A row right naming Update and Delete: neither is taken in workflow mode,
# and the right saved with the workflow off still has both operators.
run_saved(modrules-workflow-rights design qvm_orders.xml modrules-workflow-rights.script)
expect_match(modrules-workflow-rights "document" "${after}" [[<ov:Item Value="0">Update,Delete</ov:Item>]])
expect_match(modrules-workflow-rights "document" "${after}" "<ov:DeleteOperator")
expect_no_match(modrules-workflow-rights "${after}" "DisablePage=\"Delete" "the delete page was forbidden")

# A query mode the combo does not list, another chosen, 应用, and it chosen
# back: the untouched save.
file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE [[<ov:NormalStatListData NoDataCaption="没有数据"/>]]
       [[<ov:NormalStatListData NoDataCaption="没有数据" SearchCheckBox="CheckBoxLike"/>]] query "${customers}")
if(query STREQUAL customers)
  message(FATAL_ERROR "modrules: the customers example's list item changed")
endif()
same_as_untouched(modrules-query-mode "${query}" modrules-query-mode.script)
expect_match(modrules-query-mode "document" "${after}" [[SearchCheckBox="CheckBoxLike"]])
