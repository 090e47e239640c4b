# Module designer: what a run changed, set back in a new run of its save,
# saves what the untouched save of the document read saves: the forbidden
# pages' words as read, with no stray blank; a list read without operators
# left without them whatever its open mode was on the way.

# new_run_set_back(NAME TEXT FIRST SECOND): TEXT saved untouched, and TEXT
# saved by the script FIRST and then by SECOND in a new run: both saves are
# alike; `after` is the second save.
function(new_run_set_back name text first second)
  string(REPLACE "-" "_" id "${name}")
  file(WRITE ${OUT}/repo/qvm_${id}_a.xml "${text}")
  file(WRITE ${OUT}/repo/qvm_${id}_b.xml "${text}")
  again_saved(${name}-untouched qvm_${id}_a.xml module-save.script)
  set(untouched "${after}")
  again_saved(${name}-first qvm_${id}_b.xml ${first})
  again_saved(${name} qvm_${id}_b.xml ${second})
  if(NOT after STREQUAL untouched)
    message(FATAL_ERROR "${name}: the new run did not give back the untouched save:\n${after}\n---\n${untouched}")
  endif()
  set(after "${after}" PARENT_SCOPE)
endfunction()

file(READ ${REPO}/qvm_customers.xml customers)

string(REPLACE "<ov:SingleDbStatSource " "<ov:SingleDbStatSource DisablePage=\"Detail\" " detail "${customers}")
new_run_set_back(mod119c-pages "${detail}" mod119c-list-forbidden.script mod119c-list-allowed.script)
expect_match(mod119c-pages "document" "${after}" "DisablePage=\"Detail\"")

string(FIND "${customers}" "<ov:Operators>" from)
string(FIND "${customers}" "</ov:Operators>" to)
string(SUBSTRING "${customers}" 0 ${from} head)
math(EXPR to "${to} + 15")
string(SUBSTRING "${customers}" ${to} -1 tail)
set(bare "${head}${tail}")
expect_no_match(mod119c-bare "${bare}" "<ov:Operators>" "the example keeps its list operators")
new_run_set_back(mod119c-open-mode "${bare}" mod119c-popup.script mod119c-current-window.script)
expect_no_match(mod119c-open-mode "${after}" "EmptyOperators" "a list read without operators got an empty set")
