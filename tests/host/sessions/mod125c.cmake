# Module designer: detours after another edit of the run. The form kind
# chosen back after the form was made to maintain its main table only keeps
# that edit; the workflow switched on and off again gives back the detail
# page as the user last chose it.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# The orders made to maintain their main table only, then a single table
# and master-detail again: saved as the box alone left them.
file(READ ${REPO}/qvm_orders.xml orders)
same_as_session(mod125c-main-only-kind "${orders}" mod125c-main-only-kind-detour.script mod125c-main-only.script)
expect_match(mod125c-main-only-kind "document" "${after}" "<ov:SingleDetailListMetaData>")

# The customers with the detail page forbidden. The workflow ticked shows
# the page allowed and keeps what the user chose for it: ticked, applied and
# cleared, the page is forbidden as read; the page allowed first, it stays
# allowed.
file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE "Context=\"loomer___demo\">" "Context=\"loomer___demo\" DisablePage=\"Detail\">" forbidden
               "${customers}")
expect_match(mod125c-workflow "example" "${forbidden}" "DisablePage=\"Detail\"")
same_as_untouched(mod125c-workflow "${forbidden}" mod125c-workflow-detour.script)
same_as_session(mod125c-detail-allowed-workflow "${forbidden}" mod125c-detail-allowed-workflow-detour.script
                mod125c-detail-allowed.script)
expect_no_match(mod125c-detail-allowed-workflow "${after}" "DisablePage=\"Detail\"" "the detail page chosen allowed came back forbidden")
