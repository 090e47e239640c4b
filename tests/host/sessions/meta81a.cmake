# Table-metadata designer: one edit changes one thing. Each session edits a
# document once (or confirms a dialog without a change) and is compared
# with an untouched save of the same document.

# meta81a_document(FILE FIELDS [TABLE_CHILDREN]): writes a table-metadata
# document named FILE, its description held per language.
function(meta81a_document file fields)
  file(WRITE ${OUT}/repo/${file} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"places\" NameField=\"id\">
		<ov:TableDesc><ov:Lang Culture=\"en-US\">Places</ov:Lang><ov:Lang Culture=\"zh-CN\">地点</ov:Lang></ov:TableDesc>
${ARGN}${fields}	</ov:Table>
</ov:Orvex>
")
endfunction()

# meta81a_field(VAR NAME CAPTION ATTRIBUTES [MEMBERS]): one text field.
function(meta81a_field var name caption attributes)
  string(JOIN "" members ${ARGN})
  set(${var} "${${var}}		<ov:Field DataType=\"string\" ${attributes}>
			<ov:FieldName>${name}</ov:FieldName>
			<ov:NickName>${name}</ov:NickName>
			<ov:DisplayName><ov:Content>${caption}</ov:Content></ov:DisplayName>
${members}		</ov:Field>
" PARENT_SCOPE)
endfunction()

# meta81a_untouched(NAME FILE): the text an untouched save of FILE gives,
# in `untouched`; FILE is written again as it was for the session.
function(meta81a_untouched name file)
  file(READ ${OUT}/repo/${file} stored)
  again_saved(${name}-untouched ${file} meta81a-untouched.script)
  set(untouched "${after}" PARENT_SCOPE)
  file(WRITE ${OUT}/repo/${file} "${stored}")
endfunction()

# expect_kept(NAME TEXT PARTS...): every part (a plain text) is in TEXT.
function(expect_kept name text)
  foreach(part IN LISTS ARGN)
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: \"${part}\" is not in the saved document:\n${text}")
    endif()
  endforeach()
endfunction()

function(expect_absent name text)
  foreach(part IN LISTS ARGN)
    string(FIND "${text}" "${part}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: \"${part}\" is in the saved document:\n${text}")
    endif()
  endforeach()
endfunction()

set(key_control "			<ov:Control Control=\"Hidden\" Order=\"10\" DefaultShow=\"All\"/>\n")
set(text_control "			<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>\n")

# An edit of a display updates it in place: the condition, the return link,
# a bare appended hint, a format's empty-value marker, a class without an
# element type and an automatic display's style stay.
set(fields "")
meta81a_field(fields id 编号 "IsKey=\"true\" IsEmpty=\"false\"" "${key_control}")
meta81a_field(fields city 城市 "" "${text_control}" "			<ov:ListDetail>
				<ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:HtmlClassDisplay Class=\"c\"/><ov:FormatDisplay NeedParse=\"true\" EmptyMarco=\"-\">\${row.x}</ov:FormatDisplay><ov:AppendHintDisplay/><ov:RetUrlDisplay>/back</ov:RetUrlDisplay></ov:LinkDisplay></ov:ListDisplay>
				<ov:DetailDisplay><ov:NormalDisplay EscapeString=\"true\"/><ov:ConditionDisplay><ov:Item><ov:Condition>\${row.state == 1}</ov:Condition><ov:NormalDisplay/></ov:Item><ov:Otherwise><ov:MailToDisplay/></ov:Otherwise></ov:ConditionDisplay></ov:DetailDisplay>
			</ov:ListDetail>
")
meta81a_field(fields town 城镇 "" "			<ov:Control Control=\"Text\" Order=\"30\" DefaultShow=\"Insert Update\"/>
			<ov:ListDetail><ov:ListDisplay><ov:AutoDisplay Style=\"Edit\"/></ov:ListDisplay></ov:ListDetail>
")
meta81a_document(qvd_meta81a_displays.xml "${fields}")
again_saved(meta81a-displays qvd_meta81a_displays.xml meta81a-displays.script)
expect_kept(meta81a-displays "${after}" "EscapeString=\"false\"" "\${row.state == 1}</ov:Condition>"
            "<ov:MailToDisplay" "<ov:HtmlClassDisplay Class=\"c\">" "EmptyMarco=\"-\">\${row.x}</ov:FormatDisplay>"
            "<ov:AppendHintDisplay>" "/back</ov:RetUrlDisplay>" "Style=\"Italic\"" "<ov:AutoDisplay Style=\"Edit\">")
expect_absent(meta81a-displays "${after}" "ElementType")

# A hint and a table description held per language: the other language
# stays; a hint moved after the input leaves the place holder as it was.
set(fields "")
meta81a_field(fields id 编号 "IsKey=\"true\" IsEmpty=\"false\"" "${key_control}")
meta81a_field(fields city 城市 "PlaceHolder=\"false\"" "			<ov:Hint Position=\"Front\"><ov:Lang Culture=\"en-US\">Type the city</ov:Lang><ov:Lang Culture=\"zh-CN\">请输入城市</ov:Lang></ov:Hint>
${text_control}")
meta81a_document(qvd_meta81a_hint.xml "${fields}")
again_saved(meta81a-hint qvd_meta81a_hint.xml meta81a-hint.script)
expect_kept(meta81a-hint "${after}" "<ov:Hint Position=\"End\">" "<ov:Lang Culture=\"en-US\">Type the city</ov:Lang>"
            "<ov:Lang Culture=\"zh-CN\">请输入城市</ov:Lang>" "PlaceHolder=\"false\""
            "<ov:Lang Culture=\"en-US\">Places</ov:Lang>" "<ov:Lang Culture=\"zh-CN\">场所</ov:Lang>")

# The validation settings and the other settings confirmed without a
# change: the save is the untouched save.
set(fields "")
meta81a_field(fields id 编号 "IsKey=\"true\" IsEmpty=\"false\"" "${key_control}")
meta81a_field(fields phone 电话 "" "${text_control}" "			<ov:Constraints><ov:Mobile Pattern=\"^1[0-9]{10}$\"/><ov:StringLength Length=\"11\"/></ov:Constraints>
")
meta81a_field(fields mail 邮箱 "" "${text_control}" "			<ov:Constraints><ov:Email/><ov:StringLength Length=\"80\"/></ov:Constraints>
")
meta81a_document(qvd_meta81a_rules.xml "${fields}" "		<ov:Tree IdField=\"id\" NameField=\"phone\"/>
		<ov:FakeDeleteInfo FieldName=\"mail\" Value=\"-\"/>
")
meta81a_untouched(meta81a-rules qvd_meta81a_rules.xml)
again_saved(meta81a-rules qvd_meta81a_rules.xml meta81a-rules.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "meta81a-rules: dialogs confirmed without a change changed the save:\n${after}\nuntouched:\n${untouched}")
endif()
expect_kept(meta81a-rules "${after}" "Pattern=\"^1[0-9]{10}$\"" "<ov:StringLength Length=\"80\">")
expect_absent(meta81a-rules "${after}" "StringMinLength" "SearchType" "AllowNull")

# The other settings alone confirmed without a change: the tree keeps its
# search type unset, the soft delete its null flag.
again_saved(meta81a-other qvd_meta81a_rules.xml meta81a-other.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "meta81a-other: the other settings confirmed without a change changed the save:\n${after}")
endif()

# The mail page's length changed: the stored maximum length takes it.
again_saved(meta81a-mail-length qvd_meta81a_rules.xml meta81a-mail-length.script)
expect_kept(meta81a-mail-length "${after}" "<ov:Email>" "<ov:StringLength Length=\"120\">")
expect_absent(meta81a-mail-length "${after}" "FixLength")

# The default value's guard and the control kind changed: the empty-value
# markers of the default value and the query defaults stay.
set(fields "")
meta81a_field(fields id 编号 "IsKey=\"true\" IsEmpty=\"false\"" "${key_control}")
meta81a_field(fields city 城市 "" "${text_control}" "			<ov:ListDetail Search=\"true\"><ov:QueryDefaultValue EmptyMarco=\"全部\">北</ov:QueryDefaultValue></ov:ListDetail>
			<ov:Edit><ov:DefaultValue EmptyMarco=\"无\">北京</ov:DefaultValue></ov:Edit>
")
meta81a_document(qvd_meta81a_defaults.xml "${fields}")
again_saved(meta81a-defaults qvd_meta81a_defaults.xml meta81a-defaults.script)
expect_kept(meta81a-defaults "${after}" "Control=\"TextArea\"" "SQLInject=\"false\" EmptyMarco=\"无\">北京</ov:DefaultValue>"
            "EmptyMarco=\"全部\">北</ov:QueryDefaultValue>")

# A key column that SQLite reports nullable is imported as never empty.
execute_process(COMMAND ${HOST} new metadata qvd_meta81a_import --repo ${OUT}/repo
                        --script ${SCRIPTS}/meta81a-import-key.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "meta81a-import-key: ${rc}\n${out}${err}")
endif()
expect_match(meta81a-import-key "output" "${out}" "result 1\nsaved ")
expect_check(meta81a-import-key qvd_meta81a_import.xml)
file(READ ${OUT}/repo/qvd_meta81a_import.xml after)
string(REGEX MATCH "<ov:Field [^>]*>[\r\n\t ]*<ov:FieldName>id<" key_field "${after}")
expect_match(meta81a-import-key "key field" "${key_field}" "IsKey=\"true\"")
expect_match(meta81a-import-key "key field" "${key_field}" "IsEmpty=\"false\"")
