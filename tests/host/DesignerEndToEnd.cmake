# Runs `loomer-host design` on a copy of the example table metadata. Called
# with -DHOST, -DREPO (the example repository) and -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo)
file(COPY ${REPO}/qvd_orders.xml DESTINATION ${OUT}/repo)
file(WRITE ${OUT}/repo/index.txt "qvd_orders\t销售订单\n")
set(copy ${OUT}/repo/qvd_orders.xml)
file(READ ${copy} original)

function(run_host)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A picture of the designer, and the document untouched.
run_host(design ${copy} --screenshot ${OUT}/designer.png)
file(READ ${OUT}/designer.png signature LIMIT 4 HEX)
file(READ ${copy} after)
if(NOT rc EQUAL 0 OR NOT signature STREQUAL "89504e47" OR NOT after STREQUAL original)
  message(FATAL_ERROR "screenshot: ${rc}\n${out}${err}")
endif()

# Closing after a change asks first; No leaves the file alone.
file(WRITE ${OUT}/cancel.script "dialog 2000\nclick 5008\nclose\nbox no 是否保存对【销售订单】的更改？\n")
run_host(design ${copy} --script ${OUT}/cancel.script)
file(READ ${copy} after)
if(NOT rc EQUAL 0 OR NOT after STREQUAL original)
  message(FATAL_ERROR "cancel: ${rc}\n${out}${err}")
endif()

# A new field, saved with OK, and the saved document reads back.
file(WRITE ${OUT}/add.script "dialog 2000\nclick 5008\nclick 2120\n")
run_host(design ${copy} --script ${OUT}/add.script)
file(READ ${copy} saved)
if(NOT rc EQUAL 0 OR NOT saved MATCHES "<ov:FieldName>field1</ov:FieldName>")
  message(FATAL_ERROR "add: ${rc}\n${out}${err}\n${saved}")
endif()
run_host(check ${copy})
if(NOT rc EQUAL 0 OR NOT out MATCHES "ok")
  message(FATAL_ERROR "the saved document does not read back: ${out}${err}")
endif()
