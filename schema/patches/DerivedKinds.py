"""A derived kind stored where its base is declared must read back as that
kind.

The writer writes no type attribute, so such an object is written with its
own attributes and children under the base's element, and the reader builds
the base: its own attributes are dropped, its own children fail the read. An
ov:DetailMetaDataType in ov:Master, an ov:NormalStatListData in
ov:NormalListData, an ov:NormalMultiEditData in ov:NormalEditData and the
like. (A named template output in a region's place is left as it is: its
writer, one of simple content, has no place for a type name.) Such an object (and only such an
object) is written with its xsi:type, which the reader turns back into the
derived kind.
"""

import re

from apply import replace_once

# Declared base -> derived classes that may stand in its place.
DERIVED = {
    "ov__SingleMetaDataType": ["ov__MasterMetaDataType", "ov__DetailMetaDataType"],
    "ov__NormalListDataType": ["_ov__NormalStatListData"],
    "ov__MobileListDataType": ["_ov__MobileStatListData"],
    "ov__MobileEditDataType": ["ov__NormalEditDataType", "_ov__NormalMultiEditData"],
    "ov__NormalEditDataType": ["_ov__NormalMultiEditData"],
    "ov__MobileDetailDataType": ["_ov__MobileDetailData", "ov__NormalDetailDataType", "_ov__NormalMultiDetailData",
                                 "_ov__NormalDetailData"],
    "ov__NormalDetailDataType": ["_ov__NormalMultiDetailData"],
}


def xml_name(cls):
    """ov__MasterMetaDataType -> ov:MasterMetaDataType; _ov__FreeMarkerField -> ov:FreeMarkerField."""
    name = cls[len("_ov__"):] if cls.startswith("_ov__") else cls[len("ov__"):]
    return "ov:" + name.replace("_USCORE", "_")


def declared(stub, cls):
    return re.search(r"\nclass SOAP_CMAC %s\b" % re.escape(cls), stub) is not None


def patch(files, namespace):
    cpp, stub = files["C.cpp"], files["Stub.h"]
    for base, candidates in DERIVED.items():
        writer = "SOAP_FMAC3 int SOAP_FMAC4 soap_out_PointerTo%s(" % base
        if writer not in cpp:
            continue
        derived = [c for c in candidates if declared(stub, c)]
        if not derived:
            continue
        base_id = "SOAP_TYPE_%s_%s" % (namespace, base)
        old = "\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == %s ? type : NULL);\n" % base_id
        names = "".join("\tif ((*a)->soap_type() == SOAP_TYPE_%s_%s)\n\t\tderived = \"%s\";\n" % (namespace, c, xml_name(c))
                        for c in derived)
        new = (
            "\tconst char *derived = NULL;\n" + names +
            "\tif (!derived)\n"
            "\t\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == %s ? type : NULL);\n"
            "\tconst soap_mode notype = soap->mode & SOAP_XML_NOTYPE;\n"
            "\tsoap->mode &= ~SOAP_XML_NOTYPE;\n"
            "\tconst int err = (*a)->soap_out(soap, tag, id, derived);\n"
            "\tsoap->mode |= notype;\n"
            "\treturn err;\n" % base_id)
        cpp = replace_once(cpp, old, new, "derived kind in place of %s" % base)
    files["C.cpp"] = cpp
