# References: every id that open content names stays on its object, and no
# save writes what our reader refuses. Ids of every spelling (markup
# characters, a tab, a line feed) read and written back once; references from
# elements of another namespace; ids on the objects a module's and a
# workflow's untouched save writes (statistics field, the source's detail,
# child table, mobile part, resolver holders); elements named inside each
# other that a deletion (or a code table's change of kind) takes away, held
# by the open content once each.

# ref134_format(NAME DOCUMENT): `format` takes the document, and its text is a
# fixed point of `format`; `formatted` is that text.
function(ref134_format name document)
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} RESULT_VARIABLE rc OUTPUT_VARIABLE first
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: format refused the document: ${first}${err}")
  endif()
  file(WRITE ${OUT}/${name}-formatted.xml "${first}")
  execute_process(COMMAND ${HOST} format ${OUT}/${name}-formatted.xml RESULT_VARIABLE rc OUTPUT_VARIABLE second
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT second STREQUAL first)
    message(FATAL_ERROR "${name}: format is not a fixed point:\n${first}\n---\n${second}${err}")
  endif()
  set(formatted "${first}" PARENT_SCOPE)
endfunction()

# ref134_once(NAME TEXT ID): TEXT holds the attribute id="ID" once.
function(ref134_once name text id)
  string(REPLACE " id=\"${id}\"" "\n" marked "${text}")
  string(REGEX MATCHALL "\n" found "${marked}")
  string(REGEX MATCHALL "\n" lines "${text}")
  list(LENGTH found all)
  list(LENGTH lines before)
  math(EXPR count "${all} - ${before}")
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: the id \"${id}\" is written ${count} times:\n${text}")
  endif()
endfunction()

file(READ ${REPO}/qvct_orders.xml table)

# An id of each spelling on the filter, named from open content: format and
# an untouched save write it as read, once.
set(spelling_1 "paid&amp;open")
set(spelling_2 "a&lt;b")
set(spelling_3 "a&quot;b")
set(spelling_4 "a&#x9;b")
set(spelling_5 "a&#xA;b")
set(spelling_6 "a&gt;b")
foreach(i RANGE 1 6)
  set(id "${spelling_${i}}")
  # The writers leave '>' unescaped in an attribute value.
  string(REPLACE "&gt;" ">" written "${id}")
  string(REPLACE "<ov:FilterSql " "<ov:FilterSql id=\"${id}\" " text "${table}")
  string(REPLACE "</ov:Orvex>" "<ov:Other href=\"#${id}\"/></ov:Orvex>" text "${text}")
  file(WRITE ${OUT}/repo/qvct_ref134_spelling${i}.xml "${text}")
  ref134_format(ref134-spelling${i} qvct_ref134_spelling${i}.xml)
  again_saved(ref134-spelling${i}-untouched qvct_ref134_spelling${i}.xml codetable-resave.script)
  expect_match(ref134-spelling${i}-untouched "document" "${after}" "<ov:Other href=\"#")
  ref134_once(ref134-spelling${i}-untouched "${after}" "${written}")
endforeach()

# An empty reference names no id: refused, the attribute named.
string(REPLACE "<ov:FilterSql " "<ov:FilterSql id=\"\" " empty "${table}")
string(REPLACE "</ov:Orvex>" "<ov:Other href=\"#\"/></ov:Orvex>" empty "${empty}")
file(WRITE ${OUT}/repo/qvct_ref134_empty.xml "${empty}")
check_refuses(ref134-empty qvct_ref134_empty.xml "href=\"#\"")

# A reference from an element of another namespace.
string(REPLACE "<ov:FilterSql " "<ov:FilterSql id=\"paid\" " foreign "${table}")
string(REPLACE "</ov:Orvex>" "<n:Audit xmlns:n=\"urn:n\"><n:Checked href=\"#paid\"/></n:Audit></ov:Orvex>" foreign
               "${foreign}")
file(WRITE ${OUT}/repo/qvct_ref134_foreign.xml "${foreign}")
ref134_format(ref134-foreign qvct_ref134_foreign.xml)
expect_match(ref134-foreign "format" "${formatted}" "<ov:FilterSql id=\"paid\" ")
again_saved(ref134-foreign-untouched qvct_ref134_foreign.xml codetable-resave.script)
expect_match(ref134-foreign-untouched "document" "${after}" "<ov:FilterSql id=\"paid\" ")
expect_match(ref134-foreign-untouched "document" "${after}" "<n:Checked href=\"#paid\"/>")

# The code table, its cache dependency and the day change in it named; the
# kind changed to a data view: the open content holds each as read, each id
# once, and the save reads back.
string(REPLACE "<ov:KnVolumeDataXmlCodeTable " "<ov:KnVolumeDataXmlCodeTable id=\"ct\" " kinds "${table}")
string(REPLACE "<ov:CacheDependency>" "<ov:CacheDependency id=\"cache\">" kinds "${kinds}")
string(REPLACE "<ov:DayChange " "<ov:DayChange id=\"day\" " kinds "${kinds}")
string(REPLACE "</ov:Orvex>"
               "<n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#ct\"/><ov:Other href=\"#cache\"/><ov:Other href=\"#day\"/></n:Audit></ov:Orvex>"
               kinds "${kinds}")
file(WRITE ${OUT}/repo/qvct_ref134_kind.xml "${kinds}")
ref134_format(ref134-kind qvct_ref134_kind.xml)
again_saved(ref134-kind qvct_ref134_kind.xml codetable-dataview.script)
expect_match(ref134-kind "document" "${after}" "FileName=\"bdv_order_totals\"|order_totals")
ref134_once(ref134-kind "${after}" "cache")
ref134_once(ref134-kind "${after}" "day")

# The field 创建时间 of the customers, its display name and that caption's
# content named; the field deleted.
file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "<ov:Field DataType=\"DateTime\" IsEmpty=\"true\">" "<ov:Field id=\"created\" DataType=\"DateTime\" IsEmpty=\"true\">"
               created "${customers}")
string(REPLACE "<ov:NickName>created</ov:NickName>\n\t\t\t<ov:DisplayName>\n\t\t\t\t<ov:Content>创建时间</ov:Content>"
               "<ov:NickName>created</ov:NickName>\n\t\t\t<ov:DisplayName id=\"created-display\">\n\t\t\t\t<ov:Content id=\"created-caption\">创建时间</ov:Content>"
               created "${created}")
expect_match(ref134-created "example" "${created}" "id=\"created-caption\"")
# The open content in the first field's list settings, as a decoration of
# its link display.
string(REPLACE "<ov:ListDetail ListWidth=\"80\" Search=\"false\"/>"
               "<ov:ListDetail ListWidth=\"80\" Search=\"false\"><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/><n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#created\"/><ov:Other href=\"#created-display\"/><ov:Other href=\"#created-caption\"/></n:Audit></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>"
               created "${created}")
expect_match(ref134-created "example" "${created}" "<n:Audit")
file(WRITE ${OUT}/repo/qvd_ref134_created.xml "${created}")
ref134_format(ref134-created qvd_ref134_created.xml)
again_saved(ref134-created qvd_ref134_created.xml ref134-delete-created.script)
expect_no_match(ref134-created "${after}" "<ov:Field [^>]*DataType=\"DateTime\"" "the field deleted is saved")
expect_match(ref134-created "document" "${after}" "<ov:Other DataType=\"DateTime\"")
ref134_once(ref134-created "${after}" "created-display")
ref134_once(ref134-created "${after}" "created-caption")

# A module's first statistics field and its source's detail; a child table;
# a mobile part: an untouched save keeps their ids.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:StatField NickName=\"amount\"" "<ov:StatField id=\"stat\" NickName=\"amount\"" module "${orders}")
string(REPLACE "<ov:Detail UpdateMode=\"Merge\">" "<ov:Detail id=\"detail\" UpdateMode=\"Merge\">" module "${module}")
string(REPLACE "</ov:Module>"
               "<ov:Log LogRegName=\"l\"><n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#stat\"/><ov:Other href=\"#detail\"/></n:Audit></ov:Log></ov:Module>"
               module "${module}")
file(WRITE ${OUT}/repo/qvm_ref134_orders.xml "${module}")
ref134_format(ref134-orders qvm_ref134_orders.xml)
again_saved(ref134-orders qvm_ref134_orders.xml module-save.script)
expect_match(ref134-orders "document" "${after}" "<ov:StatField id=\"stat\" NickName=\"amount\"")
expect_match(ref134-orders "document" "${after}" "<ov:Detail id=\"detail\" UpdateMode=\"Merge\">")

file(READ ${REPO}/qvm_order_overview.xml overview)
string(FIND "${overview}" "<ov:ChildTable>" first)
string(SUBSTRING "${overview}" 0 ${first} head)
string(SUBSTRING "${overview}" ${first} -1 tail)
string(SUBSTRING "${tail}" 15 -1 tail)
set(child "${head}<ov:ChildTable id=\"child\">${tail}")
string(REPLACE "</ov:Module>"
               "<ov:Log LogRegName=\"l\"><n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#child\"/></n:Audit></ov:Log></ov:Module>"
               child "${child}")
file(WRITE ${OUT}/repo/qvm_ref134_child.xml "${child}")
ref134_format(ref134-child qvm_ref134_child.xml)
again_saved(ref134-child qvm_ref134_child.xml module-save.script)
expect_match(ref134-child "document" "${after}" "<ov:ChildTable id=\"child\"")

file(READ ${REPO}/qvm_customers.xml customers_module)
string(REPLACE "<ov:Mobile>" "<ov:Mobile id=\"mobile\">" mobile "${customers_module}")
string(REPLACE "</ov:Module>"
               "<ov:Log LogRegName=\"l\"><n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#mobile\"/></n:Audit></ov:Log></ov:Module>"
               mobile "${mobile}")
file(WRITE ${OUT}/repo/qvm_ref134_mobile.xml "${mobile}")
ref134_format(ref134-mobile qvm_ref134_mobile.xml)
again_saved(ref134-mobile qvm_ref134_mobile.xml module-save.script)
expect_match(ref134-mobile "document" "${after}" "<ov:Mobile id=\"mobile\">")

# The task edit content's table resolver, named from open content in the
# place of the table's metadata.
file(READ ${REPO}/qvwe_order_approval.xml content)
string(REPLACE "<ov:TableResolver>" "<ov:TableResolver id=\"resolver\">" content "${content}")
string(REGEX REPLACE "<ov:SingleKnXmlMetaData[^>]*></ov:SingleKnXmlMetaData>"
               "<n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#resolver\"/></n:Audit>" content "${content}")
expect_match(ref134-content "example" "${content}" "<n:Audit")
file(WRITE ${OUT}/repo/qvwe_ref134.xml "${content}")
ref134_format(ref134-content qvwe_ref134.xml)
again_saved(ref134-content qvwe_ref134.xml wfprocess-ok.script)
expect_match(ref134-content "document" "${after}" "<ov:TableResolver id=\"resolver\">")

# The creator's main business table's resolver, named from open content that
# stands as the other table's resolver.
file(READ ${REPO}/qvwc_order_approval.xml creator)
string(FIND "${creator}" "<ov:Resolver>" first)
string(SUBSTRING "${creator}" 0 ${first} head)
string(SUBSTRING "${creator}" ${first} -1 tail)
string(SUBSTRING "${tail}" 13 -1 tail)
set(creator "${head}<ov:Resolver id=\"resolver\">${tail}")
string(REGEX REPLACE "(<ov:Content IsMain=\"false\">[\t\n]*)<ov:Resolver>[^<]*<ov:KnVolumeDataXmlResolver[^>]*></ov:KnVolumeDataXmlResolver>[^<]*</ov:Resolver>"
       "\\1<ov:Resolver><n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#resolver\"/></n:Audit></ov:Resolver>" creator
       "${creator}")
expect_match(ref134-creator "example" "${creator}" "<n:Audit")
file(WRITE ${OUT}/repo/qvwc_ref134.xml "${creator}")
ref134_format(ref134-creator qvwc_ref134.xml)
again_saved(ref134-creator qvwc_ref134.xml wfcreator-ok.script)
expect_match(ref134-creator "document" "${after}" "<ov:Resolver id=\"resolver\">")
expect_match(ref134-creator "document" "${after}" "<ov:Other href=\"#resolver\"/>")
