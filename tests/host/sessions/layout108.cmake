# The text every save and `format` write: the root declares the five
# namespaces of the one table before its own attributes, the text ends with
# the root's end tag without a line break after it, and open content keeps
# every namespace it uses, as a user meets them.
set(table "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:ov=\"urn:loomerlib:documents\"")

# The document `id` of the examples as stored in that layout.
function(stored_in_layout id out_var)
  file(READ ${REPO}/${id}.xml text)
  string(REGEX REPLACE "<ov:Orvex [^>]*version=" "<ov:Orvex ${table} version=" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Saved with OK and no edit, each designer's document keeps its first, second
# and last lines byte for byte, and `format` writes it so as well.
foreach(case "qvd_orders;keep86-untouched.script" "qvct_orders;meta92-codetable-ok.script"
             "qves_customers;easysearch-untouched-save.script" "qvwc_order_approval;wfcreator-ok.script"
             "qvwr_order_approval;wfcontent-ok.script" "qvwe_order_approval;wfprocess-ok.script")
  list(GET case 0 id)
  list(GET case 1 script)
  stored_in_layout(${id} stored)
  file(WRITE ${OUT}/repo/${id}.xml "${stored}")
  again_saved(layout-${id} ${id}.xml ${script})
  string(REGEX MATCH "^[^\n]*\n[^\n]*\n" head "${stored}")
  string(LENGTH "${head}" head_length)
  string(SUBSTRING "${after}" 0 ${head_length} saved_head)
  if(NOT saved_head STREQUAL head)
    message(FATAL_ERROR "layout-${id}: the first two lines changed:\n${saved_head}")
  endif()
  if(NOT after MATCHES "\n</ov:Orvex>$")
    message(FATAL_ERROR "layout-${id}: the text does not end with the root's end tag on its own line")
  endif()
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${id}.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted)
  string(SUBSTRING "${formatted}" 0 ${head_length} formatted_head)
  if(NOT rc EQUAL 0 OR NOT formatted_head STREQUAL head OR NOT formatted MATCHES "\n</ov:Orvex>$")
    message(FATAL_ERROR "layout-${id}: format does not write the layout: ${rc}\n${formatted}")
  endif()
endforeach()

# A document stored with its root declaring only the documents' namespace
# and ending with a line break is written in the layout by its first save.
file(COPY ${REPO}/qvd_orders.xml DESTINATION ${OUT}/repo)
again_saved(layout-first-save qvd_orders.xml read95-rename.script)
expect_match(layout-first-save "document" "${after}"
             "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n<ov:Orvex ${table} version=\"1.0\">\n")
expect_match(layout-first-save "document" "${after}" "\n</ov:Orvex>$")

# A rule of another namespace as an easy search's data right, typed by
# xsi:type under the prefix xsd the root binds, keeps xsd bound to what the
# root bound it to after `format` and after the designer's OK, also where
# that is not the namespace the written root binds to xsd.
file(READ ${REPO}/qves_customers.xml customers)
foreach(case "2001;http://www.w3.org/2001/XMLSchema" "1999;http://www.w3.org/1999/XMLSchema")
  list(GET case 0 year)
  list(GET case 1 schema)
  string(REPLACE "<ov:Orvex " "<ov:Orvex xmlns:xsd=\"${schema}\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 ruled "${customers}")
  string(REPLACE "<ov:EmptyDataRight AllowAll=\"true\"/>"
                 "<f:Rule xmlns:f=\"urn:rules\" xsi:type=\"xsd:string\" f:kind=\"xsd:token\">own</f:Rule>"
                 ruled "${ruled}")
  file(WRITE ${OUT}/repo/qves_ruled${year}.xml "${ruled}")
  execute_process(COMMAND ${HOST} format ${OUT}/repo/qves_ruled${year}.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ruled-${year}: format refused the document: ${formatted}${err}")
  endif()
  again_saved(ruled-${year} qves_ruled${year}.xml easysearch-untouched-save.script)
  foreach(written "${formatted}" "${after}")
    string(REGEX MATCH "<f:Rule [^>]*>" rule "${written}")
    if(year STREQUAL "2001")
      # The root binds xsd so in the layout.
      expect_match(ruled-${year} "written text" "${written}" "<ov:Orvex [^>]*xmlns:xsd=\"${schema}\"")
    else()
      expect_match(ruled-${year} "rule" "${rule}" "xmlns:xsd=\"${schema}\"")
    endif()
    expect_match(ruled-${year} "rule" "${rule}" "xsi:type=\"xsd:string\" f:kind=\"xsd:token\"")
  endforeach()
endforeach()

# `check` and `format` on what a person may write by hand: a reference to a
# reference reads as what the chain ends at, a loop and an id given twice
# are refused at their line, a decimal bound is written as xsd:double
# writes a number.
file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:TableDesc>" "<ov:TableDesc id=\"a\">" chained "${orders}")
# The first field's caption refers to the table's, the second's to the first's.
foreach(reference "id=\"b\" href=\"#a\"" "href=\"#b\"")
  string(FIND "${chained}" "<ov:DisplayName>" first)
  string(SUBSTRING "${chained}" ${first} -1 rest)
  string(FIND "${rest}" "</ov:DisplayName>" length)
  math(EXPR length "${length} + 17")
  string(SUBSTRING "${rest}" 0 ${length} display)
  string(REPLACE "${display}" "<ov:DisplayName ${reference}/>" chained "${chained}")
endforeach()
file(WRITE ${OUT}/repo/qvd_chained.xml "${chained}")
execute_process(COMMAND ${HOST} format ${OUT}/repo/qvd_chained.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "chained: format refused the document: ${formatted}${err}")
endif()
string(REGEX MATCHALL "<ov:Content>销售订单</ov:Content>" captions "${formatted}")
list(LENGTH captions count)
if(count LESS 3)
  message(FATAL_ERROR "chained: a reference to a reference does not read as the table's caption:\n${formatted}")
endif()
string(REGEX REPLACE "<ov:TableDesc>[^/]*/ov:Content>[ \t\n]*</ov:TableDesc>" "<ov:TableDesc id=\"x\" href=\"#x\"/>"
       looped "${orders}")
file(WRITE ${OUT}/repo/qvd_looped.xml "${looped}")
check_refuses(looped qvd_looped.xml "qvd_looped.xml:4: .*the reference \"#x\" refers to its own element")
string(REPLACE "<ov:TableDesc>" "<ov:TableDesc id=\"t\">" twice "${orders}")
string(REPLACE "<ov:DoubleRange " "<ov:DoubleRange id=\"t\" " twice "${twice}")
file(WRITE ${OUT}/repo/qvd_twice.xml "${twice}")
check_refuses(twice qvd_twice.xml "qvd_twice.xml:53: .*the id \"t\" is also the id of the element of line 4")
string(REPLACE "<ov:DoubleRange LowValue=\"0\"/>" "<ov:DoubleRange LowValue=\"0x10\"/>" hexadecimal "${orders}")
file(WRITE ${OUT}/repo/qvd_hexadecimal.xml "${hexadecimal}")
check_refuses(hexadecimal qvd_hexadecimal.xml
              "the attribute LowValue=\"0x10\" of the element <ov:DoubleRange> is not a decimal number")
