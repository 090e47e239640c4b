# Table-metadata designer: a renamed identifier reaches what names it and
# nothing else, and keys ticked and cleared on two fields give each its own.
# A text field holding an upload keeps it whole when the field its path
# member names is renamed; a rule naming a renamed field keeps the new name
# when its dialog is confirmed without a change.

# renamed(NAME TEXT SCRIPT FROM TO [FROM TO...]): the session's save is the
# untouched save of TEXT with each FROM made its TO.
function(renamed name text script)
  file(WRITE ${OUT}/repo/qvd_${name}_a.xml "${text}")
  file(WRITE ${OUT}/repo/qvd_${name}_b.xml "${text}")
  again_saved(${name}-untouched qvd_${name}_a.xml meta74-ok.script)
  set(expected "${after}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs from to)
    string(REPLACE "${from}" "${to}" replaced "${expected}")
    if(replaced STREQUAL expected)
      message(FATAL_ERROR "${name}: the untouched save holds no ${from}:\n${after}")
    endif()
    set(expected "${replaced}")
  endwhile()
  again_saved(${name} qvd_${name}_b.xml ${script})
  if(NOT after STREQUAL expected)
    message(FATAL_ERROR "${name}: the save is not the untouched save renamed:\n${after}\n---\n${expected}")
  endif()
  set(after "${after}" PARENT_SCOPE)
endfunction()

file(READ ${REPO}/qvd_customers.xml customers)
string(REPLACE "\t</ov:Table>" "\t\t<ov:Field DataType=\"string\" IsEmpty=\"true\">
\t\t\t<ov:FieldName>file_path</ov:FieldName>
\t\t\t<ov:NickName>file_path</ov:NickName>
\t\t\t<ov:DisplayName>
\t\t\t\t<ov:Content>文件路径</ov:Content>
\t\t\t</ov:DisplayName>
\t\t\t<ov:Length>200</ov:Length>
\t\t\t<ov:Control Control=\"Text\" Order=\"50\" DefaultShow=\"All\"/>
\t\t</ov:Field>
\t\t<ov:Field DataType=\"string\" IsEmpty=\"true\">
\t\t\t<ov:FieldName>attachment</ov:FieldName>
\t\t\t<ov:NickName>attachment</ov:NickName>
\t\t\t<ov:DisplayName>
\t\t\t\t<ov:Content>附件</ov:Content>
\t\t\t</ov:DisplayName>
\t\t\t<ov:Control Control=\"Text\" Order=\"60\" DefaultShow=\"All\"/>
\t\t\t<ov:Upload ServerPathField=\"file_path\" MimeTypeField=\"file_type\" SizeField=\"file_size\" IsView=\"true\" MaxSize=\"2097152\">
\t\t\t\t<ov:FileUploadProcessor UploadPath=\"D:/files\" VirtualPath=\"/files\"/>
\t\t\t</ov:Upload>
\t\t</ov:Field>
\t</ov:Table>" uploads "${customers}")
renamed(meta118a-upload-rename "${uploads}" meta118a-upload-rename.script
        "<ov:NickName>file_path<" "<ov:NickName>stored_path<" "ServerPathField=\"file_path\"" "ServerPathField=\"stored_path\"")
expect_match(meta118a-upload-rename "document" "${after}" "<ov:Upload ServerPathField=\"stored_path\" MimeTypeField=\"file_type\" SizeField=\"file_size\" IsView=\"true\" MaxSize=\"2097152\">")
expect_match(meta118a-upload-rename "document" "${after}" "<ov:FileUploadProcessor UploadPath=\"D:/files\" VirtualPath=\"/files\">")

file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:DoubleRange LowValue=\"0\"/>" "<ov:DoubleRange LowValue=\"0\"/>
\t\t\t\t<ov:NumberAfter BeforeNickName=\"paid\"/>" rules "${orders}")
renamed(meta118a-rule-rename "${rules}" meta118a-rule-rename.script
        "<ov:NickName>paid<" "<ov:NickName>is_paid<" "BeforeNickName=\"paid\"" "BeforeNickName=\"is_paid\"")
expect_match(meta118a-rule-rename "document" "${after}" "<ov:NumberAfter BeforeNickName=\"is_paid\">")

same_as_untouched(meta118a-keys "${customers}" meta118a-keys.script qvd meta74-ok.script)
