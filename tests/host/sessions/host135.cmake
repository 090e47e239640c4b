# Keys that belong to a grid's cell editor, a code table stored in the
# Chinese code page, a data connection that is no file, a code table over
# nothing, and saves that keep a file's owner and name what they leave.
find_program(ICONV iconv REQUIRED)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# The rights dialog: row 1's value typed and confirmed, row 2's typed and
# taken back with Escape; the dialog stays open and its OK saves row 1's.
file(READ ${REPO}/qvm_orders.xml orders)
expect_match(host135-right-escape "example" "${orders}" "<ov:Item Value=\"0\"[^>]*>Update,Delete</ov:Item>")
file(WRITE ${OUT}/repo/qvm_host135_escape.xml "${orders}")
again_saved(host135-right-escape qvm_host135_escape.xml host135-right-escape.script)
expect_match(host135-right-escape "document" "${after}" "<ov:Item Value=\"7\"[^>]*>Update,Delete</ov:Item>")
expect_match(host135-right-escape "document" "${after}" "<ov:Item Value=\"1\"[^>]*>print</ov:Item>")

# The example code table in GBK, without a declaration and still declaring
# UTF-8: the code view shows its Chinese text, and a line break typed saves
# the whole text as UTF-8 with that line break.
file(READ ${REPO}/qvct_orders.xml codetable)
string(STRIP "${codetable}" codetable)
string(REGEX REPLACE "^<\\?xml[^>]*>\n" "" undeclared "${codetable}")
foreach(form undeclared declared)
  if(form MATCHES "^undeclared$")
    set(text "${undeclared}")
  else()
    set(text "${codetable}")
  endif()
  set(document qvct_host135_${form}.xml)
  file(WRITE ${OUT}/${document}.utf8 "${text}")
  execute_process(COMMAND ${ICONV} -f UTF-8 -t GBK INPUT_FILE ${OUT}/${document}.utf8
                  OUTPUT_FILE ${OUT}/repo/${document} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "host135-gbk-${form}: iconv failed")
  endif()
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/host135-gbk-line-break.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "host135-gbk-${form}: exit ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${document} saved)
  string(FIND "${text}" "\n" first_end)
  string(SUBSTRING "${text}" 0 ${first_end} first_line)
  math(EXPR rest_at "${first_end} + 1")
  string(SUBSTRING "${text}" ${rest_at} -1 rest)
  string(REPLACE "\n" "\r\n" rest_crlf "${rest}")
  if(NOT saved STREQUAL "${first_line}\n\n${rest}" AND NOT saved STREQUAL "${first_line}\r\n\r\n${rest_crlf}")
    message(FATAL_ERROR "host135-gbk-${form}: the saved text is not the whole text with the line break:\n${saved}")
  endif()
  expect_check(host135-gbk-${form} ${document})
endforeach()

# connections/a.db a FIFO, the repository's first connection: a code table
# over a data view opens and ends, the import lists the other connection's
# tables after saying that "a" cannot be opened; nothing waits on the FIFO.
file(MAKE_DIRECTORY ${OUT}/fifo/connections)
file(COPY ${REPO}/qvct_order_totals.xml ${REPO}/qvd_customers.xml ${REPO}/index.txt DESTINATION ${OUT}/fifo)
file(GLOB databases ${CONNECTIONS}/*.db)
file(COPY ${databases} DESTINATION ${OUT}/fifo/connections)
execute_process(COMMAND mkfifo ${OUT}/fifo/connections/a.db RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host135-fifo: mkfifo failed")
endif()
execute_process(COMMAND ${HOST} design ${OUT}/fifo/qvct_order_totals.xml --screenshot ${OUT}/fifo-codetable.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/fifo-codetable.png)
  message(FATAL_ERROR "host135-fifo-codetable: exit ${rc}\n${out}${err}")
endif()
execute_process(COMMAND ${HOST} design ${OUT}/fifo/qvd_customers.xml --script ${SCRIPTS}/host135-fifo-import.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host135-fifo-import: exit ${rc}\n${out}${err}")
endif()

# create-codetable over metadata or a data view that does not exist creates
# nothing, as create-easysearch does.
file(READ ${OUT}/repo/index.txt index_before)
foreach(source qvd_nosuch bdv_nosuch)
  execute_process(COMMAND ${HOST} create-codetable ${source} qvct_typo --repo ${OUT}/repo
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1 OR out MATCHES "created" OR NOT err MATCHES "nothing created" OR EXISTS ${OUT}/repo/qvct_typo.xml)
    message(FATAL_ERROR "host135-create-codetable ${source}: exit ${rc}\n${out}${err}")
  endif()
endforeach()
file(READ ${OUT}/repo/index.txt index_after)
if(NOT index_after STREQUAL index_before)
  message(FATAL_ERROR "host135-create-codetable: the index changed though nothing was created:\n${index_after}")
endif()

# The rows below need root (to give a file away, to set `chattr +a`).
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  message(STATUS "host135: owner and append-only rows skipped: they need root")
  return()
endif()

# A shared folder where the document belongs to nobody:nogroup: a save by
# root keeps its owner and group.
file(MAKE_DIRECTORY ${OUT}/shared)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/index.txt DESTINATION ${OUT}/shared)
file(COPY ${CONNECTIONS} DESTINATION ${OUT}/shared)
execute_process(COMMAND chmod 0777 ${OUT}/shared)
execute_process(COMMAND chmod 0664 ${OUT}/shared/qvd_customers.xml)
execute_process(COMMAND chown nobody:nogroup ${OUT}/shared/qvd_customers.xml RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host135-owner: chown failed")
endif()
execute_process(COMMAND ${HOST} design ${OUT}/shared/qvd_customers.xml --script ${SCRIPTS}/metadata-save.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "host135-owner: exit ${rc}\n${out}${err}")
endif()
execute_process(COMMAND stat -c %U:%G:%a ${OUT}/shared/qvd_customers.xml OUTPUT_VARIABLE owner
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT owner STREQUAL "nobody:nogroup:664")
  message(FATAL_ERROR "host135-owner: the save left the document ${owner}, not nobody:nogroup:664")
endif()

# Another user saves a document that belongs to root: the file is theirs
# now, and the save says so.
find_program(SETPRIV setpriv)
file(REMOVE ${OUT}/shared/qvd_customers.xml)
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/shared)
execute_process(COMMAND chown root:root ${OUT}/shared/qvd_customers.xml)
execute_process(COMMAND chmod 0666 ${OUT}/shared/qvd_customers.xml)
if(SETPRIV)
  execute_process(COMMAND ${SETPRIV} --reuid=nobody --regid=nogroup --clear-groups ${HOST} design
                          ${OUT}/shared/qvd_customers.xml --script ${SCRIPTS}/metadata-save.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(rc EQUAL 0)
    if(NOT err MATCHES "the owner changed: [^\n]*qvd_customers.xml belonged to root:root; it now belongs to nobody:nogroup")
      message(FATAL_ERROR "host135-owner-given-away: the save did not say that the owner changed\n${out}${err}")
    endif()
  else()
    message(STATUS "host135-owner-given-away: skipped: the host does not run as nobody here (${rc}): ${err}")
  endif()
else()
  message(STATUS "host135-owner-given-away: skipped: no setpriv")
endif()

# An append-only repository folder (`chattr +a`: nothing in it may be
# renamed or removed): create-codetable and a save fail, and name every
# temporary file they leave.
file(MAKE_DIRECTORY ${OUT}/append)
file(COPY ${REPO}/qvd_customers.xml ${REPO}/index.txt DESTINATION ${OUT}/append)
file(COPY ${CONNECTIONS} DESTINATION ${OUT}/append)
execute_process(COMMAND chattr +a ${OUT}/append RESULT_VARIABLE rc ERROR_VARIABLE chattr_err)
if(NOT rc EQUAL 0)
  message(STATUS "host135-append-only: skipped: this file system takes no chattr +a (${chattr_err})")
  return()
endif()
set(outcomes "")
execute_process(COMMAND ${HOST} create-codetable qvd_customers qvct_app --repo ${OUT}/append
                RESULT_VARIABLE rc_create OUTPUT_VARIABLE out_create ERROR_VARIABLE err_create TIMEOUT 60)
execute_process(COMMAND ${HOST} design ${OUT}/append/qvd_customers.xml --script ${SCRIPTS}/metadata-save.script
                RESULT_VARIABLE rc_design OUTPUT_VARIABLE out_design ERROR_VARIABLE err_design TIMEOUT 120)
file(GLOB left RELATIVE ${OUT}/append ${OUT}/append/*.??????)
execute_process(COMMAND chattr -a ${OUT}/append)
message(STATUS "host135-append-only: left ${left}:\n${err_create}${err_design}")
if(NOT rc_create EQUAL 1 OR NOT rc_design EQUAL 1)
  message(FATAL_ERROR "host135-append-only: exit ${rc_create} and ${rc_design}\n${err_create}\n${err_design}")
endif()
foreach(file ${left})
  if(NOT "${err_create}${err_design}" MATCHES "left behind: [^\n]*${file}")
    message(FATAL_ERROR "host135-append-only: ${file} was left unsaid:\n${err_create}\n${err_design}")
  endif()
endforeach()
