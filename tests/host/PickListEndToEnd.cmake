# Runs loomer-host on the pick-list documents: a picture of each designer,
# and documents made by the create commands that read back. Called with
# -DHOST, -DREPO (the example repository), -DCONNECTIONS (its built SQLite
# connections) and -DOUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/repo)
file(COPY ${REPO}/index.txt ${REPO}/qvd_orders.xml ${REPO}/qvd_customers.xml ${REPO}/qvct_orders.xml
     ${REPO}/qves_customers.xml DESTINATION ${OUT}/repo)
file(COPY ${CONNECTIONS} DESTINATION ${OUT}/repo)

function(run_host)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_reads_back name path)
  run_host(check ${path})
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^ok")
    message(FATAL_ERROR "${name}: ${path} does not read back: ${out}${err}")
  endif()
endfunction()

# A picture of the code-table designer, and the document untouched.
file(READ ${OUT}/repo/qvct_orders.xml original)
run_host(design ${OUT}/repo/qvct_orders.xml --screenshot ${OUT}/codetable.png)
file(READ ${OUT}/codetable.png signature LIMIT 4 HEX)
file(READ ${OUT}/repo/qvct_orders.xml after)
if(NOT rc EQUAL 0 OR NOT signature STREQUAL "89504e47" OR NOT after STREQUAL original)
  message(FATAL_ERROR "code-table screenshot: ${rc}\n${out}${err}")
endif()

# A picture of the easy-search designer, and the document untouched.
file(READ ${OUT}/repo/qves_customers.xml original_search)
run_host(design ${OUT}/repo/qves_customers.xml --screenshot ${OUT}/easysearch.png)
file(READ ${OUT}/easysearch.png signature LIMIT 4 HEX)
file(READ ${OUT}/repo/qves_customers.xml after)
if(NOT rc EQUAL 0 OR NOT signature STREQUAL "89504e47" OR NOT after STREQUAL original_search)
  message(FATAL_ERROR "easy-search screenshot: ${rc}\n${out}${err}")
endif()

# Code tables over table metadata and over a data view, named in the index.
run_host(create-codetable qvd_orders qvct_new_orders --repo ${OUT}/repo --prefix demo)
file(READ ${OUT}/repo/qvct_new_orders.xml made)
if(NOT rc EQUAL 0 OR NOT made MATCHES
   "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"demo\" FileName=\"qvd_orders\" RegName=\"demo___qvct_new_orders\"")
  message(FATAL_ERROR "create-codetable: ${rc}\n${out}${err}\n${made}")
endif()
expect_reads_back(create-codetable ${OUT}/repo/qvct_new_orders.xml)
file(READ ${OUT}/repo/index.txt index)
if(NOT index MATCHES "qvct_new_orders\tqvct_new_orders")
  message(FATAL_ERROR "create-codetable: the index names no new document:\n${index}")
endif()

run_host(create-codetable bdv_order_totals qvct_totals --repo ${OUT}/repo)
file(READ ${OUT}/repo/qvct_totals.xml made)
if(NOT rc EQUAL 0 OR NOT made MATCHES "<ov:KnVolumeBDOCodeTable ValueField=\"\" NameField=\"\" RegName=\"loomer___qvct_totals\"")
  message(FATAL_ERROR "create-codetable on a data view: ${rc}\n${out}${err}\n${made}")
endif()
expect_reads_back(create-codetable-view ${OUT}/repo/qvct_totals.xml)

# An existing document is never overwritten.
run_host(create-codetable qvd_orders qvct_orders --repo ${OUT}/repo)
file(READ ${OUT}/repo/qvct_orders.xml after)
if(rc EQUAL 0 OR NOT after STREQUAL original)
  message(FATAL_ERROR "create-codetable over an existing document: ${rc}\n${out}${err}")
endif()

# An easy search over table metadata without a tree is a list, with its
# connection behind the owner prefix.
run_host(create-easysearch qvd_orders qves_new_orders --repo ${OUT}/repo --prefix demo --connection main)
file(READ ${OUT}/repo/qves_new_orders.xml made)
if(NOT rc EQUAL 0 OR NOT made MATCHES
   "<ov:KnVolumeEasySearch KnVolumeName=\"demo\" FileName=\"qvd_orders\" RegName=\"demo___qves_new_orders\"[^>]*Context=\"demo___main\"")
  message(FATAL_ERROR "create-easysearch: ${rc}\n${out}${err}\n${made}")
endif()
expect_reads_back(create-easysearch ${OUT}/repo/qves_new_orders.xml)
