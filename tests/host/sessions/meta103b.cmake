# Table-metadata designer: a tree's leaf field that names no field of the
# table, chosen as a field, saved with 应用 and set back in a later opening
# of the tree settings, saves what an untouched save writes.

file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "</ov:TableDesc>" "</ov:TableDesc>\n\t\t<ov:Tree IdField=\"id\" LeafField=\"gone\"/>" customers
       "${customers}")
file(WRITE ${OUT}/repo/qvd_meta103b_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvd_meta103b_b.xml "${customers}")
again_saved(meta103b-untouched qvd_meta103b_a.xml meta74-ok.script)
set(untouched "${after}")
expect_match(meta103b-untouched "document" "${untouched}" "LeafField=\"gone\"")
again_saved(meta103b-tree-set-back qvd_meta103b_b.xml meta103b-tree-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "meta103b-tree-set-back: the set back changed what the untouched save writes:\n${after}\n---\n${untouched}")
endif()
