# Table metadata: the soft-delete field left for the empty entry and another
# field chosen keeps the delete value and flag it held; 百分比 chosen right
# from a number decimals box bounded as it is left saves the percent format
# the dialog shows.

file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "</ov:TableDesc>\n" "</ov:TableDesc>\n\t\t<ov:FakeDeleteInfo FieldName=\"paid\" Value=\"1\" AllowNull=\"false\"/>\n"
               soft "${orders}")
expect_match(mendallmeta-softdelete "example" "${soft}" "<ov:FakeDeleteInfo FieldName=\"paid\"")
file(WRITE ${OUT}/repo/qvd_mendallmeta_soft.xml "${soft}")
again_saved(mendallmeta-softdelete qvd_mendallmeta_soft.xml mendallmeta-softdelete.script)
expect_match(mendallmeta-softdelete "document" "${after}"
             "<ov:FakeDeleteInfo FieldName=\"order_no\" Value=\"1\" AllowNull=\"false\"")

run_saved(mendallmeta-percent design qvd_orders.xml mendallmeta-percent.script)
expect_match(mendallmeta-percent "document" "${after}" "<ov:DoubleDisplay Format=\"0.00%\"")
