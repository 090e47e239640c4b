# Refused and stored values no list offers, end to end through the host:
# a refused identifier held on the table-metadata designer's general tab is
# taken by nothing else until accepted, then every reference follows it; an
# upload's database fields confirmed untouched change nothing; a task edit
# content whose tables' fields cannot be had opens its value dialogs; the
# workflow creator's keys naming no field are chosen back in a later
# opening. Each session saves, and its save reads back.

# refusals_same(NAME DOCUMENT TEXT SCRIPT SAME-SCRIPT): TEXT saved as
# DOCUMENT after SCRIPT and after SAME-SCRIPT: the two saves are the same
# text.
function(refusals_same name document text script same)
  foreach(run same script)
    file(WRITE ${OUT}/repo/${document} "${text}")
    again_saved(${name} ${document} ${${run}})
    set(saved_${run} "${after}")
  endforeach()
  if(NOT saved_script STREQUAL saved_same)
    message(FATAL_ERROR "${name}: the session saved other than expected:\n${saved_script}\n---\n${saved_same}")
  endif()
  set(after "${saved_script}" PARENT_SCOPE)
endfunction()

# Table metadata: the held identifier accepted at OK takes the table's name
# field and the tree's with it.
file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "</ov:TableDesc>" "</ov:TableDesc><ov:Tree IdField=\"id\" NameField=\"name\"/>" tree
               "${customers}")
refusals_same(refusals-meta-held qvd_customers.xml "${tree}" refusals-meta-held.script
              refusals-meta-held-order.script)
expect_match(refusals-meta-held "document" "${after}" "TableName=\"customers\" NameField=\"city\"")
expect_match(refusals-meta-held "document" "${after}" "<ov:Tree IdField=\"id\" NameField=\"city\"")

# Table metadata: an upload field stored on disk without a content field.
string(REPLACE "\t</ov:Table>"
               "<ov:Field DataType=\"string\" IsEmpty=\"true\"><ov:FieldName>scan</ov:FieldName><ov:NickName>scan</ov:NickName><ov:DisplayName><ov:Content>扫描件</ov:Content></ov:DisplayName><ov:Control Control=\"Upload\" Order=\"60\" DefaultShow=\"All\"/><ov:Upload ServerPathField=\"city\" MimeTypeField=\"created\" SizeField=\"name\"><ov:FileUploadProcessor UploadPath=\"D:/files\" VirtualPath=\"/files\"/></ov:Upload></ov:Field>\t</ov:Table>"
               upload "${customers}")
refusals_same(refusals-meta-upload qvd_customers.xml "${upload}" refusals-meta-upload-confirmed.script
              refusals-meta-ok.script)
expect_no_match(refusals-meta-upload "${after}" "ContentField" "the untouched dialog added a content field")

# Task edit content: the business table on metadata the host cannot deliver.
file(READ ${REPO}/qvwe_order_approval.xml process)
string(REPLACE [[FileName="qvd_orders"]] [[FileName="qvd_missing"]] missing "${process}")
refusals_same(refusals-process-no-fields qvwe_order_approval.xml "${missing}" refusals-process-no-fields.script
              wfprocess-ok.script)
expect_match(refusals-process-no-fields "document" "${after}" [[NeedParse="true" SQLInject="true" NickName="remark"]])
# The added-info table resolved by a table name, or by no resolver at all.
string(FIND "${process}" "<ov:Content>" content_at)
string(SUBSTRING "${process}" 0 ${content_at} head)
string(SUBSTRING "${process}" ${content_at} -1 rest)
string(REPLACE [[<ov:KnVolumeDataXmlResolver AutoUpdateKey="false" AutoTrackField="false" KnVolumeName="loomer" FileName="qvd_orders"></ov:KnVolumeDataXmlResolver>]]
               [[<ov:TableNameResolver TableName="orders"/>]] named "${rest}")
string(REPLACE [[<ov:TableNameResolver TableName="orders"/>]] "" unresolved "${named}")
refusals_same(refusals-process-added-info-named qvwe_order_approval.xml "${head}${named}"
              refusals-process-added-info.script wfprocess-ok.script)
refusals_same(refusals-process-added-info-unresolved qvwe_order_approval.xml "${head}${unresolved}"
              refusals-process-added-info.script wfprocess-ok.script)

# Workflow creator: a main key and a detail key naming no field.
file(READ ${REPO}/qvwc_order_approval.xml creator)
string(FIND "${creator}" [[<ov:Key NickName="order_no" ParamName="order_no"></ov:Key>]] main_key)
string(SUBSTRING "${creator}" 0 ${main_key} head)
math(EXPR rest_at "${main_key} + 58")
string(SUBSTRING "${creator}" ${rest_at} -1 rest)
string(REPLACE [[<ov:Key NickName="order_no" ParamName="order_no"></ov:Key>]]
               [[<ov:Key NickName="ghost1" ParamName="gp1"></ov:Key>]] rest "${rest}")
set(ghosts "${head}<ov:Key NickName=\"ghostA\" ParamName=\"pA\"></ov:Key>${rest}")
foreach(table main detail)
  refusals_same(refusals-creator-${table}-key-back qvwc_order_approval.xml "${ghosts}"
                refusals-creator-${table}-key-back.script wfcreator-ok.script)
endforeach()
string(REPLACE "\t\t<ov:ActivitiVariable"
               "\t\t<ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_customers\"></ov:KnVolumeDataXmlResolver></ov:Resolver><ov:Record><ov:Key NickName=\"id\" ParamName=\"customer_id\"></ov:Key></ov:Record></ov:Content>\n\t\t<ov:ActivitiVariable"
               two_details "${ghosts}")
refusals_same(refusals-creator-detail-table-back qvwc_order_approval.xml "${two_details}"
              refusals-creator-detail-table-back.script wfcreator-ok.script)
expect_match(refusals-creator-detail-table-back "document" "${after}" [[<ov:Key NickName="ghost1" ParamName="gp1">]])
expect_match(refusals-creator-detail-key-back "document" "${after}" [[<ov:Key NickName="ghostA" ParamName="pA">]])
expect_match(refusals-creator-detail-key-back "document" "${after}" [[<ov:Key NickName="ghost1" ParamName="gp1">]])
