#pragma once
// Text in another encoding, decoded as far as it goes: a byte that does not
// decode is marked where it stands, and the rest of the text still reads.

#include <string>
#include <string_view>

// `bytes` in `encoding` (a name the system's converter knows, "GB18030",
// "UTF-16LE") as UTF-8. Each unit that starts no character of the encoding
// (a byte; two bytes of UTF-16, four of UTF-32), and a character cut off at
// the end, becomes U+FFFD, and decoding goes on after it. False, with `utf8`
// empty, when the encoding is not one the converter knows. `marked`, when
// given, counts the units marked so.
bool DecodeMarkingBadBytes(std::string_view bytes, const char* encoding, std::string& utf8, size_t* marked = nullptr);

// Whether `bytes` are well-formed UTF-8: no stray or cut-off byte, no
// overlong form, surrogate or value beyond Unicode.
bool IsWellFormedUtf8(std::string_view bytes);
