# Table-metadata designer: the field's control kind and data type set back
# later in the run save what an untouched save writes. The customer's search
# box made a label, applied, made a search box again, keeps the picker read;
# its data type changed (taking the search box away) and set back after
# another field was shown gives the search box back.

file(READ ${REPO}/qvd_orders.xml orders)
same_as_untouched(kind106-label-back "${orders}" kind106-label-back.script qvd meta74-ok.script)
expect_match(kind106-label-back "document" "${after}" "<ov:EasySearch RegName=\"loomer___qves_customers\">")
same_as_untouched(kind106-type-back "${orders}" kind106-type-back.script qvd meta74-ok.script)
expect_match(kind106-type-back "document" "${after}" "Control=\"EasySearch\"")
