"""A repeated child below its lower bound fails the write with the occurrence
error instead of producing a document that the strict reader rejects.

The conventions mean to do this for every type; some writers of the
several-table metadata kinds (ov:MasterMultiDetailMetaData,
ov:SingleDetailListMetaData, ov:UnionMetaData) and of the field overrides were
still without their check. This adds each missing check and leaves those
already there.
"""

import re

from apply import PatternMissing


def patch(files, namespace):
    """Adds the checks that are missing and leaves those already there."""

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
