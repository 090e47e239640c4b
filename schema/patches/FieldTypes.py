"""ov:HintDataType: its text alternative is required.

Its content is the choice of ov:MultiLanguageType, which soapcpp2 reads as
optional; an ov:Hint without a text, also in the empty form, fails with the
occurrence error in strict mode. A hint object without a text fails the write
with the same error, rather than giving a document that does not read back.
"""

import re

from apply import PatternMissing, function_body


def patch(files, namespace):
    signature = "SOAP_FMAC3 ov__HintDataType * SOAP_FMAC4 soap_in_ov__HintDataType("
    if signature not in files["C.cpp"]:
        return
    what = "hint"
    source = files["C.cpp"]
    start, end = function_body(source, signature, what)
    body = source[start:end]
    flag = re.search(r"size_t (soap_flag_union_MultiLanguageType\d+) = 1;", body)
    if not flag:
        raise PatternMissing(f"{what}: no flag of the text choice")
    tail = "\treturn a;\n}\n"
    if not body.endswith(tail):
        raise PatternMissing(f"{what}: unexpected end of the reader")
    check = (
        f"\tif ({flag.group(1)} && *soap->href != '#' && (soap->mode & SOAP_XML_STRICT))\n"
        "\t{\tsoap->error = SOAP_OCCURS;\n"
        "\t\treturn NULL;\n"
        "\t}\n")
    source = source[:start] + body[: -len(tail)] + check + tail + source[end:]

    start, end = function_body(source, "SOAP_FMAC3 int SOAP_FMAC4 soap_out_ov__HintDataType(", what)
    body = source[start:end]
    begin = "\tif (soap_element_begin_out(soap, tag,"
    if body.count(begin) != 1:
        raise PatternMissing(f"{what}: writer of unknown shape")
    union = f"SOAP_UNION_{namespace}__ov__union_MultiLanguageType"
    text = ("\tif (!((a->__union_MultiLanguageType == %s_Content && a->union_MultiLanguageType.Content) ||\n"
            "\t      (a->__union_MultiLanguageType == %s_Lang && a->union_MultiLanguageType.Lang &&\n"
            "\t       !a->union_MultiLanguageType.Lang->empty())))\n"
            "\t\treturn soap->error = SOAP_OCCURS;\n" % (union, union))
    files["C.cpp"] = source[:start] + body.replace(begin, text + begin) + source[end:]
