# A value a designer refuses is held until it is corrected, and a stored
# value no list offers keeps an entry of its own: the table-metadata
# caption, the code table's stored columns and an abbreviation text, the
# module's workflow caption and detail title; and a pick list saved without
# an owner prefix registers its name with "___".

# refuse133_variant(DOCUMENT FROM TO): the example DOCUMENT written into the
# repository with FROM replaced by TO.
function(refuse133_variant document from to)
  file(READ ${REPO}/${document} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "refuse133: ${document} holds no \"${from}\"")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${OUT}/repo/${document} "${text}")
endfunction()

# A caption another field has: refused when left and again at 确定; the
# correction is what is saved.
run_saved(refuse133-caption-taken design qvd_customers.xml refuse133-caption-taken.script)
expect_match(refuse133-caption-taken "document" "${after}" "<ov:Content>客户全称</ov:Content>")
expect_no_match(refuse133-caption-taken "${after}" "<ov:Content>所在城市</ov:Content>.*<ov:Content>所在城市</ov:Content>"
                "the refused caption was saved")

# An empty caption: 应用 refuses it, 取消 asks; nothing is saved.
run(refuse133-caption-empty design qvd_customers.xml refuse133-caption-empty.script 0)
expect_unchanged(refuse133-caption-empty)

# Stored columns the view does not list, shown, chosen away and back: kept.
refuse133_variant(qvct_order_totals.xml "ValueField=\"order_no\" NameField=\"customer_name\""
                  "ValueField=\"legacy_no\" NameField=\"legacy_name\"")
again_saved(refuse133-stored-columns qvct_order_totals.xml refuse133-stored-columns.script)
expect_match(refuse133-stored-columns "document" "${after}" "ValueField=\"legacy_no\" NameField=\"legacy_name\"")

# An abbreviation text no entry begins with, chosen away and back: kept.
refuse133_variant(qvd_customers.xml "<ov:ListDetail ListWidth=\"200\" Search=\"true\"/>"
                  "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:ListDisplay><ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"8\" AbbrString=\"~~\"/></ov:ListDisplay><ov:DetailDisplay><ov:NormalDisplay/></ov:DetailDisplay></ov:ListDetail>")
again_saved(refuse133-abbreviation qvd_customers.xml refuse133-abbreviation.script)
expect_match(refuse133-abbreviation "document" "${after}" "AbbrString=\"~~\"")

# The workflow caption emptied, 确定 from the data-source page: the workflow
# page comes to the front (the script types into its caption box there).
file(COPY ${REPO}/qvwe_order_approval.xml DESTINATION ${OUT}/repo)
run_saved(refuse133-workflow-caption design qvm_orders.xml refuse133-workflow-caption.script)
expect_match(refuse133-workflow-caption "document" "${after}" "提交审批")

# A detail title another table has: one box at 确定, not two.
run_saved(refuse133-detail-title design qvm_orders.xml refuse133-detail-title.script)
expect_match(refuse133-detail-title "document" "${after}" "<ov:Content>订单明细</ov:Content>")

# Without an owner prefix, an untouched save registers the name with "___".
foreach(document qvct_customers.xml qves_customers.xml)
  if(document MATCHES "^qvct")
    set(script refuse133-codetable-ok.script)
  else()
    set(script refuse133-easysearch-ok.script)
  endif()
  string(REGEX REPLACE "\\.xml$" "" id "${document}")
  file(COPY ${REPO}/${document} DESTINATION ${OUT}/repo)
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --volume "" --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "refuse133-${id}-no-prefix: ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${document} after)
  expect_match(refuse133-${id}-no-prefix "document" "${after}" "RegName=\"___${id}\"")
  expect_check(refuse133-${id}-no-prefix ${document})
endforeach()
