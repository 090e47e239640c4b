# What cannot be decoded is never written back garbled.
#
# The code view (`code`) and the table-metadata source view (`code` on
# table metadata, and `design` over a document the designer cannot read)
# decode a stored document as its bytes are: UTF-8 under a declaration that
# names UTF-16 reads as UTF-8, a byte that does not decode is marked alone
# and the rest still reads, GB2312 reads as GB18030. OK without an edit
# writes back the stored bytes; an edit saves UTF-8 under a declaration
# saying so, whatever declaration the text carried.
#
# The host: an index.txt that is a FIFO hangs no run, and create-easysearch
# over metadata it cannot fetch or read creates nothing.
find_program(ICONV iconv REQUIRED)

# stored_document(DOCUMENT TEXT [ENCODING]): writes TEXT (UTF-8) as the
# repository's DOCUMENT, converted to ENCODING when given, and keeps a copy
# of the bytes as ${OUT}/DOCUMENT.stored. "STRAY" in TEXT becomes the byte
# 0x81, which starts no character of GB18030 before a blank.
function(stored_document document text)
  set(path ${OUT}/repo/${document})
  file(WRITE ${path} "${text}")
  if(ARGC GREATER 2)
    execute_process(COMMAND ${ICONV} -f UTF-8 -t ${ARGV2} INPUT_FILE ${OUT}/repo/${document}
                    OUTPUT_FILE ${OUT}/${document}.converted RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${document}: iconv failed")
    endif()
    file(RENAME ${OUT}/${document}.converted ${path})
  endif()
  file(READ ${path} bytes)
  string(ASCII 129 stray)
  string(REPLACE "STRAY" "${stray}" bytes "${bytes}")
  file(WRITE ${path} "${bytes}")
  file(COPY_FILE ${path} ${OUT}/${document}.stored)
endfunction()

# session(NAME COMMAND DOCUMENT SCRIPT): a run that saves.
function(session name command document script)
  execute_process(COMMAND ${HOST} ${command} ${OUT}/repo/${document} --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "${name}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# expect_stored_bytes(NAME DOCUMENT): the document holds its stored bytes.
function(expect_stored_bytes name document)
  file(SHA256 ${OUT}/${document}.stored stored_hash)
  file(SHA256 ${OUT}/repo/${document} saved_hash)
  if(NOT saved_hash STREQUAL stored_hash)
    message(FATAL_ERROR "${name}: OK without an edit changed the stored bytes")
  endif()
endfunction()

# untouched_then_edited(NAME COMMAND DOCUMENT UNTOUCHED EDITED EXPECTED):
# OK without an edit writes back the stored bytes; after an edit the saved
# text is EXPECTED (UTF-8, the line breaks as stored) and reads back.
function(untouched_then_edited name command document untouched edited expected)
  session(${name}-untouched ${command} ${document} ${untouched})
  expect_stored_bytes(${name}-untouched ${document})
  session(${name}-edited ${command} ${document} ${edited})
  expect_saved_bytes(${name}-edited ${document} "${expected}")
  expect_check(${name}-edited ${document})
endfunction()

# UTF-8 labelled UTF-16: the code view of each kind shows the text itself.
foreach(id qvd_orders qvct_orders qvm_orders)
  file(READ ${REPO}/${id}.xml text)
  string(STRIP "${text}" text)
  string(REPLACE "encoding=\"UTF-8\"" "encoding=\"UTF-16\"" labelled "${text}")
  stored_document(${id}_utf16.xml "${labelled}\n")
  if(id MATCHES "^qvd_")
    untouched_then_edited(utf8-labelled-utf16-${id} code ${id}_utf16.xml io84-source-untouched.script
                          io84-source-edit.script "${text}")
  else()
    untouched_then_edited(utf8-labelled-utf16-${id} code ${id}_utf16.xml codeview-ok-untouched.script
                          io84-code-edit.script "${text}")
  endif()
endforeach()

# GB18030 with one stray byte in a comment: the designers cannot read it and
# show it in their source and code views, every Chinese text intact and the
# stray byte alone marked, read-only: neither OK nor a letter typed writes
# the mark in the byte's place, the stored bytes stay.
foreach(id qvd_orders qvm_orders)
  file(READ ${REPO}/${id}.xml text)
  string(STRIP "${text}" text)
  string(REPLACE "version=\"1.0\">\n" "version=\"1.0\">\n<!-- STRAY -->\n" commented "${text}")
  string(REPLACE "encoding=\"UTF-8\"" "encoding=\"GB18030\"" labelled "${commented}")
  stored_document(${id}_stray.xml "${labelled}\n" GB18030)
  if(id MATCHES "^qvd_")
    set(view source)
  else()
    set(view code)
  endif()
  session(gb18030-stray-byte-${id}-untouched design ${id}_stray.xml io84-design-${view}-untouched.script)
  expect_stored_bytes(gb18030-stray-byte-${id}-untouched ${id}_stray.xml)
  session(gb18030-stray-byte-${id}-typed design ${id}_stray.xml io84-design-${view}-edit.script)
  expect_stored_bytes(gb18030-stray-byte-${id}-typed ${id}_stray.xml)
endforeach()

# GB2312 named, one character only GBK holds (镕): read as GB18030.
file(READ ${REPO}/qvm_customers.xml text)
string(STRIP "${text}" text)
string(REPLACE "<ov:Content>客户</ov:Content>" "<ov:Content>镕客户</ov:Content>" text "${text}")
string(REPLACE "encoding=\"UTF-8\"" "encoding=\"GB2312\"" labelled "${text}")
stored_document(qvm_gb2312.xml "${labelled}\n" GBK)
untouched_then_edited(gb2312-gbk-character code qvm_gb2312.xml codeview-ok-untouched.script io84-code-edit.script
                      "${text}")

# A document pasted with a declaration naming GB18030 is saved in UTF-8
# under a declaration saying so, and reads back.
file(READ ${REPO}/qvct_orders.xml text)
string(STRIP "${text}" text)
string(REPLACE "\t" "  " text "${text}")
string(REPLACE "encoding=\"UTF-8\"" "encoding=\"GB18030\"" pasted "${text}")
string(REPLACE "\\" "\\\\" pasted "${pasted}")
string(REPLACE "\"" "\\\"" pasted "${pasted}")
string(REPLACE "\n" "\\n" pasted "${pasted}")
file(WRITE ${OUT}/paste.script "dialog 2081\ntext 2276 \"${pasted}\"\nclick IDOK\n")
file(COPY ${REPO}/qvct_orders.xml DESTINATION ${OUT}/repo)
execute_process(COMMAND ${HOST} code ${OUT}/repo/qvct_orders.xml --script ${OUT}/paste.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "pasted-declaration: exit ${rc}\n${out}${err}")
endif()
expect_saved_bytes(pasted-declaration qvct_orders.xml "${text}")
expect_check(pasted-declaration qvct_orders.xml)

# An index.txt that is a FIFO: design and code open (the object id stands
# in for the display name), new refuses at once; nothing waits for a writer.
file(MAKE_DIRECTORY ${OUT}/fifo)
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/fifo)
execute_process(COMMAND mkfifo ${OUT}/fifo/index.txt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
foreach(command design code)
  execute_process(COMMAND ${HOST} ${command} ${OUT}/fifo/qvd_customers.xml --screenshot ${OUT}/fifo-${command}.png
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/fifo-${command}.png)
    message(FATAL_ERROR "fifo-index-${command}: exit ${rc}\n${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${HOST} new metadata qvd_new --repo ${OUT}/fifo --screenshot ${OUT}/fifo-new.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 1 OR NOT err MATCHES "index.txt is a FIFO" OR EXISTS ${OUT}/fifo/qvd_new.xml)
  message(FATAL_ERROR "fifo-index-new: exit ${rc}\n${out}${err}")
endif()

# create-easysearch over metadata that cannot be fetched (no such document,
# no id) or read (a code table stored under a metadata id) creates nothing,
# says so and exits 1; the index keeps no name for it.
file(COPY ${REPO}/qvct_orders.xml DESTINATION ${OUT}/store)
file(RENAME ${OUT}/store/qvct_orders.xml ${OUT}/repo/qvd_not_metadata.xml)
file(READ ${OUT}/repo/index.txt index_before)
set(n 0)
foreach(source qvd_nothere qvd_not_metadata "")
  math(EXPR n "${n} + 1")
  execute_process(COMMAND ${HOST} create-easysearch "${source}" qves_new${n} --repo ${OUT}/repo
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1 OR out MATCHES "created" OR NOT err MATCHES "nothing created" OR EXISTS ${OUT}/repo/qves_new${n}.xml)
    message(FATAL_ERROR "create-easysearch over \"${source}\": exit ${rc}\n${out}${err}")
  endif()
endforeach()
file(READ ${OUT}/repo/index.txt index_after)
if(NOT index_after STREQUAL index_before)
  message(FATAL_ERROR "create-easysearch: the index changed though nothing was created:\n${index_after}")
endif()
