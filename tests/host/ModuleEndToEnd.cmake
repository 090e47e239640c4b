# Runs loomer-host on module documents: an example module and a new one
# open in the module designer, pictured offscreen; nothing is written. Called with -DHOST, -DREPO (the
# example repository), -DCONNECTIONS (its built SQLite connections) and
# -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo)
file(COPY ${REPO}/index.txt ${REPO}/qvm_customers.xml DESTINATION ${OUT}/repo)
file(COPY ${CONNECTIONS} DESTINATION ${OUT}/repo)

function(run_host)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A new module: the designer (dialog 2044), cancelled, writes no document.
run_host(new module qvm_new --repo ${OUT}/repo --screenshot ${OUT}/new.png)
file(READ ${OUT}/new.png signature LIMIT 4 HEX)
if(NOT rc EQUAL 0 OR NOT signature STREQUAL "89504e47" OR NOT out MATCHES "picture of the dialog 2044")
  message(FATAL_ERROR "new module: ${rc}\n${out}${err}")
endif()
if(EXISTS ${OUT}/repo/qvm_new.xml)
  message(FATAL_ERROR "new module: a cancelled new module was written")
endif()

# The example module in the designer, and the document untouched.
file(READ ${OUT}/repo/qvm_customers.xml original)
run_host(design ${OUT}/repo/qvm_customers.xml --screenshot ${OUT}/design.png)
file(READ ${OUT}/design.png signature LIMIT 4 HEX)
file(READ ${OUT}/repo/qvm_customers.xml after)
if(NOT rc EQUAL 0 OR NOT signature STREQUAL "89504e47" OR NOT out MATCHES "picture of the dialog 2044"
   OR NOT after STREQUAL original)
  message(FATAL_ERROR "design module: ${rc}\n${out}${err}")
endif()
