# Module designer: the operations page and the other settings apply the net
# change of their boxes, a box of a forbidden page is never written, and an
# operator set the user leaves stays as read.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# saved_as_untouched(NAME TEXT SCRIPT): the document TEXT saved after SCRIPT
# is the document saved untouched, byte for byte.
function(saved_as_untouched name text script)
  file(WRITE ${OUT}/repo/qvm_${name}_untouched.xml "${text}")
  again_saved(${name} qvm_${name}_untouched.xml module-save.script)
  set(untouched "${after}")
  file(WRITE ${OUT}/repo/qvm_${name}.xml "${text}")
  again_saved(${name} qvm_${name}.xml ${script})
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${name}: the save differs from the untouched save:\n${after}")
  endif()
endfunction()

# saved_after(NAME TEXT SCRIPT): the document TEXT saved after SCRIPT, in
# `after`.
function(saved_after name text script)
  file(WRITE ${OUT}/repo/qvm_${name}.xml "${text}")
  again_saved(${name} qvm_${name}.xml ${script})
  set(after "${after}" PARENT_SCOPE)
endfunction()

# Delete cleared and ticked again: the mobile list keeps its delete button.
file(READ ${REPO}/qvm_customers.xml customers)
saved_as_untouched(modops_delete_twice "${customers}" modops-delete-twice.script)

# A simple list set bound to a source: insert cleared and ticked again, the
# set stays as read; its text names neither insert nor delete, which show
# off, and insert ticked is written into its text, the rest as read.
file(READ ${REPO}/qvm_order_overview.xml overview)
set(detail_list "<ov:SimpleDetailListOperators Source=\"orders_src\" DialogWidth=\"640\" Operators=\"Insert Update \"/>")
string(REPLACE "<ov:SimpleListOperators IsDialog=\"false\" Operators=\"All\"/>" "${detail_list}" detail_list
               "${overview}")
expect_match(modops_insert_twice "example" "${detail_list}" "SimpleDetailListOperators")
saved_as_untouched(modops_insert_twice "${detail_list}" modops-insert-twice.script)
string(REPLACE "Operators=\"Insert Update \"" "Operators=\"Insert,Update\"" detail_list "${detail_list}")
saved_after(modops_source_set_insert "${detail_list}" modops-insert-ticked.script)
expect_match(modops_source_set_insert "document" "${after}"
             "<ov:SimpleDetailListOperators Source=\"orders_src\" DialogWidth=\"640\" DialogHeight=\"-1\" Operators=\"Insert \"")

# The delete page forbidden: update cleared leaves the delete operator, its
# confirmation and multi-delete as read.
string(REPLACE "<ov:SingleDbStatSource " "<ov:SingleDbStatSource DisablePage=\"Delete\" " no_delete "${customers}")
saved_after(modops_forbidden_delete "${no_delete}" modops-update-cleared.script)
set(ws "[ \t\r\n]*")
expect_match(modops_forbidden_delete "document" "${after}"
             "</ov:InsertOperator>${ws}<ov:DeleteOperator>${ws}<ov:ConfirmData>${ws}<ov:Content>确定删除该客户吗？</ov:Content>")
expect_match(modops_forbidden_delete "document" "${after}" "ShowMultiDelete=\"true\"")

# A simple list set whose operations text names none of the standard
# operations stays as read; an edit of the operations updates it.
foreach(document customers orders)
  file(READ ${REPO}/qvm_${document}.xml stored)
  string(FIND "${stored}" "<ov:DetailOperators>" detail_at REVERSE)
  string(SUBSTRING "${stored}" 0 ${detail_at} head)
  string(SUBSTRING "${stored}" ${detail_at} -1 tail)
  string(FIND "${head}" "<ov:Operators>" list_at REVERSE)
  string(SUBSTRING "${head}" 0 ${list_at} head)
  set(simple "${head}<ov:Operators><ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert,Update\"/></ov:Operators>${tail}")
  saved_after(modops_simple_${document} "${simple}" module-save.script)
  expect_match(modops_simple_${document} "document" "${after}"
               "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert,Update\"")
  saved_after(modops_simple_${document}_insert "${simple}" modops-insert-ticked.script)
  expect_match(modops_simple_${document}_insert "document" "${after}"
               "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert \"")
endforeach()

# The delete page forbidden and allowed again in two runs of the other
# settings: multi-delete, the mobile delete button and the absent forbidden
# pages are as read.
string(REPLACE "<ov:NormalStatListData NoDataCaption=\"没有数据\"/>"
               "<ov:NormalStatListData NoDataCaption=\"没有数据\" ShowMultiDelete=\"false\"/>" no_multi "${customers}")
expect_match(modops_forbid_allow "example" "${no_multi}" "ShowMultiDelete=\"false\"")
saved_as_untouched(modops_forbid_allow "${no_multi}" modops-delete-forbidden-allowed.script)

# A page whose operation a row right names cannot be forbidden: the rights
# stay valid, and the rights dialog confirms as it opens.
file(READ ${REPO}/qvm_orders.xml orders)
saved_as_untouched(modops_forbid_refused "${orders}" modops-update-forbid-refused.script)

# One right's value typed: that value changes, the other rights stay as
# read (no compare-null flag is added).
string(REPLACE "<ov:Item Value=\"1\" ContainsNull=\"false\">print</ov:Item>" "<ov:Item Value=\"1\">print</ov:Item>"
               no_flag "${orders}")
expect_match(modops_right_typed "example" "${no_flag}" "<ov:Item Value=\"1\">print</ov:Item>")
saved_after(modops_right_typed "${no_flag}" modops-right-value-typed.script)
expect_match(modops_right_typed "document" "${after}" "<ov:Item Value=\"2\">Update,Delete</ov:Item>")
expect_match(modops_right_typed "document" "${after}" "<ov:Item Value=\"1\">print</ov:Item>")

# Row-level rights switched off, on and off again in the rights dialog: it
# shows what OK saves, the save holds no rights, and the dialog opens again
# as it showed at OK.
saved_after(modops_rights_off "${orders}" modops-rights-off.script)
expect_no_match(modops_rights_off "${after}" "FieldOperateRight" "the rights switched off are saved")
expect_reopens(modops_rights_off qvm_modops_rights_off.xml modops-rights-reopened.script)
