#pragma once
// UTF-8 <-> wide text. Where the designers convert through the Windows
// "ANSI" code page, UTF-8 is used here. Malformed input never fails: each
// bad byte becomes U+FFFD.

#include <string>

std::wstring Utf8ToWideText(const std::string& utf8);
std::wstring Utf8ToWideText(const char* utf8, size_t length);
std::string WideToUtf8Text(const std::wstring& wide);
std::string WideToUtf8Text(const wchar_t* wide, size_t length);
// One code point appended as UTF-8; a surrogate or a value past Unicode as
// U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
