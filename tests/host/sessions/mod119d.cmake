# Module designer: a window set up under the pop-up mode and left for the
# current window in the same opening, a statistics row deleted, and the
# mixed style of a row-operation column left for the menu and chosen back
# in a new run: each save is the untouched save with the net change alone,
# and reads back.

# The report operator's window settings typed under the pop-up mode, the
# mode set back: the untouched save.
file(READ ${REPO}/qvm_orders.xml orders)
same_as_untouched(mod119d-window-settings "${orders}" mod119d-window-settings-set-back.script)
expect_no_match(mod119d-window-settings "${after}" "订单打印|DialogWidth=\"900\""
                "the window settings typed under the pop-up mode stayed")

# The overview's only statistics row deleted: the untouched save without
# the statistics, the list page's settings as they were.
file(READ ${REPO}/qvm_order_overview.xml overview)
file(WRITE ${OUT}/repo/qvm_mod119d_stat_a.xml "${overview}")
file(WRITE ${OUT}/repo/qvm_mod119d_stat_b.xml "${overview}")
again_saved(mod119d-stat-untouched qvm_mod119d_stat_a.xml module-save.script)
set(untouched "${after}")
again_saved(mod119d-stat qvm_mod119d_stat_b.xml mod119d-statistics-row-deleted.script)
expect_no_match(mod119d-stat "${after}" "<ov:Stat[ >]" "the statistics row stayed")
string(REGEX REPLACE "[ \t\r\n]*<ov:Stat [^>]*>.*</ov:Stat>" "" expected "${untouched}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "mod119d-stat: the save is not the untouched save less the statistics:\n${after}\n---\n${expected}")
endif()

# A detail list's mixed style fixing an operation: the menu chosen and
# saved, the mixed style chosen back in a new run: the untouched save.
set(stored "<ov:NormalListData OperatorPosition=\"Left\"/>")
set(mixed "<ov:NormalListData OperatorPosition=\"Left\"><ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"Update\"/></ov:NormalListData>")
string(FIND "${orders}" "${stored}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mod119d-row-style: the orders example's detail list changed")
endif()
string(REPLACE "${stored}" "${mixed}" fixed "${orders}")
file(WRITE ${OUT}/repo/qvm_mod119d_style_a.xml "${fixed}")
file(WRITE ${OUT}/repo/qvm_mod119d_style_b.xml "${fixed}")
again_saved(mod119d-row-style-untouched qvm_mod119d_style_a.xml module-save.script)
set(untouched "${after}")
again_saved(mod119d-row-style-menu qvm_mod119d_style_b.xml mod119d-row-style-menu.script)
expect_match(mod119d-row-style-menu "document" "${after}" "Style=\"Menu\"")
again_saved(mod119d-row-style-mixed qvm_mod119d_style_b.xml mod119d-row-style-mixed.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "mod119d-row-style: the mixed style chosen back in a new run is not the untouched save:\n${after}\n---\n${untouched}")
endif()
expect_match(mod119d-row-style "document" "${after}" "FixOperatorIds=\"Update\"")

# Desktop detail settings stored on the mobile detail page: the empty
# fields box cleared is written into them, which keep their kind and what
# only it holds; ticked again in a new run: the untouched save.
file(READ ${REPO}/qvm_customers.xml customers)
set(mobile_detail "<ov:Item Style=\"Detail\"/>\n\t\t\t\t\t\t<ov:RowDisplay")
string(FIND "${customers}" "${mobile_detail}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mod119d-mobile-detail: the customers example's mobile detail page changed")
endif()
set(detail_data "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" ShowTitle=\"true\" SpaceMode=\"Border\" IgnoreEmptyField=\"true\"></ov:NormalDetailData>")
string(REPLACE "${mobile_detail}"
               "<ov:Item Style=\"Detail\"><ov:PageData>${detail_data}</ov:PageData></ov:Item>\n\t\t\t\t\t\t<ov:RowDisplay"
               stored "${customers}")
file(WRITE ${OUT}/repo/qvm_mod119d_mobile_a.xml "${stored}")
file(WRITE ${OUT}/repo/qvm_mod119d_mobile_b.xml "${stored}")
again_saved(mod119d-mobile-untouched qvm_mod119d_mobile_a.xml module-save.script)
set(untouched "${after}")
again_saved(mod119d-mobile-cleared qvm_mod119d_mobile_b.xml mod119d-mobile-empty-fields-cleared.script)
expect_match(mod119d-mobile-cleared "document" "${after}"
             "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" ShowTitle=\"true\" SpaceMode=\"Border\" IgnoreEmptyField=\"false\">")
again_saved(mod119d-mobile-ticked qvm_mod119d_mobile_b.xml mod119d-mobile-empty-fields-ticked.script)
if(NOT after STREQUAL untouched)
  message(FATAL_ERROR "mod119d-mobile: the box ticked again in a new run is not the untouched save:\n${after}\n---\n${untouched}")
endif()
