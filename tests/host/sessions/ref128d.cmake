# An id that open content names stays on the object it was read on when the
# list holds its objects by value, and so does the id of an element of
# simple content inside it: the task content's tables, the second one (and
# its description) named; the save names the same objects, and `check`
# reads it.
set(tables [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table ListStyle="Table" Action="Detail">
		<ov:SingleKnXmlMetaData FileName="qvd_orders"></ov:SingleKnXmlMetaData>
	</ov:Table>
	<ov:Table id="lines" ListStyle="Normal" Action="List">
		<ov:SingleSchemaMetaData>
			<ov:TableDesc><ov:Content id="desc">明细</ov:Content></ov:TableDesc>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Detail">
		<n:Note xmlns:n="urn:n"><ov:Other href="#lines"/><ov:Other href="#desc"/></n:Note>
	</ov:Table>
</ov:Orvex>
]])
foreach(case "untouched;wfcontent-ok.script" "deleted;ref128d-table-deleted.script")
  list(GET case 0 name)
  list(GET case 1 script)
  file(WRITE ${OUT}/repo/qvwr_ids.xml "${tables}")
  expect_check(tables-${name}-before qvwr_ids.xml)
  again_saved(tables-${name} qvwr_ids.xml ${script})
  expect_match(tables-${name} "document" "${after}" "<ov:Table id=\"lines\" ListStyle=\"Normal\" Action=\"List\">")
  expect_match(tables-${name} "document" "${after}" "<ov:Content id=\"desc\">明细</ov:Content>")
  expect_match(tables-${name} "document" "${after}" "<ov:Other href=\"#lines\"/><ov:Other href=\"#desc\"/>")
endforeach()
expect_no_match(tables-deleted "${after}" "qvd_orders" "the deleted table is written")

# Task content whose table's metadata is of the older kind, its description
# named from open content; 确定 without an edit converts the kind and keeps
# the description, with its id.
set(older [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table ListStyle="Table" Action="Detail">
		<ov:SingleKnXmlMetaData FileName="qvd_orders"><ov:TableDesc><ov:Content id="cap">订单</ov:Content></ov:TableDesc></ov:SingleKnXmlMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Detail">
		<n:Note xmlns:n="urn:n"><ov:Other href="#cap"/></n:Note>
	</ov:Table>
</ov:Orvex>
]])
file(WRITE ${OUT}/repo/qvwr_older.xml "${older}")
expect_check(older-before qvwr_older.xml)
again_saved(older-converted qvwr_older.xml wfcontent-ok.script)
expect_match(older-converted "document" "${after}" "<ov:SingleSchemaMetaData>")
expect_match(older-converted "document" "${after}" "<ov:Content id=\"cap\">订单</ov:Content>")
expect_match(older-converted "document" "${after}" "<ov:Other href=\"#cap\"/>")
