# Texts as they are stored: a byte-order mark says what a document is in
# whatever its declaration names; a 16-bit text without a mark is shown as
# its text; a code view's refusal says where the edits are; the creators
# take only names a document can hold, and the index keeps its mark and
# line ends.
find_program(ICONV iconv REQUIRED)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvct_customers.xml customers)
string(ASCII 239 187 191 mark)

# UTF-8 with a mark under another label (what an editor that saves "with a
# mark" leaves of a GBK document): the designer reads 客户, and saves it so.
foreach(label GBK ISO-8859-1 GB18030 Shift_JIS)
  string(REPLACE "encoding=\"UTF-8\"" "encoding=\"${label}\"" labelled "${customers}")
  string(TOLOWER "${label}" id)
  string(REPLACE "-" "_" id "${id}")
  file(WRITE ${OUT}/repo/qvct_textread_${id}.xml "${mark}${labelled}")
  again_saved(textread-mark-${id} qvct_textread_${id}.xml edit80-codetable-ok.script)
  expect_match(textread-mark-${id} "document" "${after}" "Description=\"客户\"")
endforeach()

# A code table in UTF-16LE without mark or declaration: the code view shows
# its text, and a line break typed saves the whole text with it, readable.
string(REGEX REPLACE "^<\\?xml[^>]*>\n" "" undeclared "${customers}")
file(WRITE ${OUT}/textread-utf16.utf8 "${undeclared}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t UTF-16LE INPUT_FILE ${OUT}/textread-utf16.utf8
                OUTPUT_FILE ${OUT}/repo/qvct_textread_utf16.xml RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "textread-utf16: iconv failed")
endif()
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvct_textread_utf16.xml
                        --script ${SCRIPTS}/host135-gbk-line-break.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "textread-utf16: exit ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvct_textread_utf16.xml saved)
expect_match(textread-utf16 "document" "${saved}" "^<ov:Orvex [^\n]*>\r?\n\r?\n[^\n]*Description=\"客户\"")
expect_check(textread-utf16 qvct_textread_utf16.xml)

# The table renamed, 查看源码, a letter typed after the root's end tag, OK:
# the refusal says, in Chinese, that the edits are only in the source view
# (the designer has closed); 取消 leaves the document as it was.
file(READ ${REPO}/qvd_customers.xml metadata)
file(WRITE ${OUT}/repo/qvd_textread_refused.xml "${metadata}")
again(textread-refused qvd_textread_refused.xml textread-source-after-root.script)
expect_match(textread-refused "output" "${out}" "result 0\nclosed without saving")
if(NOT after STREQUAL metadata)
  message(FATAL_ERROR "textread-refused: the document changed:\n${after}")
endif()

# Names a document cannot hold: refused, nothing written, the index as it was.
string(ASCII 1 soh)
string(ASCII 2 stx)
file(READ ${OUT}/repo/index.txt index_before)
foreach(case "codetable;create-codetable;qvct_textread_p1;--prefix;own${soh}er"
             "easysearch;create-easysearch;qves_textread_c1;--connection;conn${stx}")
  list(GET case 0 name)
  list(GET case 1 command)
  list(GET case 2 id)
  list(GET case 3 option)
  list(GET case 4 value)
  execute_process(COMMAND ${HOST} ${command} qvd_customers ${id} --repo ${OUT}/repo ${option} ${value}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR EXISTS ${OUT}/repo/${id}.xml)
    message(FATAL_ERROR "textread-unfit-${name}: created: ${rc}\n${out}${err}")
  endif()
  expect_match(textread-unfit-${name} "errors" "${err}" "nothing created: .* holds the control character U\\+000[12]")
  file(READ ${OUT}/repo/index.txt index_after)
  if(NOT index_after STREQUAL index_before)
    message(FATAL_ERROR "textread-unfit-${name}: the index changed:\n${index_after}")
  endif()
endforeach()

# The index as a Windows editor writes it (a mark, CR LF): a creation keeps
# both, and its line ends as the others do.
string(REPLACE "\n" "\r\n" crlf "${index_before}")
file(WRITE ${OUT}/repo/index.txt "${mark}${crlf}")
execute_process(COMMAND ${HOST} create-codetable qvd_orders qvct_textread_orders --repo ${OUT}/repo
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "textread-index: exit ${rc}\n${out}${err}")
endif()
expect_check(textread-index qvct_textread_orders.xml)
# (Compared as bytes: file(READ) passes over a mark.)
file(WRITE ${OUT}/textread-index-expected.txt "${mark}${crlf}qvct_textread_orders\tqvct_textread_orders\r\n")
file(READ ${OUT}/textread-index-expected.txt expected HEX)
file(READ ${OUT}/repo/index.txt index_after HEX)
if(NOT index_after STREQUAL expected)
  message(FATAL_ERROR "textread-index: the index lost its mark or line ends:\n${index_after}\n${expected}")
endif()
