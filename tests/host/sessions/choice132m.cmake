# Table-metadata designer: a choice of the field editors that resets other
# settings gives back, for the whole run, what each value held when the run
# left it: across openings of the field's dialogs, with 应用 between the
# steps or without. The data type gives back the input length (of a field
# read and of one added in the run), the validation kind its page's values,
# the list and detail display type their own settings (an abbreviation's
# length, a normal display's escaping, a number's format), the hint kind its
# text, the control kind the query mode.
file(READ ${REPO}/qvd_customers.xml customers)
file(READ ${REPO}/qvd_orders.xml orders)
set(name_detail "<ov:ListDetail ListWidth=\"200\" Search=\"true\"/>")
string(REPLACE "${name_detail}" "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:ListDisplay>\
<ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"20\" AbbrString=\"..\"/></ov:ListDisplay></ov:ListDetail>" abbr
               "${customers}")
string(REPLACE "${name_detail}" "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:ListDisplay>\
<ov:NormalDisplay EscapeString=\"false\"/></ov:ListDisplay></ov:ListDetail>" escape "${customers}")
string(REPLACE "${name_detail}" "<ov:ListDetail ListWidth=\"200\" Search=\"true\"><ov:DetailDisplay>\
<ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"20\" AbbrString=\"..\"/></ov:DetailDisplay></ov:ListDetail>"
               detail_abbr "${customers}")
string(REPLACE "<ov:ListDetail ListWidth=\"100\"/>" "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay>\
<ov:DoubleDisplay Format=\"#,##0.000\"/></ov:ListDisplay></ov:ListDetail>" number "${orders}")
foreach(text abbr escape number detail_abbr)
  if(${text} STREQUAL customers OR ${text} STREQUAL orders)
    message(FATAL_ERROR "choice132m: the ${text} fixture changed nothing in its example")
  endif()
endforeach()

# choice132m_run(NAME TEXT SCRIPT APPLIES): the designer run by SCRIPT on a
# document holding TEXT, with every 应用 of the script ("all"), none of them
# ("none"), or all but the first ("later"); `after` is what it saved.
function(choice132m_run name text script applies)
  file(READ ${SCRIPTS}/${script}.script steps)
  if(applies STREQUAL "none")
    string(REPLACE "click 5000\n" "" steps "${steps}")
  elseif(applies STREQUAL "later")
    string(FIND "${steps}" "click 5000\n" at)
    string(SUBSTRING "${steps}" 0 ${at} head)
    math(EXPR at "${at} + 11")
    string(SUBSTRING "${steps}" ${at} -1 tail)
    set(steps "${head}${tail}")
  endif()
  file(WRITE ${OUT}/${name}.script "${steps}")
  string(REPLACE "-" "_" id "${name}")
  file(WRITE ${OUT}/repo/qvd_${id}.xml "${text}")
  execute_process(COMMAND ${HOST} design ${OUT}/repo/qvd_${id}.xml --script ${OUT}/${name}.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${rc}\n${out}${err}")
  endif()
  expect_match(${name} "output" "${out}" "result 1\nsaved ")
  expect_check(${name} qvd_${id}.xml)
  file(READ ${OUT}/repo/qvd_${id}.xml after)
  set(after "${after}" PARENT_SCOPE)
endfunction()

# The field named `field` of a saved text.
function(choice132m_field text field result)
  string(FIND "${text}" "<ov:FieldName>${field}</ov:FieldName>" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "choice132m: no field ${field} saved:\n${text}")
  endif()
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "</ov:Field>" end)
  string(SUBSTRING "${rest}" 0 ${end} rest)
  set(${result} "${rest}" PARENT_SCOPE)
endfunction()

foreach(applies all later none)
  choice132m_run(choice132m-length-${applies} "${customers}" choice132m-length ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-length-${applies} "the name field" "${field}" "<ov:Length>77</ov:Length>")

  choice132m_run(choice132m-added-length-${applies} "${customers}" choice132m-added-length ${applies})
  choice132m_field("${after}" field1 field)
  expect_match(choice132m-added-length-${applies} "the field added" "${field}" "<ov:Length>30</ov:Length>")

  choice132m_run(choice132m-validation-${applies} "${customers}" choice132m-validation ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-validation-${applies} "the name field" "${field}" "<ov:StringLength Length=\"120\"")

  choice132m_run(choice132m-abbr-${applies} "${abbr}" choice132m-abbr ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-abbr-${applies} "the name field" "${field}" "<ov:AbbrDisplay [^>]*MaxLength=\"25\"")

  choice132m_run(choice132m-escape-${applies} "${escape}" choice132m-escape ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-escape-${applies} "the name field" "${field}" "<ov:NormalDisplay EscapeString=\"true\"")

  choice132m_run(choice132m-number-${applies} "${number}" choice132m-number ${applies})
  expect_match(choice132m-number-${applies} "document" "${after}" "<ov:DoubleDisplay Format=\"#,##0.0\"")

  choice132m_run(choice132m-detail-abbr-${applies} "${detail_abbr}" choice132m-detail-abbr ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-detail-abbr-${applies} "the name field" "${field}"
               "<ov:DetailDisplay>[ \t\r\n]*<ov:AbbrDisplay [^>]*MaxLength=\"25\"")

  choice132m_run(choice132m-query-kind-${applies} "${customers}" choice132m-query-kind ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-query-kind-${applies} "the name field" "${field}" "<ov:Control Control=\"Text\"")
  expect_match(choice132m-query-kind-${applies} "the name field" "${field}" "Search=\"only\"")

  choice132m_run(choice132m-hint-${applies} "${customers}" choice132m-hint ${applies})
  choice132m_field("${after}" name field)
  expect_match(choice132m-hint-${applies} "the name field" "${field}"
               "<ov:Hint Position=\"PlaceHolder\">[ \t\r\n]*<ov:Content>请输入名称</ov:Content>")
endforeach()
