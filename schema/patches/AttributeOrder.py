"""Attributes are written in the member order of their type.

The runtime keeps one list of attribute names per context and reuses an
entry when a later element sets an attribute of the same name, so an element
would write its attributes in the order the document first used those names
("Style" before "ElementType" once a font style was written). Every writer
that sets attributes starts from an empty list.
"""

import re

from apply import PatternMissing

HELPER = """
/* Starts an element's attributes from an empty list, so that they are
   written in the order they are set. */
static void loomer_reset_attributes(struct soap *soap)
{
	while (soap->attributes)
	{	struct soap_attribute *next = soap->attributes->next;
		if (soap->attributes->value)
			SOAP_FREE(soap, soap->attributes->value);
		SOAP_FREE(soap, soap->attributes);
		soap->attributes = next;
	}
}
"""

WRITER = re.compile(r"(SOAP_FMAC3 int SOAP_FMAC4 soap_out_\w+\(struct soap \*soap, const char \*tag, int id, [^\n]*\)\n\{\n)")


def patch(files, namespace):
    source = files["C.cpp"]
    opening = f"namespace {namespace} {{\n"
    if opening not in source:
        raise PatternMissing(f"attribute order: no {opening!r}")
    pieces = WRITER.split(source)
    # pieces: text, signature, body-and-following-text, signature, ...
    out = [pieces[0]]
    for i in range(1, len(pieces), 2):
        signature, rest = pieces[i], pieces[i + 1]
        body = rest[: rest.find("\n}\n")]
        out.append(signature)
        if "soap_set_attr(" in body:
            out.append("\tloomer_reset_attributes(soap);\n")
        out.append(rest)
    source = "".join(out)
    files["C.cpp"] = source.replace(opening, opening + HELPER, 1)
