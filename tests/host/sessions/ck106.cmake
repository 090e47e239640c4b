# Table-metadata designer: a validation kind set back in a later opening of
# its dialog gives the rule as read. The name field's length range, made a
# mail address (its length kept) or a phone number, saved with 应用 or left
# for another field, then 常规 again: the range shows again and the save is
# what an untouched save writes.

file(READ ${REPO}/qvd_customers.xml customers)
same_as_untouched(ck106-mail-applied "${customers}" ck106-mail-applied.script qvd meta74-ok.script)
same_as_untouched(ck106-phone-selected-again "${customers}" ck106-phone-selected-again.script qvd meta74-ok.script)
