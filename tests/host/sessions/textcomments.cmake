# Comments and processing instructions: an example of each kind with a
# comment before its root, one before the first element inside it and an
# instruction inside that element, saved untouched by its designer, keeps
# each where it stood, as `format` does; a field deleted in the table-metadata
# designer takes the comment before it along, and the others stay.

set(kinds qvct_customers:edit80-codetable-ok qvd_orders:meta92-untouched
          qves_customers:easysearch-untouched-save qvm_orders:textcomments-module-ok
          qvwc_order_approval:wfcreator-ok qvwr_order_approval:wfcontent-ok qvwe_order_approval:wfprocess-ok)
set(root_remark "\n<!-- before the root -->\n<ov:Orvex[^>]*>")
set(first_remark "<ov:Orvex[^>]*>\n\t<!-- before the first element -->\n\t<ov:")
# An instruction inside an element of text stands at the end of its text.
set(inner_remark "<ov:Orvex[^>]*>\n\t<!-- before the first element -->\n\t<ov:[A-Za-z]+[^>]*>\
(\n\t\t<\\?loomer inside\\?>|[^<]*<\\?loomer inside\\?></ov:)")
foreach(entry IN LISTS kinds)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 id)
  list(GET entry 1 script)
  file(READ ${REPO}/${id}.xml text)
  string(REPLACE "?>\n<ov:Orvex" "?>\n<!-- before the root -->\n<ov:Orvex" text "${text}")
  string(REGEX REPLACE "(<ov:Orvex[^>]*>)([\t\n]*<ov:[A-Za-z]+[^>/]*>)" "\\1<!-- before the first element -->\\2<?loomer inside?>"
                       text "${text}")
  file(WRITE ${OUT}/repo/${id}.xml "${text}")
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${id}.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "textcomments-format-${id}: exit ${rc}")
  endif()
  foreach(pattern root_remark first_remark inner_remark)
    expect_match(textcomments-format-${id} "the formatted text" "${formatted}" "${${pattern}}")
  endforeach()
  again_saved(textcomments-${id} ${id}.xml ${script}.script)
  foreach(pattern root_remark first_remark inner_remark)
    expect_match(textcomments-${id} "the saved document" "${after}" "${${pattern}}")
  endforeach()
endforeach()

# 创建时间 (the second field, a comment before it) deleted on the layout tab.
file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "\t\t<ov:Field DataType=\"int\" IsEmpty=\"false\">"
               "\t\t<!-- the created field --><ov:Field DataType=\"DateTime\" IsEmpty=\"true\">\
<ov:FieldName>created</ov:FieldName><ov:NickName>created</ov:NickName>\
<ov:DisplayName><ov:Content>创建时间</ov:Content></ov:DisplayName>\
<ov:Control Control=\"DateTime\" Order=\"15\" DefaultShow=\"All\"/></ov:Field>\n\
\t\t<!-- the customer field --><ov:Field DataType=\"int\" IsEmpty=\"false\">" orders "${orders}")
file(WRITE ${OUT}/repo/qvd_textcomments_delete.xml "${orders}")
again_saved(textcomments-delete qvd_textcomments_delete.xml meta118d-delete.script)
expect_no_match(textcomments-delete "${after}" "the created field|<ov:FieldName>created<" "the deleted field's comment stayed")
expect_match(textcomments-delete "the saved document" "${after}"
             "</ov:Field>\n\t\t<!-- the customer field -->\n\t\t<ov:Field DataType=\"int\"")
