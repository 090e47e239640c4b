# 应用, another change, then the designer's 取消 answered no to its question:
# the run saved, the entry point says so, and the file holds what 应用 saved,
# the save of the first change confirmed alone.
foreach(session metadata:qvd_customers.xml module:qvm_customers.xml)
  string(REPLACE ":" ";" session "${session}")
  list(GET session 0 designer)
  list(GET session 1 document)
  run_saved(shapes104-${designer}-change-ok design ${document} shapes104-${designer}-change-ok.script)
  set(alone "${after}")
  run_saved(shapes104-${designer}-apply-cancel design ${document} shapes104-${designer}-apply-cancel.script)
  if(NOT after STREQUAL alone)
    message(FATAL_ERROR "shapes104-${designer}-apply-cancel: the save differs from that of the change alone:\n${after}")
  endif()
endforeach()
