# Table-metadata designer, the validation dialog: a field of the fields that
# must not all be empty unticked and ticked again, in a later opening after
# 应用 or in a new run of the first save, is saved where it was; a rule
# stored with a length of 0 is confirmed as it opens, or given a length set
# back after 应用, and saved as read; a fixed length typed above the largest
# a rule holds is shown and saved as that length.

file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:NotEmpty/>\n\t\t\t\t<ov:FixLength Length=\"7\"/>"
               "<ov:MultipleNotEmpty OtherFields=\"customer_id,order_date\"/><ov:NotEmpty/><ov:FixLength Length=\"7\"/>"
               fields "${orders}")
expect_match(leftmeta "the fields' rule" "${fields}" "OtherFields=\"customer_id,order_date\"")
same_as_untouched(leftmeta-fields-applied "${fields}" leftmeta-fields-applied.script qvd meta74-ok.script)
file(WRITE ${OUT}/repo/qvd_leftmeta_new_run.xml "${fields}")
again_saved(leftmeta-fields-cleared qvd_leftmeta_new_run.xml leftmeta-fields-cleared.script)
expect_match(leftmeta-fields-cleared "the save" "${after}" "OtherFields=\"order_date\"")
again_saved(leftmeta-fields-ticked qvd_leftmeta_new_run.xml leftmeta-fields-ticked.script)
expect_match(leftmeta-fields-ticked "the save" "${after}" "OtherFields=\"customer_id,order_date\"")

string(REPLACE "<ov:FixLength Length=\"7\"/>" "<ov:FixLength Length=\"0\"/>" none "${fields}")
same_as_untouched(leftmeta-length-none-ok "${none}" leftmeta-length-none-ok.script qvd meta74-ok.script)
same_as_untouched(leftmeta-length-none-applied "${none}" leftmeta-length-none-applied.script qvd meta74-ok.script)

file(WRITE ${OUT}/repo/qvd_leftmeta_largest.xml "${orders}")
again_saved(leftmeta-length-largest qvd_leftmeta_largest.xml leftmeta-length-largest.script)
expect_match(leftmeta-length-largest "the save" "${after}" "<ov:FixLength Length=\"4294967295\"")
