# The script language as its README has it: `key` types a digit into a grid
# cell whose editor it opened, and the Enter that follows confirms that cell
# (the focus stays in the editor between the keys); the save holds what was
# typed, and the other rights as read.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

file(READ ${REPO}/qvm_orders.xml orders)
file(WRITE ${OUT}/repo/qvm_expl127_keys.xml "${orders}")
again_saved(expl127_keys qvm_expl127_keys.xml expl127-right-value-keys.script)
expect_match(expl127_keys "document" "${after}" "<ov:Item Value=\"2\"[^>]*>Update,Delete</ov:Item>")
expect_match(expl127_keys "document" "${after}" "<ov:Item Value=\"1\"[^>]*>print</ov:Item>")
