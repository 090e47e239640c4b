# Table-metadata designer, what a choice remembers for the run: a control
# kind chosen after the data type left is kept when the type comes back;
# a query box ticked and a soft-delete value typed in openings that ended
# with 取消 do not come back in a later opening. Each session saves, and
# what it saved reads back.

run_saved(memmeta-kind-after-type design qvd_customers.xml memmeta-kind-after-type.script)
string(REGEX MATCH "<ov:FieldName>city</ov:FieldName>.*" city "${after}")
string(REGEX MATCH "Control=\"[A-Za-z]*\"" city_kind "${city}")
expect_match(memmeta-kind-after-type "the city's kind" "${city_kind}" "Control=\"CheckBox\"")

file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>" "<ov:ListDetail ListWidth=\"120\" Search=\"false\"/>"
               unqueried "${customers}")
file(WRITE ${OUT}/repo/qvd_memmeta_unqueried.xml "${unqueried}")
again_saved(memmeta-query-cancelled qvd_memmeta_unqueried.xml memmeta-query-cancelled.script)
expect_match(memmeta-query-cancelled "the save" "${after}" "ListWidth=\"120\"[^>]*Search=\"true\"")

run_saved(memmeta-softdelete-cancelled design qvd_customers.xml memmeta-softdelete-cancelled.script)
expect_match(memmeta-softdelete-cancelled "the save" "${after}" "FieldName=\"city\"")
expect_no_match(memmeta-softdelete-cancelled "${after}" "X1" "the cancelled value came back")
