# Table-metadata designer, the soft-delete field, a web link's target and
# the validation kind: a choice changed and set back is no change, and "不校验"
# chosen is what the field shows when reopened.

# The document: a soft-delete setting on a field the table does not have, a
# mobile-number rule with a pattern, and a detail link opening in a named
# frame.
set(meta91c_document "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"contacts\" NameField=\"name\">
		<ov:TableDesc><ov:Content>联系人</ov:Content></ov:TableDesc>
		<ov:FakeDeleteInfo FieldName=\"gone\" Value=\"0\" AllowNull=\"true\"/>
		<ov:Field DataType=\"string\" IsKey=\"true\">
			<ov:FieldName>code</ov:FieldName>
			<ov:NickName>code</ov:NickName>
			<ov:DisplayName><ov:Content>编码</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>phone</ov:FieldName>
			<ov:NickName>phone</ov:NickName>
			<ov:DisplayName><ov:Content>电话</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>
			<ov:Constraints><ov:ChinaMobile Pattern=\"^1\"/></ov:Constraints>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>name</ov:FieldName>
			<ov:NickName>name</ov:NickName>
			<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"30\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:DetailDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:HrefDisplay Target=\"frameA\">/a</ov:HrefDisplay></ov:LinkDisplay></ov:DetailDisplay></ov:ListDetail>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")
set(meta91c_file qvd_meta91c.xml)
file(WRITE ${OUT}/repo/${meta91c_file} "${meta91c_document}")
again_saved(meta91c-untouched ${meta91c_file} meta91c-untouched.script)
set(untouched "${after}")

file(WRITE ${OUT}/repo/${meta91c_file} "${meta91c_document}")
again_saved(meta91c-set-back ${meta91c_file} meta91c-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "meta91c-set-back: a choice set back changed the save:\n${after}\nuntouched:\n${untouched}")
endif()

file(WRITE ${OUT}/repo/${meta91c_file} "${meta91c_document}")
again_saved(meta91c-no-check ${meta91c_file} meta91c-no-check.script)
expect_no_match(meta91c-no-check "${after}" "ChinaMobile" "the mobile-number rule stayed behind \"不校验\"")
again(meta91c-no-check-reopened ${meta91c_file} meta91c-no-check-reopened.script)
expect_match(meta91c-no-check-reopened "output" "${out}" "closed without saving")
