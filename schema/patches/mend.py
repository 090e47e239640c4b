#!/usr/bin/env python3
"""Mends one generated binding.

usage: mend.py NAMESPACE DIRECTORY

DIRECTORY holds what soapcpp2 generated for NAMESPACE (<NS>C.cpp, <NS>H.h,
<NS>Stub.h). The mends the namespace takes (table.py) run in their order
(mends.py); each one mends every place the class list gives it, or the
build fails naming the mend, the binding and the places it could not mend.
What was applied, one "namespace mend count" line per mend, is written to
DIRECTORY/<NS>.mends for the test that compares it with mends.txt.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from binding import Generated, MendError  # noqa: E402
from mends import REGISTRY  # noqa: E402
from table import MENDS, taken  # noqa: E402


def describe(place):
    return place if isinstance(place, str) else "/".join(str(p) for p in place)


def apply_mends(g):
    """Runs the mends g's namespace takes; [(mend, count)] of what was
    applied. Every mend runs, so that one failure names all the mends that
    could not mend their places, not only the first."""
    table = taken(g.namespace)
    unknown = sorted(set(table) - set(m.name for m in REGISTRY))
    if unknown:
        raise MendError("binding %s: the table names mends that do not exist: %s" % (g.namespace, ", ".join(unknown)))
    g.table_args = lambda name: table.get(name, [])
    applied = []
    failures = []
    for mend in REGISTRY:
        if mend.name not in table:
            continue
        args = table[mend.name]
        try:
            places = mend.places(g, args)
        except MendError as e:
            failures.append("mend %s, binding %s: its places cannot be told: %s" % (mend.name, g.namespace, e))
            continue
        missing = []
        for place in places:
            try:
                mend.touch(g, place, args)
            except MendError as e:
                missing.append("%s (%s)" % (describe(place), e))
        if missing:
            failures.append("mend %s, binding %s: %d of %d places not mended:\n  %s"
                            % (mend.name, g.namespace, len(missing), len(places), "\n  ".join(missing)))
            continue
        if mend.finish:
            try:
                mend.finish(g, args, places)
            except MendError as e:
                failures.append("mend %s, binding %s: %s" % (mend.name, g.namespace, e))
                continue
        applied.append((mend.name, len(places)))
    if failures:
        raise MendError("\n".join(failures))
    return applied


# The names of the attributes the binding's readers look up, handed to the
# first pass of every read (schema/XmlConformance.cpp): an element with very
# many attributes reaches gSOAP with only those it could read.
ATTRIBUTE_NAMES = """
extern "C" void loomer_register_attribute_names(const char *const *names, size_t count);
static const char *const loomer_attribute_names[] = {%s};
static const int loomer_attribute_names_registered =
	(loomer_register_attribute_names(loomer_attribute_names, %d), 0);
"""


def register_attribute_names(g):
    names = sorted(set(re.findall(r'(?:soap_attr_value|loomer_attribute_value)\(soap, "([^"]+)"', g.cpp)))
    listed = ", ".join('"%s"' % n for n in names) if names else "nullptr"
    g.add_helper(ATTRIBUTE_NAMES % (listed, len(names)))


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    namespace, directory = sys.argv[1], sys.argv[2]
    paths = dict((key, os.path.join(directory, namespace + key)) for key in ("C.cpp", "Stub.h", "H.h"))
    texts = {}
    for key, path in paths.items():
        with open(path, encoding="utf-8") as f:
            texts[key] = f.read()
    try:
        g = Generated(namespace, texts["C.cpp"], texts["Stub.h"], texts["H.h"])
        applied = apply_mends(g)
        register_attribute_names(g)
    except MendError as e:
        sys.stderr.write("".join("mend.py: %s\n" % line if line.startswith("mend ") else line + "\n"
                                 for line in str(e).split("\n")))
        return 1
    with open(paths["C.cpp"], "w", encoding="utf-8") as f:
        f.write(g.cpp)
    with open(paths["Stub.h"], "w", encoding="utf-8") as f:
        f.write(g.stub)
    with open(os.path.join(directory, namespace + ".mends"), "w", encoding="utf-8") as f:
        f.writelines("%s %s %d\n" % (namespace, name, count) for name, count in applied)
    return 0


if __name__ == "__main__":
    sys.exit(main())
