# An id that open content names stays on the object it was read on, whatever
# the user deleted before it: the save names the same object, and `check`
# reads it.
set(note "<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#op2\"/></n:Note>")

# Module: custom buttons 导出, 审核 (named) and, in the first case, 归档; the
# first one deleted, OK: 审核 keeps the id, 归档 has none.
file(READ ${REPO}/qvm_customers.xml customers)
set(audit "<ov:Operator id=\"op2\" Id=\"audit\" Position=\"Global\"><ov:Caption><ov:Content>审核</ov:Content></ov:Caption><ov:Content>audit.html</ov:Content></ov:Operator>")
set(archive "<ov:Operator Id=\"archive\" Position=\"Global\"><ov:Caption><ov:Content>归档</ov:Content></ov:Caption><ov:Content>archive.html</ov:Content></ov:Operator>")
foreach(buttons "${audit}${archive}" "${audit}")
  string(REPLACE "</ov:Operator>\n\t\t\t\t\t</ov:StandardOperators>\n\t\t\t\t</ov:Operators>"
                 "</ov:Operator>${buttons}\n\t\t\t\t\t</ov:StandardOperators>\n\t\t\t\t</ov:Operators>" named "${customers}")
  string(REPLACE "\t\t</ov:PageMaker>\n\t</ov:Module>"
                 "\t\t</ov:PageMaker>\n\t\t<ov:Log LogRegName=\"l\">${note}</ov:Log>\n\t</ov:Module>" named "${named}")
  file(WRITE ${OUT}/repo/qvm_buttons.xml "${named}")
  expect_check(buttons-before qvm_buttons.xml)
  again_saved(button-deleted qvm_buttons.xml ref128c-button-deleted.script)
  expect_no_match(button-deleted "${after}" "<ov:Content>导出</ov:Content>" "the deleted button is written")
  expect_match(button-deleted "document" "${after}" "<ov:Operator id=\"op2\" Id=\"audit\"")
  expect_match(button-deleted "document" "${after}" "href=\"#op2\"")
  expect_no_match(button-deleted "${after}" "id=\"op2\" Id=\"archive\"" "the id names another button")
endforeach()

# Task edit content: the variables approver, reviewer (its value named) and
# auditor; the first deleted, 确定: reviewer's value keeps the id.
file(READ ${REPO}/qvwe_order_approval.xml process)
string(REPLACE "\t</ov:ActivitiVariable>\n"
               "\t</ov:ActivitiVariable>\n\t<ov:ActivitiVariable Name=\"reviewer\">\n\t\t<ov:Value id=\"second\" NeedParse=\"false\" SQLInject=\"true\">lead</ov:Value>\n\t</ov:ActivitiVariable>\n\t<ov:ActivitiVariable Name=\"auditor\">\n\t\t<ov:Value NeedParse=\"false\" SQLInject=\"true\">audit</ov:Value>\n\t</ov:ActivitiVariable>\n"
               variables "${process}")
string(REPLACE "<ov:Table ListStyle=\"Table\" Action=\"Update\" UpdateMode=\"OneRow\">\n\t\t<ov:SingleKnXmlMetaData FileName=\"qvd_orders\"></ov:SingleKnXmlMetaData>"
               "<ov:Table ListStyle=\"Table\" Action=\"Update\" UpdateMode=\"OneRow\">\n\t\t<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#second\"/></n:Note>"
               variables "${variables}")
file(WRITE ${OUT}/repo/qvwe_variables.xml "${variables}")
expect_check(variables-before qvwe_variables.xml)
again_saved(variable-deleted qvwe_variables.xml ref128c-variable-deleted.script)
expect_no_match(variable-deleted "${after}" "Name=\"approver\"" "the deleted variable is written")
expect_match(variable-deleted "document" "${after}" "Name=\"reviewer\">[\n\t ]*<ov:Value id=\"second\"")
expect_no_match(variable-deleted "${after}" "<ov:Value id=\"second\"[^>]*>audit<" "the id names another variable's value")

# Module: the report operator (named) kept through a change of the model to a
# single table with the settings kept.
file(READ ${REPO}/qvm_orders.xml orders)
string(REPLACE "<ov:KnVolumeReportOperator Id=\"print\"" "<ov:KnVolumeReportOperator id=\"rp\" Id=\"print\"" report "${orders}")
string(REPLACE "\t</ov:Module>" "\t\t<ov:Log LogRegName=\"l\"><n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#rp\"/></n:Note></ov:Log>\n\t</ov:Module>"
               report "${report}")
file(WRITE ${OUT}/repo/qvm_report.xml "${report}")
expect_check(report-before qvm_report.xml)
again_saved(report-kind qvm_report.xml mod119b-kind-direct.script)
expect_match(report-kind "document" "${after}" "<ov:KnVolumeReportOperator id=\"rp\" Id=\"print\"")
