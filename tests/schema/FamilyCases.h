#pragma once
// Table helpers for the round trips of the shared type families: the text a
// binding writes, compared without the indentation between tags, and the
// error code a refused read ends with.

#include <gtest/gtest.h>

#include <string>

#include "RoundTrip.h"

namespace loomer::testing {

// The written text with the line breaks and tabs of the indentation removed.
inline std::string Compact(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            while (i + 1 < text.size() && text[i + 1] == '\t')
                ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

struct WriteCase {
    const char* what;
    std::string body;     // children of the test root
    std::string expected; // a piece of the written text, without indentation
};

struct FailCase {
    const char* what;
    std::string body;
    int error; // the gSOAP code the read ends with
};

inline std::ostream& operator<<(std::ostream& os, const WriteCase& c)
{
    return os << c.what;
}

inline std::ostream& operator<<(std::ostream& os, const FailCase& c)
{
    return os << c.what;
}

// `body` reads under the root "ov:Orvex"; the written text holds `expected`;
// what was written reads again and writes again unchanged.
template <class Root> void ExpectWritesCompact(const Binding<Root>& binding, const WriteCase& c)
{
    const RoundTripResult r = RoundTrip(binding, Document("ov:Orvex", c.body));
    ASSERT_TRUE(r.readOk) << c.what << ": read failed: " << r.readError << "\n" << c.body;
    EXPECT_NE(std::string::npos, Compact(r.written).find(c.expected)) << c.what << "\nexpected:\n"
                                                                      << c.expected << "\nwritten:\n"
                                                                      << Compact(r.written);
    ASSERT_TRUE(r.rereadOk) << c.what << ": what we wrote does not read: " << r.rereadError << "\n" << r.written;
    EXPECT_EQ(r.written, r.rewritten) << c.what << ": a second round trip changed the text";
}

// The code that reading `body` under the root "ov:Orvex" ends with.
template <class Root> int ReadError(const Binding<Root>& binding, const std::string& body)
{
    loomer::schema::SoapContext ctx;
    Root root;
    return loomer::schema::ReadFromString(ctx, Document("ov:Orvex", body),
                                          [&](struct soap* s) { return binding.read(s, &root); });
}

} // namespace loomer::testing
