# A dialog's records reach the run only when it and every dialog above it
# end with OK, and the main metadata chosen back gives back only what
# leaving it took: the detail list's menu style chosen in an opening whose
# page settings were cancelled, then chosen again; a data right on a stored
# field the metadata lacks, and a table description absent as read, after
# the metadata left and chosen back. Each saves with OK.
file(READ ${REPO}/qvm_orders.xml orders)
same_as_session(memmod2-cancelled "${orders}" memmod2-style-cancelled.script memmod2-style-chosen.script)
expect_no_match(memmod2-cancelled "${after}" "菜单甲" "the caption of a cancelled opening came back")

file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE "NickName=\"created\"" "NickName=\"ghost\"" ghost "${customers}")
same_as_untouched(memmod2-ghost "${ghost}" memmod2-metadata-back.script)
expect_match(memmod2-ghost "document" "${after}" "NickName=\"ghost\"")

file(COPY_FILE ${REPO}/qvd_order_lines.xml ${OUT}/repo/qvd_lines0.xml)
same_as_untouched(memmod2-unnamed "${customers}" memmod2-unnamed-back.script)
expect_no_match(memmod2-unnamed "${after}" "TableDesc" "a table description the document lacked was written")
