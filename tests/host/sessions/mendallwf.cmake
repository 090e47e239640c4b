# The excluded-field picker of the task edit content's business table keeps
# offering, in the same run, a stored excluded name no field has: cleared
# and ticked back, the save keeps it, as the untouched save does.

file(COPY ${REPO}/qvd_orders.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvwe_order_approval.xml process)
string(REPLACE [[<ov:SingleKnXmlMetaData FileName="qvd_orders"></ov:SingleKnXmlMetaData>]]
               [[<ov:SingleKnXmlMetaData FileName="qvd_orders"><ov:Except><ov:DelField NickName="created"/></ov:Except></ov:SingleKnXmlMetaData>]]
               process "${process}")
foreach(run wfprocess-ok mendallwf-process-except-back)
  file(WRITE ${OUT}/repo/qvwe_order_approval.xml "${process}")
  again_saved(${run} qvwe_order_approval.xml ${run}.script)
  set(saved_${run} "${after}")
endforeach()
if(NOT saved_mendallwf-process-except-back STREQUAL saved_wfprocess-ok)
  message(FATAL_ERROR "mendallwf-process-except-back: the session changed what the untouched save writes:\n"
                      "${saved_mendallwf-process-except-back}\n---\n${saved_wfprocess-ok}")
endif()
expect_match(mendallwf-process-except-back "document" "${after}" [[<ov:DelField NickName="created">]])
