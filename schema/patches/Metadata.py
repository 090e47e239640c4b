"""Metadata kinds: what the writer makes of them reads back.

A master or detail single-table kind stored where a plain one is declared
must read back as that kind.

ov:Master and ov:Main of the several-table kinds (and the workflow tables)
are declared ov:SingleMetaDataType. An ov:MasterMetaDataType or
ov:DetailMetaDataType object stored there is written with its ListStyle and
IsFix; without a type attribute the reader builds the plain kind and drops
them. Such an object (and only such an object) is written with its
xsi:type, which the reader turns back into the derived kind.
"""

from apply import PatternMissing, replace_once


def patch(files, namespace):
    lower_bounds(files, namespace)
    if "SOAP_FMAC3 int SOAP_FMAC4 soap_out_PointerToov__SingleMetaDataType(" not in files["C.cpp"]:
        return
    plain = f"SOAP_TYPE_{namespace}_ov__SingleMetaDataType"
    master = f"SOAP_TYPE_{namespace}_ov__MasterMetaDataType"
    old = f"\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == {plain} ? type : NULL);\n"
    new = (
        f"\tconst char *derived = (*a)->soap_type() == {plain} ? NULL\n"
        f"\t\t: (*a)->soap_type() == {master} ? \"ov:MasterMetaDataType\" : \"ov:DetailMetaDataType\";\n"
        "\tif (!derived)\n"
        "\t\treturn (*a)->soap_out(soap, tag, id, type);\n"
        "\tconst soap_mode notype = soap->mode & SOAP_XML_NOTYPE;\n"
        "\tsoap->mode &= ~SOAP_XML_NOTYPE;\n"
        "\tconst int err = (*a)->soap_out(soap, tag, id, derived);\n"
        "\tsoap->mode |= notype;\n"
        "\treturn err;\n")
    files["C.cpp"] = replace_once(files["C.cpp"], old, new, "derived single-table kind")


def lower_bounds(files, namespace):
    """A repeated child below its lower bound fails the write with the
    occurrence error, as the conventions intend, also for the writers the
    conventions pass over (several-table kinds whose writer follows a mended
    one)."""
    import re

    cpp = files["C.cpp"]
    readers = re.finditer(
        r"\nSOAP_FMAC3 \w+ \* SOAP_FMAC4 soap_in_(\w+)\(struct soap \*soap, const char \*tag, \w+ \*a, const char \*type\)\n\{\n(.*?)\n\}\n",
        cpp, re.S)
    pending = []
    for reader in readers:
        bounds = re.findall(r"\(soap->mode & SOAP_XML_STRICT\) && \(([^\n]*)\)\)\n", reader.group(2))
        checks = [b for line in bounds for b in re.findall(r"(a->[\w:]+)\.size\(\) < (\d+)", line)]
        if checks:
            pending.append((reader.group(1), checks))
    for name, checks in pending:
        writer = re.search(
            r"\nSOAP_FMAC3 int SOAP_FMAC4 soap_out_%s\(struct soap \*soap, const char \*tag, int id, const \w+ \*a, const char \*type\)\n\{\n.*?\n\}\n"
            % name, cpp, re.S)
        if not writer:
            continue
        body = writer.group(0)
        missing = "".join("\tif (%s.size() < %s)\n\t\treturn soap->error = SOAP_OCCURS;\n" % c for c in checks
                          if "if (%s.size() < %s)\n\t\treturn soap->error = SOAP_OCCURS;" % c not in body)
        if not missing:
            continue
        begin = "\tif (soap_element_begin_out(soap, tag,"
        if body.count(begin) != 1:
            raise PatternMissing("lower bounds: writer of %s of unknown shape" % name)
        cpp = cpp.replace(body, body.replace(begin, missing + begin))
    files["C.cpp"] = cpp
