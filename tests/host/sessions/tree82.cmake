# Module designer, the other settings of a tree form: a tree's document has
# no place for forbidden pages, so the dialog offers none there. Ticking the
# update page is refused and the document stays as it was; confirmed as
# they open, the other settings save the tree with its operations as read.

file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

run(tree82-forbid-update design qvm_customer_tree.xml tree82-forbid-update.script fail)
expect_match(tree82-forbid-update "output" "${out}${err}" "click 2013: Button 2013 of dialog 2168 cannot be clicked")
expect_unchanged(tree82-forbid-update)

run_saved(tree82-confirmed design qvm_customer_tree.xml mod82b-tree-other.script)
expect_match(tree82-confirmed "document" "${after}" "<ov:DetailOperators>[ \t\r\n]*<ov:SimpleTreeDetailOperators[ >/]")
