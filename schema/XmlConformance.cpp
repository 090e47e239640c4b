#include "schema/XmlConformance.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "schema/SoapContext.h"

namespace loomer::schema {

namespace {

constexpr std::string_view kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
// More attributes than any element of the documents declares: gSOAP reads
// such a start tag without those it would not look up (see FullStartTag).
constexpr int kManyAttributes = 64;

// The local names of the attributes that gSOAP reads: those the readers of
// the bindings look up (registered by the generated code) and those the
// runtime reads of every element. gSOAP matches an unprefixed name against
// any prefix, so the local name decides.
std::unordered_set<std::string_view>& ReadAttributeNames()
{
    static std::unordered_set<std::string_view> names = {
        "id",        "href",           "ref",      "type",      "nil",      "null",
        "arrayType", "offset",         "position", "root",      "actor",    "role",
        "Id",        "mustUnderstand", "itemType", "arraySize", "required", "encodingStyle"};
    return names;
}

std::string_view LocalName(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view View(const xmlChar* s)
{
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

std::string_view View(const xmlChar* begin, const xmlChar* end)
{
    return std::string_view(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
}

// Appends `s` with the escapes the plain text uses: the markup characters
// always, and the white space that a reader would otherwise normalise.
void AppendEscaped(std::string& out, std::string_view s, bool attribute)
{
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char* escape = nullptr;
        switch (s[i]) {
        case '&':
            escape = "&amp;";
            break;
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        case '\r':
            escape = "&#xD;";
            break;
        case '"':
            escape = attribute ? "&quot;" : nullptr;
            break;
        case '\t':
            escape = attribute ? "&#x9;" : nullptr;
            break;
        case '\n':
            escape = attribute ? "&#xA;" : nullptr;
            break;
        default:
            break;
        }
        if (!escape)
            continue;
        out.append(s.data() + run, i - run);
        out.append(escape);
        run = i + 1;
    }
    out.append(s.data() + run, s.size() - run);
}

// A namespace declaration written into the plain text.
struct Declaration {
    std::string prefix; // empty for the default namespace
    std::string uri;    // empty for "no namespace"
};

struct OpenElement {
    size_t index;      // in ConformedText::elements
    size_t declBegin;  // its declarations in Pass::declarations
    bool documentNs;   // in the document namespace (written as "ov:")
    std::string qname; // as written
};

// The state of one pass, hung off the parser context's _private.
struct Pass {
    xmlParserCtxtPtr parser = nullptr;
    ConformedText* out = nullptr;
    std::string_view documentNs;
    std::vector<OpenElement> open;
    std::vector<Declaration> declarations;
    bool startTagOpen = false;
    bool failed = false;
    bool shortenStartTags = true; // see FullStartTag
    // Elements of the document namespace with an id, and those that refer
    // to one by href="#id" (indices in ConformedText::elements).
    std::unordered_map<std::string, size_t> ids;
    std::vector<std::pair<size_t, std::string>> references;
};

Pass& PassOf(void* ctx)
{
    return *static_cast<Pass*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

void Refuse(Pass& pass, std::string message, int line)
{
    if (pass.failed)
        return;
    pass.failed = true;
    pass.out->error = std::move(message);
    pass.out->errorLine = line;
    xmlStopParser(pass.parser);
}

int CurrentLine(const Pass& pass)
{
    return pass.parser->input ? pass.parser->input->line : 0;
}

// The prefix a namespace other than the document's is written under: its
// own, unless that is one the written documents bind on their root.
std::string ForeignPrefix(std::string_view prefix)
{
    std::string p(prefix);
    if (p == "ov" || p == "xsi")
        p += '_';
    return p;
}

// The URI that `prefix` is bound to in the plain text as seen by an element
// read on its own from its nearest ancestor in the document namespace down;
// nullptr when nothing there binds it.
const std::string* VisibleBinding(const Pass& pass, size_t ownDeclBegin, std::string_view prefix)
{
    for (size_t i = pass.declarations.size(); i-- > ownDeclBegin;)
        if (pass.declarations[i].prefix == prefix)
            return &pass.declarations[i].uri;
    for (size_t e = pass.open.size(); e-- > 0;) {
        const OpenElement& el = pass.open[e];
        if (el.documentNs)
            break;
        const size_t end = e + 1 < pass.open.size() ? pass.open[e + 1].declBegin : ownDeclBegin;
        for (size_t i = end; i-- > el.declBegin;)
            if (pass.declarations[i].prefix == prefix)
                return &pass.declarations[i].uri;
    }
    return nullptr;
}

void Declare(Pass& pass, std::string prefix, std::string_view uri)
{
    std::string& text = pass.out->text;
    text += prefix.empty() ? " xmlns" : " xmlns:";
    text += prefix;
    text += "=\"";
    AppendEscaped(text, uri, true);
    text += '"';
    pass.declarations.push_back({std::move(prefix), std::string(uri)});
}

// Declares `prefix` for `uri` on the element being written unless the
// element, read on its own, already sees that binding.
void EnsureDeclared(Pass& pass, size_t ownDeclBegin, const std::string& prefix, std::string_view uri)
{
    const std::string* seen = VisibleBinding(pass, ownDeclBegin, prefix);
    if (seen ? *seen == uri : uri.empty())
        return;
    Declare(pass, prefix, uri);
}

void CloseStartTag(Pass& pass)
{
    if (!pass.startTagOpen)
        return;
    pass.out->text += '>';
    pass.startTagOpen = false;
}

void NoteReference(Pass& pass, std::string_view name, std::string_view value, size_t index)
{
    if (name == "id")
        pass.ids.emplace(std::string(value), index);
    else if (name == "href" && !value.empty() && value[0] == '#')
        pass.references.emplace_back(index, std::string(value.substr(1)));
}

bool IsTrue(std::string_view value)
{
    return value == "true" || value == "1";
}

void OnStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNamespaces,
                    const xmlChar** namespaces, int nbAttributes, int /*nbDefaulted*/, const xmlChar** attributes)
{
    Pass& pass = PassOf(ctx);
    if (pass.failed)
        return;
    const bool documentNs = View(uri) == pass.documentNs;
    if (pass.open.empty() && !documentNs) {
        Refuse(pass,
               "the root element <" + std::string(View(localname)) + "> is not in the namespace " +
                   std::string(pass.documentNs),
               CurrentLine(pass));
        return;
    }
    CloseStartTag(pass);

    std::string& text = pass.out->text;
    ConformedText& out = *pass.out;
    OpenElement el{out.elements.size(), pass.declarations.size(), documentNs, std::string()};
    out.elements.push_back({text.size(), 0, CurrentLine(pass)});

    if (documentNs) {
        el.qname = "ov:";
    } else if (View(uri) == kXsiNamespace) {
        el.qname = "xsi:";
    } else if (prefix) {
        el.qname = ForeignPrefix(View(prefix)) + ':';
    }
    el.qname += View(localname);
    text += '<';
    text += el.qname;

    if (pass.open.empty()) {
        Declare(pass, "ov", pass.documentNs);
        Declare(pass, "xsi", kXsiNamespace);
    }
    if (!documentNs) {
        // The element's own declarations, as the author wrote them, so that
        // names in its content keep their meaning.
        for (int i = 0; i < nbNamespaces; ++i) {
            const std::string_view declared = View(namespaces[2 * i + 1]);
            if (declared == pass.documentNs || declared == kXsiNamespace)
                continue;
            Declare(pass, ForeignPrefix(View(namespaces[2 * i])), declared);
        }
        if (View(uri) != kXsiNamespace)
            EnsureDeclared(pass, el.declBegin, prefix ? ForeignPrefix(View(prefix)) : std::string(), View(uri));
    }
    const size_t attributesAt = text.size();
    const bool shorten = nbAttributes > kManyAttributes && pass.shortenStartTags;
    // An element of the document namespace: its start tag as gSOAP reads it.
    std::string handed;
    if (shorten && documentNs)
        handed.assign(text, out.elements[el.index].start, attributesAt - out.elements[el.index].start);
    const auto& readNames = ReadAttributeNames();
    for (int i = 0; i < nbAttributes; ++i) {
        const xmlChar* const* a = attributes + 5 * i;
        const size_t segmentAt = text.size();
        const std::string_view attrUri = View(a[2]);
        if (attrUri == kXsiNamespace && View(a[0]) == "nil" && IsTrue(View(a[3], a[4]))) {
            Refuse(pass, "the element <" + std::string(View(localname)) + "> is nil (xsi:nil): it needs a value",
                   CurrentLine(pass));
            return;
        }
        std::string name;
        if (attrUri == pass.documentNs) {
            name = "ov:";
        } else if (attrUri == kXsiNamespace) {
            name = "xsi:";
        } else if (a[1]) {
            name = ForeignPrefix(View(a[1]));
            EnsureDeclared(pass, el.declBegin, name, attrUri);
            name += ':';
        }
        name += View(a[0]);
        if (documentNs && !a[2])
            NoteReference(pass, View(a[0]), View(a[3], a[4]), el.index);
        const size_t attributeAt = text.size();
        text += ' ';
        text += name;
        text += "=\"";
        AppendEscaped(text, View(a[3], a[4]), true);
        text += '"';
        if (shorten && documentNs) {
            // A declaration made for the attribute stays either way, so that
            // gSOAP sees the same namespaces.
            const size_t end = readNames.count(View(a[0])) ? text.size() : attributeAt;
            handed.append(text, segmentAt, end - segmentAt);
        }
    }
    if (shorten) {
        const size_t at = out.elements[el.index].start;
        out.fullStartTags.push_back({at, (documentNs ? handed.size() : attributesAt - at), text.substr(at)});
        text.resize(documentNs ? at : attributesAt);
        text += handed;
    }
    pass.startTagOpen = true;
    pass.open.push_back(std::move(el));
}

void OnEndElement(void* ctx, const xmlChar* /*localname*/, const xmlChar* /*prefix*/, const xmlChar* /*uri*/)
{
    Pass& pass = PassOf(ctx);
    if (pass.failed || pass.open.empty())
        return;
    std::string& text = pass.out->text;
    OpenElement& el = pass.open.back();
    if (pass.startTagOpen) {
        text += "/>";
        pass.startTagOpen = false;
    } else {
        text += "</";
        text += el.qname;
        text += '>';
    }
    pass.out->elements[el.index].end = text.size();
    pass.out->endOrder.push_back(el.index);
    pass.declarations.resize(el.declBegin);
    pass.open.pop_back();
}

void OnCharacters(void* ctx, const xmlChar* ch, int len)
{
    Pass& pass = PassOf(ctx);
    if (pass.failed || pass.open.empty())
        return;
    CloseStartTag(pass);
    AppendEscaped(pass.out->text, View(ch, ch + len), false);
}

// Comments and processing instructions inside the root are kept as written:
// gSOAP passes over them where it reads typed content, and open content,
// kept as its own text, keeps them.
void OnComment(void* ctx, const xmlChar* value)
{
    Pass& pass = PassOf(ctx);
    if (pass.failed || pass.open.empty())
        return;
    CloseStartTag(pass);
    std::string& text = pass.out->text;
    text += "<!--";
    text += View(value);
    text += "-->";
}

void OnProcessingInstruction(void* ctx, const xmlChar* target, const xmlChar* data)
{
    Pass& pass = PassOf(ctx);
    if (pass.failed || pass.open.empty())
        return;
    CloseStartTag(pass);
    std::string& text = pass.out->text;
    text += "<?";
    text += View(target);
    if (data && *data) {
        text += ' ';
        text += View(data);
    }
    text += "?>";
}

// Internal entities are expanded; an external one is refused where it is
// declared, before anything could load it.
void OnEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId, const xmlChar* systemId,
                  xmlChar* content)
{
    Pass& pass = PassOf(ctx);
    if (type != XML_INTERNAL_GENERAL_ENTITY && type != XML_INTERNAL_PARAMETER_ENTITY) {
        Refuse(pass, "the external entity \"" + std::string(View(name)) + "\" is not read", CurrentLine(pass));
        return;
    }
    xmlSAX2EntityDecl(ctx, name, type, publicId, systemId, content);
}

xmlParserInputPtr OnResolveEntity(void* ctx, const xmlChar* /*publicId*/, const xmlChar* systemId)
{
    Pass& pass = PassOf(ctx);
    Refuse(pass, "the external resource \"" + std::string(View(systemId)) + "\" is not read", CurrentLine(pass));
    return nullptr;
}

std::string Trimmed(const char* message)
{
    std::string s = message ? message : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

void OnError(void* userData, xmlErrorPtr error)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(userData);
    if (!parser || !parser->_private || !error || error->level < XML_ERR_ERROR)
        return;
    Pass& pass = *static_cast<Pass*>(parser->_private);
    const char* what =
        error->domain == XML_FROM_NAMESPACE ? "the text is not namespace-well-formed XML: " : "the text is not XML: ";
    std::string message = what + Trimmed(error->message);
    std::replace(message.begin(), message.end(), '\n', ' ');
    Refuse(pass, std::move(message), error->line);
}

xmlSAXHandler MakeHandler()
{
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startDocument = xmlSAX2StartDocument;
    sax.internalSubset = xmlSAX2InternalSubset;
    sax.entityDecl = OnEntityDecl;
    sax.attributeDecl = xmlSAX2AttributeDecl;
    sax.elementDecl = xmlSAX2ElementDecl;
    sax.getEntity = xmlSAX2GetEntity;
    sax.getParameterEntity = xmlSAX2GetParameterEntity;
    sax.resolveEntity = OnResolveEntity;
    sax.startElementNs = OnStartElement;
    sax.endElementNs = OnEndElement;
    sax.characters = OnCharacters;
    sax.ignorableWhitespace = OnCharacters;
    sax.cdataBlock = OnCharacters;
    sax.comment = OnComment;
    sax.processingInstruction = OnProcessingInstruction;
    sax.serror = OnError;
    return sax;
}

// Whether the text is in an encoding whose line ends are single bytes.
bool AsciiCompatible(const std::string& input)
{
    if (input.size() < 2)
        return true;
    const auto b0 = static_cast<unsigned char>(input[0]);
    const auto b1 = static_cast<unsigned char>(input[1]);
    return !((b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE) || b0 == 0 || b1 == 0);
}

// libxml2 reads a lone carriage return as a line end but does not count it
// as one; the copy it reads has line feeds instead, which read the same.
const std::string* WithCountedLineEnds(const std::string& input, std::string& copy)
{
    if (input.find('\r') == std::string::npos || !AsciiCompatible(input))
        return &input;
    copy.clear();
    copy.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] != '\r') {
            copy += input[i];
            continue;
        }
        copy += '\n';
        if (i + 1 < input.size() && input[i + 1] == '\n')
            ++i;
    }
    return &copy;
}

// Whether `content` holds nothing but comments and processing instructions
// (or nothing at all): such an element has no content of its own.
bool OnlyCommentsAndInstructions(std::string_view content)
{
    while (!content.empty()) {
        const bool comment = content.substr(0, 4) == "<!--";
        if (!comment && content.substr(0, 2) != "<?")
            return false;
        const size_t end = content.find(comment ? "-->" : "?>");
        if (end == std::string_view::npos)
            return false;
        content.remove_prefix(end + (comment ? 3 : 2));
    }
    return true;
}

} // namespace

// Writes `text` with every element that refers to another by href="#id"
// (and has no content of its own) given that element's content, as if it
// had been written there; references inside that content are resolved in
// turn. False, with the reason in `error`, for a reference to no element,
// a loop of references, or references that multiply the text beyond reason.
class ReferenceResolver {
public:
    ReferenceResolver(const ConformedText& in, const Pass& pass, std::string& out)
        : m_in(in), m_pass(pass), m_out(out), m_limit(16 * in.text.size() + (1u << 20))
    {
        for (size_t i = 0; i < pass.references.size(); ++i)
            m_referenceAt.emplace(pass.references[i].first, i);
    }

    bool Run() { return Append(0, m_in.text.size()); }

    std::string error;
    int errorLine = 0;

private:
    bool Fail(std::string message, size_t element)
    {
        error = std::move(message);
        errorLine = m_in.elements[element].line;
        return false;
    }

    // Appends the plain text [begin, end) with its references resolved.
    bool Append(size_t begin, size_t end)
    {
        size_t at = begin;
        auto element = std::lower_bound(m_in.elements.begin(), m_in.elements.end(), begin,
                                        [](const ConformedElement& e, size_t o) { return e.start < o; });
        for (; element != m_in.elements.end() && element->start < end; ++element) {
            const size_t index = static_cast<size_t>(element - m_in.elements.begin());
            const auto reference = m_referenceAt.find(index);
            if (reference == m_referenceAt.end() || !OnlyCommentsAndInstructions(ContentOf(m_in, *element)))
                continue;
            const std::string& id = m_pass.references[reference->second].second;
            const auto target = m_pass.ids.find(id);
            if (target == m_pass.ids.end())
                return Fail("the reference \"#" + id + "\" names no element", index);
            if (std::find(m_open.begin(), m_open.end(), target->second) != m_open.end())
                return Fail("the reference \"#" + id + "\" refers to itself", index);
            const std::string_view whole(m_in.text.data() + element->start, element->end - element->start);
            const size_t startTag = whole.find('>');
            const bool empty = whole[startTag - 1] == '/';
            m_out.append(m_in.text, at, element->start - at);
            m_out.append(whole.substr(0, empty ? startTag - 1 : startTag)).append(">");
            const std::string_view content = ContentOf(m_in, m_in.elements[target->second]);
            const size_t contentBegin = static_cast<size_t>(content.data() - m_in.text.data());
            m_open.push_back(target->second);
            if (!Append(contentBegin, contentBegin + content.size()))
                return false;
            m_open.pop_back();
            const size_t nameEnd = whole.find_first_of(" />");
            m_out.append("</").append(whole.substr(1, nameEnd - 1)).append(">");
            if (m_out.size() > m_limit)
                return Fail("the references of the document repeat too much text", index);
            at = element->end;
        }
        m_out.append(m_in.text, at, end - at);
        return true;
    }

    const ConformedText& m_in;
    const Pass& m_pass;
    std::string& m_out;
    size_t m_limit;
    std::unordered_map<size_t, size_t> m_referenceAt; // element -> reference
    std::vector<size_t> m_open;                       // targets being written
};

namespace {

bool Conform(const std::string& input, ConformedText& out, bool resolveReferences, bool shortenStartTags);

} // namespace

bool ConformDocument(const std::string& input, ConformedText& out, bool resolveReferences)
{
    return Conform(input, out, resolveReferences, true);
}

namespace {

bool Conform(const std::string& input, ConformedText& out, bool resolveReferences, bool shortenStartTags)
{
    out.text.clear();
    out.elements.clear();
    out.fullStartTags.clear();
    out.endOrder.clear();
    out.error.clear();
    out.errorLine = 0;
    out.text.reserve(input.size() + input.size() / 8);
    out.elements.reserve(input.size() / 48);
    out.endOrder.reserve(input.size() / 48);

    std::string copy;
    const std::string* source = WithCountedLineEnds(input, copy);
    if (source->size() > static_cast<size_t>(INT32_MAX)) {
        out.error = "the text is too large";
        return false;
    }

    // libxml2 sets up its tables once per process, before any thread uses it.
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(source->data(), static_cast<int>(source->size()));
    if (!parser) {
        out.error = "the text is not XML: it is empty";
        out.errorLine = 1;
        return false;
    }
    // Options may change the handler, so each pass has its own.
    xmlSAXHandler handler = MakeHandler();
    xmlSAXHandlerPtr ownHandler = parser->sax;
    parser->sax = &handler;
    parser->userData = parser;
    Pass pass;
    pass.parser = parser;
    pass.out = &out;
    pass.documentNs = kDocumentNamespace;
    pass.shortenStartTags = shortenStartTags;
    parser->_private = &pass;
    xmlCtxtUseOptions(parser, XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_DTDATTR | XML_PARSE_NOCDATA);

    xmlParseDocument(parser);
    if (!pass.failed && (!parser->wellFormed || !parser->nsWellFormed))
        Refuse(pass, "the text is not XML", parser->input ? parser->input->line : 0);
    if (!pass.failed && pass.open.size() != 0)
        Refuse(pass, "the text is not XML: the root element is not closed", CurrentLine(pass));

    parser->sax = ownHandler;
    if (parser->myDoc)
        xmlFreeDoc(parser->myDoc);
    parser->myDoc = nullptr;
    xmlFreeParserCtxt(parser);
    if (!pass.failed && resolveReferences && !pass.references.empty()) {
        // Rare: resolve the references in the text and read it again, so
        // that gSOAP sees every object where it is referred to. What is
        // resolved is the text in full.
        if (!out.fullStartTags.empty())
            return Conform(input, out, true, false);
        std::string resolved;
        ReferenceResolver resolver(out, pass, resolved);
        if (!resolver.Run()) {
            out.error = resolver.error;
            out.errorLine = resolver.errorLine;
            out.text.clear();
            out.elements.clear();
            out.endOrder.clear();
            return false;
        }
        return Conform(resolved, out, false, true);
    }
    if (pass.failed) {
        // libxml2 counts one line past a text that ends with a line end.
        const int lines = 1 + static_cast<int>(std::count(source->begin(), source->end(), '\n'));
        out.errorLine = std::min(out.errorLine, lines);
        out.text.clear();
        out.elements.clear();
        out.fullStartTags.clear();
        out.endOrder.clear();
    }
    return !pass.failed;
}

} // namespace

const ConformedElement* ElementAt(const ConformedText& conformed, size_t offset)
{
    const auto& elements = conformed.elements;
    auto after = std::upper_bound(elements.begin(), elements.end(), offset,
                                  [](size_t at, const ConformedElement& e) { return at < e.start; });
    if (after == elements.begin())
        return nullptr;
    return &*(after - 1);
}

} // namespace loomer::schema

namespace loomer::schema {

const ConformedElement* ElementEndedBy(const ConformedText& conformed, size_t offset)
{
    const auto& order = conformed.endOrder;
    auto after = std::upper_bound(order.begin(), order.end(), offset,
                                  [&](size_t at, size_t index) { return at < conformed.elements[index].end; });
    if (after == order.begin())
        return nullptr;
    return &conformed.elements[*(after - 1)];
}

std::string KeptText(const ConformedText& conformed, size_t begin, size_t end)
{
    const auto& tags = conformed.fullStartTags;
    auto tag = std::lower_bound(tags.begin(), tags.end(), begin,
                                [](const FullStartTag& t, size_t offset) { return t.at < offset; });
    std::string kept;
    size_t at = begin;
    for (; tag != tags.end() && tag->at < end; ++tag) {
        kept.append(conformed.text, at, tag->at - at);
        kept += tag->text;
        at = tag->at + tag->length;
    }
    kept.append(conformed.text, at, end - at);
    return kept;
}

std::string_view ContentOf(const ConformedText& conformed, const ConformedElement& element)
{
    // Attribute values of the plain text escape '>', so the first one ends
    // the start tag.
    const std::string_view whole(conformed.text.data() + element.start, element.end - element.start);
    const size_t startEnd = whole.find('>');
    if (startEnd == std::string_view::npos || whole[startEnd - 1] == '/')
        return std::string_view();
    const size_t endTag = whole.rfind("</");
    return whole.substr(startEnd + 1, endTag - startEnd - 1);
}

} // namespace loomer::schema

// Called by each binding's generated code when the program starts, with the
// names of the attributes its readers look up.
extern "C" void loomer_register_attribute_names(const char* const* names, size_t count)
{
    auto& known = loomer::schema::ReadAttributeNames();
    for (size_t i = 0; i < count; ++i)
        known.insert(loomer::schema::LocalName(names[i]));
}
