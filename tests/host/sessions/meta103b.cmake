# Table-metadata designer: a tree's leaf field that names no field of the
# table, chosen as a field, saved with 应用 and set back in a later opening
# of the tree settings, saves what an untouched save writes.

file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "</ov:TableDesc>" "</ov:TableDesc>\n\t\t<ov:Tree IdField=\"id\" LeafField=\"gone\"/>" customers
       "${customers}")
same_as_untouched(meta103b-tree-set-back "${customers}" meta103b-tree-set-back.script qvd meta74-ok.script)
expect_match(meta103b-tree-set-back "document" "${after}" "LeafField=\"gone\"")
