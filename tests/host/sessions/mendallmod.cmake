# Module designer: the list page's only statistics row deleted, the list's
# settings stored as another kind's (a detail page's): the save is the
# untouched save less the statistics, the list's settings as read.
file(READ ${REPO}/qvm_order_overview.xml overview)
set(bare "<ov:Item Style=\"List\"/>")
set(other "<ov:Item Style=\"List\"><ov:PageData><ov:NormalDetailData DialogMode=\"true\" SpaceMode=\"Border\"/></ov:PageData></ov:Item>")
string(FIND "${overview}" "${bare}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mendallmod-stat: the order overview example's list item changed")
endif()
string(REPLACE "${bare}" "${other}" detail "${overview}")
file(WRITE ${OUT}/repo/qvm_mendallmod_stat_a.xml "${detail}")
file(WRITE ${OUT}/repo/qvm_mendallmod_stat_b.xml "${detail}")
again_saved(mendallmod-stat-untouched qvm_mendallmod_stat_a.xml module-save.script)
set(untouched "${after}")
expect_match(mendallmod-stat-untouched "document" "${untouched}" "<ov:NormalDetailData DialogMode=\"true\"")
again_saved(mendallmod-stat qvm_mendallmod_stat_b.xml mod119d-statistics-row-deleted.script)
expect_no_match(mendallmod-stat "${after}" "<ov:Stat[ >]" "the statistics row stayed")
string(REGEX REPLACE "[ \t\r\n]*<ov:Stat [^>]*>.*</ov:Stat>" "" expected "${untouched}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "mendallmod-stat: the save is not the untouched save less the statistics:\n${after}\n---\n${expected}")
endif()

# A list stored with a simple set naming no operation, in the pop-up mode:
# the current window chosen and applied, the pop-up chosen back, is the
# untouched save (the open mode is no operator: the set stays a set).
set(simple "<ov:SimpleListOperators IsDialog=\"false\" Operators=\"All\"/>")
string(FIND "${overview}" "${simple}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mendallmod-open-mode: the order overview example's list operators changed")
endif()
string(REPLACE "${simple}" "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"\"/>" none "${overview}")
same_as_untouched(mendallmod-open-mode "${none}" mendallmod-open-mode-applied-and-set-back.script)
expect_match(mendallmod-open-mode "document" "${after}" "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"\"")
