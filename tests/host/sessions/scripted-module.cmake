# Scripted sessions of the module designer on the examples: page settings,
# kinds, detail tables and relations, saved and read back by check.

# Module: the desktop pages' list settings and rows per page, saved and
# read back by check.
run_saved(module-desktop-list design qvm_customers.xml module-desktop-list.script)
expect_match(module-desktop-list "document" "${after}" "PageSize=\"20\"")
expect_match(module-desktop-list "document" "${after}" "NoDataCaption=\"暂无客户\"[^>]* OperatorPosition=\"Right\" OperatorWidth=\"120\"")
expect_match(module-desktop-list "document" "${after}" "SaveButtonCaption=\"提交\"")
# Module: a new title through the designer, saved and read back by check.
run_saved(module-title design qvm_customer_tree.xml module-title.script)
expect_match(module-title "document" "${after}" "<ov:Content>客户维护</ov:Content>")
# Module: the tree page's settings through the designer, saved and read back.
run_saved(module-tree-page design qvm_customer_tree.xml module-tree-page.script)
expect_match(module-tree-page "document" "${after}" "DefaultNewRootCaption=\"新建部门\"")
expect_match(module-tree-page "document" "${after}" "DefaultNewChildCaption=\"新建科室\"")
expect_match(module-tree-page "document" "${after}" "ShowUpDownButton=\"false\"")
# Module: mobile page settings through the designer, saved and read back.
run_saved(module-mobile-layout design qvm_customers.xml module-mobile-layout.script)
expect_match(module-mobile-layout "document" "${after}" "<ov:RowDisplay ContentType=\"Text\">&lt;b&gt;{name}&lt;/b&gt;</ov:RowDisplay>")
expect_match(module-mobile-layout "document" "${after}" "<ov:MobileEditData SaveButtonCaption=\"提交\"")

# Module: a new view-model module whose main table is picked in the SQL
# builder over the example connection, saved and read back by check.
execute_process(COMMAND ${HOST} new module qvm_sales --repo ${OUT}/repo --script ${SCRIPTS}/module-sql-builder.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-sql-builder: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvm_sales.xml after)
expect_match(module-sql-builder "document" "${after}" "<ov:SqlStatSource [^>]*Context=\"loomer___demo\"")
expect_match(module-sql-builder "document" "${after}" "FileName=\"qvd_orders\"")
expect_match(module-sql-builder "document" "${after}" "<ov:Sql>SELECT [^<]*FROM &#xD;\n    orders</ov:Sql>")
expect_check(module-sql-builder qvm_sales.xml)

# Module: every example opens in the designer and saves with OK, without a
# message, and what it saved reads back.
file(GLOB modules RELATIVE ${REPO} ${REPO}/qvm_*.xml)
foreach(module ${modules})
  run(module-save-${module} design ${module} module-save.script 0)
  expect_match(module-save-${module} "output" "${out}" "result 1\nsaved ")
  expect_check(module-save ${module})
endforeach()

# Module: the orders example with what the designer has no control for, and
# a detail table whose resolver names another document than its metadata,
# saved with OK: the relation's type, a script without a type, the caption
# of hidden sub-totals, a row-operator style without its style and menu
# caption and both documents come back as read.
file(READ ${REPO}/qvm_orders.xml stored)
string(REPLACE "Type=\"MasterRelation\"" "Type=\"OnlyFill\"" stored "${stored}")
string(REPLACE "UseSubTotal=\"true\"" "UseSubTotal=\"false\"" stored "${stored}")
string(REPLACE "<ov:Item Style=\"List\"/>"
               "<ov:Item Style=\"List\"><ov:PageData><ov:NormalStatListData SubTotalCaption=\"小结\"><ov:RowOperatorStyle FixOperatorIds=\"Update\"/></ov:NormalStatListData></ov:PageData><ov:Script>list.css</ov:Script></ov:Item>"
               stored "${stored}")
string(REPLACE "FileName=\"qvd_order_lines\"/>\n\t\t\t\t\t</ov:Resolver>"
               "FileName=\"qvd_customers\"/>\n\t\t\t\t\t</ov:Resolver>" stored "${stored}")
if(NOT stored MATCHES "OnlyFill" OR NOT stored MATCHES "小结" OR NOT stored MATCHES "\"qvd_customers\"")
  message(FATAL_ERROR "module-kept-as-read: the example no longer has what the session changes")
endif()
file(WRITE ${OUT}/repo/qvm_orders.xml "${stored}")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_orders.xml --script ${SCRIPTS}/module-save.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
  message(FATAL_ERROR "module-kept-as-read: ${rc}\n${out}${err}")
endif()
file(READ ${OUT}/repo/qvm_orders.xml after)
expect_match(module-kept-as-read "document" "${after}" "<ov:Relation Name=\"订单明细\" Type=\"OnlyFill\"")
expect_match(module-kept-as-read "document" "${after}" "<ov:Script>list.css</ov:Script>")
expect_match(module-kept-as-read "document" "${after}" "<ov:RowOperatorStyle FixOperatorIds=\"Update\"[/>]")
expect_match(module-kept-as-read "document" "${after}" "<ov:NormalStatListData [^>]*SubTotalCaption=\"小结\"")
expect_match(module-kept-as-read "document" "${after}" "<ov:KnVolumeLoomerDataXml [^>]*FileName=\"qvd_order_lines\"")
expect_match(module-kept-as-read "document" "${after}"
             "FileName=\"qvd_customers\"[^<]*(</ov:KnVolumeDataXmlResolver>)?[ \t\r\n]*</ov:Resolver>")
expect_check(module-kept-as-read qvm_orders.xml)

# Module: the customers example becomes a master-detail form with a detail
# table on the orders, related by the customer; it reads back and reopens
# with its detail tab.
run_saved(module-detail design qvm_customers.xml module-detail.script)
expect_match(module-detail "document" "${after}" "<ov:MasterFields>id</ov:MasterFields>")
expect_match(module-detail "document" "${after}" "<ov:DetailFields>customer_id</ov:DetailFields>")
execute_process(COMMAND ${HOST} design ${OUT}/repo/qvm_customers.xml --script ${SCRIPTS}/module-detail-reopen.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "module-detail: the saved module does not reopen with its detail tab: ${rc}\n${out}${err}")
endif()

# Module: a custom operation button and a row right added on the operations
# page, saved and read back by check.
run_saved(module-operations-buttons design qvm_customers.xml module-operations-buttons.script)
expect_match(module-operations-buttons "document" "${after}" "<ov:Operator Id=\"user_operator_[0-9_]+\"")
expect_match(module-operations-buttons "document" "${after}" "<ov:Content>审核</ov:Content>")
expect_match(module-operations-buttons "document" "${after}" "<ov:FieldOperateRight[^>]*FieldName=\"id\"")
expect_match(module-operations-buttons "document" "${after}" ">Update,user_operator_[0-9_]+<")


# Enter and Escape end nothing; the detail title still in its edit is saved
# by Yes to the close box's question.
run_saved(module-enter design qvm_orders.xml module-enter.script)
expect_match(module-enter "document" "${after}" "<ov:Content>销售订单管理</ov:Content>")
expect_match(module-enter "document" "${after}" "<ov:TableDesc>[ \t\r\n]*<ov:Content>订单行</ov:Content>")
expect_reopens(module-enter qvm_orders.xml module-enter-reopen.script)

# Text typed on the desktop insert page counts when the close box ends the
# designer.
run_saved(module-close-box design qvm_customers.xml module-close-box.script)
expect_match(module-close-box "document" "${after}" "<ov:Content>客户已保存</ov:Content>")
expect_reopens(module-close-box qvm_customers.xml module-close-box-reopen.script)

# The update page is reached on its own tab, though the insert and detail
# pages are copies of it: what is typed there is the update page's.
run_saved(module-update-page design qvm_customers.xml module-update-page.script)
expect_match(module-update-page "document" "${after}"
             "<ov:Item Style=\"Update\"[^>]*>[^<]*<ov:PageData>[^<]*<ov:NormalEditData [^>]*SaveButtonCaption=\"提交修改\"")
expect_match(module-update-page "document" "${after}" "<ov:Content>修改已保存</ov:Content>")
string(REGEX MATCHALL "提交修改" captions "${after}")
list(LENGTH captions count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "module-update-page: the caption reached ${count} pages:\n${after}")
endif()

# Showing the update page whose operator gives no window size, then an
# unrelated edit: the operator is written as read.
run_saved(module-view-tab design qvm_customers.xml module-view-tab.script)
expect_match(module-view-tab "document" "${after}" "<ov:Content>客户资料</ov:Content>")
execute_process(COMMAND ${HOST} format ${REPO}/qvm_customers.xml OUTPUT_VARIABLE formatted RESULT_VARIABLE rc)
string(REGEX MATCH "<ov:UpdateOperator[^>]*>" as_read "${formatted}")
string(REGEX MATCH "<ov:UpdateOperator[^>]*>" as_saved "${after}")
if(NOT rc EQUAL 0 OR NOT as_read OR NOT as_saved STREQUAL as_read)
  message(FATAL_ERROR "module-view-tab: the update operator reads \"${as_saved}\", written as read \"${as_read}\"")
endif()
expect_check(module-view-tab qvm_customers.xml)

# The mobile tabs after a switch to the view model show the selected tab's
# own page: the row layout typed there is saved.
run_saved(module-mobile-tabs design qvm_order_amounts.xml module-mobile-tabs.script)
expect_match(module-mobile-tabs "document" "${after}" "<ov:RowDisplay ContentType=\"Text\">{order_no} 合计 {amount}</ov:RowDisplay>")
expect_reopens(module-mobile-tabs qvm_order_amounts.xml module-mobile-tabs-reopen.script)


# Module: the orders example (master-detail) with its main list's operation
# column on the right and no multi-row delete; both survive a reopen.
run_saved(module-master-list design qvm_orders.xml module-master-list.script)
expect_match(module-master-list "document" "${after}"
             "<ov:NormalStatListData [^>]*OperatorPosition=\"Right\"[^>]* ShowMultiDelete=\"false\"")
expect_reopens(module-master-list qvm_orders.xml module-master-list-reopen.script)

# Module: the orders maintained through their main table only, the detail
# table related through a link table; then a plain master-detail form again
# with a direct relation, which is the one saved and shown on reopening.
run(module-relation-indirect design qvm_orders.xml module-relation-indirect.script 0)
expect_match(module-relation-indirect "document" "${after}"
             "<ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"")
expect_check(module-relation-indirect qvm_orders.xml)
again_saved(module-relation-direct qvm_orders.xml module-relation-direct.script)
expect_match(module-relation-direct "document" "${after}"
             "<ov:MasterFields>order_no</ov:MasterFields>[ \t\r\n]*<ov:DetailFields>order_no</ov:DetailFields>")
if(after MATCHES "ManyToMany")
  message(FATAL_ERROR "module-relation-direct: the link table is still saved:\n${after}")
endif()
expect_reopens(module-relation-direct qvm_orders.xml module-relation-reopen.script)
