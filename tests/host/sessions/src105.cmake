# Module designer: a data right of a kind the dialog does not offer, the
# columns of a link table the connection does not list, and the master-only
# box with a key not generated, set back after 应用 or in a later opening of
# their dialogs save the untouched save.

# set_back(SESSION DOCUMENT FROM TO KEPT): the example DOCUMENT with FROM
# replaced by TO; the session's script saves its untouched save, which
# matches KEPT.
function(set_back session document from to kept)
  file(READ ${REPO}/${document} text)
  string(REPLACE "${from}" "${to}" text "${text}")
  same_as_untouched(${session} "${text}" ${session}.script)
  expect_match(${session} "document" "${after}" "${kept}")
endfunction()

set_back(src105-right-not-offered-applied qvm_order_amounts.xml "</ov:Resolver>"
         "</ov:Resolver><ov:DataRight><ov:RegDataRight>byRegister</ov:RegDataRight></ov:DataRight>"
         "<ov:RegDataRight>byRegister</ov:RegDataRight>")
set_back(src105-link-column-reopened qvm_order_overview.xml "<ov:DetailFields>id</ov:DetailFields>"
         "<ov:DetailFields>id</ov:DetailFields><ov:ManyToMany TableName=\"t_gone\" MasterField=\"m_col\" DetailField=\"d_col\"/>"
         "MasterField=\"m_col\" DetailField=\"d_col\"")
set_back(src105-main-only-key-applied qvm_orders.xml "AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\""
         "AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\""
         "AutoUpdateKey=\"false\"[^>]*FileName=\"qvd_orders\"")
