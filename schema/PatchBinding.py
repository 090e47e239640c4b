#!/usr/bin/env python3
"""Mends generated binding code where the generator cannot give what the
documents need. Run on <NS>C.cpp after soapcpp2 (usage: PatchBinding.py
<NS>C.cpp <NS>H.h).

Each mend applies to the types the binding declares; when a declared type's
generated code no longer has the shape a mend expects, the script fails, so
that a change of generator never goes unnoticed.
"""

import re
import sys

# Types whose whole content is one choice and that must read back the form the
# writer gives them when they hold no alternative: a start and an end tag with
# nothing between.
EMPTY_CHOICE_HOLDERS = [
    "ov__MetaDataType",
    "ov__SingleMetaDataType",
    "_ov__QueryMetaData_Condition",
    "_ov__QueryMetaData_Result",
    "ov__PageDataType",
]

# A required child of one of these types that is absent in memory is written
# as the type's default object, which reads back (their empty element does not
# read, for a required attribute) and reads back to the same text.
DEFAULT_WHEN_ABSENT = [
    "ov__SingleMetaDataType",
    "ov__DetailMetaDataType",
    "ov__MasterMetaDataType",
    "ov__MarkerOutputDataType",
]


class PatchError(Exception):
    pass


def declares(header, cls):
    return re.search(r"\bclass SOAP_CMAC %s\b" % re.escape(cls), header) is not None


def always_write_defaulted_attributes(code):
    """An attribute with a schema default is written also when it holds the
    default (the generator leaves it out then)."""
    pattern = re.compile(r"\tif \(\(\((\w+)\*\)a\)->(\w+) != [^\n]+\)\n(\t\{\tsoap_set_attr\()")
    return pattern.sub(r"\t/* written also when it holds its default */\n\3", code)


def read_empty_choice_holder(code, cls):
    union = cls.lstrip("_")
    union = union[len("ov__"):] if union.startswith("ov__") else union
    call = "if (!soap_in__ov__union_%s(soap, &a->__union_%s, &a->union_%s))\n\t\t\treturn NULL;" % (union, union, union)
    if code.count(call) != 1:
        raise PatchError("choice reader of %s not found" % cls)
    mended = (
        "if (!soap_in__ov__union_%s(soap, &a->__union_%s, &a->union_%s))\n"
        "\t\t{\t/* an element with an end tag and no child holds no alternative */\n"
        "\t\t\tif (soap->error != SOAP_NO_TAG)\n"
        "\t\t\t\treturn NULL;\n"
        "\t\t\ta->__union_%s = 0;\n"
        "\t\t\tsoap->error = SOAP_OK;\n"
        "\t\t}" % (union, union, union, union)
    )
    return code.replace(call, mended)


def write_default_when_absent(code, cls):
    pattern = re.compile(
        r"\{\tif \(soap_element_empty\(soap, (\"[^\"]+\"), 0, NULL\)\)\n"
        r"\t\t\treturn soap->error;\n"
        r"\t\}\n"
        r"\telse if \(soap_out_PointerTo%s\(" % re.escape(cls)
    )
    replacement = (
        r"{\t/* absent in memory: written as the default object, which reads back */\n"
        r"\t\t%s absent;\n"
        r'\t\tif (soap_out_%s(soap, \1, -1, &absent, ""))\n'
        r"\t\t\treturn soap->error;\n"
        r"\t}\n"
        r"\telse if (soap_out_PointerTo%s(" % (cls, cls, cls)
    )
    return pattern.sub(replacement, code)


def keep_derived_single_table_kind(code):
    """A master or detail kind written where a plain single-table kind is
    declared carries its attributes but no type name: read it back as the kind
    its attributes name, so that they are kept."""
    anchor = (
        "\t{\tsoap_revert(soap);\n"
        "\t\tif (!(*a = (ov__SingleMetaDataType *)soap_instantiate_ov__SingleMetaDataType("
        "soap, -1, soap->type, soap->arrayType, NULL)))\n"
        "\t\t\treturn NULL;\n"
    )
    if code.count(anchor) != 1:
        raise PatchError("pointer reader of ov__SingleMetaDataType not found")
    mended = (
        "\t{\t/* no type name: the attributes tell a master or detail kind */\n"
        "\t\tconst char *listStyle = *soap->type ? NULL : soap_attr_value(soap, \"ListStyle\", 0, 0);\n"
        "\t\tconst bool isDetail = !*soap->type && (soap_attr_value(soap, \"IsFix\", 0, 0)\n"
        "\t\t\t|| (listStyle && (!strcmp(listStyle, \"Table\") || !strcmp(listStyle, \"Normal\"))));\n"
        "\t\tsoap_revert(soap);\n"
        "\t\tif (isDetail)\n"
        "\t\t\t*a = soap_instantiate_ov__DetailMetaDataType(soap, -1, NULL, NULL, NULL);\n"
        "\t\telse if (listStyle)\n"
        "\t\t\t*a = soap_instantiate_ov__MasterMetaDataType(soap, -1, NULL, NULL, NULL);\n"
        "\t\tif (!*a && !(*a = (ov__SingleMetaDataType *)soap_instantiate_ov__SingleMetaDataType("
        "soap, -1, soap->type, soap->arrayType, NULL)))\n"
        "\t\t\treturn NULL;\n"
    )
    return code.replace(anchor, mended)


ATTRIBUTES_IN_ORDER = r"""
/* The runtime keeps one list of attribute names per context and writes an
   element's attributes in the order the names first entered that list, which
   depends on the elements written before. Moving each attribute to the end of
   the list as it is set writes every element's attributes in member order. */
static int loomer_set_attr_in_order(struct soap *soap, const char *name, const char *value, int flag)
{
	const int err = soap_set_attr(soap, name, value, flag);
	struct soap_attribute **pp = &soap->attributes;
	struct soap_attribute *tp = NULL;
	while (*pp)
	{	if (!strcmp((*pp)->name, name))
		{	tp = *pp;
			*pp = tp->next;
			break;
		}
		pp = &(*pp)->next;
	}
	if (tp)
	{	while (*pp)
			pp = &(*pp)->next;
		tp->next = NULL;
		*pp = tp;
	}
	return err;
}
"""


def write_attributes_in_member_order(code):
    match = re.search(r"\nnamespace \w+ \{\n", code)
    if not match or "soap_set_attr(soap, " not in code:
        raise PatchError("namespace opening or attribute writers not found")
    code = code.replace("soap_set_attr(soap, ", "loomer_set_attr_in_order(soap, ")
    return code[: match.end()] + ATTRIBUTES_IN_ORDER + code[match.end() :]


WIDE_LITERAL = re.compile(r'(?<![\w"])L"((?:[^"\\]|\\.)*)"')


def fix_wide_literals(code):
    """The generator writes a wide default text (L"无数据") as the octal escapes
    of its UTF-8 bytes, which a wide literal takes as one character per byte:
    write the characters themselves instead."""

    def fix(match):
        body = match.group(1)
        if not re.search(r"\\[23][0-7]{2}", body):
            return match.group(0)
        raw = bytearray()
        i = 0
        while i < len(body):
            if body[i] == "\\" and re.match(r"[0-7]{3}", body[i + 1 : i + 4]):
                raw.append(int(body[i + 1 : i + 4], 8))
                i += 4
            elif body[i] == "\\":
                raw.extend(body[i : i + 2].encode("ascii"))
                i += 2
            else:
                raw.extend(body[i].encode("utf-8"))
                i += 1
        text = raw.decode("utf-8")
        out = "".join(c if ord(c) < 0x80 else "\\u%04x" % ord(c) if ord(c) < 0x10000 else "\\U%08x" % ord(c)
                      for c in text)
        return 'L"%s"' % out

    return WIDE_LITERAL.sub(fix, code)


def patch(code, header):
    code = fix_wide_literals(code)
    code = always_write_defaulted_attributes(code)
    code = write_attributes_in_member_order(code)
    for cls in EMPTY_CHOICE_HOLDERS:
        if declares(header, cls):
            code = read_empty_choice_holder(code, cls)
    for cls in DEFAULT_WHEN_ABSENT:
        if declares(header, cls):
            code = write_default_when_absent(code, cls)
    if declares(header, "ov__DetailMetaDataType") and declares(header, "ov__MasterMetaDataType"):
        code = keep_derived_single_table_kind(code)
    return code


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: PatchBinding.py <NS>C.cpp <NS>H.h")
    source, header_path = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        code = f.read()
    # The declarations live in the stub header that <NS>H.h includes.
    stub_path = header_path[: -len("H.h")] + "Stub.h"
    with open(stub_path, encoding="utf-8") as f:
        header = f.read()
    fixed_header = fix_wide_literals(header)
    if fixed_header != header:
        with open(stub_path, "w", encoding="utf-8") as f:
            f.write(fixed_header)
    try:
        code = patch(code, header)
    except PatchError as e:
        sys.exit("%s: %s" % (source, e))
    with open(source, "w", encoding="utf-8") as f:
        f.write(code)


if __name__ == "__main__":
    main()
