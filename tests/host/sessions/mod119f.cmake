# Module designer: the delete forbidden in the other settings takes the
# mobile list's delete button, which the mobile page then shows cleared; the
# delete allowed, also in a new run of the save, leaves the button as the
# mobile page holds it.

file(READ ${REPO}/qvm_customers.xml customers)
set(mobile "<ov:MobileStatListData>")
string(FIND "${customers}" "${mobile}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mod119f: the customers example's mobile list changed")
endif()
string(REPLACE "${mobile}" "<ov:MobileStatListData ShowDeleteButton=\"true\">" shown "${customers}")

# Forbidden in one run.
file(WRITE ${OUT}/repo/qvm_mod119f_forbid.xml "${shown}")
again_saved(mod119f-forbid qvm_mod119f_forbid.xml mod119f-delete-forbidden.script)
expect_match(mod119f-forbid "document" "${after}" "DisablePage=\"Delete ?\"")
expect_match(mod119f-forbid "document" "${after}" "ShowDeleteButton=\"false\"")

# Read forbidden: allowed, saved, forbidden again in a new run.
string(REPLACE "<ov:SingleDbStatSource " "<ov:SingleDbStatSource DisablePage=\"Delete\" " forbidden "${shown}")
file(WRITE ${OUT}/repo/qvm_mod119f_again.xml "${forbidden}")
again_saved(mod119f-allowed qvm_mod119f_again.xml mod119f-delete-allowed.script)
expect_match(mod119f-allowed "document" "${after}" "ShowDeleteButton=\"true\"")
again_saved(mod119f-forbidden-again qvm_mod119f_again.xml mod119f-delete-forbidden.script)
expect_match(mod119f-forbidden-again "document" "${after}" "DisablePage=\"Delete ?\"")
expect_match(mod119f-forbidden-again "document" "${after}" "ShowDeleteButton=\"false\"")
