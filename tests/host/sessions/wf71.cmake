# Workflow designers: what a table keeps belongs to that table, and
# references of every kind survive a save. Each document opens, is saved with
# OK without an edit, and must say what the stored one said (both read and
# written back by the binding give the same text), apart from the older
# forms a save converts.

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# wf71_session(NAME DOCUMENT SCRIPT STORED EXPECTED): writes STORED as
# DOCUMENT, which must read; runs the designer with SCRIPT, which must save;
# the saved document must read and say what EXPECTED says.
function(wf71_session name document script stored expected)
  file(WRITE ${OUT}/repo/${document} "${stored}")
  expect_check(${name} ${document})
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "${name}: ${rc}\n${out}${err}")
  endif()
  expect_check(${name} ${document})
  # Named as the document: the host knows a document's kind by its name.
  file(WRITE ${OUT}/${name}-expected/${document} "${expected}")
  execute_process(COMMAND ${HOST} format ${OUT}/${name}-expected/${document} OUTPUT_VARIABLE expected_text)
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} OUTPUT_VARIABLE saved_text)
  if(NOT saved_text STREQUAL expected_text)
    message(FATAL_ERROR "${name}: the saved document says\n${saved_text}\ninstead of\n${expected_text}")
  endif()
endfunction()

# Task content: two tables on one metadata document keep their own table
# names, methods, column counts and field settings; a table whose scheme
# is of another kind, or empty, keeps its whole metadata element.
set(content [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleSchemaMetaData TableName="T_ORD_A" DisableAutoDetailLink="false" ColumnCount="2">
			<ov:TableDesc><ov:Content>甲</ov:Content></ov:TableDesc>
			<ov:Override><ov:Field NickName="remark"><ov:DisplayName><ov:Content>说明甲</ov:Content></ov:DisplayName></ov:Field></ov:Override>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="Table" Action="List">
		<ov:SingleSchemaMetaData TableName="T_ORD_B" SearchCtrlMethod="byName" ColumnCount="4">
			<ov:TableDesc><ov:Content>乙</ov:Content></ov:TableDesc>
			<ov:Override><ov:Field NickName="amount"><ov:DisplayName><ov:Content>金额乙</ov:Content></ov:DisplayName></ov:Field></ov:Override>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="List">
		<ov:SingleSchemaMetaData ColumnCount="2">
			<ov:TableDesc><ov:Content>外部</ov:Content></ov:TableDesc>
			<ov:Except><ov:DelField NickName="remark"></ov:DelField></ov:Except>
			<ov:Scheme><ov:OtherScheme Name="elsewhere"></ov:OtherScheme></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="Normal" Action="Detail">
		<ov:SingleSchemaMetaData ColumnCount="1">
			<ov:TableDesc><ov:Content>空</ov:Content></ov:TableDesc>
			<ov:Scheme></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
</ov:Orvex>
]])
wf71_session(wfcontent-own-tables qvwr_own_tables.xml wfcontent-ok.script "${content}" "${content}")

# Task edit content: two business tables and two added-info tables on one
# metadata document keep their own titles, table names and resolvers; an
# open scheme, a registered-name resolver and a table-name resolver stay as
# read, and so do the status, update mode and fix flag of a table, the
# empty-value macros of values, and the records of a table's keys.
set(process [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:FillMode>MainOnly</ov:FillMode>
	<ov:Table ListStyle="Table" Action="Update" Status="Insert" UpdateMode="DelIns" IsFix="false">
		<ov:SingleSchemaMetaData TableName="T_A" CommitDetail="true">
			<ov:TableDesc><ov:Content>甲</ov:Content></ov:TableDesc>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver TableName="R_A" AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
		<ov:DefaultValue NeedParse="true" SQLInject="true" EmptyMarco="${none}" NickName="remark">${user}</ov:DefaultValue>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Update">
		<ov:SingleSchemaMetaData TableName="T_B">
			<ov:TableDesc><ov:Content>乙</ov:Content></ov:TableDesc>
			<ov:Scheme><ov:OtherScheme Name="elsewhere"></ov:OtherScheme></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Insert">
		<ov:SingleSchemaMetaData>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:RegResolver>loomer___order_lines</ov:RegResolver></ov:TableResolver>
	</ov:Table>
	<ov:Content>
		<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="INFO_A" AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="order_no"><ov:Value NeedParse="true" SQLInject="true" EmptyMarco="${none}">${order_no}</ov:Value></ov:Key></ov:Record>
	</ov:Content>
	<ov:Content>
		<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="INFO_B" AutoUpdateKey="true" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="amount"><ov:Value NeedParse="false" SQLInject="true">1</ov:Value></ov:Key></ov:Record>
		<ov:Record><ov:Key NickName="paid"><ov:Value NeedParse="false" SQLInject="false">true</ov:Value></ov:Key></ov:Record>
	</ov:Content>
	<ov:Content>
		<ov:Resolver><ov:TableNameResolver TableName="order_lines"></ov:TableNameResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="line_no"><ov:Value NeedParse="false" SQLInject="true">1</ov:Value></ov:Key></ov:Record>
	</ov:Content>
	<ov:ActivitiVariable Name="approver"><ov:Value NeedParse="false" SQLInject="true" EmptyMarco="nobody">manager</ov:Value></ov:ActivitiVariable>
</ov:Orvex>
]])
wf71_session(wfprocess-own-tables qvwe_own_tables.xml wfprocess-ok.script "${process}" "${process}")

# Workflow creator: a detail table read through the older data-document
# resolver is saved through the current one, with its table name and flags;
# one read through a table-name resolver stays as read; the workflow name
# and a variable's value keep their derived type with its update kind and
# their empty-value macros; the main table's keys stay in their records.
set(creator [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" version="1.0">
	<ov:Creator FillMode="MainOnly" Context="loomer___demo" RegName="loomer___qvwc_kinds" Description="订单审批" Author="LedgerlyDesigner" CreateDate="2026-03-01">
		<ov:WorkflowName xsi:type="ov:UpdatingType" NeedParse="true" SQLInject="true" EmptyMarco="${none}" UpdateKind="InsUpd">订单审批 ${order_no}</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="orders" AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
			<ov:Record><ov:Key NickName="customer_id" ParamName="customer_id"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver>OLDER</ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:TableNameResolver TableName="order_notes" AutoUpdateKey="true"></ov:TableNameResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:ActivitiVariable Name="approver"><ov:Value xsi:type="ov:UpdatingType" NeedParse="false" SQLInject="true" EmptyMarco="nobody" UpdateKind="Update">manager</ov:Value></ov:ActivitiVariable>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "OLDER" [[<ov:DataXmlResolver DataXml="qvd_order_lines" TableName="order_lines" AutoUpdateKey="true"></ov:DataXmlResolver>]]
       stored "${creator}")
string(REPLACE "OLDER" [[<ov:KnVolumeDataXmlResolver TableName="order_lines" AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver>]]
       expected "${creator}")
wf71_session(wfcreator-kinds qvwc_kinds.xml wfcreator-ok.script "${stored}" "${expected}")

# The older forms of a business table's metadata, its table scheme and its
# resolvers are saved in the current form, each carrying everything the
# older one said: the document it names (an older data-document name as the
# file name), its table name, its flags and the table's own settings.
set(content_older [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table ListStyle="Normal" Action="Detail">
		<ov:SingleXmlMetaData DataXml="qvd_orders" DisableAutoDetailLink="true" ColumnCount="2" CommitDetail="false" TableName="T_X" SearchCtrlMethod="byName" JsonDataType="Object">
			<ov:TableDesc><ov:Content>旧</ov:Content></ov:TableDesc>
			<ov:Except><ov:DelField NickName="remark"></ov:DelField></ov:Except>
		</ov:SingleXmlMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="List">
		<ov:SingleSchemaMetaData TableName="T_L" ColumnCount="4">
			<ov:Scheme><ov:LoomerDataXml FileName="qvd_order_lines" TableName="order_lines"></ov:LoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleSchemaMetaData ColumnCount="1">
			<ov:Scheme><ov:KnLoomerDataXml TableName="orders" FileName="qvd_orders"></ov:KnLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
</ov:Orvex>
]])
set(content_current [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table ListStyle="Normal" Action="Detail">
		<ov:SingleSchemaMetaData DisableAutoDetailLink="true" ColumnCount="2" CommitDetail="false" TableName="T_X" SearchCtrlMethod="byName" JsonDataType="Object">
			<ov:TableDesc><ov:Content>旧</ov:Content></ov:TableDesc>
			<ov:Except><ov:DelField NickName="remark"></ov:DelField></ov:Except>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="List">
		<ov:SingleSchemaMetaData TableName="T_L" ColumnCount="4">
			<ov:Scheme><ov:KnVolumeLoomerDataXml TableName="order_lines" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleSchemaMetaData ColumnCount="1">
			<ov:Scheme><ov:KnVolumeLoomerDataXml TableName="orders" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
</ov:Orvex>
]])
wf71_session(wfcontent-older-forms qvwr_older_forms.xml wfcontent-ok.script "${content_older}" "${content_current}")

set(process_older [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleXmlMetaData DataXml="qvd_orders" DisableAutoDetailLink="true" ColumnCount="2" CommitDetail="false" TableName="T_X" SearchCtrlMethod="byName" JsonDataType="Object">
			<ov:TableDesc><ov:Content>旧</ov:Content></ov:TableDesc>
			<ov:Except><ov:DelField NickName="remark"></ov:DelField></ov:Except>
		</ov:SingleXmlMetaData>
		<ov:TableResolver><ov:DataXmlResolver AutoUpdateKey="true" AutoTrackField="true" DataXml="qvd_orders" TableName="orders"></ov:DataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnLoomerDataXml TableName="order_lines" FileName="qvd_order_lines"></ov:KnLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnDataXmlResolver TableName="order_lines" AutoUpdateKey="false" AutoTrackField="true" FileName="qvd_order_lines"></ov:KnDataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Content>
		<ov:Resolver><ov:DataXmlResolver AutoUpdateKey="true" AutoTrackField="false" DataXml="qvd_orders" TableName="INFO_A"></ov:DataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="order_no"><ov:Value NeedParse="true" SQLInject="true">${order_no}</ov:Value></ov:Key></ov:Record>
	</ov:Content>
	<ov:Content>
		<ov:Resolver><ov:KnDataXmlResolver TableName="INFO_B" AutoUpdateKey="false" AutoTrackField="true" FileName="qvd_order_lines"></ov:KnDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="order_no"><ov:Value NeedParse="false" SQLInject="true">1</ov:Value></ov:Key></ov:Record>
	</ov:Content>
</ov:Orvex>
]])
set(process_current [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData DisableAutoDetailLink="true" ColumnCount="2" CommitDetail="false" TableName="T_X" SearchCtrlMethod="byName" JsonDataType="Object">
			<ov:TableDesc><ov:Content>旧</ov:Content></ov:TableDesc>
			<ov:Except><ov:DelField NickName="remark"></ov:DelField></ov:Except>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver TableName="orders" AutoUpdateKey="true" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnVolumeLoomerDataXml TableName="order_lines" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver TableName="order_lines" AutoUpdateKey="false" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Content>
		<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="INFO_A" AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="order_no"><ov:Value NeedParse="true" SQLInject="true">${order_no}</ov:Value></ov:Key></ov:Record>
	</ov:Content>
	<ov:Content>
		<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="INFO_B" AutoUpdateKey="false" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="order_no"><ov:Value NeedParse="false" SQLInject="true">1</ov:Value></ov:Key></ov:Record>
	</ov:Content>
</ov:Orvex>
]])
wf71_session(wfprocess-older-forms qvwe_older_forms.xml wfprocess-ok.script "${process_older}" "${process_current}")

# A creator's main table read through the older file-name resolver is
# saved through the current one, with its table name and flags.
set(main_current [[<ov:KnVolumeDataXmlResolver TableName="orders" AutoUpdateKey="true" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver>]])
string(REPLACE "<ov:KnVolumeDataXmlResolver TableName=\"orders\" AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"></ov:KnVolumeDataXmlResolver>"
       "${main_current}" main_expected "${expected}")
# The registered name is the document's own.
string(REPLACE "loomer___qvwc_kinds" "loomer___qvwc_older_main" main_expected "${main_expected}")
string(REPLACE "${main_current}"
       [[<ov:KnDataXmlResolver TableName="orders" AutoUpdateKey="true" AutoTrackField="true" FileName="qvd_orders"></ov:KnDataXmlResolver>]]
       main_older "${main_expected}")
if(main_older STREQUAL main_expected OR main_expected STREQUAL expected)
  message(FATAL_ERROR "wfcreator-older-main: the documents were not made")
endif()
wf71_session(wfcreator-older-main qvwc_older_main.xml wfcreator-ok.script "${main_older}" "${main_expected}")

# A creator whose main table the designer cannot show opens in the code
# view, which saves it as shown.
string(REPLACE "<ov:KnVolumeDataXmlResolver TableName=\"orders\" AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"></ov:KnVolumeDataXmlResolver>"
       "<ov:TableNameResolver TableName=\"orders\"></ov:TableNameResolver>" unshown "${expected}")
wf71_session(wfcreator-unshown-main qvwc_unshown.xml wfcreator-unshown-main.script "${unshown}" "${unshown}")

# A picture is taken once the designer has loaded its document: an
# unreadable one is pictured by its message and then its code view, not as
# an empty designer.
foreach(kind qvwc qvwr qvwe)
  file(WRITE ${OUT}/repo/${kind}_unreadable.xml "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Other/></ov:Orvex>")
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${kind}_unreadable.xml --screenshot ${OUT}/${kind}-unreadable.png
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "\nmessage box \"[^\"]+\" answered [^\n]+\npicture of the dialog 2081: ")
    message(FATAL_ERROR "${kind} screenshot of an unreadable document: ${rc}\n${out}${err}")
  endif()
endforeach()
