"""Attributes that have a default are always written.

soapcpp2 leaves an attribute out when it holds its schema default; the
documents carry it anyway (a check value "1", a dialog width "-1", a
NeedParse "false"), so every such guard is dropped.
"""

import re

GUARD = re.compile(r"\tif \(\(\(\(?\w+\)?\*\)a\)->\w+ != [^\n]+\)\n(\t\{\tsoap_set_attr\()")


def patch(files, namespace):
    files["C.cpp"] = GUARD.sub(r"\1", files["C.cpp"])
