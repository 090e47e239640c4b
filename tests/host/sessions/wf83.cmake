# Workflow designers: one table per table, an edit lands on the field its
# row holds, and nothing is accepted that a save does not write. Each
# document is written into the repository, opened with `design` and saved
# through the script; the saved document must read and say what the
# expected one says (both formatted by the binding).

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml ${REPO}/qvd_customers.xml DESTINATION ${OUT}/repo)

# Table metadata whose fields a and b are both shown as 名称.
file(WRITE ${OUT}/repo/qvd_twins.xml [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
	<ov:Table TableName="twins">
		<ov:TableDesc><ov:Content>双名</ov:Content></ov:TableDesc>
		<ov:Field DataType="int" IsKey="true" IsEmpty="false">
			<ov:FieldName>id</ov:FieldName><ov:NickName>id</ov:NickName>
			<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>
			<ov:Control Control="Text" Order="10" DefaultShow="All"/>
		</ov:Field>
		<ov:Field DataType="string" IsEmpty="true">
			<ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName>
			<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>
			<ov:Control Control="Text" Order="10" DefaultShow="All"/>
		</ov:Field>
		<ov:Field DataType="string" IsEmpty="true">
			<ov:FieldName>b</ov:FieldName><ov:NickName>b</ov:NickName>
			<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>
			<ov:Control Control="Text" Order="10" DefaultShow="All"/>
		</ov:Field>
	</ov:Table>
</ov:Orvex>
]])

# wf83_session(NAME DOCUMENT SCRIPT STORED EXPECTED): writes STORED as
# DOCUMENT, which must read; runs the designer with SCRIPT, which must save;
# the saved document must read and say what EXPECTED says.
function(wf83_session name document script stored expected)
  file(WRITE ${OUT}/repo/${document} "${stored}")
  expect_check(${name} ${document})
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "result 1\nsaved ")
    message(FATAL_ERROR "${name}: ${rc}\n${out}${err}")
  endif()
  expect_check(${name} ${document})
  file(WRITE ${OUT}/${name}-expected/${document} "${expected}")
  execute_process(COMMAND ${HOST} format ${OUT}/${name}-expected/${document} OUTPUT_VARIABLE expected_text)
  execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} OUTPUT_VARIABLE saved_text)
  if(NOT saved_text STREQUAL expected_text)
    message(FATAL_ERROR "${name}: the saved document says\n${saved_text}\ninstead of\n${expected_text}")
  endif()
endfunction()

# wf83_refused(NAME DOCUMENT SCRIPT STORED CONTROL): writes STORED as
# DOCUMENT and runs the designer with SCRIPT, whose action on CONTROL must
# be refused as the control is disabled; the document stays as stored.
function(wf83_refused name document script stored control)
  file(WRITE ${OUT}/repo/${document} "${stored}")
  execute_process(COMMAND ${HOST} design ${OUT}/repo/${document} --script ${SCRIPTS}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT "${out}${err}" MATCHES "${control}[^\n]*disabled")
    message(FATAL_ERROR "${name}: ${control} was not refused: ${rc}\n${out}${err}")
  endif()
  file(READ ${OUT}/repo/${document} after)
  if(NOT after STREQUAL stored)
    message(FATAL_ERROR "${name}: the document changed:\n${after}")
  endif()
endfunction()

set(head [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
]])
set(orders [[<ov:KnVolumeDataXmlResolver TableName="orders" AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver>]])

# A creator with two main tables is not merged into one: it opens in the
# code view, which saves it as shown.
string(CONCAT two_mains "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_two_mains">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver>ORDERS</ov:Resolver>
			<ov:Record><ov:Key NickName="id" ParamName="id"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="true">
			<ov:Resolver><ov:KnVolumeDataXmlResolver TableName="customers" AutoUpdateKey="true" AutoTrackField="true" KnVolumeName="loomer" FileName="qvd_customers"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "ORDERS" "${orders}" two_mains "${two_mains}")
wf83_session(wfcreator-two-mains qvwc_two_mains.xml wfcreator-unshown-main.script "${two_mains}" "${two_mains}")

# An untouched save keeps a main table stored after a detail table where it
# was.
string(CONCAT main_last "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_main_last">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="true">
			<ov:Resolver>ORDERS</ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "ORDERS" "${orders}" main_last "${main_last}")
wf83_session(wfcreator-main-last qvwc_main_last.xml wfcreator-ok.script "${main_last}" "${main_last}")

# Task edit content: changing only the value of the default value and of
# the association value of field b (shown as 名称, as a is) keeps field b.
string(CONCAT twin_values "${head}" [[	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_twins"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_twins"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
		<ov:DefaultValue NeedParse="false" SQLInject="true" NickName="b">old</ov:DefaultValue>
	</ov:Table>
	<ov:Content>
		<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_twins"></ov:KnVolumeDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="b"><ov:Value NeedParse="false" SQLInject="true">old</ov:Value></ov:Key></ov:Record>
	</ov:Content>
</ov:Orvex>
]])
string(REPLACE ">old<" ">new<" twin_values_expected "${twin_values}")
wf83_session(wfprocess-twin-values qvwe_twin_values.xml wf83-process-twin-values.script "${twin_values}"
             "${twin_values_expected}")

# Workflow creator: changing only the parameter of detail key b (shown as
# 名称, as a is) keeps key field b.
string(CONCAT twin_param "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_twin_param">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver>ORDERS</ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_twins"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="b" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "ORDERS" "${orders}" twin_param "${twin_param}")
string(REPLACE [[NickName="b" ParamName="order_no"]] [[NickName="b" ParamName="customer_id"]] twin_param_expected
       "${twin_param}")
wf83_session(wfcreator-twin-param qvwc_twin_param.xml wf83-creator-twin-param.script "${twin_param}"
             "${twin_param_expected}")

# The flags of a resolver that names its database table are shown as
# stored and a change to them is saved: a business table of the task edit
# content, and a detail table of the creator.
string(CONCAT process_flags "${head}" [[	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:TableNameResolver TableName="orders" AutoUpdateKey="false"></ov:TableNameResolver></ov:TableResolver>
	</ov:Table>
</ov:Orvex>
]])
string(REPLACE [[AutoUpdateKey="false"></ov:TableNameResolver>]] [[AutoUpdateKey="true"></ov:TableNameResolver>]]
       process_flags_expected "${process_flags}")
wf83_session(wfprocess-resolver-flag qvwe_resolver_flag.xml wf83-process-resolver-flag.script "${process_flags}"
             "${process_flags_expected}")

string(CONCAT creator_flags "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_resolver_flag">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver>ORDERS</ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:TableNameResolver TableName="order_notes" AutoUpdateKey="false"></ov:TableNameResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "ORDERS" "${orders}" creator_flags "${creator_flags}")
string(REPLACE [[AutoUpdateKey="false"></ov:TableNameResolver>]] [[AutoUpdateKey="true"></ov:TableNameResolver>]]
       creator_flags_expected "${creator_flags}")
wf83_session(wfcreator-resolver-flag qvwc_resolver_flag.xml wf83-creator-resolver-flag.script "${creator_flags}"
             "${creator_flags_expected}")

# A table whose metadata element is of a kind kept as read offers nothing
# that lives in it: the business title of the task content and the
# CommitDetail of the task edit content are disabled.
string(CONCAT content_kept "${head}" [[	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleClassMetaData ClassName="orders"></ov:SingleClassMetaData>
	</ov:Table>
</ov:Orvex>
]])
wf83_refused(wfcontent-kept-title qvwr_kept_title.xml wf83-content-kept-title.script "${content_kept}" "5092")
string(CONCAT process_kept "${head}" [[	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleClassMetaData ClassName="orders"></ov:SingleClassMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
</ov:Orvex>
]])
wf83_refused(wfprocess-kept-commit qvwe_kept_commit.xml wf83-process-kept-commit.script "${process_kept}" "2013")

# Choosing other main metadata names its database table.
string(CONCAT new_main "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_new_main">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver>ORDERS</ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "ORDERS" "${orders}" new_main_expected "${new_main}")
string(REPLACE [[TableName="orders"]] [[TableName="customers"]] new_main_expected "${new_main_expected}")
string(REPLACE [[FileName="qvd_orders"]] [[FileName="qvd_customers"]] new_main_expected "${new_main_expected}")
string(REPLACE [[NickName="order_no" ParamName="order_no"]] [[NickName="id" ParamName="id"]] new_main_expected
       "${new_main_expected}")
string(REPLACE "ORDERS" "${orders}" new_main "${new_main}")
wf83_session(wfcreator-new-main qvwc_new_main.xml wf83-creator-new-main.script "${new_main}" "${new_main_expected}")

# The main table's key settings keep the stored parameter names and
# records: confirmed without a change nothing changes; a key added joins
# the record of the key before it, its parameter named after it.
string(CONCAT keys "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_keys">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver>ORDERS</ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="orderNo"></ov:Key></ov:Record>
			<ov:Record><ov:Key NickName="customer_id" ParamName="customerId"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
string(REPLACE "ORDERS" "${orders}" keys "${keys}")
wf83_session(wfcreator-keys-confirmed qvwc_keys.xml wf83-creator-keys-confirmed.script "${keys}" "${keys}")
string(REPLACE [[ParamName="customerId"></ov:Key>]]
       [[ParamName="customerId"></ov:Key><ov:Key NickName="amount" ParamName="amount"></ov:Key>]] keys_added
       "${keys}")
wf83_session(wfcreator-key-added qvwc_keys.xml wf83-creator-key-added.script "${keys}" "${keys_added}")
