# Table-metadata designer: the kind of a number format (数值 or 百分比) left
# in a later opening of the format dialog and chosen back in another gives
# back the format the kind held when the run left it, so the run saves as
# the format's edit alone.
file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:ListDetail ListWidth=\"100\"/>" "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay>\
<ov:DoubleDisplay Format=\"#,##0.000\"/></ov:ListDisplay></ov:ListDetail>" number "${orders}")
if(number STREQUAL orders)
  message(FATAL_ERROR "mendmetaB: the number fixture changed nothing in its example")
endif()
file(WRITE ${OUT}/repo/qvd_mendmetaB_a.xml "${number}")
file(WRITE ${OUT}/repo/qvd_mendmetaB_b.xml "${number}")
again_saved(mendmetaB-format-alone qvd_mendmetaB_a.xml mendmetaB-format-alone.script)
expect_match(mendmetaB-format-alone "document" "${after}" "Format=\"#,##0.00000\"")
set(alone "${after}")
again_saved(mendmetaB-format-detour qvd_mendmetaB_b.xml mendmetaB-format-detour.script)
if(NOT after STREQUAL alone)
  message(FATAL_ERROR "mendmetaB-format-detour: not the save of the format alone:\n${after}\n---\n${alone}")
endif()
