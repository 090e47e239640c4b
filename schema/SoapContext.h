#pragma once
// Parsing contexts for the document bindings.
//
// A context is created per document object, dialog or run and destroyed
// completely after use. Reading is strict; writing is indented, without
// xsi:type and without id/href; narrow strings are UTF-8. Documents are read
// from and written to std::string through gSOAP's own receive and send
// callbacks, with no stream in between.

#include <stdsoap2.h>

#include <memory>
#include <string>

namespace loomer::schema {

struct ReadIds;

// The URI bound to the documents' prefix "ov", the same for every kind.
extern const char* const kDocumentNamespace;

// A new context with the document modes and the shared namespace table.
struct soap* NewContext();
// Destroy, end, done and free: nothing of the context outlives this call.
void DeleteContext(struct soap* ctx);

// Owns one context for the lifetime of a scope or an object.
class SoapContext {
public:
    SoapContext() : m_ctx(NewContext()) {}
    ~SoapContext() { DeleteContext(m_ctx); }
    SoapContext(const SoapContext&) = delete;
    SoapContext& operator=(const SoapContext&) = delete;

    struct soap* get() const { return m_ctx; }
    operator struct soap *() const { return m_ctx; }

    // Frees every object the context made (a binding tree read or created
    // with it) while keeping the context itself.
    void Reset();

private:
    struct soap* m_ctx;
};

// Runs `read` (a generated soap_read_X call) with `text` as the input.
// Returns SOAP_OK or the gSOAP error code. The text is first read by a
// conforming XML parser (XmlConformance.h): text that is not well-formed
// XML with namespaces is refused with SOAP_SYNTAX_ERROR before gSOAP sees
// it, and gSOAP reads the same information in a form it reads right.
template <class ReadFn> int ReadFromString(struct soap* ctx, const std::string& text, ReadFn&& read);

// Runs `write` (a generated soap_write_X call) with `out` as the output;
// `out` is cleared first. Returns SOAP_OK or the gSOAP error code. A value
// that the reader would refuse (an enumeration code outside its table, a
// list below its lower bound) fails the write, also where the generated
// writer carries on: what we write, we read. The root declares every
// namespace of the table (SOAP-ENV, SOAP-ENC, xsi, xsd, ov, in that order)
// before its own attributes, and the text ends with the root's end tag,
// without a line break after it.
template <class WriteFn> int WriteToString(struct soap* ctx, std::string& out, WriteFn&& write);

// A copy of `text` as a zero-terminated wide text allocated in the context,
// for the members held as wide-character pointers.
wchar_t* NewWideText(struct soap* ctx, const std::wstring& text);
// `value` in decimal as a wide text allocated in the context; the block is
// sized by what it holds ("-2147483648" included).
wchar_t* NewDecimalText(struct soap* ctx, long long value);

// `value` as the text every writer of a double writes: the fewest significant
// digits that read back as the same double ("0.1", not
// "0.10000000000000001"), in plain decimals from 0.000001 to below 1E+21 and
// with an exponent outside them ("1E-07", "1.5E+21"); "NaN", "INF" and
// "-INF" as the readers take them.
std::string DoubleText(double value);

// The ids that open content read last by `reader` names on typed elements
// (the writers write no other ids): each goes with the object read from its
// element, and is written on that object's element wherever it stands then.
// A text `writer` writes of what `reader` read, through a context of its
// own, has them too. Where the object is no longer written, the open content
// that named it is written with what it named as read.
void KeepIdsReadBy(struct soap* writer, struct soap* reader);

// Comments and processing instructions read in typed content, and before and
// after the root, go with the object read from the element they precede (or
// whose content they end), or from the nearest element around that one: a
// writer writes them back where they stood while it writes that object, and
// leaves them out when it no longer does. An object that takes the place of
// another in another form (an older form converted, a kind the user chose)
// is given them with CarryRemarks(from, to); the ids are not carried.
std::shared_ptr<ReadIds> RemarksOf(const std::shared_ptr<ReadIds>& held);
template <class From, class To> void CarryRemarks(const From& from, To& to)
{
    if (from.loomer_read_ids)
        to.loomer_read_ids = RemarksOf(from.loomer_read_ids);
}

// Every read (ReadFromString) calls `observer` with its text before it
// reads it, where a test watches what a run reads; nullptr (as at start)
// for none.
using ReadObserver = void (*)(const std::string& text);
void ObserveReads(ReadObserver observer);

// The 1-based line of the element the last failed read names (where the
// first pass refused the text, the line it names).
int LastReadLine(struct soap* ctx);
// The last error as one line of text, for messages and the console. A read
// that failed is told in a plain sentence, taken from gSOAP's error code and
// the place it stopped at, that names the element at fault and what it
// lacks or holds that it may not ("the element <ov:Field> lacks an attribute
// it requires").
std::string ErrorText(struct soap* ctx);
// Writes the last fault to the standard error stream.
void PrintFault(struct soap* ctx);

// Implementation details of the templates above.
namespace detail {
int AttachInput(struct soap* ctx, const std::string& text);
int FinishRead(struct soap* ctx, int rc);
void AttachOutput(struct soap* ctx, std::string& out);
int FinishWrite(struct soap* ctx, int rc);
void Detach(struct soap* ctx);
} // namespace detail

template <class ReadFn> int ReadFromString(struct soap* ctx, const std::string& text, ReadFn&& read)
{
    int rc = detail::AttachInput(ctx, text);
    if (rc == SOAP_OK)
        rc = read(ctx);
    rc = detail::FinishRead(ctx, rc);
    detail::Detach(ctx);
    return rc;
}

template <class WriteFn> int WriteToString(struct soap* ctx, std::string& out, WriteFn&& write)
{
    out.clear();
    ctx->error = SOAP_OK;
    detail::AttachOutput(ctx, out);
    const int rc = write(ctx);
    detail::Detach(ctx);
    return detail::FinishWrite(ctx, rc);
}

} // namespace loomer::schema
