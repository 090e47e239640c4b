# Stored field names no list offers, in the data-right, tree-settings and
# indirect-relation dialogs: each shows the stored name, and the name
# chosen back after another field saves what the untouched save saves.

# stored126c_same(NAME DOCUMENT TEXT SCRIPT OK-SCRIPT): TEXT saved as
# DOCUMENT with OK-SCRIPT (no edit), then again with SCRIPT: the two saves
# are the same text (an easy search names itself after its id).
function(stored126c_same name document text script ok)
  foreach(run ok script)
    file(WRITE ${OUT}/repo/${document} "${text}")
    again_saved(${name} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_script STREQUAL saved_ok)
    message(FATAL_ERROR "${name}: the session changed what the untouched save writes:\n${saved_script}\n---\n"
                        "${saved_ok}")
  endif()
  set(after "${saved_script}" PARENT_SCOPE)
endfunction()

# The module's data right and the easy search's, testing a field the
# metadata lacks.
file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE [[NickName="created"/>]] [[NickName="ghost"/>]] customers "${customers}")
same_as_untouched(stored126c-module-right "${customers}" stored126c-module-right-back.script)
expect_match(stored126c-module-right "document" "${after}" [[OrvexManagerDataRight IsDirect="false" NickName="ghost"]])

file(READ ${REPO}/qves_customers.xml search)
string(REPLACE [[<ov:EmptyDataRight AllowAll="true"/>]] [[<ov:OwnerDataRight NickName="ghost"/>]] search "${search}")
stored126c_same(stored126c-easysearch-right qves_customers.xml "${search}" stored126c-easysearch-right-back.script
                meta92-easysearch-ok.script)
expect_match(stored126c-easysearch-right "document" "${after}" [[<ov:OwnerDataRight NickName="ghost"]])

# A simple tree's leaf field the metadata lacks.
file(READ ${REPO}/qves_order_lines.xml tree)
string(REPLACE [[NameField="product"/>]] [[NameField="product" LeafField="gone" LeafValue="9"/>]] tree "${tree}")
stored126c_same(stored126c-leaf qves_order_lines.xml "${tree}" stored126c-leaf-back.script meta92-easysearch-ok.script)
expect_match(stored126c-leaf "document" "${after}" [[LeafField="gone" LeafValue="9"]])

# The orders' lines related through a link table by a main-table field the
# metadata lacks.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:MasterFields>order_no</ov:MasterFields>\n\t\t\t\t\t\t<ov:DetailFields>order_no</ov:DetailFields>"
       "<ov:MasterFields>ghost</ov:MasterFields>\n\t\t\t\t\t\t<ov:DetailFields>order_no</ov:DetailFields><ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"/>"
       link "${orders}")
if(link STREQUAL orders)
  message(FATAL_ERROR "stored126c: the orders example's relation changed")
endif()
same_as_untouched(stored126c-relation "${link}" stored126c-relation-back.script)
expect_match(stored126c-relation "document" "${after}" "<ov:MasterFields>ghost</ov:MasterFields>")
