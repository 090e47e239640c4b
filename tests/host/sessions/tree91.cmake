# Module designer, the data-source page of a tree: a tree whose metadata
# names its document by its path shows the flags that metadata stores, and
# a flag changed there keeps every other setting the metadata held; the
# page opens again as it was left.
file(COPY ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

file(READ ${REPO}/qvm_customer_tree.xml stored)
set(schema "<ov:SingleSchemaMetaData ColumnCount=\"1\" CommitDetail=\"true\" DisableAutoDetailLink=\"false\">
				<ov:Scheme>
					<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>
				</ov:Scheme>
			</ov:SingleSchemaMetaData>")
string(FIND "${stored}" "${schema}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "tree91: the example holds no ${schema}")
endif()
string(REPLACE "${schema}" "<ov:SingleXmlMetaData DataXml=\"customers.xml\" TableName=\"customers\" SearchCtrlMethod=\"byName\" DisableAutoDetailLink=\"true\" ColumnCount=\"4\" CommitDetail=\"false\"><ov:TableDesc><ov:Content>客户</ov:Content></ov:TableDesc></ov:SingleXmlMetaData>"
       stored "${stored}")
file(WRITE ${OUT}/repo/qvm_tree91.xml "${stored}")

again_saved(tree91-commit-on qvm_tree91.xml tree91-commit-on.script)
foreach(kept "ColumnCount=\"4\"" "DisableAutoDetailLink=\"true\"" "TableName=\"customers\"" "SearchCtrlMethod=\"byName\""
             "CommitDetail=\"true\"" "<ov:Content>客户</ov:Content>")
  expect_match(tree91-commit-on "document" "${after}" "${kept}")
endforeach()
expect_reopens(tree91-commit-reopen qvm_tree91.xml tree91-commit-reopen.script)
