# Module designer: a settings dialog confirmed as it opens, or a page only
# looked at, changes nothing: the save is the one OK writes untouched.

file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

file(READ ${REPO}/qvm_customers.xml customers)
same_as_untouched(mod82b-dialogs "${customers}" mod82b-dialogs-confirmed.script)

# Delete forbidden while its operator, its confirmation and multi-delete
# are still stored.
string(REPLACE "SupportData=\"false\"" "SupportData=\"false\" DisablePage=\"Delete \"" forbidden "${customers}")
string(REPLACE "<ov:MobileStatListData>" "<ov:MobileStatListData ShowDeleteButton=\"true\">" forbidden "${forbidden}")
expect_match(mod82b-forbidden "example" "${forbidden}" "ShowDeleteButton=\"true\"")
same_as_untouched(mod82b-forbidden "${forbidden}" mod82b-look-operations.script)
expect_match(mod82b-forbidden "document" "${after}" "<ov:DeleteOperator>")
expect_match(mod82b-forbidden "document" "${after}" "ShowDeleteButton=\"true\"")

file(READ ${REPO}/qvm_orders.xml orders)
same_as_untouched(mod82b-detail-operations "${orders}" mod82b-detail-operations.script)

file(READ ${REPO}/qvm_customer_tree.xml tree)
same_as_untouched(mod82b-tree-other "${tree}" mod82b-tree-other.script)
