# Code tables and easy searches saved through their designers without an
# edit keep what their dialogs show no control for; a user without an owner
# prefix saves the connection unqualified in both designers.

# pick69_variant(NAME DOCUMENT FROM TO...): DOCUMENT of the examples written
# into the repository with each FROM replaced by the TO after it.
function(pick69_variant document)
  file(READ ${REPO}/${document} text)
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} from)
    list(GET pairs ${j} to)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "pick69: ${document} holds no \"${from}\"")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endforeach()
  file(WRITE ${OUT}/repo/${document} "${text}")
endfunction()

file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# An easy search whose data right is registered by name: the data-right
# dialog shows it as a kind of its own, and OK keeps it.
pick69_variant(qves_customers.xml "<ov:EmptyDataRight AllowAll=\"true\"/>" "<ov:RegDataRight>规则</ov:RegDataRight>")
again_saved(easysearch-right-other-kind qves_customers.xml easysearch-right-other-kind.script)
expect_match(easysearch-right-other-kind "document" "${after}" "<ov:RegDataRight>规则</ov:RegDataRight>")

# A stored count of 0 is shown and written back as read.
pick69_variant(qves_customers.xml "TopCount=\"50\"" "TopCount=\"0\"")
again_saved(easysearch-count-untyped qves_customers.xml easysearch-count-untyped.script)
expect_match(easysearch-count-untyped "document" "${after}" "TopCount=\"0\"")

# A simple tree keeps its sort, its filter, its tree's display restriction
# and its tree's data right.
pick69_variant(qves_order_lines.xml
  "Context=\"demo\">" "Context=\"demo\" OrderBy=\"line_no\"><ov:FilterSql NeedParse=\"true\" SQLInject=\"false\">qty = 1</ov:FilterSql>"
  "NameField=\"product\"/>" "NameField=\"product\" RestrictDisplay=\"true\"/><ov:DataRight><ov:OwnerDataRight NickName=\"order_no\"/></ov:DataRight>")
again_saved(easysearch-simple-tree-untouched qves_order_lines.xml easysearch-untouched-save.script)
foreach(kept "OrderBy=\"line_no\"" "<ov:FilterSql NeedParse=\"true\" SQLInject=\"false\">qty = 1</ov:FilterSql>"
             "RestrictDisplay=\"true\"" "<ov:OwnerDataRight NickName=\"order_no\"")
  expect_match(easysearch-simple-tree-untouched "document" "${after}" "${kept}")
endforeach()
expect_check(easysearch-simple-tree-untouched qves_order_lines.xml)

# A standard tree, on metadata of its own with a tree, keeps the sort and
# the filter its mode never shows.
file(READ ${REPO}/qvd_customers.xml tree_metadata)
string(REPLACE "</ov:TableDesc>" "</ov:TableDesc><ov:Tree IdField=\"id\" ParentIdField=\"id\" NameField=\"name\"/>"
               tree_metadata "${tree_metadata}")
file(WRITE ${OUT}/repo/qvd_customers_tree.xml "${tree_metadata}")
file(APPEND ${OUT}/repo/index.txt "qvd_customers_tree\t客户树元数据\n")
pick69_variant(qves_customers.xml
  "<ov:KnVolumeEasySearch " "<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\" "
  "</ov:KnVolumeEasySearch>" "</ov:KnVolumeTreeEasySearch>"
  "FileName=\"qvd_customers\"" "FileName=\"qvd_customers_tree\""
  "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\"></ov:FilterSql>"
  "<ov:FilterSql NeedParse=\"true\" SQLInject=\"false\">vip = 1</ov:FilterSql>")
again_saved(easysearch-standard-tree-untouched qves_customers.xml easysearch-untouched-save.script)
foreach(kept "<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\"" "OrderBy=\"name\""
             "<ov:FilterSql NeedParse=\"true\" SQLInject=\"false\">vip = 1</ov:FilterSql>")
  expect_match(easysearch-standard-tree-untouched "document" "${after}" "${kept}")
endforeach()
expect_check(easysearch-standard-tree-untouched qves_customers.xml)

# A code table's filter keeps its empty-value macro.
pick69_variant(qvct_orders.xml "SQLInject=\"true\">paid = 1" "SQLInject=\"true\" EmptyMarco=\"1 = 1\">paid = 1")
again_saved(codetable-filter-macro qvct_orders.xml codetable-resave.script)
expect_match(codetable-filter-macro "document" "${after}" "EmptyMarco=\"1 = 1\">paid = 1</ov:FilterSql>")

# A new code table or easy search without an owner prefix is saved on the
# chosen metadata with the connection as it is and its name registered with
# the empty prefix ("___" and the name): the two designers agree.
foreach(kind codetable easysearch)
  if(kind STREQUAL "codetable")
    set(id qvct_no_prefix)
  else()
    set(id qves_no_prefix)
  endif()
  execute_process(COMMAND ${HOST} new ${kind} ${id} --repo ${OUT}/repo --volume ""
                          --script ${SCRIPTS}/${kind}-no-owner-prefix.script
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "${kind}-no-owner-prefix: ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${id}.xml after)
  expect_match(${kind}-no-owner-prefix "document" "${after}" "FileName=\"qvd_orders\"")
  expect_match(${kind}-no-owner-prefix "document" "${after}" "RegName=\"___${id}\"[^>]* Context=\"demo\"")
  expect_check(${kind}-no-owner-prefix ${id}.xml)
endforeach()
