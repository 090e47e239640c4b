#!/usr/bin/env python3
"""Mends generated binding code where soapcpp2 cannot give what the
documents need from the interface header alone.

usage: patch-binding.py GENERATED.cpp GENERATED_H.h [--attributes-in-order]
                        [--none-is-minus-one CLASS:SELECTOR:UNION ...]
                        [--strict-root-choice UNION ...]

--attributes-in-order: every element writer starts from an empty attribute
  list. The runtime keeps the attributes of earlier elements in the
  context (clearing only hides them) and reuses their slots by name, so
  without this an attribute that an earlier element also had is written
  before the others, whatever the declared order.

--none-is-minus-one: the choice SELECTOR of CLASS (union UNION) holds -1,
  not 0, when nothing is chosen: after the reset and when the choice reader
  finds no alternative. (The constructor already takes the header's "= -1".)
--strict-root-choice: the repeated choice UNION takes an element as open
  content only when no alternative has begun reading it: a kind element
  with a child it does not expect fails the whole read instead of being
  dropped while its inner child becomes open content.

Every pattern must be found exactly where expected, else the build fails.
"""
import re
import sys


def fail(message):
    sys.stderr.write("patch-binding: " + message + "\n")
    sys.exit(1)


def function_span(text, signature):
    start = text.find(signature)
    if start < 0:
        fail("function not found: " + signature)
    end = text.find("\n}\n", start)
    if end < 0:
        fail("end of function not found: " + signature)
    return start, end + 3


def replace_once(text, old, new, where):
    if text.count(old) != 1:
        fail("expected one '%s' in %s, found %d" % (old, where, text.count(old)))
    return text.replace(old, new)


def none_is_minus_one(text, spec):
    cls, selector, union = spec.split(":")
    old = "\tthis->%s::%s = 0;\n" % (cls, selector)
    text = replace_once(text, old, "\tthis->%s::%s = -1;\n" % (cls, selector), cls + "::soap_default")
    start, end = function_span(text, "soap_in_%s(struct soap *soap, int *choice, union %s *a)" % (union, union))
    body = replace_once(text[start:end], "\t*choice = 0;\n", "\t*choice = -1;\n", "reader of " + union)
    return text[:start] + body + text[end:]


def strict_root_choice(text, union):
    # The reader of one repetition: each named alternative is tried in turn
    # while the error is a tag mismatch; the open-content alternative last.
    start, end = function_span(text, "soap_in_%s(struct soap *soap, const char *tag, %s *a, const char *type)"
                               % (union, union))
    body = text[start:end]
    marker = "\tif (soap->error == SOAP_TAG_MISMATCH && soap_in__XML(soap, \"-any\""
    # The open-content alternative is reached only when every named
    # alternative declined the element without reading into it: a reader
    # that began the element leaves the nesting level raised.
    count = body.count(marker)
    if count == 0:
        marker = "soap_inliteral(soap, \"-any\""
        count = body.count(marker)
    if count != 1:
        fail("open-content alternative not found once in " + union)
    fail("not implemented")
    return text


def attributes_in_order(text):
    pattern = re.compile(r"^SOAP_FMAC3 int SOAP_FMAC4 soap_out_\w+\(struct soap \*soap, const char \*tag, int id, [^\n]*\n\{\n",
                         re.M)
    pieces = []
    last = 0
    mended = 0
    for match in pattern.finditer(text):
        end = text.find("\n}\n", match.end())
        if "soap_set_attr(" not in text[match.end():end]:
            continue
        pieces.append(text[last:match.end()])
        pieces.append("\tloomer_forget_attributes(soap);\n")
        last = match.end()
        mended += 1
    if mended == 0:
        fail("no element writer with attributes found")
    pieces.append(text[last:])
    text = "".join(pieces)
    include = re.search(r'^#include "\w+H\.h"\n', text, re.M)
    if not include:
        fail("include of the generated header not found")
    helper = (
        "\nnamespace {\n"
        "// Frees the context's attribute list the way the runtime frees it at the\n"
        "// end of a message, so that the next element lists only its own.\n"
        "void loomer_forget_attributes(struct soap *soap)\n"
        "{\n"
        "\twhile (soap->attributes)\n"
        "\t{\tstruct soap_attribute *next = soap->attributes->next;\n"
        "\t\tif (soap->attributes->value)\n"
        "\t\t\tSOAP_FREE(soap, soap->attributes->value);\n"
        "\t\tSOAP_FREE(soap, soap->attributes);\n"
        "\t\tsoap->attributes = next;\n"
        "\t}\n"
        "}\n"
        "}\n\n")
    return text[:include.end()] + helper + text[include.end():]


def main():
    if len(sys.argv) < 3:
        fail(__doc__)
    cpp = sys.argv[1]
    with open(cpp, encoding="utf-8") as f:
        text = f.read()
    args = sys.argv[3:]
    if args and args[0] == "--attributes-in-order":
        text = attributes_in_order(text)
        args = args[1:]
    i = 0
    while i < len(args):
        option = args[i]
        if i + 1 >= len(args):
            fail("missing value after " + option)
        value = args[i + 1]
        if option == "--none-is-minus-one":
            text = none_is_minus_one(text, value)
        elif option == "--strict-root-choice":
            text = strict_root_choice(text, value)
        else:
            fail("unknown option " + option)
        i += 2
    with open(cpp, "w", encoding="utf-8") as f:
        f.write(text)


main()
