# References (href="#id") and the ids that open content names, as a user
# meets them: a save and `format` write text our own reader reads, and an
# element that refers reads as the element it names.
file(READ ${REPO}/qvct_orders.xml orders)
set(dependency "<ov:CacheDependency>\n\t\t\t<ov:DayChange Days=\"1\"/>\n\t\t</ov:CacheDependency>")
set(weekly "<ov:Other id=\"weekly\"><ov:DayChange Days=\"7\"/></ov:Other>\n</ov:Orvex>")

# `format` of FILE (in the repository folder) into `formatted`, which must
# succeed and read back.
function(format_reads name file)
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${file} RESULT_VARIABLE rc OUTPUT_VARIABLE formatted
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: format failed: ${err}")
  endif()
  file(WRITE ${OUT}/repo/formatted/${file} "${formatted}")
  expect_check(${name} formatted/${file})
  set(formatted "${formatted}" PARENT_SCOPE)
endfunction()

# The filter that open content names by its id, emptied in the designer:
# the open content holds the filter as it read in place of its reference.
string(REPLACE "<ov:FilterSql NeedParse" "<ov:FilterSql id=\"paid\" NeedParse" named "${orders}")
string(REPLACE "</ov:Orvex>" "<n:Audit xmlns:n=\"urn:n\"><ov:Other href=\"#paid\"/></n:Audit>\n</ov:Orvex>" named
               "${named}")
file(WRITE ${OUT}/repo/qvct_named.xml "${named}")
expect_check(named-before qvct_named.xml)
again_saved(filter-emptied qvct_named.xml ref128-filter-emptied.script)
expect_match(filter-emptied "document" "${after}" "<ov:Other NeedParse=\"false\" SQLInject=\"true\">paid = 1</ov:Other>")
expect_no_match(filter-emptied "${after}" "<ov:FilterSql" "the emptied filter is written")

# A reference written with white space between its tags is the element it
# names; with text of its own it is refused at its line.
string(REPLACE "${dependency}" "<ov:CacheDependency href=\"#weekly\">\n\t\t</ov:CacheDependency>" blank "${orders}")
string(REPLACE "</ov:Orvex>" "${weekly}" blank "${blank}")
file(WRITE ${OUT}/repo/qvct_blank.xml "${blank}")
format_reads(blank-reference qvct_blank.xml)
expect_match(blank-reference "format" "${formatted}" "<ov:CacheDependency>\n[\t ]*<ov:DayChange Days=\"7\"(/>|></ov:DayChange>)")
string(REPLACE ">paid = 1</ov:FilterSql>" " href=\"#weekly\">paid = 1</ov:FilterSql>" own "${blank}")
file(WRITE ${OUT}/repo/qvct_own.xml "${own}")
check_refuses(own-content qvct_own.xml
              "qvct_own.xml:4: the element <ov:FilterSql> refers to another by href=\"#weekly\" and holds content")

# Open content before the code table, holding an instruction with '>' and
# '<' before its reference: the id it names is written back.
string(REPLACE "\t<ov:KnVolumeDataXmlCodeTable" "<n:Audit xmlns:n=\"urn:n\"><?keep a > b <c?><ov:Other href=\"#paid\"/></n:Audit>\n\t<ov:KnVolumeDataXmlCodeTable" instruction "${orders}")
string(REPLACE "<ov:FilterSql NeedParse" "<ov:FilterSql id=\"paid\" NeedParse" instruction "${instruction}")
file(WRITE ${OUT}/repo/qvct_instruction.xml "${instruction}")
format_reads(instruction qvct_instruction.xml)
expect_match(instruction "format" "${formatted}" "<ov:FilterSql id=\"paid\" NeedParse=\"false\"")

# A filter that names one in open content whose attribute's prefix is
# declared around it: it reads, and so does what `format` writes.
string(REPLACE "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\">paid = 1</ov:FilterSql>"
               "<ov:FilterSql href=\"#paid\"/>" prefixed "${orders}")
string(REPLACE "</ov:Orvex>" "<n:Note xmlns:n=\"urn:n\" xmlns:a=\"urn:a\"><ov:Filter id=\"paid\" a:reviewed=\"yes\" NeedParse=\"false\">paid = 1</ov:Filter></n:Note>\n</ov:Orvex>" prefixed "${prefixed}")
file(WRITE ${OUT}/repo/qvct_prefixed.xml "${prefixed}")
format_reads(prefixed qvct_prefixed.xml)
expect_match(prefixed "format" "${formatted}" ">paid = 1</ov:FilterSql>")

# A literal element of a module named from open content keeps its id through
# `format` and through a save without an edit.
file(READ ${REPO}/qvm_orders.xml module)
string(REPLACE "\t\t</ov:Source>\n"
               "\t\t</ov:Source>\n\t\t<ov:PostObjectCreator><ov:XmlPostDataSetCreator id=\"pc\"><a b=\"1\">t</a></ov:XmlPostDataSetCreator></ov:PostObjectCreator>\n"
               literal "${module}")
string(REPLACE "\t</ov:Module>"
               "\t\t<ov:Log LogRegName=\"l\"><n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#pc\"/></n:Note></ov:Log>\n\t</ov:Module>"
               literal "${literal}")
file(WRITE ${OUT}/repo/qvm_literal.xml "${literal}")
expect_check(literal-before qvm_literal.xml)
format_reads(literal qvm_literal.xml)
expect_match(literal "format" "${formatted}" "<ov:XmlPostDataSetCreator id=\"pc\">")
again_saved(literal-saved qvm_literal.xml module-save.script)
expect_match(literal-saved "document" "${after}" "<ov:XmlPostDataSetCreator id=\"pc\">")
