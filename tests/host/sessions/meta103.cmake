# Table-metadata designer: a run saves what it read plus its net change. The
# name field's hint kind and validation minimum, each saved with 应用 and set
# back in a later opening of its dialog, save what an untouched save writes.

file(READ ${REPO}/qvd_customers.xml customers)
same_as_untouched(meta103-set-back "${customers}" meta103-set-back.script qvd meta74-ok.script)
