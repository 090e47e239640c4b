# Table-metadata designer: no edit lost, none landing on another field.

# meta74_document(FILE FIELDS): writes a table-metadata document named FILE
# into the session's repository, its fields given as XML.
function(meta74_document file fields)
  file(WRITE ${OUT}/repo/${file} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"places\" NameField=\"id\">
		<ov:TableDesc>
			<ov:Content>地点</ov:Content>
		</ov:TableDesc>
${fields}	</ov:Table>
</ov:Orvex>
")
endfunction()

# meta74_field(VAR NAME NICK CAPTION ATTRIBUTES [MEMBERS]): one field.
function(meta74_field var name nick caption attributes)
  set(${var} "${${var}}		<ov:Field ${attributes}>
			<ov:FieldName>${name}</ov:FieldName>
			<ov:NickName>${nick}</ov:NickName>
			<ov:DisplayName>${caption}</ov:DisplayName>
${ARGN}			<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>
		</ov:Field>
" PARENT_SCOPE)
endfunction()

# meta74_fields(VAR TEXT): the fields of a saved document, one list entry a
# field.
function(meta74_fields var text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "</ov:Field>" ";" text "${text}")
  list(REMOVE_AT text -1)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The name field follows its field when the field's identifier was edited.
run_saved(meta74-name-field-follows design qvd_customers.xml meta74-name-field-follows.script)
expect_match(meta74-name-field-follows "document" "${after}" "NameField=\"town\"")
expect_match(meta74-name-field-follows "document" "${after}" "<ov:NickName>town</ov:NickName>")
expect_reopens(meta74-name-field-follows qvd_customers.xml meta74-name-field-reopen.script)

# Two fields of one name: the corrections made on the second land on it.
set(fields "")
meta74_field(fields id id "<ov:Content>编号</ov:Content>" "DataType=\"int\" IsKey=\"true\" IsEmpty=\"false\"")
meta74_field(fields city city "<ov:Content>所在城市</ov:Content>" "DataType=\"string\" IsEmpty=\"true\"")
meta74_field(fields city city2 "<ov:Content>所在城市</ov:Content>" "DataType=\"string\" IsEmpty=\"true\"")
meta74_document(qvd_meta74_shared.xml "${fields}")
again_saved(meta74-shared-name qvd_meta74_shared.xml meta74-shared-name.script)
meta74_fields(shared_fields "${after}")
list(LENGTH shared_fields shared_count)
if(NOT shared_count EQUAL 3)
  message(FATAL_ERROR "meta74-shared-name: three fields expected:\n${after}")
endif()
list(GET shared_fields 1 first)
list(GET shared_fields 2 second)
expect_match(meta74-shared-name "first field" "${first}" "<ov:FieldName>city</ov:FieldName>")
expect_match(meta74-shared-name "first field" "${first}" "<ov:Content>所在城市</ov:Content>")
expect_match(meta74-shared-name "first field" "${first}" "Control=\"Text\"")
expect_match(meta74-shared-name "second field" "${second}" "<ov:FieldName>town</ov:FieldName>")
expect_match(meta74-shared-name "second field" "${second}" "<ov:Content>城镇</ov:Content>")
expect_match(meta74-shared-name "second field" "${second}" "Control=\"TextArea\"")

# The close box answered "取消": the caption typed next is saved.
run_saved(meta74-close-cancel-type design qvd_customers.xml meta74-close-cancel-type.script)
expect_match(meta74-close-cancel-type "document" "${after}" "TableName=\"clients\"")
expect_match(meta74-close-cancel-type "document" "${after}" "<ov:Content>城市名</ov:Content>")

# A new document renamed after "应用" asks before closing and saves the rename.
execute_process(COMMAND ${HOST} new metadata qvd_meta74_new --repo ${OUT}/repo
                        --script ${SCRIPTS}/meta74-new-rename-after-apply.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "meta74-new-rename-after-apply: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvd_meta74_new.xml after)
expect_match(meta74-new-rename-after-apply "document" "${after}" "TableName=\"second_name\"")
expect_check(meta74-new-rename-after-apply qvd_meta74_new.xml)

# A caption stored per language: shown, edited in the designer's language,
# the other language kept.
set(fields "")
meta74_field(fields id id "<ov:Content>编号</ov:Content>" "DataType=\"int\" IsKey=\"true\" IsEmpty=\"false\"")
meta74_field(fields city city "<ov:Lang Culture=\"en-US\">City</ov:Lang><ov:Lang Culture=\"zh-CN\">城市</ov:Lang>"
             "DataType=\"string\" IsEmpty=\"true\"")
meta74_document(qvd_meta74_languages.xml "${fields}")
again_saved(meta74-language-caption qvd_meta74_languages.xml meta74-language-caption.script)
expect_match(meta74-language-caption "document" "${after}"
             "<ov:Lang Culture=\"en-US\">City</ov:Lang>[\r\n\t ]*<ov:Lang Culture=\"zh-CN\">所在城市</ov:Lang>")

# A key field that may be empty stays so when it is shown and saved.
set(fields "")
meta74_field(fields id id "<ov:Content>编号</ov:Content>" "DataType=\"int\" IsKey=\"true\" IsEmpty=\"true\"")
meta74_field(fields city city "<ov:Content>城市</ov:Content>" "DataType=\"string\" IsEmpty=\"true\"")
meta74_document(qvd_meta74_key.xml "${fields}")
again_saved(meta74-key-shown qvd_meta74_key.xml meta74-ok.script)
string(REGEX MATCH "<ov:Field [^>]*>[\r\n\t ]*<ov:FieldName>id<" key_field "${after}")
expect_match(meta74-key-shown "key field" "${key_field}" "IsEmpty=\"true\"")

# The field editors: hint position and place holder, the upload page's file
# format, a form link's target, a report link's submit method.
set(fields "")
meta74_field(fields id id "<ov:Content>编号</ov:Content>" "DataType=\"int\" IsKey=\"true\" IsEmpty=\"false\"")
meta74_field(fields hint_a hint_a "<ov:Content>提示甲</ov:Content>" "DataType=\"string\"")
meta74_field(fields hint_b hint_b "<ov:Content>提示乙</ov:Content>" "DataType=\"string\"")
set(upload "			<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" FileExt=")
string(APPEND fields "		<ov:Field DataType=\"string\">
			<ov:FieldName>file_pdf</ov:FieldName>
			<ov:NickName>file_pdf</ov:NickName>
			<ov:DisplayName><ov:Content>文档</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Upload\" Order=\"40\" DefaultShow=\"All\"/>
${upload}\".pdf\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>file_gif</ov:FieldName>
			<ov:NickName>file_gif</ov:NickName>
			<ov:DisplayName><ov:Content>图片</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Upload\" Order=\"50\" DefaultShow=\"All\"/>
${upload}\".gif,.svg\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>form_link</ov:FieldName>
			<ov:NickName>form_link</ov:NickName>
			<ov:DisplayName><ov:Content>订单</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"60\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:KnHrefDisplay Base=\"/app\" Target=\"_top\"><ov:KnContent Style=\"Detail\" KnVolumeName=\"demo\" FileName=\"qvm_orders\"/></ov:KnHrefDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>report_link</ov:FieldName>
			<ov:NickName>report_link</ov:NickName>
			<ov:DisplayName><ov:Content>报表</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"70\" DefaultShow=\"All\"/>
			<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"demo\" FileName=\"qvr_sales\"><ov:WriteMode ReportMode=\"1\" SubmitType=\"2\" AutoRefresh=\"true\" SubmitVerify=\"false\"/></ov:ReportContent></ov:KnReportHrefDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>
		</ov:Field>
")
foreach(session hint-position hint-placeholder upload-format form-link report-link)
  meta74_document(qvd_meta74_editors.xml "${fields}")
  again_saved(meta74-${session} qvd_meta74_editors.xml meta74-${session}.script)
  set(saved_${session} "${after}")
endforeach()
string(REGEX MATCH "<ov:FieldName>hint_a<.*<ov:FieldName>hint_b<" hint_a "${saved_hint-position}")
expect_match(meta74-hint-position "hint of the first field" "${hint_a}" "<ov:Hint Position=\"PlaceHolder\">")
string(REGEX MATCH "<ov:Field [^>]*>[\r\n\t ]*<ov:FieldName>hint_b<" hint_b_field "${saved_hint-placeholder}")
expect_match(meta74-hint-placeholder "place holder of the second field" "${hint_b_field}" "PlaceHolder=\"true\"")
expect_match(meta74-hint-placeholder "document" "${saved_hint-placeholder}" "<ov:Hint Position=\"Front\">[\r\n\t ]*<ov:Content>请输入乙</ov:Content>")
expect_match(meta74-upload-format "document" "${saved_upload-format}" "FileExt=\".gif,.svg\"")
expect_match(meta74-form-link "document" "${saved_form-link}" "<ov:KnHrefDisplay Base=\"/app\" Target=\"_blank\">")
expect_match(meta74-report-link "document" "${saved_report-link}" "SubmitType=\"2\"")

# A type chosen on the general tab is compared with the type read, though the
# tab has changed the field's element already: a type without a length drops
# it; the other fields keep theirs.
run_saved(meta74-type-drops-length design qvd_customers.xml meta74-type-drops-length.script)
expect_match(meta74-type-drops-length "document" "${after}" "<ov:Field DataType=\"int\"[^>]*>[\r\n\t ]*<ov:FieldName>city<")
string(FIND "${after}" "<ov:FieldName>city<" at)
string(SUBSTRING "${after}" ${at} -1 city)
string(FIND "${city}" "</ov:Field>" end)
string(SUBSTRING "${city}" 0 ${end} city)
if(city MATCHES "<ov:Length>")
  message(FATAL_ERROR "meta74-type-drops-length: the city field keeps its length:\n${city}")
endif()
expect_match(meta74-type-drops-length "document" "${after}" "<ov:Length>100</ov:Length>")
