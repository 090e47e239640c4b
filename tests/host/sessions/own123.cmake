# Table-metadata designer: after a rename in the run, 金额's rule set back
# to the rule as read (a maximum typed, then cleared in a later opening)
# and given a maximum again in a third opening saves that maximum; another
# check kind picked in the third opening and cancelled keeps the rule as
# read. Both save the untouched save with the rename and nothing else.

file(READ ${REPO}/qvd_orders.xml orders)
file(WRITE ${OUT}/repo/qvd_own123_untouched.xml "${orders}")
again_saved(own123-untouched qvd_own123_untouched.xml meta74-ok.script)
string(REPLACE "<ov:NickName>remark<" "<ov:NickName>remark2<" renamed "${after}")
string(REPLACE "LowValue=\"0\"" "LowValue=\"0\" HighValue=\"200\"" maximum "${renamed}")
if(renamed STREQUAL after OR maximum STREQUAL renamed)
  message(FATAL_ERROR "own123: the untouched save holds no remark or no lower bound:\n${after}")
endif()

file(WRITE ${OUT}/repo/qvd_own123_maximum.xml "${orders}")
again_saved(own123-maximum qvd_own123_maximum.xml own123-maximum.script)
if(NOT after STREQUAL maximum)
  message(FATAL_ERROR "own123-maximum: not the untouched save renamed with the maximum:\n${after}\n---\n${maximum}")
endif()

file(WRITE ${OUT}/repo/qvd_own123_cancelled.xml "${orders}")
again_saved(own123-cancelled qvd_own123_cancelled.xml own123-cancelled.script)
if(NOT after STREQUAL renamed)
  message(FATAL_ERROR "own123-cancelled: not the untouched save renamed:\n${after}\n---\n${renamed}")
endif()

# 客户 removed between two applies, then 是否付款 given its identifier and
# another data type: the applies change nothing of what the run saves.
file(WRITE ${OUT}/repo/qvd_own123_removed.xml "${orders}")
again_saved(own123-removed qvd_own123_removed.xml own123-removed.script)
set(removed "${after}")
file(WRITE ${OUT}/repo/qvd_own123_removed_applied.xml "${orders}")
again_saved(own123-removed-applied qvd_own123_removed_applied.xml own123-removed-applied.script)
if(NOT after STREQUAL removed)
  message(FATAL_ERROR "own123-removed-applied: the applies changed the save:\n${after}\n---\n${removed}")
endif()
