# A choice chosen back gives back only what still holds what leaving it set:
# the detail list's operation column in the mixed style chosen back after
# a fixed operator was deleted, and the desktop pages' open mode chosen
# back after the update page's next page was chosen on the way (its custom
# address left with it). Each run applies between its steps and saves
# with OK.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>"
       "<ov:DeleteOperator/><ov:Operator Id=\"jia\" Position=\"Row\"><ov:Caption><ov:Content>甲</ov:Content></ov:Caption><ov:Content>jia.html</ov:Content></ov:Operator><ov:Operator Id=\"yi\" Position=\"Row\"><ov:Caption><ov:Content>乙</ov:Content></ov:Caption><ov:Content>yi.html</ov:Content></ov:Operator></ov:StandardOperators>"
       orders "${orders}")
string(REPLACE "<ov:NormalListData OperatorPosition=\"Left\"/>"
       "<ov:NormalListData OperatorPosition=\"Left\"><ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"jia yi\"/></ov:NormalListData>"
       orders "${orders}")
expect_match(memmod3-detail-style "fixture" "${orders}" "FixOperatorIds=\"jia yi\".*|jia\\.html")
file(WRITE ${OUT}/repo/qvm_orders.xml "${orders}")
again_saved(memmod3-detail-style qvm_orders.xml memmod3-detail-style.script)
expect_match(memmod3-detail-style "document" "${after}" "MenuCaption=\"更多\" FixOperatorIds=\"yi\"")
expect_no_match(memmod3-detail-style "${after}" "jia" "the deleted operator came back")

run_saved(memmod3-pages-after-saving design qvm_customers.xml memmod3-pages-after-saving.script)
expect_match(memmod3-pages-after-saving "document" "${after}" "Style=\"Insert\"[^>]*DestUrl=\"List\"")
expect_match(memmod3-pages-after-saving "document" "${after}" "Style=\"Update\"[^>]*DestUrl=\"Insert\"")
expect_no_match(memmod3-pages-after-saving "${after}" "a\\.html" "the custom address stayed with another page")
