# Table-metadata designer, two things on one field. The display type changed
# and set back, in one opening or after 应用, around another control's edit
# saves what that edit alone saves, the format read included. A field renamed
# first is still the field read: a display type or a hint kind changed, saved
# with 应用 and set back gives back what was read. A field name another field
# has, or an identifier the rules refuse, is held until corrected: 应用 and
# 确定 are refused, and the name corrected saves.
file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:ListDetail ListWidth=\"100\"/>"
               "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay><ov:DoubleDisplay Format=\"#,##0.000\"/>\
</ov:ListDisplay><ov:DetailDisplay><ov:MaskDisplay DisplayMode=\"Middle\" HeadLength=\"3\" EndLength=\"1\" \
MaskChar=\"###\"/></ov:DetailDisplay></ov:ListDetail>" orders "${orders}")
string(REPLACE "<ov:Control Control=\"Date\" Order=\"30\" DefaultShow=\"All\"/>"
               "<ov:Control Control=\"Date\" Order=\"30\" DefaultShow=\"All\"/><ov:Hint Position=\"End\">\
<ov:Lang Culture=\"zh-CN\">选择日期</ov:Lang><ov:Lang Culture=\"en-US\">Pick a date</ov:Lang></ov:Hint>" orders "${orders}")

# (name, script of the other thing alone, script with the set back)
foreach(pair "list-applied;meta124-bold-red;meta124-list-applied"
             "list-one-opening;meta124-bold-red;meta124-list-one-opening"
             "list-link;meta124-detail-link;meta124-list-link"
             "detail;meta124-underline;meta124-detail"
             "renamed-type;meta124-renamed;meta124-renamed-type"
             "renamed-hint;meta124-renamed-date;meta124-renamed-hint")
  list(GET pair 0 name)
  list(GET pair 1 alone)
  list(GET pair 2 back)
  file(WRITE ${OUT}/repo/qvd_meta124_${name}_a.xml "${orders}")
  file(WRITE ${OUT}/repo/qvd_meta124_${name}_b.xml "${orders}")
  again_saved(meta124-${name}-alone qvd_meta124_${name}_a.xml ${alone}.script)
  set(alone_saved "${after}")
  again_saved(meta124-${name} qvd_meta124_${name}_b.xml ${back}.script)
  if(NOT after STREQUAL alone_saved)
    message(FATAL_ERROR "meta124-${name}: the set back saved other than the edit alone:\n${after}\n---\n${alone_saved}")
  endif()
endforeach()
file(READ ${OUT}/repo/qvd_meta124_list-applied_b.xml saved)
expect_match(meta124-list-applied "document" "${saved}" "<ov:DoubleDisplay Format=\"#,##0.000\">")
expect_match(meta124-list-applied "document" "${saved}" "Style=\"Bold\"")
expect_match(meta124-list-applied "document" "${saved}" "Color=\"#FF0000\"")
file(READ ${OUT}/repo/qvd_meta124_renamed-hint_b.xml saved)
expect_match(meta124-renamed-hint "document" "${saved}" "<ov:Lang Culture=\"zh-CN\">选择日期</ov:Lang>")

foreach(name name identifier)
  run_saved(meta124-refused-${name} design qvd_customers.xml meta124-refused-${name}.script)
  expect_match(meta124-refused-${name} "document" "${after}" "<ov:Content>建档时间</ov:Content>")
  expect_match(meta124-refused-${name} "document" "${after}" "<ov:FieldName>created_at</ov:FieldName>")
  expect_match(meta124-refused-${name} "output" "${out}" "result 1\nsaved ")
endforeach()
