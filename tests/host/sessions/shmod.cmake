# The link table of a detail table's indirect relation, left and chosen
# back in a later opening, gives back the column set before it was left,
# also where it is the table the run read.
file(READ ${REPO}/qvm_order_overview.xml overview)
string(REPLACE "<ov:DetailFields>id</ov:DetailFields>"
       "<ov:DetailFields>id</ov:DetailFields><ov:ManyToMany TableName=\"customers\" MasterField=\"id\" DetailField=\"id\"/>"
       overview "${overview}")
expect_match(shmod-link-table "fixture" "${overview}" "TableName=\"customers\" MasterField=\"id\"")
file(WRITE ${OUT}/repo/qvm_order_overview.xml "${overview}")
again_saved(shmod-link-table qvm_order_overview.xml shmod-link-table.script)
expect_match(shmod-link-table "document" "${after}" "TableName=\"customers\" MasterField=\"name\" DetailField=\"id\"")
