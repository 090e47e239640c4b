# Code tables and easy searches keep what a run read: an empty sort stored
# (an attribute that says nothing) changed and set back, also across a
# switch of the code table's kind, which writes the settings into the
# document before the save, is written as read. Each document is written
# into the repository and saved twice, once untouched and once after the
# session: the two saves are the same text, and `check` reads them.

file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

function(wf116b_session name document untouched script stored)
  foreach(run untouched script)
    file(WRITE ${OUT}/repo/${document} "${stored}")
    again_saved(${name} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_script STREQUAL saved_untouched)
    message(FATAL_ERROR "${name}: the session changed what the untouched save writes:\n${saved_script}\n---\n"
                        "${saved_untouched}")
  endif()
  expect_match(${name} "document" "${saved_script}" "OrderBy=\"\"")
endfunction()

foreach(kind qvct qves)
  file(READ ${REPO}/${kind}_customers.xml stored)
  string(REPLACE "OrderBy=\"name\"" "OrderBy=\"\"" stored "${stored}")
  if(NOT stored MATCHES "OrderBy=\"\"")
    message(FATAL_ERROR "wf116b: ${kind}_customers.xml holds no OrderBy=\"name\"")
  endif()
  set(stored_${kind} "${stored}")
endforeach()

wf116b_session(wf116b-codetable-sort-kind-back qvct_customers.xml wf116b-codetable-save.script
               wf116b-codetable-sort-kind-back.script "${stored_qvct}")
wf116b_session(wf116b-easysearch-sort-back qves_customers.xml meta92-easysearch-ok.script
               wf116b-easysearch-sort-back.script "${stored_qves}")
