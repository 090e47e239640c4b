# The reference host's own part of a designer run.

# new --replace without --name keeps the display name the index holds for
# the replaced document; --name still sets one.
file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
foreach(pass named replaced)
  if(pass STREQUAL "named")
    set(options --name 保留的名称)
  else()
    set(options --replace)
  endif()
  execute_process(COMMAND ${HOST} new wfcreator qvwc_kept_name --repo ${OUT}/repo ${options}
                          --script ${SCRIPTS}/wfcreator-new.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ ${OUT}/repo/index.txt index)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "new-replace-keeps-name (${pass}): ${rc}\n${out}${err}")
  endif()
  if(NOT index MATCHES "\nqvwc_kept_name\t保留的名称\n")
    message(FATAL_ERROR "new-replace-keeps-name (${pass}): the index holds\n${index}")
  endif()
endforeach()
expect_check(new-replace-keeps-name qvwc_kept_name.xml)
