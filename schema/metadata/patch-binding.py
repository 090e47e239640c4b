#!/usr/bin/env python3
"""Mends generated binding code where soapcpp2 cannot give what the
documents need from the interface header alone.

usage: patch-binding.py GENERATED.cpp GENERATED_Stub.h [OPTION VALUE]...

The common conventions (conventions.py, run by the build) and the common
families' patches (schema/patches/, run here) come first; these are the
mends that only the pick-list and metadata documents need.

--empty-choice-holder CLASS:CHOICE:NONE: an element of CLASS, whose whole
  content is the choice CHOICE, written with an end tag and nothing between
  (as the writer gives it when nothing is chosen) reads back with the
  selector at NONE instead of failing.
--derived-under-own-name UNION:MEMBER:CLASS:TAG: an object of the derived
  CLASS held by alternative MEMBER of UNION is written under its own
  element TAG. Without type attributes in the output, it would otherwise be
  written under the base's element and read back as the base, losing what
  the derived class adds.
--empty-when-absent CLASS:MEMBER:TAG: a required child that is absent is
  written as an empty element TAG, not as an object with its defaults:
  where the empty element reads back as that same object, the short form
  is the document's own.
--none-is-minus-one CLASS:SELECTOR:UNION: the choice SELECTOR of CLASS (union UNION) holds -1,
  not 0, when nothing is chosen: after the reset and when the choice reader
  finds no alternative. (The constructor already takes the header's "= -1".)
--strict-choice UNION: the choice UNION takes an element as open content, or as
  a later alternative, only when no alternative has begun reading it: a
  kind element with a child it does not expect fails the whole read instead
  of being dropped while its inner child becomes open content.

Every pattern must be found exactly where expected, else the build fails.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "patches"))
from apply import PatternMissing, apply_families, function_body, replace_once  # noqa: E402


def fail(message):
    sys.stderr.write("patch-binding: " + message + "\n")
    sys.exit(1)


def function_span(text, signature):
    return function_body(text, signature, "generated code")


def none_is_minus_one(text, spec):
    cls, selector, union = spec.split(":")
    old = "\tthis->%s::%s = 0;\n" % (cls, selector)
    text = replace_once(text, old, "\tthis->%s::%s = -1;\n" % (cls, selector), cls + "::soap_default")
    start, end = function_span(text, "soap_in_%s(struct soap *soap, int *choice, union %s *a)" % (union, union))
    body = replace_once(text[start:end], "\t*choice = 0;\n", "\t*choice = -1;\n", "reader of " + union)
    return text[:start] + body + text[end:]


def strict_choice(text, union):
    # The choice reader tries each alternative in turn while the error is a
    # tag mismatch, open content last. An alternative whose element matched
    # but failed inside leaves the nesting level raised: then no later
    # alternative may take what follows, and the mismatch fails the read.
    signature = "soap_in_%s(struct soap *soap, int *choice, union %s *a)" % (union, union)
    start, end = function_span(text, signature)
    body = text[start:end]
    head = "{\n\t(void)a; /* appease -Wall -Werror */\n\tsoap->error = SOAP_TAG_MISMATCH;\n"
    body = replace_once(body, head, head + "\tconst unsigned int level = soap->level;\n", "reader of " + union)
    test = "if (soap->error == SOAP_TAG_MISMATCH && soap_in_"
    if body.count(test) < 2:
        fail("alternatives of %s not found" % union)
    body = body.replace(test, "if (soap->error == SOAP_TAG_MISMATCH && soap->level == level && soap_in_")
    return text[:start] + body + text[end:]


def empty_choice_holder(text, spec):
    cls, choice, none = spec.split(":")
    call = ("\t\tif (!soap_in__ov__union_%s(soap, &a->__union_%s, &a->union_%s))\n\t\t\treturn NULL;\n"
            % (choice, choice, choice))
    start, end = function_span(text, "soap_in_%s(struct soap *soap, const char *tag, %s *a, const char *type)"
                               % (cls, cls))
    mended = ("\t\tif (!soap_in__ov__union_%s(soap, &a->__union_%s, &a->union_%s))\n"
              "\t\t{\t/* an end tag right after the start tag: nothing chosen */\n"
              "\t\t\tif (soap->error != SOAP_NO_TAG)\n"
              "\t\t\t\treturn NULL;\n"
              "\t\t\ta->__union_%s = %s;\n"
              "\t\t\tsoap->error = SOAP_OK;\n"
              "\t\t}\n" % (choice, choice, choice, choice, none))
    body = replace_once(text[start:end], call, mended, "reader of " + cls)
    return text[:start] + body + text[end:]


def derived_under_own_name(text, spec):
    union, member, cls, tag = spec.split(":", 3)
    start, end = function_span(text, "soap_out_%s(struct soap *soap, int choice, const union %s *a)" % (union, union))
    body = text[start:end]
    line = re.search(r"\n\t\treturn soap_out_PointerTo\w+\(soap, \"[^\"]+\", -1, &a->%s, \"\"\);\n" % member, body)
    if not line:
        fail("alternative %s of %s not found" % (member, union))
    namespace = re.search(r"\nnamespace (\w+) \{\n", text).group(1)
    mended = ("\n\t\tif (a->%s && a->%s->soap_type() == SOAP_TYPE_%s_%s)\n"
              "\t\t\treturn a->%s->soap_out(soap, \"%s\", -1, \"\");" % (member, member, namespace, cls, member, tag))
    body = body.replace(line.group(0), mended + line.group(0), 1)
    return text[:start] + body + text[end:]


def empty_when_absent(text, spec):
    cls, member, tag = spec.split(":", 2)
    empty = ("\tif (!a->%s::%s)\n\t{\tif (soap_element_empty(soap, \"%s\", 0, NULL))\n\t\t\treturn soap->error;\n\t}\n"
             % (cls, member, tag))
    if empty in text:
        return text
    defaults = re.compile(r"\tif \(!a->%s::%s\)\n\t\{\t\w+ loomer_default;\n\t\tloomer_default\.soap_default\(soap\);\n"
                          r"\t\tif \(loomer_default\.soap_out\(soap, \"%s\", -1, \"\"\)\)\n\t\t\treturn soap->error;\n\t\}\n"
                          % (re.escape(cls), re.escape(member), re.escape(tag)))
    if len(defaults.findall(text)) != 1:
        fail("writer of the absent %s of %s not found" % (member, cls))
    return defaults.sub(lambda m: empty, text)


OPTIONS = {
    "--none-is-minus-one": none_is_minus_one,
    "--derived-under-own-name": derived_under_own_name,
    "--empty-when-absent": empty_when_absent,
    "--empty-choice-holder": empty_choice_holder,
    "--strict-choice": strict_choice,
}


def main():
    if len(sys.argv) < 3:
        fail(__doc__)
    cpp = sys.argv[1]
    if apply_families(cpp, sys.argv[2]):
        sys.exit(1)
    with open(cpp, encoding="utf-8") as f:
        text = f.read()
    args = sys.argv[3:]
    for i in range(0, len(args), 2):
        option = args[i]
        if option not in OPTIONS:
            fail("unknown option " + option)
        if i + 1 >= len(args):
            fail("missing value after " + option)
        try:
            text = OPTIONS[option](text, args[i + 1])
        except PatternMissing as e:
            fail(str(e))
    with open(cpp, "w", encoding="utf-8") as f:
        f.write(text)


main()
