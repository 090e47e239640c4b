#!/usr/bin/env python3
"""Binding conventions that soapcpp2 cannot express in an interface header.

Run on every generated binding:  conventions.py <NS>C.cpp <NS>Stub.h

Each rule mends one construct of the generated code wherever it occurs. A
construct that a rule is meant to mend but that does not have the expected
shape fails the build, so that a different soapcpp2 cannot slip through with
the conventions silently lost.

Rules:
  1. Attributes with a default are always written, also when they hold the
     default (NeedParse="false" SQLInject="true").
  2. Choices whose "no alternative" selector is -1 start at -1 and are reset
     to -1 when no alternative matches. Every choice starts with all its
     alternative pointers null.
  3. An element whose content is a single choice and whose choice writes
     nothing is written in the empty form, which is the only form its reader
     takes for "no alternative".
  4. Bit lists (enum *) read strictly: a name outside the table fails the
     read with the type error instead of emptying the whole value.
  5. An enumeration code that the reader would refuse fails the write with
     the type error, and a restricted integer outside its bounds or a
     restricted text of another length (an "ov:Character" of two
     characters) with the length error, instead of producing an unreadable
     document.
  6. A required child element whose object is absent is written as an
     object with its defaults, so that it reads back.
  7. A repeated child below its lower bound fails the write with the
     occurrence error instead of producing an unreadable document.
  8. Open content holds the element and nothing after it: the blanks that
     follow it belong to the parent's layout, and kept in the literal they
     would grow by one line break on every round trip. It is written
     verbatim, in its place among its siblings, on a line of its own at
     their indentation.
"""

import re
import sys

# Choices whose "no alternative" selector is -1 (all others use 0).
MINUS_ONE_CHOICES = ["_ov__union_MultiLanguageType", "_ov__union_LinkDisplay"]


class PatchError(Exception):
    pass


def expect(cond, message):
    if not cond:
        raise PatchError(message)


def functions(text, pattern):
    """Yields (start, end, name) of every function definition whose header
    matches `pattern` (a regex with one group, the name)."""
    for m in re.finditer(pattern, text):
        start = m.start()
        body = text.find("\n{\n", m.end())
        end = text.find("\n}\n", body)
        expect(body >= 0 and end >= 0, "unterminated function %s" % m.group(1))
        yield start, end + 3, m.group(1)


def rule_defaulted_attributes(cpp):
    guarded = re.compile(r"\tif \([^\n]* != [^\n]*\)\n\t\{\t(soap_set_attr\(soap, \"[^\"]+\", [^\n]+\);)\n\t\}\n")
    cpp = guarded.sub(lambda m: "\t" + m.group(1) + "\n", cpp)
    expect(not re.search(r"\n\tif \([^\n]* != [^\n]*\)\n\t\{\tsoap_set_attr", cpp),
           "rule 1: a guarded default attribute of unknown shape remains")
    return cpp


def rule_minus_one_choices(cpp, stub):
    for union in MINUS_ONE_CHOICES:
        if "soap_in_" + union + "(" not in cpp:
            continue
        selector = "__union_" + union[len("_ov__union_"):]
        fn = re.search(r"soap_in_%s\(struct soap \*soap, int \*choice, union %s \*a\)\n\{\n.*?\n\}\n" % (union, union),
                       cpp, re.S)
        expect(fn, "rule 2: reader of %s not found" % union)
        body = fn.group(0)
        expect(body.count("\t*choice = 0;\n") == 1, "rule 2: reset of %s not found" % union)
        cpp = cpp.replace(body, body.replace("\t*choice = 0;\n", "\t*choice = -1;\n"))
        defaults = re.compile(r"(this->\w+::%s) = 0;" % selector)
        expect(defaults.search(cpp), "rule 2: default of %s not found" % selector)
        cpp = defaults.sub(r"\1 = -1;", cpp)
        ctor = selector + "()"
        expect(ctor in stub, "rule 2: constructor of %s not found" % selector)
        stub = stub.replace(ctor, selector + "(-1)")
    return cpp, stub


def rule_null_alternatives(stub):
    """Each class that declares a choice `union_X` gets `union_X()` next to
    its selector `__union_X` in its constructor. Only the class's own members
    count: a class holding an array of choice wrappers has a `__union_X` of
    its own but no `union_X`."""
    def mend_class(c):
        body = c.group(0)
        for member in re.findall(r"\n\s+union \w+ (union_\w+);", body):
            ctor = re.search(r"\n\s+%s\(\) : [^\n]*\b__%s\((?:-1)?\)" % (re.escape(c.group(1)), member), body)
            expect(ctor, "rule 2: constructor of %s::%s not found" % (c.group(1), member))
            if re.match(r"[^\n]*\b%s\(\)" % member, body[ctor.start() + 1:]):
                continue
            body = body[:ctor.end()] + ", %s()" % member + body[ctor.end():]
        return body

    return re.sub(r"\n(?:class|struct) (?:SOAP_CMAC )?(\w+)[^\n;]*\{\n.*?\n\};\n", mend_class, stub, flags=re.S)


def choice_members(cpp, stub, union):
    fn = re.search(r"soap_out_%s\(struct soap \*soap, int choice, const union %s \*a\)\n\{\n(.*?)\n\}\n" % (union, union),
                   cpp, re.S)
    expect(fn, "rule 3: writer of %s not found" % union)
    cases = re.findall(r"case (SOAP_UNION_\w+):\n\t\treturn ([^\n]*)&a->(\w+)", fn.group(1))
    expect(cases and len(cases) == fn.group(1).count("case "), "rule 3: alternatives of %s not understood" % union)
    declared = dict(re.findall(r"#define (SOAP_UNION_\w+)\t\(\d+\)[^\n]*\n\s+([^\n;]+);", stub))
    tests = []
    for case, call, member in cases:
        expect(case in declared, "rule 3: alternative %s of %s not declared" % (case, union))
        if "*" not in declared[case]:
            tests.append((case, "true"))  # a value alternative always writes
        elif "vectorTemplate" in call:
            tests.append((case, "a->%s != NULL && !a->%s->empty()" % (member, member)))  # an empty list writes nothing
        else:
            tests.append((case, "a->%s != NULL" % member))
    return tests


def rule_empty_choice_holders(cpp, stub, namespace):
    holder = re.compile(
        r"(\tif \(soap_element_begin_out\(soap, tag, (soap_embedded_id\(soap, id, a, \w+\)), type\)\)\n"
        r"\t\treturn soap->error;\n"
        r"\tif \(soap_out_(_ov__union_\w+)\(soap, (a->[\w:]+), (&a->[\w:]+)\)\)\n"
        r"\t\treturn soap->error;\n"
        r"\treturn soap_element_end_out\(soap, tag\);\n)")
    unions = sorted(set(m.group(3) for m in holder.finditer(cpp)))
    if not unions:
        return cpp
    helpers = []
    for union in unions:
        lines = ["static bool loomer_choice_writes_%s(int choice, const union %s *a)" % (union, union), "{",
                 "\tswitch (choice)", "\t{"]
        for case, test in choice_members(cpp, stub, union):
            lines.append("\tcase %s:\n\t\treturn %s;" % (case, test))
        lines += ["\tdefault:", "\t\treturn false;", "\t}", "}", ""]
        helpers.append("\n".join(lines))
    cpp = holder.sub(lambda m: "\tif (!loomer_choice_writes_%s(%s, %s))\n\t\treturn soap_element_empty(soap, tag, %s, type);\n%s"
                     % (m.group(3), m.group(4), m.group(5), m.group(2), m.group(1)), cpp)
    anchor = "\nnamespace %s {\n" % namespace
    expect(anchor in cpp, "rule 3: namespace %s not found" % namespace)
    return cpp.replace(anchor, anchor + "\n" + "\n".join(helpers), 1)


STRICT_BITS = """
// A bit list reads only names of its table; anything else is a bad value.
static int loomer_code_bits_strict(struct soap *soap, const struct soap_code_map *map, const char *s, LONG64 *bits)
{
	*bits = 0;
	while (*s)
	{	while (*s == ' ' || *s == '\\t' || *s == '\\r' || *s == '\\n')
			s++;
		const char *t = s;
		while (*t && *t != ' ' && *t != '\\t' && *t != '\\r' && *t != '\\n')
			t++;
		if (t == s)
			break;
		const struct soap_code_map *p = map;
		while (p->string && !(strlen(p->string) == (size_t)(t - s) && !strncmp(p->string, s, t - s)))
			p++;
		if (!p->string)
			return soap->error = SOAP_TYPE;
		*bits |= p->code;
		s = t;
	}
	return SOAP_OK;
}
"""


def rule_strict_bit_lists(cpp, namespace):
    loose = re.compile(r"\t\(void\)soap; /\* appease -Wall -Werror \*/\n"
                       r"\t\*a = \(enum (\w+)\)soap_code_bits\((soap_codes_\w+), s\);\n\treturn SOAP_OK;\n")
    count = len(loose.findall(cpp))
    expect(count == cpp.count("soap_code_bits("), "rule 4: a bit-list reader of unknown shape")
    if not count:
        return cpp
    cpp = loose.sub(lambda m: "\tLONG64 bits;\n\tif (!s)\n\t\treturn soap->error;\n"
                    "\tif (loomer_code_bits_strict(soap, %s, s, &bits))\n\t\treturn soap->error;\n"
                    "\t*a = (enum %s)bits;\n\treturn SOAP_OK;\n" % (m.group(2), m.group(1)), cpp)
    anchor = "\nnamespace %s {\n" % namespace
    return cpp.replace(anchor, anchor + STRICT_BITS, 1)


def guard_writers(cpp, namespace, bounds, kind):
    """Makes every attribute and element writer of the types in `bounds`
    ({name: (lo, hi)}) refuse a value outside its bounds, as `kind` says:
    (helper prefix, number type, element value type, error, what a value is)."""
    prefix, number, value, error, noun = kind

    def attribute(m):
        if m.group(1) not in bounds:
            return m.group(0)
        return "if (!%s_%s((%s)(%s)))\n\t\treturn soap->error = %s;\n\t%s" % (
            prefix, m.group(1), number, m.group(2), error, m.group(0))

    cpp = re.sub(r"soap_set_attr\(soap, \"[^\"]+\", soap_(\w+)2s\(soap, ([^\n]+?)\), \d\);", attribute, cpp)
    for name in bounds:
        head = re.compile(r"(soap_out_%s\(struct soap \*soap, const char \*tag, int id, const %s \*a, const char \*type\)\n\{\n)" % (name, value))
        expect(head.search(cpp), "rule 5: element writer of %s not found" % name)
        cpp = head.sub(lambda m: m.group(1) + "\tif (!%s_%s((%s)*a))\n\t\treturn soap->error = %s;\n" % (prefix, name, number, error), cpp)
    helpers = "".join("\n// %s that the reader of %s takes back.\nstatic inline bool %s_%s(%s n)\n{\n\treturn n >= %s && n <= %s;\n}\n"
                      % (noun, name, prefix, name, number, lo, hi) for name, (lo, hi) in sorted(bounds.items()))
    anchor = "\nnamespace %s {\n" % namespace
    return cpp.replace(anchor, anchor + helpers, 1)


def rule_enum_writers(cpp, namespace):
    readers = re.findall(r"soap_s2(\w+)\(struct soap \*soap, const char \*s, enum \w+ \*a\)\n\{\n(.*?)\n\}\n", cpp, re.S)
    ranges = {}
    for name, body in readers:
        if "soap_code_bits" in body or "loomer_code_bits_strict" in body:
            continue
        bounds = re.search(r"soap_s2int\(soap, s, &n\) \|\| n < (-?\d+) \|\| n > (-?\d+)\)", body)
        expect(bounds, "rule 5: reader of %s of unknown shape" % name)
        ranges[name] = bounds.groups()
    if not ranges:
        return cpp
    return guard_writers(cpp, namespace, ranges, ("loomer_valid", "long", r"enum \w+", "SOAP_TYPE", "A code"))


def rule_bounded_writers(cpp, namespace):
    readers = re.findall(r"soap_s2(\w+)\(struct soap \*soap, const char \*s, (?:unsigned )?(?:int|LONG64|long|short) \*a\)\n\{\n"
                         r"\tint err = soap_s2\w+\(soap, s, a\);\n\tif \(!err\)\n\t\{\n"
                         r"\t\tif \(\*a < (-?\d+)\)\n\t\t\treturn soap->error = SOAP_LENGTH;\n"
                         r"\t\tif \(\*a > (-?\d+)\)\n\t\t\treturn soap->error = SOAP_LENGTH;\n", cpp)
    expect(len(readers) == cpp.count("return soap->error = SOAP_LENGTH;\n\t\tif (*a >"),
           "rule 5: a bounded integer reader of unknown shape")
    if not readers:
        return cpp
    bounds = {name: (lo, hi) for name, lo, hi in readers}
    return guard_writers(cpp, namespace, bounds, ("loomer_within", "long long", r"[\w ]+", "SOAP_LENGTH", "A value"))


def rule_bounded_texts(cpp):
    for start, end, name in list(functions(cpp, r"\nSOAP_FMAC3 std::wstring \* SOAP_FMAC4 soap_in_(\w+)\(struct soap \*soap, const char \*tag, std::wstring \*s, const char \*type\)")):
        # The flag is the text's kind (1 string, 2 name, 4 URI ...): any kind
        # may carry length bounds.
        bounds = re.search(r"soap_wstring_in\(soap, \d+, (-?\d+), (-?\d+), [^)]*\)", cpp[start:end])
        expect(bounds, "rule 5: text reader of %s of unknown shape" % name)
        lo, hi = int(bounds.group(1)), int(bounds.group(2))
        if lo <= 0 and hi < 0:
            continue
        empty = re.compile(r"(soap_out_%s\(struct soap \*soap, const char \*tag, int id, const std::wstring \*s, const char \*type\)\n\{\n"
                           r"\tif \(s->empty\(\)\)\n\t\treturn [^\n]+\n)" % name)
        expect(empty.search(cpp), "rule 5: text writer of %s of unknown shape" % name)
        checks = ["(long)s->size() < %d" % lo] + (["(long)s->size() > %d" % hi] if hi >= 0 else [])
        cpp = empty.sub(lambda m: m.group(1) + "\tif (%s)\n\t\treturn soap->error = SOAP_LENGTH;\n" % " || ".join(checks), cpp)
    return cpp


def rule_required_children(cpp, stub):
    absent = re.compile(r"\tif \(!(a->[\w:]+)\)\n\t\{\tif \(soap_element_empty\(soap, \"([^\"]+)\", 0, NULL\)\)\n"
                        r"\t\t\treturn soap->error;\n\t\}\n\telse if \(soap_out_PointerTo(\w+)\(soap, \"\2\", -1, &\1, \"\"\)\)\n")

    def mend(m):
        cls = m.group(3)
        if not re.search(r"\nclass SOAP_CMAC %s\b" % cls, stub):
            return m.group(0)
        return ("\tif (!%s)\n\t{\t%s loomer_default;\n\t\tloomer_default.soap_default(soap);\n"
                "\t\tif (loomer_default.soap_out(soap, \"%s\", -1, \"\"))\n\t\t\treturn soap->error;\n\t}\n"
                "\telse if (soap_out_PointerTo%s(soap, \"%s\", -1, &%s, \"\"))\n"
                % (m.group(1), cls, m.group(2), cls, m.group(2), m.group(1)))

    return absent.sub(mend, cpp)


def rule_lower_bounds(cpp):
    # The bounds are all taken from the readers before any writer changes:
    # an insertion moves every function after it.
    readers = functions(cpp, r"\nSOAP_FMAC3 \w+ \* SOAP_FMAC4 soap_in_(\w+)\(struct soap \*soap, const char \*tag, \w+ \*a, const char \*type\)")
    bounded = [(name, re.findall(r"(a->[\w:]+)\.size\(\) < (\d+)", cpp[start:end])) for start, end, name in readers]
    for name, bounds in bounded:
        if not bounds:
            continue
        out = re.search(r"\nSOAP_FMAC3 int SOAP_FMAC4 soap_out_%s\(struct soap \*soap, const char \*tag, int id, const \w+ \*a, const char \*type\)\n\{\n.*?\n\}\n" % name,
                        cpp, re.S)
        expect(out, "rule 7: writer of %s not found" % name)
        body = out.group(0)
        begin = "\tif (soap_element_begin_out(soap, tag,"
        expect(body.count(begin) == 1, "rule 7: writer of %s of unknown shape" % name)
        checks = "".join("\tif (%s.size() < %s)\n\t\treturn soap->error = SOAP_OCCURS;\n" % b for b in bounds)
        cpp = cpp.replace(body, body.replace(begin, checks + begin))
    return cpp


LITERAL_READER = """
// Open content as read (schema/SoapContext.cpp).
extern "C" char **loomer_read_open_content(struct soap *soap, const char *tag, char **p);

// One whole element of open content, without the blanks that follow it.
static char **loomer_inliteral(struct soap *soap, const char *tag, char **p)
{
	p = loomer_read_open_content(soap, tag, p);
	if (p && *p)
	{	size_t n = strlen(*p);
		while (n > 0 && ((*p)[n - 1] == ' ' || (*p)[n - 1] == '\\t' || (*p)[n - 1] == '\\r' || (*p)[n - 1] == '\\n'))
			n--;
		(*p)[n] = '\\0';
	}
	return p;
}
"""


LITERAL_WRITER = """
// Open content on a line of its own, indented like the elements around it.
static int loomer_outliteral(struct soap *soap, const char *tag, char *const *p, const char *type)
{
	if (p && *p && **p && (soap->mode & SOAP_XML_INDENT) && (!tag || *tag == '-'))
	{	char indent[64];
		size_t n = soap->level < sizeof(indent) - 1 ? soap->level : sizeof(indent) - 2;
		indent[0] = '\\n';
		memset(indent + 1, '\\t', n);
		if (soap_send_raw(soap, indent, n + 1))
			return soap->error;
		if (soap_outliteral(soap, tag, p, type))
			return soap->error;
		soap->body = 0;
		return SOAP_OK;
	}
	return soap_outliteral(soap, tag, p, type);
}
"""


def rule_literals(cpp, namespace):
    if "soap_inliteral(soap, " not in cpp and "soap_outliteral(soap, " not in cpp:
        return cpp
    cpp = cpp.replace("soap_inliteral(soap, ", "loomer_inliteral(soap, ")
    cpp = cpp.replace("soap_outliteral(soap, ", "loomer_outliteral(soap, ")
    anchor = "\nnamespace %s {\n" % namespace
    return cpp.replace(anchor, anchor + LITERAL_READER + LITERAL_WRITER, 1)


def main():
    expect(len(sys.argv) == 3, "usage: conventions.py <NS>C.cpp <NS>Stub.h")
    cpp_path, stub_path = sys.argv[1], sys.argv[2]
    with open(cpp_path, encoding="utf-8") as f:
        cpp = f.read()
    with open(stub_path, encoding="utf-8") as f:
        stub = f.read()
    ns = re.search(r"\nnamespace (\w+) \{\n", cpp)
    expect(ns, "namespace of the binding not found")
    namespace = ns.group(1)

    cpp = rule_defaulted_attributes(cpp)
    cpp, stub = rule_minus_one_choices(cpp, stub)
    stub = rule_null_alternatives(stub)
    cpp = rule_lower_bounds(cpp)
    cpp = rule_empty_choice_holders(cpp, stub, namespace)
    cpp = rule_strict_bit_lists(cpp, namespace)
    cpp = rule_enum_writers(cpp, namespace)
    cpp = rule_bounded_writers(cpp, namespace)
    cpp = rule_bounded_texts(cpp)
    cpp = rule_required_children(cpp, stub)
    cpp = rule_literals(cpp, namespace)

    with open(cpp_path, "w", encoding="utf-8") as f:
        f.write(cpp)
    with open(stub_path, "w", encoding="utf-8") as f:
        f.write(stub)


if __name__ == "__main__":
    try:
        main()
    except PatchError as e:
        sys.stderr.write("conventions.py: %s: %s\n" % (sys.argv[1] if len(sys.argv) > 1 else "", e))
        sys.exit(1)
