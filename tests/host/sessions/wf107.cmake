# Workflow designers: the table the arrow keys mark is the one edited, and
# a table or variable removed and added back as it was keeps what the
# document held for it. Each document is written into the repository and
# saved twice, once untouched and once after the session's edits; the second
# save must read and say what the untouched save says with the edit's
# changes (both formatted by the binding).

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

# wf107_session(NAME DOCUMENT UNTOUCHED SCRIPT STORED [FROM TO]...): writes
# STORED as DOCUMENT and saves it with the script UNTOUCHED (OK without an
# edit), then writes it again and saves it with SCRIPT; the second save says
# what the first says with each FROM become its TO.
function(wf107_session name document untouched script stored)
  foreach(run untouched script)
    file(WRITE ${OUT}/repo/${document} "${stored}")
    again_saved(${name} ${document} ${${run}})
    execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} OUTPUT_VARIABLE saved_${run})
  endforeach()
  set(expected "${saved_untouched}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs from to)
    string(REPLACE "${from}" "${to}" expected "${expected}")
  endwhile()
  if(NOT saved_script STREQUAL expected)
    message(FATAL_ERROR "${name}: the saved document says\n${saved_script}\ninstead of\n${expected}")
  endif()
  set(saved_script "${saved_script}" PARENT_SCOPE)
endfunction()

set(head [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
]])

string(CONCAT creator "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_w107">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="lines_tab" AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_customers"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="id" ParamName="customer_id"></ov:Key></ov:Record>
		</ov:Content>
		<ov:ActivitiVariable Name="v1"><ov:Value NeedParse="false" SQLInject="true" EmptyMarco="M">x</ov:Value></ov:ActivitiVariable>
	</ov:Creator>
</ov:Orvex>
]])

# Workflow creator: the detail table the arrow key marked is the one whose
# flag changes.
wf107_session(wfcreator-keys qvwc_w107.xml wfcreator-ok.script wf107-creator-keys.script "${creator}"
              [[AutoTrackField="true"]] [[AutoTrackField="false"]])
# The order lines and the variable removed and added back as they were:
# the untouched save, their table name and empty-value macro included.
wf107_session(wfcreator-added-back qvwc_w107.xml wfcreator-ok.script wf107-creator-added-back.script "${creator}")
expect_match(wfcreator-added-back "document" "${saved_script}" "TableName=\"lines_tab\"")

string(CONCAT content "${head}" [[	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleSchemaMetaData DisableAutoDetailLink="false" ColumnCount="3">
			<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleSchemaMetaData TableName="lines_tab" SearchCtrlMethod="find" JsonDataType="Object" CommitDetail="false" DisableAutoDetailLink="true" ColumnCount="2">
			<ov:TableDesc><ov:Content>明细</ov:Content></ov:TableDesc>
			<ov:Except><ov:DelField NickName="product"></ov:DelField></ov:Except>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
</ov:Orvex>
]])

# Task content: the title typed goes to the table the arrow key marked.
wf107_session(wfcontent-keys qvwr_w107.xml wfcontent-ok.script wf107-content-keys.script "${content}"
              [[>明细<]] [[>明细二<]])
# The order lines removed and added back as they were: the untouched save,
# the attributes the designer does not show included.
wf107_session(wfcontent-added-back qvwr_w107.xml wfcontent-ok.script wf107-content-added-back.script "${content}")
expect_match(wfcontent-added-back "document" "${saved_script}" "SearchCtrlMethod=\"find\"")

string(CONCAT process "${head}" [[	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
</ov:Orvex>
]])

# Task edit content: the flag cleared is that of the table the arrow key
# marked.
wf107_session(wfprocess-keys qvwe_w107.xml wfprocess-ok.script wf107-process-keys.script "${process}"
              [[AutoUpdateKey="true"]] [[AutoUpdateKey="false"]])
