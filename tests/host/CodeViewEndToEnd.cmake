# Runs `loomer-host code`, `design` and `new` on copies of example
# documents. Called with -DHOST, -DREPO (the example repository) and
# -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo)

file(COPY ${REPO}/qvct_orders.xml DESTINATION ${OUT}/repo)
file(WRITE ${OUT}/repo/index.txt "qvct_orders\t订单号\n")
set(copy ${OUT}/repo/qvct_orders.xml)
file(READ ${copy} original)

function(run_host)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A picture of the view, and the document untouched.
run_host(code ${copy} --screenshot ${OUT}/view.png)
if(NOT rc EQUAL 0 OR NOT out MATCHES "picture of the dialog 2081: ")
  message(FATAL_ERROR "screenshot: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/view.png signature LIMIT 4 HEX)
if(NOT signature STREQUAL "89504e47")
  message(FATAL_ERROR "screenshot: ${OUT}/view.png is no PNG picture")
endif()

# An empty text is refused with the write failure; Cancel then saves nothing.
file(WRITE ${OUT}/empty.script
  "dialog 2081\ntext 2276 \" \\r\\n \"\nclick 1\nbox \"将设置的属性值写入XML对象失败！\" ok\nclick 2\n")
run_host(code ${copy} --script ${OUT}/empty.script)
file(READ ${copy} after)
if(NOT rc EQUAL 0 OR NOT after STREQUAL original)
  message(FATAL_ERROR "empty text: ${rc}\n${out}${err}")
endif()

# The edited text, trimmed, replaces the file as it is, without a line
# break added after it: the breaks typed are the document's own (LF).
file(WRITE ${OUT}/save.script
  "# edit and confirm\ndialog 2081\ntext 2276 \"  <ov:Orvex version=\\\"1.0\\\">\\n</ov:Orvex>\\n\\n\"\nclick 1\n")
run_host(code ${copy} --script ${OUT}/save.script)
if(NOT rc EQUAL 0 OR NOT out MATCHES "saved ")
  message(FATAL_ERROR "save: ${rc}\n${out}${err}")
endif()
file(READ ${copy} saved HEX)
string(HEX "<ov:Orvex version=\"1.0\">\n</ov:Orvex>" expected)
if(NOT saved STREQUAL expected)
  file(READ ${copy} text)
  message(FATAL_ERROR "saved text differs:\n${text}")
endif()
file(GLOB leftovers ${OUT}/repo/qvct_orders.xml.*)
if(leftovers)
  message(FATAL_ERROR "temporary files left behind: ${leftovers}")
endif()

# A script that leaves a dialog unanswered fails the command.
file(WRITE ${OUT}/wrong.script "dialog 9999\nclick 1\n")
run_host(code ${copy} --script ${OUT}/wrong.script)
if(rc EQUAL 0)
  message(FATAL_ERROR "a wrong script passed:\n${out}${err}")
endif()

# design: a table-metadata document shows (in the code view until its
# designer arrives) and is pictured.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)
run_host(design ${OUT}/repo/qvd_customers.xml --screenshot ${OUT}/design.png)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/design.png)
  message(FATAL_ERROR "design: ${rc}\n${out}${err}")
endif()

# new: an id of another kind is refused before anything opens (a saved new
# document is in sessions/scripted-workflow.cmake, with the workflow-creator designer).
file(WRITE ${OUT}/new.script "dialog 2081\nclick 1\n")
run_host(new easysearch qvd_wrong --repo ${OUT}/repo --script ${OUT}/new.script)
if(rc EQUAL 0)
  message(FATAL_ERROR "new with an id of another kind passed:\n${out}${err}")
endif()
