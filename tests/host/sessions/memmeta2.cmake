# Table-metadata designer, what a choice remembers for the run: a separator
# typed in an opening of the list display that ended with 取消 does not
# come back in a later opening; a date rule left and chosen back names the
# field it compares with as renamed meanwhile, not the first date field. Each session saves, and what
# it saved reads back.

run_saved(memmeta2-separator-cancelled design qvd_orders.xml memmeta2-separator-cancelled.script)
expect_match(memmeta2-separator-cancelled "the save" "${after}" "Seperator=\"~\"")
expect_no_match(memmeta2-separator-cancelled "${after}" "Seperator=\":\"" "the cancelled separator came back")

file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:Field DataType=\"Date\" IsEmpty=\"true\">\n\t\t\t<ov:FieldName>order_date"
               "<ov:Field DataType=\"Date\" IsEmpty=\"true\"><ov:FieldName>start</ov:FieldName><ov:NickName>start</ov:NickName><ov:DisplayName><ov:Content>开始</ov:Content></ov:DisplayName><ov:Control Control=\"Date\" Order=\"25\" DefaultShow=\"All\"/></ov:Field><ov:Field DataType=\"Date\" IsEmpty=\"true\">\n\t\t\t<ov:FieldName>order_date"
               orders "${orders}")
string(REPLACE "<ov:ListDetail ListWidth=\"100\" Span=\"true\" Search=\"true\"/>\n\t\t</ov:Field>"
               "<ov:ListDetail ListWidth=\"100\" Span=\"true\" Search=\"true\"/>\n\t\t</ov:Field><ov:Field DataType=\"Date\" IsEmpty=\"true\"><ov:FieldName>due</ov:FieldName><ov:NickName>due</ov:NickName><ov:DisplayName><ov:Content>截止</ov:Content></ov:DisplayName><ov:Control Control=\"Date\" Order=\"35\" DefaultShow=\"All\"/><ov:Constraints><ov:DateAfter BeforeNickName=\"order_date\"/></ov:Constraints></ov:Field>"
               due "${orders}")
file(WRITE ${OUT}/repo/qvd_memmeta2_due.xml "${due}")
again_saved(memmeta2-date-rule-renamed qvd_memmeta2_due.xml memmeta2-date-rule-renamed.script)
expect_match(memmeta2-date-rule-renamed "the save" "${after}" "BeforeNickName=\"d2\"")
