# Texts kept as stored: a multi-line box and the expression editor hand back
# the stored text (its line breaks and no-break spaces) unless the user
# changes it, and then change only what was typed.
string(ASCII 194 160 nbsp) # U+00A0 in UTF-8
file(WRITE ${OUT}/repo/qvd_text95.xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"places\" NameField=\"id\">
		<ov:TableDesc><ov:Content>地点</ov:Content></ov:TableDesc>
		<ov:Field DataType=\"string\" IsKey=\"true\" IsEmpty=\"false\">
			<ov:FieldName>id</ov:FieldName>
			<ov:NickName>id</ov:NickName>
			<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Hidden\" Order=\"10\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>city</ov:FieldName>
			<ov:NickName>city</ov:NickName>
			<ov:DisplayName><ov:Content>城市</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>
			<ov:Edit><ov:DefaultValue NeedParse=\"true\">\${a}${nbsp}b
c</ov:DefaultValue></ov:Edit>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")
file(READ ${OUT}/repo/qvd_text95.xml stored)

# text95_session(NAME SCRIPT): a session on the document as stored.
function(text95_session name script)
  file(WRITE ${OUT}/repo/qvd_text95.xml "${stored}")
  again_saved(${name} qvd_text95.xml ${script})
  set(after "${after}" PARENT_SCOPE)
endfunction()

text95_session(text95-untouched meta81a-untouched.script)
set(untouched "${after}")
string(FIND "${untouched}" ">\${a}${nbsp}b\nc</ov:DefaultValue>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "text95-untouched: the default value is not saved as stored:\n${untouched}")
endif()

# The expression editor confirmed without a change changes nothing.
text95_session(text95-formula text95-formula.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "text95-formula: the expression editor confirmed unchanged changed the save:\n${after}")
endif()

# A letter appended to the multi-line box: the save is the untouched save
# with the letter, every line break as stored.
text95_session(text95-append text95-append.script)
string(REPLACE "\nc</ov:DefaultValue>" "\ncx</ov:DefaultValue>" expected "${untouched}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "text95-append: more than the letter changed:\n${after}")
endif()

# A field goes where the caret shows, past a character outside the basic
# plane typed into the expression.
text95_session(text95-caret text95-caret.script)
string(FIND "${after}" ">𠮷\${row.getValue(\"id\")}AB</ov:DefaultValue>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "text95-caret: the field is not where the caret was:\n${after}")
endif()
