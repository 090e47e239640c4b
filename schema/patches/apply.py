#!/usr/bin/env python3
"""Mends generated bindings where soapcpp2 cannot say what the documents need.

Usage: apply.py <NS>C.cpp <NS>Stub.h   (after conventions.py)

Every other *.py file in this folder except conventions.py is one family's
patch with a function patch(files, namespace) that receives the generated
texts ({"C.cpp": ..., "Stub.h": ...}) and changes them in place. A family patch does nothing when
its types are not in the binding; when they are and the text it mends is not
found, it raises, and the build fails.
"""

import importlib.util
import pathlib
import re
import sys


class PatternMissing(Exception):
    pass


def replace_once(text, old, new, what):
    """Replaces the one occurrence of `old`; fails when it is not there."""
    if text.count(old) != 1:
        raise PatternMissing(f"{what}: expected one occurrence of {old!r}, found {text.count(old)}")
    return text.replace(old, new)


def function_body(text, signature, what):
    """The (start, end) offsets of the function whose definition starts with `signature`."""
    start = text.find(signature)
    if start < 0:
        raise PatternMissing(f"{what}: no function {signature!r}")
    end = text.find("\n}\n", start)
    if end < 0:
        raise PatternMissing(f"{what}: no end of {signature!r}")
    return start, end + 3


def choice_flag(text, reader, member, what):
    """The flag that the reader whose definition starts with `reader` keeps
    at 1 while no alternative of the choice `member` was read."""
    start, end = function_body(text, reader, what)
    flag = re.search(r"size_t (soap_flag_union_%s\d+) = 1;" % member, text[start:end])
    if not flag:
        raise PatternMissing(f"{what}: no flag of the choice {member}")
    return flag.group(1)


def before_return(text, reader, code, what):
    """Puts `code` where the reader whose definition starts with `reader`
    returns the object it read."""
    start, end = function_body(text, reader, what)
    body = text[start:end]
    tail = "\treturn a;\n}\n"
    if not body.endswith(tail):
        raise PatternMissing(f"{what}: unexpected end of the reader")
    return text[:start] + body[: -len(tail)] + code + tail + text[end:]


def before_element(text, writer, code, what):
    """Puts `code` before the writer whose definition starts with `writer`
    begins its element."""
    start, end = function_body(text, writer, what)
    body = text[start:end]
    begin = "\tif (soap_element_begin_out(soap, tag,"
    if body.count(begin) != 1:
        raise PatternMissing(f"{what}: writer of unknown shape")
    return text[:start] + body.replace(begin, code + begin) + text[end:]


def apply_families(source, stub):
    """Runs every family's patch on the generated <NS>C.cpp `source` and
    <NS>Stub.h `stub`; 1 (with the reason on standard error) when one fails."""
    source = pathlib.Path(source)
    stub = pathlib.Path(stub)
    paths = {"C.cpp": source, "Stub.h": stub}
    files = {key: path.read_text(encoding="utf-8") for key, path in paths.items()}
    namespace = stub.name[: -len("Stub.h")]
    here = pathlib.Path(__file__).resolve().parent
    sys.modules.setdefault("apply", sys.modules[__name__])
    for family in sorted(here.glob("*.py")):
        if family.name in ("apply.py", "conventions.py"):
            continue
        spec = importlib.util.spec_from_file_location(family.stem, family)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        try:
            module.patch(files, namespace)
        except PatternMissing as e:
            print(f"{family.name}: {e}", file=sys.stderr)
            return 1
    for key, path in paths.items():
        path.write_text(files[key], encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(apply_families(sys.argv[1], sys.argv[2]))
