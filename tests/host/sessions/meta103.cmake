# Table-metadata designer: a run saves what it read plus its net change. The
# name field's hint kind and validation minimum, each saved with 应用 and set
# back in a later opening of its dialog, save what an untouched save writes.

file(READ ${REPO}/qvd_customers.xml customers)
file(WRITE ${OUT}/repo/qvd_meta103_a.xml "${customers}")
file(WRITE ${OUT}/repo/qvd_meta103_b.xml "${customers}")
again_saved(meta103-untouched qvd_meta103_a.xml meta74-ok.script)
set(untouched "${after}")
again_saved(meta103-set-back qvd_meta103_b.xml meta103-set-back.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "meta103-set-back: the set backs changed what the untouched save writes:\n${after}\n---\n${untouched}")
endif()
