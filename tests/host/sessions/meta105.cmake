# Table-metadata designer: a display and a number stay what the user left
# them. No wrapping element in the advanced display settings saves, keeps
# the CSS class and reopens as chosen; the columns' spin steps from the
# number its box shows.

run_saved(meta105-no-element design qvd_customers.xml meta105-no-element.script)
expect_match(meta105-no-element "document" "${after}" "<ov:HtmlClassDisplay Class=\"c1\"")
expect_no_match(meta105-no-element "${after}" "ElementType" "a wrapping element the user took away was written")
again(meta105-no-element-reopen qvd_customers.xml meta105-no-element-reopen.script)

run_saved(meta105-spin design qvd_customers.xml meta105-spin.script)
expect_match(meta105-spin "document" "${after}" "<ov:FieldName>city</ov:FieldName>.*UnitNum=\"3\".*<ov:FieldName>created</ov:FieldName>.*UnitNum=\"2\"")
