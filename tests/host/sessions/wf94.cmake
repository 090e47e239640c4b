# Workflow designers: an edit changes what the user changed and nothing
# else. Each document is written into the repository and saved twice, once
# untouched and once after the session's edits; the second save must read
# and say what the untouched save says with the edit's changes (both
# formatted by the binding).

file(COPY ${REPO}/qvd_orders.xml ${REPO}/qvd_order_lines.xml DESTINATION ${OUT}/repo)

# wf94_session(NAME DOCUMENT UNTOUCHED SCRIPT STORED [FROM TO]...): writes
# STORED as DOCUMENT and saves it with the script UNTOUCHED (OK without an
# edit), then writes it again and saves it with SCRIPT; the second save says
# what the first says with each FROM and its TO changing places (or FROM
# becoming TO where TO is not there).
function(wf94_session name document untouched script stored)
  foreach(run untouched script)
    file(WRITE ${OUT}/repo/${document} "${stored}")
    again_saved(${name} ${document} ${${run}})
    execute_process(COMMAND ${HOST} format ${OUT}/repo/${document} OUTPUT_VARIABLE saved_${run})
  endforeach()
  set(untouched_save "${saved_untouched}" PARENT_SCOPE)
  set(expected "${saved_untouched}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs from to)
    string(FIND "${expected}" "${to}" there)
    if(there EQUAL -1)
      string(REPLACE "${from}" "${to}" expected "${expected}")
    else()
      string(REPLACE "${from}" "@wf94@" expected "${expected}")
      string(REPLACE "${to}" "${from}" expected "${expected}")
      string(REPLACE "@wf94@" "${to}" expected "${expected}")
    endif()
  endwhile()
  if(NOT saved_script STREQUAL expected)
    message(FATAL_ERROR "${name}: the saved document says\n${saved_script}\ninstead of\n${expected}")
  endif()
endfunction()

set(head [[<?xml version="1.0" encoding="UTF-8"?>
<ov:Orvex xmlns:ov="urn:loomerlib:documents" version="1.0">
]])

# Workflow creator: a detail key's parameter, the second main key's field
# and the main key combo changed and set back keep every record.
string(CONCAT creator "${head}" [[	<ov:Creator FillMode="All" Context="loomer___demo" RegName="loomer___qvwc_records">
		<ov:WorkflowName NeedParse="false" SQLInject="true">审批</ov:WorkflowName>
		<ov:Content IsMain="true">
			<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="orderNo"></ov:Key></ov:Record>
			<ov:Record><ov:Key NickName="customer_id" ParamName="customer_id"></ov:Key></ov:Record>
		</ov:Content>
		<ov:Content IsMain="false">
			<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeDataXmlResolver></ov:Resolver>
			<ov:Record><ov:Key NickName="order_no" ParamName="order_no"></ov:Key></ov:Record>
			<ov:Record><ov:Key NickName="line_no" ParamName="amount"></ov:Key></ov:Record>
		</ov:Content>
	</ov:Creator>
</ov:Orvex>
]])
wf94_session(wfcreator-records qvwc_records.xml wfcreator-ok.script wf94-creator-keys.script "${creator}"
             [[NickName="line_no" ParamName="amount"]] [[NickName="line_no" ParamName="customer_id"]]
             [[NickName="customer_id" ParamName="customer_id"]] [[NickName="amount" ParamName="amount"]])

# Task content: the excluded fields stored with a derived kind, in an order
# of their own and naming a field no longer there stay as stored when the
# picker is confirmed (also on metadata that cannot be fetched); one more
# field excluded is added after them, the unknown name kept while ticked; a
# layout stored as Normal changed and set back stays Normal.
string(CONCAT content "${head}" [[	<ov:Table ListStyle="Normal" Action="Detail">
		<ov:SingleSchemaMetaData>
			<ov:Except>
				<ov:DelField xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:type="ov:FieldType" NickName="remark" IsEmpty="true" Order="3"></ov:DelField>
				<ov:DelField NickName="order_no"></ov:DelField>
				<ov:DelField NickName="discount"></ov:DelField>
			</ov:Except>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
	<ov:Table ListStyle="None" Action="Detail">
		<ov:SingleSchemaMetaData>
			<ov:Except><ov:DelField NickName="a"></ov:DelField><ov:DelField NickName="b"></ov:DelField></ov:Except>
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_missing"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
	</ov:Table>
</ov:Orvex>
]])
wf94_session(wfcontent-excluded qvwr_excluded.xml wfcontent-ok.script wf94-content-excluded.script "${content}"
             [[<ov:DelField NickName="discount"></ov:DelField>]]
             "<ov:DelField NickName=\"discount\"></ov:DelField>\n\t\t\t\t<ov:DelField NickName=\"amount\"></ov:DelField>")

# Task edit content: an association value moved past its record's edge
# changes places with its neighbour there, no record split. A resolver
# stored naming no document is written as stored.
string(CONCAT process "${head}" [[	<ov:FillMode>All</ov:FillMode>
	<ov:Table ListStyle="None" Action="Update" UpdateMode="OneRow">
		<ov:SingleSchemaMetaData CommitDetail="true">
			<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName="loomer" FileName="qvd_order_lines"></ov:KnVolumeLoomerDataXml></ov:Scheme>
		</ov:SingleSchemaMetaData>
		<ov:TableResolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="true" AutoTrackField="false" KnVolumeName="" FileName=""></ov:KnVolumeDataXmlResolver></ov:TableResolver>
	</ov:Table>
	<ov:Content>
		<ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver></ov:Resolver>
		<ov:Record><ov:Key NickName="order_no"><ov:Value NeedParse="false" SQLInject="true">v1</ov:Value></ov:Key></ov:Record>
		<ov:Record><ov:Key NickName="amount"><ov:Value NeedParse="false" SQLInject="true">v2</ov:Value></ov:Key><ov:Key NickName="remark"><ov:Value NeedParse="false" SQLInject="true">v3</ov:Value></ov:Key></ov:Record>
	</ov:Content>
</ov:Orvex>
]])
wf94_session(wfprocess-records qvwe_records.xml wfprocess-ok.script wf94-process-move-value.script "${process}"
             [[NickName="order_no">]] [[NickName="amount">]] [[>v1<]] [[>v2<]])
# The untouched save of that document is the document as stored.
file(WRITE ${OUT}/stored/qvwe_records.xml "${process}")
execute_process(COMMAND ${HOST} format ${OUT}/stored/qvwe_records.xml OUTPUT_VARIABLE stored_text)
if(NOT untouched_save STREQUAL stored_text)
  message(FATAL_ERROR "wfprocess-records: the untouched save says\n${untouched_save}\ninstead of\n${stored_text}")
endif()
