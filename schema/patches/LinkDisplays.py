"""ov:LinkDisplay: its display alternative is required.

soapcpp2 reads a choice member as optional and starts its selector at 0.
Here "none" is -1 (new objects and objects read without one), and in strict
mode a link display without a display alternative, also one written in the
empty form, fails with the occurrence error. Writing one without a display
alternative fails with the same error instead of giving a document that does
not read back.

The display alternative is the union every display group shares, so the
conventions' rule for -1 choices (which works on a union of its own) does not
reach it; this patch does the same for the link display's member.
"""

import re

from apply import PatternMissing, function_body, replace_once


def patch(files, namespace):
    if "class SOAP_CMAC _ov__LinkDisplay" not in files["Stub.h"]:
        return
    what = "link display"
    files["Stub.h"] = replace_once(files["Stub.h"], "_ov__LinkDisplay() : __union_LinkDisplay(),",
                                   "_ov__LinkDisplay() : __union_LinkDisplay(-1),", what)
    source = files["C.cpp"]
    source = replace_once(source, "this->_ov__LinkDisplay::__union_LinkDisplay = 0;",
                          "this->_ov__LinkDisplay::__union_LinkDisplay = -1;", what)
    start, end = function_body(source, "SOAP_FMAC3 _ov__LinkDisplay * SOAP_FMAC4 soap_in__ov__LinkDisplay(", what)
    body = source[start:end]
    flag = re.search(r"size_t (soap_flag_union_LinkDisplay\d+) = 1;", body)
    if not flag:
        raise PatternMissing(f"{what}: no flag of the display alternative")
    tail = "\treturn a;\n}\n"
    if not body.endswith(tail):
        raise PatternMissing(f"{what}: unexpected end of the reader")
    check = (
        f"\tif ({flag.group(1)} && *soap->href != '#')\n"
        "\t{\ta->_ov__LinkDisplay::__union_LinkDisplay = -1;\n"
        "\t\tif (soap->mode & SOAP_XML_STRICT)\n"
        "\t\t{\tsoap->error = SOAP_OCCURS;\n"
        "\t\t\treturn NULL;\n"
        "\t\t}\n"
        "\t}\n")
    body = body[: -len(tail)] + check + tail
    files["C.cpp"] = source[:start] + body + source[end:]
    source = files["C.cpp"]
    start, end = function_body(source, "SOAP_FMAC3 int SOAP_FMAC4 soap_out__ov__LinkDisplay(", what)
    body = source[start:end]
    begin = "\tif (soap_element_begin_out(soap, tag,"
    if body.count(begin) != 1:
        raise PatternMissing(f"{what}: writer of unknown shape")
    first = f"SOAP_UNION_{namespace}__ov__union_FieldDisplayType_StaticDisplay"
    last = f"SOAP_UNION_{namespace}__ov__union_FieldDisplayType_RelativeDateDisplay"
    check = (f"\tif (a->__union_LinkDisplay < {first} || a->__union_LinkDisplay > {last})\n"
             "\t\treturn soap->error = SOAP_OCCURS;\n")
    files["C.cpp"] = source[:start] + body.replace(begin, check + begin) + source[end:]
