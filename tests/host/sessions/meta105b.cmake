# Table-metadata designer: choices set back in a later opening after 应用
# save what an untouched save writes. The query of the hidden order number,
# moved to the line number and back: the dialog shows a hidden field not in
# the list, whatever it stores. A detail display's static text in a link,
# made a plain display and set back to the entry that showed it.

file(READ ${REPO}/qvd_order_lines.xml lines)
same_as_untouched(meta105b-hidden-query "${lines}" meta105b-hidden-query.script qvd meta74-ok.script)
expect_match(meta105b-hidden-query "document" "${after}" "<ov:FieldName>order_no</ov:FieldName>.*Search=\"true\"")

file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "<ov:ListDetail ListWidth=\"200\" Search=\"true\"/>"
               "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:DetailDisplay><ov:LinkDisplay>\
<ov:StaticDisplay EscapeString=\"true\">fixed</ov:StaticDisplay><ov:HrefDisplay Target=\"_blank\">/c</ov:HrefDisplay>\
</ov:LinkDisplay></ov:DetailDisplay></ov:ListDetail>" customers "${customers}")
same_as_untouched(meta105b-detail-type "${customers}" meta105b-detail-type.script qvd meta74-ok.script)
expect_match(meta105b-detail-type "document" "${after}" "<ov:StaticDisplay EscapeString=\"true\">fixed</ov:StaticDisplay>")
