# Module designer: a detour (a choice that resets other settings, then
# chosen back) gives back what the reset took at that moment, the run's
# edits made before it included: the save is the save of those edits alone,
# or the untouched save where there are none.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvm_orders.xml orders)

# The main table's metadata replaced and chosen back after a relation pair
# was added and a statistics row deleted.
same_as_session(mod125-metadata "${orders}" mod125-metadata-detour.script mod125-metadata-edits.script)

# A detail table's custom buttons (甲, 乙) and row rights, its operations
# made regular ones and custom ones again, with 应用 between.
set(rights "<ov:EmptyOperateRight/>\n\t\t\t\t\t\t\t</ov:Right>\n\t\t\t\t\t\t\t<ov:InsertOperator/>")
string(FIND "${orders}" "${rights}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mod125: the orders example's detail operators changed")
endif()
string(REPLACE "${rights}"
       "<ov:FieldOperateRight FieldName=\"product\"><ov:Item Value=\"x\">jia</ov:Item></ov:FieldOperateRight></ov:Right><ov:InsertOperator/>"
       buttons "${orders}")
string(REPLACE "<ov:DeleteOperator/>\n\t\t\t\t\t\t</ov:StandardOperators>"
       "<ov:DeleteOperator/><ov:Operator Id=\"jia\" Position=\"Row\"><ov:Caption><ov:Content>甲</ov:Content></ov:Caption><ov:Content>jia.html</ov:Content></ov:Operator><ov:Operator Id=\"yi\" Position=\"Row\"><ov:Caption><ov:Content>乙</ov:Content></ov:Caption><ov:Content>yi.html</ov:Content></ov:Operator></ov:StandardOperators>"
       buttons "${buttons}")
same_as_session(mod125-detail-operations "${buttons}" mod125-detail-operations-detour.script
                mod125-detail-button-renamed.script)

# The order overview's customers' table, with row rights on city, given the
# copy of its metadata and its own again: the untouched save.
file(READ ${REPO}/qvd_customers.xml customers)
file(WRITE ${OUT}/repo/qvd_customers_copy.xml "${customers}")
file(APPEND ${OUT}/repo/index.txt "qvd_customers_copy\t客户副本\n")
file(READ ${REPO}/qvm_order_overview.xml overview)
set(relation "<ov:DetailFields>id</ov:DetailFields>\n\t\t\t\t\t</ov:Relation>")
string(FIND "${overview}" "${relation}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "mod125: the order overview's customers' relation changed")
endif()
string(REPLACE "${relation}"
       "${relation}<ov:Operators><ov:StandardOperators><ov:Right><ov:FieldOperateRight FieldName=\"city\"><ov:Item Value=\"x\">Update</ov:Item></ov:FieldOperateRight></ov:Right><ov:UpdateOperator/></ov:StandardOperators></ov:Operators>"
       overview "${overview}")
same_as_untouched(mod125-detail-metadata "${overview}" mod125-detail-metadata-detour.script)
expect_match(mod125-detail-metadata "document" "${after}" "FieldOperateRight FieldName=\"city\"")

# The list's operation column stored mixed with 修改 fixed: tiles, 应用,
# mixed again.
string(REPLACE "<ov:Item Style=\"List\"/>"
       "<ov:Item Style=\"List\"><ov:PageData><ov:NormalListData><ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"Update\"/></ov:NormalListData></ov:PageData></ov:Item>"
       mixed "${orders}")
same_as_untouched(mod125-row-style "${mixed}" mod125-row-style-detour.script)
expect_match(mod125-row-style "document" "${after}" "FixOperatorIds=\"Update\"")

# Row-level rights switched off, 应用, on again.
same_as_untouched(mod125-row-rights "${orders}" mod125-row-rights-detour.script)
