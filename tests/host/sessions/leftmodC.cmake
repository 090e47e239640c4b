# Module designer: the custom operators of the list placed above it.

# An operator stored without an id, placed above the list: the field right's
# operations there have no name to take for it and stay as read; the
# operator itself is written as placed above the list.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:KnVolumeReportOperator Id=\"print\" Position=\"Row\">" "<ov:KnVolumeReportOperator>" no_id
               "${orders}")
if(no_id STREQUAL orders)
  message(FATAL_ERROR "leftmodC: the orders example no longer holds the print operator the session changes")
endif()
file(WRITE ${OUT}/repo/qvm_global_without_id.xml "${no_id}")
again_saved(global-without-id qvm_global_without_id.xml leftmodC-global-without-id.script)
expect_match(global-without-id "document" "${after}" "<ov:Empty>Insert</ov:Empty>")
expect_match(global-without-id "document" "${after}" "<ov:KnVolumeReportOperator Position=\"Global\"")
