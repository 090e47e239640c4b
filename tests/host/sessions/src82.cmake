# Module designer: a document holding metadata, a table scheme or a resolver
# of a kind the designer does not write opens in the designer (not the code
# view), is saved with them as read, and reads back.
file(COPY ${REPO}/qvd_customers.xml ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# kept(NAME EXAMPLE FROM TO SCRIPT PATTERN): the example with FROM replaced by
# TO, designed with SCRIPT and saved; the saved document matches PATTERN.
function(kept name example from to script pattern)
  file(READ ${REPO}/${example} stored)
  string(FIND "${stored}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the example holds no ${from}")
  endif()
  string(REPLACE "${from}" "${to}" stored "${stored}")
  file(WRITE ${OUT}/repo/qvm_${name}.xml "${stored}")
  again_saved(${name} qvm_${name}.xml ${script})
  expect_match(${name} "document" "${after}" "${pattern}")
  set(after "${after}" PARENT_SCOPE)
endfunction()

set(customers_resolver "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>")

# Another owner's tree resolver in a list's source keeps its kind and owner.
kept(src82_tree_resolver qvm_customers.xml "${customers_resolver}"
     "<ov:KnVolumeTreeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"other\" FileName=\"qvd_customers\"/>"
     module-save.script "<ov:KnVolumeTreeDataXmlResolver [^>]*KnVolumeName=\"other\" FileName=\"qvd_customers\"")

# A resolver naming a table stays; the title typed is saved.
kept(src82_table_resolver qvm_customers.xml "${customers_resolver}" "<ov:TableNameResolver TableName=\"customers\"/>"
     module-title.script "<ov:TableNameResolver TableName=\"customers\"")
expect_match(src82_table_resolver "document" "${after}" "<ov:Content>客户维护</ov:Content>")

# A detail table's resolver naming a table stays.
kept(src82_detail_resolver qvm_orders.xml
     "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/>"
     "<ov:TableNameResolver TableName=\"order_lines\"/>" module-save.script "<ov:TableNameResolver TableName=\"order_lines\"")

# Volume metadata stays as read.
kept(src82_volume_metadata qvm_customers.xml "<ov:SingleSchemaMetaData ColumnCount=\"3\" CommitDetail=\"true\" DisableAutoDetailLink=\"false\">
				<ov:Scheme>
					<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>
				</ov:Scheme>
			</ov:SingleSchemaMetaData>"
     "<ov:SingleKnVolumeXmlMetaData KnVolumeName=\"other\" FileName=\"qvd_customers\" ColumnCount=\"4\"/>"
     module-save.script "<ov:SingleKnVolumeXmlMetaData KnVolumeName=\"other\" FileName=\"qvd_customers\" ColumnCount=\"4\"")

# A view model's SQL table over a scheme of an older kind keeps the scheme.
kept(src82_view_scheme qvm_order_amounts.xml
     "<ov:KnVolumeLoomerDataXml TableName=\"order_totals\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
     "<ov:KnLoomerDataXml TableName=\"order_totals\" FileName=\"qvd_orders\"/>"
     module-save.script "<ov:KnLoomerDataXml TableName=\"order_totals\" FileName=\"qvd_orders\"")

# A detail table's metadata naming its document by its path, with its title:
# the form is not refused for the title and the metadata stays.
kept(src82_detail_path qvm_orders.xml "<ov:SingleSchemaMetaData CommitDetail=\"true\">
						<ov:TableDesc>
							<ov:Content>订单明细</ov:Content>
						</ov:TableDesc>
						<ov:Scheme>
							<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/>
						</ov:Scheme>
					</ov:SingleSchemaMetaData>"
     "<ov:SingleXmlMetaData DataXml=\"order_lines.xml\"><ov:TableDesc><ov:Content>订单明细</ov:Content></ov:TableDesc></ov:SingleXmlMetaData>"
     module-save.script "<ov:SingleXmlMetaData DataXml=\"order_lines.xml\"")
