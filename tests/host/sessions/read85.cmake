# What `check` and `format` say of documents the readers refuse or keep, as a
# user meets them: each refusal names its real cause, and libxml2 prints
# nothing of its own.
find_program(ICONV iconv REQUIRED)
file(READ ${REPO}/qvd_orders.xml orders)

# A GB18030 document with a stray byte in a comment.
string(REPLACE "encoding=\"UTF-8\"" "encoding=\"GB18030\"" declared "${orders}")
string(REPLACE "<ov:Orvex" "<!-- stray -->\n<ov:Orvex" declared "${declared}")
file(WRITE ${OUT}/stray.utf8 "${declared}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t GB18030 INPUT_FILE ${OUT}/stray.utf8 OUTPUT_FILE ${OUT}/stray.gb
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "stray byte: iconv failed")
endif()
file(READ ${OUT}/stray.gb encoded HEX)
# "stray" in hexadecimal; its first two letters become the byte 0x81 and a
# blank, which no GB18030 character has after that byte.
string(REPLACE "7374726179" "8120726179" encoded "${encoded}")
file(WRITE ${OUT}/stray.hex "${encoded}")
execute_process(COMMAND xxd -r -p ${OUT}/stray.hex ${OUT}/repo/qvd_stray.xml RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "stray byte: xxd failed")
endif()
check_refuses(stray-byte qvd_stray.xml "not in the encoding it declares: the byte 0x81 is not part of a GB18030")

# An xsi:type that is not the element's type.
string(REPLACE "<ov:TableDesc>" "<ov:TableDesc xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"ov:LayoutType\" Layout=\"PerLine\">"
               typed "${orders}")
file(WRITE ${OUT}/repo/qvd_typed.xml "${typed}")
check_refuses(unexpected-type qvd_typed.xml "<ov:TableDesc> has xsi:type=\"ov:LayoutType\", which is neither its type")

# A nil field name.
string(REPLACE "<ov:FieldName>order_no</ov:FieldName>"
               "<ov:FieldName xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>" nil
               "${orders}")
file(WRITE ${OUT}/repo/qvd_nil.xml "${nil}")
check_refuses(nil-name qvd_nil.xml "<ov:FieldName> is nil \\(xsi:nil\\) where a value is required")

# A length range without a maximum keeps its maximum of 0.
string(REPLACE "<ov:FixLength Length=\"7\"/>" "<ov:StringLength Length=\"0\"/><ov:StringMinLength MinLength=\"2\"/>"
               ranged "${orders}")
file(WRITE ${OUT}/repo/qvd_ranged.xml "${ranged}")
execute_process(COMMAND ${HOST} format ${OUT}/repo/qvd_ranged.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted)
expect_match(string-length-zero "format" "${formatted}" "<ov:StringLength Length=\"0\"")

# A UTF-32 document.
execute_process(COMMAND ${ICONV} -f UTF-8 -t UTF-32 INPUT_FILE ${REPO}/qvd_orders.xml
                OUTPUT_FILE ${OUT}/repo/qvd_utf32.xml RESULT_VARIABLE rc)
check_refuses(utf-32 qvd_utf32.xml "in UTF-32, an encoding the readers do not take")
