# Easy-search designer: a simple tree that stores a filter and a sort keeps
# both as read when a filter and a sort typed under the list kind are left
# with the list (the tree kinds hold neither). The session saves, and what it
# saved reads back.

file(READ ${REPO}/qves_order_lines.xml lines)
string(REPLACE "<ov:PoorDbTree>" "<ov:FilterSql>line_no &gt; 0</ov:FilterSql><ov:PoorDbTree>" lines "${lines}")
string(REPLACE "OnlyLeafSelected=\"true\"" "OnlyLeafSelected=\"true\" OrderBy=\"product\"" lines "${lines}")
file(WRITE ${OUT}/repo/qves_shmeta_tree.xml "${lines}")
again_saved(shmeta-tree-filter-kept qves_shmeta_tree.xml shmeta-tree-filter-kept.script)
expect_match(shmeta-tree-filter-kept "the save" "${after}" ">line_no &gt; 0</ov:FilterSql>")
expect_match(shmeta-tree-filter-kept "the save" "${after}" "OrderBy=\"product\"")
expect_no_match(shmeta-tree-filter-kept "${after}" "line_no &gt; 9|OrderBy=\"line_no\"" "the list's filter or sort reached the tree")
