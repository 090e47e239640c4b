# References to another owner's documents and connections survive a save:
# each example whose references name its own owner is rewritten to name
# another's ("shared", "other___..."), opened by the owner "loomer" and saved
# with OK without an edit; every such reference is written back as read.

# edit80_save(NAME DOCUMENT SCRIPT TEXT [OPTIONS...]): writes TEXT as
# DOCUMENT, runs its designer with SCRIPT, which must save a document that
# reads back; `saved` is what it saved.
function(edit80_save name document script text)
  file(WRITE ${OUT}/repo/${document} "${text}")
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/${script} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "${name}: ${rc}\n${out}${err}")
  endif()
  expect_check(${name} ${document})
  file(READ ${OUT}/repo/${document} saved)
  set(saved "${saved}" PARENT_SCOPE)
endfunction()

# foreign_owner_session(NAME DOCUMENT SCRIPT)
function(foreign_owner_session name document script)
  file(READ ${REPO}/${document} text)
  string(REPLACE " KnVolumeName=\"loomer\"" " KnVolumeName=\"shared\"" text "${text}")
  string(REPLACE " RegName=\"loomer___qvct_" " RegName=\"other___qvct_" text "${text}")
  string(REPLACE " RegName=\"loomer___qves_" " RegName=\"other___qves_" text "${text}")
  string(REPLACE " Context=\"loomer___demo\"" " Context=\"other___demo\"" text "${text}")
  string(REPLACE " Context=\"demo\"" " Context=\"other___demo\"" text "${text}")
  edit80_save(${name} ${document} ${script} "${text}" --volume loomer)
  # A code table or easy search registers itself under its own name (the
  # host's): only the pickers a field names are references.
  set(references "KnVolumeName=\"shared\"" "Context=\"other___demo\"")
  if(document MATCHES "^qvd_")
    list(APPEND references "RegName=\"other___qvct_" "RegName=\"other___qves_")
  endif()
  foreach(reference IN LISTS references)
    string(REGEX MATCHALL "${reference}" before "${text}")
    string(REGEX MATCHALL "${reference}" after "${saved}")
    list(LENGTH before stored)
    list(LENGTH after written)
    if(NOT stored EQUAL written)
      message(FATAL_ERROR "${name}: ${stored} × ${reference} read, ${written} written:\n${saved}")
    endif()
  endforeach()
  if(saved MATCHES "loomer___other")
    message(FATAL_ERROR "${name}: a key that names an owner was given another:\n${saved}")
  endif()
endfunction()

foreign_owner_session(module qvm_orders.xml module-save.script)
foreign_owner_session(metadata qvd_orders.xml meta74-ok.script)
foreign_owner_session(codetable qvct_customers.xml codetable-resave.script)
foreign_owner_session(dataview-codetable qvct_order_totals.xml edit80-codetable-ok.script)
foreign_owner_session(easysearch qves_customers.xml easysearch-untouched-save.script)
foreign_owner_session(tree-easysearch qves_order_lines.xml easysearch-untouched-save.script)
foreign_owner_session(wfcontent qvwr_order_approval.xml wfcontent-ok.script)
foreign_owner_session(wfprocess qvwe_order_approval.xml wfprocess-ok.script)

# A manager's data right held where an owner's is declared (xsi:type) keeps
# its kind and its own member through a save without an edit.
file(READ ${REPO}/qvm_customers.xml text)
string(REPLACE "<ov:Orvex " "<ov:Orvex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" " text "${text}")
string(REPLACE "<ov:OrvexManagerDataRight IsDirect=\"false\" "
               "<ov:OwnerDataRight xsi:type=\"ov:OrvexManagerDataRight\" IsDirect=\"true\" " text "${text}")
edit80_save(derived-right qvm_customers.xml module-save.script "${text}")
expect_match(derived-right "the saved document" "${saved}"
             "<ov:OwnerDataRight xsi:type=\"ov:OrvexManagerDataRight\" IsDirect=\"true\" NickName=\"created\"")
