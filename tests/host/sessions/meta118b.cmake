# Table-metadata designer: dialogs confirmed after a choice set back, or
# without a change, save what an untouched save writes. A query row's field
# chosen away and back; a report link's parameter area ticked and cleared;
# the format dialog of a date-time display shown as a date only, and of a
# date display whose format holds an hour.

file(READ ${REPO}/qvd_customers.xml customers)

string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>" "<ov:ListDetail ListWidth=\"120\" Search=\"only\"/>"
               only "${customers}")
same_as_untouched(meta118b-query-back "${only}" meta118b-query-back.script qvd meta74-ok.script)
expect_match(meta118b-query-back "document" "${after}" "<ov:FieldName>city</ov:FieldName>.*Search=\"only\"")

string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>"
               "<ov:ListDetail ListWidth=\"120\" Search=\"true\"><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>\
<ov:KnReportHrefDisplay Target=\"_blank\"><ov:ReportContent KnVolumeName=\"other\" FileName=\"qvr_sales\" \
ShowParamPanel=\"false\" DirectMakeReport=\"false\" ShowToolbar=\"true\"><ov:WriteMode/><ov:Parameters>\
<ov:Parameter Name=\"year\">2024</ov:Parameter></ov:Parameters></ov:ReportContent>\
</ov:KnReportHrefDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>" report "${customers}")
same_as_untouched(meta118b-report-area "${report}" meta118b-report-area.script qvd meta74-ok.script)
expect_match(meta118b-report-area "document" "${after}" "ShowParamPanel=\"false\" DirectMakeReport=\"false\"")

string(REPLACE "<ov:Edit ReadOnly=\"true\"/>"
               "<ov:ListDetail><ov:DetailDisplay><ov:DateTimeDisplay Format=\"yyyy-MM-dd\"/></ov:DetailDisplay>\
</ov:ListDetail><ov:Edit ReadOnly=\"true\"/>" created "${customers}")
same_as_untouched(meta118b-date-time-format "${created}" meta118b-date-time-format.script qvd meta74-ok.script)
expect_match(meta118b-date-time-format "document" "${after}" "<ov:DateTimeDisplay Format=\"yyyy-MM-dd\"")

file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:ListDetail ListWidth=\"100\" Span=\"true\" Search=\"true\"/>"
               "<ov:ListDetail ListWidth=\"100\" Span=\"true\" Search=\"true\"><ov:DetailDisplay>\
<ov:DateDisplay Format=\"dd.MM.yyyy HH\"/></ov:DetailDisplay></ov:ListDetail>" dated "${orders}")
same_as_untouched(meta118b-date-format "${dated}" meta118b-date-format.script qvd meta74-ok.script)
expect_match(meta118b-date-format "document" "${after}" "<ov:DateDisplay Format=\"dd.MM.yyyy HH\"")
