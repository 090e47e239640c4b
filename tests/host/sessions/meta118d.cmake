# Table-metadata designer: a mail length typed and cleared again, in a later
# opening or in a new run, saves the mail rule as chosen without a length;
# the unique flag of a rule stored as kinds the data type does not offer
# leaves those kinds' elements; a field that another field's rule names,
# deleted on the layout tab, leaves a save that opens and shows every field.

file(READ ${REPO}/qvd_customers.xml customers)
same_as_untouched(meta118d-mail-applied "${customers}" meta118d-mail-applied.script qvd meta118d-mail-chosen.script)
expect_match(meta118d-mail-applied "document" "${after}" "<ov:Email></ov:Email>[\t\n]*<ov:FixLength Length=\"0\">")
set(chosen "${after}")

file(WRITE ${OUT}/repo/qvd_meta118d_mail.xml "${customers}")
again_saved(meta118d-mail-typed qvd_meta118d_mail.xml meta118d-mail-typed.script)
expect_match(meta118d-mail-typed "document" "${after}" "<ov:FixLength Length=\"5\">")
again_saved(meta118d-mail-cleared qvd_meta118d_mail.xml meta118d-mail-cleared.script)
if(NOT after STREQUAL chosen)
  message(FATAL_ERROR "meta118d-mail-cleared: a new run clearing the length saves other than 邮件 chosen:\n${after}")
endif()

file(READ ${REPO}/qvd_order_lines.xml lines)
string(REPLACE "<ov:Int/>"
               "<ov:SingleValue/><ov:ChinaMobile Pattern=\"p1\"/><ov:ChinaTelcom Pattern=\"p2\"/>" phones "${lines}")
file(WRITE ${OUT}/repo/qvd_meta118d_unique.xml "${phones}")
again_saved(meta118d-unique qvd_meta118d_unique.xml meta118d-unique.script)
expect_match(meta118d-unique "document" "${after}"
             "<ov:FieldName>line_no</ov:FieldName>.*<ov:Constraints>[\t\n]*<ov:ChinaMobile Pattern=\"p1\">")
expect_match(meta118d-unique "document" "${after}" "<ov:ChinaTelcom Pattern=\"p2\">")
expect_no_match(meta118d-unique "${after}" "SingleValue" "the unique flag stayed")

file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:CurrentDate/>" "<ov:CurrentDate/><ov:DateAfter BeforeNickName=\"created\"/>" orders "${orders}")
string(REPLACE "\t\t<ov:Field DataType=\"int\" IsEmpty=\"false\">"
               "\t\t<ov:Field DataType=\"DateTime\" IsEmpty=\"true\"><ov:FieldName>created</ov:FieldName>\
<ov:NickName>created</ov:NickName><ov:DisplayName><ov:Content>创建时间</ov:Content></ov:DisplayName>\
<ov:Control Control=\"DateTime\" Order=\"15\" DefaultShow=\"All\"/></ov:Field>\n\
\t\t<ov:Field DataType=\"int\" IsEmpty=\"false\">" orders "${orders}")
file(WRITE ${OUT}/repo/qvd_meta118d_delete.xml "${orders}")
again_saved(meta118d-delete qvd_meta118d_delete.xml meta118d-delete.script)
expect_no_match(meta118d-delete "${after}" "<ov:FieldName>created<" "the field deleted is saved")
set(deleted "${after}")
again_saved(meta118d-reopen qvd_meta118d_delete.xml meta118d-reopen.script)
if(NOT after STREQUAL deleted)
  message(FATAL_ERROR "meta118d-reopen: the save opened again and confirmed saves another document:\n${after}")
endif()

# A multi-line text field holding an upload: 上传 chosen, the upload's
# database fields changed, the kind chosen back: the upload is saved as read.
file(READ ${REPO}/qvd_orders.xml orders)
string(REPLACE "<ov:Field DataType=\"text\"" "<ov:Field DataType=\"string\"" orders "${orders}")
string(REPLACE "<ov:Control Control=\"TextArea\" Order=\"60\" DefaultShow=\"AllNoList\"/>"
               "<ov:Control Control=\"TextArea\" Order=\"60\" DefaultShow=\"AllNoList\"/><ov:Upload \
ServerPathField=\"order_no\" ContentField=\"remark\" MimeTypeField=\"amount\" SizeField=\"paid\" IsView=\"true\">\
<ov:FileUploadProcessor UploadPath=\"D:/files\" VirtualPath=\"/files\"/></ov:Upload>" upload "${orders}")
same_as_untouched(meta118d-upload-back "${upload}" meta118d-upload-back.script qvd meta74-ok.script)
expect_match(meta118d-upload-back "document" "${after}" "MimeTypeField=\"amount\"")
