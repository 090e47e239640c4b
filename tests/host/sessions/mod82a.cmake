# Module designer: a save carries what it read into the kind it writes, and
# an edit lands on the table it was made on.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

set(read_right "<ov:DataRight><ov:RegDataRight>reg_orders</ov:RegDataRight></ov:DataRight>")
set(tab_sheets "<ov:TabSheets><ov:CodeTabSheet CodeRegName=\"loomer___qvct_orders\" NickName=\"paid\"/></ov:TabSheets>")
set(ws "[ \t\r\n]*")

# A master-detail source of the kind without statistics is written in the
# designer's kind with its registered data right, tab sheets and metadata
# flag; its detail table keeps how it is updated.
file(READ ${REPO}/qvm_orders.xml stored)
string(REPLACE "<ov:Detail UpdateMode=\"Merge\">" "<ov:Detail UpdateMode=\"DelIns\">" stored "${stored}")
string(REPLACE "MasterDetailDbStatSource" "MasterDetailDbSource" stored "${stored}")
string(REPLACE "<ov:MasterDetailDbSource " "<ov:MasterDetailDbSource UseMetaData=\"false\" " stored "${stored}")
string(REPLACE "<ov:FilterSql NeedParse=\"true\"" "${read_right}${tab_sheets}<ov:FilterSql NeedParse=\"true\""
               stored "${stored}")
string(REGEX REPLACE "<ov:Stat [^>]*>.*</ov:Stat>" "" stored "${stored}")
expect_match(module-source-carried "example" "${stored}" "<ov:MasterDetailDbSource UseMetaData")
file(WRITE ${OUT}/repo/qvm_orders_plain.xml "${stored}")
again_saved(module-source-carried qvm_orders_plain.xml module-save.script)
expect_match(module-source-carried "document" "${after}" "<ov:MasterDetailDbStatSource [^>]*UseMetaData=\"false\"")
expect_match(module-source-carried "document" "${after}" "<ov:Detail UpdateMode=\"DelIns\">")
expect_match(module-source-carried "document" "${after}"
             "<ov:DataRight>${ws}<ov:RegDataRight>reg_orders</ov:RegDataRight>${ws}</ov:DataRight>${ws}<ov:TabSheets>")

# A single table made a master-detail form, keeping the former settings:
# its registered data right goes with it.
file(READ ${REPO}/qvm_customers.xml stored)
string(REGEX REPLACE "<ov:DataRight>.*</ov:DataRight>" "${read_right}" stored "${stored}")
expect_match(module-kind-keeps-right "example" "${stored}" "RegDataRight")
file(WRITE ${OUT}/repo/qvm_customers.xml "${stored}")
again_saved(module-kind-keeps-right qvm_customers.xml module-detail.script)
expect_match(module-kind-keeps-right "document" "${after}"
             "<ov:MasterDetailDbStatSource .*<ov:RegDataRight>reg_orders</ov:RegDataRight>")

# Two detail tables on the one metadata document: deleting the first leaves
# the second with its own child table, not the first's operators.
file(READ ${REPO}/qvm_orders.xml stored)
string(FIND "${stored}" "<ov:Detail IsFix" meta_at)
string(FIND "${stored}" "</ov:MasterDetailMetaData>" meta_end)
math(EXPR meta_length "${meta_end} - ${meta_at}")
string(SUBSTRING "${stored}" ${meta_at} ${meta_length} meta_detail)
string(REPLACE "</ov:MasterDetailMetaData>" "${meta_detail}</ov:MasterMultiDetailMetaData>" stored "${stored}")
string(REPLACE "<ov:MasterDetailMetaData>" "<ov:MasterMultiDetailMetaData>" stored "${stored}")
string(REGEX MATCH "<ov:Detail UpdateMode=\"Merge\">.*</ov:Detail>" child "${stored}")
string(REPLACE "${child}" "" stored "${stored}")
string(REPLACE "<ov:Detail UpdateMode=\"Merge\">" "<ov:ChildTable UpdateMode=\"Merge\">" child "${child}")
string(REPLACE "</ov:Detail>" "</ov:ChildTable>" child "${child}")
string(REPLACE "<ov:InsertOperator/>" "<ov:InsertDetailOperator DialogWidth=\"1\" DialogHeight=\"2\"/>" first_child
               "${child}")
string(REPLACE "Name=\"订单明细\"" "Name=\"明细二\"" second_child "${child}")
string(REPLACE "<ov:Stat " "${first_child}${second_child}<ov:Stat " stored "${stored}")
string(REPLACE "MasterDetailDbStatSource" "MasterMultiDetailDbStatSource" stored "${stored}")
string(REPLACE "MasterResolver>" "Resolver>" stored "${stored}")
expect_match(module-delete-first-detail "example" "${stored}" "InsertDetailOperator.*明细二")
file(WRITE ${OUT}/repo/qvm_orders_twice.xml "${stored}")
execute_process(COMMAND ${HOST} check ${OUT}/repo/qvm_orders_twice.xml OUTPUT_VARIABLE check_out)
expect_match(module-delete-first-detail "the document made" "${check_out}" "^ok")
again_saved(module-delete-first-detail qvm_orders_twice.xml mod82a-delete-first-detail.script)
expect_match(module-delete-first-detail "document" "${after}" "<ov:Relation Name=\"明细二\"")
expect_no_match(module-delete-first-detail "${after}" "InsertDetailOperator"
                "the deleted table's operators moved to the other")

# A mobile row template read from a template file, and an insert page read
# with the edit settings of the detail tables' kind, keep what they hold.
file(READ ${REPO}/qvm_customers.xml stored)
string(REGEX MATCH "<ov:RowDisplay[^>]*>[^<]*</ov:RowDisplay>" row_template "${stored}")
expect_match(module-single-pages-kept "example" "${row_template}" "RowDisplay")
string(REPLACE "${row_template}" "<ov:RowDisplay ContentType=\"TemplateFile\">rows/customer.html</ov:RowDisplay>"
               stored "${stored}")
string(REGEX REPLACE "<ov:Item Style=\"Insert\"[^>]*/>"
       "<ov:Item Style=\"Insert\"><ov:PageData><ov:NormalMultiEditData DialogMode=\"true\" NormalCancelCaption=\"放弃\"><ov:Header ContentType=\"TemplateFile\">head.html</ov:Header></ov:NormalMultiEditData></ov:PageData></ov:Item>"
       stored "${stored}")
expect_match(module-single-pages-kept "example" "${stored}" "NormalCancelCaption")
file(WRITE ${OUT}/repo/qvm_customers_pages.xml "${stored}")
again_saved(module-single-pages-kept qvm_customers_pages.xml module-save.script)
expect_match(module-single-pages-kept "document" "${after}"
             "<ov:RowDisplay ContentType=\"TemplateFile\">rows/customer.html</ov:RowDisplay>")
expect_match(module-single-pages-kept "document" "${after}"
             "<ov:NormalMultiEditData [^>]*DialogMode=\"true\"[^>]*NormalCancelCaption=\"放弃\"[^>]*>${ws}<ov:Header ContentType=\"TemplateFile\">head.html</ov:Header>")
