# Table-metadata designer: a choice made in one opening of a dialog, 应用,
# and set back in a later opening saves what an untouched save writes. A
# query row's field chosen away and back; a report link's parameter area
# ticked and cleared. A report-linked display made automatic reopens so.

file(READ ${REPO}/qvd_customers.xml customers)

string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>" "<ov:ListDetail ListWidth=\"120\" Search=\"only\"/>"
               only "${customers}")
same_as_untouched(meta118c-query-later "${only}" meta118c-query-later.script qvd meta74-ok.script)
expect_match(meta118c-query-later "document" "${after}" "<ov:FieldName>city</ov:FieldName>.*Search=\"only\"")

string(REPLACE "<ov:ListDetail ListWidth=\"120\" Search=\"true\"/>"
               "<ov:ListDetail ListWidth=\"120\" Search=\"true\"><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>\
<ov:KnReportHrefDisplay Target=\"_blank\"><ov:ReportContent KnVolumeName=\"other\" FileName=\"qvr_sales\" \
ShowParamPanel=\"false\" DirectMakeReport=\"false\" ShowToolbar=\"true\"><ov:WriteMode/><ov:Parameters>\
<ov:Parameter Name=\"year\">2024</ov:Parameter></ov:Parameters></ov:ReportContent>\
</ov:KnReportHrefDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>" report "${customers}")
same_as_untouched(meta118c-report-later "${report}" meta118c-report-later.script qvd meta74-ok.script)
expect_match(meta118c-report-later "document" "${after}" "ShowParamPanel=\"false\" DirectMakeReport=\"false\"")

# A report-linked plain display made automatic reopens as automatic, its
# link kept.
file(WRITE ${OUT}/repo/qvd_meta118c_link_auto.xml "${report}")
again_saved(meta118c-link-auto qvd_meta118c_link_auto.xml meta118c-link-auto.script)
expect_match(meta118c-link-auto "document" "${after}" "</ov:LinkDisplay>[ \t\r\n]*<ov:AutoDisplay>")
expect_match(meta118c-link-auto "document" "${after}" "FileName=\"qvr_sales\"")
expect_reopens(meta118c-link-auto qvd_meta118c_link_auto.xml meta118c-link-auto-reopen.script)
