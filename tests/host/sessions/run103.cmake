# Module designer: a choice changed, applied and set back saves the untouched
# save; the run keeps the document as read whatever the apply wrote.

run_saved(run103-untouched design qvm_customers.xml module-save.script)
set(untouched "${after}")
foreach(session run103-mobile-apply-set-back run103-right-apply-set-back)
  run_saved(${session} design qvm_customers.xml ${session}.script)
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${session}: the save differs from the untouched save:\n${after}")
  endif()
endforeach()
