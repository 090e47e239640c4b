# A metadata chosen away and back after a real edit gives back what the
# run held before the detour: the save equals the save of the edit alone,
# and `check` reads it. Each document is saved twice from the example as
# stored: once with the edit alone, once with the edit and the detour.

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

# pick127_session(NAME DOCUMENT EDIT DETOUR [STORED]): DOCUMENT (or the
# text STORED) saved with the EDIT script, then from the stored text again
# with the DETOUR script: the two saves are the same text.
function(pick127_session name document edit detour)
  file(READ ${REPO}/${document} stored)
  if(ARGC GREATER 4)
    set(stored "${ARGV4}")
  endif()
  foreach(run edit detour)
    file(WRITE ${OUT}/repo/${document} "${stored}")
    again_saved(${name}-${run} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_detour STREQUAL saved_edit)
    message(FATAL_ERROR "${name}: the detour changed what the edit alone saves:\n${saved_detour}\n---\n${saved_edit}")
  endif()
  set(after "${saved_detour}" PARENT_SCOPE)
endfunction()

pick127_session(pick127-easysearch qves_order_lines.xml pick127-easysearch-edit.script
                pick127-easysearch-detour.script)
expect_match(pick127-easysearch "document" "${after}" [[<ov:PoorDbTreeDefine IdField="line_no" ParentIdField="order_no" NameField="order_no"]])
expect_match(pick127-easysearch "document" "${after}" [[TableName="order_lines"]])

foreach(variant same applied)
  pick127_session(pick127-creator-${variant} qvwc_order_approval.xml pick127-creator-edit.script
                  pick127-creator-detour-${variant}.script)
  expect_match(pick127-creator-${variant} "document" "${after}" [[FillMode="All"]])
  expect_match(pick127-creator-${variant} "document" "${after}" [[<ov:Key NickName="order_no" ParamName="order_no">]])
endforeach()

# Code table on another owner's metadata: the metadata chosen away and
# back keeps that owner, as the untouched save does.
file(READ ${REPO}/qvct_orders.xml orders)
string(REPLACE [[KnVolumeName="loomer" FileName="qvd_orders"]] [[KnVolumeName="other" FileName="qvd_orders"]] other
               "${orders}")
pick127_session(pick127-codetable qvct_orders.xml edit80-codetable-ok.script pick127-codetable-detour.script
                "${other}")
expect_match(pick127-codetable "document" "${after}" [[KnVolumeName="other" FileName="qvd_orders"]])
