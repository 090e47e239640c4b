#pragma once
// Round-trip harness for bindings: XML in, the text the writer makes out,
// and that text read again and written again unchanged.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "schema/SoapContext.h"

namespace loomer::testing {

inline const char* const kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The namespaces the writer declares on every root element, in the order of
// the one namespace table, before the root's own attributes.
inline const char* const kRootNamespaces = "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                           "xmlns:ov=\"urn:loomerlib:documents\"";

// A document with root `rootTag` (and its attributes) around `body`, as
// the reader takes it.
inline std::string Document(const std::string& rootTag, const std::string& body, const std::string& rootAttributes = "")
{
    return std::string(kProlog) + "<" + rootTag + " xmlns:ov=\"urn:loomerlib:documents\"" +
           (rootAttributes.empty() ? "" : " " + rootAttributes) + ">" + body + "</" + rootTag + ">";
}

// A whole document as the seven kinds have it: the root "ov:Orvex" (or
// `rootTag`, to try another) with its version, around `body`.
inline std::string OrvexDocument(const std::string& body, const std::string& rootTag = "ov:Orvex",
                                 const std::string& version = "version=\"1.0\"")
{
    return Document(rootTag, body, version);
}

template <class Root> struct Binding {
    int (*read)(struct soap*, Root*);
    int (*write)(struct soap*, const Root*);
};

struct RoundTripResult {
    bool readOk = false;
    int readCode = SOAP_OK;
    std::string readError;
    bool writeOk = false;
    std::string writeError;
    std::string written;
    bool rereadOk = false;
    std::string rereadError;
    std::string rewritten;
};

template <class Root> RoundTripResult RoundTrip(const Binding<Root>& binding, const std::string& xml)
{
    RoundTripResult r;
    loomer::schema::SoapContext ctx;
    Root root;
    r.readOk =
        loomer::schema::ReadFromString(ctx, xml, [&](struct soap* s) { return binding.read(s, &root); }) == SOAP_OK;
    if (!r.readOk) {
        r.readCode = ctx.get()->error;
        r.readError = loomer::schema::ErrorText(ctx);
        return r;
    }
    r.writeOk = loomer::schema::WriteToString(ctx, r.written,
                                              [&](struct soap* s) { return binding.write(s, &root); }) == SOAP_OK;
    if (!r.writeOk) {
        r.writeError = loomer::schema::ErrorText(ctx);
        return r;
    }

    loomer::schema::SoapContext again;
    Root reread;
    r.rereadOk = loomer::schema::ReadFromString(again, r.written,
                                                [&](struct soap* s) { return binding.read(s, &reread); }) == SOAP_OK;
    if (!r.rereadOk) {
        r.rereadError = loomer::schema::ErrorText(again);
        return r;
    }
    loomer::schema::WriteToString(again, r.rewritten, [&](struct soap* s) { return binding.write(s, &reread); });
    return r;
}

// `xml` reads; what the writer makes of it contains `expected` (a piece of
// the written text, usually one element); and what we write, we read and
// write again unchanged.
template <class Root>
void ExpectWrites(const Binding<Root>& binding, const std::string& xml, const std::string& expected)
{
    const RoundTripResult r = RoundTrip(binding, xml);
    ASSERT_TRUE(r.readOk) << "read failed: " << r.readError << "\n" << xml;
    ASSERT_TRUE(r.writeOk) << "write failed: " << r.writeError << "\n" << xml;
    EXPECT_NE(std::string::npos, r.written.find(expected)) << "expected:\n" << expected << "\nwritten:\n" << r.written;
    ASSERT_TRUE(r.rereadOk) << "what we wrote does not read: " << r.rereadError << "\n" << r.written;
    EXPECT_EQ(r.written, r.rewritten) << "a second round trip changed the text";
}

// `xml` does not read; with `code`, it fails with that gSOAP error code
// (SOAP_REQUIRED, SOAP_OCCURS, SOAP_TYPE, SOAP_LENGTH, SOAP_TAG_MISMATCH...).
template <class Root> void ExpectReadFails(const Binding<Root>& binding, const std::string& xml, int code = SOAP_OK)
{
    const RoundTripResult r = RoundTrip(binding, xml);
    EXPECT_FALSE(r.readOk) << "read should fail:\n" << xml << "\nwritten:\n" << r.written;
    if (code != SOAP_OK && !r.readOk) {
        EXPECT_EQ(code, r.readCode) << r.readError << "\n" << xml;
    }
}

// Writes `root` (built by a test) and returns the text; what we write must
// read again and write again unchanged.
template <class Root> std::string ExpectWritesBack(const Binding<Root>& binding, struct soap* ctx, const Root& root)
{
    std::string written;
    const int rc = loomer::schema::WriteToString(ctx, written, [&](struct soap* s) { return binding.write(s, &root); });
    EXPECT_EQ(SOAP_OK, rc) << loomer::schema::ErrorText(ctx);
    const RoundTripResult r = RoundTrip(binding, written);
    EXPECT_TRUE(r.readOk) << "what we wrote does not read: " << r.readError << "\n" << written;
    EXPECT_EQ(written, r.written) << "a round trip changed the text";
    return written;
}

// Writing `root` fails with `code` instead of producing a document that the
// reader refuses.
template <class Root> void ExpectWriteFails(const Binding<Root>& binding, struct soap* ctx, const Root& root, int code)
{
    std::string written;
    const int rc = loomer::schema::WriteToString(ctx, written, [&](struct soap* s) { return binding.write(s, &root); });
    EXPECT_EQ(code, rc) << written;
}

// A row of a table of write cases: `in` reads, and what the writer makes of
// it contains `out`.
struct WriteCase {
    const char* what;
    std::string in;
    std::string out;
};

// A row of a table of refused input: `in` does not read; a `code` other
// than SOAP_OK is the error it must fail with.
struct BadCase {
    const char* what;
    std::string in;
    int code = SOAP_OK;
};

inline void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.what;
}

inline void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.what;
}

// Names the rows of a case table Case0, Case1, ...
struct CaseName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return "Case" + std::to_string(info.index);
    }
};

} // namespace loomer::testing
