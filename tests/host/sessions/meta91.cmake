# Table-metadata designer, the display settings and the general tab: a
# choice changed and set back is no change, and what the advanced display
# settings show at OK is what opens again. Each set-back session is compared
# with the untouched save of the same document.

# The document of these sessions: a key stored as allowed to be empty, a
# link display without a target on both pages, and a field shown plainly.
set(meta91_document "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"links\" NameField=\"name\">
		<ov:TableDesc><ov:Content>链接</ov:Content></ov:TableDesc>
		<ov:Field DataType=\"string\" IsKey=\"true\" IsEmpty=\"true\">
			<ov:FieldName>code</ov:FieldName>
			<ov:NickName>code</ov:NickName>
			<ov:DisplayName><ov:Content>编码</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>name</ov:FieldName>
			<ov:NickName>name</ov:NickName>
			<ov:DisplayName><ov:Content>网址</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:HttpDisplay/></ov:ListDisplay><ov:DetailDisplay><ov:HttpDisplay/></ov:DetailDisplay></ov:ListDetail>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>remark</ov:FieldName>
			<ov:NickName>remark</ov:NickName>
			<ov:DisplayName><ov:Content>备注</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"30\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:NormalDisplay/></ov:ListDisplay><ov:DetailDisplay><ov:NormalDisplay/></ov:DetailDisplay></ov:ListDetail>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")
set(meta91_file qvd_meta91_links.xml)
file(WRITE ${OUT}/repo/${meta91_file} "${meta91_document}")
again_saved(meta91-untouched ${meta91_file} meta91-untouched.script)
set(untouched "${after}")

# meta91_set_back(NAME SCRIPT): the script on the document as stored saves
# the untouched save.
function(meta91_set_back name script)
  file(WRITE ${OUT}/repo/${meta91_file} "${meta91_document}")
  again_saved(${name} ${meta91_file} ${script})
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${name}: a choice set back changed the save:\n${after}\nuntouched:\n${untouched}")
  endif()
endfunction()

# The key cleared and ticked again: the field may still be empty as stored.
meta91_set_back(meta91-key-set-back meta91-key-set-back.script)

# The link target of both pages changed and set back: no target is added.
meta91_set_back(meta91-target-set-back meta91-target-set-back.script)

# The advanced display settings of a format without a text: 表达式解析
# ticked and 防止SQL注入 cleared are saved and show again on reopening.
file(WRITE ${OUT}/repo/${meta91_file} "${meta91_document}")
again_saved(meta91-format-guards ${meta91_file} meta91-format-guards.script)
expect_match(meta91-format-guards "saved document" "${after}"
             "<ov:FormatDisplay NeedParse=\"true\" SQLInject=\"false\"/>")
again_saved(meta91-format-guards-reopened ${meta91_file} meta91-format-guards-reopened.script)
