"""ov:DelField: a field written there must read back.

An ov:FieldType object in the ov:Except list is written with all its
settings; without a type attribute the strict reader of ov:BaseFieldType
rejects them. Such an object (and only such an object) is written with
xsi:type="ov:FieldType", which the reader turns back into an ov:FieldType.
"""

from apply import replace_once


def patch(files, namespace):
    base = f"SOAP_TYPE_{namespace}_ov__BaseFieldType"
    field = f"SOAP_TYPE_{namespace}_ov__FieldType"
    old = f"\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == {base} ? type : NULL);\n"
    if "SOAP_FMAC3 int SOAP_FMAC4 soap_out_PointerToov__BaseFieldType(" not in files["C.cpp"]:
        return
    new = (
        f"\tif ((*a)->soap_type() != {field})\n"
        f"\t\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == {base} ? type : NULL);\n"
        "\tconst soap_mode notype = soap->mode & SOAP_XML_NOTYPE;\n"
        "\tsoap->mode &= ~SOAP_XML_NOTYPE;\n"
        "\tconst int err = (*a)->soap_out(soap, tag, id, \"ov:FieldType\");\n"
        "\tsoap->mode |= notype;\n"
        "\treturn err;\n")
    files["C.cpp"] = replace_once(files["C.cpp"], old, new, "deleted field")
