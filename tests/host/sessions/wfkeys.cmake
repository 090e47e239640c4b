# The workflow creator's memory of the detail keys' parameters is kept per
# key, also for a key the user added: the main metadata chosen away and back
# gives the added key its parameter back. The run applies between its steps
# and saves with OK.
file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "TableName=\"customers\"" "TableName=\"staff\"" staff "${customers}")
string(REPLACE "<ov:Content>客户名称</ov:Content>" "<ov:Content>员工姓名</ov:Content>" staff "${staff}")
file(WRITE ${OUT}/repo/qvd_staff.xml "${staff}")
file(APPEND ${OUT}/repo/index.txt "qvd_staff\t员工\n")

run_saved(wfkeys-added-key design qvwc_order_approval.xml wfkeys-creator-added-key.script)
expect_match(wfkeys-added-key "document" "${after}" "<ov:Key NickName=\"product\" ParamName=\"amount\">")
expect_match(wfkeys-added-key "document" "${after}" "IsMain=\"false\">.*<ov:Key NickName=\"order_no\" ParamName=\"order_no\">")
expect_match(wfkeys-added-key "document" "${after}" "IsMain=\"true\">.*FileName=\"qvd_orders\"")
