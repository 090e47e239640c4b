# Module designer: a stored field no field of the metadata has keeps a grid
# entry of its own, shown as stored, and is saved as read while the user
# leaves it; the list items of detail tables keep the names they were read
# with, and a new table's item takes a name no other item has.

# fixture(NAME TEXT FROM TO): TEXT with FROM replaced by TO, written as
# qvm_NAME.xml; fails when TEXT does not hold FROM.
function(fixture name text from to)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the example does not hold ${from}")
  endif()
  string(REPLACE "${from}" "${to}" changed "${text}")
  file(WRITE ${OUT}/repo/qvm_${name}.xml "${changed}")
  set(fixture_text "${changed}" PARENT_SCOPE)
endfunction()

file(READ ${REPO}/qvm_orders.xml orders)

# The relation's main field a stored one: a pair added keeps it first.
set(ghost_relation "<ov:MasterFields>ghost_no</ov:MasterFields>")
fixture(grid133_relation_added "${orders}" "<ov:MasterFields>order_no</ov:MasterFields>" "${ghost_relation}")
again_saved(grid133-relation-added qvm_grid133_relation_added.xml grid133-relation-pair-added.script)
expect_match(grid133-relation-added "document" "${after}" "<ov:MasterFields>ghost_no,customer_id</ov:MasterFields>")
expect_match(grid133-relation-added "document" "${after}" "<ov:DetailFields>order_no,line_no</ov:DetailFields>")

# The relation confirmed untouched: saved as the untouched save saves it.
set(relation_read "${fixture_text}")
same_as_untouched(grid133-relation-untouched "${relation_read}" grid133-relation-untouched.script)
expect_match(grid133-relation-untouched "document" "${after}" "${ghost_relation}")

# The first statistics field a stored one: the total caption saved, the
# field kept.
fixture(grid133_stat "${orders}" "<ov:StatField NickName=\"amount\" Method=\"SUM\"/>"
        "<ov:StatField NickName=\"ghost_amt\" Method=\"SUM\"/>")
again_saved(grid133-stat qvm_grid133_stat.xml grid133-stat-caption.script)
expect_match(grid133-stat "document" "${after}" "TotalCaption=\"总计\"")
expect_match(grid133-stat "document" "${after}"
             "<ov:StatField NickName=\"ghost_amt\" Method=\"SUM\"(/>|></ov:StatField>)[ \t\r\n]*<ov:StatField NickName=\"order_no\"")

# A detail table added to a form whose page maker holds a list item for a
# table it does not have: the reader pairs the n-th item with the n-th
# table, so the new table takes that item's index: its own item, named by
# the index, replaces it.
set(orphan "<ov:Item Style=\"CDetailList1\" Template=\"orph.html\"/>")
fixture(grid133_orphan "${orders}" "\t\t\t</ov:MultipleStatTemplateMarkerPageMaker>"
        "\t\t\t\t${orphan}\n\t\t\t</ov:MultipleStatTemplateMarkerPageMaker>")
again_saved(grid133-orphan qvm_grid133_orphan.xml grid133-detail-added.script)
expect_match(grid133-orphan "document" "${after}" "<ov:Item Style=\"CDetailList\"[ >].*<ov:Item Style=\"CDetailList1\"")
expect_no_match(grid133-orphan "${after}" "orph.html" "the item the new table replaces stayed")
string(REGEX MATCHALL "Style=\"CDetailList1\"" named "${after}")
list(LENGTH named count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "grid133-orphan: ${count} items are named CDetailList1:\n${after}")
endif()

# The second detail table's list item read under a name of its own: saved
# untouched, it keeps that name.
file(READ ${REPO}/qvm_order_overview.xml overview)
fixture(grid133_overview "${overview}" "<ov:Item Style=\"CDetailList1\"/>" "<ov:Item Style=\"CDetailList7\"/>")
again_saved(grid133-overview qvm_grid133_overview.xml module-save.script)
expect_match(grid133-overview "document" "${after}" "<ov:Item Style=\"CDetailList7\"[ >/]")
expect_no_match(grid133-overview "${after}" "CDetailList1" "the item read as CDetailList7 was renamed")

# The main table's metadata not delivered: the relation's stored main field
# shows as stored and the relation confirmed untouched keeps it.
fixture(grid133_undelivered "${relation_read}"
        "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
        "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_gone\"/>")
same_as_untouched(grid133-undelivered "${fixture_text}" grid133-relation-untouched.script)
expect_match(grid133-undelivered "document" "${after}" "${ghost_relation}")
