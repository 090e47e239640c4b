# The scripted sessions' shared set-up and checks. The including file is
# called with -DHOST, -DREPO (the example repository), -DCONNECTIONS (its
# built SQLite connections), -DSCRIPTS (the scripts) and -DOUT; OUT is made
# anew with the repository's index and connections.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo)
file(COPY ${REPO}/index.txt DESTINATION ${OUT}/repo)
file(COPY ${CONNECTIONS} DESTINATION ${OUT}/repo)

# run(NAME COMMAND DOCUMENT SCRIPT RC [OPTIONS...]): runs the host on a fresh
# copy of DOCUMENT, with any further host options; fails unless it exits
# with RC (0, or "fail" for any other).
function(run name command document script expected_rc)
  file(COPY ${REPO}/${document} DESTINATION ${OUT}/repo)
  execute_process(COMMAND ${HOST} ${command} ${OUT}/repo/${document} --script ${SCRIPTS}/${script} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if((expected_rc STREQUAL "fail" AND rc EQUAL 0) OR (NOT expected_rc STREQUAL "fail" AND NOT rc EQUAL expected_rc))
    message(FATAL_ERROR "${name}: exit ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${document} after)
  file(READ ${REPO}/${document} before)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(after "${after}" PARENT_SCOPE)
  set(before "${before}" PARENT_SCOPE)
endfunction()

# run_saved(NAME COMMAND DOCUMENT SCRIPT [OPTIONS...]): run() of a session
# that saves: the entry point says so and the saved document reads back.
function(run_saved name command document script)
  run(${name} ${command} ${document} ${script} 0 ${ARGN})
  expect_match(${name} "output" "${out}" "result 1\nsaved ")
  expect_check(${name} ${document})
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(after "${after}" PARENT_SCOPE)
  set(before "${before}" PARENT_SCOPE)
endfunction()

function(expect_match name what text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: ${what} does not match \"${pattern}\":\n${text}")
  endif()
endfunction()

# expect_no_match(NAME TEXT PATTERN WHY): the text holds nothing that matches;
# WHY says what a match would mean.
function(expect_no_match name text pattern why)
  if(text MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: ${why}:\n${text}")
  endif()
endfunction()

function(expect_unchanged name)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "${name}: the document changed:\n${after}")
  endif()
endfunction()

# expect_check(NAME DOCUMENT): the saved document reads back with its binding.
function(expect_check name document)
  execute_process(COMMAND ${HOST} check ${OUT}/repo/${document} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^ok")
    message(FATAL_ERROR "${name}: the saved document does not read back: ${out}")
  endif()
endfunction()

# expect_saved_bytes(NAME DOCUMENT TEXT): the saved document is TEXT, byte
# for byte.
function(expect_saved_bytes name document text)
  file(WRITE ${OUT}/${name}-expected.xml "${text}")
  file(SHA256 ${OUT}/${name}-expected.xml expected_hash)
  file(SHA256 ${OUT}/repo/${document} saved_hash)
  if(NOT saved_hash STREQUAL expected_hash)
    message(FATAL_ERROR "${name}: the saved text is not the text expected byte for byte")
  endif()
endfunction()

# Module: what the user typed reaches the file however the designer is
# closed, and what the user only looked at does not change it. Each saved
# module reads back with check and, where named, opens again in a second
# session showing what was typed.
function(expect_reopens name document script)
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the saved module does not reopen as saved: ${rc}\n${out}${err}")
  endif()
endfunction()

# again(NAME DOCUMENT SCRIPT): a further session on the document as the
# sessions before it saved it; `out` and `after` as run() gives them.
function(again name document script)
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${document} after)
  set(out "${out}" PARENT_SCOPE)
  set(after "${after}" PARENT_SCOPE)
endfunction()

# again_saved(NAME DOCUMENT SCRIPT): again() of a session that saves: the
# entry point says so and the saved document reads back.
function(again_saved name document script)
  again(${name} ${document} ${script})
  expect_match(${name} "output" "${out}" "result 1\nsaved ")
  expect_check(${name} ${document})
  set(out "${out}" PARENT_SCOPE)
  set(after "${after}" PARENT_SCOPE)
endfunction()

# check_refuses(NAME DOCUMENT PATTERN): `check` refuses DOCUMENT saying
# PATTERN, and nothing reaches the terminal but its own line.
function(check_refuses name document pattern)
  execute_process(COMMAND ${HOST} check ${OUT}/repo/${document} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: check took the document: ${out}")
  endif()
  expect_match(${name} "check" "${out}${err}" "${pattern}")
  if("${out}${err}" MATCHES "encoding error|input conversion failed|SOAP|not closed by -->")
    message(FATAL_ERROR "${name}: check printed words not its own:\n${out}${err}")
  endif()
endfunction()

# same_as_untouched(NAME DOCUMENT-TEXT SCRIPT [PREFIX OK-SCRIPT]): the
# document saved after the session and the same document saved untouched
# (OK-SCRIPT, by default the module designer's module-save.script) are the
# same text. PREFIX names the document's kind ("qvd"; "qvm" by default).
function(same_as_untouched name text script)
  set(prefix qvm)
  set(ok module-save.script)
  if(ARGC GREATER 4)
    set(prefix ${ARGV3})
    set(ok ${ARGV4})
  endif()
  string(REPLACE "-" "_" id "${name}")
  file(WRITE ${OUT}/repo/${prefix}_${id}_a.xml "${text}")
  file(WRITE ${OUT}/repo/${prefix}_${id}_b.xml "${text}")
  again_saved(${name}-untouched ${prefix}_${id}_a.xml ${ok})
  set(untouched "${after}")
  again_saved(${name} ${prefix}_${id}_b.xml ${script})
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${name}: the session changed what the untouched save writes:\n${after}\n---\n${untouched}")
  endif()
  set(after "${after}" PARENT_SCOPE)
endfunction()

# same_as_session(NAME TEXT SCRIPT SAME-SCRIPT): TEXT saved after SCRIPT (a
# module, "qvm") is TEXT saved after SAME-SCRIPT, which changes something.
function(same_as_session name text script same)
  string(REPLACE "-" "_" id "${name}")
  file(WRITE ${OUT}/repo/qvm_${id}_a.xml "${text}")
  file(WRITE ${OUT}/repo/qvm_${id}_b.xml "${text}")
  again_saved(${name}-same qvm_${id}_a.xml ${same})
  set(expected "${after}")
  again_saved(${name} qvm_${id}_b.xml ${script})
  if(NOT after STREQUAL expected)
    message(FATAL_ERROR "${name}: the detour changed what the edits alone save:\n${after}\n---\n${expected}")
  endif()
  if(after STREQUAL text)
    message(FATAL_ERROR "${name}: the edits saved nothing")
  endif()
  set(after "${after}" PARENT_SCOPE)
endfunction()
