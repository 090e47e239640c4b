# Table-metadata designer, a control set back after another control's real
# edit gives back what it owns and nothing else: each run saves what the
# other edit alone saves. The hint kind after the hint's text was typed; the
# validation kind after a length was typed; the unique flag ticked again, in
# a later opening after 应用, beside the fields chosen that must not all be
# empty; a hidden field's query moved to another field with a default typed,
# 应用, and moved back.
file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:Control Control=\"Date\" Order=\"30\" DefaultShow=\"All\"/>"
               "<ov:Control Control=\"Date\" Order=\"30\" DefaultShow=\"All\"/><ov:Hint Position=\"End\">\
<ov:Lang Culture=\"zh-CN\">选择日期</ov:Lang><ov:Lang Culture=\"en-US\">Pick a date</ov:Lang></ov:Hint>" orders "${orders}")
string(REPLACE "<ov:NotEmpty/>"
               "<ov:SingleValue><ov:Message><ov:Content>订单号重复</ov:Content></ov:Message></ov:SingleValue><ov:NotEmpty/>"
               orders "${orders}")
file(READ ${REPO}/qvd_order_lines.xml lines)

# (name, document text, script of the other edit alone, script with the set back)
foreach(pair "hint;orders;meta124c-hint-typed;meta124c-hint-kind-back"
             "kind;orders;meta124c-length-typed;meta124c-kind-back"
             "unique;orders;meta124c-fields-chosen;meta124c-unique-back"
             "query;lines;meta124c-default-typed;meta124c-query-back")
  list(GET pair 0 name)
  list(GET pair 1 text)
  list(GET pair 2 alone)
  list(GET pair 3 back)
  file(WRITE ${OUT}/repo/qvd_meta124c_${name}_a.xml "${${text}}")
  file(WRITE ${OUT}/repo/qvd_meta124c_${name}_b.xml "${${text}}")
  again_saved(meta124c-${name}-alone qvd_meta124c_${name}_a.xml ${alone}.script)
  set(alone_saved "${after}")
  if(alone_saved STREQUAL "${${text}}")
    message(FATAL_ERROR "meta124c-${name}: the edit alone changed nothing")
  endif()
  again_saved(meta124c-${name} qvd_meta124c_${name}_b.xml ${back}.script)
  if(NOT after STREQUAL alone_saved)
    message(FATAL_ERROR "meta124c-${name}: the set back saved other than the edit alone:\n${after}\n---\n${alone_saved}")
  endif()
endforeach()
file(READ ${OUT}/repo/qvd_meta124c_hint_b.xml saved)
expect_match(meta124c-hint "document" "${saved}" "<ov:Lang Culture=\"zh-CN\">选择日期1</ov:Lang>")
expect_match(meta124c-hint "document" "${saved}" "<ov:Lang Culture=\"en-US\">Pick a date</ov:Lang>")
file(READ ${OUT}/repo/qvd_meta124c_kind_b.xml saved)
expect_match(meta124c-kind "document" "${saved}" "<ov:FixLength Length=\"9\">")
file(READ ${OUT}/repo/qvd_meta124c_unique_b.xml saved)
expect_match(meta124c-unique "document" "${saved}" "<ov:Content>订单号重复</ov:Content>")
file(READ ${OUT}/repo/qvd_meta124c_query_b.xml saved)
expect_match(meta124c-query "document" "${saved}" "order_no</ov:FieldName>.*Search=\"true\".*line_no</ov:FieldName>")
