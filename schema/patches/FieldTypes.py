"""ov:HintDataType: its text alternative is required.

Its content is the choice of ov:MultiLanguageType, which soapcpp2 reads as
optional; an ov:Hint without a text, also in the empty form, fails with the
occurrence error in strict mode. A hint object without a text fails the write
with the same error, rather than giving a document that does not read back.
"""

from apply import before_element, before_return, choice_flag


def patch(files, namespace):
    reader = "SOAP_FMAC3 ov__HintDataType * SOAP_FMAC4 soap_in_ov__HintDataType("
    if reader not in files["C.cpp"]:
        return
    what = "hint"
    source = files["C.cpp"]
    flag = choice_flag(source, reader, "MultiLanguageType", what)
    check = (
        f"\tif ({flag} && *soap->href != '#' && (soap->mode & SOAP_XML_STRICT))\n"
        "\t{\tsoap->error = SOAP_OCCURS;\n"
        "\t\treturn NULL;\n"
        "\t}\n")
    source = before_return(source, reader, check, what)

    union = f"SOAP_UNION_{namespace}__ov__union_MultiLanguageType"
    text = ("\tif (!((a->__union_MultiLanguageType == %s_Content && a->union_MultiLanguageType.Content) ||\n"
            "\t      (a->__union_MultiLanguageType == %s_Lang && a->union_MultiLanguageType.Lang &&\n"
            "\t       !a->union_MultiLanguageType.Lang->empty())))\n"
            "\t\treturn soap->error = SOAP_OCCURS;\n" % (union, union))
    files["C.cpp"] = before_element(source, "SOAP_FMAC3 int SOAP_FMAC4 soap_out_ov__HintDataType(", text, what)
