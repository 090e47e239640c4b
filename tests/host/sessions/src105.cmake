# Module designer: a data right of a kind the dialog does not offer, the
# columns of a link table the connection does not list, and the master-only
# box with a key not generated, set back after 应用 or in a later opening of
# their dialogs save the untouched save.

file(READ ${REPO}/qvm_order_amounts.xml amounts)
string(REPLACE "</ov:Resolver>"
               "</ov:Resolver><ov:DataRight><ov:RegDataRight>byRegister</ov:RegDataRight></ov:DataRight>" amounts
               "${amounts}")
same_as_untouched(src105-right-not-offered-applied "${amounts}" src105-right-not-offered-applied.script)
expect_match(src105-right-not-offered-applied "document" "${after}" "<ov:RegDataRight>byRegister</ov:RegDataRight>")

file(READ ${REPO}/qvm_order_overview.xml overview)
string(REPLACE "<ov:DetailFields>id</ov:DetailFields>"
               "<ov:DetailFields>id</ov:DetailFields><ov:ManyToMany TableName=\"t_gone\" MasterField=\"m_col\" DetailField=\"d_col\"/>"
               overview "${overview}")
same_as_untouched(src105-link-column-reopened "${overview}" src105-link-column-reopened.script)
expect_match(src105-link-column-reopened "document" "${after}" "MasterField=\"m_col\" DetailField=\"d_col\"")

file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\""
               "AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"" orders
               "${orders}")
same_as_untouched(src105-main-only-key-applied "${orders}" src105-main-only-key-applied.script)
expect_match(src105-main-only-key-applied "document" "${after}" "AutoUpdateKey=\"false\"[^>]*FileName=\"qvd_orders\"")
