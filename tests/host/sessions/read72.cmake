# The code view on documents stored in another encoding than UTF-8: shown as
# the readers decode them, OK without an edit saves them in UTF-8 (their
# declaration saying so), and what it saved reads with the same texts.
find_program(ICONV iconv REQUIRED)
file(READ ${REPO}/qvm_customers.xml customers)
foreach(encoding UTF-16 GB18030)
  string(TOLOWER "qvm_${encoding}.xml" document)
  string(REPLACE "-" "" document "${document}")
  string(REPLACE "encoding=\"UTF-8\"" "encoding=\"${encoding}\"" declared "${customers}")
  file(WRITE ${OUT}/${document}.utf8 "${declared}")
  # iconv writes UTF-16 with its byte-order mark.
  execute_process(COMMAND ${ICONV} -f UTF-8 -t ${encoding} INPUT_FILE ${OUT}/${document}.utf8
                  OUTPUT_FILE ${OUT}/repo/${document} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${document}: iconv failed")
  endif()
  expect_check(codeview-${encoding}-before ${document})
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} RESULT_VARIABLE rc OUTPUT_VARIABLE before)
  execute_process(COMMAND ${HOST} code ${OUT}/repo/${document} --script ${SCRIPTS}/codeview-ok-untouched.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "codeview-${encoding}: exit ${rc}\n${out}${err}")
  endif()
  expect_match(codeview-${encoding} "output" "${out}" "result 1\nsaved ")
  expect_check(codeview-${encoding}-after ${document})
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} RESULT_VARIABLE rc OUTPUT_VARIABLE after)
  if(NOT after STREQUAL before OR before STREQUAL "")
    message(FATAL_ERROR "codeview-${encoding}: the saved document reads otherwise:\n${before}\n---\n${after}")
  endif()
  file(READ ${OUT}/repo/${document} saved)
  expect_match(codeview-${encoding} "the saved text" "${saved}" "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>")
  expect_match(codeview-${encoding} "the saved text" "${saved}" "<ov:Content>客户</ov:Content>")
endforeach()
