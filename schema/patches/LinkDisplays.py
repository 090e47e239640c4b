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

from apply import before_element, before_return, choice_flag, replace_once


def patch(files, namespace):
    if "class SOAP_CMAC _ov__LinkDisplay" not in files["Stub.h"]:
        return
    what = "link display"
    files["Stub.h"] = replace_once(files["Stub.h"], "_ov__LinkDisplay() : __union_LinkDisplay(),",
                                   "_ov__LinkDisplay() : __union_LinkDisplay(-1),", what)
    source = files["C.cpp"]
    source = replace_once(source, "this->_ov__LinkDisplay::__union_LinkDisplay = 0;",
                          "this->_ov__LinkDisplay::__union_LinkDisplay = -1;", what)
    reader = "SOAP_FMAC3 _ov__LinkDisplay * SOAP_FMAC4 soap_in__ov__LinkDisplay("
    flag = choice_flag(source, reader, "LinkDisplay", what)
    check = (
        f"\tif ({flag} && *soap->href != '#')\n"
        "\t{\ta->_ov__LinkDisplay::__union_LinkDisplay = -1;\n"
        "\t\tif (soap->mode & SOAP_XML_STRICT)\n"
        "\t\t{\tsoap->error = SOAP_OCCURS;\n"
        "\t\t\treturn NULL;\n"
        "\t\t}\n"
        "\t}\n")
    source = before_return(source, reader, check, what)
    first = f"SOAP_UNION_{namespace}__ov__union_FieldDisplayType_StaticDisplay"
    last = f"SOAP_UNION_{namespace}__ov__union_FieldDisplayType_RelativeDateDisplay"
    check = (f"\tif (a->__union_LinkDisplay < {first} || a->__union_LinkDisplay > {last})\n"
             "\t\treturn soap->error = SOAP_OCCURS;\n")
    files["C.cpp"] = before_element(source, "SOAP_FMAC3 int SOAP_FMAC4 soap_out__ov__LinkDisplay(", check, what)
