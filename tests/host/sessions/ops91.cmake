# Module designer, operations page: a form or report operator's pop-up
# window title typed is saved and shows again, and a detail page stored
# without operations, switched on, saves and shows its update operation.

run_saved(ops91_title design qvm_orders.xml ops91-window-title-typed.script)
expect_match(ops91_title "saved module" "${after}"
             "<ov:KnVolumeReportOperator Id=\"print\" Position=\"Row\" Info=\"Dialog\" DialogWidth=\"900\" DialogHeight=\"500\">")
expect_match(ops91_title "saved module" "${after}"
             "<ov:DialogTitle NeedParse=\"false\" SQLInject=\"true\">订单打印</ov:DialogTitle>[\t\n ]*</ov:KnVolumeReportOperator>")
expect_reopens(ops91_title qvm_orders.xml ops91-window-title-reopened.script)

run_saved(ops91_detail design qvm_order_overview.xml ops91-detail-operations-on.script)
expect_match(ops91_detail "saved module" "${after}" "<ov:DetailOperators>[\t\n ]*<ov:StandardOperators>")
expect_match(ops91_detail "saved module" "${after}" "</ov:Right>[\t\n ]*<ov:UpdateOperator ")
expect_reopens(ops91_detail qvm_order_overview.xml ops91-detail-operations-reopened.script)
