# Module designer, 其他设置: the workflow started on a list whose pages open
# in a pop-up keeps its detail set, so that the document read again has it
# on; a page forbidden whose operator the list does not hold leaves the
# list's set of operators (one without operations) as read.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvm_customers.xml customers)

# The list's set and the detail operators, as one block of the example.
string(FIND "${customers}" "<ov:StandardOperators>" from)
string(FIND "${customers}" "</ov:DetailOperators>" to)
if(from EQUAL -1 OR to EQUAL -1)
  message(FATAL_ERROR "leftmodA: the example holds no list and detail operators")
endif()
math(EXPR length "${to} + 21 - ${from}")
string(SUBSTRING "${customers}" ${from} ${length} operators)

string(REPLACE "${operators}" "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"All\"/></ov:Operators>"
               popup "${customers}")
file(WRITE ${OUT}/repo/qvm_leftmodA_popup.xml "${popup}")
again_saved(leftmodA-workflow qvm_leftmodA_popup.xml leftmodA-workflow.script)
expect_match(leftmodA-workflow "document" "${after}" "<ov:SimpleWorkflowListOperators")
expect_match(leftmodA-workflow "document" "${after}" "<ov:DetailOperators>[ \t\r\n]*<ov:SimpleWorkflowDetailOperators")
again_saved(leftmodA-workflow-shown qvm_leftmodA_popup.xml leftmodA-workflow-shown.script)

string(REPLACE "${operators}"
               "<ov:SimpleListOperators IsDialog=\"false\" Operators=\"\"/></ov:Operators><ov:DetailOperators><ov:EmptyOperators/></ov:DetailOperators>"
               bare "${customers}")
file(WRITE ${OUT}/repo/qvm_leftmodA_bare.xml "${bare}")
again_saved(leftmodA-update-forbidden qvm_leftmodA_bare.xml leftmodA-update-forbidden.script)
expect_match(leftmodA-update-forbidden "document" "${after}" "DisablePage=\"Update\"")
expect_match(leftmodA-update-forbidden "document" "${after}" "<ov:SimpleListOperators IsDialog=\"false\" Operators=\"\"")
expect_no_match(leftmodA-update-forbidden "${after}" "OperatorPosition=\"None\""
                "the list without operations it held lost its operation column")
