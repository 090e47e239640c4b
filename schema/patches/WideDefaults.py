"""Wide default texts keep their characters.

soapcpp2 writes the default of a wide string member (NoDataCaption "无数据",
OperationCaption "操作") as the octal escapes of its UTF-8 bytes inside a wide
literal, L"\\346\\227\\240...", which the compiler takes as one character per
byte. Such literals are rewritten with the characters as universal character
names, in the constructors (Stub.h) and the default operations (C.cpp).
"""

import re

WIDE_LITERAL = re.compile(r'(?<![\w"])L"((?:[^"\\]|\\.)*)"')
HIGH_OCTAL = re.compile(r"\\[23][0-7]{2}")


def decode(body):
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
    return raw.decode("utf-8")


def encode(text):
    return "".join(c if ord(c) < 0x80 else "\\u%04x" % ord(c) if ord(c) < 0x10000 else "\\U%08x" % ord(c)
                   for c in text)


def fix(match):
    if not HIGH_OCTAL.search(match.group(1)):
        return match.group(0)
    return 'L"%s"' % encode(decode(match.group(1)))


def patch(files, namespace):
    for key in files:
        files[key] = WIDE_LITERAL.sub(fix, files[key])
