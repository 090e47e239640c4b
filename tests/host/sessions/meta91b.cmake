# Table-metadata designer, the display panels and the advanced display
# settings: an abbreviation or mask text of no entry of its own, changed and
# set back, is no change; a format cleared keeps its empty-value text.

# The document of these sessions: a key, an abbreviation text and a mask text that
# no entry of their combos holds, and a format with an empty-value text.
set(meta91b_document "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"notes\" NameField=\"title\">
		<ov:TableDesc><ov:Content>便笺</ov:Content></ov:TableDesc>
		<ov:Field DataType=\"string\" IsKey=\"true\">
			<ov:FieldName>id</ov:FieldName>
			<ov:NickName>id</ov:NickName>
			<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"5\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>title</ov:FieldName>
			<ov:NickName>title</ov:NickName>
			<ov:DisplayName><ov:Content>标题</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"8\" AbbrString=\"..\"/></ov:ListDisplay><ov:DetailDisplay><ov:MaskDisplay DisplayMode=\"All\" FixLength=\"4\" MaskChar=\"#\"/></ov:DetailDisplay></ov:ListDetail>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>remark</ov:FieldName>
			<ov:NickName>remark</ov:NickName>
			<ov:DisplayName><ov:Content>备注</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:NormalDisplay/></ov:ListDisplay><ov:DetailDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:FormatDisplay NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"无\">[\${row.remark}]</ov:FormatDisplay></ov:LinkDisplay></ov:DetailDisplay></ov:ListDetail>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")
set(meta91b_file qvd_meta91b_notes.xml)
file(WRITE ${OUT}/repo/${meta91b_file} "${meta91b_document}")
again_saved(meta91b-untouched ${meta91b_file} meta91-untouched.script)
set(untouched "${after}")
expect_match(meta91b-untouched "saved document" "${untouched}" "AbbrString=\"\\.\\.\"")
expect_match(meta91b-untouched "saved document" "${untouched}" "MaskChar=\"#\"")

# The abbreviation text on the list page and the mask text on the detail
# page, each changed and set back: the save is the untouched save.
file(WRITE ${OUT}/repo/${meta91b_file} "${meta91b_document}")
again_saved(meta91b-texts-set-back ${meta91b_file} meta91b-texts-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "meta91b-texts-set-back: a choice set back changed the save:\n${after}\nuntouched:\n${untouched}")
endif()

# The format's text cleared: the empty-value text stays, the text goes.
file(WRITE ${OUT}/repo/${meta91b_file} "${meta91b_document}")
again_saved(meta91b-format-cleared ${meta91b_file} meta91b-format-cleared.script)
expect_match(meta91b-format-cleared "saved document" "${after}" "<ov:FormatDisplay [^>]*EmptyMarco=\"无\"")
expect_no_match(meta91b-format-cleared "${after}" "row\\.remark" "the cleared text was saved")
