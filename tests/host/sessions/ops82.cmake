# Module designer: operator sets of another kind than the designer writes
# come back as read from an untouched save, and an edit of the operations
# page changes what it changes.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
set(ws "[ \t\r\n]*")

# The customers' list with a simple operator set, and its detail page with
# a simple detail set.
file(READ ${REPO}/qvm_customers.xml stored)
string(REGEX REPLACE "<ov:Operators>.*</ov:Operators>"
       "<ov:Operators><ov:SimpleListOperators Operators=\"All\" IsDialog=\"true\"/></ov:Operators>" stored "${stored}")
string(REGEX REPLACE "<ov:DetailOperators>.*</ov:DetailOperators>"
       "<ov:DetailOperators><ov:SimpleDetailOperators IsDialog=\"true\"/></ov:DetailOperators>" stored "${stored}")
expect_match(ops82-simple "example" "${stored}" "SimpleListOperators.*SimpleDetailOperators")
set(simple_list "<ov:Operators>${ws}<ov:SimpleListOperators IsDialog=\"true\" Operators=\"All\"(/>|></ov:SimpleListOperators>)")
set(simple_detail "<ov:DetailOperators>${ws}<ov:SimpleDetailOperators IsDialog=\"true\"(/>|></ov:SimpleDetailOperators>)")

# Untouched: both sets as read.
file(WRITE ${OUT}/repo/qvm_ops82_simple.xml "${stored}")
again_saved(ops82-simple qvm_ops82_simple.xml module-save.script)
expect_match(ops82-simple "document" "${after}" "${simple_list}")
expect_match(ops82-simple "document" "${after}" "${simple_detail}")
expect_no_match(ops82-simple "${after}" "StandardOperators"
                "a simple set became the standard set")

# Multi-delete cleared: only its flag changes; the sets stay as read.
file(WRITE ${OUT}/repo/qvm_ops82_multi.xml "${stored}")
again_saved(ops82-multi-delete qvm_ops82_multi.xml ops82-multi-delete.script)
expect_match(ops82-multi-delete "document" "${after}" "${simple_list}")
expect_match(ops82-multi-delete "document" "${after}" "${simple_detail}")
expect_match(ops82-multi-delete "document" "${after}" "ShowMultiDelete=\"false\"")
expect_no_match(ops82-multi-delete "${after}" "StandardOperators"
                "a simple set became the standard set")

# Delete cleared: the simple set says so, in its own kind.
file(WRITE ${OUT}/repo/qvm_ops82_delete.xml "${stored}")
again_saved(ops82-delete-cleared qvm_ops82_delete.xml ops82-delete-cleared.script)
expect_match(ops82-delete-cleared "document" "${after}"
             "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert Update \"")
expect_match(ops82-delete-cleared "document" "${after}" "${simple_detail}")

# A view model read with operator sets of other kinds (a tree's detail
# operators with a custom button, a report operator whose write mode is
# a text) keeps them.
file(READ ${REPO}/qvm_order_amounts.xml stored)
set(tree_set "<ov:SimpleTreeDetailOperators DisableRootDelete=\"true\" IsDialog=\"true\" LayerFieldName=\"layer\"><ov:Item Position=\"After\" Button=\"Insert\"><ov:Operator Id=\"export\" Position=\"Global\"><ov:Caption><ov:Content>导出</ov:Content></ov:Caption></ov:Operator></ov:Item></ov:SimpleTreeDetailOperators>")
set(report "<ov:StandardOperators><ov:Right><ov:SimpleListOperateRight/></ov:Right><ov:KnVolumeReportOperator Id=\"print\" Position=\"Global\" DialogWidth=\"800\" DialogHeight=\"600\"><ov:Caption><ov:Content>打印</ov:Content></ov:Caption><ov:ReportContent KnVolumeName=\"loomer\" FileName=\"qvr_order\"><ov:WriteMode ReportMode=\"fill\"/></ov:ReportContent></ov:KnVolumeReportOperator></ov:StandardOperators>")
string(REGEX REPLACE "<ov:Operators>.*</ov:Operators>" "<ov:Operators>${report}</ov:Operators>" stored "${stored}")
string(REGEX REPLACE "<ov:DetailOperators>.*</ov:DetailOperators>" "<ov:DetailOperators>${tree_set}</ov:DetailOperators>"
       stored "${stored}")
expect_match(ops82-view-model "example" "${stored}" "ReportMode=\"fill\".*LayerFieldName")
file(WRITE ${OUT}/repo/qvm_ops82_view.xml "${stored}")
again_saved(ops82-view-model qvm_ops82_view.xml module-save.script)
expect_match(ops82-view-model "document" "${after}" "<ov:WriteMode ReportMode=\"fill\"")
expect_match(ops82-view-model "document" "${after}"
             "<ov:SimpleTreeDetailOperators [^>]*LayerFieldName=\"layer\"[^>]*>${ws}<ov:Item [^>]*>${ws}<ov:Operator Id=\"export\"")
expect_no_match(ops82-view-model "${after}" "EmptyOperators"
                "the sets read became empty ones")
