# Table metadata: a name emptied and refused makes 取消 ask; a data type set
# back keeps a control kind the user chose after the type left; a tree left without a field and
# given one again keeps its root code; a query row's field chosen back keeps
# its check boxes as edited.

run(mendmetaA-name-emptied design qvd_customers.xml mendmetaA-name-emptied.script 0)
expect_unchanged(mendmetaA-name-emptied)

run_saved(mendmetaA-type-left design qvd_customers.xml mendmetaA-type-left.script)
expect_match(mendmetaA-type-left "document" "${after}"
             "客户编号</ov:Content>[^<]*</ov:DisplayName>[^<]*<ov:Layout[^>]*></ov:Layout>[^<]*<ov:Control Control=\"Text\"")

run_saved(mendmetaA-tree-root design qvd_customers.xml mendmetaA-tree-root.script)
expect_match(mendmetaA-tree-root "document" "${after}" "<ov:Tree [^>]*RootId=\"1\"")

run_saved(mendmetaA-query-checks design qvd_customers.xml mendmetaA-query-checks.script)
expect_match(mendmetaA-query-checks "document" "${after}" "Search=\"only\"")
