#pragma once
// A test document stored in another encoding.

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

// `text` (UTF-8, declaring encoding="UTF-8") in `encoding`, with its
// declaration saying so, after `bom`.
inline std::string Encoded(const std::string& text, const char* encoding, const std::string& bom = "")
{
    std::string declared = text;
    const std::string utf8 = "encoding=\"UTF-8\"";
    declared.replace(declared.find(utf8), utf8.size(), std::string("encoding=\"") + encoding + "\"");
    iconv_t cd = iconv_open(encoding, "UTF-8");
    std::string out(declared.size() * 4, '\0');
    char* in = declared.data();
    size_t inLeft = declared.size();
    char* to = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    EXPECT_NE(static_cast<size_t>(-1), rc) << "cannot encode the case in " << encoding;
    out.resize(out.size() - outLeft);
    return bom + out;
}
