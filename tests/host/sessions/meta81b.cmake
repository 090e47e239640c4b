# Table-metadata designer and easy-search designer: what the user only
# looked at stays as read, a stored field is found by its identifier, and
# other metadata keeps what does not belong to the metadata.

# meta81b_document(FILE FIELDS): a table-metadata document named FILE in
# the session's repository, its fields given as XML, a key field last.
function(meta81b_document file fields)
  file(WRITE ${OUT}/repo/${file} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"files\" NameField=\"id\">
		<ov:TableDesc>
			<ov:Content>文件</ov:Content>
		</ov:TableDesc>
${fields}		<ov:Field DataType=\"int\" IsKey=\"true\" IsEmpty=\"false\">
			<ov:FieldName>id</ov:FieldName>
			<ov:NickName>id</ov:NickName>
			<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"90\" DefaultShow=\"All\"/>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")
endfunction()

# meta81b_field(VAR NAME CAPTION TYPE CONTROL [AFTER]): one field, AFTER
# written after its control.
function(meta81b_field var name caption type control)
  set(${var} "${${var}}		<ov:Field DataType=\"${type}\">
			<ov:FieldName>${name}</ov:FieldName>
			<ov:NickName>${name}</ov:NickName>
			<ov:DisplayName><ov:Content>${caption}</ov:Content></ov:DisplayName>
			<ov:Control Control=\"${control}\" Order=\"10\" DefaultShow=\"All\"/>
${ARGN}		</ov:Field>
" PARENT_SCOPE)
endfunction()

# meta81b_saved_field(VAR TEXT NAME): the saved field named NAME, from its
# name to its end.
function(meta81b_saved_field var text name)
  string(FIND "${text}" "<ov:FieldName>${name}</ov:FieldName>" at)
  string(SUBSTRING "${text}" ${at} -1 field)
  string(FIND "${field}" "</ov:Field>" end)
  string(SUBSTRING "${field}" 0 ${end} field)
  set(${var} "${field}" PARENT_SCOPE)
endfunction()

# Two Guid fields stored as single-line texts, one looked at by the
# designer's opening, the other chosen: both are saved as read.
set(fields "")
meta81b_field(fields guid_a 标识甲 Guid Text)
meta81b_field(fields guid_b 标识乙 Guid Text)
meta81b_document(qvd_meta81b_guids.xml "${fields}")
again_saved(meta81b-guid-kinds qvd_meta81b_guids.xml meta81b-guid-kinds.script)
expect_no_match(meta81b-guid-kinds "${after}" "Control=\"Hidden\""
                "a field looked at became hidden")
foreach(name guid_a guid_b)
  meta81b_saved_field(field "${after}" ${name})
  expect_match(meta81b-guid-kinds "${name}" "${field}" "<ov:Control Control=\"Text\"")
endforeach()

# The upload field's database fields, found by their identifiers: only the
# size field changes.
set(fields "")
meta81b_field(fields file 文件 string Upload
              "			<ov:Upload ServerPathField=\"name\" MimeTypeField=\"mime\" SizeField=\"code\" ContentField=\"file\"/>\n")
meta81b_field(fields code 名称编号 string Text)
meta81b_field(fields name 名称 string Text)
meta81b_field(fields mime 类型 string Text)
meta81b_field(fields size 大小 int Text)
meta81b_document(qvd_meta81b_upload.xml "${fields}")
again_saved(meta81b-upload-fields qvd_meta81b_upload.xml meta81b-upload-fields.script)
foreach(kept "ServerPathField=\"name\"" "MimeTypeField=\"mime\"" "SizeField=\"size\"" "ContentField=\"file\"")
  expect_match(meta81b-upload-fields "document" "${after}" "<ov:Upload [^>]*${kept}")
endforeach()

# The customers' easy search, with a message for those without a right and
# an empty value for its filter, moved to the orders' metadata.
file(READ ${REPO}/qves_customers.xml search)
string(REPLACE "<ov:EmptyDataRight AllowAll=\"true\"/>"
               "<ov:EmptyDataRight AllowAll=\"false\"><ov:ErrorMessage><ov:Content>无权选择客户</ov:Content></ov:ErrorMessage></ov:EmptyDataRight>"
               search "${search}")
string(REPLACE "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\"></ov:FilterSql>"
               "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"1 = 1\">vip = 1</ov:FilterSql>"
               search "${search}")
file(WRITE ${OUT}/repo/qves_customers.xml "${search}")
again_saved(meta81b-other-metadata qves_customers.xml meta81b-other-metadata.script)
expect_match(meta81b-other-metadata "document" "${after}" "FileName=\"qvd_orders\" TopCount=\"15\"")
expect_match(meta81b-other-metadata "document" "${after}" "EmptyMarco=\"1 = 1\"")
expect_match(meta81b-other-metadata "document" "${after}"
             "<ov:EmptyDataRight AllowAll=\"false\">[\r\n\t ]*<ov:ErrorMessage>[\r\n\t ]*<ov:Content>无权选择客户</ov:Content>")
if(after MATCHES "vip = 1" OR after MATCHES "OrderBy=")
  message(FATAL_ERROR "meta81b-other-metadata: the sort or the filter condition of the customers stayed:\n${after}")
endif()
