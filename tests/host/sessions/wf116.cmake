# Workflow designers keep what a run read: a variable renamed, applied,
# removed and added back as it was, and a title changed, applied and typed
# back, give the untouched save; what the designers do not show (an
# empty-value macro, a derived kind of a value, a title held in another
# language only) is written as read. Each document is written into the
# repository and saved twice, once untouched and once after the session.

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# wf116_session(NAME DOCUMENT UNTOUCHED SCRIPT STORED): STORED saved as
# DOCUMENT with UNTOUCHED (OK without an edit), then again with SCRIPT: the
# two saves are the same text.
function(wf116_session name document untouched script stored)
  foreach(run untouched script)
    file(WRITE ${OUT}/repo/${document} "${stored}")
    again_saved(${name} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_script STREQUAL saved_untouched)
    message(FATAL_ERROR "${name}: the session changed what the untouched save writes:\n${saved_script}\n---\n"
                        "${saved_untouched}")
  endif()
  set(saved "${saved_script}" PARENT_SCOPE)
endfunction()

file(READ ${REPO}/qvwc_order_approval.xml creator)
file(READ ${REPO}/qvwe_order_approval.xml process)
file(READ ${REPO}/qvwr_order_approval.xml content)
set(approver [[<ov:Value NeedParse="false" SQLInject="true">manager</ov:Value>]])
set(with_macro [[<ov:Value NeedParse="false" SQLInject="true" EmptyMarco="M">manager</ov:Value>]])
set(derived [[<ov:Value xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:type="ov:UpdatingType" NeedParse="false" SQLInject="true" UpdateKind="InsUpd">manager</ov:Value>]])

foreach(kind macro derived)
  if(kind STREQUAL "macro")
    set(value "${with_macro}")
    set(kept [[EmptyMarco="M"]])
  else()
    set(value "${derived}")
    set(kept [[UpdateKind="InsUpd"]])
  endif()
  string(REPLACE "${approver}" "${value}" stored "${creator}")
  wf116_session(wfcreator-renamed-applied-${kind} qvwc_order_approval.xml wfcreator-ok.script
                wf116-creator-renamed-applied-added-back.script "${stored}")
  expect_match(wfcreator-renamed-applied-${kind} "document" "${saved}" "${kept}")
  string(REPLACE "${approver}" "${value}" stored "${process}")
  wf116_session(wfprocess-renamed-applied-${kind} qvwe_order_approval.xml wfprocess-ok.script
                wf116-process-renamed-applied-added-back.script "${stored}")
  expect_match(wfprocess-renamed-applied-${kind} "document" "${saved}" "${kept}")
endforeach()

# Task content: a title held in en-US only changed, applied and typed back.
string(REPLACE [[<ov:SingleKnXmlMetaData FileName="qvd_orders">]]
               [[<ov:SingleKnXmlMetaData FileName="qvd_orders"><ov:TableDesc><ov:Lang Culture="en-US">Orders</ov:Lang></ov:TableDesc>]]
               stored "${content}")
wf116_session(wfcontent-title-applied-typed-back qvwr_order_approval.xml wfcontent-ok.script
              wf116-content-title-applied-typed-back.script "${stored}")
expect_match(wfcontent-title-applied-typed-back "document" "${saved}" [[Culture="en-US">Orders<]])
if(saved MATCHES "zh-CN")
  message(FATAL_ERROR "wfcontent-title-applied-typed-back: the save gained an entry:\n${saved}")
endif()
