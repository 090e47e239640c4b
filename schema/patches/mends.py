"""The mends: what soapcpp2 cannot be told in an interface header, done to
the generated text.

Each mend is registered with @mend(name) on a function places(g, args) that
returns the places it must touch, read from the model of the binding (its
type list and class declarations), and a function touch(g, place, args) that
mends one place and raises MendError when the place is not of the shape it
knows. `args` are the values the binding's table gives the mend (empty for
a mend taken without any). Mends run in the order they are registered here.
"""

import re

from binding import MendError, expect, replace_once, sub_once

REGISTRY = []


class Mend:
    def __init__(self, name, places, touch, finish=None):
        self.name = name
        self.places = places
        self.touch = touch
        self.finish = finish  # finish(g, args, places): helpers the touched places call


def mend(name, touch, finish=None):
    def register(places):
        REGISTRY.append(Mend(name, places, touch, finish))
        return places

    return register


def xml_name(cls):
    """ov__MasterMetaDataType -> ov:MasterMetaDataType; _ov__FreeMarkerField -> ov:FreeMarkerField."""
    name = cls[len("_ov__"):] if cls.startswith("_ov__") else cls[len("ov__"):]
    return "ov:" + name.replace("_USCORE", "_")


def writer(cls):
    return "soap_out_%s" % cls


def reader(cls):
    return "soap_in_%s" % cls


# Attributes with a default are always written, also when they hold the
# default (NeedParse="false" SQLInject="true").

def touch_defaulted_attribute(g, place, args):
    cls, attribute, member = place
    g.edit_function(writer(cls), lambda body: sub_once(
        r"\tif \([^\n]*->%s != [^\n]*\)\n\t\{\t(soap_set_attr\(soap, \"%s\", [^\n]+\);)\n\t\}\n" % (member, attribute),
        lambda m: "\t" + m.group(1) + "\n", body, "guarded attribute %s" % attribute))


@mend("defaulted-attributes", touch_defaulted_attribute)
def defaulted_attributes(g, args):
    return [(cls, m.attribute, m.name) for cls in sorted(g.classes) for _, m in g.attributes(cls)
            if m.default is not None and "*" not in m.ctype and m.comment.startswith("Optional")]


# A choice whose "no alternative" is -1: it starts at -1, and a holder read
# without any alternative holds -1. Named by its union (every holder, and
# the union's reader) or by one holder's selector, CLASS::SELECTOR, where the
# union is shared with choices that keep 0.

def minus_one_holders(g, args):
    out = []
    for arg in args:
        if "::" in arg:
            cls, selector = arg.split("::")
            if cls in g.classes:
                out.append((cls, selector))
            continue
        out += [(cls, selector) for cls in sorted(g.classes) for selector, union, _ in g.choices(cls) if union == arg]
    return out


def touch_minus_one(g, place, args):
    kind, name = place[0], place[1]
    if kind == "reader":
        g.edit_function(reader(name), lambda body: replace_once(body, "\t*choice = 0;\n", "\t*choice = -1;\n",
                                                                "reset of " + name))
        return
    selector = place[2]
    g.edit_function("%s::soap_default" % name, lambda body: replace_once(
        body, "\tthis->%s::%s = 0;\n" % (name, selector), "\tthis->%s::%s = -1;\n" % (name, selector),
        "default of " + selector))
    ctor = g.constructor(name)
    if "%s(-1)" % selector not in ctor:  # else the interface header gave it
        g.set_constructor(name, replace_once(ctor, " %s()" % selector, " %s(-1)" % selector, "constructor of " + name))


@mend("none-is-minus-one", touch_minus_one)
def none_is_minus_one(g, args):
    # Only the declaring class sets the selector: a derived class's defaults call its base's.
    return ([("holder", cls, selector) for cls, selector in minus_one_holders(g, args)] +
            [("reader", union) for union in args if "::" not in union and g.has_type(union)])


# Every choice starts with all its alternative pointers null: the class's
# constructor initialises its union next to its selector.

def touch_null_alternatives(g, place, args):
    cls, selector, member = place
    ctor = g.constructor(cls)
    expect(not re.search(r"\b%s\(" % member, ctor), "%s already initialised: this mend is no longer needed" % member)
    init = re.search(r"\b%s\((?:-1)?\)" % selector, ctor)
    expect(init, "selector %s not in the constructor of %s" % (selector, cls))
    g.set_constructor(cls, ctor[:init.end()] + ", %s()" % member + ctor[init.end():])


@mend("null-alternatives", touch_null_alternatives)
def null_alternatives(g, args):
    return [(cls, selector, member) for cls in sorted(g.classes) for selector, _, member in g.choices(cls)]


# A repeated child below its lower bound fails the write with the occurrence
# error instead of producing an unreadable document. The bounds are the
# reader's.

def lower_bounds(g, cls):
    return re.findall(r"(a->[\w:]+)\.size\(\) < (\d+)", g.body(reader(cls)))


def touch_lower_bound(g, place, args):
    cls, bounds = place
    begin = "\tif (soap_element_begin_out(soap, tag,"
    checks = "".join("\tif (%s.size() < %s)\n\t\treturn soap->error = SOAP_OCCURS;\n" % b for b in bounds)
    g.edit_function(writer(cls), lambda body: replace_once(body, begin, checks + begin, "writer of " + cls))


@mend("lower-bounds", touch_lower_bound)
def repeated_lower_bounds(g, args):
    places = []
    for cls in sorted(g.classes):
        if any(m.ctype.startswith("std::vector<") for _, m in g.all_members(cls)):
            bounds = lower_bounds(g, cls)
            if bounds:
                places.append((cls, tuple(bounds)))
    return places


# An element whose content is a single choice, and whose choice writes
# nothing, is written in the empty form: the only form its reader takes for
# "no alternative".

def choice_tests(g, union):
    """(selector constant, test that the alternative writes something) of every alternative of `union`."""
    body = g.body(writer(union))
    cases = re.findall(r"case (SOAP_UNION_\w+):\n\t\treturn ([^\n]*)&a->(\w+)", body)
    expect(cases and len(cases) == body.count("case "), "alternatives of %s not understood" % union)
    declared = dict((const, ctype) for const, ctype in g.unions[union].values())
    tests = []
    for case, call, member in cases:
        expect(case in declared, "alternative %s of %s not declared" % (case, union))
        if "*" not in declared[case]:
            tests.append((case, "true"))  # a value alternative always writes
        elif "vectorTemplate" in call:
            tests.append((case, "a->%s != NULL && !a->%s->empty()" % (member, member)))  # an empty list writes nothing
        else:
            tests.append((case, "a->%s != NULL" % member))
    return tests


def touch_empty_choice_holder(g, place, args):
    cls, selector, union, member = place
    holder = re.compile(
        r"(\tif \(soap_element_begin_out\(soap, tag, (soap_embedded_id\(soap, id, a, \w+\)), type\)\)\n"
        r"\t\treturn soap->error;\n"
        r"\tif \(soap_out_%s\(soap, (a->\w+::%s), (&a->\w+::%s)\)\)\n"
        r"\t\treturn soap->error;\n"
        r"\treturn soap_element_end_out\(soap, tag\);\n)" % (union, selector, member))
    g.edit_function(writer(cls), lambda body: sub_once(
        holder, lambda m: "\tif (!loomer_choice_writes_%s(%s, %s))\n\t\treturn soap_element_empty(soap, tag, %s, type);\n%s"
        % (union, m.group(3), m.group(4), m.group(2), m.group(1)), body, "writer of " + cls))


def finish_empty_choice_holders(g, args, places):
    helpers = []
    for union in sorted(set(p[2] for p in places)):
        lines = ["static bool loomer_choice_writes_%s(int choice, const union %s *a)" % (union, union), "{",
                 "\tswitch (choice)", "\t{"]
        for case, test in choice_tests(g, union):
            lines.append("\tcase %s:\n\t\treturn %s;" % (case, test))
        lines += ["\tdefault:", "\t\treturn false;", "\t}", "}", ""]
        helpers.append("\n".join(lines))
    if helpers:
        g.add_helper("\n" + "\n".join(helpers))


@mend("empty-choice-holders", touch_empty_choice_holder, finish_empty_choice_holders)
def empty_choice_holders(g, args):
    places = []
    for cls in sorted(g.classes):
        content = [m for _, m in g.all_members(cls) if not m.attribute and m.name != "soap"]
        choices = g.choices(cls)
        # A class named __X wraps one entry of an array of choices: it writes no element of its own.
        if len(choices) == 1 and len(content) == 2 and g.classes[cls].base is None and not cls.startswith("__"):
            places.append((cls,) + choices[0])
    return places


# An element whose whole content is one choice, holding nothing but blanks
# (an indentation tool writes <ov:DataRight> and its end tag on lines of
# their own), reads as the same element written empty: nothing chosen. gSOAP
# itself reads only <X></X> so; with blanks it looks for an alternative.

BLANK_HOLDER_HELPERS = """
// Whether the element whose start tag was just read holds nothing but blanks.
extern "C" int loomer_blank_content(struct soap *soap);
"""


def touch_blank_choice_holder(g, place, args):
    cls = place[0]
    g.edit_function(reader(cls), lambda body: replace_once(
        body, "(soap->body && *soap->href != '#'))", "(soap->body && *soap->href != '#' && !loomer_blank_content(soap)))",
        "reader of " + cls))


def finish_blank_choice_holders(g, args, places):
    if places:
        g.add_helper(BLANK_HOLDER_HELPERS)


@mend("blank-choice-holders", touch_blank_choice_holder, finish_blank_choice_holders)
def blank_choice_holders(g, args):
    # Those with attributes read their content as a list of children, where blanks are passed over.
    return [place for place in empty_choice_holders(g, args) if not g.attributes(place[0])]


# Bit lists (enum *) read strictly: a name outside the table fails the read
# with the type error instead of emptying the whole value.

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


def touch_strict_bits(g, name, args):
    loose = ("\t(void)soap; /* appease -Wall -Werror */\n"
             "\t*a = (enum %s)soap_code_bits(soap_codes_%s, s);\n\treturn SOAP_OK;\n" % (name, name))
    strict = ("\tLONG64 bits;\n\tif (!s)\n\t\treturn soap->error;\n"
              "\tif (loomer_code_bits_strict(soap, soap_codes_%s, s, &bits))\n\t\treturn soap->error;\n"
              "\t*a = (enum %s)bits;\n\treturn SOAP_OK;\n" % (name, name))
    g.edit_function("soap_s2" + name, lambda body: replace_once(body, loose, strict, "reader of " + name))


def finish_strict_bits(g, args, places):
    if places:
        g.add_helper(STRICT_BITS)


@mend("strict-bit-lists", touch_strict_bits, finish_strict_bits)
def strict_bit_lists(g, args):
    return sorted(name for name, bits in g.enums.items() if bits)


# A bit list that nothing in the system sets or reads is written back as it
# was read: in its order, a name repeated as often as it was (its bits alone
# cannot tell "Style Post" from "Post Style"). The value holds the set in
# its low five bits, as the table has it, and above them the names in the
# order read, three bits a name (its place in the table, from 1), for up to
# eight names; a longer list keeps its set alone, written in table order.

ORDERED_BITS = """
// Reads a bit list as loomer_code_bits_strict does, keeping the order of
// its names above the set (see the table's mend).
static int loomer_code_bits_ordered(struct soap *soap, const struct soap_code_map *map, const char *s, LONG64 *bits)
{
	LONG64 set = 0, order = 0;
	int count = 0;
	while (*s)
	{	while (*s == ' ' || *s == '\\t' || *s == '\\r' || *s == '\\n')
			s++;
		const char *t = s;
		while (*t && *t != ' ' && *t != '\\t' && *t != '\\r' && *t != '\\n')
			t++;
		if (t == s)
			break;
		int i = 0;
		while (map[i].string && !(strlen(map[i].string) == (size_t)(t - s) && !strncmp(map[i].string, s, t - s)))
			i++;
		if (!map[i].string || i >= 7)
			return soap->error = SOAP_TYPE;
		set |= map[i].code;
		if (count < 8)
			order |= (LONG64)(i + 1) << (3 * count);
		count++;
		s = t;
	}
	*bits = set | (count <= 8 ? order << 5 : 0);
	return SOAP_OK;
}

// Writes a bit list read by loomer_code_bits_ordered in the order read; one
// without an order as its table lists its names.
static const char *loomer_code_list_ordered(struct soap *soap, const struct soap_code_map *map, LONG64 bits)
{
	LONG64 order = bits >> 5;
	int entries = 0;
	while (map[entries].string)
		entries++;
	if (!order)
		return soap_code_list(soap, map, (long)(bits & 31));
	size_t n = 0;
	for (; order; order >>= 3)
	{	const int i = (int)(order & 7) - 1;
		if (i < 0 || i >= entries)
			return soap_code_list(soap, map, (long)(bits & 31));
		const size_t m = strlen(map[i].string);
		if (n + m + 2 > sizeof(soap->tmpbuf))
			break;
		if (n)
			soap->tmpbuf[n++] = ' ';
		memcpy(soap->tmpbuf + n, map[i].string, m);
		n += m;
	}
	soap->tmpbuf[n] = '\\0';
	return soap->tmpbuf;
}
"""


def touch_ordered_bits(g, name, args):
    g.edit_function("soap_s2" + name, lambda body: replace_once(
        body, "loomer_code_bits_strict(soap, soap_codes_%s, s, &bits)" % name,
        "loomer_code_bits_ordered(soap, soap_codes_%s, s, &bits)" % name, "reader of " + name))
    g.edit_function("soap_%s2s" % name, lambda body: replace_once(
        body, "return soap_code_list(soap, soap_codes_%s, (long)n);" % name,
        "return loomer_code_list_ordered(soap, soap_codes_%s, (LONG64)n);" % name, "writer of " + name))


def finish_ordered_bits(g, args, places):
    if places:
        g.add_helper(ORDERED_BITS)


@mend("ordered-bit-lists", touch_ordered_bits, finish_ordered_bits)
def ordered_bit_lists(g, args):
    return sorted(name for name in args if g.enums.get(name))


# An enumeration code that the reader would refuse fails the write with the
# type error, and a restricted integer outside its bounds or a restricted
# text of another length (an "ov:Character" of two characters) with the
# length error, instead of producing an unreadable document. The bounds are
# the readers'.

def bounded_places(g, bounds):
    """(type, bounds) for every element writer, then (class, attribute, type)
    for every attribute of a type in `bounds`."""
    places = [("element", name, bounds[name]) for name in sorted(bounds)]
    for cls in sorted(g.classes):
        for _, m in g.attributes(cls):
            ctype = g.type_of(m)
            if ctype in bounds:
                places.append(("attribute", cls, m.attribute, ctype))
    return places


def guard(g, place, kind):
    prefix, number, value, error = kind
    if place[0] == "element":
        _, name, _ = place
        head = re.compile(r"(soap_out_%s\(struct soap \*soap, const char \*tag, int id, const %s \*a, const char \*type\)\n\{\n)"
                          % (name, value))
        g.edit_function(writer(name), lambda body: sub_once(
            head, lambda m: m.group(1) + "\tif (!%s_%s((%s)*a))\n\t\treturn soap->error = %s;\n" % (prefix, name, number, error),
            body, "element writer of " + name))
        return
    _, cls, attribute, name = place
    setter = re.compile(r"soap_set_attr\(soap, \"%s\", soap_%s2s\(soap, ([^\n]+?)\), \d\);" % (attribute, name))
    g.edit_function(writer(cls), lambda body: sub_once(
        setter, lambda m: "if (!%s_%s((%s)(%s)))\n\t\treturn soap->error = %s;\n\t%s" % (
            prefix, name, number, m.group(1), error, m.group(0)), body, "attribute %s" % attribute))


def guard_helpers(g, places, prefix, number, noun):
    bounds = dict((p[1], p[2]) for p in places if p[0] == "element")
    if bounds:
        g.add_helper("".join("\n// %s that the reader of %s takes back.\nstatic inline bool %s_%s(%s n)\n{\n\treturn n >= %s && n <= %s;\n}\n"
                             % (noun, name, prefix, name, number, lo, hi) for name, (lo, hi) in sorted(bounds.items())))


# Enumerations held as int: a code that no name stands for (a stored number,
# a model value outside its table) is a value the member can hold, so the
# writer's range check refuses it instead of the program reading a value its
# type cannot represent.

INT_RANGE = (-(1 << 31), (1 << 31) - 1)


def touch_int_enum(g, name, args):
    start = g.stub.find("\nenum %s {\n" % name)
    expect(start >= 0, "declaration of enumeration %s of unknown shape" % name)
    end = g.stub.find("\n};", start)
    for value in re.findall(r" = (-?\d+)", g.stub[start:end]):
        expect(INT_RANGE[0] <= int(value) <= INT_RANGE[1], "enumeration %s has a code beyond int" % name)
    g.stub = g.stub[:start] + "\nenum %s : int {\n" % name + g.stub[start + len("\nenum %s {\n" % name):]


@mend("int-enums", touch_int_enum)
def int_enums(g, args):
    return sorted(g.enums)


def enum_bounds(g):
    out = {}
    for name, bits in g.enums.items():
        if bits:
            continue
        found = re.search(r"soap_s2int\(soap, s, &n\) \|\| n < (-?\d+) \|\| n > (-?\d+)\)", g.body("soap_s2" + name))
        expect(found, "reader of %s of unknown shape" % name)
        out[name] = found.groups()
    return out


ENUM_KIND = ("loomer_valid", "long", r"enum \w+", "SOAP_TYPE")


@mend("enum-writers", lambda g, place, args: guard(g, place, ENUM_KIND),
      lambda g, args, places: guard_helpers(g, places, "loomer_valid", "long", "A code"))
def enum_writers(g, args):
    return bounded_places(g, enum_bounds(g))


def integer_bounds(g):
    out = {}
    for name, ctype in g.typedefs.items():
        if ctype not in ("int", "unsigned int", "LONG64", "long", "short", "unsigned short", "ULONG64"):
            continue
        found = re.search(r"\n\tint err = soap_s2\w+\(soap, s, a\);\n\tif \(!err\)\n\t\{\n"
                          r"\t\tif \(\*a < (-?\d+)\)\n\t\t\treturn soap->error = SOAP_LENGTH;\n"
                          r"\t\tif \(\*a > (-?\d+)\)\n\t\t\treturn soap->error = SOAP_LENGTH;\n", g.body("soap_s2" + name))
        if found:
            out[name] = found.groups()
    return out


BOUNDED_KIND = ("loomer_within", "long long", r"[\w ]+", "SOAP_LENGTH")


@mend("bounded-writers", lambda g, place, args: guard(g, place, BOUNDED_KIND),
      lambda g, args, places: guard_helpers(g, places, "loomer_within", "long long", "A value"))
def bounded_writers(g, args):
    return bounded_places(g, integer_bounds(g))


def touch_bounded_text(g, place, args):
    name, lo, hi = place
    empty = re.compile(r"(soap_out_%s\(struct soap \*soap, const char \*tag, int id, const std::wstring \*s, const char \*type\)\n\{\n"
                       r"\tif \(s->empty\(\)\)\n\t\treturn [^\n]+\n)" % name)
    checks = ["(long)s->size() < %d" % lo] + (["(long)s->size() > %d" % hi] if hi >= 0 else [])
    g.edit_function(writer(name), lambda body: sub_once(
        empty, lambda m: m.group(1) + "\tif (%s)\n\t\treturn soap->error = SOAP_LENGTH;\n" % " || ".join(checks),
        body, "text writer of " + name))


@mend("bounded-texts", touch_bounded_text)
def bounded_texts(g, args):
    places = []
    for name, ctype in sorted(g.typedefs.items()):
        if ctype != "std::wstring" or not g.has_type(name):
            continue
        # The flag is the text's kind (1 string, 2 name, 4 URI ...): any kind
        # may carry length bounds.
        bounds = re.search(r"soap_wstring_in\(soap, \d+, (-?\d+), (-?\d+), [^)]*\)", g.body(reader(name)))
        expect(bounds, "text reader of %s of unknown shape" % name)
        lo, hi = int(bounds.group(1)), int(bounds.group(2))
        if lo > 0 or hi >= 0:
            places.append((name, lo, hi))
    return places


# A double is written as the fewest digits that read back as the same value
# ("0.1", where gSOAP's own conversion writes 17 digits, 0.10000000000000001),
# so that a bound a person wrote stays as written through an untouched save:
# every attribute of type double and the writer of a double element.

DOUBLE_TEXT_HELPERS = """
// The text of a double that reads back as the same value, in the context's
// buffer for short values (schema/SoapContext.cpp).
extern "C" const char *loomer_double2s(struct soap *soap, double value);
"""


def touch_double_text(g, place, args):
    if place[0] == "element":
        old = "\treturn soap_outdouble(soap, tag, id, a, type, SOAP_TYPE_%s_double);\n" % g.namespace
        new = ("\tif (soap_element_begin_out(soap, tag, soap_embedded_id(soap, id, a, SOAP_TYPE_%s_double), type)\n"
               "\t || soap_string_out(soap, loomer_double2s(soap, *a), 0))\n"
               "\t\treturn soap->error;\n"
               "\treturn soap_element_end_out(soap, tag);\n" % g.namespace)
        g.edit_function(writer("double"), lambda body: replace_once(body, old, new, "element writer of double"))
        return
    _, cls, decl, member = place
    value = re.compile(r"\bsoap_double2s\(soap, (\*?\(\(%s\*\)a\)->%s)\)" % (re.escape(decl), member))
    g.edit_function(writer(cls), lambda body: sub_once(
        value, lambda m: "loomer_double2s(soap, %s)" % m.group(1), body, "attribute %s of %s" % (member, cls)))


def finish_double_text(g, args, places):
    if places:
        g.add_helper(DOUBLE_TEXT_HELPERS)


@mend("double-text", touch_double_text, finish_double_text)
def double_text(g, args):
    places = [("element",)] if g.has_type("double") else []
    for cls in sorted(g.classes):
        if g.has_type(cls):
            places += [("attribute", cls, decl, m.name) for decl, m in g.attributes(cls) if g.type_of(m) == "double"]
    return places


# A required child element whose object is absent is written as an object
# with its defaults, so that it reads back; or, where the table names it
# with "empty-when-absent" (CLASS::MEMBER), as the empty element that reads
# back as that same object.

def required_children_places(g, args, empty):
    places = []
    for cls in sorted(g.classes):
        for decl, m in g.all_members(cls):
            target = re.match(r"(\w+) \*$", m.ctype)
            if m.element and m.element[1] and target and target.group(1) in g.classes:
                if ("%s::%s" % (decl, m.name) in args) == empty:
                    places.append((cls, decl, m.name, m.element[0], target.group(1)))
    return places


def absent_child(decl, member, tag):
    return ("\tif (!a->%s::%s)\n\t{\tif (soap_element_empty(soap, \"%s\", 0, NULL))\n\t\t\treturn soap->error;\n\t}\n"
            "\telse if (soap_out_PointerTo" % (decl, member, tag))


def touch_required_child(g, place, args):
    cls, decl, member, tag, target = place
    old = absent_child(decl, member, tag)
    new = ("\tif (!a->%s::%s)\n\t{\t%s loomer_default;\n\t\tloomer_default.soap_default(soap);\n"
           "\t\tif (loomer_default.soap_out(soap, \"%s\", -1, \"\"))\n\t\t\treturn soap->error;\n\t}\n"
           "\telse if (soap_out_PointerTo" % (decl, member, target, tag))
    g.edit_function(writer(cls), lambda body: replace_once(body, old, new, "absent %s" % member))


@mend("required-children", touch_required_child)
def required_children(g, args):
    return required_children_places(g, g.table_args("empty-when-absent"), False)


def touch_empty_when_absent(g, place, args):
    cls, decl, member, tag, _ = place
    expect(g.body(writer(cls)).count(absent_child(decl, member, tag)) == 1, "empty form of %s not found" % member)


@mend("empty-when-absent", touch_empty_when_absent)
def empty_when_absent(g, args):
    return required_children_places(g, args, True)


# Open content holds the element and nothing after it: the blanks that
# follow it belong to the parent's layout, and kept in the literal they would
# grow by one line break on every round trip. It is written verbatim, in its
# place among its siblings, on a line of its own at their indentation.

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
// The id of an element a member names that open content names (schema/SoapContext.cpp).
extern "C" void loomer_literal_id(struct soap *soap, const char *content);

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
	if (p && *p && tag && *tag != '-')
		loomer_literal_id(soap, *p);
	return soap_outliteral(soap, tag, p, type);
}
"""


def touch_open_content(g, function, args):
    def change(body):
        calls = body.count("soap_inliteral(soap, ") + body.count("soap_outliteral(soap, ")
        expect(calls, "no open content read or written in " + function)
        return body.replace("soap_inliteral(soap, ", "loomer_inliteral(soap, ").replace(
            "soap_outliteral(soap, ", "loomer_outliteral(soap, ")

    g.edit_function(function, change)


def finish_open_content(g, args, places):
    expect("soap_inliteral(soap, " not in g.cpp and "soap_outliteral(soap, " not in g.cpp,
           "open content read or written outside the places of the class list")
    if places:
        g.add_helper(LITERAL_READER + LITERAL_WRITER)


@mend("open-content", touch_open_content, finish_open_content)
def open_content(g, args):
    places = []
    for cls in sorted(g.classes):
        if any(m.name.startswith("__any") and m.ctype == "char *" for m in g.classes[cls].members):
            places += [writer(cls), reader(cls)]
    for union, members in sorted(g.unions.items()):
        if members.get("__any", (None, None))[1] == "char *":
            places += [writer(union), reader(union)]
    if g.has_type("std__vectorTemplateOf_XML"):
        places += [writer("std__vectorTemplateOf_XML"), reader("std__vectorTemplateOf_XML")]
    return places


# An element that open content names by its id keeps it. The writers write
# no ids (an output context writes a tree), and the objects they write may
# have been added, deleted or moved around since they were read, or copied
# into a list that holds them by value; so the id goes with the object it
# was read on: every object of a class holds the ids read on its element
# (and on the elements of simple content inside it that no object of their
# own holds), its reader notes them there (schema/SoapContext.cpp), and its
# writer gives them back when it starts its element.

NAMED_ID = """
// The ids open content names on the object `p` of type `t` (`ids`, held by
// the object), set as the first attribute of its element where it has one
// (schema/SoapContext.cpp).
extern "C" int loomer_embedded_id(struct soap *soap, int id, const void *p, int t,
	const ::loomer::schema::ReadIds *ids);
// Notes on `held` (the ids an object holds) the ids read on the element
// just entered.
extern "C" void loomer_hold_ids(struct soap *soap, std::shared_ptr<::loomer::schema::ReadIds> *held);
"""

READ_IDS_DECLARATION = """#include <memory>
namespace loomer { namespace schema { struct ReadIds; } }
"""

READ_IDS_MEMBER = """      public:
        /// The ids read on the element of this object (schema/SoapContext.cpp)
        std::shared_ptr<::loomer::schema::ReadIds> loomer_read_ids;
"""


def holds_ids(g, cls):
    # Every class the writers write holds them; the SOAP structures (the
    # header and fault) hold no document's content.
    root = g.lineage(cls)[-1].name
    start, end = g.declaration(root)
    return g.stub[start:end].startswith("\nclass ")


def touch_named_id(g, cls, args):
    held = holds_ids(g, cls)
    ids = "a->loomer_read_ids.get()" if held else "NULL"

    def change(body):
        if any(m.name == "__item" for _, m in g.all_members(cls)):
            # Simple content: the element is started by the writer of its text.
            return replace_once(body, "\t(void)soap; (void)tag;",
                                "\tloomer_embedded_id(soap, id, a, SOAP_TYPE_%s_%s, %s);\n\t(void)soap; (void)tag;"
                                % (g.namespace, cls, ids), "writer of " + cls)
        started = r"soap_embedded_id\(soap, id, a, (SOAP_TYPE_\w+)\)"
        expect(re.search(started, body), "writer of %s starts no element" % cls)
        return re.sub(started, lambda m: "loomer_embedded_id(soap, id, a, %s, %s)" % (m.group(1), ids), body)

    g.edit_function(writer(cls), change)

    def note(body):
        enter = body.find("soap_id_enter(soap, soap->id, a, ")
        expect(enter >= 0, "reader of %s enters no object" % cls)
        if held:
            # After the check that the object was entered.
            checks = ["\tif (!a)\n\t\treturn NULL;\n", "\t\treturn NULL;\n\t}\n"]
            ends = [(body.find(c, enter), c) for c in checks if body.find(c, enter) >= 0]
            expect(ends, "reader of %s does not check the object it entered" % cls)
            at, check = min(ends)
            body = body[:at + len(check)] + "\tloomer_hold_ids(soap, &a->loomer_read_ids);\n" + body[at + len(check):]
        return body

    g.edit_function(reader(cls), note)
    if held and g.classes[cls].base not in g.classes:
        start, end = g.declaration(cls)
        g.stub = g.stub[:end - len("};\n")] + READ_IDS_MEMBER + g.stub[end - len("};\n"):]


def finish_named_id(g, args, places):
    if places:
        g.add_helper(NAMED_ID)
        g.stub = replace_once(g.stub, '\n#include "stdsoap2.h"\n', '\n#include "stdsoap2.h"\n' + READ_IDS_DECLARATION,
                              "stub of " + g.namespace)


@mend("named-ids", touch_named_id, finish_named_id)
def named_ids(g, args):
    # Sequences and choices ("__ov__...") have no element of their own.
    return [cls for cls in sorted(g.classes) if not cls.startswith("__")]


# Attributes are written in the member order of their type. The runtime
# keeps one list of attribute names per context and reuses an entry when a
# later element sets an attribute of the same name, so an element would
# write its attributes in the order the document first used those names
# ("Style" before "ElementType" once a font style was written). Every writer
# that sets attributes starts from an empty list.

RESET_ATTRIBUTES = """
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


def touch_attribute_order(g, cls, args):
    def change(body):
        head = body.index("\n{\n") + 3
        expect("soap_set_attr(" in body, "writer of %s sets no attribute" % cls)
        return body[:head] + "\tloomer_reset_attributes(soap);\n" + body[head:]

    g.edit_function(writer(cls), change)


def finish_attribute_order(g, args, places):
    g.add_helper(RESET_ATTRIBUTES)


@mend("attribute-order", touch_attribute_order, finish_attribute_order)
def attribute_order(g, args):
    return [cls for cls in sorted(g.classes) if g.attributes(cls)]


# A derived kind stored where its base is declared reads back as that kind.
# The writer writes no type attribute, so such an object would be written
# with its own attributes and children under the base's element, and the
# reader would build the base: its own attributes dropped, its own children
# failing the read (an ov:DetailMetaDataType in ov:Master, an
# ov:NormalStatListData in ov:NormalListData, an ov:FieldType in ov:Except,
# an ov:SingleDbEditSource in ov:SingleDbDeleteSource). Such an object, and
# only such an object, is written with its xsi:type, which the reader turns
# back into the derived kind: every base held by pointer whose kinds extend
# it. A derived kind of simple content writes the type it is given (see
# "simple-derived-type").

def touch_derived_kind(g, place, args):
    base, derived = place
    base_id = "SOAP_TYPE_%s_%s" % (g.namespace, base)
    old = "\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == %s ? type : NULL);\n" % base_id
    names = "".join("\tif ((*a)->soap_type() == SOAP_TYPE_%s_%s)\n\t\tderived = \"%s\";\n" % (g.namespace, c, xml_name(c))
                    for c in derived)
    new = ("\tconst char *derived = NULL;\n" + names +
           "\tif (!derived)\n"
           "\t\treturn (*a)->soap_out(soap, tag, id, (*a)->soap_type() == %s ? type : NULL);\n"
           "\tconst soap_mode notype = soap->mode & SOAP_XML_NOTYPE;\n"
           "\tsoap->mode &= ~SOAP_XML_NOTYPE;\n"
           "\tconst int err = (*a)->soap_out(soap, tag, id, derived);\n"
           "\tsoap->mode |= notype;\n"
           "\treturn err;\n" % base_id)
    g.edit_function(writer("PointerTo" + base), lambda body: replace_once(body, old, new, "writer of " + base))


def derived_kinds(g):
    """{base: [derived classes]} of every class that other classes extend, directly or through other bases."""
    kinds = {}
    for cls in sorted(g.classes):
        for base in g.lineage(cls)[1:]:
            kinds.setdefault(base.name, []).append(cls)
    return kinds


@mend("derived-kind-with-type", touch_derived_kind)
def derived_kind_with_type(g, args):
    return [(base, tuple(derived)) for base, derived in sorted(derived_kinds(g).items())
            if g.has_type("PointerTo" + base)]


# A derived kind of simple content (an ov:UpdatingType where an expression
# is declared, an ov:FreeMarkerField in a region's place) writes its text
# with the type name its caller gives: none in its own place, its own where
# "derived-kind-with-type" writes it in its base's. soapcpp2 writes a fixed
# name there (its own, or none for an element's type), so that the first
# would carry a type in every place and the second never.

def touch_simple_derived_type(g, cls, args):
    g.edit_function(writer(cls), lambda body: sub_once(r'(, &a->\w+::__item, )"[^"]*"\);', r'\1type);', body,
                                                         "text writer of " + cls))


@mend("simple-derived-type", touch_simple_derived_type)
def simple_derived_type(g, args):
    return [cls for cls in sorted(g.classes) if g.classes[cls].base in g.classes and g.has_type(cls)
            and any(m.name == "__item" for _, m in g.all_members(cls))]


# A choice its element cannot do without. An ov:Hint's content is the
# choice of ov:MultiLanguageType, which soapcpp2 reads as optional: a hint
# without a text, also in the empty form, fails the strict read with the
# occurrence error, told to the read's channel as a missing choice, and a
# hint object without one fails the write with the same error rather than
# giving a document that does not read back. An
# ov:LinkDisplay holds the display choice every display group shares, with -1
# for "none" (see "none-is-minus-one"): read without one it holds -1, and the
# same errors apply.

def choice_flag(g, cls, member):
    """The flag the reader of `cls` keeps at 1 while no alternative of the choice `member` was read."""
    flag = re.search(r"size_t (soap_flag_union_%s\d+) = 1;" % member, g.body(reader(cls)))
    expect(flag, "no flag of the choice %s in the reader of %s" % (member, cls))
    return flag.group(1)


def before_return(g, cls, code):
    tail = "\treturn a;\n}\n"

    def change(body):
        expect(body.endswith(tail), "unexpected end of the reader of " + cls)
        return body[:-len(tail)] + code + tail

    g.edit_function(reader(cls), change)


def before_element(g, cls, code):
    begin = "\tif (soap_element_begin_out(soap, tag,"
    g.edit_function(writer(cls), lambda body: replace_once(body, begin, code + begin, "writer of " + cls))


def touch_hint(g, cls, args):
    flag = choice_flag(g, cls, "MultiLanguageType")
    before_return(g, cls, (
        "\tif (%s && *soap->href != '#' && (soap->mode & SOAP_XML_STRICT))\n"
        "\t{\tsoap->error = SOAP_OCCURS;\n"
        "\t\tloomer_occurs(soap, \"ov:Content|ov:Lang\", 0);\n"
        "\t\treturn NULL;\n"
        "\t}\n" % flag))
    union = "SOAP_UNION_%s__ov__union_MultiLanguageType" % g.namespace
    before_element(g, cls, (
        "\tif (!((a->__union_MultiLanguageType == %s_Content && a->union_MultiLanguageType.Content) ||\n"
        "\t      (a->__union_MultiLanguageType == %s_Lang && a->union_MultiLanguageType.Lang &&\n"
        "\t       !a->union_MultiLanguageType.Lang->empty())))\n"
        "\t\treturn soap->error = SOAP_OCCURS;\n" % (union, union)))


def finish_required_choice(g, args, places):
    if places:
        g.add_helper(OCCURS_HELPERS)


@mend("hint-text-required", touch_hint, finish_required_choice)
def hint_text_required(g, args):
    return ["ov__HintDataType"] if "ov__HintDataType" in g.classes else []


def touch_link_display(g, cls, args):
    flag = choice_flag(g, cls, "LinkDisplay")
    before_return(g, cls, (
        "\tif (%s && *soap->href != '#')\n"
        "\t{\ta->_ov__LinkDisplay::__union_LinkDisplay = -1;\n"
        "\t\tif (soap->mode & SOAP_XML_STRICT)\n"
        "\t\t{\tsoap->error = SOAP_OCCURS;\n"
        "\t\t\tloomer_occurs(soap, \"\", 0);\n"
        "\t\t\treturn NULL;\n"
        "\t\t}\n"
        "\t}\n" % flag))
    first = "SOAP_UNION_%s__ov__union_FieldDisplayType_StaticDisplay" % g.namespace
    last = "SOAP_UNION_%s__ov__union_FieldDisplayType_RelativeDateDisplay" % g.namespace
    before_element(g, cls, "\tif (a->__union_LinkDisplay < %s || a->__union_LinkDisplay > %s)\n"
                           "\t\treturn soap->error = SOAP_OCCURS;\n" % (first, last))


@mend("link-display-required", touch_link_display, finish_required_choice)
def link_display_required(g, args):
    return ["_ov__LinkDisplay"] if "_ov__LinkDisplay" in g.classes else []



# Wide default texts keep their characters. soapcpp2 writes the default of a
# wide string member (NoDataCaption "无数据", OperationCaption "操作") as the
# octal escapes of its UTF-8 bytes inside a wide literal, L"\\346\\227\\240...",
# which the compiler takes as one character per byte. Such literals are
# rewritten with the characters as universal character names, in the
# constructor and the defaults of the class that declares the member (a
# derived class's defaults call its base's).

def decode(body):
    raw = bytearray()
    i = 0
    while i < len(body):
        if body[i] == "\\" and re.match(r"[0-7]{3}", body[i + 1:i + 4]):
            raw.append(int(body[i + 1:i + 4], 8))
            i += 4
        elif body[i] == "\\":
            raw.extend(body[i:i + 2].encode("ascii"))
            i += 2
        else:
            raw.extend(body[i].encode("utf-8"))
            i += 1
    return raw.decode("utf-8")


def encode(text):
    return "".join(c if ord(c) < 0x80 else "\\u%04x" % ord(c) if ord(c) < 0x10000 else "\\U%08x" % ord(c)
                   for c in text)


def wide(literal):
    return 'L"%s"' % encode(decode(literal[2:-1]))


def touch_wide_default(g, place, args):
    cls, member, literal = place
    g.edit_function("%s::soap_default" % cls, lambda body: replace_once(
        body, "this->%s::%s = %s;" % (cls, member, literal), "this->%s::%s = %s;" % (cls, member, wide(literal)),
        "default of " + member))
    g.set_constructor(cls, replace_once(g.constructor(cls), " %s(%s)" % (member, literal),
                                        " %s(%s)" % (member, wide(literal)), "constructor of " + cls))
    # The note on the member's declaration says the same default.
    start, end = g.declaration(cls)
    note = "%s;\t///< initialized with default value = " % member
    g.stub = g.stub[:start] + replace_once(g.stub[start:end], note + literal, note + wide(literal),
                                           "declaration of " + member) + g.stub[end:]


@mend("wide-defaults", touch_wide_default)
def wide_defaults(g, args):
    return [(cls, m.name, m.default) for cls in sorted(g.classes) for m in g.classes[cls].members
            if m.default and re.match(r'L"(?:[^"\\]|\\.)*"$', m.default) and re.search(r"\\[23][0-7]{2}", m.default)]


# A choice that takes an element as open content, or as a later alternative,
# only when no alternative has begun reading it: a kind element with a child
# it does not expect fails the whole read instead of being dropped while its
# inner child becomes open content. Named by its union.

def touch_strict_choice(g, union, args):
    # The choice reader tries each alternative in turn while the error is a
    # tag mismatch, open content last. An alternative whose element matched
    # but failed inside leaves the nesting level raised: then no later
    # alternative may take what follows, and the mismatch fails the read.
    def change(body):
        head = "{\n\t(void)a; /* appease -Wall -Werror */\n\tsoap->error = SOAP_TAG_MISMATCH;\n"
        body = replace_once(body, head, head + "\tconst unsigned int level = soap->level;\n", "reader of " + union)
        test = "if (soap->error == SOAP_TAG_MISMATCH && soap_in_"
        # Alternatives of open content (char *) are read as literals, after the others.
        typed = [m for m, (_, ctype) in g.unions[union].items() if ctype != "char *"]
        expect(body.count(test) == len(typed), "alternatives of %s not found" % union)
        return body.replace(test, "if (soap->error == SOAP_TAG_MISMATCH && soap->level == level && soap_in_")

    g.edit_function(reader(union), change)


@mend("strict-choice", touch_strict_choice)
def strict_choice(g, args):
    return [union for union in args if union in g.unions]


# An element of CLASS, whose whole content is the choice CHOICE, written with
# an end tag and nothing between (as the writer gives it when nothing is
# chosen) reads back with the selector at NONE instead of failing. Named by
# CLASS:CHOICE:NONE.

def touch_empty_choice_read(g, spec, args):
    cls, choice, none = spec.split(":")
    call = ("\t\tif (!soap_in__ov__union_%s(soap, &a->__union_%s, &a->union_%s))\n\t\t\treturn NULL;\n"
            % (choice, choice, choice))
    mended = ("\t\tif (!soap_in__ov__union_%s(soap, &a->__union_%s, &a->union_%s))\n"
              "\t\t{\t/* an end tag right after the start tag: nothing chosen */\n"
              "\t\t\tif (soap->error != SOAP_NO_TAG)\n"
              "\t\t\t\treturn NULL;\n"
              "\t\t\ta->__union_%s = %s;\n"
              "\t\t\tsoap->error = SOAP_OK;\n"
              "\t\t}\n" % (choice, choice, choice, choice, none))
    g.edit_function(reader(cls), lambda body: replace_once(body, call, mended, "reader of " + cls))


@mend("empty-choice-reads", touch_empty_choice_read)
def empty_choice_reads(g, args):
    return [spec for spec in args if spec.split(":")[0] in g.classes]


# An object of a derived class held by an alternative of a choice is written
# under its own element. Without type attributes in the output it would be
# written under the base's element and read back as the base, losing what the
# derived class adds. Named by UNION:MEMBER:CLASS:TAG.

def touch_derived_own_name(g, spec, args):
    union, member, cls, tag = spec.split(":", 3)

    def change(body):
        line = re.search(r"\n\t\treturn soap_out_PointerTo\w+\(soap, \"[^\"]+\", -1, &a->%s, \"\"\);\n" % member, body)
        expect(line, "alternative %s of %s not found" % (member, union))
        mended = ("\n\t\tif (a->%s && a->%s->soap_type() == SOAP_TYPE_%s_%s)\n"
                  "\t\t\treturn a->%s->soap_out(soap, \"%s\", -1, \"\");" % (member, member, g.namespace, cls, member, tag))
        return body.replace(line.group(0), mended + line.group(0), 1)

    g.edit_function(writer(union), change)


@mend("derived-under-own-name", touch_derived_own_name)
def derived_under_own_name(g, args):
    return [spec for spec in args if spec.split(":")[0] in g.unions]


# A number of the documents is decimal digits only. gSOAP's readers convert
# with strtol/strtoul, which also take a leading '+' (and white space before
# it): the readers of int and unsigned int elements and attributes refuse it,
# and so do the enumeration readers where they take a code as a number.
# A double is written as xsd:double writes it; gSOAP converts with strtod,
# which also takes hexadecimal ("0x10", "0x1p3") and "inf", "Infinity",
# "nan" in any case: the readers of double elements and attributes refuse
# them, and keep INF, -INF and NaN, xsd:double's own.

DIGITS_ONLY = {"int": "int", "unsignedInt": "unsigned int", "double": "double"}
# The kind of value each is told to the read's channel as (see EXACT_NUMBERS).
DIGITS_ONLY_KIND = {"int": 2, "unsignedInt": 2, "double": 4}

DIGITS_ONLY_HELPERS = """
// See expected-simple-types.
extern "C" int loomer_unexpected_simple_type(struct soap *soap, const char *expected);
// A leading '+' (after white space) that strtol would take, but the documents'
// numbers, decimal digits only, do not have.
static inline bool loomer_signed_plus(const char *s)
{
\tif (!s)
\t\treturn false;
\twhile (*s == ' ' || *s == '\\t' || *s == '\\n' || *s == '\\r')
\t\t++s;
\treturn *s == '+';
}

static inline int loomer_s2int(struct soap *soap, const char *s, int *p)
{
\treturn loomer_signed_plus(s) ? soap->error = SOAP_TYPE : soap_s2int(soap, s, p);
}

static inline int loomer_s2unsignedInt(struct soap *soap, const char *s, unsigned int *p)
{
\treturn loomer_signed_plus(s) ? soap->error = SOAP_TYPE : soap_s2unsignedInt(soap, s, p);
}

// Whether a text is written as xsd:double writes a number: a sign, digits
// with or without a point, an exponent; or INF, +INF, -INF, NaN. An empty
// text is left to gSOAP.
static inline bool loomer_double_form(const char *s)
{
\tif (!s || !*s || !strcmp(s, "INF") || !strcmp(s, "+INF") || !strcmp(s, "-INF") || !strcmp(s, "NaN"))
\t\treturn true;
\tif (*s == '+' || *s == '-')
\t\t++s;
\tint digits = 0;
\tfor (; *s >= '0' && *s <= '9'; ++s)
\t\t++digits;
\tif (*s == '.')
\t\tfor (++s; *s >= '0' && *s <= '9'; ++s)
\t\t\t++digits;
\tif (!digits)
\t\treturn false;
\tif (*s == 'e' || *s == 'E')
\t{\t++s;
\t\tif (*s == '+' || *s == '-')
\t\t\t++s;
\t\tif (*s < '0' || *s > '9')
\t\t\treturn false;
\t\twhile (*s >= '0' && *s <= '9')
\t\t\t++s;
\t}
\treturn !*s;
}

static inline int loomer_s2double(struct soap *soap, const char *s, double *p)
{
\treturn loomer_double_form(s) ? soap_s2double(soap, s, p) : soap->error = SOAP_TYPE;
}

// soap_inint and soap_inunsignedInt, with the conversion above. The documents
// carry no xsi:type on numbers, and references were resolved before gSOAP reads.
template <class T>
static T *loomer_in_digits(struct soap *soap, const char *tag, T *a, const char *type, int t, int (*convert)(struct soap *, const char *, T *), int kind)
{
\tif (soap_element_begin_in(soap, tag, 0, NULL))
\t\treturn NULL;
\tif (*soap->type && loomer_unexpected_simple_type(soap, type))
\t\treturn NULL;
\ta = static_cast<T *>(soap_id_enter(soap, soap->id, a, t, sizeof(T), NULL, NULL, NULL, NULL));
\tif (!a)
\t\treturn NULL;
\tint err = convert(soap, loomer_exact_text(soap, kind), a);
\tif ((soap->body && soap_element_end_in(soap, tag)) || err)
\t\treturn NULL;
\treturn a;
}
"""


def touch_digits_only(g, place, args):
    if place[0] == "element":
        name = place[1]
        call = re.compile(r"\ta = soap_in%s\(soap, tag, a, type, (SOAP_TYPE_\w+)\);\n" % name)
        g.edit_function(reader(name), lambda body: sub_once(
            call, lambda m: "\ta = loomer_in_digits(soap, tag, a, type ? type : \"xsd:%s\", %s, loomer_s2%s, %d);\n" % (
                name, m.group(1), name, DIGITS_ONLY_KIND[name]),
            body, "element reader of " + name))
        return
    if place[0] == "enum":
        g.edit_function("soap_s2" + place[1], lambda body: replace_once(
            body, "soap_s2int(soap, s, &n)", "loomer_s2int(soap, s, &n)", "numeric code of " + place[1]))
        return
    if place[0] == "restricted":
        _, typedef, name = place
        g.edit_function("soap_s2" + typedef, lambda body: sub_once(
            r"\bsoap_s2%s\(soap, s, a\)" % name, "loomer_s2%s(soap, s, a)" % name, body, "reader of " + typedef))
        return
    _, cls, decl, member, name = place
    call = re.compile(r"soap_s2%s\(soap, (t|soap_attr_value\(soap, \"[^\"]+\", \d+, \d+\)), (&?)\(\(%s\*\)a\)->%s\)"
                      % (name, re.escape(decl), member))
    g.edit_function(reader(cls), lambda body: sub_once(
        call, lambda m: "loomer_s2%s(soap, %s, %s((%s*)a)->%s)" % (name, m.group(1), m.group(2), decl, member),
        body, "attribute %s of %s" % (member, cls)))


def finish_digits_only(g, args, places):
    if places:
        g.add_helper(DIGITS_ONLY_HELPERS)


@mend("digits-only-numbers", touch_digits_only, finish_digits_only)
def digits_only_numbers(g, args):
    places = [("element", name) for name in sorted(DIGITS_ONLY) if g.has_type(name)]
    places += [("restricted", typedef, name) for typedef, ctype in sorted(g.typedefs.items()) for name in sorted(DIGITS_ONLY)
               if DIGITS_ONLY[name] == ctype and g.has_type(typedef)]
    # An enumeration also reads its code as a number where no name matches.
    places += [("enum", name) for name, bits in sorted(g.enums.items()) if not bits]
    for cls in sorted(g.classes):
        if not g.has_type(cls):
            continue
        for decl, m in g.attributes(cls):
            for name, ctype in sorted(DIGITS_ONLY.items()):
                if g.type_of(m) == ctype:
                    places.append(("attribute", cls, decl, m.name, name))
    return places


# A nil element (xsi:nil="true") reads as absent where a member may be
# absent. An alternative of a choice and an item of a list of objects are no
# such place: the choice would say which alternative it holds while holding
# none, and the list would hold an item that is no object; the writer writes
# neither back, so the next read would differ or fail. There a nil element
# fails the read with the runtime's nil error. (A reference, resolved once the
# document is read, also leaves the pointer null until then.)

def nil_alternative_members(g, union):
    """The alternatives of `union` whose reader leaves a null pointer for a nil element."""
    return sorted(m for m, (_, ctype) in g.unions[union].items()
                  if ctype.rstrip().endswith("*") and ctype.replace(" ", "") != "char*")


def touch_nil_alternatives(g, union, args):
    def change(body):
        for member in nil_alternative_members(g, union):
            const = g.unions[union][member][0]
            body = replace_once(
                body, "\t{\t*choice = %s;\n" % const,
                "\t{\tif (!a->%s && *soap->href != '#')\n"
                "\t\t{\tsoap->error = SOAP_NULL;\n"
                "\t\t\treturn NULL;\n"
                "\t\t}\n"
                "\t\t*choice = %s;\n" % (member, const), "alternative %s of %s" % (member, union))
        return body

    g.edit_function(reader(union), change)


@mend("nil-alternatives", touch_nil_alternatives)
def nil_alternatives(g, args):
    return [union for union in sorted(g.unions) if g.has_type(union) and nil_alternative_members(g, union)]


def touch_nil_items(g, vector, args):
    item = vector[len("std__vectorTemplateOf"):]
    read = re.compile(r"(\t\telse\n\t\t\{\tif \(!soap_in_%s\(soap, tag, &n, \"[^\"]*\"\)\)\n\t\t\t\tbreak;\n)" % item)
    g.edit_function(reader(vector), lambda body: sub_once(
        read, lambda m: m.group(1) + "\t\t\tif (!n)\n\t\t\t{\tsoap->error = SOAP_NULL;\n\t\t\t\treturn NULL;\n\t\t\t}\n",
        body, "reader of " + vector))


@mend("nil-items", touch_nil_items)
def nil_items(g, args):
    return sorted(t for t in g.types if t.startswith("std__vectorTemplateOfPointerTo"))


# A text held by value (a member that is no pointer, so cannot stay null)
# may not be nil: gSOAP's text readers read a nil element as an empty text,
# which a save would then write as an element that says nothing. A pointer
# reader looks at nil itself before it calls them, so only a value, or an
# entry of a list, meets this check; it fails with the nil error.

def touch_nil_text(g, name, args):
    g.edit_function(reader(name), lambda body: replace_once(
        body, "soap_element_begin_in(soap, tag, 1, NULL)", "soap_element_begin_in(soap, tag, 0, NULL)",
        "reader of " + name))


@mend("nil-texts-refused", touch_nil_text)
def nil_texts_refused(g, args):
    names = ["std__wstring"] + [name for name, ctype in sorted(g.typedefs.items()) if ctype == "std::wstring"]
    return [name for name in names if g.has_type(name)]


# An xsi:type names the element's own type or one derived from it, whose
# class the pointer readers then build; any other name (a type of another
# place, of another namespace, or of none) fails the read with the type
# error, which the read's channel (schema/SoapContext.cpp) words with the
# element and the name. gSOAP itself builds the declared class and reads on.
# The hook is called for every element of a class, with or without an
# xsi:type: the channel notes the kind of the elements that refer to others
# and of those they name, and refuses a reference to one of another kind.

EXPECTED_TYPE_HELPERS = """
// Whether the element just begun carries an xsi:type that is none of
// `names` (space-separated: the element's own type first, then those
// derived from it); fails the read with the type error if so. Called for
// every element of a class, so that the read knows the kind of each.
extern "C" int loomer_unexpected_type(struct soap *soap, const char *names);
"""

BEGIN_IN = re.compile(r"(\tif \(soap_element_begin_in\(soap, tag, [01], NULL\)\)\n\t\treturn NULL;\n)")


def touch_expected_type(g, place, args):
    cls, names = place
    check = ("\tif ((!tag || *tag != '-') && loomer_unexpected_type(soap, \"%s\"))\n\t\treturn NULL;\n"
             % " ".join(names))
    g.edit_function(reader(cls), lambda body: sub_once(BEGIN_IN, lambda m: m.group(1) + check, body,
                                                        "reader of " + cls))


def finish_expected_types(g, args, places):
    if places:
        g.add_helper(EXPECTED_TYPE_HELPERS)


@mend("expected-types", touch_expected_type, finish_expected_types)
def expected_types(g, args):
    kinds = derived_kinds(g)
    return [(cls, tuple([xml_name(cls)] + sorted(set(xml_name(d) for d in kinds.get(cls, ())))))
            for cls in sorted(g.classes) if g.has_type(cls) and (cls.startswith("ov__") or cls.startswith("_ov__"))]


# An element of a simple type (a text, a name, a number) with an xsi:type
# holds a value of that type: the type named must be the element's own or
# one the schema types derive from it ("xsd:token" of "xsd:string"), else
# the read fails with the type error, as it does for an element of a class.
# gSOAP's readers of texts and names pass it over; the readers of numbers
# (digits-only-numbers) take the type they are read as.

EXPECTED_SIMPLE_TYPE_HELPERS = """
// Whether the element just begun carries an xsi:type that is neither
// `expected` (a schema type's qualified name) nor a type derived from it;
// fails the read with the type error if so.
extern "C" int loomer_unexpected_simple_type(struct soap *soap, const char *expected);
"""


def wide_text_readers(g):
    return ["std__wstring"] + sorted(t for t, c in g.typedefs.items() if c == "std::wstring" and g.has_type(t))


ENUM_BEGIN_IN = "\tif (soap_element_begin_in(soap, tag, 0, type))\n\t\treturn NULL;\n"


def touch_expected_simple_type(g, place, args):
    kind, name = place
    check = ("\tif (*soap->type && loomer_unexpected_simple_type(soap, type ? type : \"%s\"))\n\t\treturn NULL;\n"
             % ("xsd:string" if kind == "text" else xml_name(name)))
    if kind == "text":
        g.edit_function(reader(name), lambda body: sub_once(BEGIN_IN, lambda m: m.group(1) + check, body,
                                                             "reader of " + name))
        return
    # gSOAP's own test of an enumeration's type fails the read without
    # saying which type the element named.
    g.edit_function(reader(name), lambda body: replace_once(
        body, ENUM_BEGIN_IN, ENUM_BEGIN_IN.replace("type))", "NULL))") + check, "reader of " + name))


def finish_expected_simple_types(g, args, places):
    if places:
        g.add_helper(EXPECTED_SIMPLE_TYPE_HELPERS)


@mend("expected-simple-types", touch_expected_simple_type, finish_expected_simple_types)
def expected_simple_types(g, args):
    return ([("text", name) for name in wide_text_readers(g) if g.has_type(name)] +
            [("enum", name) for name in sorted(g.enums)
             if g.has_type(name) and (name.startswith("ov__") or name.startswith("_ov__"))])


# A number, a boolean or a name of an enumeration is the value and nothing
# around it, in an attribute and in an element's text alike: blanks before or
# after it fail the read with the type error, as anything else after the
# digits or the name does. gSOAP collapses an attribute's white space before
# it converts it and trims an element's text, so "Row ", " 10" and
# <ov:Length>50 </ov:Length> would read as "Row", "10" and 50; the readers
# take the value as written instead. Bit lists, lists of names, keep their
# white space rules. An attribute that fails (absent where it is required,
# refused by its conversion, or with a blank before it) is told to the read's
# channel (schema/SoapContext.cpp), which keeps its name for the sentence of
# the failed read ("the attribute Control="TextBox" of ...", "lacks the
# attribute DataType"); an attribute that reads well costs the lookup gSOAP
# makes anyway and a look at its first byte.

EXACT_NUMBERS = ("int", "unsigned int", "short", "unsigned short", "LONG64", "ULONG64", "double", "float")

# The kinds of value the channel is told: any text, a name, a whole number, a
# boolean, a decimal number.
TEXT_KIND, NAME_KIND, NUMBER_KIND, BOOLEAN_KIND, DECIMAL_KIND = range(5)
DECIMALS = ("double", "float")


def value_kind(g, t):
    """The kind of value of the generated type `t`."""
    if t in g.enums:
        return TEXT_KIND if g.enums[t] else NAME_KIND  # a bit list is not one name
    if t == "bool":
        return BOOLEAN_KIND
    if t in DECIMALS or g.typedefs.get(t) in DECIMALS:
        return DECIMAL_KIND
    if t in EXACT_NUMBERS or g.typedefs.get(t) in EXACT_NUMBERS:
        return NUMBER_KIND
    return TEXT_KIND


def attribute_kinds(g, cls):
    """{XML name: kind} of the attributes a class reads; a name declared
    twice with different kinds reads as text."""
    kinds = {}
    for _, m in g.attributes(cls):
        kind = value_kind(g, g.type_of(m))
        kinds[m.attribute] = kind if kinds.get(m.attribute, kind) == kind else TEXT_KIND
    return kinds


ATTRIBUTE_READ = re.compile(r'soap_attr_value\(soap, "([^"]+)", (\d+), (\d+)\)')

# The two shapes of an attribute's reading: converted in place (a required
# attribute, or one with a default), or into a value made when it is there.
CONVERTED_IN_PLACE = re.compile(r'(\tif \()(\w+\(soap, soap_attr_value\(soap, "([^"]+)", \d+, \d+\), [^\n]*\))(\)\n\t\treturn NULL;)')
CONVERTED_WHEN_THERE = re.compile(
    r'(\t\tconst char \*t = soap_attr_value\(soap, "([^"]+)", \d+, \d+\);\n\t\tif \(t\)\n\t\t\{\n'
    r'\t\t\tif \(![^\n]*\n\t\t\t\treturn NULL;\n\t\t\tif \()(\w+\(soap, t, [^\n]*\))(\)\n\t\t\t\treturn NULL;)')

ATTRIBUTE_HELPERS = """
// Tells the read's channel of the attribute `name` that failed, absent where
// it is required or refused by its conversion; returns 1.
extern "C" int loomer_attribute_refused(struct soap *soap, const char *name, int kind);
// Refuses a name, number or boolean (kind 1 to 4) with a blank before it,
// told to the read's channel; returns null then.
extern "C" const char *loomer_attribute_blank(struct soap *soap, const char *name, int kind, const char *value);

// soap_attr_value, an attribute that fails told to the read's channel. A
// name, number or boolean is looked up with flag 1 (as written), and a blank
// before it refuses it; one after it fails its conversion.
static inline const char *loomer_attribute_value(struct soap *soap, const char *name, int flag, int occurs, int kind)
{
	const char *value = soap_attr_value(soap, name, flag, occurs);
	if (!value)
	{	if (soap->error)
			loomer_attribute_refused(soap, name, kind);
		return NULL;
	}
	if (kind && (*value == ' ' || *value == '\\t' || *value == '\\n' || *value == '\\r'))
		return loomer_attribute_blank(soap, name, kind, value);
	return value;
}
"""


def touch_attribute_values(g, cls, args):
    kinds = attribute_kinds(g, cls)

    def refused(name):
        return ' && loomer_attribute_refused(soap, "%s", %d)' % (name, kinds[name])

    def change(body):
        names = [m.group(1) for m in ATTRIBUTE_READ.finditer(body)]
        expect(names and set(names) <= set(kinds), "attributes of %s not read as declared" % cls)
        # A conversion that fails is told as well.
        body, in_place = CONVERTED_IN_PLACE.subn(lambda m: m.group(1) + m.group(2) + refused(m.group(3)) + m.group(4), body)
        body, when_there = CONVERTED_WHEN_THERE.subn(
            lambda m: m.group(1) + m.group(3) + refused(m.group(2)) + m.group(4), body)
        expect(in_place + when_there == len(names), "attributes of %s not converted as known" % cls)
        return ATTRIBUTE_READ.sub(lambda m: 'loomer_attribute_value(soap, "%s", %s, %s, %d)' % (
            m.group(1), 1 if kinds[m.group(1)] != TEXT_KIND else m.group(2), m.group(3), kinds[m.group(1)]), body)

    g.edit_function(reader(cls), change)


def finish_attribute_values(g, args, places):
    if places:
        g.add_helper(ATTRIBUTE_HELPERS)


@mend("attribute-values", touch_attribute_values, finish_attribute_values)
def attribute_values(g, args):
    return [cls for cls in sorted(g.classes) if g.has_type(cls) and g.attributes(cls)]


# A required child that is missing, or one held more often than it may be,
# is told to the read's channel (schema/SoapContext.cpp) with its element's
# name, so that the sentence of the failed read names it: "lacks the element
# <ov:Control>" and "holds the element <ov:Level> more often than it may"
# are two faults, not one.

OCCURS_CHECK = re.compile(r"(\t\tif \(\(soap->mode & SOAP_XML_STRICT\) && \()(.*)(\)\)\n\t\t\{\tsoap->error = SOAP_OCCURS;)")

OCCURS_HELPERS = """
// Tells the read's channel which child is missing (kind 0; no tag: one of a
// choice) or held too often (kind 1); returns 1. Called once a count fails.
extern "C" int loomer_occurs(struct soap *soap, const char *tag, int kind);
"""


def occurs_parts(g, cls, term):
    """(tag, kind) of one term of an occurrence check: the child's tag (empty
    for one of a choice's) and 0 for missing, 1 for held too often."""
    members = dict((m.name, m) for _, m in g.all_members(cls))
    found = re.fullmatch(r"!a->\w+::(\w+)", term)
    if found:
        member, kind = found.group(1), 0
    else:
        found = re.fullmatch(r"a->\w+::(\w+)\.size\(\) ([<>]) \d+", term)
        if found:
            member, kind = found.group(1), 0 if found.group(2) == "<" else 1
        else:
            names = [n for n in members if re.fullmatch(r"soap_flag_%s\d+ > 0" % re.escape(n), term)]
            expect(len(names) == 1, "occurrence check %s of %s not understood" % (term, cls))
            member, kind = names[0], 0
    expect(member in members, "occurrence check %s of %s names no member" % (term, cls))
    element = members[member].element
    tag = element[0] if element else ""  # a choice: one of its alternatives
    return tag, kind


# An element written in the empty form fails at once when it has a child it
# requires; the first such child is the one named.
EMPTY_FORM_CHECK = "\telse if ((soap->mode & SOAP_XML_STRICT) && *soap->href != '#')\n\t{\tsoap->error = SOAP_OCCURS;"


def touch_named_occurs(g, cls, args):
    def change(body):
        checks = list(OCCURS_CHECK.finditer(body))
        expect(len(checks) == 1, "occurrence check of %s not found" % cls)
        terms = checks[0].group(2).split(" || ")
        parts = [occurs_parts(g, cls, term) for term in terms]
        named = " || ".join('(%s && loomer_occurs(soap, "%s", %d))' % (term, tag, kind)
                            for term, (tag, kind) in zip(terms, parts))
        body = OCCURS_CHECK.sub(lambda m: m.group(1) + named + m.group(3), body)
        required = [tag for tag, kind in parts if kind == 0]
        if EMPTY_FORM_CHECK in body and required:
            body = body.replace(EMPTY_FORM_CHECK, EMPTY_FORM_CHECK.replace(
                "*soap->href != '#')", "*soap->href != '#' && loomer_occurs(soap, \"%s\", 0))" % required[0]))
        return body

    g.edit_function(reader(cls), change)


def finish_named_occurs(g, args, places):
    if places:
        g.add_helper(OCCURS_HELPERS)


@mend("named-occurs", touch_named_occurs, finish_named_occurs)
def named_occurs(g, args):
    # The classes with a child that must be there or may be there a bounded number of times.
    places = []
    for cls in sorted(g.classes):
        if not g.has_type(cls):
            continue
        if any(m.element and m.element[1] for _, m in g.all_members(cls)):
            places.append(cls)
    return places


# An element of text only (a name, a number, an expression, a caption)
# holds no element: gSOAP would take a child element's markup as part of the
# text, or pass over it, and the next write would turn it into escaped text
# or drop it. Each text reader of the binding first asks the read's channel
# (schema/SoapContext.cpp) whether the element it is about to read holds an
# element, and fails the read if it does.

TEXT_ONLY_HELPERS = """
// Fails the read when the element whose start tag was just read holds an element.
extern "C" int loomer_text_only(struct soap *soap);

static inline wchar_t *loomer_wstring_in(struct soap *soap, int flag, long minlen, long maxlen, const char *pattern)
{
\treturn loomer_text_only(soap) ? NULL : soap_wstring_in(soap, flag, minlen, maxlen, pattern);
}

static inline char *loomer_string_in(struct soap *soap, int flag, long minlen, long maxlen, const char *pattern)
{
\treturn loomer_text_only(soap) ? NULL : soap_string_in(soap, flag, minlen, maxlen, pattern);
}

static inline const char *loomer_text_value(struct soap *soap)
{
\treturn loomer_text_only(soap) ? NULL : soap_value(soap);
}

// The text of a name, number or boolean (kind 1 to 4): refused with blanks
// around it; told to the read's channel.
extern "C" const char *loomer_exact_text(struct soap *soap, int kind);

// The runtime's readers of a whole text element (an ov:Content, an xsd:Name)
// read the start tag themselves: the element they read is asked after them.
extern "C" int loomer_text_only_read(struct soap *soap);

// See expected-simple-types.
extern "C" int loomer_unexpected_simple_type(struct soap *soap, const char *expected);

// The element's xsi:type, when it has one, names its type (gSOAP's readers
// of texts pass it over): the start tag is read, asked and read again.
static inline int loomer_text_type(struct soap *soap, const char *tag, const char *type)
{
\tif (tag && *tag == '-')
\t\treturn SOAP_OK;
\tif (soap_element_begin_in(soap, tag, 1, NULL))
\t\treturn soap->error;
\tif (*soap->type && loomer_unexpected_simple_type(soap, type ? type : "xsd:string"))
\t\treturn soap->error;
\tsoap_revert(soap);
\treturn SOAP_OK;
}

static inline wchar_t **loomer_inwstring(struct soap *soap, const char *tag, wchar_t **p, const char *type, int t, int flag, long minlen, long maxlen, const char *pattern)
{
\tif (loomer_text_type(soap, tag, type))
\t\treturn NULL;
\tp = soap_inwstring(soap, tag, p, type, t, flag, minlen, maxlen, pattern);
\treturn p && loomer_text_only_read(soap) ? NULL : p;
}

static inline char **loomer_instring(struct soap *soap, const char *tag, char **p, const char *type, int t, int flag, long minlen, long maxlen, const char *pattern)
{
\tif (loomer_text_type(soap, tag, type))
\t\treturn NULL;
\tp = soap_instring(soap, tag, p, type, t, flag, minlen, maxlen, pattern);
\treturn p && loomer_text_only_read(soap) ? NULL : p;
}
"""

TEXT_READS = (("soap_wstring_in(soap, ", "loomer_wstring_in(soap, "), ("soap_string_in(soap, ", "loomer_string_in(soap, "),
              ("soap_value(soap)", "loomer_text_value(soap)"), ("soap_inwstring(soap, ", "loomer_inwstring(soap, "),
              ("soap_instring(soap, ", "loomer_instring(soap, "))


def touch_text_only(g, name, args):
    kind = value_kind(g, name)

    def change(body):
        if kind != TEXT_KIND:
            body = body.replace("soap_value(soap)", "loomer_exact_text(soap, %d)" % kind)
        for old, new in TEXT_READS:
            body = body.replace(old, new)
        expect(not any(old in body for old, _ in TEXT_READS), "text reads left in the reader of " + name)
        return body

    g.edit_function(reader(name), change)


def finish_text_only(g, args, places):
    # Also the digits-only numbers read their text through it.
    g.add_helper(TEXT_ONLY_HELPERS)


@mend("text-only-content", touch_text_only, finish_text_only)
def text_only_content(g, args):
    # The readers that read text: those whose definition holds a text read.
    heads = [(m.start(), m.group(1)) for m in re.finditer(r"\nSOAP_FMAC3S? [^\n]*?SOAP_FMAC4S? soap_in_(\w+)\(", g.cpp)]
    places = set()
    for old, _ in TEXT_READS:
        for m in re.finditer(re.escape(old), g.cpp):
            before = [name for start, name in heads if start < m.start()]
            if before and g.has_type(before[-1]):
                places.add(before[-1])
    return sorted(places)
