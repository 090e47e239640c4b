"""A column count outside 1 to 4 fails the write with the length error.

ColumnCount (ov:ov__ColumnCountType, an unsigned integer restricted to 1 to
4) is written as whatever number it holds, and the strict reader rejects a
number outside the bounds: the writer refuses it instead of producing a
document that does not read back.
"""

import re

SETTER = re.compile(r"\{\tsoap_set_attr\(soap, \"(\w+)\", soap_ov__ov_USCORE_USCOREColumnCountType2s\(soap, ([^\n]+?)\), 1\);")


def patch(files, namespace):
    def mend(m):
        value = m.group(2)
        return ("{\tif (%s < 1 || %s > 4)\n\t\t\treturn soap->error = SOAP_LENGTH;\n"
                "\t\tsoap_set_attr(soap, \"%s\", soap_ov__ov_USCORE_USCOREColumnCountType2s(soap, %s), 1);"
                % (value, value, m.group(1), value))

    files["C.cpp"] = SETTER.sub(mend, files["C.cpp"])
