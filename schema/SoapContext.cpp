#include "schema/SoapContext.h"

#include "schema/XmlConformance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <functional>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace loomer::schema {

const char* const kDocumentNamespace = "urn:loomerlib:documents";

// The ids read on the element of an object, held by the object (every
// class of a binding has them, see the named-ids mend), so that they go
// wherever the object goes: through a delete or a move in the list that
// holds it, a copy of it, or a context of another writing. Shared by the
// copies of the object; written only where open content names them.
struct ReadIds {
    std::string own; // the id of the object's element
    // The ids of elements of simple content inside it that no object of
    // their own holds (a text, a number), by their path from the object's
    // element ("ov:Caption[0]/ov:Content[1]"), with the text each held and
    // how many elements of its name were beside it. Where as many are
    // written there, the element at the path is the one read (its text may
    // have been edited); where the user added or deleted some, it is the
    // one that holds the same text, or none.
    struct Inner {
        std::string path;
        std::string id;
        std::string text;
        size_t siblings = 0;
    };
    std::vector<Inner> inner;

    // The comments and processing instructions ("remarks") read around the
    // object's element, as written: those right before it and those at the
    // end of its content (after its last element), and of the root's object
    // those before and after the root. They are written back where they
    // stood while the object is written (once, of copies of it), and go
    // with it when it is not. Those that stood around elements inside it
    // that no object of their own holds go by their paths, as inner ids do:
    // where as many of its name are written there, the element at the path,
    // else the first that holds the same text.
    struct Remarks {
        std::vector<std::string> before;
        std::vector<std::string> atEnd;
    };
    Remarks remarks;
    std::vector<std::string> afterRoot;
    struct InnerRemarks {
        std::string path;
        size_t siblings = 0;
        std::string text; // the element's text before its first markup
        Remarks remarks;
    };
    std::vector<InnerRemarks> innerRemarks;
    // Read from a text with remarks: every object read from it is one, so
    // that a writer knows where each object's element starts (the paths of
    // inner remarks start there).
    bool remarked = false;
};

namespace {
// The type code of the text of an element a member names as open content
// (gSOAP's own codes are positive).
constexpr int kLiteralType = -1;
} // namespace

} // namespace loomer::schema

// One namespace table serves every document kind. The reader matches
// prefixes by URI, so a document may bind the namespace under any prefix.
// gSOAP declares all five, in this order, on the root element of what it
// writes, before the root's own attributes, as every document of this kind
// of system holds them.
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

// How much of a value a message quotes.
constexpr size_t kQuotedLength = 60;

constexpr soap_mode kInputMode = SOAP_XML_STRICT | SOAP_C_UTFSTRING;
// Written in blocks (SOAP_IO_BUFFER) rather than token by token.
constexpr soap_mode kOutputMode = SOAP_IO_BUFFER | SOAP_XML_INDENT | SOAP_XML_NOTYPE | SOAP_XML_TREE | SOAP_C_UTFSTRING;

// What a context reads from or writes to; it hangs off soap::user, which
// belongs to this file for every context made by NewContext.
struct StringChannel {
    ConformedText input;                 // what gSOAP reads: the document in plain form
    const std::string* source = nullptr; // the document as given, while it is read
    bool reading = false;
    size_t readPos = 0;
    size_t chunkStart = 0;       // offset of gSOAP's current buffer in the input
    int lastLine = 0;            // where the last failed read stopped
    std::string refusal;         // why the last read was refused before gSOAP
    std::string readError;       // why gSOAP refused the last read, in a sentence
    bool unknownElement = false; // the read met a child that no member takes
    size_t unknownAt = 0;        // where gSOAP stood when it met that child
    std::string textOnlyFault;   // an element of text only that holds an element
    int textOnlyLine = 0;
    // The elements read as open content (their offsets in the plain text,
    // in document order): a reference in one is text, not a reference.
    std::vector<std::pair<size_t, size_t>> openContent;
    // Of the elements that refer to others and those they name, read as
    // elements of a class: the names of their type and of the types derived
    // from it (see loomer_unexpected_type), by index of `input.elements`.
    std::unordered_map<size_t, const char*> kinds;
    std::unordered_set<size_t> referring; // the elements of `input.references` and their targets
    // The ids that open content read last names on typed elements: the
    // writers write no ids, so a writer that meets an object holding one of
    // them (see ReadIds), wherever it now stands, gives its element the id
    // again (see loomer_embedded_id).
    std::unordered_set<std::string> namedIds;
    // An element a member names as open content is the text gSOAP made of
    // it, which holds no ids of its own: its id goes by the address of that
    // text (and gSOAP's type code).
    struct NamedObject {
        const void* object;
        int type;
        bool operator==(const NamedObject& o) const { return object == o.object && type == o.type; }
    };
    struct NamedObjectHash {
        size_t operator()(const NamedObject& o) const
        {
            return std::hash<const void*>()(o.object) ^ (static_cast<size_t>(o.type) << 1);
        }
    };
    std::unordered_map<NamedObject, std::string, NamedObjectHash> namedObjects;
    // While reading: where the elements that references name start, in
    // order, and the ids held by the objects read from the elements that
    // hold one of those, by index of `input.elements` (see loomer_hold_ids).
    std::vector<size_t> targetStarts;
    std::unordered_map<size_t, std::shared_ptr<ReadIds>> holders;
    // While reading a text with remarks (comments and processing
    // instructions, see ReadIds::Remarks): what every object read holds, by
    // index of `input.elements` of its element (those of `holders` too).
    std::unordered_map<size_t, std::shared_ptr<ReadIds>> remarkHolders;
    // While writing: where in the output the element of each object read
    // from a text with remarks starts (see PlaceRemarks), and the objects
    // whose remarks are written (copies of one write them once).
    std::vector<std::pair<size_t, const ReadIds*>> remarksAt;
    // While writing: where in the output each object that holds ids of
    // elements inside it starts its element, with those ids (see
    // PlaceInnerIds).
    std::vector<std::pair<size_t, const ReadIds*>> innerIdsAt;
    // While reading: the ids on the start tags of elements a member names
    // as open content, by the text kept of their content.
    std::unordered_map<const void*, std::string> literalIds;
    // While writing: the ids given back so far (each is given once).
    std::unordered_set<std::string> placedIds;
    // The elements of open content that name those ids, each as written
    // and as it read (with what it names, without its reference): a text
    // written where the element named is no more (the user deleted it, a
    // kind that cannot hold it took its place) has the element of open
    // content as it read, so that the text still reads as it was read.
    struct NamingElement {
        std::string id;
        std::string written;
        std::string asRead;
    };
    std::vector<NamingElement> namingElements;
    // The element a hook asked for last: reading moves forward, so the next
    // one is found from there in a step or two (see ElementBefore).
    size_t cursor = 0;
    // The value at fault, for the sentence of a failed read: the attribute
    // that failed (told only then), or the text of a name, number or boolean
    // read last. Only a fault needs its element and its words, so what is
    // noted is where gSOAP stood and which value it read, and nothing more:
    // the value itself stays where it is (gSOAP's attributes until it reads
    // the next start tag, the element's text in the input), and a fault's
    // sentence finds it there (NotedValue) when none was read since (NotedOf).
    struct {
        size_t at = 0;                   // where gSOAP stood; 0 for nothing noted
        const char* attribute = nullptr; // the reader's own name (static); null for the element's text
        int kind = 0; // 1 a name, 2 a whole number, 3 a boolean, 4 a decimal number, 0 any other text
    } noted;
    // The child the last failed count of children names: missing (or, with
    // an empty tag, none of a choice's), or held too often.
    std::string occursTag;
    bool occursTooOften = false;
    bool occursNoted = false;
    // An xsi:type that names none of the element's types, and where gSOAP
    // stood when it met it.
    std::string unexpectedType;
    size_t unexpectedTypeAt = 0;
    std::string* output = nullptr;
};

ReadObserver g_readObserver = nullptr;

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
    StringChannel* ch = Channel(ctx);
    if (ch && !ch->unknownElement) {
        ch->unknownElement = true;
        ch->unknownAt = ch->chunkStart + ctx->bufidx;
    }
    return SOAP_TAG_MISMATCH;
}

const ConformedElement* Parent(const ConformedText& input, const ConformedElement& element);

// The namespace bound to `prefix` (empty: the default namespace) where
// `element` stands in the plain text, which declares each namespace on the
// element of it nearest the document's own elements, and the documents'
// own two on the root; empty for none.
// The start tag of `element` as written (without its '>'): gSOAP may have
// read it otherwise (see FullStartTag).
std::string_view StartTagOf(const ConformedText& input, const ConformedElement& element)
{
    const auto& tags = input.fullStartTags;
    const auto full = std::lower_bound(tags.begin(), tags.end(), element.start,
                                       [](const FullStartTag& t, size_t at) { return t.at < at; });
    if (full != tags.end() && full->at == element.start)
        return full->text;
    return std::string_view(input.text).substr(element.start, input.text.find('>', element.start) - element.start);
}

std::string NamespaceOf(const ConformedText& input, const ConformedElement& element, const std::string& prefix)
{
    const std::string declaration = (prefix.empty() ? std::string(" xmlns") : " xmlns:" + prefix) + "=\"";
    for (const ConformedElement* e = &element; e; e = Parent(input, *e)) {
        const std::string_view tag = StartTagOf(input, *e);
        const size_t found = tag.find(declaration);
        if (found == std::string_view::npos)
            continue;
        const size_t begin = found + declaration.size();
        return std::string(tag.substr(begin, tag.find('"', begin) - begin));
    }
    return std::string();
}

// The name of `element` as the document writes it: "<ov:Field>" for one of
// the documents' namespace, and with its namespace for any other
// ("<ov:TableDesc> of the namespace urn:other"), whose prefix the plain text
// may have changed (to "ov_" where it was "ov", see ConformedText::ovRenamed).
std::string NameOf(const ConformedText& input, const ConformedElement& element)
{
    const std::string_view tag = StartTagOf(input, element);
    const std::string qname(tag.substr(1, tag.find_first_of(" \t\n/>", 1) - 1));
    const size_t colon = qname.find(':');
    const std::string prefix = colon == std::string::npos ? std::string() : qname.substr(0, colon);
    if (prefix == "ov")
        return "<" + qname + ">";
    const std::string original = prefix == input.ovRenamed ? "ov" : prefix == input.xsiRenamed ? "xsi" : prefix;
    const std::string written = original != prefix ? original + qname.substr(colon) : qname;
    const std::string uri = NamespaceOf(input, element, prefix);
    return "<" + written + ">" + (uri.empty() ? " of no namespace" : " of the namespace " + uri);
}

// The element whose content holds `offset`: the innermost one started
// before it and not yet ended there.
const ConformedElement* EnclosingElement(const ConformedText& input, size_t offset)
{
    const ConformedElement* element = ElementAt(input, offset == 0 ? 0 : offset - 1);
    if (!element)
        return nullptr;
    for (size_t i = static_cast<size_t>(element - input.elements.data()) + 1; i-- > 0;)
        if (input.elements[i].end >= offset)
            return &input.elements[i];
    return nullptr;
}

const ConformedElement* Parent(const ConformedText& input, const ConformedElement& element)
{
    for (size_t i = static_cast<size_t>(&element - input.elements.data()); i-- > 0;)
        if (input.elements[i].end >= element.end)
            return &input.elements[i];
    return nullptr;
}

// Whether `offset` lies within the start tag of `element` (gSOAP reads a
// start tag with all its attributes before it converts any of them).
bool InStartTag(const ConformedText& input, const ConformedElement& element, size_t offset)
{
    const size_t startEnd = input.text.find('>', element.start);
    return offset <= startEnd + 1;
}

// What a value of its kind must be, said of a value that is not.
std::string NotAValueOf(int kind)
{
    switch (kind) {
    case 1:
        return "is not one of its names (a name is written with nothing before or after it)";
    case 2:
        return "is not a number of its type (digits, with nothing before or after them)";
    case 3:
        return "is not true, false, 1 or 0 (with nothing before or after it)";
    case 4:
        return "is not a decimal number (digits with a point or an exponent, with nothing before or after them)";
    default:
        return "is not a value of its type";
    }
}

// The value noted last, found again after a failed read: the attribute of
// that name among those gSOAP holds of the element it read last (null when
// the element has none), or the element's text in the input.
const char* NotedValue(struct soap* ctx, const StringChannel& ch, size_t& length)
{
    length = 0;
    if (!ch.noted.attribute) {
        const ConformedElement* element = ch.noted.at ? ElementAt(ch.input, ch.noted.at - 1) : nullptr;
        if (!element)
            return nullptr;
        const std::string_view content = ContentOf(ch.input, *element);
        length = content.size();
        return content.data() ? content.data() : "";
    }
    for (const struct soap_attribute* tp = ctx->attributes; tp; tp = tp->next) {
        if (tp->visible && !soap_match_att(ctx, tp->name, ch.noted.attribute)) {
            length = std::strlen(tp->value);
            return tp->value;
        }
    }
    return nullptr;
}

// The value noted last as a message quotes it: a long one cut short.
std::string QuotedValue(struct soap* ctx, const StringChannel& ch)
{
    size_t length = 0;
    const char* noted = NotedValue(ctx, ch, length);
    if (!noted)
        return std::string();
    std::string_view value(noted, length);
    std::string quoted;
    if (value.size() > kQuotedLength) {
        // Cut at the start of a character, not inside one.
        size_t cut = kQuotedLength;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
            --cut;
        value = value.substr(0, cut);
    }
    // The message is one line: a line break of the value is written as a
    // document writes it in an attribute.
    for (const char c : value)
        quoted += c == '\n' ? std::string("&#xA;") : c == '\r' ? std::string("&#xD;") : std::string(1, c);
    return length > kQuotedLength ? quoted + "..." : quoted;
}

// Whether the value noted last is there at all.
bool NotedPresent(struct soap* ctx, const StringChannel& ch)
{
    size_t length = 0;
    return NotedValue(ctx, ch, length) != nullptr;
}

// Whether the value noted last belongs to `element`.
bool NotedOf(const ConformedText& input, const StringChannel& ch, const ConformedElement* element)
{
    return element && ch.noted.at != 0 && ElementAt(input, ch.noted.at - 1) == element;
}

// The first child of `element` of that name ("<ov:Control>"), or nullptr.
const ConformedElement* ChildNamed(const ConformedText& input, const ConformedElement& element, const std::string& name)
{
    const auto& elements = input.elements;
    size_t i = static_cast<size_t>(&element - elements.data()) + 1;
    while (i < elements.size() && elements[i].start < element.end) {
        if (NameOf(input, elements[i]) == name)
            return &elements[i];
        const size_t childEnd = elements[i].end;
        while (i < elements.size() && elements[i].start < childEnd)
            ++i;
    }
    return nullptr;
}

// Whether the start tag of `element` marks it nil: xsi:nil or xsi:null,
// "true" or "1" (the plain text writes other namespaces of XML Schema's
// instance under a prefix of their own, and the first pass has refused a
// nil element with attributes of its own, so a marker's local name decides).
bool IsNil(const ConformedText& input, const ConformedElement& element)
{
    const std::string_view text(input.text);
    const std::string_view tag = text.substr(element.start, text.find('>', element.start) - element.start);
    for (size_t at = tag.find(' '); at != std::string_view::npos; at = tag.find(' ', at + 1)) {
        const size_t equals = tag.find('=', at);
        if (equals == std::string_view::npos)
            break;
        const std::string_view name = tag.substr(at + 1, equals - at - 1);
        const size_t colon = name.find(':');
        const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
        const size_t close = tag.find('"', equals + 2);
        if (close == std::string_view::npos)
            break;
        const std::string_view value = tag.substr(equals + 2, close - equals - 2);
        if (colon != std::string_view::npos && (local == "nil" || local == "null") && (value == "true" || value == "1"))
            return true;
        at = close;
    }
    return false;
}

// Where the first text of its own other than blanks stands in the document
// as given, 0 for none: the first pass notes it only when asked, so a fault
// that needs it reads the document once more.
int TextLineOf(const StringChannel& ch, const ConformedElement& element)
{
    ConformedText noted;
    if (!ch.source || !ConformDocument(*ch.source, noted, true, ManyAttributes::CheckedFirst, TextLines::Noted))
        return 0;
    const size_t index = static_cast<size_t>(&element - ch.input.elements.data());
    return index < noted.elements.size() ? noted.elements[index].textLine : 0;
}

// What is wrong with the value noted last, a value of the element `name`
// that its conversion refused with the context's error, said of the
// attribute or the text and the value as written.
std::string NotedValueFault(struct soap* ctx, const StringChannel& ch, const std::string& name)
{
    std::string what;
    size_t length = 0;
    const char* noted = NotedValue(ctx, ch, length);
    const std::string_view written = noted ? std::string_view(noted, length) : std::string_view();
    // Digits alone (a minus sign before them) that do not convert are a
    // number outside its type's range: "4294967296" of an unsigned int.
    const std::string_view digits = written.substr(!written.empty() && written[0] == '-' ? 1 : 0);
    const bool wholeNumber =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (ctx->error == SOAP_LENGTH || (ctx->error == SOAP_TYPE && ch.noted.kind == 2 && wholeNumber))
        what = ch.noted.kind == 2 || ch.noted.kind == 4 ? "is outside the range of numbers its type allows"
                                                        : "is longer or shorter than its type allows";
    else if (ctx->error == SOAP_PATTERN || ctx->error == SOAP_FIXED)
        what = "is not a value its type allows";
    else
        what = NotAValueOf(ch.noted.kind);
    const std::string value = QuotedValue(ctx, ch);
    if (ch.noted.attribute)
        return "the attribute " + std::string(ch.noted.attribute) + "=\"" + value + "\" of the element " + name + " " +
               what;
    if (value.empty())
        return "the empty text of the element " + name + " " + what;
    return "the text \"" + value + "\" of the element " + name + " " + what;
}

// The first element, read as a typed one (not as open content), whose
// href does not begin with "#" (see ConformedText::bareReferences), or
// nullptr.
const ConformedElement* TypedBareReference(const StringChannel& ch)
{
    const auto& open = ch.openContent;
    for (const size_t index : ch.input.bareReferences) {
        const ConformedElement& element = ch.input.elements[index];
        auto after = std::upper_bound(open.begin(), open.end(), element.start,
                                      [](size_t at, const std::pair<size_t, size_t>& o) { return at < o.first; });
        if (after == open.begin() || (after - 1)->second < element.end)
            return &element;
    }
    return nullptr;
}

std::string BareReferenceFault(const StringChannel& ch, const ConformedElement& element)
{
    const std::string_view tag = StartTagOf(ch.input, element);
    const size_t at = tag.find(" href=\"");
    std::string value;
    if (at != std::string_view::npos) {
        const size_t begin = at + 7;
        value = std::string(tag.substr(begin, tag.find('"', begin) - begin));
    }
    return "the element " + NameOf(ch.input, element) + " refers to another by href=\"" + value +
           "\", which does not begin with \"#\": a reference names the id of an element of the document (href=\"#id\")";
}

// Whether `type` (a type's qualified name) is one of `names` (space-separated).
bool NamesType(std::string_view names, std::string_view type)
{
    for (size_t at = 0; at <= names.size();) {
        const size_t end = std::min(names.find(' ', at), names.size());
        if (names.substr(at, end - at) == type)
            return true;
        at = end + 1;
    }
    return false;
}

// The first element read as one of a class that refers to an element read
// as one of a class of another kind (neither type derived from the other),
// or nullptr: the first pass gave it what it names, which its reader took in
// part or not at all.
const ConformedElement* ReferenceOfAnotherKind(const StringChannel& ch)
{
    for (const ResolvedReference& r : ch.input.references) {
        const auto element = ch.kinds.find(r.element);
        const auto target = ch.kinds.find(r.target);
        if (element == ch.kinds.end() || target == ch.kinds.end())
            continue;
        const std::string_view mine(element->second);
        const std::string_view named(target->second);
        if (!NamesType(mine, named.substr(0, named.find(' '))) && !NamesType(named, mine.substr(0, mine.find(' '))))
            return &ch.input.elements[r.element];
    }
    return nullptr;
}

// The name of an element as a start tag of the plain text writes it ("ov:Note").
std::string_view QualifiedName(std::string_view tag)
{
    return tag.substr(1, tag.find_first_of(" \t\n\r/>", 1) - 1);
}

// An element of open content that refers to another, as it read: with the
// content and attributes of what it names, without its reference.
// One of another namespace is not read as what it names: empty, it holds
// the content of what it named.
std::string AsRead(const ConformedText& input, const ConformedElement& element, const ConformedElement& target)
{
    std::string tag(StartTagOf(input, element));
    const size_t href = tag.find(" href=\"");
    if (href != std::string::npos)
        tag.erase(href, tag.find('"', href + 7) + 1 - href);
    const std::string_view whole(input.text.data() + element.start, element.end - element.start);
    const size_t startEnd = whole.find('>');
    if (startEnd == std::string_view::npos)
        return tag;
    if (whole[startEnd - 1] == '/') {
        if (!tag.empty() && tag.back() == '/')
            tag.pop_back();
        const std::string_view name = QualifiedName(tag);
        const std::string_view content = ContentOf(input, target);
        if (name.rfind("ov:", 0) == 0 || content.empty())
            return tag + "/>";
        const size_t begin = static_cast<size_t>(content.data() - input.text.data());
        return tag + '>' + KeptText(input, begin, begin + content.size()) + "</" + std::string(name) + '>';
    }
    return tag + '>' + KeptText(input, element.start + startEnd + 1, element.end);
}

// An attribute value of the plain text as the reader reads it: its escapes
// (the predefined entities and character references) replaced once by what
// they stand for.
std::string Unescaped(std::string_view value)
{
    std::string text;
    text.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const size_t end = value[i] == '&' ? value.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos) {
            text += value[i];
            continue;
        }
        const std::string_view name = value.substr(i + 1, end - i - 1);
        if (name == "amp")
            text += '&';
        else if (name == "lt")
            text += '<';
        else if (name == "gt")
            text += '>';
        else if (name == "quot")
            text += '"';
        else if (name == "apos")
            text += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            unsigned long code = 0;
            std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
            // As UTF-8.
            if (code < 0x80) {
                text += static_cast<char>(code);
            } else if (code < 0x800) {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                text += static_cast<char>(0xE0 | (code >> 12));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                text += static_cast<char>(0xF0 | (code >> 18));
                text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            text += value[i];
            continue;
        }
        i = end;
    }
    return text;
}

// `value` as an attribute value, with the escapes the writers use (which
// leave '>' as it is).
std::string EscapedValue(std::string_view value)
{
    std::string text;
    for (const char c : value)
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\t':
            text += "&#x9;";
            break;
        case '\n':
            text += "&#xA;";
            break;
        case '\r':
            text += "&#xD;";
            break;
        default:
            text += c;
        }
    return text;
}

// The value of the id attribute of a start tag as read (unescaped once), or
// an empty text.
std::string IdAttribute(std::string_view tag)
{
    const size_t at = tag.find(" id=\"");
    if (at == std::string_view::npos)
        return std::string();
    const size_t begin = at + 5;
    return Unescaped(tag.substr(begin, tag.find('"', begin) - begin));
}

// Notes the ids that the elements of open content just read name on
// elements that are not open content, on the objects read from those
// elements (or, for an element of simple content, on the object read from
// the nearest element around it that one was read from): open content is
// written as read, so its references must still find them.
void NoteNamedIds(StringChannel& ch)
{
    const ConformedText& input = ch.input;
    const auto inOpenContent = [&](size_t offset) {
        const auto& open = ch.openContent;
        auto after = std::upper_bound(open.begin(), open.end(), offset,
                                      [](size_t at, const std::pair<size_t, size_t>& o) { return at < o.first; });
        return after != open.begin() && offset < (after - 1)->second;
    };
    // The elements named that no object was read from, with their ids.
    std::unordered_map<size_t, std::string> inner;
    for (const ResolvedReference& r : input.references) {
        if (r.target >= input.elements.size() || !inOpenContent(input.elements[r.element].start) ||
            inOpenContent(input.elements[r.target].start))
            continue;
        std::string id = IdAttribute(StartTagOf(input, input.elements[r.target]));
        if (id.empty())
            continue;
        ch.namingElements.push_back(
            {id, r.written, AsRead(input, input.elements[r.element], input.elements[r.target])});
        ch.namedIds.insert(id);
        if (const auto held = ch.holders.find(r.target); held != ch.holders.end())
            held->second->own = id;
        else
            inner.emplace(r.target, std::move(id));
    }
    // An element a member names as open content goes with its text.
    std::unordered_set<std::string> literal;
    for (const auto& [content, id] : ch.literalIds)
        if (ch.namedIds.count(id)) {
            ch.namedObjects.emplace(StringChannel::NamedObject{content, kLiteralType}, id);
            literal.insert(id);
        }
    for (auto entry = inner.begin(); entry != inner.end();)
        entry = literal.count(entry->second) ? inner.erase(entry) : std::next(entry);
    if (inner.empty())
        return;
    // The path of every element from the nearest element around it that an
    // object holding ids was read from, one pass in document order: the
    // open elements, each with how many children of each name it has had.
    struct Open {
        size_t end;
        size_t pathLength;
        size_t base;
        ReadIds* holder;
        std::unordered_map<std::string_view, size_t> children;
        // The entries noted for children of it, whose siblings are counted
        // when it ends.
        struct Counted {
            ReadIds* holder;
            size_t entry; // of its inner ids
            std::string_view name;
        };
        std::vector<Counted> counted;
    };
    std::vector<Open> open;
    std::string path;
    size_t base = 0;
    ReadIds* holder = nullptr;
    const auto close = [&](Open& ended) {
        for (const Open::Counted& c : ended.counted)
            c.holder->inner[c.entry].siblings = ended.children[c.name];
        path.resize(ended.pathLength);
        base = ended.base;
        holder = ended.holder;
    };
    for (size_t i = 0; i < input.elements.size(); ++i) {
        const ConformedElement& e = input.elements[i];
        while (!open.empty() && open.back().end <= e.start) {
            close(open.back());
            open.pop_back();
        }
        const std::string_view name = QualifiedName(StartTagOf(input, e));
        const size_t ordinal = open.empty() ? 0 : open.back().children[name]++;
        const size_t length = path.size();
        if (!open.empty())
            path += '/';
        path.append(name).append("[").append(std::to_string(ordinal)).append("]");
        if (const auto held = ch.holders.find(i); held != ch.holders.end()) {
            open.push_back({e.end, length, base, holder, {}, {}});
            holder = held->second.get();
            base = path.size() + 1;
            continue;
        }
        if (const auto id = inner.find(i); id != inner.end() && holder && !open.empty()) {
            holder->inner.push_back({path.substr(base), id->second, std::string(ContentOf(input, e)), 0});
            open.back().counted.push_back({holder, holder->inner.size() - 1, name});
        }
        open.push_back({e.end, length, base, holder, {}, {}});
    }
    while (!open.empty()) {
        close(open.back());
        open.pop_back();
    }
}

bool HasRemarks(const ConformedText& input)
{
    return !input.remarks.empty() || !input.beforeRoot.empty() || !input.afterRoot.empty();
}

// Whether `offset` of the plain text lies in an element read as open
// content (which keeps its remarks as its own text).
bool InOpenContent(const StringChannel& ch, size_t offset)
{
    const auto& open = ch.openContent;
    auto after = std::upper_bound(open.begin(), open.end(), offset,
                                  [](size_t at, const std::pair<size_t, size_t>& o) { return at < o.first; });
    return after != open.begin() && offset < (after - 1)->second;
}

// The name of `element` as a writer writes it: open content is written with
// its start tags as written, which the plain text may have shortened.
std::string_view NameAsWritten(const ConformedText& input, const ConformedElement& element)
{
    const auto& tags = input.fullStartTags;
    const auto tag = std::lower_bound(tags.begin(), tags.end(), element.start,
                                      [](const FullStartTag& t, size_t offset) { return t.at < offset; });
    if (tag != tags.end() && tag->at == element.start)
        return QualifiedName(tag->text);
    return QualifiedName(StartTagOf(input, element));
}

// The remark (a comment or an instruction) of the plain text at `at`.
std::string RemarkAt(const std::string& text, size_t at)
{
    const bool comment = text.compare(at, 4, "<!--") == 0;
    const size_t end = text.find(comment ? "-->" : "?>", at + (comment ? 4 : 2));
    return end == std::string::npos ? text.substr(at) : text.substr(at, end + (comment ? 3 : 2) - at);
}

// Gives the objects just read the remarks of the text (see
// ReadIds::Remarks): each is held by the element it precedes, or by the end
// of the element it ends, and held by the object read from that element, or
// by its path from the nearest element around it that one was read from.
// One pass in document order, the remarks taken where they stand among the
// elements.
void KeepRemarks(StringChannel& ch)
{
    const ConformedText& input = ch.input;
    const auto root = ch.remarkHolders.find(0);
    if (root == ch.remarkHolders.end())
        return;
    root->second->remarks.before = input.beforeRoot;
    root->second->afterRoot = input.afterRoot;
    if (input.remarks.empty())
        return;
    constexpr size_t kNone = static_cast<size_t>(-1);
    struct Counted {
        ReadIds* holder;
        size_t entry; // of its inner remarks
        std::string_view name;
    };
    struct Open {
        size_t index; // of `input.elements`
        size_t end;
        size_t pathLength;
        size_t base;     // of the path around it
        ReadIds* holder; // around it
        ReadIds* own;    // the object read from it, or null
        size_t inner;    // of the holder's inner remarks, once it has an entry
        std::string_view name;
        std::unordered_map<std::string_view, size_t> children;
        std::vector<Counted> counted; // entries of its children, whose siblings are counted when it ends
    };
    const auto& elements = input.elements;
    std::vector<Open> open;
    std::string path;
    size_t base = 0;
    ReadIds* holder = nullptr;
    bool anyInner = false;
    const auto close = [&] {
        Open& ended = open.back();
        for (const Counted& c : ended.counted)
            c.holder->innerRemarks[c.entry].siblings = ended.children[c.name];
        path.resize(ended.pathLength);
        base = ended.base;
        holder = ended.holder;
        open.pop_back();
    };
    // What holds the remarks of the innermost open element.
    const auto remarksOfInnermost = [&]() -> ReadIds::Remarks* {
        Open& o = open.back();
        if (o.own)
            return &o.own->remarks;
        if (!holder)
            return nullptr;
        if (o.inner == kNone) {
            std::string_view content = ContentOf(input, elements[o.index]);
            content = content.substr(0, content.find('<'));
            o.inner = holder->innerRemarks.size();
            anyInner = true;
            holder->innerRemarks.push_back({path.substr(base), 0, std::string(content), {}});
            if (open.size() > 1)
                open[open.size() - 2].counted.push_back({holder, o.inner, o.name});
        }
        return &holder->innerRemarks[o.inner].remarks;
    };
    std::vector<std::string> pending; // the remarks before the next element
    const auto enter = [&](size_t i) {
        const ConformedElement& e = elements[i];
        while (!open.empty() && open.back().end <= e.start)
            close();
        const std::string_view name = NameAsWritten(input, e);
        const size_t ordinal = open.empty() ? 0 : open.back().children[name]++;
        const size_t length = path.size();
        if (!open.empty())
            path += '/';
        path.append(name).append("[").append(std::to_string(ordinal)).append("]");
        const auto held = ch.remarkHolders.find(i);
        ReadIds* own = held == ch.remarkHolders.end() ? nullptr : held->second.get();
        open.push_back({i, e.end, length, base, holder, own, kNone, name, {}, {}});
        if (own) {
            holder = own;
            base = path.size() + 1;
        }
        if (!pending.empty()) {
            if (ReadIds::Remarks* r = remarksOfInnermost())
                r->before.insert(r->before.end(), pending.begin(), pending.end());
            pending.clear();
        }
    };
    size_t next = 0; // of `elements`
    for (const size_t at : input.remarks) {
        while (next < elements.size() && elements[next].start < at)
            enter(next++);
        while (!open.empty() && open.back().end <= at)
            close();
        if (open.empty() || InOpenContent(ch, at))
            continue;
        if (next < elements.size() && elements[next].start < open.back().end)
            pending.push_back(RemarkAt(input.text, at));
        else if (ReadIds::Remarks* r = remarksOfInnermost())
            r->atEnd.push_back(RemarkAt(input.text, at));
    }
    if (!pending.empty() && next < elements.size())
        enter(next++);
    // The rest, for the siblings of the elements that have entries.
    while (anyInner && next < elements.size())
        enter(next++);
    while (!open.empty())
        close();
}

// Gives the element a writer is about to start the id `id`, as its first
// attribute, once in a text.
void PlaceId(struct soap* ctx, StringChannel& ch, const std::string& id)
{
    if (!ch.placedIds.insert(id).second)
        return;
    if (soap_set_attr(ctx, "id", id.c_str(), 1))
        return;
    // The attributes are written in the order of the list: the id first.
    for (struct soap_attribute** link = &ctx->attributes; *link; link = &(*link)->next)
        if (std::strcmp((*link)->name, "id") == 0) {
            struct soap_attribute* first = *link;
            *link = first->next;
            first->next = ctx->attributes;
            ctx->attributes = first;
            break;
        }
}

// Gives the element a writer is about to start the id `ch` holds for the
// text `object` of type `type`.
void PlaceNamedId(struct soap* ctx, StringChannel& ch, const void* object, int type)
{
    const auto named = ch.namedObjects.find(StringChannel::NamedObject{object, type});
    if (named != ch.namedObjects.end())
        PlaceId(ctx, ch, named->second);
}

// The next start or end tag of `text` at or after `pos`, past comments,
// instructions, CDATA sections and declarations: `pos` is set to its '<' and
// `end` to its '>' (past quoted values, which may hold '>'). False when no
// whole tag is left.
bool NextTag(const std::string& text, size_t& pos, size_t& end)
{
    for (pos = text.find('<', pos); pos != std::string::npos; pos = text.find('<', pos)) {
        if (text.compare(pos, 4, "<!--") == 0) {
            end = text.find("-->", pos + 4);
            pos = end == std::string::npos ? text.size() : end + 3;
            continue;
        }
        // An instruction ends at "?>" and a CDATA section at "]]>": either
        // may hold '>' before.
        if (text.compare(pos, 2, "<?") == 0) {
            end = text.find("?>", pos + 2);
            pos = end == std::string::npos ? text.size() : end + 2;
            continue;
        }
        if (text.compare(pos, 9, "<![CDATA[") == 0) {
            end = text.find("]]>", pos + 9);
            pos = end == std::string::npos ? text.size() : end + 3;
            continue;
        }
        if (text.compare(pos, 2, "<!") == 0) {
            pos = text.find('>', pos);
            continue;
        }
        for (end = pos + 1; end < text.size() && text[end] != '>'; ++end)
            if (text[end] == '"' || text[end] == '\'') {
                const size_t closing = text.find(text[end], end + 1);
                end = closing == std::string::npos ? text.size() : closing;
            }
        return end < text.size();
    }
    return false;
}

// Of the elements under one element whose children are all seen
// (`children`: how many of each name), the one each entry read there names
// (`candidates`, in any order): the element at its ordinal where as many are
// there as were read, else the first that holds its text. Calls
// `take(entry, element)` once for each entry that finds one.
template <class Candidate, class Take>
void ChooseCandidates(std::vector<Candidate>& candidates, std::unordered_map<std::string, size_t>& children, Take take)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return std::less<const void*>()(a.entry, b.entry); });
    for (size_t i = 0; i < candidates.size(); ++i) {
        const auto* entry = candidates[i].entry;
        if (i > 0 && candidates[i - 1].entry == entry)
            continue;
        const std::string_view name = std::string_view(entry->path).substr(entry->path.rfind('/') + 1);
        const size_t siblings = children[std::string(name.substr(0, name.rfind('[')))];
        const size_t ordinal = std::stoul(std::string(name.substr(name.rfind('[') + 1)));
        for (size_t j = i; j < candidates.size() && candidates[j].entry == entry; ++j) {
            const Candidate& c = candidates[j];
            if (siblings == entry->siblings ? c.ordinal == ordinal : c.text == entry->text) {
                take(*entry, c);
                break;
            }
        }
    }
}

// Puts the ids of elements of simple content back into `text` (a text a
// writer wrote): each object that holds such ids started its element at or
// after the offset noted with them (`at`, in order), and the elements inside
// it are found by their paths from it (see ReadIds::Inner). An id goes where
// an element is, is named from open content and is not placed yet.
void PlaceInnerIds(std::string& text, const std::vector<std::pair<size_t, const ReadIds*>>& at,
                   const std::unordered_set<std::string>& named, std::unordered_set<std::string>& placed)
{
    // An element that may be the one an entry names: its ordinal among the
    // elements of its name, where its name ends and its text.
    struct Candidate {
        const ReadIds::Inner* entry;
        size_t ordinal;
        size_t nameEnd;
        std::string_view text;
    };
    struct Open {
        size_t pathLength;
        size_t base;
        const ReadIds* holder;
        std::unordered_map<std::string, size_t> children;
        std::vector<Candidate> candidates; // among its children
    };
    std::vector<Open> open;
    std::string path;
    size_t base = 0;
    const ReadIds* holder = nullptr;
    size_t next = 0;                                        // of `at`
    std::vector<std::pair<size_t, const std::string*>> ids; // where each goes
    // The children of `ended` are all seen: each entry takes the element at
    // its ordinal where as many are there as were read, else the first that
    // holds its text.
    const auto close = [&](Open& ended) {
        ChooseCandidates(ended.candidates, ended.children, [&](const ReadIds::Inner& entry, const Candidate& chosen) {
            if (named.count(entry.id) && placed.insert(entry.id).second)
                ids.emplace_back(chosen.nameEnd, &entry.id);
        });
        path.resize(ended.pathLength);
        base = ended.base;
        holder = ended.holder;
    };
    for (size_t pos = 0, end = 0; NextTag(text, pos, end); pos = end + 1) {
        if (text[pos + 1] == '/') {
            if (!open.empty()) {
                close(open.back());
                open.pop_back();
            }
            continue;
        }
        const std::string name(QualifiedName(std::string_view(text).substr(pos, end + 1 - pos)));
        const size_t ordinal = open.empty() ? 0 : open.back().children[name]++;
        const size_t length = path.size();
        Open outer{length, base, holder, {}, {}};
        if (!open.empty())
            path += '/';
        const size_t stem = path.size() + name.size(); // the path without the ordinal
        path.append(name).append("[").append(std::to_string(ordinal)).append("]");
        bool starts = false;
        for (; next < at.size() && at[next].first <= pos; ++next) {
            holder = at[next].second;
            starts = true;
        }
        if (starts) {
            base = path.size() + 1;
        } else if (holder && stem > base && !open.empty()) {
            const std::string_view inside = std::string_view(path).substr(base, stem - base);
            const bool empty = text[end - 1] == '/';
            const size_t textEnd = empty ? end : text.find('<', end);
            const std::string_view own =
                empty ? std::string_view() : std::string_view(text).substr(end + 1, textEnd - end - 1);
            for (const ReadIds::Inner& entry : holder->inner)
                if (entry.path.size() > inside.size() && entry.path.compare(0, inside.size(), inside) == 0 &&
                    entry.path[inside.size()] == '[' && entry.path.find('/', inside.size()) == std::string::npos)
                    open.back().candidates.push_back({&entry, ordinal, pos + 1 + name.size(), own});
        }
        if (text[end - 1] == '/') {
            path.resize(outer.pathLength);
            base = outer.base;
            holder = outer.holder;
        } else {
            open.push_back(std::move(outer));
        }
    }
    while (!open.empty()) {
        close(open.back());
        open.pop_back();
    }
    if (ids.empty())
        return;
    std::sort(ids.begin(), ids.end());
    std::string kept;
    size_t copied = 0;
    for (const auto& [nameEnd, id] : ids) {
        kept.append(text, copied, nameEnd - copied);
        kept.append(" id=\"").append(EscapedValue(*id)).append("\"");
        copied = nameEnd;
    }
    kept.append(text, copied, std::string::npos);
    text = std::move(kept);
}

// Puts the remarks that the objects written hold (see ReadIds::Remarks)
// back into `text` (a text a writer wrote): each object started its element
// at or after the offset noted with it (`at`, in order); a remark before an
// element goes on a line of its own before it, one at the end of an element
// with elements after its last, and one at the end of an element of text
// right before its end tag. The offsets of `shifted` (noted the same way)
// move with what is put before them.
void PlaceRemarks(std::string& text, const std::vector<std::pair<size_t, const ReadIds*>>& at,
                  std::vector<std::pair<size_t, const ReadIds*>>& shifted)
{
    struct Insertion {
        size_t at;
        size_t erase;
        std::string text;
    };
    std::vector<Insertion> insertions;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The blanks before `pos` that only lay out elements (after markup).
    const auto layoutBefore = [&](size_t pos) {
        size_t begin = pos;
        while (begin > 0 && isBlank(text[begin - 1]))
            --begin;
        return begin > 0 && text[begin - 1] == '>' ? begin : pos;
    };
    const auto putBefore = [&](size_t pos, const std::vector<std::string>& remarks) {
        if (remarks.empty())
            return;
        const size_t begin = layoutBefore(pos);
        const std::string indent = text.substr(begin, pos - begin);
        std::string put;
        for (const std::string& remark : remarks)
            put.append(indent).append(remark);
        if (indent.empty() && pos == 0)
            put += '\n';
        insertions.push_back({begin, 0, std::move(put)});
    };
    // An element as written: where its start tag ends ('>'), where its end
    // tag starts (npos for the empty form) and its name.
    struct Written {
        size_t startEnd = 0;
        size_t endTag = std::string::npos;
        std::string name;
    };
    const auto putAtEnd = [&](const Written& w, const std::vector<std::string>& remarks) {
        if (remarks.empty())
            return;
        std::string put;
        if (w.endTag == std::string::npos) {
            put = ">";
            for (const std::string& remark : remarks)
                put += remark;
            insertions.push_back({w.startEnd - 1, 2, put + "</" + w.name + ">"});
            return;
        }
        const size_t begin = layoutBefore(w.endTag);
        if (begin == w.endTag || begin == w.startEnd + 1) {
            for (const std::string& remark : remarks)
                put += remark;
            insertions.push_back({w.endTag, 0, std::move(put)});
            return;
        }
        const std::string indent = text.substr(begin, w.endTag - begin) + "\t";
        for (const std::string& remark : remarks)
            put.append(indent).append(remark);
        insertions.push_back({begin, 0, std::move(put)});
    };
    // An element that may be the one an inner entry names.
    struct Candidate {
        const ReadIds::InnerRemarks* entry;
        size_t ordinal;
        std::string_view text; // its text before its first markup
        size_t pos;            // of its '<'
        Written written;
    };
    struct Open {
        size_t pathLength;
        size_t base;
        const ReadIds* holder; // around it
        const ReadIds* own;    // the object written as it, placing its remarks
        Written written;
        size_t candidatesFrom; // its own entries among its parent's candidates
        size_t candidatesTo;
        std::unordered_map<std::string, size_t> children;
        std::vector<Candidate> candidates; // among its children
    };
    std::unordered_set<const ReadIds*> placed;
    std::vector<Open> open;
    std::string path;
    size_t base = 0;
    const ReadIds* holder = nullptr;
    size_t next = 0; // of `at`
    // The children of `ended` are all seen: each entry takes the element at
    // its ordinal where as many are there as were read, else the first that
    // holds its text.
    const auto close = [&](Open& ended, size_t endTag, size_t end) {
        ended.written.endTag = endTag;
        if (open.size() > 1)
            for (size_t i = ended.candidatesFrom; i < ended.candidatesTo; ++i)
                open[open.size() - 2].candidates[i].written = ended.written;
        if (ended.own) {
            putAtEnd(ended.written, ended.own->remarks.atEnd);
            for (const std::string& remark : ended.own->afterRoot)
                insertions.push_back({end, 0, "\n" + remark});
        }
        ChooseCandidates(ended.candidates, ended.children,
                         [&](const ReadIds::InnerRemarks& entry, const Candidate& chosen) {
                             putBefore(chosen.pos, entry.remarks.before);
                             putAtEnd(chosen.written, entry.remarks.atEnd);
                         });
        path.resize(ended.pathLength);
        base = ended.base;
        holder = ended.holder;
    };
    for (size_t pos = 0, end = 0; NextTag(text, pos, end); pos = end + 1) {
        if (text[pos + 1] == '/') {
            if (!open.empty()) {
                close(open.back(), pos, end + 1);
                open.pop_back();
            }
            continue;
        }
        std::string name(QualifiedName(std::string_view(text).substr(pos, end + 1 - pos)));
        const size_t ordinal = open.empty() ? 0 : open.back().children[name]++;
        Open outer{path.size(), base, holder, nullptr, {end, std::string::npos, name}, 0, 0, {}, {}};
        if (!open.empty())
            path += '/';
        const size_t stem = path.size() + name.size(); // the path without the ordinal
        path.append(name).append("[").append(std::to_string(ordinal)).append("]");
        const ReadIds* starts = nullptr;
        for (; next < at.size() && at[next].first <= pos; ++next)
            starts = at[next].second;
        if (starts) {
            base = path.size() + 1;
            holder = placed.insert(starts).second ? starts : nullptr;
            outer.own = holder;
            if (holder)
                putBefore(pos, holder->remarks.before);
        } else if (holder && stem > base && !open.empty()) {
            const std::string_view inside = std::string_view(path).substr(base, stem - base);
            const bool empty = text[end - 1] == '/';
            const size_t textEnd = empty ? end : text.find('<', end);
            const std::string_view own =
                empty ? std::string_view() : std::string_view(text).substr(end + 1, textEnd - end - 1);
            std::vector<Candidate>& candidates = open.back().candidates;
            outer.candidatesFrom = candidates.size();
            for (const ReadIds::InnerRemarks& entry : holder->innerRemarks)
                if (entry.path.size() > inside.size() && entry.path.compare(0, inside.size(), inside) == 0 &&
                    entry.path[inside.size()] == '[' && entry.path.find('/', inside.size()) == std::string::npos)
                    candidates.push_back({&entry, ordinal, own, pos, outer.written});
            outer.candidatesTo = candidates.size();
        }
        open.push_back(std::move(outer));
        if (text[end - 1] == '/') {
            close(open.back(), std::string::npos, end + 1);
            open.pop_back();
        }
    }
    if (insertions.empty())
        return;
    std::stable_sort(insertions.begin(), insertions.end(),
                     [](const Insertion& a, const Insertion& b) { return a.at < b.at; });
    std::string kept;
    kept.reserve(text.size());
    size_t copied = 0;
    size_t shift = 0;
    auto moved = shifted.begin();
    for (const Insertion& insertion : insertions) {
        for (; moved != shifted.end() && moved->first <= insertion.at; ++moved)
            moved->first += shift;
        kept.append(text, copied, insertion.at - copied);
        kept.append(insertion.text);
        copied = insertion.at + insertion.erase;
        shift += insertion.text.size() - insertion.erase;
    }
    for (; moved != shifted.end(); ++moved)
        moved->first += shift;
    kept.append(text, copied, std::string::npos);
    text = std::move(kept);
}

// The ids on the start tags of `text`, as read.
std::vector<std::string> IdsIn(const std::string& text)
{
    std::vector<std::string> ids;
    for (size_t at = text.find(" id=\""); at != std::string::npos; at = text.find(" id=\"", at + 1)) {
        const size_t end = text.find('"', at + 5);
        if (end == std::string::npos)
            break;
        ids.push_back(Unescaped(std::string_view(text).substr(at + 5, end - at - 5)));
    }
    return ids;
}

// The first `from` of `text` written as `to`.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = from.empty() ? std::string::npos : text.find(from);
    if (at != std::string::npos && from != to)
        text.replace(at, from.size(), to);
}

// `text` (an element of open content as it read) without the ids of
// `placed`: an element inside what it named that is still written where it
// stands has its id there, and a document holds an id once.
std::string WithoutIds(const std::string& text, const std::unordered_set<std::string>& placed)
{
    std::string kept;
    size_t copied = 0;
    for (size_t at = text.find(" id=\""); at != std::string::npos; at = text.find(" id=\"", at + 1)) {
        const size_t end = text.find('"', at + 5);
        if (end == std::string::npos)
            break;
        if (!placed.count(Unescaped(std::string_view(text).substr(at + 5, end - at - 5))))
            continue;
        kept.append(text, copied, at - copied);
        copied = end + 1;
    }
    if (copied == 0)
        return text;
    kept.append(text, copied, std::string::npos);
    return kept;
}

// Writes each element of open content in `text` that names an element no
// longer written (its id not in `placed`) as it read, with what it named, so
// that the text reads as it was read; and each id once in the document: an
// element named that is inside what another such element holds now is
// referred to there, its own reference kept as written, and of two that
// hold the same elements, the first holds their ids.
void HoldGoneAsRead(std::string& text, const std::vector<StringChannel::NamingElement>& namings,
                    const std::unordered_set<std::string>& placed)
{
    std::vector<const StringChannel::NamingElement*> gone;
    std::vector<std::vector<std::string>> inside; // the ids each holds as read
    std::unordered_set<std::string> held;         // the ids one of them holds
    // One that is not written (it was inside what the user deleted) holds nothing.
    for (const StringChannel::NamingElement& naming : namings)
        if (!placed.count(naming.id) && text.find(naming.written) != std::string::npos) {
            gone.push_back(&naming);
            inside.push_back(IdsIn(naming.asRead));
            for (const std::string& id : inside.back())
                if (id != naming.id && !placed.count(id))
                    held.insert(id);
        }
    std::unordered_set<std::string> written = placed;
    for (size_t i = 0; i < gone.size(); ++i) {
        if (held.count(gone[i]->id))
            continue;
        ReplaceFirst(text, gone[i]->written, WithoutIds(gone[i]->asRead, written));
        written.insert(inside[i].begin(), inside[i].end());
    }
}

struct ReadFault {
    std::string message;
    int line = 0;
};

// The alternatives of a choice gSOAP names as "ov:Content|ov:Lang|ov:Ref",
// as a sentence lists them: "<ov:Content>, <ov:Lang> or <ov:Ref>".
std::string ChoiceAlternatives(const std::string& tags)
{
    std::string text;
    for (size_t from = 0; from <= tags.size();) {
        const size_t bar = std::min(tags.find('|', from), tags.size());
        text += from == 0 ? "" : bar == tags.size() ? " or " : ", ";
        text += "<" + tags.substr(from, bar - from) + ">";
        from = bar + 1;
    }
    return text;
}

// What gSOAP's error code and the place it stopped at say, in a sentence that
// names the element at fault, and that element's line.
ReadFault DescribeReadError(struct soap* ctx, const StringChannel& ch, size_t stop)
{
    const ConformedText& input = ch.input;
    ReadFault fault;
    const auto at = [&](const ConformedElement* element, std::string message) {
        fault.message = std::move(message);
        fault.line = element ? element->line : LineOfLastTag(input, stop);
        return fault;
    };
    const ConformedElement* last = ElementAt(input, stop == 0 ? 0 : stop - 1);
    const std::string lastName = last ? NameOf(input, *last) : std::string("<?>");
    switch (ctx->error) {
    case SOAP_TAG_MISMATCH: {
        if (ch.unknownElement) {
            const ConformedElement* unknown = ElementAt(input, ch.unknownAt == 0 ? 0 : ch.unknownAt - 1);
            const ConformedElement* parent = unknown ? Parent(input, *unknown) : nullptr;
            if (unknown && parent)
                return at(unknown, NameOf(input, *parent) + " does not take the element " + NameOf(input, *unknown) +
                                       " here: it is not one of its elements, it comes out of order or once too "
                                       "often, or it is a second alternative where one is taken");
        }
        if (last && last == input.elements.data())
            return at(last, "the root element " + lastName + " is not the root of this kind of document");
        return at(last, "the element " + lastName + " is not expected here");
    }
    case SOAP_NO_TAG: {
        const ConformedElement* open = EnclosingElement(input, stop);
        const std::string name = open ? NameOf(input, *open) : lastName;
        return at(open ? open : last, "the element " + name + " ends without an element it must hold");
    }
    case SOAP_TYPE:
        if (!ch.unexpectedType.empty()) {
            const size_t typed = ch.unexpectedTypeAt;
            const ConformedElement* element = ElementAt(input, typed == 0 ? 0 : typed - 1);
            const std::string name = element ? NameOf(input, *element) : lastName;
            // gSOAP may have read a type of another namespace under a prefix
            // of the first pass's own: the message names it as the text does.
            std::string type = ch.unexpectedType;
            if (element) {
                const std::string_view tag = StartTagOf(input, *element);
                const size_t typeAt = tag.find(" xsi:type=\"");
                if (typeAt != std::string_view::npos) {
                    const size_t begin = typeAt + 11;
                    type = std::string(tag.substr(begin, tag.find('"', begin) - begin));
                }
            }
            return at(element, "the element " + name + " has xsi:type=\"" + type +
                                   "\", which is neither its type nor one derived from it");
        }
        [[fallthrough]];
    case SOAP_LENGTH:
    case SOAP_PATTERN:
    case SOAP_FIXED:
    case SOAP_EMPTY: {
        if (NotedOf(input, ch, last) && NotedPresent(ctx, ch))
            return at(last, NotedValueFault(ctx, ch, lastName));
        const char* what = ctx->error == SOAP_TYPE     ? "is not a value of its type (a name outside its list, or "
                                                         "not a number in decimal digits)"
                           : ctx->error == SOAP_LENGTH ? "is longer, shorter, larger or smaller than its type allows"
                                                       : "is not a value its type allows";
        if (last && InStartTag(input, *last, stop))
            return at(last, "an attribute of the element " + lastName + " " + what);
        return at(last, "the text of the element " + lastName + " " + what);
    }
    case SOAP_END_TAG: {
        // gSOAP met text where the element it reads takes elements only.
        const ConformedElement* holder = EnclosingElement(input, stop);
        if (const int textLine = holder ? TextLineOf(ch, *holder) : 0; textLine > 0) {
            fault.message = "the element " + NameOf(input, *holder) + " holds text, but it takes elements only";
            fault.line = textLine;
            return fault;
        }
        return at(holder ? holder : last, "the element " + (holder ? NameOf(input, *holder) : lastName) +
                                              " does not end where its content ends");
    }
    case SOAP_NULL:
        return at(last, "the element " + lastName + " is nil (xsi:nil) where a value is required");
    case SOAP_OCCURS: {
        const ConformedElement* ended = ElementEndedBy(input, stop);
        const ConformedElement* element = ended && ended->end + 1 >= stop ? ended : last;
        const std::string name = element ? NameOf(input, *element) : lastName;
        if (!ch.occursNoted)
            return at(element, "the element " + name + " lacks an element it requires");
        const std::string child = "<" + ch.occursTag + ">";
        if (ch.occursTooOften)
            return at(element, "the element " + name + " holds the element " + child + " more often than it may");
        if (ch.occursTag.empty())
            return at(element, "the element " + name + " lacks the element of its choice, which it requires");
        if (ch.occursTag.find('|') != std::string::npos)
            return at(element, "the element " + name + " lacks the element of its choice, " +
                                   ChoiceAlternatives(ch.occursTag) + ", which it requires");
        const ConformedElement* held = element ? ChildNamed(input, *element, child) : nullptr;
        if (held && IsNil(input, *held))
            return at(element, "the element " + child + " of " + name +
                                   " is nil (xsi:nil), but it is required and so counts as missing");
        if (held)
            return at(element, "the element " + name + " lacks the element " + child +
                                   ", which it requires: the one it holds was taken for another of its elements, one "
                                   "that may be any element");
        return at(element, "the element " + name + " lacks the element " + child + ", which it requires");
    }
    case SOAP_REQUIRED:
        if (NotedOf(input, ch, last) && ch.noted.attribute && !NotedPresent(ctx, ch))
            return at(last, "the element " + lastName + " lacks the attribute " + std::string(ch.noted.attribute) +
                                ", which it requires");
        return at(last, "the element " + lastName + " lacks an attribute it requires");
    case SOAP_PROHIBITED:
        return at(last, "the element " + lastName + " has an attribute it may not have");
    case SOAP_LEVEL:
        return at(last, "the element " + lastName + " is nested deeper than a document may go");
    case SOAP_DUPLICATE_ID:
        return at(last, "the id of the element " + lastName + " is also the id of another element");
    case SOAP_MISSING_ID:
    case SOAP_HREF:
        return at(last, "a reference (href) of the document names no element of its kind");
    case SOAP_EOM:
        return at(last, "there was not enough memory to read the document");
    case SOAP_UTF_ERROR:
        return at(last, "the text of the element " + lastName + " is not valid UTF-8");
    case SOAP_EOF:
        return at(last, "the text ends inside the element " + lastName);
    case SOAP_SYNTAX_ERROR:
        return at(last, "the element " + lastName + " is not XML the document's reader takes");
    default:
        break;
    }
    // The runtime's own report speaks of its protocol, not of the document.
    return at(last, "the element " + lastName + " does not read (fault " + std::to_string(ctx->error) + ")");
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
    // The objects named by id go with the objects themselves.
    if (StringChannel* ch = Channel(m_ctx)) {
        ch->namedIds.clear();
        ch->namedObjects.clear();
        ch->namingElements.clear();
    }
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

std::string DoubleText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // The shortest digits that read back, as "d.ddde+x".
    char scientific[32];
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const std::string_view form(scientific, static_cast<size_t>(written.ptr - scientific));
    const size_t e = form.find('e');
    const bool negative = form.front() == '-';
    std::string digits;
    for (char c : form.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);
    // The digits before the decimal point (none or fewer than none when the
    // value is below 1).
    const int whole = exponent + 1;
    const int count = static_cast<int>(digits.size());
    std::string text = negative ? "-" : "";
    if (whole > -6 && whole <= 21) {
        if (whole <= 0)
            text += "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
        else if (whole >= count)
            text += digits + std::string(static_cast<size_t>(whole - count), '0');
        else
            text += digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
        return text;
    }
    text += digits.substr(0, 1);
    if (count > 1)
        text += "." + digits.substr(1);
    const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    return text + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
}

void KeepIdsReadBy(struct soap* writer, struct soap* reader)
{
    StringChannel* to = Channel(writer);
    const StringChannel* from = reader ? Channel(reader) : nullptr;
    if (to && from && to != from) {
        to->namedIds = from->namedIds;
        to->namedObjects = from->namedObjects;
        to->namingElements = from->namingElements;
    }
}

std::shared_ptr<ReadIds> RemarksOf(const std::shared_ptr<ReadIds>& held)
{
    if (!held || !held->remarked)
        return nullptr;
    auto remarks = std::make_shared<ReadIds>();
    remarks->remarks = held->remarks;
    remarks->afterRoot = held->afterRoot;
    remarks->innerRemarks = held->innerRemarks;
    remarks->remarked = true;
    return remarks;
}

void ObserveReads(ReadObserver observer)
{
    g_readObserver = observer;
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
    if (const StringChannel* ch = Channel(ctx); ch && !ch->readError.empty())
        return ch->readError;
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

namespace {

// Fails the read when `element`, read as text only, holds an element, whose
// markup gSOAP would otherwise take as text or pass over.
int RefuseElementInside(struct soap* ctx, loomer::schema::StringChannel& ch,
                        const loomer::schema::ConformedElement* element)
{
    using namespace loomer::schema;
    const ConformedText& input = ch.input;
    if (!element)
        return SOAP_OK;
    const size_t next = static_cast<size_t>(element - input.elements.data()) + 1;
    if (next >= input.elements.size() || input.elements[next].start >= element->end)
        return SOAP_OK;
    if (ch.textOnlyFault.empty()) {
        const ConformedElement& child = input.elements[next];
        ch.textOnlyFault =
            "the element " + NameOf(input, *element) + " holds text only, but has the element " + NameOf(input, child);
        ch.textOnlyLine = child.line;
    }
    return ctx->error = SOAP_SYNTAX_ERROR;
}

// Where gSOAP stands in the plain text.
size_t ReadOffset(struct soap* ctx, const loomer::schema::StringChannel& ch)
{
    return ch.chunkStart + ctx->bufidx;
}

// The element whose start tag is the last one before `at`, where gSOAP
// stands. gSOAP reads forward, so the element is the one found last or one a
// few places after it: the search steps forward from there, gallops when the
// steps do not reach it, and searches the whole list only when gSOAP stands
// before it.
const loomer::schema::ConformedElement* ElementBefore(loomer::schema::StringChannel& ch, size_t at)
{
    using loomer::schema::ConformedElement;
    const size_t offset = at == 0 ? 0 : at - 1;
    const auto& elements = ch.input.elements;
    if (ch.cursor >= elements.size() || elements[ch.cursor].start > offset) {
        const ConformedElement* found = ElementAt(ch.input, offset);
        if (found)
            ch.cursor = static_cast<size_t>(found - elements.data());
        return found;
    }
    // elements[low] starts at or before the offset; elements[high], when
    // there is one, after it.
    constexpr size_t kSteps = 4;
    size_t low = ch.cursor;
    for (size_t i = 0; i < kSteps; ++i) {
        if (low + 1 >= elements.size() || elements[low + 1].start > offset) {
            ch.cursor = low;
            return &elements[low];
        }
        ++low;
    }
    size_t step = 1;
    size_t high = low + step;
    while (high < elements.size() && elements[high].start <= offset) {
        low = high;
        step *= 2;
        high = low + step;
    }
    high = std::min(high, elements.size());
    const auto after = std::upper_bound(elements.begin() + static_cast<std::ptrdiff_t>(low) + 1,
                                        elements.begin() + static_cast<std::ptrdiff_t>(high), offset,
                                        [](size_t o, const ConformedElement& e) { return o < e.start; });
    ch.cursor = static_cast<size_t>(after - elements.begin()) - 1;
    return &elements[ch.cursor];
}

// Notes a value read for the sentence of the read, should it fail: where
// gSOAP stood and which value it read.
void NoteValue(loomer::schema::StringChannel& ch, size_t at, const char* attribute, int kind)
{
    ch.noted.at = at;
    ch.noted.attribute = attribute;
    ch.noted.kind = kind;
}

// The content of the element whose start tag ends right before `at`, when
// the plain text shows it as text alone up to the end tag that follows (the
// first markup after a start tag that is an end tag is the element's own).
// False for the empty form, for content that holds markup (an element, a
// comment) and for a place not right after a start tag: only those need the
// element looked up. Attribute values and text escape '>'.
bool TextAloneAfter(const loomer::schema::ConformedText& input, size_t at, std::string_view& content)
{
    const std::string& text = input.text;
    if (at < 2 || at >= text.size() || text[at - 1] != '>' || text[at - 2] == '/' || text[at - 2] == '-' ||
        text[at - 2] == '?' || text[at - 2] == ']')
        return false;
    const char* begin = text.data() + at;
    const auto* markup = static_cast<const char*>(std::memchr(begin, '<', text.size() - at));
    if (!markup || markup + 1 == text.data() + text.size() || markup[1] != '/')
        return false;
    content = std::string_view(begin, static_cast<size_t>(markup - begin));
    return true;
}

// Whether the element whose end tag ends right before `at` held text alone,
// as the plain text shows: the markup before its end tag is its own start
// tag, not in the empty form. False where that does not show. A comment or
// an instruction may hold '<' and '>' as written, but it ends in "-->" or
// "?>" after any '>' it holds, so a '<' of one never passes for a start tag
// whose '>' is the last one before the end tag.
bool TextAloneBefore(const loomer::schema::ConformedText& input, size_t at)
{
    const std::string& text = input.text;
    if (at < 2 || at > text.size() || text[at - 1] != '>')
        return false;
    const char* base = text.data();
    const auto* endTag = static_cast<const char*>(memrchr(base, '<', at - 1));
    if (!endTag || endTag[1] != '/')
        return false;
    const auto* startTag = static_cast<const char*>(memrchr(base, '<', static_cast<size_t>(endTag - base)));
    if (!startTag || startTag[1] == '/' || startTag[1] == '!' || startTag[1] == '?')
        return false;
    const auto* startEnd = static_cast<const char*>(memrchr(startTag, '>', static_cast<size_t>(endTag - startTag)));
    return startEnd && std::memchr(startTag, '>', static_cast<size_t>(startEnd - startTag)) == nullptr &&
           startEnd[-1] != '/' && startEnd[-1] != '-' && startEnd[-1] != '?';
}

} // namespace

// Called by the text readers of every binding right after an element's
// start tag.
extern "C" int loomer_text_only(struct soap* ctx)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return SOAP_OK;
    const size_t at = ReadOffset(ctx, *ch);
    if (std::string_view content; TextAloneAfter(ch->input, at, content))
        return SOAP_OK;
    return RefuseElementInside(ctx, *ch, ElementBefore(*ch, at));
}

// Called by the readers of a whole text element right after its end tag.
extern "C" int loomer_text_only_read(struct soap* ctx)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return SOAP_OK;
    const size_t at = ReadOffset(ctx, *ch);
    if (TextAloneBefore(ch->input, at))
        return SOAP_OK;
    return RefuseElementInside(ctx, *ch, ElementEndedBy(ch->input, at));
}

namespace {

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a text of the plain form (which writes a carriage return in text
// as a reference) begins or ends with a blank.
bool BlankAround(std::string_view text)
{
    if (text.empty())
        return false;
    if (IsBlankByte(text.front()) || IsBlankByte(text.back()))
        return true;
    constexpr std::string_view kReturn = "&#xD;";
    return text.substr(0, kReturn.size()) == kReturn ||
           (text.size() >= kReturn.size() && text.substr(text.size() - kReturn.size()) == kReturn);
}

} // namespace

// Called by the readers of every binding for an attribute that fails:
// absent where it is required, or refused by its conversion. An attribute
// that reads well is not told at all, so the value noted is that of the
// attribute at fault. `name` is the reader's own text, which lives as long
// as the program.
extern "C" int loomer_attribute_refused(struct soap* ctx, const char* name, int kind)
{
    using namespace loomer::schema;
    if (StringChannel* ch = Channel(ctx); ch && ch->reading)
        NoteValue(*ch, ReadOffset(ctx, *ch), name, kind);
    return 1;
}

// Called by the readers of every binding for a name, number or boolean
// whose attribute value begins with a blank, which would be passed over by
// its conversion (one after the value fails it, as it reads to the end).
extern "C" const char* loomer_attribute_blank(struct soap* ctx, const char* name, int kind, const char* value)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return value;
    NoteValue(*ch, ReadOffset(ctx, *ch), name, kind);
    ctx->error = SOAP_TYPE;
    return nullptr;
}

// Called by the readers of every binding where a count of an element's
// children fails.
extern "C" int loomer_occurs(struct soap* ctx, const char* tag, int kind)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (ch && ch->reading && !ch->occursNoted) {
        ch->occursNoted = true;
        ch->occursTag = tag ? tag : "";
        ch->occursTooOften = kind == 1;
    }
    return 1;
}

namespace {

// Fails the read with the type error for the xsi:type of the element just
// begun, noted for the sentence of the read.
int RefuseType(struct soap* ctx)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (ch && ch->reading && ch->unexpectedType.empty()) {
        ch->unexpectedType = ctx->type;
        ch->unexpectedTypeAt = ReadOffset(ctx, *ch);
    }
    return ctx->error = SOAP_TYPE;
}

// The built-in schema type each simple type of the schema namespace is
// derived from by restriction (those not named derive from none the
// documents use).
const char* BaseOfSchemaType(std::string_view local)
{
    static const std::pair<std::string_view, const char*> bases[] = {
        {"normalizedString", "string"},
        {"token", "normalizedString"},
        {"language", "token"},
        {"Name", "token"},
        {"NMTOKEN", "token"},
        {"NCName", "Name"},
        {"ID", "NCName"},
        {"IDREF", "NCName"},
        {"ENTITY", "NCName"},
        {"integer", "decimal"},
        {"nonPositiveInteger", "integer"},
        {"negativeInteger", "nonPositiveInteger"},
        {"long", "integer"},
        {"int", "long"},
        {"short", "int"},
        {"byte", "short"},
        {"nonNegativeInteger", "integer"},
        {"unsignedLong", "nonNegativeInteger"},
        {"unsignedInt", "unsignedLong"},
        {"unsignedShort", "unsignedInt"},
        {"unsignedByte", "unsignedShort"},
        {"positiveInteger", "nonNegativeInteger"},
    };
    for (const auto& [derived, base] : bases)
        if (derived == local)
            return base;
    return nullptr;
}

} // namespace

// Called by the readers of every binding right after an element's start tag
// that carries an xsi:type.
extern "C" int loomer_unexpected_type(struct soap* ctx, const char* names)
{
    using namespace loomer::schema;
    if (StringChannel* ch = Channel(ctx); ch && ch->reading && !ch->referring.empty()) {
        if (const ConformedElement* element = ElementBefore(*ch, ReadOffset(ctx, *ch))) {
            const size_t index = static_cast<size_t>(element - ch->input.elements.data());
            if (ch->referring.count(index))
                ch->kinds.emplace(index, names);
        }
    }
    if (!*ctx->type)
        return 0;
    for (const char* name = names; *name;) {
        const char* end = std::strchr(name, ' ');
        const std::string one = end ? std::string(name, end) : std::string(name);
        if (soap_match_tag(ctx, ctx->type, one.c_str()) == SOAP_OK)
            return 0;
        name = end ? end + 1 : name + one.size();
    }
    return RefuseType(ctx);
}

// Called by the readers of texts, names and numbers right after an
// element's start tag that carries an xsi:type: it names the element's own
// type or a schema type derived from it, or the read fails.
extern "C" int loomer_unexpected_simple_type(struct soap* ctx, const char* expected)
{
    if (soap_match_tag(ctx, ctx->type, expected) == SOAP_OK)
        return 0;
    const std::string_view wanted(expected);
    const std::string_view given(ctx->type);
    const size_t colon = given.find(':');
    if (wanted.substr(0, 4) == "xsd:" && colon != std::string_view::npos) {
        // A schema type derived from the expected one.
        std::string local(given.substr(colon + 1));
        if (soap_match_tag(ctx, ctx->type, ("xsd:" + local).c_str()) == SOAP_OK) {
            for (const char* base = BaseOfSchemaType(local); base; base = BaseOfSchemaType(base))
                if (wanted.substr(4) == base)
                    return 0;
        }
    }
    return RefuseType(ctx);
}

// Called by the readers of an element whose content is one choice, right
// after its start tag.
extern "C" int loomer_blank_content(struct soap* ctx)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return 0;
    // Most such elements hold their choice: gSOAP's buffer shows a child's
    // start tag after the blanks, and nothing need be looked up.
    for (size_t i = ctx->bufidx; i < ctx->buflen; ++i) {
        const char c = ctx->buf[i];
        if (IsBlankByte(c))
            continue;
        if (c == '<' && i + 1 < ctx->buflen && ctx->buf[i + 1] != '/')
            return 0;
        break;
    }
    const ConformedElement* element = ElementBefore(*ch, ReadOffset(ctx, *ch));
    if (!element)
        return 0;
    std::string_view content = ContentOf(ch->input, *element);
    constexpr std::string_view kReturn = "&#xD;";
    while (!content.empty()) {
        if (IsBlankByte(content.front()))
            content.remove_prefix(1);
        else if (content.substr(0, kReturn.size()) == kReturn)
            content.remove_prefix(kReturn.size());
        else
            return 0;
    }
    return 1;
}

// Called by the readers of names, numbers and booleans right after the
// element's start tag, for the element's text.
extern "C" const char* loomer_exact_text(struct soap* ctx, int kind)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return soap_value(ctx);
    const size_t at = ReadOffset(ctx, *ch);
    std::string_view content;
    if (!TextAloneAfter(ch->input, at, content)) {
        const ConformedElement* element = ElementBefore(*ch, at);
        if (RefuseElementInside(ctx, *ch, element))
            return nullptr;
        if (!element)
            return soap_value(ctx);
        content = ContentOf(ch->input, *element);
    }
    const char* value = soap_value(ctx);
    NoteValue(*ch, at, nullptr, kind);
    if (BlankAround(content)) {
        ctx->error = SOAP_TYPE;
        return nullptr;
    }
    return value;
}

// Called by the writers of every binding for a double, in place of gSOAP's
// own conversion, which writes 17 significant digits.
extern "C" const char* loomer_double2s(struct soap* ctx, double value)
{
    const std::string text = loomer::schema::DoubleText(value);
    const size_t length = std::min(text.size(), sizeof ctx->tmpbuf - 1);
    std::memcpy(ctx->tmpbuf, text.data(), length);
    ctx->tmpbuf[length] = '\0';
    return ctx->tmpbuf;
}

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
    const bool named = tag && *tag != '-';
    std::string_view kept = named ? ContentOf(input, *element)
                                  : std::string_view(input.text).substr(element->start, element->end - element->start);
    // Of an element a member names, only the content is open: its start
    // tag is the writer's, which writes an id open content names back on it.
    ch->openContent.emplace_back(
        named ? (kept.empty() ? element->end : static_cast<size_t>(kept.data() - input.text.data())) : element->start,
        element->end);
    std::string full; // the start tags gSOAP read shortened, in full again
    if ((!input.fullStartTags.empty() || !input.references.empty()) && !kept.empty()) {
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
    // Its start tag is the writer's: an id it has goes with the text.
    if (named && !ch->input.references.empty())
        if (std::string id = IdAttribute(StartTagOf(input, *element)); !id.empty())
            ch->literalIds.emplace(copy, std::move(id));
    return p;
}

// Called by the writer of every class before it starts an element, with
// the ids its object holds: an id read on its element that open content
// names is written on it again, and the ids of elements of simple content
// inside it are put on them once the text is written.
extern "C" int loomer_embedded_id(struct soap* ctx, int id, const void* object, int type,
                                  const loomer::schema::ReadIds* ids)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (ids && ids->remarked && ch && ch->output)
        ch->remarksAt.emplace_back(ch->output->size() + ctx->bufidx, ids);
    if (ids && ch && ch->output && !ch->namedIds.empty()) {
        if (!ids->own.empty() && ch->namedIds.count(ids->own))
            PlaceId(ctx, *ch, ids->own);
        if (!ids->inner.empty())
            ch->innerIdsAt.emplace_back(ch->output->size() + ctx->bufidx, ids);
    }
    return soap_embedded_id(ctx, id, object, type);
}

// Called by the reader of every class once it has entered its object: the
// object read from an element that a reference names, or that holds one,
// holds the ids read there (the same ones when a reader of a derived kind
// enters it again).
extern "C" void loomer_hold_ids(struct soap* ctx, std::shared_ptr<loomer::schema::ReadIds>* held)
{
    using namespace loomer::schema;
    StringChannel* ch = Channel(ctx);
    if (!ch || !ch->reading)
        return;
    const bool remarked = HasRemarks(ch->input);
    if (ch->targetStarts.empty() && !remarked)
        return;
    // gSOAP reads no ids of a document that is not a SOAP message: the
    // element is the one whose start tag was just read.
    const size_t at = ch->chunkStart + ctx->bufidx;
    const ConformedElement* element = ElementAt(ch->input, at == 0 ? 0 : at - 1);
    if (!element)
        return;
    const size_t index = static_cast<size_t>(element - ch->input.elements.data());
    std::shared_ptr<ReadIds>* ids = nullptr;
    const auto target = std::lower_bound(ch->targetStarts.begin(), ch->targetStarts.end(), element->start);
    if (target != ch->targetStarts.end() && *target < element->end)
        ids = &ch->holders[index];
    if (remarked) {
        std::shared_ptr<ReadIds>& all = ch->remarkHolders[index];
        if (!all)
            all = ids && *ids ? *ids : std::make_shared<ReadIds>();
        if (ids)
            *ids = all;
        ids = &all;
    }
    if (!ids)
        return;
    if (!*ids)
        *ids = std::make_shared<ReadIds>();
    (*ids)->remarked = remarked;
    *held = *ids;
}

// Called by the writer of an element a member names as open content, with
// the text of its content.
extern "C" void loomer_literal_id(struct soap* ctx, const char* content)
{
    using namespace loomer::schema;
    if (StringChannel* ch = Channel(ctx); ch && ch->output && !ch->namedObjects.empty())
        PlaceNamedId(ctx, *ch, content, kLiteralType);
}

namespace loomer::schema {

namespace detail {

int FinishWrite(struct soap* ctx, int rc)
{
    return rc != SOAP_OK ? rc : ctx->error;
}

int FinishRead(struct soap* ctx, int rc)
{
    StringChannel* ch = Channel(ctx);
    // A reference to an element of another kind is the first fault of a
    // read: what its reader met after it (text where it takes elements,
    // an element it does not take) follows from it.
    if (ch->refusal.empty()) {
        if (const ConformedElement* other = ReferenceOfAnotherKind(*ch)) {
            ch->lastLine = other->line;
            ch->readError = "a reference (href) of the document names no element of its kind";
            return ctx->error = SOAP_HREF;
        }
    }
    // An unknown child is the first fault of such a read; what gSOAP met
    // after it follows from it, so the read reports the tag mismatch.
    if (ch->unknownElement)
        rc = ctx->error = SOAP_TAG_MISMATCH;
    if (!ch->textOnlyFault.empty()) {
        ch->lastLine = ch->textOnlyLine;
        ch->readError = ch->textOnlyFault;
        return ctx->error = SOAP_SYNTAX_ERROR;
    }
    if (rc == SOAP_OK) {
        if (const ConformedElement* bare = TypedBareReference(*ch)) {
            ch->lastLine = bare->line;
            ch->readError = BareReferenceFault(*ch, *bare);
            return ctx->error = SOAP_SYNTAX_ERROR;
        }
        NoteNamedIds(*ch);
        if (HasRemarks(ch->input))
            KeepRemarks(*ch);
    }
    if (rc == SOAP_OK || !ch->refusal.empty())
        return rc;
    // Only a failed read needs its line and its sentence.
    const size_t stop = std::min(ch->input.text.size(), ch->chunkStart + ctx->bufidx);
    ReadFault fault = DescribeReadError(ctx, *ch, stop);
    ch->lastLine = fault.line;
    ch->readError = std::move(fault.message);
    return rc;
}

int AttachInput(struct soap* ctx, const std::string& text)
{
    if (g_readObserver)
        g_readObserver(text);
    StringChannel* ch = Channel(ctx);
    ch->readPos = 0;
    ch->chunkStart = 0;
    ch->unknownElement = false;
    ch->unknownAt = 0;
    ch->textOnlyFault.clear();
    ch->textOnlyLine = 0;
    ch->openContent.clear();
    ch->kinds.clear();
    ch->referring.clear();
    ch->namedIds.clear();
    ch->namedObjects.clear();
    ch->holders.clear();
    ch->remarkHolders.clear();
    ch->targetStarts.clear();
    ch->literalIds.clear();
    ch->namingElements.clear();
    ch->noted.at = 0;
    ch->cursor = 0;
    ch->occursNoted = false;
    ch->unexpectedType.clear();
    ch->lastLine = 0;
    ch->refusal.clear();
    ch->readError.clear();
    ch->source = &text;
    if (!ConformDocument(text, ch->input)) {
        ch->refusal = ch->input.error;
        ch->lastLine = ch->input.errorLine;
        return ctx->error = SOAP_SYNTAX_ERROR;
    }
    for (const ResolvedReference& r : ch->input.references) {
        ch->referring.insert(r.element);
        ch->referring.insert(r.target);
        if (r.target < ch->input.elements.size())
            ch->targetStarts.push_back(ch->input.elements[r.target].start);
    }
    std::sort(ch->targetStarts.begin(), ch->targetStarts.end());
    ch->reading = true;
    return SOAP_OK;
}

void AttachOutput(struct soap* ctx, std::string& out)
{
    StringChannel* ch = Channel(ctx);
    ch->output = &out;
    ch->placedIds.clear();
    ch->refusal.clear();
    ch->readError.clear();
}

void Detach(struct soap* ctx)
{
    StringChannel* ch = Channel(ctx);
    if (ch->output && ctx->error == SOAP_OK && !ch->remarksAt.empty())
        PlaceRemarks(*ch->output, ch->remarksAt, ch->innerIdsAt);
    if (ch->output && ctx->error == SOAP_OK && !ch->innerIdsAt.empty())
        PlaceInnerIds(*ch->output, ch->innerIdsAt, ch->namedIds, ch->placedIds);
    if (ch->output && ctx->error == SOAP_OK)
        HoldGoneAsRead(*ch->output, ch->namingElements, ch->placedIds);
    ch->placedIds.clear();
    ch->innerIdsAt.clear();
    ch->remarksAt.clear();
    ch->holders.clear();
    ch->remarkHolders.clear();
    ch->targetStarts.clear();
    ch->literalIds.clear();
    ch->reading = false;
    ch->output = nullptr;
    ch->source = nullptr;
    // The plain form of the text read is needed only while reading: a large
    // document that failed to read is not held again while it is shown.
    // Swapped out, so that its buffers go with it (assigning an empty text
    // would keep their capacity).
    ConformedText released;
    std::swap(ch->input, released);
}

} // namespace detail
} // namespace loomer::schema
