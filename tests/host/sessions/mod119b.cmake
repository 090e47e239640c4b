# Module designer: a consequence follows the run's net change. A kind on
# the way, a detail list's kind chosen and set back, the workflow ticked
# and cleared, a page read forbidden allowed and forbidden again, the
# main-table-only box and the open mode set back: each save is the save of
# the net change, and reads back.

set(FIXTURES ${CMAKE_CURRENT_LIST_DIR}/../../designers/module/data)

# A view model on the way to a single table leaves what the direct change
# leaves: the orders' operators, their rights and the report operator.
file(READ ${REPO}/qvm_orders.xml orders)
same_as_untouched(mod119b-kind "${orders}" mod119b-kind-detour.script qvm mod119b-kind-direct.script)
expect_match(mod119b-kind "document" "${after}" "<ov:FieldOperateRight FieldName=\"paid\">")
expect_match(mod119b-kind "document" "${after}" "<ov:KnVolumeReportOperator Id=\"print\"")

same_as_untouched(mod119b-detail-list "${orders}" mod119b-detail-list-detour.script)
expect_no_match(mod119b-detail-list "${after}" "DialogWidth=\"900\""
                "the window size typed for the regular operations reached the custom ones")

file(READ ${FIXTURES}/customers-forbidden-with-operators.xml forbidden)
same_as_untouched(mod119b-other "${forbidden}" mod119b-other-set-back.script)
expect_match(mod119b-other "document" "${after}" "DisablePage=\"Detail,Delete\"")
expect_match(mod119b-other "document" "${after}" "确定删除该客户吗？")

file(READ ${FIXTURES}/overview-main-table-only-popup.xml overview)
same_as_untouched(mod119b-main-table-only "${overview}" mod119b-main-table-only.script)
expect_match(mod119b-main-table-only "document" "${after}" "<ov:SimpleListOperators IsDialog=\"true\"")

file(READ ${FIXTURES}/customers-popup-return-pages.xml popup)
same_as_untouched(mod119b-open-mode "${popup}" mod119b-open-mode.script)
expect_match(mod119b-open-mode "document" "${after}" "Style=\"Insert\" DestUrl=\"Detail\"")
expect_match(mod119b-open-mode "document" "${after}" "Style=\"Update\" DestUrl=\"List\"")
