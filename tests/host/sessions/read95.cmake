# What a save and `format` write of numbers and namespaces, and how `check`
# names a value at fault, as a user meets them.
file(READ ${REPO}/qvd_orders.xml orders)
set(root "<ov:Orvex xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">")

# Bounds a person wrote stay as written through a save that did not touch
# them, and the root declares the five namespaces of the one table.
string(REPLACE "<ov:DoubleRange LowValue=\"0\"/>" "<ov:DoubleRange LowValue=\"0.1\" HighValue=\"99.9\"/>" bounded
               "${orders}")
file(WRITE ${OUT}/repo/qvd_bounded.xml "${bounded}")
again_saved(bounds-kept qvd_bounded.xml read95-rename.script)
expect_match(bounds-kept "document" "${after}" "TableName=\"sales\"")
expect_match(bounds-kept "document" "${after}" "<ov:DoubleRange LowValue=\"0.1\" HighValue=\"99.9\"(/>|></ov:DoubleRange>)")
string(FIND "${after}" "${root}" at)
if(NOT at EQUAL 39)
  message(FATAL_ERROR "bounds-kept: the root is not written with the namespaces of the table:\n${after}")
endif()

# A document stored with the declarations of the table keeps them all on a
# save.
string(REPLACE "<ov:Orvex " "<ov:Orvex xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" " declared "${orders}")
file(WRITE ${OUT}/repo/qvd_declared.xml "${declared}")
again_saved(declarations-kept qvd_declared.xml read95-rename.script)
string(FIND "${after}" "${root}" at)
if(NOT at EQUAL 39)
  message(FATAL_ERROR "declarations-kept: the root is not written as stored:\n${after}")
endif()

# `format` writes a small number as a person writes it, and settles.
string(REPLACE "<ov:DoubleRange LowValue=\"0\"/>" "<ov:DoubleRange LowValue=\"0.000001\" HighValue=\"1E+21\"/>" small
               "${orders}")
file(WRITE ${OUT}/repo/qvd_small.xml "${small}")
execute_process(COMMAND ${HOST} format ${OUT}/repo/qvd_small.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted)
expect_match(small-number "format" "${formatted}" "<ov:DoubleRange LowValue=\"0.000001\" HighValue=\"1E\\+21\"")
expect_match(small-number "format" "${formatted}" "^<\\?xml [^\n]*\n${root}")

# A derived kind is written with its type under the xsi the root declares.
string(REPLACE "<ov:TableDesc>" "<ov:TableDesc xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"ov:HintDataType\" Position=\"Front\">"
               typed "${orders}")
file(WRITE ${OUT}/repo/qvd_typed.xml "${typed}")
execute_process(COMMAND ${HOST} format ${OUT}/repo/qvd_typed.xml RESULT_VARIABLE rc OUTPUT_VARIABLE formatted)
string(FIND "${formatted}" "${root}" at)
if(NOT at EQUAL 39)
  message(FATAL_ERROR "typed: the root is not written with the namespaces of the table:\n${formatted}")
endif()
expect_match(typed "format" "${formatted}" "<ov:TableDesc xsi:type=\"ov:HintDataType\" Position=\"Front\">")

# `check` names the attribute, the value or the child at fault.
string(REPLACE "<ov:Field DataType=\"Decimal\" IsEmpty=\"true\" Precision=\"2\">"
               "<ov:Field DataType=\"Decimal\" IsEmpty=\"true\" Precision=\"\">" empty "${orders}")
file(WRITE ${OUT}/repo/qvd_empty.xml "${empty}")
check_refuses(empty-precision qvd_empty.xml "the attribute Precision=\"\" of the element <ov:Field> is not a number")
string(REPLACE "<ov:TableDesc>" "<ov:TableDesc xmlns:ov=\"urn:other\">" foreign "${orders}")
file(WRITE ${OUT}/repo/qvd_foreign.xml "${foreign}")
check_refuses(foreign-namespace qvd_foreign.xml "the element <ov:TableDesc> of the namespace urn:other here")
