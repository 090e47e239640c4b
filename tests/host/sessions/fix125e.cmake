# Module designer: the delete page forbidden takes the list's multiple delete
# with it, which list settings of another kind (a detail page's, here) do not
# hold: they stay as read, and only the forbidden page is saved. A list
# stored without operators keeps none.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)
file(READ ${REPO}/qvm_customers.xml customers)
string(REPLACE "<ov:NormalStatListData NoDataCaption=\"没有数据\"/>"
               "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" SpaceMode=\"Border\"/>" detail
               "${customers}")
expect_match(fix125e-delete-forbidden "example" "${detail}" "<ov:NormalDetailData DialogMode")
string(REPLACE "-" "_" id fix125e-delete-forbidden)
file(WRITE ${OUT}/repo/qvm_${id}.xml "${detail}")
again_saved(fix125e-delete-forbidden qvm_${id}.xml fix125e-delete-forbidden.script)
expect_match(fix125e-delete-forbidden "document" "${after}" "DisablePage=\"Delete\"")
expect_match(fix125e-delete-forbidden "document" "${after}"
             "<ov:Item Style=\"List\"[^>]*>[ \t\r\n]*<ov:PageData>[ \t\r\n]*<ov:NormalDetailData DialogMode=\"true\"")

# The customers stored without the list's operators: the list offers none,
# and the delete page forbidden leaves them out still.
string(FIND "${customers}" "\t\t\t\t<ov:Operators>" from)
string(FIND "${customers}" "</ov:Operators>" to)
if(from EQUAL -1 OR to EQUAL -1)
  message(FATAL_ERROR "fix125e-bare-delete-forbidden: the example holds no list operators")
endif()
math(EXPR length "${to} + 15 - ${from}")
string(SUBSTRING "${customers}" ${from} ${length} operators)
string(REPLACE "${operators}" "" bare "${customers}")
file(WRITE ${OUT}/repo/qvm_fix125e_bare.xml "${bare}")
again_saved(fix125e-bare-delete-forbidden qvm_fix125e_bare.xml fix125e-delete-forbidden.script)
expect_match(fix125e-bare-delete-forbidden "document" "${after}" "DisablePage=\"Delete\"")
expect_no_match(fix125e-bare-delete-forbidden "${after}" "<ov:EmptyOperators"
                "a list stored without operators gained an empty set")
