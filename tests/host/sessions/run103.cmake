# Module designer: a choice changed, applied and set back saves the untouched
# save; the run keeps the document as read whatever the apply wrote.

file(READ ${REPO}/qvm_customers.xml customers)
foreach(session run103-mobile-apply-set-back run103-right-apply-set-back)
  same_as_untouched(${session} "${customers}" ${session}.script)
endforeach()
