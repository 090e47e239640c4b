# Runs loomer-host with --script on copies of example documents: a passing
# script saves through the host's atomic write, a failing one names its
# line, exits non-zero and leaves the document as it was. Called with
# -DHOST, -DREPO (the example repository), -DCONNECTIONS (its built SQLite
# connections), -DSCRIPTS (the scripts) and -DOUT.
include(${CMAKE_CURRENT_LIST_DIR}/SessionFunctions.cmake)

# Code view: edit, check and save.
run(codeview-save code qvct_orders.xml codeview-save.script 0)
expect_match(codeview-save "output" "${out}" "result 1\nsaved ")
string(HEX "<ov:Orvex version=\"1.0\">\n  <ov:名称>订单</ov:名称>\n</ov:Orvex>" expected)
file(READ ${OUT}/repo/qvct_orders.xml saved HEX)
if(NOT saved STREQUAL expected)
  message(FATAL_ERROR "codeview-save: saved text differs:\n${after}")
endif()
file(GLOB leftovers ${OUT}/repo/*.xml.*)
if(leftovers)
  message(FATAL_ERROR "temporary files left behind: ${leftovers}")
endif()

# Code view: an expected message box, then Cancel.
run(codeview-box code qvct_orders.xml codeview-box.script 0)
expect_match(codeview-box "output" "${out}" "closed without saving")
expect_unchanged(codeview-box)

# Failures name the script line and what was found, and save nothing.
run(codeview-expect-fails code qvct_orders.xml codeview-expect-fails.script fail)
expect_match(codeview-expect-fails "errors" "${err}"
             "codeview-expect-fails.script: line 4: expect 2276 \"<ov:Other/>\": control 2276 shows \"<ov:Orvex/>\"")
expect_match(codeview-expect-fails "output" "${out}" "not saved")
expect_unchanged(codeview-expect-fails)

run(codeview-late-failure code qvct_orders.xml codeview-late-failure.script fail)
expect_match(codeview-late-failure "errors" "${err}" "line 5: expect 2276 \"<ov:Orvex/>\": no dialog is open to act on")
expect_match(codeview-late-failure "output" "${out}" "result 1\nnot saved")
expect_unchanged(codeview-late-failure)

run(codeview-unknown-control code qvct_orders.xml codeview-unknown-control.script fail)
expect_match(codeview-unknown-control "errors" "${err}" "line 2: click 4242: Dialog 2081 has no control 4242")
expect_unchanged(codeview-unknown-control)

run(codeview-bad-line code qvct_orders.xml codeview-bad-line.script fail)
expect_match(codeview-bad-line "errors" "${err}" "line 2: text: unexpected \"words\"")
expect_unchanged(codeview-bad-line)

# Table-metadata designer: rename the table and remove a field, confirmed in
# a box, then OK saves.
run_saved(metadata-save design qvd_customers.xml metadata-save.script)
expect_match(metadata-save "document" "${after}" "TableName=\"clients\"")
if(after MATCHES "<ov:FieldName>created</ov:FieldName>")
  message(FATAL_ERROR "metadata-save: the removed field was saved:\n${after}")
endif()

# A renamed field moved up keeps its own settings, and the name field is the
# field chosen by its entry: the saved document field by field.
run_saved(metadata-rename-move design qvd_orders.xml metadata-rename-move.script)
expect_match(metadata-rename-move "document" "${after}" "NameField=\"order_no\"")
string(REPLACE "</ov:Field>" ";" saved_fields "${after}")
list(GET saved_fields 0 first)
list(GET saved_fields 1 second)
foreach(pattern "<ov:FieldName>cust_id</ov:FieldName>" "<ov:NickName>customer_id</ov:NickName>"
                "<ov:Content>客户</ov:Content>" "DataType=\"int\"" "RegName=\"loomer___qves_customers\""
                "Control=\"EasySearch\" Order=\"10\"" "ListWidth=\"160\"")
  expect_match(metadata-rename-move "first field" "${first}" "${pattern}")
endforeach()
foreach(pattern "<ov:FieldName>order_no</ov:FieldName>" "<ov:Content>订单号</ov:Content>" "IsKey=\"true\""
                "Control=\"Text\" Order=\"20\"" "<ov:FixLength Length=\"7\"" "ListWidth=\"120\"")
  expect_match(metadata-rename-move "second field" "${second}" "${pattern}")
endforeach()
if(second MATCHES "EasySearch" OR first MATCHES "FixLength")
  message(FATAL_ERROR "metadata-rename-move: the fields traded settings:\n${after}")
endif()

# The display and layout tab: a field's list display changes through its
# dialog; the saved document reads back.
run_saved(metadata-list-display design qvd_customers.xml metadata-list-display.script)
expect_match(metadata-list-display "document" "${after}" "<ov:ListDisplay>[\r\n\t ]*<ov:AbbrDisplay DisplayMode=\"Middle\"")
expect_match(metadata-list-display "document" "${after}" "Align=\"right\"")

# The close box asks whether to save the changes; yes saves them.
run(metadata-close design qvd_customers.xml metadata-close.script 0)
expect_match(metadata-close "output" "${out}" "saved ")
expect_match(metadata-close "document" "${after}" "TableName=\"clients\"")

# Cancel asks too; no keeps the document.
run(metadata-cancel design qvd_customers.xml metadata-cancel.script 0)
expect_match(metadata-cancel "output" "${out}" "closed without saving")
expect_unchanged(metadata-cancel)

# A failing expectation after Apply saved: the line, and the file untouched.
run(metadata-expect-fails design qvd_customers.xml metadata-expect-fails.script fail)
expect_match(metadata-expect-fails "errors" "${err}"
             "metadata-expect-fails.script: line 6: expect 2004 customers: control 2004 shows \"clients\"")
expect_match(metadata-expect-fails "output" "${out}" "not saved")
expect_unchanged(metadata-expect-fails)

# Import through the host's real list callbacks: the library takes the
# host's column records (built by the host program, read by the library it
# loaded) and adds the new columns to the field list.
run(metadata-import design qvd_orders.xml metadata-import.script 0)
expect_match(metadata-import "output" "${out}" "closed without saving")
expect_unchanged(metadata-import)

# The host refuses every save: the designer shows the host's text and stays
# open, the close question names the document by its display name, and the
# file is left as it was.
run(metadata-refused design qvd_customers.xml metadata-refused.script 0 --refuse-saves "资源库只读，不能保存。")
expect_match(metadata-refused "output" "${out}" "result 0\nrefused 2 saves\nclosed without saving")
expect_unchanged(metadata-refused)

# A field's control kind, its code table and its control settings, set on
# the general tab's control page and through the advanced tab; the saved
# document passes check.
run_saved(metadata-control-kind design qvd_customers.xml metadata-control-kind.script)
expect_match(metadata-control-kind "document" "${after}" "Control=\"Combo\"")
expect_match(metadata-control-kind "document" "${after}" "RegName=\"[^\"]*qvct_orders\"")
expect_match(metadata-control-kind "document" "${after}" "EmptyTitle=\"请选择城市\"")

# Code-table designer: a code table on table metadata becomes one on a data
# view of the connection; the saved document reads back.
run_saved(codetable-dataview design qvct_orders.xml codetable-dataview.script)
expect_match(codetable-dataview "document" "${after}"
             "<ov:KnVolumeBDOCodeTable ValueField=\"order_no\" NameField=\"customer_name\" [^>]*Description=\"订单号\"")
expect_match(codetable-dataview "document" "${after}" "FileName=\"bdv_order_totals\"")

# A range rule on a field, set in the constraints dialog of the advanced
# tab; the saved document passes check.
run_saved(metadata-range-rule design qvd_order_lines.xml metadata-range-rule.script)
expect_match(metadata-range-rule "document" "${after}" "<ov:IntRange LowValue=\"1\" HighValue=\"999\">")

# The rule pages in their layouts: a fixed length becomes a length range
# and a date rule is dropped; the saved document passes check.
run_saved(metadata-rule-layouts design qvd_orders.xml metadata-rule-layouts.script)
expect_match(metadata-rule-layouts "document" "${after}" "<ov:StringLength Length=\"7\"(/>|></ov:StringLength>)[\r\n\t ]*<ov:StringMinLength MinLength=\"2\" TrimValue=\"true\"")
if(after MATCHES "CurrentDate|FixLength")
  message(FATAL_ERROR "metadata-rule-layouts: the replaced rules are still there:\n${after}")
endif()

# Rules stored without their kind's marker keep their kind: OK in the
# constraints dialog and in the designer writes the example's rules back as
# they were read, and the saved documents pass check.
run_saved(metadata-rules-kept design qvd_orders.xml metadata-rules-kept.script)
expect_match(metadata-rules-kept "document" "${after}" "<ov:Constraints>[\r\n\t ]*<ov:CurrentDate(/>|></ov:CurrentDate>)[\r\n\t ]*</ov:Constraints>")
expect_match(metadata-rules-kept "document" "${after}"
             "<ov:Constraints>[\r\n\t ]*<ov:DoubleRange LowValue=\"0\"(/>|></ov:DoubleRange>)[\r\n\t ]*</ov:Constraints>")
run_saved(metadata-rules-kept-lines design qvd_order_lines.xml metadata-rules-kept-lines.script)
expect_match(metadata-rules-kept-lines "document" "${after}"
             "<ov:Constraints>[\r\n\t ]*<ov:IntRange LowValue=\"1\"(/>|></ov:IntRange>)[\r\n\t ]*</ov:Constraints>")
foreach(saved qvd_orders.xml qvd_order_lines.xml)
  expect_check(metadata-rules-kept ${saved})
endforeach()

# A re-saved code table keeps the registration name of the example
# documents: the volume name, "___" and the object id (the host passes the
# id where the designer takes the document's own name).
run_saved(codetable-resave design qvct_orders.xml codetable-resave.script)
expect_match(codetable-resave "document" "${after}" "RegName=\"loomer___qvct_orders\"")

# Code-table designer: a filter and a sort set on the metadata page survive
# a switch to the data view and back; the saved document reads back.
run_saved(codetable-kind-switch design qvct_orders.xml codetable-kind-switch.script)
expect_match(codetable-kind-switch "document" "${after}" "OrderBy=\"order_no\"")
expect_match(codetable-kind-switch "document" "${after}" ">paid = 0</ov:FilterSql>")

# Easy-search designer: the simple tree of the order lines, its parent field
# one the metadata does not offer, saved without an edit keeps that field,
# its description, id and name fields and its scheme's table name.
file(COPY ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qves_order_lines.xml stored)
string(REPLACE "ParentIdField=\"order_no\"" "ParentIdField=\"parent_line\"" stored "${stored}")
file(WRITE ${OUT}/repo/qves_order_lines.xml "${stored}")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qves_order_lines.xml --script ${SCRIPTS}/easysearch-tree-kept.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "easysearch-tree-kept: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qves_order_lines.xml after)
expect_match(easysearch-tree-kept "document" "${after}"
             "<ov:PoorTreeEasySearch [^>]*IdField=\"line_no\" NameField=\"product\" [^>]*Description=\"按订单选择明细\"")
expect_match(easysearch-tree-kept "document" "${after}" "<ov:KnVolumeLoomerDataXml TableName=\"order_lines\"")
expect_match(easysearch-tree-kept "document" "${after}"
             "<ov:PoorDbTreeDefine IdField=\"line_no\" ParentIdField=\"parent_line\" NameField=\"product\"")
expect_check(easysearch-tree-kept qves_order_lines.xml)

# Easy-search designer: the list becomes a simple tree over the metadata's
# fields; the saved document reads back.
run_saved(easysearch-tree design qves_customers.xml easysearch-tree.script)
expect_match(easysearch-tree "document" "${after}" "<ov:PoorTreeEasySearch ")
expect_match(easysearch-tree "document" "${after}"
             "<ov:PoorDbTreeDefine IdField=\"id\" ParentIdField=\"id\" NameField=\"name\"")

# Task content and task edit content: a business table added through the
# host's picker is saved and the document reads back; a refused save keeps
# the designer open (the content entry point reports 1 whatever happened,
# the edit-content one only a save).
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
# Module: the desktop pages' list settings and rows per page, saved and
# read back by check.
run_saved(module-desktop-list design qvm_customers.xml module-desktop-list.script)
expect_match(module-desktop-list "document" "${after}" "PageSize=\"20\"")
expect_match(module-desktop-list "document" "${after}" "NoDataCaption=\"暂无客户\"[^>]* OperatorPosition=\"Right\" OperatorWidth=\"120\"")
expect_match(module-desktop-list "document" "${after}" "SaveButtonCaption=\"提交\"")
# Module: a new title through the designer, saved and read back by check.
run_saved(module-title design qvm_customer_tree.xml module-title.script)
expect_match(module-title "document" "${after}" "<ov:Content>客户维护</ov:Content>")
# Module: the tree page's settings through the designer, saved and read back.
run_saved(module-tree-page design qvm_customer_tree.xml module-tree-page.script)
expect_match(module-tree-page "document" "${after}" "DefaultNewRootCaption=\"新建部门\"")
expect_match(module-tree-page "document" "${after}" "DefaultNewChildCaption=\"新建科室\"")
expect_match(module-tree-page "document" "${after}" "ShowUpDownButton=\"false\"")
# Module: mobile page settings through the designer, saved and read back.
run_saved(module-mobile-layout design qvm_customers.xml module-mobile-layout.script)
expect_match(module-mobile-layout "document" "${after}" "<ov:RowDisplay ContentType=\"Text\">&lt;b&gt;{name}&lt;/b&gt;</ov:RowDisplay>")
expect_match(module-mobile-layout "document" "${after}" "<ov:MobileEditData SaveButtonCaption=\"提交\"")

# Module: a new view-model module whose main table is picked in the SQL
# builder over the example connection, saved and read back by check.
execute_process(COMMAND ${HOST} new module qvm_sales --repo ${OUT}/repo --script ${SCRIPTS}/module-sql-builder.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-sql-builder: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvm_sales.xml after)
expect_match(module-sql-builder "document" "${after}" "<ov:SqlStatSource [^>]*Context=\"loomer___demo\"")
expect_match(module-sql-builder "document" "${after}" "FileName=\"qvd_orders\"")
expect_match(module-sql-builder "document" "${after}" "<ov:Sql>SELECT [^<]*FROM &#xD;\n    orders</ov:Sql>")
expect_check(module-sql-builder qvm_sales.xml)

# Module: every example opens in the designer and saves with OK, without a
# message, and what it saved reads back.
file(GLOB modules RELATIVE ${REPO} ${REPO}/qvm_*.xml)
foreach(module ${modules})
  run(module-save-${module} design ${module} module-save.script 0)
  expect_match(module-save-${module} "output" "${out}" "result 1\nsaved ")
  expect_check(module-save ${module})
endforeach()

# Module: the orders example with what the designer has no control for, and
# a detail table whose resolver names another document than its metadata,
# saved with OK: the relation's type, a script without a type, the caption
# of hidden sub-totals, a row-operator style without its style and menu
# caption and both documents come back as read.
file(READ ${REPO}/qvm_orders.xml stored)
string(REPLACE "Type=\"MasterRelation\"" "Type=\"OnlyFill\"" stored "${stored}")
string(REPLACE "UseSubTotal=\"true\"" "UseSubTotal=\"false\"" stored "${stored}")
string(REPLACE "<ov:Item Style=\"List\"/>"
               "<ov:Item Style=\"List\"><ov:PageData><ov:NormalStatListData SubTotalCaption=\"小结\"><ov:RowOperatorStyle FixOperatorIds=\"Update\"/></ov:NormalStatListData></ov:PageData><ov:Script>list.css</ov:Script></ov:Item>"
               stored "${stored}")
string(REPLACE "FileName=\"qvd_order_lines\"/>\n\t\t\t\t\t</ov:Resolver>"
               "FileName=\"qvd_customers\"/>\n\t\t\t\t\t</ov:Resolver>" stored "${stored}")
if(NOT stored MATCHES "OnlyFill" OR NOT stored MATCHES "小结" OR NOT stored MATCHES "\"qvd_customers\"")
  message(FATAL_ERROR "module-kept-as-read: the example no longer has what the session changes")
endif()
file(WRITE ${OUT}/repo/qvm_orders.xml "${stored}")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_orders.xml --script ${SCRIPTS}/module-save.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-kept-as-read: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvm_orders.xml after)
expect_match(module-kept-as-read "document" "${after}" "<ov:Relation Name=\"订单明细\" Type=\"OnlyFill\"")
expect_match(module-kept-as-read "document" "${after}" "<ov:Script>list.css</ov:Script>")
expect_match(module-kept-as-read "document" "${after}" "<ov:RowOperatorStyle FixOperatorIds=\"Update\"[/>]")
expect_match(module-kept-as-read "document" "${after}" "<ov:NormalStatListData [^>]*SubTotalCaption=\"小结\"")
expect_match(module-kept-as-read "document" "${after}" "<ov:KnVolumeLoomerDataXml [^>]*FileName=\"qvd_order_lines\"")
expect_match(module-kept-as-read "document" "${after}"
             "FileName=\"qvd_customers\"[^<]*(</ov:KnVolumeDataXmlResolver>)?[ \t\r\n]*</ov:Resolver>")
expect_check(module-kept-as-read qvm_orders.xml)

# Module: the customers example becomes a master-detail form with a detail
# table on the orders, related by the customer; it reads back and reopens
# with its detail tab.
run_saved(module-detail design qvm_customers.xml module-detail.script)
expect_match(module-detail "document" "${after}" "<ov:MasterFields>id</ov:MasterFields>")
expect_match(module-detail "document" "${after}" "<ov:DetailFields>customer_id</ov:DetailFields>")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_customers.xml --script ${SCRIPTS}/module-detail-reopen.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "module-detail: the saved module does not reopen with its detail tab: ${rc}\n${out}${err}")
endif()

# Module: a custom operation button and a row right added on the operations
# page, saved and read back by check.
run_saved(module-operations-buttons design qvm_customers.xml module-operations-buttons.script)
expect_match(module-operations-buttons "document" "${after}" "<ov:Operator Id=\"user_operator_[0-9_]+\"")
expect_match(module-operations-buttons "document" "${after}" "<ov:Content>审核</ov:Content>")
expect_match(module-operations-buttons "document" "${after}" "<ov:FieldOperateRight[^>]*FieldName=\"id\"")
expect_match(module-operations-buttons "document" "${after}" ">Update,user_operator_[0-9_]+<")


# Enter and Escape end nothing; the detail title still in its edit is saved
# by Yes to the close box's question.
run_saved(module-enter design qvm_orders.xml module-enter.script)
expect_match(module-enter "document" "${after}" "<ov:Content>销售订单管理</ov:Content>")
expect_match(module-enter "document" "${after}" "<ov:TableDesc>[ \t\r\n]*<ov:Content>订单行</ov:Content>")
expect_reopens(module-enter qvm_orders.xml module-enter-reopen.script)

# Text typed on the desktop insert page counts when the close box ends the
# designer.
run_saved(module-close-box design qvm_customers.xml module-close-box.script)
expect_match(module-close-box "document" "${after}" "<ov:Content>客户已保存</ov:Content>")
expect_reopens(module-close-box qvm_customers.xml module-close-box-reopen.script)

# The update page is reached on its own tab, though the insert and detail
# pages are copies of it: what is typed there is the update page's.
run_saved(module-update-page design qvm_customers.xml module-update-page.script)
expect_match(module-update-page "document" "${after}"
             "<ov:Item Style=\"Update\"[^>]*>[^<]*<ov:PageData>[^<]*<ov:NormalEditData [^>]*SaveButtonCaption=\"提交修改\"")
expect_match(module-update-page "document" "${after}" "<ov:Content>修改已保存</ov:Content>")
string(REGEX MATCHALL "提交修改" captions "${after}")
list(LENGTH captions count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "module-update-page: the caption reached ${count} pages:\n${after}")
endif()

# Showing the update page whose operator gives no window size, then an
# unrelated edit: the operator is written as read.
run_saved(module-view-tab design qvm_customers.xml module-view-tab.script)
expect_match(module-view-tab "document" "${after}" "<ov:Content>客户资料</ov:Content>")
execute_process(COMMAND ${HOST} format ${REPO}/qvm_customers.xml OUTPUT_VARIABLE formatted RESULT_VARIABLE rc)
string(REGEX MATCH "<ov:UpdateOperator[^>]*>" as_read "${formatted}")
string(REGEX MATCH "<ov:UpdateOperator[^>]*>" as_saved "${after}")
if(NOT rc EQUAL 0 OR NOT as_read OR NOT as_saved STREQUAL as_read)
  message(FATAL_ERROR "module-view-tab: the update operator reads \"${as_saved}\", written as read \"${as_read}\"")
endif()
expect_check(module-view-tab qvm_customers.xml)

# The mobile tabs after a switch to the view model show the selected tab's
# own page: the row layout typed there is saved.
run_saved(module-mobile-tabs design qvm_order_amounts.xml module-mobile-tabs.script)
expect_match(module-mobile-tabs "document" "${after}" "<ov:RowDisplay ContentType=\"Text\">{order_no} 合计 {amount}</ov:RowDisplay>")
expect_reopens(module-mobile-tabs qvm_order_amounts.xml module-mobile-tabs-reopen.script)


# Module: the orders example (master-detail) with its main list's operation
# column on the right and no multi-row delete; both survive a reopen.
run_saved(module-master-list design qvm_orders.xml module-master-list.script)
expect_match(module-master-list "document" "${after}"
             "<ov:NormalStatListData [^>]*OperatorPosition=\"Right\"[^>]* ShowMultiDelete=\"false\"")
expect_reopens(module-master-list qvm_orders.xml module-master-list-reopen.script)

# Module: the orders maintained through their main table only, the detail
# table related through a link table; then a plain master-detail form again
# with a direct relation, which is the one saved and shown on reopening.
run(module-relation-indirect design qvm_orders.xml module-relation-indirect.script 0)
expect_match(module-relation-indirect "document" "${after}"
             "<ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"")
expect_check(module-relation-indirect qvm_orders.xml)
again_saved(module-relation-direct qvm_orders.xml module-relation-direct.script)
expect_match(module-relation-direct "document" "${after}"
             "<ov:MasterFields>order_no</ov:MasterFields>[ \t\r\n]*<ov:DetailFields>order_no</ov:DetailFields>")
if(after MATCHES "ManyToMany")
  message(FATAL_ERROR "module-relation-direct: the link table is still saved:\n${after}")
endif()
expect_reopens(module-relation-direct qvm_orders.xml module-relation-reopen.script)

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
