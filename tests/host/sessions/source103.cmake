# Module designer: a data source stored under the name of a kind it
# extends, its own kind given by xsi:type, opens in the designer as its own
# kind; saved with OK it keeps the name, the kind and its statistics.
set(xsi "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"")

# stored_as_base(DOCUMENT KIND BASE): the example DOCUMENT written as
# qvm_source103_DOCUMENT with its source of KIND stored under BASE's name.
function(stored_as_base document kind base)
  file(READ ${REPO}/${document} text)
  string(REPLACE "<ov:${kind} " "<ov:${base} xsi:type=\"ov:${kind}\" " text "${text}")
  string(REPLACE "</ov:${kind}>" "</ov:${base}>" text "${text}")
  string(REPLACE "xmlns:ov=\"urn:loomerlib:documents\"" "xmlns:ov=\"urn:loomerlib:documents\" ${xsi}" text "${text}")
  file(WRITE ${OUT}/repo/qvm_source103_${document} "${text}")
endfunction()

stored_as_base(qvm_orders.xml MasterDetailDbStatSource MasterDetailDbSource)
again_saved(source103-master-detail qvm_source103_qvm_orders.xml module-save.script)
expect_match(source103-master-detail "document" "${after}"
             "<ov:MasterDetailDbSource xsi:type=\"ov:MasterDetailDbStatSource\"[^>]*>.*<ov:Stat CalcMode=\"PerPage\"")

# Under the name of a kind the designer does not write: still the designer,
# not the code view.
stored_as_base(qvm_customers.xml SingleDbStatSource SingleDbDeleteSource)
again_saved(source103-single qvm_source103_qvm_customers.xml module-save.script)
expect_match(source103-single "document" "${after}" "<ov:SingleDbDeleteSource xsi:type=\"ov:SingleDbStatSource\"")
