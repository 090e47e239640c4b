# Table-metadata designer and pick lists: a save keeps the form's order and
# texts per language, edits of lookups and links change what they change, and
# choices changed and set back (also across "应用") are no change. Each
# session runs on the document as stored and is compared with its untouched
# save.

# The table-metadata document of these sessions: its fields stored out of
# the form's order, with order numbers that are not 10, 20, 30, a caption
# and a description held only in English, lookups and a report link of
# another owner, an upload and a drop-down holding what the model does not.
set(meta92_document "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"places\" NameField=\"name\">
		<ov:TableDesc><ov:Lang Culture=\"en-US\">Places</ov:Lang></ov:TableDesc>
		<ov:Field DataType=\"string\">
			<ov:FieldName>name</ov:FieldName>
			<ov:NickName>name</ov:NickName>
			<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"300\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"int\" IsKey=\"true\" IsEmpty=\"false\">
			<ov:FieldName>id</ov:FieldName>
			<ov:NickName>id</ov:NickName>
			<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Hidden\" Order=\"100\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>city</ov:FieldName>
			<ov:NickName>city</ov:NickName>
			<ov:DisplayName><ov:Lang Culture=\"en-US\">City</ov:Lang></ov:DisplayName>
			<ov:Length>30</ov:Length>
			<ov:Control Control=\"Text\" Order=\"200\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>state</ov:FieldName>
			<ov:NickName>state</ov:NickName>
			<ov:DisplayName><ov:Content>省份</ov:Content></ov:DisplayName>
			<ov:CodeTable RegName=\"other___qvct_customers\"><ov:AdditionInfo DataNickName=\"city\" DecoderNickName=\"code\"/></ov:CodeTable>
			<ov:Control Control=\"Combo\" Order=\"400\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>kind</ov:FieldName>
			<ov:NickName>kind</ov:NickName>
			<ov:DisplayName><ov:Content>类别</ov:Content></ov:DisplayName>
			<ov:CodeTable RegName=\"other___qvct_orders\"><ov:AdditionInfo DataNickName=\"name\" DecoderNickName=\"label\"/></ov:CodeTable>
			<ov:Control Control=\"RadioGroup\" Order=\"500\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>report</ov:FieldName>
			<ov:NickName>report</ov:NickName>
			<ov:DisplayName><ov:Content>报表</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"600\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:KnReportHrefDisplay Target=\"_parent\"><ov:ReportContent KnVolumeName=\"other\" FileName=\"qvr_sales\" ShowToolbar=\"true\"><ov:WriteMode/><ov:Parameters><ov:Parameter Name=\"year\">2024</ov:Parameter></ov:Parameters></ov:ReportContent></ov:KnReportHrefDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>file</ov:FieldName>
			<ov:NickName>file</ov:NickName>
			<ov:DisplayName><ov:Content>附件</ov:Content></ov:DisplayName>
			<ov:Length>200</ov:Length>
			<ov:Control Control=\"Upload\" Order=\"700\" DefaultShow=\"All\"/>
			<ov:Upload ServerPathField=\"name\" MimeTypeField=\"city\" SizeField=\"state\" IsView=\"true\" MaxSize=\"10500\"><ov:DbUploadProcessor CacheFile=\"false\"/></ov:Upload>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>pick</ov:FieldName>
			<ov:NickName>pick</ov:NickName>
			<ov:DisplayName><ov:Content>选择</ov:Content></ov:DisplayName>
			<ov:Length>20</ov:Length>
			<ov:CodeTable RegName=\"other___qvct_customers\"/>
			<ov:Control Control=\"Combo\" Order=\"800\" DefaultShow=\"All\"/>
			<ov:Extension EmptyTitle=\"请选择\"/>
		</ov:Field>
		<ov:Field DataType=\"Decimal\">
			<ov:FieldName>amount</ov:FieldName>
			<ov:NickName>amount</ov:NickName>
			<ov:DisplayName><ov:Content>金额</ov:Content></ov:DisplayName>
			<ov:Hint Position=\"Front\"><ov:Content>请输入金额</ov:Content></ov:Hint>
			<ov:Control Control=\"Text\" Order=\"900\" DefaultShow=\"Detail Insert Update\"/>
			<ov:ListDetail Search=\"only\"><ov:ListDisplay><ov:DoubleDisplay Format=\"#,##0.00;[Red]-#,##0.00\"/></ov:ListDisplay><ov:DetailDisplay><ov:LinkDisplay><ov:StaticDisplay EscapeString=\"true\"/><ov:HrefDisplay Target=\"_parent\">/x</ov:HrefDisplay></ov:LinkDisplay></ov:DetailDisplay></ov:ListDetail>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")

# meta92_session(NAME FILE TEXT SCRIPT): FILE written as TEXT, then designed
# with SCRIPT, which saves; `after` is the saved text.
function(meta92_session name file text script)
  file(WRITE ${OUT}/repo/${file} "${text}")
  again_saved(${name} ${file} ${script})
  set(after "${after}" PARENT_SCOPE)
endfunction()

# meta92_unchanged(NAME FILE TEXT SCRIPT UNTOUCHED): the session saves what
# the untouched save saved.
function(meta92_unchanged name file text script untouched)
  meta92_session(${name} ${file} "${text}" ${script})
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${name}: the save is not the untouched save:\n${after}\nuntouched:\n${untouched}")
  endif()
endfunction()

meta92_session(meta92-untouched qvd_meta92.xml "${meta92_document}" meta92-untouched.script)
set(untouched "${after}")
# The order numbers and the element order as stored; no allow-empty flag
# where none was stored.
string(REGEX MATCHALL "Order=\"[0-9]+\"" orders "${untouched}")
string(JOIN " " orders ${orders})
expect_match(meta92-untouched "order numbers" "${orders}"
             "^Order=\"300\" Order=\"100\" Order=\"200\" Order=\"400\" Order=\"500\" Order=\"600\" Order=\"700\" Order=\"800\" Order=\"900\"$")
expect_no_match(meta92-untouched "${untouched}" "<ov:Field DataType=\"string\" IsEmpty"
                "a field stored without the allow-empty flag gained one")

# A field moved down and up again, the caption confirmed, dialogs of
# choices changed and set back: the untouched save.
meta92_unchanged(meta92-order qvd_meta92.xml "${meta92_document}" meta92-order.script "${untouched}")
meta92_unchanged(meta92-related-pair qvd_meta92.xml "${meta92_document}" meta92-related-pair.script "${untouched}")
meta92_unchanged(meta92-set-back qvd_meta92.xml "${meta92_document}" meta92-set-back.script "${untouched}")
meta92_unchanged(meta92-apply-set-back qvd_meta92.xml "${meta92_document}" meta92-apply-set-back.script "${untouched}")

# Typed over English only: the Chinese goes beside the English.
meta92_session(meta92-language qvd_meta92.xml "${meta92_document}" meta92-language.script)
expect_match(meta92-language "document" "${after}"
             "<ov:Lang Culture=\"en-US\">City</ov:Lang>[\r\n\t ]*<ov:Lang Culture=\"zh-CN\">城市</ov:Lang>")

# An identifier renamed: the radio group's pair follows, the code table of
# another owner stays that owner's.
meta92_session(meta92-rename qvd_meta92.xml "${meta92_document}" meta92-rename.script)
expect_match(meta92-rename "document" "${after}"
             "<ov:CodeTable RegName=\"other___qvct_orders\">[\r\n\t ]*<ov:AdditionInfo DecoderNickName=\"label\" DataNickName=\"title\">")
expect_match(meta92-rename "document" "${after}" "NameField=\"title\"")
# ... and nothing else changes: the other owner's lookups and report link
# stay that owner's.
set(expected "${untouched}")
foreach(renamed IN ITEMS "TableName=\"places\" NameField=\"|\"" "<ov:NickName>|</ov:NickName>"
                         "DataNickName=\"|\"" "ServerPathField=\"|\"")
  string(REPLACE "|" "name" before "${renamed}")
  string(REPLACE "|" "title" renamed "${renamed}")
  string(REPLACE "${before}" "${renamed}" expected "${expected}")
endforeach()
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "meta92-rename: more changed than the identifier:\n${after}")
endif()

# One box of a report link: that flag changes, and nothing else.
meta92_session(meta92-report-toolbar qvd_meta92.xml "${meta92_document}" meta92-report-toolbar.script)
string(REPLACE "KnVolumeName=\"other\" FileName=\"qvr_sales\" ShowToolbar=\"true\""
               "KnVolumeName=\"other\" FileName=\"qvr_sales\" ShowToolbar=\"false\"" expected "${untouched}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "meta92-report-toolbar: more changed than the toolbar flag:\n${after}")
endif()

# A field made an upload shows its database fields naming none.
file(WRITE ${OUT}/repo/qvd_meta92.xml "${meta92_document}")
again(meta92-upload-fields qvd_meta92.xml meta92-upload-fields.script)

# The name field's column left out of an import leaves no name field.
run_saved(meta92-import design qvd_customers.xml meta92-import.script)
expect_match(meta92-import "document" "${after}" "NameField=\"\"")
expect_no_match(meta92-import "${after}" "<ov:NickName>name</ov:NickName>" "the column left out is still a field")

# Easy searches: a data right's kind, the metadata and a leaf field chosen
# and set back are no change; a leaf field stored that is no field stays.
file(READ ${REPO}/qves_customers.xml easysearch)
meta92_session(meta92-easysearch-untouched qves_customers.xml "${easysearch}" meta92-easysearch-ok.script)
set(easysearch_untouched "${after}")
meta92_unchanged(meta92-easysearch-set-back qves_customers.xml "${easysearch}" meta92-easysearch-set-back.script
                 "${easysearch_untouched}")
file(READ ${REPO}/qves_order_lines.xml tree)
string(REPLACE "NameField=\"product\"/>" "NameField=\"product\" LeafField=\"gone\" LeafValue=\"9\"/>" stored_leaf "${tree}")
# (The stored leaf field has an entry of its own, chosen back in
# stored126c.cmake; the empty entry clears it.)
meta92_session(meta92-leaf-untouched qves_order_lines.xml "${tree}" meta92-easysearch-ok.script)
meta92_unchanged(meta92-leaf-set-back qves_order_lines.xml "${tree}" meta92-leaf-set-back.script "${after}")
meta92_session(meta92-leaf-untouched qves_order_lines.xml "${stored_leaf}" meta92-easysearch-ok.script)
expect_match(meta92-leaf-untouched "document" "${after}" "LeafField=\"gone\" LeafValue=\"9\"")

# A code table of another owner: the data view looked at and left is no
# change, and so is the metadata looked at and left by one over a data view.
file(READ ${REPO}/qvct_orders.xml codetable)
string(REPLACE "KnVolumeName=\"loomer\"" "KnVolumeName=\"other\"" codetable "${codetable}")
file(READ ${REPO}/qvct_order_totals.xml codetable_view)
string(REGEX REPLACE "KnVolumeName=\"[a-z]+\"" "KnVolumeName=\"other\"" codetable_view "${codetable_view}")
foreach(pair IN ITEMS "codetable|dataview" "codetable_view|metadata")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 variable)
  list(GET pair 1 other_kind)
  meta92_session(meta92-codetable-untouched qvct_meta92.xml "${${variable}}" meta92-codetable-ok.script)
  expect_match(meta92-codetable-untouched "document" "${after}" "KnVolumeName=\"other\"")
  meta92_unchanged(meta92-codetable-${other_kind} qvct_meta92.xml "${${variable}}"
                   meta92-codetable-${other_kind}.script "${after}")
endforeach()

# An easy search created over metadata with a tree that the index names
# not saves in its designer.
string(REPLACE "<ov:Table TableName=\"places\" NameField=\"name\">"
               "<ov:Table TableName=\"places\" NameField=\"name\">\n\t\t<ov:Tree IdField=\"id\" ParentIdField=\"city\" NameField=\"name\"/>"
               treed "${meta92_document}")
file(WRITE ${OUT}/repo/qvd_meta92_tree.xml "${treed}")
execute_process(COMMAND ${HOST} create-easysearch qvd_meta92_tree qves_meta92_tree --repo ${OUT}/repo --connection demo
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "meta92-created-tree: create-easysearch: ${rc}\n${out}${err}")
endif()
expect_match(meta92-created-tree "created" "${out}${err}" "created")
again_saved(meta92-created-tree qves_meta92_tree.xml meta92-easysearch-ok.script)
expect_match(meta92-created-tree "document" "${after}" "<ov:KnVolumeTreeEasySearch")
