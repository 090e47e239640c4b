# What the run remembers of a value stored without an entry, or stored
# beside the page it belongs to, comes back in later openings: a statistic's
# field chosen back after 应用, and the custom page reached through another
# page showing the address the document stored beside the detail page.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:StatField NickName=\"order_no\" Method=\"CNT\"/>"
               "<ov:StatField NickName=\"ghost_no\" Method=\"CNT\"/>" ghost "${orders}")
expect_match(runmemory-stat-field "fixture" "${ghost}" "NickName=\"ghost_no\"")
same_as_untouched(runmemory-stat-field "${ghost}" runmemory-stat-field.script)
expect_match(runmemory-stat-field "document" "${after}" "NickName=\"ghost_no\" Method=\"CNT\"")

file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE "<ov:Item Style=\"Insert\"/>"
               "<ov:Item Style=\"Insert\" UseDefaultConfig=\"false\" DestUrl=\"Detail\" UseRetUrlFirst=\"false\"><ov:CustomUrl NeedParse=\"false\" SQLInject=\"true\">x.html</ov:CustomUrl></ov:Item>"
               beside "${customers}")
expect_match(runmemory-custom-page "fixture" "${beside}" "DestUrl=\"Detail\"")
same_as_session(runmemory-custom-page "${beside}" runmemory-custom-page-detour.script runmemory-custom-page.script)
expect_match(runmemory-custom-page "document" "${after}" "DestUrl=\"Custom\"")
expect_match(runmemory-custom-page "document" "${after}" ">x\\.html</ov:CustomUrl>")

# The related-fields grid's passive field the document stored without an
# entry of the list is chosen back after 应用, in a later opening.
file(READ ${REPO}/qvd_orders.xml metadata)
same_as_untouched(runmemory-related-field "${metadata}" runmemory-related-field.script qvd meta74-ok.script)
expect_match(runmemory-related-field "document" "${after}" "DecoderNickName=\"id\" DataNickName=\"customer_id\"")
