"""One generated binding as the mends see it: its texts, the types soapcpp2
generated for it, and the helpers every mend changes the text with.

The model (types, classes, members, unions, enumerations) is read from the
generated type list (<NS>H.h) and the class declarations (<NS>Stub.h), never
from the function bodies a mend is about to change: a mend takes from it the
places it must touch, and a place it cannot find fails the build.
"""

import re


class MendError(Exception):
    """A generated text is not of the shape a mend expects."""


def expect(cond, message):
    if not cond:
        raise MendError(message)


class Member:
    def __init__(self, name, ctype, comment, note):
        self.name = name
        self.ctype = ctype  # the declared C++ type, "std::wstring *" and the like
        self.comment = comment  # the "///" line soapcpp2 puts before it, or ""
        self.note = note  # the "///<" note after it, or ""

    @property
    def attribute(self):
        """The XML name when the member is an attribute, else None."""
        m = re.match(r"(?:Required|Optional) attribute '([^']+)'", self.comment)
        return m.group(1) if m else None

    @property
    def element(self):
        m = re.match(r"(Required|Optional) element '([^']+)'", self.comment)
        return (m.group(2), m.group(1) == "Required") if m else None

    @property
    def schema_type(self):
        """The XML schema type soapcpp2 names in the comment, "ov:ov__ColumnCountType" and the like."""
        m = re.search(r" of XML schema type '([^']+)'", self.comment)
        return m.group(1) if m else None

    @property
    def default(self):
        m = re.match(r"initialized with default value = (.*)$", self.note)
        return m.group(1) if m else None


class Class:
    def __init__(self, name, base, members, constructor):
        self.name = name
        self.base = base
        self.members = members
        self.constructor = constructor  # the constructor line as generated


class Generated:
    """The texts of one binding ("cpp", "stub") and the model read from its
    type list and class declarations."""

    def __init__(self, namespace, cpp, stub, types_header):
        self.namespace = namespace
        self.cpp = cpp
        self.stub = stub
        self.types = set(re.findall(r"\n#ifndef SOAP_TYPE_%s_(\w+)_DEFINED\n" % namespace, types_header))
        expect(self.types, "no type list in %sH.h" % namespace)
        self.classes = {}
        for m in re.finditer(r"\n(?:class|struct) (?:SOAP_CMAC )?(\w+)(?: : public (\w+))? \{\n(.*?)\n\};\n", stub, re.S):
            members = []
            comment = ""
            for line in m.group(3).split("\n"):
                line = line.strip()
                if line.startswith("/// "):
                    comment = line[4:]
                    continue
                decl = re.match(r"([^();{}]+?)\s*\b(\w+);(?:\s*///< (.*))?$", line)
                if decl and not line.startswith(("virtual", "friend", "public", "#")):
                    members.append(Member(decl.group(2), decl.group(1), comment, decl.group(3) or ""))
                comment = ""
            ctor = re.search(r"\n\s+(%s\(\) : [^\n]*\{ \})" % re.escape(m.group(1)), m.group(3))
            self.classes[m.group(1)] = Class(m.group(1), m.group(2), members, ctor.group(1) if ctor else None)
        self.enums = {}  # name -> True for a bit list
        for m in re.finditer(r"\n/\* (Bitmask )?[^\n]*\*/\nenum (\w+) \{\n", stub):
            self.enums[m.group(2)] = bool(m.group(1))
        self.unions = {}  # name -> {member: (selector constant, C++ type)}
        for m in re.finditer(r"\nunion (\w+)\n\{\n(.*?)\n\};\n", stub, re.S):
            self.unions[m.group(1)] = dict(
                (member, (const, ctype)) for const, ctype, member in
                re.findall(r"#define (SOAP_UNION_\w+)\t\(\d+\)[^\n]*\n\s+([^\n;]*?)\s*\b(\w+);", m.group(2)))
        self.typedefs = dict((name, ctype) for ctype, name in re.findall(r"\ntypedef ([^;\n]+?) ?\b(\w+);\n", stub))

    # The model.

    def has_type(self, name):
        return name in self.types

    def type_of(self, member):
        """The generated type a member is declared with: its enumeration, or
        the restricted type its schema type names, or its C++ type."""
        ctype = re.sub(r"^enum |\s*\*$", "", member.ctype)
        for name in self.typedefs:
            if schema_name(name) == member.schema_type:
                return name
        return ctype

    def lineage(self, cls):
        """The class and its bases, most derived first."""
        out = []
        while cls in self.classes:
            out.append(self.classes[cls])
            cls = self.classes[cls].base
        return out

    def all_members(self, cls):
        """(declaring class, member) of a class and of its bases."""
        return [(c.name, m) for c in self.lineage(cls) for m in c.members]

    def attributes(self, cls):
        return [(decl, m) for decl, m in self.all_members(cls) if m.attribute]

    def choices(self, cls):
        """(selector, union type, union member) of the choices a class declares itself."""
        members = self.classes[cls].members
        out = []
        for m in members:
            union = re.match(r"union (\w+)$", m.ctype)
            if union and any(s.name == "__" + m.name and s.ctype == "int" for s in members):
                out.append(("__" + m.name, union.group(1), m.name))
        return out

    # Finding and changing the generated text.

    def constructor(self, cls):
        """The generated constructor line of `cls`."""
        expect(cls in self.classes and self.classes[cls].constructor, "constructor of %s not declared" % cls)
        return self.classes[cls].constructor

    def set_constructor(self, cls, mended):
        start, end = self.declaration(cls)
        self.stub = (self.stub[:start] + replace_once(self.stub[start:end], self.constructor(cls), mended,
                                                      "constructor of " + cls) + self.stub[end:])
        self.classes[cls].constructor = mended

    def declaration(self, cls):
        """(start, end) of the declaration of the class `cls` in the stub."""
        found = list(re.finditer(r"\n(?:class|struct) (?:SOAP_CMAC )?%s\b[^\n;]*\{\n.*?\n\};\n" % re.escape(cls),
                                 self.stub, re.S))
        expect(len(found) == 1, "no single declaration of " + cls)
        return found[0].start(), found[0].end()

    def function(self, name, text="cpp"):
        """(start, end) of the generated definition of `name` (a free function
        such as soap_out_X, or X::soap_default). Its first line must have the
        shape soapcpp2 gives it: single spaces, the body's brace on the next
        line."""
        body = getattr(self, text)
        if "::" in name:
            head = re.compile(r"\n[\w ]+?[ *]%s\([^\n]*\)(?: const)?\n\{\n" % re.escape(name))
        else:
            head = re.compile(r"\nSOAP_FMAC3(S?) (?:\S+ )+?SOAP_FMAC4\1 %s\([^\n]*\)\n\{\n" % re.escape(name))
        found = [m for m in head.finditer(body) if "  " not in m.group(0)]
        expect(len(found) == 1, "%s %s" % ("no definition of" if not found else "several definitions of", name))
        start = found[0].start() + 1
        end = body.find("\n}\n", found[0].end() - 1)
        expect(end >= 0, "no end of %s" % name)
        return start, end + 3

    def body(self, name, text="cpp"):
        start, end = self.function(name, text)
        return getattr(self, text)[start:end]

    def edit_function(self, name, change, text="cpp"):
        """Replaces the definition of `name` by change(definition)."""
        start, end = self.function(name, text)
        whole = getattr(self, text)
        setattr(self, text, whole[:start] + change(whole[start:end]) + whole[end:])

    def add_helper(self, code):
        """Puts `code` (static helpers) at the top of the binding's namespace."""
        anchor = "\nnamespace %s {\n" % self.namespace
        expect(self.cpp.count(anchor) == 1, "no namespace %s" % self.namespace)
        self.cpp = self.cpp.replace(anchor, anchor + code, 1)


def schema_name(cname):
    """The XML name soapcpp2 gives a C++ type name: ov__ov_USCORE_USCOREColumnCountType -> ov:ov__ColumnCountType."""
    return re.sub(r"^(\w+?)__", r"\1:", cname, count=1).replace("_USCORE", "_")


def replace_once(text, old, new, what):
    """`text` with the one occurrence of `old` replaced; fails unless there is exactly one."""
    n = text.count(old)
    expect(n == 1, "%s: %s of %r" % (what, "no occurrence" if not n else "%d occurrences" % n, old))
    return text.replace(old, new)


def sub_once(pattern, repl, text, what, flags=0):
    """`text` with the one match of the regular expression replaced; fails unless there is exactly one."""
    n = len(re.findall(pattern, text, flags))
    expect(n == 1, "%s: %s" % (what, "not found" if not n else "found %d times" % n))
    return re.sub(pattern, repl, text, flags=flags)
