# Module designer: a single table's route whose desktop part holds the mobile
# page maker (no mobile part). An untouched save keeps it there as read; the
# desktop list's no-data text typed gives the desktop part the single table's
# own page maker holding the text, the mobile pages moving to the route's
# mobile part.

file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

file(READ ${REPO}/qvm_customers.xml customers)
string(REGEX MATCH "<ov:Mobile>(.*)</ov:Mobile>" mobile_part "${customers}")
set(mobile_maker "${CMAKE_MATCH_1}")
string(REGEX REPLACE "<ov:Mobile>.*</ov:Mobile>" "" customers "${customers}")
string(REGEX REPLACE "<ov:PC>.*</ov:PC>" "<ov:PC>${mobile_maker}</ov:PC>" customers "${customers}")
expect_match(route82-customers "example" "${customers}" "<ov:PC>[ \t\r\n]*<ov:SingleMobile")
file(WRITE ${OUT}/repo/qvm_route82_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvm_route82_b.xml "${customers}")

again_saved(route82-untouched qvm_route82_a.xml module-save.script)
expect_match(route82-untouched "document" "${after}" "<ov:PC>[ \t\r\n]*<ov:SingleMobile")
expect_no_match(route82-untouched "${after}" "<ov:Mobile>"
                "the route gained a mobile part")

again_saved(route82-no-data qvm_route82_b.xml data82-list-no-data.script)
expect_match(route82-no-data "document" "${after}"
             "<ov:PC>[ \t\r\n]*<ov:SingleStat[A-Za-z]*TemplateMarkerPageMaker>.*NoDataCaption=\"暂无客户\"")
expect_match(route82-no-data "document" "${after}" "<ov:Mobile>[ \t\r\n]*<ov:SingleMobile")
expect_reopens(route82-no-data qvm_route82_b.xml module-save.script)
