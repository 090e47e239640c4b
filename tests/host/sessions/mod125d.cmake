# Module designer: detours after another edit of the run. Two pages
# forbidden and one allowed again, the workflow switched on and off around a
# page forbidden, the delete forbidden while the form was master-detail on
# the way, the tree's key cleared before a model chosen on and back: each
# saves what the other edit alone saves.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

file(READ ${REPO}/qvm_customers.xml customers)
same_as_session(mod125d-pages "${customers}" mod125d-pages-detour.script mod125d-insert-forbidden.script)
expect_match(mod125d-pages "document" "${after}" "<ov:UpdateOperator")
same_as_session(mod125d-workflow "${customers}" mod125d-workflow-detour.script mod125d-update-forbidden.script)
string(REPLACE "Context=\"loomer___demo\">" "Context=\"loomer___demo\" DisablePage=\"Detail\">" detail_forbidden
               "${customers}")
expect_match(mod125d-detail "example" "${detail_forbidden}" "DisablePage=\"Detail\"")
same_as_session(mod125d-detail "${detail_forbidden}" mod125d-detail-detour.script mod125d-update-forbidden.script)
same_as_session(mod125d-kind "${customers}" mod125d-kind-detour.script mod125d-delete-forbidden.script)
expect_match(mod125d-kind "document" "${after}" "ShowMultiDelete=\"false\"")

file(READ ${REPO}/qvm_order_overview.xml overview)
same_as_session(mod125d-workflow-delete "${overview}" mod125d-workflow-delete-detour.script mod125d-delete-forbidden.script)

file(READ ${REPO}/qvm_customer_tree.xml tree)
same_as_session(mod125d-tree-key "${tree}" mod125d-tree-key-detour.script mod125d-tree-key.script)
expect_match(mod125d-tree-key "document" "${after}" "AutoUpdateKey=\"false\"")
