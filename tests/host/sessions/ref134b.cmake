# What a host delivers enters a document only as XML holds it: a data
# connection whose column comments hold U+0001 and a manual line break
# (U+000B); a new table metadata imports those columns, each given an
# identifier, and OK saves with each such character dropped and said. The
# source view from the designer then saves only what reads.

# The connection "notes": a table whose comments (the columns' captions)
# hold characters XML cannot hold.
find_program(SQLITE3 sqlite3 REQUIRED)
string(ASCII 1 soh)
string(ASCII 11 vt)
file(WRITE ${OUT}/notes.sql "CREATE TABLE notes (\n    id INTEGER PRIMARY KEY, -- 编号\n    memo TEXT, -- 备${vt}注\n    amount DECIMAL(12,2) -- 金${soh}额\n);\n")
execute_process(COMMAND ${SQLITE3} -bail ${OUT}/repo/connections/notes.db ".read ${OUT}/notes.sql" RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ref134b: the connection was not built: ${err}")
endif()

# ref134b_new(NAME DOCUMENT SCRIPT): a new table metadata DOCUMENT designed
# with SCRIPT to a save that reads back.
function(ref134b_new name document script)
  execute_process(COMMAND ${HOST} new metadata ${document} --repo ${OUT}/repo --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${rc}\n${out}${err}")
  endif()
  expect_match(${name} "output" "${out}" "result 1\nsaved ")
  expect_check(${name} ${document}.xml)
  file(READ ${OUT}/repo/${document}.xml after)
  set(after "${after}" PARENT_SCOPE)
endfunction()

ref134b_new(ref134b-import qvd_ref134b_notes ref134b-import-unfit.script)
expect_match(ref134b-import "document" "${after}" "<ov:FieldName>memo</ov:FieldName>")
expect_match(ref134b-import "document" "${after}" "<ov:Content>备注</ov:Content>")
expect_match(ref134b-import "document" "${after}" "<ov:Content>金额</ov:Content>")
expect_no_match(ref134b-import "${after}" "&#x[1B];|${soh}|${vt}" "a character XML cannot hold is saved")
# The designer opens the saved document again: OK untouched saves it.
again_saved(ref134b-import-reopened qvd_ref134b_notes.xml meta81a-untouched.script)

# The same import, then 查看源码 and OK: the source view saves the designer's
# text, which reads, and the next session opens the designer.
ref134b_new(ref134b-source qvd_ref134b_source ref134b-import-source.script)
expect_match(ref134b-source "document" "${after}" "<ov:Content>金额</ov:Content>")
again_saved(ref134b-source-reopened qvd_ref134b_source.xml meta81a-untouched.script)

# A text our reader refuses typed into that source view: OK refuses it with
# the element that holds the character; nothing is saved.
execute_process(COMMAND ${HOST} new metadata qvd_ref134b_refused --repo ${OUT}/repo
                        --script ${SCRIPTS}/ref134b-source-refused.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ref134b-source-refused: exit ${rc}\n${out}${err}")
endif()
expect_match(ref134b-source-refused "output" "${out}" "result 0\nclosed without saving")
if(EXISTS ${OUT}/repo/qvd_ref134b_refused.xml)
  message(FATAL_ERROR "ref134b-source-refused: a text the reader refuses was saved")
endif()

# A connection whose table's name holds U+0001: the import's list of tables
# shows the name without it, and says so.
file(WRITE ${OUT}/odd.sql "CREATE TABLE \"odd${soh}name\" (id INTEGER PRIMARY KEY);\n")
execute_process(COMMAND ${SQLITE3} -bail ${OUT}/repo/connections/odd.db ".read ${OUT}/odd.sql" RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ref134b: the connection was not built: ${err}")
endif()
execute_process(COMMAND ${HOST} new metadata qvd_ref134b_odd --repo ${OUT}/repo --script ${SCRIPTS}/ref134b-table-name.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ref134b-table-name: exit ${rc}\n${out}${err}")
endif()
