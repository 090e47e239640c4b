# Scripted sessions of the workflow designers, and of what the designers
# share (typed text, boxes, check lists, grid cells, pickers).

# Task content and task edit content: a business table added through the
# host's picker is saved and the document reads back; a refused save keeps
# the designer open (the content entry point reports 1 whatever happened,
# the edit-content one only a save).
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
run_saved(wfcontent-add design qvwr_order_approval.xml wfcontent-add.script)
expect_match(wfcontent-add "document" "${after}" "<ov:Table ListStyle=\"Table\" Action=\"Detail\">")
expect_match(wfcontent-add "document" "${after}" "KnVolumeName=\"loomer\" FileName=\"qvd_customers\"")
run_saved(wfprocess-add design qvwe_order_approval.xml wfprocess-add.script)
expect_match(wfprocess-add "document" "${after}" "<ov:Table ListStyle=\"None\" Action=\"Update\" UpdateMode=\"OneRow\">")
expect_match(wfprocess-add "document" "${after}" "<ov:ActivitiVariable Name=\"amount\">")
foreach(saved qvwr_order_approval.xml qvwe_order_approval.xml)
  expect_check(${saved} ${saved})
endforeach()
run(wfcontent-refused design qvwr_order_approval.xml wfcontent-refused.script 0 --refuse-saves "资源库只读，不能保存。")
expect_match(wfcontent-refused "output" "${out}" "result 1\nrefused 1 save\nclosed without saving")
expect_unchanged(wfcontent-refused)
run(wfprocess-refused design qvwe_order_approval.xml wfprocess-refused.script 0 --refuse-saves "资源库只读，不能保存。")
expect_match(wfprocess-refused "output" "${out}" "result 0\nrefused 1 save\nclosed without saving")
expect_unchanged(wfprocess-refused)
# Both designers open on a new document and are pictured.
foreach(kind IN ITEMS "wfcontent;qvwr_new;2144" "wfprocess;qvwe_new;2142")
  list(GET kind 0 name)
  list(GET kind 1 id)
  list(GET kind 2 dialog)
  execute_process(COMMAND ${HOST} new ${name} ${id} --repo ${OUT}/repo --screenshot ${OUT}/${name}-new.png
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/${name}-new.png OR NOT out MATCHES "picture of the dialog ${dialog}")
    message(FATAL_ERROR "new ${name}: ${rc}\n${out}${err}")
  endif()
endforeach()
# Both open on a stored document through design and are pictured.
foreach(kind IN ITEMS "wfcontent;qvwr_order_approval.xml;2144" "wfprocess;qvwe_order_approval.xml;2142")
  list(GET kind 0 name)
  list(GET kind 1 document)
  list(GET kind 2 dialog)
  file(COPY ${REPO}/${document} DESTINATION ${OUT}/repo)
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --screenshot ${OUT}/${name}-design.png
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/${name}-design.png OR NOT out MATCHES "picture of the dialog ${dialog}")
    message(FATAL_ERROR "design ${name}: ${rc}\n${out}${err}")
  endif()
endforeach()

# Workflow-creator designer: a new document with a main and a detail table
# and a variable lands in the repository with its display name and reads
# back; the example document opens in the designer and is pictured.
file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
execute_process(COMMAND ${HOST} new wfcreator qvwc_new --repo ${OUT}/repo --name 新流程
                        --script ${SCRIPTS}/wfcreator-new.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${OUT}/repo/index.txt index)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved " OR NOT index MATCHES "qvwc_new\t新流程\n")
  message(FATAL_ERROR "wfcreator-new: ${rc}\n${out}${err}\n${index}")
endif()
file(READ ${OUT}/repo/qvwc_new.xml after)
expect_match(wfcreator-new "document" "${after}" "Context=\"loomer___demo\" RegName=\"loomer___qvwc_new\"")
expect_match(wfcreator-new "document" "${after}" "<ov:Key NickName=\"order_no\" ParamName=\"order_no\">")
expect_match(wfcreator-new "document" "${after}" "<ov:ActivitiVariable Name=\"approver\">")
expect_check(wfcreator-new qvwc_new.xml)
file(COPY ${REPO}/qvwc_order_approval.xml DESTINATION ${OUT}/repo)
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvwc_order_approval.xml --screenshot ${OUT}/wfcreator.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "picture of the dialog 2128: " OR NOT EXISTS ${OUT}/wfcreator.png)
  message(FATAL_ERROR "wfcreator screenshot: ${rc}\n${out}${err}")
endif()

# The workflow examples name only fields of their metadata: opened in their
# designers, no key or field cell is empty; OK saves what reads back.
run_saved(wfcreator-example-keys design qvwc_order_approval.xml wfcreator-example-keys.script)
expect_match(wfcreator-example-keys "document" "${after}" "<ov:Key NickName=\"order_no\" ParamName=\"order_no\">")
run_saved(wfprocess-example-fields design qvwe_order_approval.xml wfprocess-example-fields.script)

# A business table in older reference forms opens on its metadata and is
# saved in the current form, naming the same document.
file(WRITE ${OUT}/repo/qvwe_older_forms.xml [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table ListStyle="None" Action="Update">
		<ov:SingleSchemaMetaData>
			<ov:Scheme>
				<ov:KnLoomerDataXml FileName="qvd_orders"></ov:KnLoomerDataXml>
			</ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver>
			<ov:DataXmlResolver DataXml="qvd_orders"></ov:DataXmlResolver>
		</ov:TableResolver>
	</ov:Table>
</ov:Orvex>
]])
expect_check(wfprocess-older-forms qvwe_older_forms.xml)
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvwe_older_forms.xml
                        --script ${SCRIPTS}/wfprocess-older-forms.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "wfprocess-older-forms: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvwe_older_forms.xml after)
expect_match(wfprocess-older-forms "document" "${after}"
             "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\">")
expect_match(wfprocess-older-forms "document" "${after}"
             "<ov:KnVolumeDataXmlResolver [^>]*KnVolumeName=\"loomer\" FileName=\"qvd_orders\">")
if(after MATCHES "FileName=\"\"")
  message(FATAL_ERROR "wfprocess-older-forms: a reference was blanked:\n${after}")
endif()
expect_check(wfprocess-older-forms qvwe_older_forms.xml)

# Fields a workflow document adds to its table's metadata, or whose settings
# it gives anew, are kept by a save without an edit, in the older form of the
# reference and in the current one.
set(adjustments [[<ov:Override><ov:Field NickName="remark"><ov:DisplayName><ov:Content>说明</ov:Content></ov:DisplayName></ov:Field></ov:Override>]])
foreach(kind wfcontent wfprocess)
  set(file qvwr_adjusted.xml)
  file(READ ${REPO}/qvwr_order_approval.xml document)
  if(kind STREQUAL "wfprocess")
    set(file qvwe_adjusted.xml)
    file(READ ${REPO}/qvwe_order_approval.xml document)
  endif()
  string(REPLACE [[<ov:SingleKnXmlMetaData FileName="qvd_orders"></ov:SingleKnXmlMetaData>]]
                 "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\">${adjustments}</ov:SingleKnXmlMetaData>" document
                 "${document}")
  file(WRITE ${OUT}/repo/${file} "${document}")
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${file} --script ${SCRIPTS}/${kind}-ok.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "${kind}-adjusted: ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${file} after)
  expect_match(${kind}-adjusted "document" "${after}" "<ov:SingleSchemaMetaData[^>]*>[^<]*<ov:Override>")
  expect_match(${kind}-adjusted "document" "${after}" "<ov:Content>说明</ov:Content>")
  expect_check(${kind}-adjusted ${file})
endforeach()

# Moving a task-content table down and up asks nothing and loses no click.
run_saved(wfcontent-move-tables design qvwr_order_approval.xml wfcontent-move-tables.script)
string(FIND "${after}" "qvd_orders" orders)
string(FIND "${after}" "qvd_order_lines" lines)
if(orders LESS 0 OR lines LESS orders)
  message(FATAL_ERROR "wfcontent-move-tables: the tables changed places:\n${after}")
endif()

# Apply then Cancel: the run saved, and the entry point says so.
run_saved(wfcreator-apply-cancel design qvwc_order_approval.xml wfcreator-apply-cancel.script)
expect_match(wfcreator-apply-cancel "document" "${after}" "订单审批 \\$\\{order_no\\}（加急）")
run_saved(wfprocess-apply-cancel design qvwe_order_approval.xml wfprocess-apply-cancel.script)
expect_match(wfprocess-apply-cancel "document" "${after}" "<ov:SingleSchemaMetaData[ >]")

# Typed text keeps characters outside the basic plane through a save.
run_saved(metadata-supplementary-text design qvd_customers.xml metadata-supplementary-text.script)
expect_match(metadata-supplementary-text "document" "${after}" "<ov:Content>客户𠮷😀</ov:Content>")

# A box raised as an edit loses the focus is the next box line.
run_saved(easysearch-focus-box design qves_customers.xml easysearch-focus-box.script)
expect_match(easysearch-focus-box "document" "${after}" "TopCount=\"30\"")

# The rows of a check-list box are ticked and cleared by "check LIST ROW".
run_saved(module-operation-ticks design qvm_customers.xml module-operation-ticks.script)
expect_match(module-operation-ticks "document" "${after}"
             "<ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"Update\"")

# One grid cell set twice in a row keeps the second value.
run_saved(module-detail-cell-twice design qvm_customers.xml module-detail-cell-twice.script)
expect_match(module-detail-cell-twice "document" "${after}" "<ov:MasterFields>id</ov:MasterFields>")
expect_match(module-detail-cell-twice "document" "${after}" "<ov:DetailFields>customer_id</ov:DetailFields>")

# A code table picked in the host's picker as a text label's decoder is saved
# as a code table, not as a search picker.
file(COPY ${REPO}/qvct_customers.xml DESTINATION ${OUT}/repo)
run_saved(metadata-label-codetable design qvd_orders.xml metadata-label-codetable.script)
expect_match(metadata-label-codetable "document" "${after}" "<ov:CodeTable RegName=\"loomer___qvct_customers\"")
if(after MATCHES "<ov:EasySearch RegName=\"loomer___qvct_customers\"")
  message(FATAL_ERROR "metadata-label-codetable: the code table was saved as a search picker:\n${after}")
endif()

# The workflow page keeps the picked workflow by its id and shows its display
# name, also when the saved module opens again.
file(COPY ${REPO}/qvwe_order_approval.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
run_saved(module-workflow design qvm_orders.xml module-workflow.script)
expect_match(module-workflow "document" "${after}"
             "FilePropertyName=\"qvwe_order_approval\" WorkflowName=\"qvwe_order_approval\"")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_orders.xml --script ${SCRIPTS}/module-workflow-reopen.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "module-workflow: the saved module does not show the workflow's name: ${rc}\n${out}${err}")
endif()
