# Members a choice owns, given back when the choice comes back to a value:
# the task content's column count with its layout. The easy search tree's
# leaf value typed stays when its leaf field is chosen back to none (the
# user clears it by hand).

# mendwf_same(NAME DOCUMENT SCRIPT OK-SCRIPT): DOCUMENT saved with OK-SCRIPT
# (no edit), then again, as read, with SCRIPT: the two saves are the same
# text.
function(mendwf_same name document script ok)
  file(READ ${REPO}/${document} text)
  foreach(run ok script)
    file(WRITE ${OUT}/repo/${document} "${text}")
    again_saved(${name} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_script STREQUAL saved_ok)
    message(FATAL_ERROR "${name}: the session changed what the untouched save writes:\n${saved_script}\n---\n"
                        "${saved_ok}")
  endif()
endfunction()

mendwf_same(mendwf-leaf-left qves_order_lines.xml mendwf-leaf-left.script meta92-easysearch-ok.script)
mendwf_same(mendwf-columns-left qvwr_order_approval.xml mendwf-columns-left.script wfcontent-ok.script)
