# The process designer's value dialog keeps, for the whole run, the entry of
# the field a value was read naming, also where another value of the
# document names that field too: chosen back after 应用 and a later opening,
# the save is the untouched save.
file(READ ${REPO}/qvwe_order_approval.xml process)
set(remark "<ov:DefaultValue NeedParse=\"true\" SQLInject=\"true\" NickName=\"remark\">\${user}</ov:DefaultValue>")
string(FIND "${process}" "${remark}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "shwf: the example holds no default value of remark")
endif()
string(REPLACE "${remark}" "${remark}<ov:DefaultValue NeedParse=\"false\" SQLInject=\"true\" NickName=\"remark\">x</ov:DefaultValue>"
               twice "${process}")
same_as_untouched(shwf-process-default-twice "${twice}" shwf-process-default-twice.script qvwe wfprocess-ok.script)
expect_match(shwf-process-default-twice "document" "${after}" "NickName=\"remark\">x</ov:DefaultValue>")
expect_no_match(shwf-process-default-twice "${after}" "DefaultValue[^>]*NickName=\"order_no\""
                "the field confirmed in the first opening stayed where the one read was chosen back")
