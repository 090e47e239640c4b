# Stored values no list offers are shown, kept and can be chosen back: a
# connection the host does not list, another owner's key, a main key or a
# default value's field the metadata lacks, excluded names on metadata the
# host cannot deliver, a mobile page outside the list. Each session saves,
# and its save reads back; a set back saves what the untouched save saves.

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)
# A second connection, bdc_sales, beside the example's demo.
file(COPY_FILE ${OUT}/repo/connections/demo.db ${OUT}/repo/connections/bdc_sales.db)

# stored126_session(NAME DOCUMENT UNTOUCHED SCRIPT STORED): STORED saved as
# DOCUMENT with UNTOUCHED (OK without an edit), then again with SCRIPT: the
# two saves are the same text (a workflow names itself after its id).
function(stored126_session name document untouched script stored)
  foreach(run untouched script)
    file(WRITE ${OUT}/repo/${document} "${stored}")
    again_saved(${name} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_script STREQUAL saved_untouched)
    message(FATAL_ERROR "${name}: the session changed what the untouched save writes:\n${saved_script}\n---\n"
                        "${saved_untouched}")
  endif()
  set(after "${saved_script}" PARENT_SCOPE)
endfunction()

# Module: the orders on a connection the host does not list. A renamed
# form saves with OK and with 是 to the close question, the key kept; the
# listed connection chosen, applied, and the stored one chosen back saves
# as untouched.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE [[Context="loomer___demo"]] [[Context="loomer___sales"]] orders "${orders}")
foreach(script stored126-module-title stored126-module-close-yes)
  file(WRITE ${OUT}/repo/qvm_orders.xml "${orders}")
  again_saved(${script} qvm_orders.xml ${script}.script)
  expect_match(${script} "document" "${after}" [[Context="loomer___sales"]])
  expect_match(${script} "document" "${after}" "订单维护")
endforeach()
same_as_untouched(stored126-module-connection-back "${orders}" stored126-module-connection-back.script)
expect_match(stored126-module-connection-back "document" "${after}" [[Context="loomer___sales"]])

# Module: the customers' mobile insert page goes back to the list, the
# update page to a page outside the list.
file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE "<ov:Item Style=\"Detail\"/>\n\t\t\t\t\t\t<ov:RowDisplay"
               "<ov:Item Style=\"Insert\" DestUrl=\"List\"/>\n\t\t\t\t\t\t<ov:Item Style=\"Update\" DestUrl=\"other.html\"/>\n\t\t\t\t\t\t<ov:Item Style=\"Detail\"/>\n\t\t\t\t\t\t<ov:RowDisplay"
               customers "${customers}")
same_as_untouched(stored126-mobile-return-pages "${customers}" stored126-mobile-return-pages.script)
expect_match(stored126-mobile-return-pages "document" "${after}" [[DestUrl="other.html"]])

# Workflow creator: another owner's key of a listed connection, and a key
# naming no listed connection, chosen back; a main key no field of the
# main metadata has, chosen back.
file(READ ${REPO}/qvwc_order_approval.xml creator)
string(REPLACE [[Context="loomer___demo"]] [[Context="other___bdc_sales"]] other "${creator}")
stored126_session(stored126-creator-connection-back qvwc_order_approval.xml wfcreator-ok.script
                  stored126-creator-connection-back.script "${other}")
expect_match(stored126-creator-connection-back "document" "${after}" [[Context="other___bdc_sales"]])
string(REPLACE [[Context="loomer___demo"]] [[Context="other___sales"]] unlisted "${creator}")
stored126_session(stored126-creator-unlisted-connection qvwc_order_approval.xml wfcreator-ok.script
                  stored126-creator-unlisted-connection.script "${unlisted}")
expect_match(stored126-creator-unlisted-connection "document" "${after}" [[Context="other___sales"]])
# Only the main table's metadata, the first reference, is replaced.
string(FIND "${creator}" [[FileName="qvd_orders"]] main)
string(LENGTH [[FileName="qvd_orders"]] length)
math(EXPR after_main "${main} + ${length}")
string(SUBSTRING "${creator}" 0 ${main} head)
string(SUBSTRING "${creator}" ${after_main} -1 rest)
set(keyed "${head}FileName=\"qvd_customers\"${rest}")
stored126_session(stored126-creator-key-back qvwc_order_approval.xml wfcreator-ok.script
                  stored126-creator-key-back.script "${keyed}")
expect_match(stored126-creator-key-back "document" "${after}" [[<ov:Key NickName="order_no"]])

# Task content: a table on metadata the host cannot deliver excluding a and
# b; b cleared, then ticked back in a later opening.
file(READ ${REPO}/qvwr_order_approval.xml content)
string(REPLACE [[<ov:SingleKnXmlMetaData FileName="qvd_orders"></ov:SingleKnXmlMetaData>]]
               [[<ov:SingleSchemaMetaData><ov:Except><ov:DelField NickName="a"/><ov:DelField NickName="b"/></ov:Except><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_missing"/></ov:Scheme></ov:SingleSchemaMetaData>]]
               excluded "${content}")
stored126_session(stored126-content-except-back qvwr_order_approval.xml wfcontent-ok.script
                  stored126-content-except-back.script "${excluded}")
expect_match(stored126-content-except-back "document" "${after}" [[<ov:DelField NickName="b"]])

# Task edit content: a default value of a field the metadata lacks; another
# field chosen, then the stored one chosen back in a later opening.
file(READ ${REPO}/qvwe_order_approval.xml process)
string(REPLACE [[NickName="remark">${user}]] [[NickName="ghost_field">${user}]] ghost "${process}")
stored126_session(stored126-process-default-back qvwe_order_approval.xml wfprocess-ok.script
                  stored126-process-default-back.script "${ghost}")
expect_match(stored126-process-default-back "document" "${after}" [[NickName="ghost_field"]])
