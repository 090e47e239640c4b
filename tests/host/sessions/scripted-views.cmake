# Scripted sessions of the code view, the table-metadata designer and the
# pick-list designers: a passing script saves through the host's atomic
# write, a failing one names its line, exits non-zero and leaves the
# document as it was.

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
