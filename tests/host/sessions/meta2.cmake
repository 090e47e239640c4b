# Table-metadata designer: the import wizard's column ticks, and a stored
# name field that names no field.

# The import wizard's column ticks: a column ticked off is left out, one
# ticked off and on again is kept.
run_saved(meta2-import-columns design qvd_customers.xml meta2-import-columns.script)
expect_no_match(meta2-import-columns "${after}" "<ov:FieldName>city</ov:FieldName>"
                "the column ticked off was imported")
expect_match(meta2-import-columns "document" "${after}" "<ov:FieldName>created</ov:FieldName>")
expect_match(meta2-import-columns "document" "${after}" "<ov:FieldName>name</ov:FieldName>")

# A name field naming no field, saved without a change, is written as read.
file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "NameField=\"name\"" "NameField=\"gone\"" customers "${customers}")
file(WRITE ${OUT}/repo/qvd_meta2_gone.xml "${customers}")
again_saved(meta2-name-field-kept qvd_meta2_gone.xml meta74-ok.script)
expect_match(meta2-name-field-kept "document" "${after}" "NameField=\"gone\"")
