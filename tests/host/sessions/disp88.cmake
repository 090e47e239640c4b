# Optional attributes that a document leaves out stay out through a save: a
# list reference display without a dialog size, a field extension without
# its check values and a day change without its count of days are saved as
# they were stored, not with the values their absence stands for. Each saved
# document reads back.

# The orders' amount shown on the list as a list reference opened in a
# dialog, stored without its size; its extension holds an alignment only.
file(READ ${REPO}/qvd_orders.xml stored)
string(REPLACE "<ov:ListDetail ListWidth=\"100\"/>"
               "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay><ov:ListRefDisplay Mode=\"Dialog\"><ov:DoubleDisplay Format=\"0.00\"/></ov:ListRefDisplay></ov:ListDisplay></ov:ListDetail>"
               stored "${stored}")
file(WRITE ${OUT}/repo/qvd_orders.xml "${stored}")
again_saved(disp88-list-reference qvd_orders.xml keep86-untouched.script)
expect_match(disp88-list-reference "document" "${after}" "<ov:ListRefDisplay Mode=\"Dialog\">[\t\r\n ]*<ov:DoubleDisplay")
expect_match(disp88-list-reference "document" "${after}" "<ov:Extension Align=\"right\">")
expect_no_match(disp88-list-reference "${after}" "Dialog(Width|Height)"
                "a dialog size the document did not hold was written")

# A code table whose cache expires at every change of day, stored without
# the count of days.
file(READ ${REPO}/qvct_orders.xml stored)
string(REPLACE "<ov:DayChange Days=\"1\"/>" "<ov:DayChange/>" stored "${stored}")
file(WRITE ${OUT}/repo/qvct_orders.xml "${stored}")
again_saved(disp88-day-change qvct_orders.xml edit80-codetable-ok.script)
expect_match(disp88-day-change "document" "${after}" "<ov:DayChange>")
