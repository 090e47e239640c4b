# Scripted sessions of the module designer on documents it cannot read or
# only partly implements (the code view instead) and on a main-table-only
# form, and of table metadata whose fields have controls of their own on
# some pages.

# Module: an edit source sending a DingTalk message of one text message, the
# four other forms nil as the module stores them. It reads (a document that
# does not read shows "读取错误，文件格式不对！" instead), is saved from the
# code view the designer shows for a source kind it does not implement, and
# what was saved passes check.
file(WRITE ${OUT}/repo/qvm_notice.xml
  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
  "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"1.0\">\n"
  "<ov:Module><ov:Title><ov:Content>通知</ov:Content></ov:Title>\n"
  "<ov:Source><ov:SingleDbEditSource><ov:Resolver><ov:RegResolver>orders</ov:RegResolver></ov:Resolver>\n"
  "<ov:UpdatedActions><ov:DingTalkAction><ov:Message>\n"
  "<ov:TextMessage><ov:ShortAppName>orders</ov:ShortAppName><ov:Text>新订单</ov:Text></ov:TextMessage>\n"
  "<ov:LinkMessage xsi:nil=\"true\"/><ov:ImageMessage xsi:nil=\"true\"/><ov:FileMessage xsi:nil=\"true\"/>"
  "<ov:OAMessage xsi:nil=\"true\"/>\n"
  "</ov:Message></ov:DingTalkAction></ov:UpdatedActions></ov:SingleDbEditSource></ov:Source>\n"
  "</ov:Module></ov:Orvex>\n")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_notice.xml --script ${SCRIPTS}/module-dingtalk.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-dingtalk: ${rc}\n${out}${err}")
endif()
expect_check(module-dingtalk qvm_notice.xml)
file(READ ${OUT}/repo/qvm_notice.xml after)
expect_match(module-dingtalk "document" "${after}" "<ov:OAMessage xsi:nil=\"true\"/>")

# Module: a large document the designer cannot read (forty thousand lines,
# each with a no-break space) opens in the code view, whose OK without an
# edit writes it back byte for byte; check then finds the same fault on the
# same line.
string(REPEAT "  <ov:Unknown Name=\"f\">销售 订单</ov:Unknown>\n" 40000 large_lines)
string(CONCAT large_text "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n<ov:Module>\n"
       "${large_lines}</ov:Module></ov:Orvex>")
file(WRITE ${OUT}/repo/qvm_large.xml "${large_text}\n")
file(SHA256 ${OUT}/repo/qvm_large.xml large_stored_hash)
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_large.xml --script ${SCRIPTS}/module-large-unreadable.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-large-unreadable: ${rc}\n${out}${err}")
endif()
file(SHA256 ${OUT}/repo/qvm_large.xml large_saved_hash)
if(NOT large_saved_hash STREQUAL large_stored_hash)
  message(FATAL_ERROR "module-large-unreadable: OK without an edit changed the stored bytes")
endif()
execute_process(COMMAND ${HOST} check ${OUT}/repo/qvm_large.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT "${out}${err}" MATCHES "qvm_large.xml:4: ")
  message(FATAL_ERROR "module-large-unreadable: check does not find the fault on line 4: ${rc}\n${out}${err}")
endif()

# Module: a large unreadable document written on one line after its
# declaration (a megabyte, each element with a no-break space) opens in the
# code view, shown over blocks of bounded size; a letter typed near the end
# of the line is saved with the text as read around it, byte for byte, and
# check then finds the same fault on the same line.
string(REPEAT "<ov:Unknown Name=\"f\">销售 订单</ov:Unknown>" 22000 one_line_elements)
string(CONCAT one_line_head "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Module>${one_line_elements}</ov:Module>")
file(WRITE ${OUT}/repo/qvm_one_line.xml "${one_line_head}</ov:Orvex>\n")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_one_line.xml --script ${SCRIPTS}/module-one-line-unreadable.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-one-line-unreadable: ${rc}\n${out}${err}")
endif()
expect_saved_bytes(module-one-line-unreadable qvm_one_line.xml "${one_line_head}q</ov:Orvex>")
execute_process(COMMAND ${HOST} check ${OUT}/repo/qvm_one_line.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT "${out}${err}" MATCHES "qvm_one_line.xml:2: ")
  message(FATAL_ERROR "module-one-line-unreadable: check does not find the fault on line 2: ${rc}\n${out}${err}")
endif()

# Module: the orders example whose page maker is of a kind the designer does
# not implement opens in the code view; OK saves it as read, and what was
# saved passes check.
file(READ ${REPO}/qvm_orders.xml unwritten)
string(REGEX REPLACE "<ov:PageMaker>.*</ov:PageMaker>" "<ov:PageMaker><ov:ExceptionMarkerPageMaker/></ov:PageMaker>"
       unwritten "${unwritten}")
if(NOT unwritten MATCHES "ExceptionMarkerPageMaker")
  message(FATAL_ERROR "module-unwritten-kinds: the example no longer has the resolver the session changes")
endif()
file(WRITE ${OUT}/repo/qvm_unwritten.xml "${unwritten}")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_unwritten.xml --script ${SCRIPTS}/module-unwritten-kinds.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-unwritten-kinds: ${rc}\n${out}${err}")
endif()
# OK without an edit in the code view writes the text back as stored.
file(READ ${OUT}/repo/qvm_unwritten.xml unwritten_saved)
if(NOT unwritten_saved STREQUAL unwritten)
  message(FATAL_ERROR "module-unwritten-kinds: OK without an edit changed the stored text:\n${unwritten_saved}")
endif()
expect_check(module-unwritten-kinds qvm_unwritten.xml)

# Module: the order overview (a main-table-only form) whose first child table
# is stored with its kind and how its table is updated: it opens in the
# designer, OK saves it keeping both, and what was saved passes check.
file(READ ${REPO}/qvm_order_overview.xml overview)
string(REPLACE "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\""
               "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
               overview "${overview}")
string(FIND "${overview}" "<ov:ChildTable>" at)
string(SUBSTRING "${overview}" 0 ${at} head)
string(SUBSTRING "${overview}" ${at} -1 tail)
string(REGEX REPLACE "^<ov:ChildTable>"
       "<ov:ChildTable xsi:type=\"ov:ov__tk_FullChildTableType\" UpdateMode=\"Merge\">" tail "${tail}")
file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)
file(WRITE ${OUT}/repo/qvm_overview_merged.xml "${head}${tail}")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_overview_merged.xml --script ${SCRIPTS}/module-save.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-typed-child-table: ${rc}\n${out}${err}")
endif()
expect_check(module-typed-child-table qvm_overview_merged.xml)
file(READ ${OUT}/repo/qvm_overview_merged.xml after)
expect_match(module-typed-child-table "document" "${after}"
             "<ov:ChildTable xsi:type=\"ov:ov__tk_FullChildTableType\" UpdateMode=\"Merge\">[^<]*<ov:Resolver>[^<]*<ov:KnVolumeDataXmlResolver [^>]*FileName=\"qvd_order_lines\"")
string(REGEX MATCHALL "<ov:ChildTable[ >]" tables "${after}")
list(LENGTH tables count)
string(REGEX MATCHALL "<ov:ChildTable xsi:type" typed "${after}")
list(LENGTH typed typed_count)
if(NOT count EQUAL 2 OR NOT typed_count EQUAL 1)
  message(FATAL_ERROR "module-typed-child-table: ${count} child tables, ${typed_count} typed:\n${after}")
endif()

# Fields that have a control of their own on some pages (a hidden key
# field on its list page, whatever its search; a text shown as a label on its
# detail and insert pages) keep those entries when the designer saves
# without an edit or after an edit of something else; the saved document
# passes check.
set(page_controls_document [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table TableName="page_controls">
		<ov:TableDesc>
			<ov:Content>页面控件</ov:Content>
		</ov:TableDesc>
		<ov:Field DataType="string" IsKey="true" IsEmpty="false">
			<ov:FieldName>code</ov:FieldName>
			<ov:NickName>code</ov:NickName>
			<ov:DisplayName>
				<ov:Content>编号</ov:Content>
			</ov:DisplayName>
			<ov:Length>32</ov:Length>
			<ov:Control Control="Hidden" Order="10" DefaultShow="All">
				<ov:Page Style="List" Control="Text"/>
			</ov:Control>
			<ov:ListDetail/>
		</ov:Field>
		<ov:Field DataType="string" IsEmpty="true">
			<ov:FieldName>state</ov:FieldName>
			<ov:NickName>state</ov:NickName>
			<ov:DisplayName>
				<ov:Content>状态</ov:Content>
			</ov:DisplayName>
			<ov:Length>20</ov:Length>
			<ov:Control Control="Text" Order="20" DefaultShow="All">
				<ov:Page Style="Detail" Control="Label"/>
				<ov:Page Style="Insert" Control="Label"/>
			</ov:Control>
		</ov:Field>
		<ov:Field DataType="string" IsEmpty="true">
			<ov:FieldName>owner</ov:FieldName>
			<ov:NickName>owner</ov:NickName>
			<ov:DisplayName>
				<ov:Content>负责人</ov:Content>
			</ov:DisplayName>
			<ov:Length>20</ov:Length>
			<ov:Control Control="Hidden" Order="30" DefaultShow="All">
				<ov:Page Style="List" Control="Label"/>
				<ov:Page Style="Update" Control="Text"/>
			</ov:Control>
			<ov:ListDetail Search="true"/>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
]])
string(REGEX MATCHALL "<ov:Page [^/>]*" page_controls_as_read "${page_controls_document}")
foreach(session metadata-page-controls metadata-page-controls-rename)
  file(WRITE ${OUT}/repo/qvd_page_controls.xml "${page_controls_document}")
  again(${session} qvd_page_controls.xml ${session}.script)
  expect_match(${session} "output" "${out}" "result 1\nsaved ")
  string(REGEX MATCHALL "<ov:Page [^/>]*" page_controls_saved "${after}")
  if(NOT page_controls_saved STREQUAL page_controls_as_read)
    message(FATAL_ERROR "${session}: the pages' own controls are saved as\n${page_controls_saved}\n"
                        "instead of as read\n${page_controls_as_read}\n${after}")
  endif()
  expect_check(${session} qvd_page_controls.xml)
endforeach()
expect_match(metadata-page-controls-rename "document" "${after}" "TableName=\"page_controls_renamed\"")
