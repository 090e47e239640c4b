#include "schema/SoapContext.h"

#include "schema/XmlConformance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace loomer::schema {

const char* const kDocumentNamespace = "urn:loomerlib:documents";

} // namespace loomer::schema

// One namespace table serves every document kind. The reader matches
// prefixes by URI, so a document may bind the namespace under any prefix;
// the writer declares all five, in this order, on the root element.
SOAP_NMAC struct Namespace namespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {"ov", loomer::schema::kDocumentNamespace, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

namespace loomer::schema {

namespace {

constexpr soap_mode kInputMode = SOAP_XML_STRICT | SOAP_C_UTFSTRING;
// Written in blocks (SOAP_IO_BUFFER) rather than token by token.
constexpr soap_mode kOutputMode = SOAP_IO_BUFFER | SOAP_XML_INDENT | SOAP_XML_NOTYPE | SOAP_XML_TREE | SOAP_C_UTFSTRING;

// What a context reads from or writes to; it hangs off soap::user, which
// belongs to this file for every context made by NewContext.
struct StringChannel {
    ConformedText input; // what gSOAP reads: the document in plain form
    bool reading = false;
    size_t readPos = 0;
    size_t chunkStart = 0;       // offset of gSOAP's current buffer in the input
    int lastLine = 0;            // where the last failed read stopped
    std::string refusal;         // why the last read was refused before gSOAP
    bool unknownElement = false; // the read met a child that no member takes
    std::string* output = nullptr;
};

StringChannel* Channel(struct soap* ctx)
{
    return static_cast<StringChannel*>(ctx->user);
}

size_t ReceiveFromString(struct soap* ctx, char* buf, size_t len)
{
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return 0;
    const std::string& text = ch->input.text;
    const size_t n = std::min(len, text.size() - ch->readPos);
    std::memcpy(buf, text.data() + ch->readPos, n);
    ch->chunkStart = ch->readPos;
    ch->readPos += n;
    return n;
}

int SendToString(struct soap* ctx, const char* s, size_t n)
{
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->output)
        return SOAP_EOF;
    ch->output->append(s, n);
    return SOAP_OK;
}

// gSOAP stops a little past the element it rejects (it reads on to the end
// of the enclosing element or to the next tag), so the line reported is that
// of the last start tag read before the stop, in the document as written.
int LineOfLastTag(const ConformedText& input, size_t stop)
{
    const ConformedElement* element = ElementAt(input, stop == 0 ? 0 : stop - 1);
    return element ? element->line : 1;
}

// Called by gSOAP for a child element that no member of its parent takes.
// Strict reading rejects it with a tag mismatch, but gSOAP uses the same code
// for "not my element", so an enclosing list or choice may take the failure
// for its own end and let the read go on without the rest of the entry. The
// flag makes such a read fail as a whole once it returns.
int RejectUnknownElement(struct soap* ctx, const char* /*tag*/)
{
    if (StringChannel* ch = Channel(ctx))
        ch->unknownElement = true;
    return SOAP_TAG_MISMATCH;
}

} // namespace

struct soap* NewContext()
{
    struct soap* ctx = soap_new1(kInputMode | kOutputMode);
    soap_set_imode(ctx, kInputMode);
    soap_set_omode(ctx, kOutputMode);
    soap_set_namespaces(ctx, namespaces);
    ctx->user = new StringChannel;
    ctx->frecv = ReceiveFromString;
    ctx->fsend = SendToString;
    ctx->fignore = RejectUnknownElement;
    // The documents set no bound on how many children an element has.
    ctx->maxoccurs = static_cast<size_t>(-1);
    return ctx;
}

void DeleteContext(struct soap* ctx)
{
    if (!ctx)
        return;
    delete Channel(ctx);
    ctx->user = nullptr;
    soap_destroy(ctx);
    soap_end(ctx);
    soap_done(ctx);
    soap_free(ctx);
}

void SoapContext::Reset()
{
    soap_destroy(m_ctx);
    soap_end(m_ctx);
}

wchar_t* NewWideText(struct soap* ctx, const std::wstring& text)
{
    auto* block = static_cast<wchar_t*>(soap_malloc(ctx, (text.size() + 1) * sizeof(wchar_t)));
    if (!block)
        return nullptr;
    std::wmemcpy(block, text.c_str(), text.size() + 1);
    return block;
}

wchar_t* NewDecimalText(struct soap* ctx, long long value)
{
    return NewWideText(ctx, std::to_wstring(value));
}

int LastReadLine(struct soap* ctx)
{
    const StringChannel* ch = Channel(ctx);
    return ch ? ch->lastLine : 0;
}

std::string ErrorText(struct soap* ctx)
{
    if (!ctx || ctx->error == SOAP_OK)
        return std::string();
    if (const StringChannel* ch = Channel(ctx); ch && !ch->refusal.empty())
        return ch->refusal;
    char buf[1024];
    soap_sprint_fault(ctx, buf, sizeof buf);
    std::string text(buf);
    // gSOAP's report spans several lines; keep it to one for messages.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

void PrintFault(struct soap* ctx)
{
    soap_print_fault(ctx, stderr);
}

} // namespace loomer::schema

// gSOAP rebuilds the start tag of open content from what it parsed, so the
// text it keeps loses a level of escaping in attribute values, borrows the
// attribute order of an earlier element, cuts long names and misses the
// namespaces declared on ancestors. gSOAP still reads the element (that
// keeps its own state right); what is kept is the element's own text from
// the plain form, which escapes as read and declares what it uses.
extern "C" char** loomer_read_open_content(struct soap* ctx, const char* tag, char** p)
{
    using namespace loomer::schema;
    p = soap_inliteral(ctx, tag, p);
    StringChannel* ch = Channel(ctx);
    if (!p || !*p || !ch || !ch->reading)
        return p;
    const ConformedText& input = ch->input;
    const ConformedElement* element = ElementEndedBy(input, ch->chunkStart + ctx->bufidx);
    if (!element)
        return p;
    std::string_view kept = tag && *tag != '-'
                                ? ContentOf(input, *element)
                                : std::string_view(input.text).substr(element->start, element->end - element->start);
    std::string full; // the start tags gSOAP read shortened, in full again
    if (!input.fullStartTags.empty() && !kept.empty()) {
        const size_t begin = static_cast<size_t>(kept.data() - input.text.data());
        full = KeptText(input, begin, begin + kept.size());
        kept = full;
    }
    auto* copy = static_cast<char*>(soap_malloc(ctx, kept.size() + 1));
    if (!copy)
        return nullptr;
    // An empty view may hold no address at all, which memcpy must not see.
    if (!kept.empty())
        std::memcpy(copy, kept.data(), kept.size());
    copy[kept.size()] = '\0';
    *p = copy;
    return p;
}

namespace loomer::schema {

namespace detail {

int FinishRead(struct soap* ctx, int rc)
{
    StringChannel* ch = Channel(ctx);
    // An unknown child is the first fault of such a read; what gSOAP met
    // after it follows from it, so the read reports the tag mismatch.
    if (ch->unknownElement)
        rc = ctx->error = SOAP_TAG_MISMATCH;
    if (rc == SOAP_OK || !ch->refusal.empty())
        return rc;
    // Only a failed read needs its line.
    const size_t stop = std::min(ch->input.text.size(), ch->chunkStart + ctx->bufidx);
    ch->lastLine = LineOfLastTag(ch->input, stop);
    return rc;
}

int AttachInput(struct soap* ctx, const std::string& text)
{
    StringChannel* ch = Channel(ctx);
    ch->readPos = 0;
    ch->chunkStart = 0;
    ch->unknownElement = false;
    ch->lastLine = 0;
    ch->refusal.clear();
    if (!ConformDocument(text, ch->input)) {
        ch->refusal = ch->input.error;
        ch->lastLine = ch->input.errorLine;
        return ctx->error = SOAP_SYNTAX_ERROR;
    }
    ch->reading = true;
    return SOAP_OK;
}

void AttachOutput(struct soap* ctx, std::string& out)
{
    StringChannel* ch = Channel(ctx);
    ch->output = &out;
    ch->refusal.clear();
}

void Detach(struct soap* ctx)
{
    StringChannel* ch = Channel(ctx);
    ch->reading = false;
    ch->output = nullptr;
}

} // namespace detail
} // namespace loomer::schema
