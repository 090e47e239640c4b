# Table-metadata designer: dialogs confirmed as they show save what an
# untouched save saves, though they show a stored value adjusted to what
# their controls can take: a query row's range on a text, a tree naming
# values that are no fields of the table, other checks naming no field; and
# a validation kind changed and set back (yes to each question) leaves the
# stored rule as read. Then the tree's root parent code typed without a tree
# field cannot be typed: its box is greyed.

set(shown91_document "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">
	<ov:Table TableName=\"lines\" NameField=\"name\">
		<ov:TableDesc><ov:Content>明细</ov:Content></ov:TableDesc>
		<ov:Tree IdField=\"id\" NameField=\"gone\" LeafField=\"leafless\" RootId=\"0\"/>
		<ov:Field DataType=\"int\" IsKey=\"true\" IsEmpty=\"false\">
			<ov:FieldName>id</ov:FieldName>
			<ov:NickName>id</ov:NickName>
			<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>name</ov:FieldName>
			<ov:NickName>name</ov:NickName>
			<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>
			<ov:ListDetail Span=\"true\" Search=\"true\"><ov:QueryDefaultValue NeedParse=\"true\">a</ov:QueryDefaultValue><ov:QueryEndDefaultValue NeedParse=\"true\" SQLInject=\"false\">b</ov:QueryEndDefaultValue></ov:ListDetail>
		</ov:Field>
		<ov:Field DataType=\"string\">
			<ov:FieldName>phone</ov:FieldName>
			<ov:NickName>phone</ov:NickName>
			<ov:DisplayName><ov:Content>电话</ov:Content></ov:DisplayName>
			<ov:Control Control=\"Text\" Order=\"30\" DefaultShow=\"All\"/>
			<ov:Constraints><ov:SingleValue/><ov:ChinaMobile Pattern=\"p1\"/><ov:ChinaTelcom Pattern=\"p2\"/><ov:MultipleNotEmpty OtherFields=\"gone\"/></ov:Constraints>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
")

function(shown91_session name script)
  file(WRITE ${OUT}/repo/qvd_shown91.xml "${shown91_document}")
  again_saved(${name} qvd_shown91.xml ${script})
  set(after "${after}" PARENT_SCOPE)
endfunction()

shown91_session(shown91-untouched shown91-untouched.script)
set(untouched "${after}")
expect_match(shown91-untouched "document" "${untouched}" "LeafField=\"leafless\"")

shown91_session(shown91-confirmed shown91-confirmed.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "shown91-confirmed: the save is not the untouched save:\n${after}\nuntouched:\n${untouched}")
endif()

# A table without a tree: the root parent code box is greyed until a field
# is chosen, and what is typed then is saved.
file(READ ${REPO}/qvd_customers.xml customers)
file(WRITE ${OUT}/repo/qvd_shown91.xml "${customers}")
again_saved(shown91-root qvd_shown91.xml shown91-root.script)
expect_match(shown91-root "document" "${after}" "<ov:Tree IdField=\"id\" RootId=\"1\"")
