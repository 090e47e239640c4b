# A choice chosen back gives back only what still holds what leaving it set,
# and what names a field only where the metadata chosen holds it: the
# module's main metadata after a data right and a mobile layout typed on the
# way, and the workflow creator's main metadata after a detail table added
# on the way. Each run applies between its steps and saves with OK.
file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "TableName=\"customers\"" "TableName=\"suppliers\"" suppliers "${customers}")
file(WRITE ${OUT}/repo/qvd_suppliers.xml "${suppliers}")
string(REPLACE "TableName=\"customers\"" "TableName=\"staff\"" staff "${customers}")
string(REPLACE "<ov:Content>客户名称</ov:Content>" "<ov:Content>员工姓名</ov:Content>" staff "${staff}")
file(WRITE ${OUT}/repo/qvd_staff.xml "${staff}")
file(APPEND ${OUT}/repo/index.txt "qvd_suppliers\t供应商\nqvd_staff\t员工\n")

run_saved(memmod-data-right design qvm_customers.xml memmod-data-right.script)
expect_match(memmod-data-right "document" "${after}" "<ov:OwnerDataRight NickName=\"city\"")
expect_match(memmod-data-right "document" "${after}" ">{city}</ov:RowDisplay>")
expect_no_match(memmod-data-right "${after}" "NickName=\"created\"" "the right the metadata left held came back over the one typed")

run_saved(memmod-creator design qvwc_order_approval.xml memmod-creator-added.script)
expect_match(memmod-creator "document" "${after}" "<ov:Key NickName=\"id\" ParamName=\"order_no\">")
expect_match(memmod-creator "document" "${after}" "IsMain=\"false\">.*<ov:Key NickName=\"order_no\" ParamName=\"order_no\">")
expect_no_match(memmod-creator "${after}" "ParamName=\"(city|name)\"" "a detail key names a field the orders lack")
