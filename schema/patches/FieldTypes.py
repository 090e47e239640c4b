"""ov:HintDataType: its text alternative is required.

Its content is the choice of ov:MultiLanguageType, which soapcpp2 reads as
optional; an ov:Hint without a text, also in the empty form, fails with the
occurrence error in strict mode.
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
    files["C.cpp"] = source[:start] + body[: -len(tail)] + check + tail + source[end:]
