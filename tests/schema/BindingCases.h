#pragma once
// Table-driven cases on top of the round-trip harness: a document body under
// the test root, what the writer makes of it with the indentation taken out,
// and documents that must not read. Also the other direction: a tree built in
// memory, written, and that text read again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "schema/SoapContext.h"
#include "tests/schema/RoundTrip.h"

namespace loomer::testing {

// Every test root is "ov:Orvex".
inline std::string RootDocument(const std::string& body)
{
    return Document("ov:Orvex", body);
}

// The written text without the line breaks and tabs of indentation, so that
// expectations can be written on one line.
inline std::string Unindented(const std::string& text)
{
    std::string out;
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

template <class Root> int Read(const Binding<Root>& binding, struct soap* ctx, const std::string& xml, Root& root)
{
    return loomer::schema::ReadFromString(ctx, xml, [&](struct soap* s) { return binding.read(s, &root); });
}

// `in` reads under the test root; the written text, unindented, holds
// `out`; what was written reads again and writes again unchanged.
template <class Root> void ExpectRoundTrip(const Binding<Root>& binding, const WriteCase& c)
{
    const RoundTripResult r = RoundTrip(binding, RootDocument(c.in));
    ASSERT_TRUE(r.readOk) << c.what << ": read failed: " << r.readError << "\n" << c.in;
    EXPECT_NE(std::string::npos, Unindented(r.written).find(c.out)) << c.what << ": expected\n"
                                                                    << c.out << "\nwritten:\n"
                                                                    << r.written;
    ASSERT_TRUE(r.rereadOk) << c.what << ": what we wrote does not read: " << r.rereadError << "\n" << r.written;
    EXPECT_EQ(r.written, r.rewritten) << c.what << ": a second round trip changed the text";
}

template <class Root> void ExpectReadFails(const Binding<Root>& binding, const BadCase& c)
{
    const RoundTripResult r = RoundTrip(binding, RootDocument(c.in));
    EXPECT_FALSE(r.readOk) << c.what << ": read should fail:\n" << c.in << "\nwritten:\n" << r.written;
}

// The code that reading `body` under the test root ends with.
template <class Root> int ReadError(const Binding<Root>& binding, const std::string& body)
{
    loomer::schema::SoapContext ctx;
    Root root;
    return Read(binding, ctx, RootDocument(body), root);
}

template <class Root> struct WriteReadResult {
    bool writeOk = false;
    std::string writeError;
    std::string written;
    bool rereadOk = false;
    std::string rereadError;
    std::string rewritten;
    std::unique_ptr<loomer::schema::SoapContext> context; // owns what `reread` holds
    std::unique_ptr<Root> reread;
};

// Writes `root` (a tree built in memory), reads the text back into a fresh
// context and writes that again.
template <class Root> WriteReadResult<Root> WriteThenRead(const Binding<Root>& binding, const Root& root)
{
    WriteReadResult<Root> r;
    {
        loomer::schema::SoapContext ctx;
        r.writeOk = loomer::schema::WriteToString(ctx, r.written,
                                                  [&](struct soap* s) { return binding.write(s, &root); }) == SOAP_OK;
        if (!r.writeOk) {
            r.writeError = loomer::schema::ErrorText(ctx);
            return r;
        }
    }
    r.context = std::make_unique<loomer::schema::SoapContext>();
    r.reread = std::make_unique<Root>();
    r.rereadOk = Read(binding, *r.context, r.written, *r.reread) == SOAP_OK;
    if (!r.rereadOk) {
        r.rereadError = loomer::schema::ErrorText(*r.context);
        return r;
    }
    loomer::schema::WriteToString(*r.context, r.rewritten,
                                  [&](struct soap* s) { return binding.write(s, r.reread.get()); });
    return r;
}

// A tree a designer or a caller may leave incomplete, built in memory.
template <class Root> struct IncompleteTree {
    const char* name;
    std::function<void(struct soap*, Root&)> build;
    const char* expected; // a piece of the written text, unindented; null: the write fails
};

template <class Root> void PrintTo(const IncompleteTree<Root>& tree, std::ostream* os)
{
    *os << tree.name;
}

// Whatever the writer makes of the tree reads back, and a second round
// gives the same text; a list that a reader requires non-empty fails the
// write instead.
template <class Root> void ExpectTreeReadsBack(const Binding<Root>& binding, const IncompleteTree<Root>& tree)
{
    loomer::schema::SoapContext ctx;
    Root root;
    tree.build(ctx, root);
    const auto r = WriteThenRead(binding, root);
    if (!tree.expected) {
        EXPECT_FALSE(r.writeOk) << r.written;
        return;
    }
    ASSERT_TRUE(r.writeOk) << r.writeError;
    ASSERT_TRUE(r.rereadOk) << r.rereadError << "\n" << r.written;
    EXPECT_EQ(r.written, r.rewritten);
    EXPECT_NE(std::string::npos, Unindented(r.written).find(tree.expected)) << r.written;
}

} // namespace loomer::testing

namespace loomer::testing {

// Names the rows of a case table after their `what`.
struct CaseWhat {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.what;
    }
};

} // namespace loomer::testing
