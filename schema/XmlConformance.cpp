#include "schema/XmlConformance.h"

#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/entities.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "schema/FastConformance.h"
#include "schema/SoapContext.h"
#include "schema/XmlDeclaration.h"

namespace loomer::schema {

namespace {

constexpr std::string_view kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
// More attributes than any element of the documents declares: gSOAP reads
// such a start tag without those it would not look up (see FullStartTag).
constexpr int kManyAttributes = 64;

// How deep elements may nest. libxml2 stops at 256 unless told otherwise;
// the readers take what gSOAP takes.
constexpr unsigned kDeepestNesting = 10000;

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

// The escapes the plain text uses: the markup characters always, and the
// white space that a reader would otherwise normalise. Every byte of a read
// passes through here: the characters that need no escape are skipped by a
// table, a byte at a time (1: escaped everywhere; 2: in attribute values only).
constexpr auto kEscaped = [] {
    std::array<unsigned char, 256> table{};
    table['&'] = table['<'] = table['>'] = table['\r'] = 1;
    table['"'] = table['\t'] = table['\n'] = 2;
    return table;
}();

std::string_view EscapeOf(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':
        return "&#xD;";
    case '"':
        return "&quot;";
    case '\t':
        return "&#x9;";
    default:
        return "&#xA;";
    }
}

// Appends `s` with those escapes.
void AppendEscaped(std::string& out, std::string_view s, bool attribute)
{
    const unsigned char mask = attribute ? 3 : 1;
    const char* const data = s.data();
    const size_t size = s.size();
    size_t run = 0;
    for (size_t i = 0; i < size; ++i) {
        if (!(kEscaped[static_cast<unsigned char>(data[i])] & mask))
            continue;
        out.append(data + run, i - run);
        out.append(EscapeOf(data[i]));
        run = i + 1;
    }
    out.append(data + run, size - run);
}

// Writes a short stretch of the plain text in one append, through a buffer
// of its own: a start tag of the common kind is a dozen pieces, and each
// append to a long text costs more than its few bytes.
class PieceWriter {
public:
    explicit PieceWriter(std::string& text) : m_text(text) {}
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;
    ~PieceWriter() { Flush(); }

    void Put(std::string_view s)
    {
        if (s.size() > kSize - m_size) {
            Flush();
            if (s.size() > kSize) {
                m_text.append(s);
                return;
            }
        }
        std::memcpy(m_buffer + m_size, s.data(), s.size());
        m_size += s.size();
    }
    void Put(char c)
    {
        if (m_size == kSize)
            Flush();
        m_buffer[m_size++] = c;
    }
    // As AppendEscaped writes it.
    void PutEscaped(std::string_view s, bool attribute)
    {
        const unsigned char mask = attribute ? 3 : 1;
        size_t run = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (!(kEscaped[static_cast<unsigned char>(s[i])] & mask))
                continue;
            Put(s.substr(run, i - run));
            Put(EscapeOf(s[i]));
            run = i + 1;
        }
        Put(s.substr(run));
    }
    void Flush()
    {
        m_text.append(m_buffer, m_size);
        m_size = 0;
    }

private:
    static constexpr size_t kSize = 256;
    std::string& m_text;
    char m_buffer[kSize];
    size_t m_size = 0;
};

// libxml2 compares each attribute of a start tag with every one before it,
// which takes seconds for tens of thousands. A start tag of very many plain
// attributes (without a prefix, not declaring a namespace) is handed to it
// without them: they are checked here as libxml2 checks them (name, quotes,
// white space, characters and references), their values normalised as it
// normalises them, their names compared through a hash set, and they are put
// back in their places when the element starts. Only what can be checked
// exactly is taken out: a UTF-8 text without a document type declaration,
// names of ASCII letters, digits, '_', '-' and '.', values of characters
// and of references to characters and the predefined entities. Anything
// else stays for libxml2, and a text refused this way is read again as
// written, so that its error and line are libxml2's own.

struct PlainAttribute {
    std::string_view name;
    std::string value; // as libxml2 normalises it
    size_t position;   // among the attributes of its start tag
};

// A namespace declaration taken out of a start tag: one whose prefix no
// element or attribute of the text is named under (see TakeOutPlainAttributes).
struct TakenOutDeclaration {
    std::string_view prefix;
    std::string uri; // as libxml2 normalises it
    size_t position; // among the declarations of its start tag
};

struct Span {
    size_t begin, end;
};

struct TakenOutTag {
    size_t ordinal; // of the start tag in the text, from 0
    std::vector<PlainAttribute> attributes;
    std::vector<TakenOutDeclaration> declarations;
    // Where they stand in the text, until they are taken out.
    std::vector<Span> attributeSpans;
    std::vector<Span> declarationSpans;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsXmlChar(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The character a reference between '&' and ';' stands for, or 0.
uint32_t Referenced(std::string_view ref)
{
    static const std::pair<std::string_view, uint32_t> predefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [name, c] : predefined)
        if (ref == name)
            return c;
    if (ref.size() < 2 || ref[0] != '#')
        return 0;
    const bool hex = ref[1] == 'x';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 7)
        return 0;
    uint32_t c = 0;
    for (const char d : digits) {
        if (d >= '0' && d <= '9')
            c = c * (hex ? 16 : 10) + static_cast<uint32_t>(d - '0');
        else if (hex && d >= 'a' && d <= 'f')
            c = c * 16 + static_cast<uint32_t>(d - 'a' + 10);
        else if (hex && d >= 'A' && d <= 'F')
            c = c * 16 + static_cast<uint32_t>(d - 'A' + 10);
        else
            return 0;
    }
    return IsXmlChar(c) ? c : 0;
}

// The value of an attribute as libxml2 reads it without a DTD: references
// replaced, each white space character a space. False for anything it
// might refuse.
bool NormalisedValue(std::string_view raw, std::string& value)
{
    value.clear();
    for (size_t i = 0; i < raw.size();) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c == '&') {
            const size_t semi = raw.find(';', i);
            const uint32_t referenced =
                semi == std::string_view::npos ? 0 : Referenced(raw.substr(i + 1, semi - i - 1));
            if (!referenced)
                return false;
            xmlChar utf8[4];
            value.append(reinterpret_cast<const char*>(utf8),
                         static_cast<size_t>(xmlCopyCharMultiByte(utf8, static_cast<int>(referenced))));
            i = semi + 1;
            continue;
        }
        if (IsBlank(static_cast<char>(c))) {
            value += ' ';
            ++i;
            continue;
        }
        if (c < 0x80) {
            if (c < 0x20 || c == '<')
                return false;
            value += static_cast<char>(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length, its lowest value and its first bits.
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (!length || c >= 0xF8 || i + length > raw.size())
            return false;
        uint32_t decoded = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(raw[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            decoded = (decoded << 6) | (next & 0x3F);
        }
        const uint32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (decoded < lowest || !IsXmlChar(decoded))
            return false;
        value.append(raw.substr(i, length));
        i += length;
    }
    return true;
}

bool IsPlainName(std::string_view name)
{
    if (name.empty() || name.size() > 1000 || name == "xmlns")
        return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(name[0]))
        return false;
    for (const char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.')
            return false;
    return true;
}

// Whether some start tag may have more than kManyAttributes attributes: a
// stretch without '<' of more than that many '=', each attribute taking at
// least five characters. The text is looked at a window of that length at a
// time, from just after the last '<' in the window before.
bool MayHaveManyAttributes(const std::string& text)
{
    constexpr size_t kStretch = 5 * kManyAttributes;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (static_cast<size_t>(end - at) > kStretch) {
        if (const auto* last = static_cast<const char*>(memrchr(at, '<', kStretch + 1))) {
            at = last + 1;
            continue;
        }
        const auto* next = static_cast<const char*>(std::memchr(at, '<', static_cast<size_t>(end - at)));
        const char* const stop = next ? next : end;
        if (std::count(at, stop, '=') > kManyAttributes)
            return true;
        at = stop;
    }
    return false;
}

// Whether a text of single-byte line ends declares no other encoding than
// UTF-8.
bool DeclaredUtf8(const std::string& text)
{
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (text.compare(start, 5, "<?xml") != 0)
        return true;
    const size_t end = text.find("?>", start);
    if (end == std::string::npos)
        return false;
    const std::string_view declaration(text.data() + start, end - start);
    const size_t encoding = declaration.find("encoding");
    if (encoding == std::string_view::npos)
        return true;
    const size_t quote = declaration.find_first_of("\"'", encoding);
    const size_t close = quote == std::string_view::npos ? quote : declaration.find(declaration[quote], quote + 1);
    if (close == std::string_view::npos)
        return false;
    std::string name(declaration.substr(quote + 1, close - quote - 1));
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "UTF-8" || name == "UTF8";
}

// Whether libxml2 takes a namespace's name as a URI (it refuses a
// declaration of one it does not).
bool IsUri(const std::string& value)
{
    xmlURIPtr uri = xmlParseURI(value.c_str());
    if (!uri)
        return false;
    xmlFreeURI(uri);
    return true;
}

// The prefix of a qualified name; empty for none.
std::string_view PrefixOf(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// Reads the start tag at `at` (its '<'), noting in `tags` its plain
// attributes when it has very many, and the namespace declarations that may
// be taken out of it when it has very many; `at` is moved past it. The
// prefixes of its name and its attributes' names go to `used`. False when
// the tag is not one that can be read here.
bool TakeOutOfStartTag(const std::string& text, size_t& at, size_t ordinal, std::vector<TakenOutTag>& tags,
                       std::vector<std::string_view>& names, std::unordered_set<std::string_view>& used)
{
    const size_t size = text.size();
    size_t i = at + 1;
    const auto nameEnd = [&](size_t from) {
        while (from < size && !IsBlank(text[from]) && text[from] != '=' && text[from] != '/' && text[from] != '>' &&
               text[from] != '<' && text[from] != '"' && text[from] != '\'')
            ++from;
        return from;
    };
    i = nameEnd(i);
    if (i == at + 1)
        return false;
    if (const std::string_view prefix = PrefixOf(std::string_view(text.data() + at + 1, i - at - 1)); !prefix.empty())
        used.insert(prefix);
    TakenOutTag tag{ordinal, {}, {}, {}, {}};
    names.clear();
    std::string value;
    size_t position = 0;     // among the attributes that declare no namespace, as libxml2 counts them
    size_t declarations = 0; // among those that declare one
    std::vector<std::string_view> declaredPrefixes;
    for (;;) {
        const size_t blank = i;
        while (i < size && IsBlank(text[i]))
            ++i;
        if (i >= size)
            return false;
        if (text[i] == '>' || (text[i] == '/' && i + 1 < size && text[i + 1] == '>'))
            break;
        if (i == blank)
            return false; // an attribute must follow white space
        const size_t nameBegin = i;
        i = nameEnd(i);
        const std::string_view name(text.data() + nameBegin, i - nameBegin);
        if (name.empty())
            return false;
        while (i < size && IsBlank(text[i]))
            ++i;
        if (i >= size || text[i] != '=')
            return false;
        ++i;
        while (i < size && IsBlank(text[i]))
            ++i;
        if (i >= size || (text[i] != '"' && text[i] != '\''))
            return false;
        const size_t close = text.find(text[i], i + 1);
        if (close == std::string::npos)
            return false;
        const std::string_view raw(text.data() + i + 1, close - i - 1);
        if (raw.find('<') != std::string_view::npos)
            return false;
        i = close + 1;
        if (i < size && !IsBlank(text[i]) && text[i] != '>' && text[i] != '/')
            return false;
        if (name == "xmlns") {
            ++declarations;
            continue;
        }
        if (name.substr(0, 6) == "xmlns:") {
            // A declaration that is certainly one XML allows: a plain
            // prefix that is not reserved, bound to a URI that is not one
            // of XML's own.
            const std::string_view prefix = name.substr(6);
            declaredPrefixes.push_back(prefix);
            if (IsPlainName(prefix) && prefix.find('.') == std::string_view::npos &&
                (prefix.size() < 3 || (prefix[0] | 0x20) != 'x' || (prefix[1] | 0x20) != 'm' ||
                 (prefix[2] | 0x20) != 'l') &&
                raw.size() <= (1u << 16) && NormalisedValue(raw, value) && !value.empty() &&
                value != "http://www.w3.org/XML/1998/namespace" && value != "http://www.w3.org/2000/xmlns/" &&
                IsUri(value)) {
                tag.declarations.push_back({prefix, value, declarations});
                tag.declarationSpans.push_back({nameBegin, close + 1});
            }
            ++declarations;
            continue;
        }
        ++position;
        if (name.find(':') != std::string_view::npos) {
            used.insert(PrefixOf(name));
            continue;
        }
        // An unprefixed name: if some are taken out, libxml2 no longer
        // sees them all, so every one is compared here.
        names.push_back(name);
        if (IsPlainName(name) && raw.size() <= (1u << 20) && NormalisedValue(raw, value)) {
            tag.attributes.push_back({name, value, position - 1});
            tag.attributeSpans.push_back({nameBegin, close + 1});
        }
    }
    at = i;
    if (tag.attributes.size() <= static_cast<size_t>(kManyAttributes)) {
        tag.attributes.clear();
        tag.attributeSpans.clear();
    } else if (std::unordered_set<std::string_view>(names.begin(), names.end()).size() != names.size()) {
        return false;
    }
    if (tag.declarations.size() <= static_cast<size_t>(kManyAttributes)) {
        tag.declarations.clear();
        tag.declarationSpans.clear();
    } else if (std::unordered_set<std::string_view>(declaredPrefixes.begin(), declaredPrefixes.end()).size() !=
               declaredPrefixes.size()) {
        return false;
    }
    if (!tag.attributes.empty() || !tag.declarations.empty())
        tags.push_back(std::move(tag));
    return true;
}

// Blanks a span of `stripped`, keeping its line ends.
void Blank(std::string& stripped, const Span& span)
{
    for (size_t k = span.begin; k < span.end; ++k)
        if (stripped[k] != '\n')
            stripped[k] = ' ';
}

// Fills `stripped` (the text with the plain attributes of its start tags of
// very many taken out) and `tags` (what was taken out); false when the text
// is read as written.
bool TakeOutPlainAttributes(const std::string& text, std::string& stripped, std::vector<TakenOutTag>& tags)
{
    tags.clear();
    if (!MayHaveManyAttributes(text) || !DeclaredUtf8(text))
        return false;
    std::vector<std::string_view> names;
    std::unordered_set<std::string_view> used;
    size_t ordinal = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) {
        const auto skip = [&](size_t open, const char* close) {
            const size_t end = text.find(close, at + open);
            at = end == std::string::npos ? end : end + std::strlen(close);
            return end != std::string::npos;
        };
        bool read;
        if (text.compare(at, 4, "<!--") == 0)
            read = skip(4, "-->");
        else if (text.compare(at, 9, "<![CDATA[") == 0)
            read = skip(9, "]]>");
        else if (text.compare(at, 2, "<?") == 0)
            read = skip(2, "?>");
        else if (text.compare(at, 2, "<!") == 0)
            read = false; // a document type declaration
        else if (text.compare(at, 2, "</") == 0)
            read = skip(2, ">");
        else
            read = TakeOutOfStartTag(text, at, ordinal++, tags, names, used);
        if (!read)
            return false;
    }
    // libxml2 looks up a prefix of a name among the declarations in scope,
    // and compares each declaration of a start tag with every one before
    // it: of start tags with very many, those of prefixes that no name of
    // the text is written under are taken out (values may still name them,
    // and the plain text declares them where open content keeps them).
    stripped = text;
    for (TakenOutTag& tag : tags) {
        for (const Span& span : tag.attributeSpans)
            Blank(stripped, span);
        size_t kept = 0;
        for (size_t d = 0; d < tag.declarations.size(); ++d) {
            if (used.count(tag.declarations[d].prefix))
                continue;
            Blank(stripped, tag.declarationSpans[d]);
            if (kept != d)
                tag.declarations[kept] = std::move(tag.declarations[d]);
            ++kept;
        }
        tag.declarations.resize(kept);
    }
    tags.erase(
        std::remove_if(tags.begin(), tags.end(),
                       [](const TakenOutTag& tag) { return tag.attributes.empty() && tag.declarations.empty(); }),
        tags.end());
    return !tags.empty();
}

// A namespace declaration written into the plain text.
struct Declaration {
    std::string prefix; // empty for the default namespace
    std::string uri;    // empty for "no namespace"
    // The declaration of the same prefix it hides, if any.
    size_t hides = static_cast<size_t>(-1);
};

struct OpenElement {
    size_t index;      // in ConformedText::elements
    size_t declBegin;  // its declarations in Pass::declarations
    bool documentNs;   // in the document namespace (written as "ov:")
    std::string qname; // as written
    bool nil = false;  // of the document namespace, marked nil (see NilMarker)
    int rawLine = 0;   // the line of its start tag in the text parsed
    // Of another namespace: where the declarations an element inside it
    // sees begin (those of the outermost of its run of such ancestors).
    size_t scopeBegin = 0;
    size_t takenBegin = 0; // its declarations in Pass::takenScope
    // What few elements have, made for those only: an element is moved
    // into the list of open ones, at each start tag of the text.
    struct Rare {
        std::string marker; // the nil marker as written ("xsi:nil", "xsi:null")
        // Of another namespace, handed to gSOAP under the default namespace
        // (see OnStartElement): its end tag is written so too.
        std::string handedName;
    };
    std::unique_ptr<Rare> rare = nullptr;
    Rare& Rarely()
    {
        if (!rare)
            rare = std::make_unique<Rare>();
        return *rare;
    }
    const std::string& Marker() const { return rare ? rare->marker : Empty(); }
    const std::string& HandedName() const { return rare ? rare->handedName : Empty(); }
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }
};

// The state of one pass, hung off the parser context's _private.
struct Pass {
    xmlParserCtxtPtr parser = nullptr;
    // Or the scanner that reads the text instead (see FastConformance.h).
    const scan::Scanner* scanner = nullptr;
    ConformedText* out = nullptr;
    bool undecodable = false;  // a byte did not decode in the declared encoding
    size_t expansionLimit = 0; // of the plain text, where entities expand (see OnGetEntity)
    size_t keptAside = 0;      // of the plain text, the start tags kept in full beside it
    bool textLines = false;    // each element's textLine is noted
    std::string_view documentNs;
    std::vector<OpenElement> open;
    std::vector<Declaration> declarations;
    // By prefix in scope, where in `declarations` its innermost declaration
    // is (each names the one it hides): a prefix leaves it when its last
    // declaration goes out of scope, so that it holds only those in scope.
    std::unordered_map<std::string, size_t> declaredAt;
    // The declarations taken out of the start tags libxml2 read (their
    // prefixes name no element or attribute), in scope where the parser stands.
    std::vector<Declaration> takenScope;
    bool startTagOpen = false;
    bool failed = false;
    bool shortenStartTags = true; // see FullStartTag
    // Start tags handed to libxml2 without their plain attributes (see
    // TakeOutPlainAttributes), and how many start tags have been read.
    const std::vector<TakenOutTag>* taken = nullptr;
    size_t nextTaken = 0;
    size_t startTags = 0;
    // Elements of the document namespace with an id, and those that refer
    // to one by href="#id" (indices in ConformedText::elements).
    std::unordered_map<std::string, size_t> ids;
    std::vector<std::pair<size_t, std::string>> references;
    std::vector<size_t> bareReferences; // href without '#'
    // Elements of other namespaces that refer to one by href="#id": open
    // content, read as written, whose references name ids all the same.
    std::vector<std::pair<size_t, std::string>> foreignReferences;
    // Of the elements of the document namespace whose attributes are named
    // under prefixes of other namespaces (or name a type so), by index: the
    // declarations those prefixes need (" xmlns:a=\"urn:a\""), which an
    // element that refers to one takes with its attributes.
    std::unordered_map<size_t, std::string> usedDeclarations;
    size_t notedFor = static_cast<size_t>(-1); // the element whose prefixes `noted` holds
    // The prefix gSOAP reads the type of another namespace under that an
    // element of the document namespace names by xsi:type (one the text
    // declares nowhere; see OnStartElement).
    std::string typeRenamed;
    std::unordered_set<std::string> noted;
    bool idsOnce = true; // an id names one element only (not so in a text with references resolved)
    // A text whose references were resolved is not the one the user wrote:
    // the line each of its elements has there, in document order.
    const std::vector<int>* lineMap = nullptr;
    // Whether gSOAP reads an attribute of this local name, by the name
    // libxml2 holds once for the whole text (see ReadAttributeNames): a
    // slot per name, by its address, which a name of the same slot takes
    // over (a document uses few attribute names, looked up again and again).
    struct ReadName {
        const xmlChar* name = nullptr;
        bool read = false;
    };
    std::array<ReadName, 64> readNames{};
    // The address libxml2 holds the document namespace's name at, once met.
    const xmlChar* documentNsName = nullptr;
};

bool IsReadName(Pass& pass, const xmlChar* local)
{
    Pass::ReadName& slot = pass.readNames[(reinterpret_cast<uintptr_t>(local) >> 3) % pass.readNames.size()];
    if (slot.name != local) {
        slot.name = local;
        slot.read = ReadAttributeNames().count(View(local)) != 0;
    }
    return slot.read;
}

// Whether `uri` (a name libxml2 holds once for the whole text) is the
// document namespace.
bool IsDocumentNs(Pass& pass, const xmlChar* uri)
{
    if (uri && uri == pass.documentNsName)
        return true;
    if (View(uri) != pass.documentNs)
        return false;
    pass.documentNsName = uri;
    return true;
}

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
    if (!pass.parser)
        return; // the scanner stops at the handler's answer
    // The parse ends at libxml2's next check of its state. Not with
    // xmlStopParser: that frees the input at once, while the callback that
    // refuses (or libxml2 itself, when it reports an error) may still read
    // names and values that point into it.
    pass.parser->instate = XML_PARSER_EOF;
    pass.parser->disableSAX = 1;
    pass.parser->errNo = XML_ERR_USER_STOP;
}

int CurrentLine(const Pass& pass)
{
    if (pass.scanner)
        return pass.scanner->Line();
    return pass.parser->input ? pass.parser->input->line : 0;
}

// The line, in the text as the user wrote it, of the element about to start.
int StartingLine(const Pass& pass)
{
    if (!pass.lineMap)
        return CurrentLine(pass);
    const size_t index = pass.out->elements.size();
    return index < pass.lineMap->size() ? (*pass.lineMap)[index] : pass.lineMap->empty() ? 0 : pass.lineMap->back();
}

// The line, in the text as the user wrote it, where the parser stands: in a
// text with references resolved, that of the element open there.
int LineHere(const Pass& pass)
{
    if (!pass.lineMap)
        return CurrentLine(pass);
    if (!pass.open.empty())
        return pass.out->elements[pass.open.back().index].line;
    return pass.out->elements.empty() ? 0 : pass.out->elements.back().line;
}

// A value as a one-line message quotes it: a line break written as a
// document writes it in an attribute.
std::string OneLine(std::string_view value)
{
    std::string line;
    for (const char c : value)
        line += c == '\n' ? std::string("&#xA;") : c == '\r' ? std::string("&#xD;") : std::string(1, c);
    return line;
}

// The prefix a namespace other than the document's is written under: its
// own, unless that is one the plain text binds on its root ("ov", "xsi"),
// which takes the name the text gives it (see RenamedPrefix).
std::string ForeignPrefix(const Pass& pass, std::string_view prefix)
{
    if (prefix == "ov")
        return pass.out->ovRenamed;
    if (prefix == "xsi")
        return pass.out->xsiRenamed;
    return std::string(prefix);
}

// The URI that `prefix` is bound to in the plain text as seen by an element
// read on its own from its nearest ancestor in the document namespace down
// (the declarations from `ownDeclBegin` on are the element's own); nullptr
// when nothing there binds it.
const std::string* VisibleBinding(const Pass& pass, size_t ownDeclBegin, std::string_view prefix)
{
    const size_t from = !pass.open.empty() && !pass.open.back().documentNs ? pass.open.back().scopeBegin : ownDeclBegin;
    const auto at = pass.declaredAt.find(std::string(prefix));
    if (at == pass.declaredAt.end() || at->second < from)
        return nullptr;
    return &pass.declarations[at->second].uri;
}

void Declare(Pass& pass, std::string prefix, std::string_view uri)
{
    std::string& text = pass.out->text;
    text += prefix.empty() ? " xmlns" : " xmlns:";
    text += prefix;
    text += "=\"";
    AppendEscaped(text, uri, true);
    text += '"';
    const size_t index = pass.declarations.size();
    const auto [at, added] = pass.declaredAt.try_emplace(prefix, index);
    size_t hides = static_cast<size_t>(-1);
    if (!added) {
        hides = at->second;
        at->second = index;
    }
    pass.declarations.push_back({std::move(prefix), std::string(uri), hides});
}

// Leaves the first `count` declarations of the plain text in scope.
void KeepDeclarations(Pass& pass, size_t count)
{
    for (size_t i = pass.declarations.size(); i-- > count;) {
        const Declaration& d = pass.declarations[i];
        const auto at = pass.declaredAt.find(d.prefix);
        if (d.hides == static_cast<size_t>(-1))
            pass.declaredAt.erase(at);
        else
            at->second = d.hides;
    }
    pass.declarations.resize(count);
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

void NoteReference(Pass& pass, std::string_view name, std::string_view value, size_t index, const std::string& qname)
{
    if (name == "id") {
        const auto [first, added] = pass.ids.emplace(std::string(value), index);
        // A text whose references are resolved already holds an id as often
        // as its element is referred to.
        if (!added && pass.idsOnce)
            Refuse(pass,
                   "the id \"" + OneLine(value) + "\" is also the id of the element of line " +
                       std::to_string(pass.out->elements[first->second].line) +
                       ": a reference could not tell which it names",
                   pass.out->elements[index].line);
    } else if (name == "href" && value == "#") {
        // The reader holds no element by an empty id, nor can a writer give one back.
        Refuse(pass,
               "the attribute href=\"#\" of the element <" + qname +
                   "> names no id: a reference names the id of an element of the document (href=\"#id\")",
               pass.out->elements[index].line);
    } else if (name == "href" && !value.empty() && value[0] == '#') {
        pass.references.emplace_back(index, std::string(value.substr(1)));
    } else if (name == "href") {
        pass.bareReferences.push_back(index);
    }
}

// The URI bound where the parser stands to `prefix` (empty: the default
// namespace); empty when nothing binds it.
std::string_view BoundUri(const Pass& pass, std::string_view prefix)
{
    if (pass.scanner)
        return pass.scanner->BoundUri(prefix);
    const xmlParserCtxtPtr parser = pass.parser;
    for (int i = parser->nsNr - 2; i >= 0; i -= 2) {
        const xmlChar* bound = parser->nsTab[i];
        if (prefix.empty() ? bound == nullptr : bound && View(bound) == prefix)
            return View(parser->nsTab[i + 1]);
    }
    // No name is written under a prefix taken out, so one that libxml2
    // binds is none of them.
    for (size_t i = pass.takenScope.size(); i-- > 0;)
        if (!prefix.empty() && pass.takenScope[i].prefix == prefix)
            return pass.takenScope[i].uri;
    return std::string_view();
}

// An xsi:type names a type by a qualified name whose prefix means what the
// element's own prefix would mean there. The plain text writes the document
// namespace as "ov" and other namespaces under their own prefix, declared
// where needed, so the name is written under the prefix its namespace has
// there. A name whose prefix nothing binds is left as written.
std::string TypeName(Pass& pass, size_t ownDeclBegin, std::string_view value)
{
    const size_t colon = value.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : value.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? value : value.substr(colon + 1);
    const std::string_view uri = BoundUri(pass, prefix);
    if (uri.empty())
        return std::string(value);
    if (uri == pass.documentNs)
        return "ov:" + std::string(local);
    if (uri == kXsiNamespace)
        return "xsi:" + std::string(local);
    const std::string written = ForeignPrefix(pass, prefix);
    EnsureDeclared(pass, ownDeclBegin, written, uri);
    return written.empty() ? std::string(local) : written + ':' + std::string(local);
}

// Notes that the element `index` of the document namespace names an
// attribute or a type under `prefix`, bound to `uri` (see
// Pass::usedDeclarations).
void NoteUsedDeclaration(Pass& pass, size_t index, std::string_view prefix, std::string_view uri)
{
    if (pass.notedFor != index) {
        pass.notedFor = index;
        pass.noted.clear();
    }
    if (!pass.noted.emplace(prefix).second)
        return;
    std::string& used = pass.usedDeclarations[index];
    used += " xmlns:" + std::string(prefix) + "=\"";
    AppendEscaped(used, uri, true);
    used += '"';
}

// Whether an attribute value is written as a qualified name ("xsd:string",
// "xsd:string[2]" of an array type): a prefix, a colon, then a name.
bool LooksQualified(std::string_view value)
{
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= value.size())
        return false;
    const auto nameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || static_cast<unsigned char>(c) >= 0x80;
    };
    const auto first = static_cast<unsigned char>(value[0]);
    if ((first >= '0' && first <= '9') || first == '-' || first == '.')
        return false;
    return std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(colon), nameChar) &&
           nameChar(value[colon + 1]) && value[colon + 1] != '-' && value[colon + 1] != '.';
}

// Whether an attribute tells a SOAP message's receiver how to take the
// element (SOAP-ENV:actor, role, encodingStyle): gSOAP takes an element with
// an actor or role for another receiver's once it has met an encoding style,
// and would pass it over. A document has no receivers: like any attribute
// its element does not declare, it means nothing to the readers.
bool ForSoapMessagesOnly(std::string_view uri, std::string_view local)
{
    constexpr std::string_view kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
    constexpr std::string_view kW3c = "http://www.w3.org/";
    constexpr std::string_view kW3cEnd = "/soap-envelope";
    const bool envelope = uri == kSoap11 || (uri.substr(0, kW3c.size()) == kW3c && uri.size() > kW3cEnd.size() &&
                                             uri.substr(uri.size() - kW3cEnd.size()) == kW3cEnd);
    return envelope && (local == "actor" || local == "role" || local == "encodingStyle");
}

bool IsTrue(std::string_view value)
{
    return value == "true" || value == "1";
}

// Whether a namespace is one gSOAP takes for XML Schema's instance namespace
// (that of 2001, and those of the drafts before it).
bool IsXsiNamespace(std::string_view uri)
{
    constexpr std::string_view kW3c = "http://www.w3.org/";
    constexpr std::string_view kEnd = "/XMLSchema-instance";
    return uri == kXsiNamespace || (uri.size() > kW3c.size() + kEnd.size() && uri.substr(0, kW3c.size()) == kW3c &&
                                    uri.substr(uri.size() - kEnd.size()) == kEnd);
}

// Whether gSOAP reads an attribute as marking its element nil: xsi:nil or
// xsi:null of any of those namespaces, "true" or "1".
bool MarksNil(std::string_view uri, std::string_view local, std::string_view value)
{
    return (local == "nil" || local == "null") && IsXsiNamespace(uri) && IsTrue(value);
}

// Whether OnStartElement may take a start tag as the documents write
// nearly all of theirs: an element of the document namespace inside
// another, declaring nothing, with a few attributes without a prefix that
// some reader looks up. gSOAP reads such a tag as the plain text writes it.
bool IsPlainStartTag(Pass& pass, const TakenOutTag* taken, bool documentNs, int nbNamespaces, int nbAttributes,
                     const xmlChar** attributes)
{
    if (!documentNs || taken || nbNamespaces != 0 || pass.open.empty() || !pass.shortenStartTags ||
        nbAttributes > kManyAttributes)
        return false;
    for (int i = 0; i < nbAttributes; ++i)
        if (attributes[5 * i + 1] || !IsReadName(pass, attributes[5 * i]))
            return false;
    return true;
}

// Starts such an element: what OnStartElement does for it, without the
// steps that do nothing for it.
void StartPlainElement(Pass& pass, const xmlChar* localname, int nbAttributes, const xmlChar** attributes)
{
    std::string& text = pass.out->text;
    ConformedText& out = *pass.out;
    const size_t index = out.elements.size();
    OpenElement& el = pass.open.emplace_back();
    el.index = index;
    el.declBegin = pass.declarations.size();
    el.documentNs = true;
    el.scopeBegin = el.declBegin;
    el.takenBegin = pass.takenScope.size();
    el.rawLine = CurrentLine(pass);
    out.elements.push_back({text.size(), 0, StartingLine(pass), 0});
    el.qname.assign("ov:", 3);
    el.qname += View(localname);
    PieceWriter tag(text);
    tag.Put('<');
    tag.Put(el.qname);
    for (int i = 0; i < nbAttributes; ++i) {
        const xmlChar* const* a = attributes + 5 * i;
        const std::string_view local = View(a[0]);
        const std::string_view value = View(a[3], a[4]);
        NoteReference(pass, local, value, index, el.qname);
        if (pass.failed) {
            pass.open.pop_back();
            return;
        }
        tag.Put(' ');
        tag.Put(local);
        tag.Put("=\"");
        tag.PutEscaped(value, true);
        tag.Put('"');
    }
    pass.startTagOpen = true;
}

void StartElement(Pass& pass, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNamespaces,
                  const xmlChar** namespaces, int nbAttributes, const xmlChar** attributes)
{
    if (pass.failed)
        return;
    const TakenOutTag* taken = nullptr;
    if (pass.taken && pass.nextTaken < pass.taken->size() && (*pass.taken)[pass.nextTaken].ordinal == pass.startTags)
        taken = &(*pass.taken)[pass.nextTaken++];
    ++pass.startTags;
    const bool documentNs = IsDocumentNs(pass, uri);
    if (!pass.open.empty() && pass.open.back().nil) {
        Refuse(pass,
               "the element <" + pass.open.back().qname + "> is nil (" + pass.open.back().Marker() +
                   ") but holds the element <" + (documentNs ? "ov:" : "") + std::string(View(localname)) +
                   ">: a nil element has no content",
               StartingLine(pass));
        return;
    }
    if (pass.open.size() >= kDeepestNesting) {
        Refuse(pass,
               "the elements are nested deeper than " + std::to_string(kDeepestNesting) +
                   " levels, the most the readers take",
               StartingLine(pass));
        return;
    }
    if (pass.open.empty() && !documentNs) {
        Refuse(pass,
               "the root element <" + std::string(View(localname)) + "> is not in the namespace " +
                   std::string(pass.documentNs),
               StartingLine(pass));
        return;
    }
    CloseStartTag(pass);
    if (IsPlainStartTag(pass, taken, documentNs, nbNamespaces, nbAttributes, attributes)) {
        StartPlainElement(pass, localname, nbAttributes, attributes);
        return;
    }

    std::string& text = pass.out->text;
    ConformedText& out = *pass.out;
    OpenElement el{out.elements.size(), pass.declarations.size(), documentNs, std::string()};
    el.scopeBegin =
        !documentNs && !pass.open.empty() && !pass.open.back().documentNs ? pass.open.back().scopeBegin : el.declBegin;
    el.takenBegin = pass.takenScope.size();
    if (taken) {
        for (const TakenOutDeclaration& d : taken->declarations)
            pass.takenScope.push_back({std::string(d.prefix), d.uri});
    }
    el.rawLine = CurrentLine(pass);
    out.elements.push_back({text.size(), 0, StartingLine(pass), 0});

    if (documentNs) {
        el.qname = "ov:";
    } else if (View(uri) == kXsiNamespace) {
        el.qname = "xsi:";
    } else if (prefix) {
        el.qname = ForeignPrefix(pass, View(prefix)) + ':';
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
        const size_t fromTaken = taken ? taken->declarations.size() : 0;
        for (size_t i = 0, read = 0, put = 0; i < static_cast<size_t>(nbNamespaces) + fromTaken; ++i) {
            std::string_view prefix;
            std::string_view declared;
            if (put < fromTaken && taken->declarations[put].position == i) {
                prefix = taken->declarations[put].prefix;
                declared = taken->declarations[put++].uri;
            } else {
                prefix = View(namespaces[2 * read]);
                declared = View(namespaces[2 * read++ + 1]);
            }
            if (declared == pass.documentNs || declared == kXsiNamespace)
                continue;
            Declare(pass, ForeignPrefix(pass, prefix), declared);
        }
        if (View(uri) != kXsiNamespace)
            EnsureDeclared(pass, el.declBegin, prefix ? ForeignPrefix(pass, View(prefix)) : std::string(), View(uri));
    }
    const size_t attributesAt = text.size();
    const size_t count = static_cast<size_t>(nbAttributes) + (taken ? taken->attributes.size() : 0);
    // gSOAP compares the attributes and namespace declarations of a start
    // tag one by one with each other.
    const size_t declared = static_cast<size_t>(nbNamespaces) + (taken ? taken->declarations.size() : 0);
    // gSOAP keeps every attribute name it meets in a list it walks for
    // each attribute of every start tag it reads after: the names it meets
    // are kept to those it could read, whatever the document writes. A start
    // tag of the document namespace with any other attribute reaches it
    // without them (they mean nothing to a typed element; open content keeps
    // them), and so does one with very many.
    bool shorten = count + declared > static_cast<size_t>(kManyAttributes) && pass.shortenStartTags;
    for (int i = 0; i < nbAttributes && !shorten && documentNs && pass.shortenStartTags; ++i)
        shorten = !IsReadName(pass, attributes[5 * i]);
    // An element of another namespace in the document namespace's (one
    // gSOAP reads the start tag of, as open content) reaches it under the
    // default namespace, without attributes: the names of its prefix and
    // its declarations do not grow with the prefixes of the document.
    const bool underDocument = !pass.open.empty() && pass.open.back().documentNs;
    const bool renamed = !documentNs && underDocument && prefix && View(uri) != kXsiNamespace && !View(uri).empty() &&
                         pass.shortenStartTags;
    // Hidden only where start tags are shortened: a text read in full (to
    // resolve its references) is read again, and hides them then.
    bool hiding = false;
    for (int i = 0; i < nbAttributes && !hiding && pass.shortenStartTags; ++i)
        hiding = attributes[5 * i + 2] && ForSoapMessagesOnly(View(attributes[5 * i + 2]), View(attributes[5 * i]));
    // The start tag as gSOAP reads it, when that is not the one written.
    std::string handed;
    if (renamed) {
        el.Rarely().handedName = std::string(View(localname));
        handed = '<' + el.HandedName() + " xmlns=\"";
        AppendEscaped(handed, View(uri), true);
        handed += '"';
    } else if (shorten && !documentNs) {
        // Open content alone takes it, as the text kept: gSOAP needs no more
        // than the namespace of its name.
        handed = '<' + el.qname;
        if (View(uri) != kXsiNamespace) {
            const size_t colon = el.qname.find(':');
            handed += colon == std::string::npos ? " xmlns=\"" : " xmlns:" + el.qname.substr(0, colon) + "=\"";
            AppendEscaped(handed, View(uri), true);
            handed += '"';
        }
    } else if (shorten || hiding) {
        handed.assign(text, out.elements[el.index].start, attributesAt - out.elements[el.index].start);
    }
    const std::unordered_set<std::string_view>* readNames = shorten && documentNs ? &ReadAttributeNames() : nullptr;
    // The attributes libxml2 read and those taken out before, in the order
    // they are written.
    size_t next = 0;
    // A nil element stands for no value: gSOAP reads it as absent and drops
    // its attributes, so one with attributes of its own is refused.
    std::string_view ownAttribute;
    std::string typeName; // an xsi:type's value as written in the plain text
    // Of the document namespace, the prefix declared on the element for the
    // type its xsi:type names, of another namespace.
    std::string typePrefix;
    // Of a shortened start tag of the document namespace, the declarations
    // made for attributes left out (by prefix), which gSOAP needs only where
    // an attribute kept, or the type an xsi:type names, is written under
    // the same prefix.
    std::vector<std::pair<std::string, std::string>> leftOut;
    const auto restore = [&](std::string_view qualified) {
        const std::string_view used = PrefixOf(qualified);
        for (auto& [declaredPrefix, declaration] : leftOut)
            if (!used.empty() && declaredPrefix == used && !declaration.empty()) {
                handed += declaration;
                declaration.clear();
            }
    };
    for (size_t position = 0; position < count; ++position) {
        std::string_view local;
        std::string_view value;
        std::string_view attrUri;
        const xmlChar* attrPrefix = nullptr;
        if (taken && next < taken->attributes.size() && taken->attributes[next].position == position) {
            const PlainAttribute& a = taken->attributes[next++];
            local = a.name;
            value = a.value;
        } else {
            const xmlChar* const* a = attributes + 5 * (position - next);
            local = View(a[0]);
            attrPrefix = a[1];
            attrUri = View(a[2]);
            value = View(a[3], a[4]);
        }
        const size_t segmentAt = text.size();
        if (MarksNil(attrUri, local, value)) {
            el.nil = documentNs;
            el.Rarely().marker =
                attrPrefix ? std::string(View(attrPrefix)) + ':' + std::string(local) : std::string(local);
        } else if (!IsXsiNamespace(attrUri) && ownAttribute.empty()) {
            ownAttribute = local;
        }
        std::string name;
        if (attrUri == pass.documentNs) {
            name = "ov:";
        } else if (attrUri == kXsiNamespace) {
            name = "xsi:";
        } else if (attrPrefix) {
            name = ForeignPrefix(pass, View(attrPrefix));
            EnsureDeclared(pass, el.declBegin, name, attrUri);
            if (documentNs)
                NoteUsedDeclaration(pass, el.index, name, attrUri);
            name += ':';
        }
        name += local;
        if (documentNs && attrUri.empty()) {
            NoteReference(pass, local, value, el.index, el.qname);
            if (pass.failed)
                return;
        } else if (attrUri.empty() && local == "href" && value.size() > 1 && value[0] == '#') {
            pass.foreignReferences.emplace_back(el.index, std::string(value.substr(1)));
        }
        if (attrUri == kXsiNamespace && local == "type") {
            const size_t declaredBefore = pass.declarations.size();
            typeName = TypeName(pass, el.declBegin, value);
            if (documentNs && pass.declarations.size() > declaredBefore && pass.shortenStartTags)
                typePrefix = pass.declarations.back().prefix;
            if (documentNs) {
                const std::string_view typePrefix = PrefixOf(typeName);
                const std::string_view typeUri = BoundUri(pass, PrefixOf(value));
                if (!typePrefix.empty() && typePrefix != "ov" && typePrefix != "xsi" && !typeUri.empty())
                    NoteUsedDeclaration(pass, el.index, typePrefix, typeUri);
            }
            value = typeName;
        } else if (!documentNs && LooksQualified(value)) {
            // Kept as written: a qualified name in a value of open content
            // keeps its prefix bound where the content is written.
            typeName = TypeName(pass, el.declBegin, value);
            value = typeName;
        }
        const size_t attributeAt = text.size();
        text += ' ';
        text += name;
        text += "=\"";
        AppendEscaped(text, value, true);
        text += '"';
        if (!renamed && ((shorten && documentNs) || (hiding && !shorten))) {
            const bool kept = (!readNames || readNames->count(local)) && !ForSoapMessagesOnly(attrUri, local);
            if (kept) {
                restore(name);
                if (attrUri == kXsiNamespace && local == "type")
                    restore(typeName);
                handed.append(text, segmentAt, text.size() - segmentAt);
            } else if (attributeAt > segmentAt) {
                leftOut.emplace_back(std::string(PrefixOf(name)), text.substr(segmentAt, attributeAt - segmentAt));
            }
        }
    }
    if (el.nil && !ownAttribute.empty()) {
        Refuse(pass,
               "the element <" + el.qname + "> is nil (" + el.Marker() + ") but has the attribute " +
                   std::string(ownAttribute) + ": a nil element has no value",
               out.elements[el.index].line);
        return;
    }
    // gSOAP keeps the name of every namespace declaration it meets, as of
    // every attribute: a type of another namespace is handed to it under
    // one prefix, whatever the text declares it under, so that the names
    // it meets do not grow with the prefixes of the text. Only where that
    // prefix names nothing else of the start tag.
    bool typeHanded = false;
    if (!typePrefix.empty() && !renamed) {
        const size_t at = out.elements[el.index].start;
        std::string tag = shorten || hiding ? handed : text.substr(at);
        const std::string declaration = " xmlns:" + typePrefix + "=\"";
        const std::string type = " xsi:type=\"" + typePrefix + ":";
        const size_t declarationAt = tag.find(declaration);
        const size_t typeAt = tag.find(type);
        if (declarationAt != std::string::npos && typeAt != std::string::npos &&
            tag.find(" " + typePrefix + ":") == std::string::npos) {
            tag.replace(typeAt, type.size(), " xsi:type=\"" + pass.typeRenamed + ":");
            tag.replace(declarationAt, declaration.size(), " xmlns:" + pass.typeRenamed + "=\"");
            handed = std::move(tag);
            typeHanded = true;
        }
    }
    if (shorten || hiding || renamed || typeHanded) {
        const size_t at = out.elements[el.index].start;
        out.fullStartTags.push_back({at, handed.size(), text.substr(at)});
        pass.keptAside += text.size() - at;
        text.resize(at);
        text += handed;
    }
    pass.startTagOpen = true;
    pass.open.push_back(std::move(el));
}

void EndElement(Pass& pass)
{
    if (pass.failed || pass.open.empty())
        return;
    std::string& text = pass.out->text;
    OpenElement& el = pass.open.back();
    if (pass.startTagOpen) {
        text += "/>";
        pass.startTagOpen = false;
    } else if (!el.HandedName().empty()) {
        // The end tag gSOAP reads matches the start tag it read; the text
        // kept has the one written.
        const size_t at = text.size();
        text += "</";
        text += el.HandedName();
        text += '>';
        pass.out->fullStartTags.push_back({at, text.size() - at, "</" + el.qname + '>'});
    } else {
        PieceWriter tag(text);
        tag.Put("</");
        tag.Put(el.qname);
        tag.Put('>');
    }
    pass.out->elements[el.index].end = text.size();
    pass.out->endOrder.push_back(el.index);
    KeepDeclarations(pass, el.declBegin);
    pass.takenScope.resize(el.takenBegin);
    pass.open.pop_back();
}

// Notes where the open element's own text begins, once. Kept out of line:
// a pass that does not note it (every read that goes well) then saves and
// restores nothing for it per text.
[[gnu::noinline]] void NoteTextLine(Pass& pass, const xmlChar* ch, int len)
{
    ConformedElement& holder = pass.out->elements[pass.open.back().index];
    if (holder.textLine != 0)
        return;
    // The parser stands at the end of the text: its first character other
    // than a blank is as many lines up as line ends follow it.
    const xmlChar* first = std::find_if(ch, ch + len, [](xmlChar c) { return !IsBlank(static_cast<char>(c)); });
    if (first == ch + len)
        return;
    const int line = CurrentLine(pass) - static_cast<int>(std::count(first, ch + len, '\n'));
    // In a text with references resolved, as far below the element's own line.
    holder.textLine = pass.lineMap ? holder.line + (line - pass.open.back().rawLine) : line;
}

// `plain`: `ch` is known to hold nothing that is escaped.
void Characters(Pass& pass, const xmlChar* ch, int len, bool plain = false)
{
    if (pass.failed || pass.open.empty())
        return;
    if (pass.open.back().nil) {
        // Blanks carry nothing in a nil element, which is written empty.
        if (std::all_of(ch, ch + len, [](xmlChar c) { return IsBlank(static_cast<char>(c)); }))
            return;
        Refuse(pass,
               "the element <" + pass.open.back().qname + "> is nil (" + pass.open.back().Marker() +
                   ") but has text: a nil element has no content",
               LineHere(pass));
        return;
    }
    CloseStartTag(pass);
    if (plain)
        pass.out->text.append(reinterpret_cast<const char*>(ch), static_cast<size_t>(len));
    else
        AppendEscaped(pass.out->text, View(ch, ch + len), false);
    if (pass.textLines)
        NoteTextLine(pass, ch, len);
}

// Comments and processing instructions inside the root are kept as written:
// gSOAP passes over them where it reads typed content, and open content,
// kept as its own text, keeps them.
// Those before and after the root are kept beside the text; those of a
// document type declaration are its own, which the plain text leaves out.
std::string* RemarkText(Pass& pass, std::string& dropped)
{
    if (pass.parser && pass.parser->inSubset)
        return &dropped;
    if (pass.open.empty()) {
        ConformedText& out = *pass.out;
        return &(out.elements.empty() ? out.beforeRoot : out.afterRoot).emplace_back();
    }
    CloseStartTag(pass);
    pass.out->remarks.push_back(pass.out->text.size());
    return &pass.out->text;
}

void Comment(Pass& pass, const xmlChar* value)
{
    if (pass.failed)
        return;
    std::string dropped;
    std::string& text = *RemarkText(pass, dropped);
    text += "<!--";
    text += View(value);
    text += "-->";
}

void ProcessingInstruction(Pass& pass, const xmlChar* target, const xmlChar* data)
{
    if (pass.failed)
        return;
    std::string dropped;
    std::string& text = *RemarkText(pass, dropped);
    text += "<?";
    text += View(target);
    if (data && *data) {
        text += ' ';
        text += View(data);
    }
    text += "?>";
}

void OnStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNamespaces,
                    const xmlChar** namespaces, int nbAttributes, int /*nbDefaulted*/, const xmlChar** attributes)
{
    StartElement(PassOf(ctx), localname, prefix, uri, nbNamespaces, namespaces, nbAttributes, attributes);
}

void OnEndElement(void* ctx, const xmlChar* /*localname*/, const xmlChar* /*prefix*/, const xmlChar* /*uri*/)
{
    EndElement(PassOf(ctx));
}

void OnCharacters(void* ctx, const xmlChar* ch, int len)
{
    Characters(PassOf(ctx), ch, len);
}

void OnComment(void* ctx, const xmlChar* value)
{
    Comment(PassOf(ctx), value);
}

void OnProcessingInstruction(void* ctx, const xmlChar* target, const xmlChar* data)
{
    ProcessingInstruction(PassOf(ctx), target, data);
}

// What the scanner reads, to the same handlers.
class ScannedEvents final : public scan::Events {
public:
    explicit ScannedEvents(Pass& pass) : m_pass(pass) {}

    bool StartElement(const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNamespaces,
                      const xmlChar** namespaces, int nbAttributes, const xmlChar** attributes) override
    {
        schema::StartElement(m_pass, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes, attributes);
        return !m_pass.failed;
    }
    bool EndElement() override
    {
        schema::EndElement(m_pass);
        return !m_pass.failed;
    }
    bool Characters(const xmlChar* text, int length, bool plain) override
    {
        schema::Characters(m_pass, text, length, plain);
        return !m_pass.failed;
    }
    bool Comment(const xmlChar* value) override
    {
        schema::Comment(m_pass, value);
        return !m_pass.failed;
    }
    bool ProcessingInstruction(const xmlChar* target, const xmlChar* data) override
    {
        schema::ProcessingInstruction(m_pass, target, data);
        return !m_pass.failed;
    }

private:
    Pass& m_pass;
};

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

constexpr const char* kExpandsTooMuch =
    "the entities of the document refer to each other in a loop, or expand to far too much text";

// An entity used many times over can make a small text expand beyond
// reason (libxml2 checks only entities used within entities): each use is
// looked up here, and refused at the line of the document where it stands
// once the plain text holds more than references may make of a text (see
// ReferenceResolver).
xmlEntityPtr OnGetEntity(void* ctx, const xmlChar* name)
{
    Pass& pass = PassOf(ctx);
    if (!pass.failed && pass.out->text.size() + pass.keptAside > pass.expansionLimit) {
        const xmlParserCtxtPtr document = pass.parser;
        const int line = document->inputNr > 0 && document->inputTab[0] ? document->inputTab[0]->line : 0;
        Refuse(pass, std::string("the text is not XML: ") + kExpandsTooMuch, line);
    }
    return xmlSAX2GetEntity(ctx, name);
}

xmlParserInputPtr OnResolveEntity(void* ctx, const xmlChar* /*publicId*/, const xmlChar* systemId)
{
    Pass& pass = PassOf(ctx);
    Refuse(pass, "the external resource \"" + std::string(View(systemId)) + "\" is not read", CurrentLine(pass));
    return nullptr;
}

std::string Quoted(const char* s)
{
    return s ? std::string(s) : std::string("?");
}

// Whether the parser stopped at a comment, section or instruction longer
// than it takes (10 000 000 characters).
bool TooLong(const xmlError& error)
{
    return error.message && std::strstr(error.message, "too big");
}

// What a fault the XML parser found means, in our words (the parser's own
// text names its options and internals). The names it reports come along.
std::string FaultInOurWords(const xmlError& error)
{
    switch (error.code) {
    case XML_ERR_DOCUMENT_EMPTY:
        // Also what the parser reports for text where the root should begin.
        if (error.message && std::strstr(error.message, "Start tag expected"))
            return "there is text before the root element (a byte-order mark, too, stands only at the very start)";
        return "it is empty";
    case XML_ERR_DOCUMENT_START:
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT:
    case XML_ERR_NOT_WELL_BALANCED:
        return "there is text outside the root element, or no root element";
    case XML_ERR_INVALID_HEX_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_CHARREF:
        return "a character reference names no character XML allows";
    case XML_ERR_INVALID_CHAR:
        return "it holds a character XML does not allow";
    case XML_ERR_ENTITYREF_NO_NAME:
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
    case XML_ERR_PEREF_NO_NAME:
    case XML_ERR_PEREF_SEMICOL_MISSING:
        return "a '&' does not begin a reference (a name and ';'): write it as &amp;";
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return "the entity &" + Quoted(error.str1) + "; is not declared";
    case XML_ERR_ENTITY_LOOP:
        return kExpandsTooMuch;
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        return "its declared encoding is not one the reader knows";
    case XML_ERR_INVALID_ENCODING:
        return "it is not in the encoding it declares";
    case XML_ERR_LT_IN_ATTRIBUTE:
        return "an attribute value holds '<': write it as &lt;";
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_STRING_NOT_STARTED:
    case XML_ERR_STRING_NOT_CLOSED:
    case XML_ERR_EQUAL_REQUIRED:
        // The parser takes a value of at most 10 000 000 characters.
        if (error.message && std::strstr(error.message, "too long"))
            return "an attribute value is longer than the readers take (10 000 000 characters)";
        return "an attribute is not written as name=\"value\"";
    case XML_ERR_NAME_REQUIRED:
        // A '&' followed by no name.
        if (error.message && std::strstr(error.message, "EntityRef"))
            return "a '&' does not begin a reference (a name and ';'): write it as &amp;";
        return "a tag is not written right (a name, blanks between attributes, the closing '>')";
    case XML_ERR_ATTRIBUTE_REDEFINED: // with a prefix: the prefix, then the name
        return "a start tag has the attribute " + Quoted(error.str1) + (error.str2 ? ":" + Quoted(error.str2) : "") +
               " twice";
    case XML_NS_ERR_ATTRIBUTE_REDEFINED:
        return "a start tag has the attribute " + Quoted(error.str1) + " of the namespace " + Quoted(error.str2) +
               " twice";
    case XML_ERR_COMMENT_NOT_FINISHED:
    case XML_ERR_HYPHEN_IN_COMMENT:
        if (TooLong(error))
            return "a comment is longer than the readers take (10 000 000 characters)";
        return "a comment is not closed by -->, or holds --";
    case XML_ERR_CDATA_NOT_FINISHED:
        if (TooLong(error))
            return "a CDATA section is longer than the readers take (10 000 000 characters)";
        return "a CDATA section is not closed by ]]>";
    case XML_ERR_MISPLACED_CDATA_END:
        return "the text holds ]]>: write it as ]]&gt;";
    case XML_ERR_PI_NOT_FINISHED:
        if (TooLong(error))
            return "a processing instruction is longer than the readers take (10 000 000 characters)";
        [[fallthrough]];
    case XML_ERR_PI_NOT_STARTED:
    case XML_ERR_RESERVED_XML_NAME:
    case XML_ERR_XMLDECL_NOT_STARTED:
    case XML_ERR_XMLDECL_NOT_FINISHED:
    case XML_ERR_VERSION_MISSING:
    case XML_ERR_UNKNOWN_VERSION:
    case XML_ERR_ENCODING_NAME:
    case XML_ERR_STANDALONE_VALUE:
        return "the XML declaration, or a processing instruction, is not written right (a declaration stands only at "
               "the very start)";
    case XML_ERR_TAG_NAME_MISMATCH:
        return "the element <" + Quoted(error.str1) + "> of line " + std::to_string(error.int1) + " ends with </" +
               Quoted(error.str2) + ">";
    case XML_ERR_TAG_NOT_FINISHED:
        return "the element <" + Quoted(error.str1) + "> is not closed";
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_LT_REQUIRED:
    case XML_ERR_SPACE_REQUIRED:
    case XML_ERR_NAME_TOO_LONG:
        return "a tag is not written right (a name, blanks between attributes, the closing '>')";
    case XML_ERR_NS_DECL_ERROR:
    case XML_NS_ERR_XML_NAMESPACE:
    case XML_NS_ERR_EMPTY:
        return "a namespace declaration is not one XML allows";
    case XML_NS_ERR_UNDEFINED_NAMESPACE:
        return "the prefix " + Quoted(error.str1) + " is bound to no namespace";
    case XML_NS_ERR_QNAME:
        // "ov:1Bo": what follows the prefix is no name.
        if (error.message && std::strstr(error.message, "Failed to parse QName"))
            return "a name after a prefix is not a name XML allows (it begins with a letter or '_')";
        return "a name holds a colon that does not separate a prefix";
    case XML_NS_ERR_COLON:
        return "a name holds a colon that does not separate a prefix";
    case XML_ERR_NO_MEMORY:
        return "there was not enough memory to read it";
    case XML_ERR_INTERNAL_ERROR:
        // The parser reports the nesting limit as an internal error.
        if (error.message && std::strstr(error.message, "depth"))
            return "its elements are nested deeper than a document may go";
        return "it cannot be read at this place";
    default:
        if (error.code >= XML_ERR_NOTATION_NOT_STARTED && error.code <= XML_ERR_DOCTYPE_NOT_FINISHED)
            return "its document type declaration is not written right";
        return "it is not well-formed at this place";
    }
}

void OnError(void* userData, xmlErrorPtr error)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(userData);
    if (!parser || !parser->_private || !error || error->level < XML_ERR_ERROR)
        return;
    Pass& pass = *static_cast<Pass*>(parser->_private);
    const char* what =
        error->domain == XML_FROM_NAMESPACE ? "the text is not namespace-well-formed XML: " : "the text is not XML: ";
    std::string message = what + FaultInOurWords(*error);
    std::replace(message.begin(), message.end(), '\n', ' ');
    // An entity's expansion is read as a text of its own, whose lines count
    // from 1: its fault is told at the line of the document where it is used.
    int line = error->line;
    const xmlParserCtxtPtr document = pass.parser;
    if (error->code == XML_ERR_ENTITY_LOOP && document->inputNr > 0 && document->inputTab[0])
        line = document->inputTab[0]->line;
    // In a text with references resolved, what the first reading took is
    // well-formed: a fault is in a start tag written for a reference, told
    // at the line of that reference.
    if (pass.lineMap)
        line = StartingLine(pass);
    Refuse(pass, std::move(message), line);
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
    sax.getEntity = OnGetEntity;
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

bool HasByteOrderMark(const std::string& input)
{
    return input.compare(0, 3, "\xEF\xBB\xBF") == 0 || input.compare(0, 2, "\xFF\xFE") == 0 ||
           input.compare(0, 2, "\xFE\xFF") == 0;
}

// The same in UTF-16 (by its mark, else by where its first NUL byte
// stands), a unit at a time; a text in another form is left as it is.
const std::string* WithCountedWideLineEnds(const std::string& input, std::string& copy)
{
    const auto b0 = static_cast<unsigned char>(input[0]);
    const auto b1 = static_cast<unsigned char>(input[1]);
    const bool little = (b0 == 0xFF && b1 == 0xFE) || (b0 != 0 && b1 == 0);
    const bool big = (b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 != 0);
    if (little == big || input.size() % 2 != 0)
        return &input;
    const size_t low = little ? 0 : 1; // of a unit, the byte an ASCII character stands in
    const auto isUnit = [&](size_t at, char c) { return input[at + low] == c && input[at + 1 - low] == '\0'; };
    copy.clear();
    copy.reserve(input.size());
    for (size_t i = 0; i < input.size(); i += 2) {
        if (!isUnit(i, '\r')) {
            copy.append(input, i, 2);
            continue;
        }
        copy += little ? std::string("\n\0", 2) : std::string("\0\n", 2);
        if (i + 3 < input.size() && isUnit(i + 2, '\n'))
            i += 2;
    }
    return &copy;
}

// libxml2 reads a lone carriage return as a line end but does not count it
// as one; the copy it reads has line feeds instead, which read the same.
const std::string* WithCountedLineEnds(const std::string& input, std::string& copy)
{
    if (input.find('\r') == std::string::npos)
        return &input;
    if (!AsciiCompatible(input))
        return WithCountedWideLineEnds(input, copy);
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

// Whether `content` holds nothing but white space, comments and processing
// instructions (or nothing at all): such an element has no content of its
// own (white space between tags is not content, as in "<a>\n</a>").
bool NoContentOfItsOwn(std::string_view content)
{
    for (;;) {
        while (!content.empty() && IsBlank(content.front()))
            content.remove_prefix(1);
        if (content.empty())
            return true;
        const bool comment = content.substr(0, 4) == "<!--";
        if (!comment && content.substr(0, 2) != "<?")
            return false;
        const size_t end = content.find(comment ? "-->" : "?>");
        if (end == std::string_view::npos)
            return false;
        content.remove_prefix(end + (comment ? 3 : 2));
    }
}

} // namespace

// Writes `text` with every element that refers to another by href="#id"
// (and has no content of its own) given that element's content, as if it
// had been written there; references inside that content are resolved in
// turn. False, with the reason in `error`, for a reference to no element,
// a loop of references, or references that multiply the text beyond reason.
//
// It takes time in proportion to the text it writes, which is bounded: a
// chain of references (a target that refers on in turn) is followed once
// for all the elements that lead into it, and the content of a target is
// written from a stack of its own, never by a call per level, so that no
// depth of references runs out of the program's stack.
class ReferenceResolver {
public:
    ReferenceResolver(const ConformedText& in, const Pass& pass, std::string& out, std::vector<int>& lines)
        : m_in(in), m_pass(pass), m_out(out), m_lines(lines), m_limit(16 * in.text.size() + (1u << 20)),
          m_referenceOf(in.elements.size(), kNone), m_state(in.elements.size(), kUnvisited),
          m_next(in.elements.size(), kNone), m_final(in.elements.size(), kNone), m_inherited(in.elements.size()),
          m_openCount(in.elements.size(), 0), m_ordinal(in.elements.size(), kNone)
    {
        for (size_t i = 0; i < pass.references.size(); ++i)
            m_referenceOf[pass.references[i].first] = i;
        for (size_t i = 0; i < pass.foreignReferences.size(); ++i)
            m_foreignOf.emplace(pass.foreignReferences[i].first, i);
    }

    bool Run();

    std::string error;
    int errorLine = 0;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    enum State : char { kUnvisited, kWalking, kDone };
    using Attribute = std::pair<std::string_view, std::string_view>; // name, its text (" a=\"1\"")

    bool Fail(std::string message, size_t element)
    {
        error = std::move(message);
        errorLine = m_in.elements[element].line;
        return false;
    }

    const std::string& IdOf(size_t element) const { return m_pass.references[m_referenceOf[element]].second; }

    // Whether the element refers to another and has no content of its own.
    bool Refers(size_t element) const
    {
        return m_referenceOf[element] != kNone && NoContentOfItsOwn(ContentOf(m_in, m_in.elements[element]));
    }

    // The name of an element as a message writes it ("<ov:Note>").
    std::string NameOf(size_t element) const
    {
        const std::string_view tag = StartTagOf(element);
        return "<" + std::string(tag.substr(1, tag.find_first_of(" \t\n\r", 1) - 1)) + ">";
    }

    // The start tag of an element without its end ("<x a=\"1\"").
    std::string_view StartTagOf(size_t element) const
    {
        const ConformedElement& e = m_in.elements[element];
        const std::string_view whole(m_in.text.data() + e.start, e.end - e.start);
        std::string_view tag = whole.substr(0, whole.find('>'));
        if (!tag.empty() && tag.back() == '/')
            tag.remove_suffix(1);
        return tag;
    }

    // The attributes of a start tag of the plain text ("<x a=\"1\" b=\"2\""
    // without its end), as the text of each (" a=\"1\"") with its name.
    static std::vector<Attribute> AttributesOf(std::string_view tag)
    {
        std::vector<Attribute> attributes;
        size_t at = tag.find(' ');
        while (at != std::string_view::npos && at < tag.size()) {
            const size_t equals = tag.find('=', at);
            if (equals == std::string_view::npos || equals + 1 >= tag.size())
                break;
            // Values of the plain text escape their quotes.
            const size_t close = tag.find('"', equals + 2);
            if (close == std::string_view::npos)
                break;
            attributes.emplace_back(tag.substr(at + 1, equals - at - 1), tag.substr(at, close + 1 - at));
            at = close + 1;
        }
        return attributes;
    }

    // Whether `name` is among `names` (looked up through a set when they are many).
    class Names {
    public:
        explicit Names(const std::vector<Attribute>& attributes) : m_attributes(attributes)
        {
            if (attributes.size() > 8)
                for (const auto& a : attributes)
                    m_set.insert(a.first);
        }
        bool Has(std::string_view name) const
        {
            if (m_attributes.size() > 8)
                return m_set.count(name) != 0;
            return std::any_of(m_attributes.begin(), m_attributes.end(),
                               [&](const Attribute& a) { return a.first == name; });
        }

    private:
        const std::vector<Attribute>& m_attributes;
        std::unordered_set<std::string_view> m_set;
    };

    // The attributes an element reading as `target` takes from it: the
    // target's own (all but its id and reference) and, where the target
    // refers on in turn, those it takes from the element it refers to,
    // unless it has one of that name itself.
    std::vector<Attribute> OwnOf(size_t element) const
    {
        std::vector<Attribute> own;
        for (const Attribute& a : AttributesOf(StartTagOf(element)))
            if (a.first != "id" && a.first != "href")
                own.push_back(a);
        // With the declarations of the prefixes they are named under, which
        // the element may have from an element around it.
        const auto used = m_pass.usedDeclarations.find(element);
        if (used != m_pass.usedDeclarations.end())
            for (const Attribute& d : AttributesOf(used->second))
                if (std::none_of(own.begin(), own.end(), [&](const Attribute& a) { return a.first == d.first; }))
                    own.push_back(d);
        return own;
    }

    // Follows the references from the element `from` (one that refers and
    // has no content) to the element whose content it reads as, noting
    // that element and the attributes taken along the way for every
    // element passed, each once.
    bool Follow(size_t from)
    {
        if (m_state[from] == kDone)
            return true;
        std::vector<size_t> path;
        for (size_t at = from;;) {
            m_state[at] = kWalking;
            path.push_back(at);
            const std::string& id = IdOf(at);
            const auto target = m_pass.ids.find(id);
            if (target == m_pass.ids.end())
                return Fail("the reference \"#" + OneLine(id) + "\" names no element", at);
            const size_t to = target->second;
            if (to == from && path.size() == 1)
                return Fail("the reference \"#" + OneLine(id) + "\" refers to its own element", from);
            if (m_state[to] == kWalking)
                return Fail("the reference \"#" + OneLine(IdOf(from)) +
                                "\" leads through other references back to one of them, in a loop",
                            from);
            m_next[at] = to;
            if (m_state[to] == kDone || !Refers(to))
                break;
            at = to;
        }
        for (size_t k = path.size(); k-- > 0;) {
            const size_t at = path[k];
            const size_t to = m_next[at];
            const bool refersOn = m_state[to] == kDone;
            m_final[at] = refersOn ? m_final[to] : to;
            // What `at` passes on to an element that refers to it.
            std::vector<Attribute> inherited = OwnOf(at);
            const Names own(inherited);
            const std::vector<Attribute> further = refersOn ? m_inherited[to] : OwnOf(to);
            for (const Attribute& a : further)
                if (!own.Has(a.first)) {
                    inherited.push_back(a);
                    m_inheritedSize += a.second.size();
                }
            if (m_inheritedSize > m_limit)
                return Fail("the references of the document repeat too much text", from);
            m_inherited[at] = std::move(inherited);
            m_state[at] = kDone;
        }
        return true;
    }

    // Writes the start tag of the element `element` (one that refers) as
    // the element it reads as: its own attributes, then those it takes.
    void WriteStartTag(size_t element)
    {
        const std::string_view tag = StartTagOf(element);
        m_out.append(tag);
        const std::vector<Attribute> own = AttributesOf(tag);
        const Names names(own);
        const size_t to = m_next[element];
        const std::vector<Attribute> taken = m_state[to] == kDone ? std::vector<Attribute>() : OwnOf(to);
        for (const Attribute& a : m_state[to] == kDone ? m_inherited[to] : taken)
            if (!names.Has(a.first))
                m_out.append(a.second);
        m_out += '>';
    }

    // A stretch of the plain text being written: the content of the root
    // (the whole text) or of a target written where it is referred to.
    struct Stretch {
        size_t at;               // what is written up to
        size_t end;              // where it ends
        size_t next;             // the next element in it to look at
        size_t target;           // the target whose content it is; kNone for the whole text
        size_t referrer;         // the element written as the target; 0 for the whole text
        std::string_view endTag; // the name of the element it closes
    };

    const ConformedText& m_in;
    const Pass& m_pass;
    std::string& m_out;
    std::vector<int>& m_lines;
    size_t m_limit;
    std::vector<size_t> m_referenceOf;              // element -> its reference, kNone for none
    std::unordered_map<size_t, size_t> m_foreignOf; // element of another namespace -> its reference
    std::vector<State> m_state;                     // of following an element's references
    std::vector<size_t> m_next;                     // element -> the element it refers to
    std::vector<size_t> m_final;                    // element -> the element whose content it reads as
    std::vector<std::vector<Attribute>> m_inherited;
    size_t m_inheritedSize = 0;
    std::vector<unsigned> m_openCount; // of each target, how often its content is being written
    std::vector<size_t> m_ordinal;     // element -> its place among the elements written, outside targets
    // The elements that refer, each where it is written (the target: the
    // element it names, until Run ends).
    std::vector<ResolvedReference> m_written;

public:
    // The elements written that refer to others, their targets where the
    // text written has them.
    std::vector<ResolvedReference> TakeReferences()
    {
        for (ResolvedReference& r : m_written)
            r.target = m_ordinal[r.target];
        return std::move(m_written);
    }
};

bool ReferenceResolver::Run()
{
    const std::vector<ConformedElement>& elements = m_in.elements;
    std::vector<Stretch> stretches{{0, m_in.text.size(), 0, kNone, 0, std::string_view()}};
    while (!stretches.empty()) {
        Stretch& stretch = stretches.back();
        bool opened = false;
        while (stretch.next < elements.size() && elements[stretch.next].start < stretch.end) {
            const size_t index = stretch.next++;
            const ConformedElement& element = elements[index];
            m_lines.push_back(element.line);
            if (stretch.target == kNone)
                m_ordinal[index] = m_lines.size() - 1;
            // One of another namespace is written as it is; what it names
            // is noted, where the document has it.
            if (const auto foreign = m_foreignOf.find(index); foreign != m_foreignOf.end()) {
                const auto target = m_pass.ids.find(m_pass.foreignReferences[foreign->second].second);
                if (target != m_pass.ids.end())
                    m_written.push_back({m_lines.size() - 1, target->second,
                                         m_in.text.substr(element.start, element.end - element.start)});
                continue;
            }
            if (m_referenceOf[index] != kNone && !Refers(index))
                return Fail("the element " + NameOf(index) + " refers to another by href=\"#" + OneLine(IdOf(index)) +
                                "\" and holds content of its own: an element that refers reads as the element it "
                                "names, and holds nothing else",
                            index);
            if (!Refers(index))
                continue;
            if (!Follow(index))
                return false;
            const size_t target = m_final[index];
            const ConformedElement& last = elements[target];
            const std::string& id = IdOf(index);
            if (last.start < element.start && element.end <= last.end)
                return Fail("the reference \"#" + OneLine(id) + "\" refers to an element that holds it", index);
            if (m_openCount[target] != 0)
                return Fail("the reference \"#" + OneLine(id) +
                                "\" leads back into the element it stands in, through other references, in a loop",
                            index);
            // Targets written inside each other deeper than elements may
            // nest repeat their text beyond reason, however short it is.
            if (stretches.size() > kDeepestNesting)
                return Fail("the references of the document repeat too much text", index);
            m_out.append(m_in.text, stretch.at, element.start - stretch.at);
            m_written.push_back(
                {m_lines.size() - 1, m_next[index], m_in.text.substr(element.start, element.end - element.start)});
            WriteStartTag(index);
            stretch.at = element.end;
            const std::string_view whole(m_in.text.data() + element.start, element.end - element.start);
            const std::string_view endTag = whole.substr(1, whole.find_first_of(" />") - 1);
            // An empty target ("<x/>") has no content, nor an address in the text.
            const std::string_view content = ContentOf(m_in, last);
            const size_t begin = content.empty() ? 0 : static_cast<size_t>(content.data() - m_in.text.data());
            ++m_openCount[target];
            stretches.push_back(
                {begin, begin + content.size(), content.empty() ? elements.size() : target + 1, target, index, endTag});
            opened = true;
            break;
        }
        if (m_out.size() > m_limit)
            return Fail("the references of the document repeat too much text", stretches.back().referrer);
        if (opened)
            continue;
        m_out.append(m_in.text, stretch.at, stretch.end - stretch.at);
        if (stretch.target != kNone) {
            m_out.append("</").append(stretch.endTag).append(">");
            --m_openCount[stretch.target];
        }
        const size_t referrer = stretch.referrer;
        stretches.pop_back();
        if (m_out.size() > m_limit)
            return Fail("the references of the document repeat too much text", referrer);
    }
    return true;
}

namespace {

// Whether the text is in UTF-32 (found by its first bytes, with or
// without a byte-order mark), which libxml2 reads as an empty text.
bool IsUtf32(const std::string& input)
{
    if (input.size() < 4)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    const xmlCharEncoding found = xmlDetectCharEncoding(bytes, 4);
    if (found == XML_CHAR_ENCODING_UCS4LE || found == XML_CHAR_ENCODING_UCS4BE ||
        found == XML_CHAR_ENCODING_UCS4_2143 || found == XML_CHAR_ENCODING_UCS4_3412)
        return true;
    // The byte-order marks, in every order of the four bytes.
    const std::string_view first(input.data(), 4);
    for (const std::string_view mark : {std::string_view("\xFF\xFE\0\0", 4), std::string_view("\0\0\xFE\xFF", 4),
                                        std::string_view("\0\0\xFF\xFE", 4), std::string_view("\xFE\xFF\0\0", 4)})
        if (first == mark)
            return true;
    return false;
}

// libxml2 reports a byte that does not decode without naming the parser,
// so its report goes to the thread's handler, which prints it by default.
// While a pass parses, such a report marks the pass instead.
void OnUnparsedError(void* context, xmlErrorPtr error)
{
    if (!error || error->level < XML_ERR_ERROR)
        return;
    // Only marked: the parser is amid switching or filling its input, which
    // stopping it would free; what it says next is replaced after the pass.
    if (error->domain == XML_FROM_I18N || (error->domain == XML_FROM_IO && error->code == XML_IO_ENCODER))
        static_cast<Pass*>(context)->undecodable = true;
}

class QuietDecoding {
public:
    explicit QuietDecoding(Pass& pass) : m_handler(xmlStructuredError), m_context(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(&pass, OnUnparsedError);
    }
    ~QuietDecoding() { xmlSetStructuredErrorFunc(m_context, m_handler); }
    QuietDecoding(const QuietDecoding&) = delete;
    QuietDecoding& operator=(const QuietDecoding&) = delete;

private:
    xmlStructuredErrorFunc m_handler;
    void* m_context;
};

std::string UndecodableByte(const std::string& input, int& line);

bool Conform(const std::string& input, ConformedText& out, bool resolveReferences, bool shortenStartTags,
             ManyAttributes many, TextLines lines, FirstReader reader, const std::vector<int>* lineMap = nullptr);

} // namespace

bool ConformDocument(const std::string& input, ConformedText& out, bool resolveReferences, ManyAttributes many,
                     TextLines lines, FirstReader reader)
{
    return Conform(input, out, resolveReferences, true, many, lines, reader);
}

namespace {

// The prefixes a text declares that could be a renaming (see
// RenamedPrefix): those of "ov", "xsi" and "ovt" followed by '_', found in
// one look through the text. Only those are kept: a text may declare very
// many others.
std::unordered_set<std::string_view> DeclaredRenamings(const std::string& input)
{
    std::unordered_set<std::string_view> declared;
    constexpr std::string_view kDeclaration = "xmlns:";
    for (size_t at = input.find(kDeclaration); at != std::string::npos; at = input.find(kDeclaration, at + 1)) {
        const size_t begin = at + kDeclaration.size();
        const size_t end = input.find_first_of(" \t\r\n=", begin);
        const std::string_view name =
            std::string_view(input).substr(begin, end == std::string::npos ? end : end - begin);
        for (const std::string_view renamed : {"ov_", "xsi_", "ovt_"})
            if (name.substr(0, renamed.size()) == renamed)
                declared.insert(name);
    }
    return declared;
}

// The prefix the plain text writes for `prefix` ("ov", "xsi") where the
// text binds it to another namespace than the plain text's root does: the
// first of it followed by '_', '__', ... that the text declares nowhere
// (`declared`, of DeclaredRenamings), so that it meets no prefix of the
// text and a text written so keeps it.
std::string RenamedPrefix(const std::unordered_set<std::string_view>& declared, const std::string& prefix)
{
    std::string renamed = prefix + '_';
    while (declared.count(renamed))
        renamed += '_';
    return renamed;
}

bool Conform(const std::string& input, ConformedText& out, bool resolveReferences, bool shortenStartTags,
             ManyAttributes many, TextLines lines, FirstReader reader, const std::vector<int>* lineMap)
{
    out.text.clear();
    out.elements.clear();
    out.fullStartTags.clear();
    out.endOrder.clear();
    out.bareReferences.clear();
    out.references.clear();
    out.error.clear();
    out.errorLine = 0;
    out.beforeRoot.clear();
    out.afterRoot.clear();
    out.remarks.clear();
    const std::unordered_set<std::string_view> renamings = DeclaredRenamings(input);
    out.ovRenamed = RenamedPrefix(renamings, "ov");
    out.xsiRenamed = RenamedPrefix(renamings, "xsi");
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
    // Its nesting limit is for the process; ours is checked by every pass.
    static const bool initialised = (xmlInitParser(), xmlParserMaxDepth = kDeepestNesting + 1, true);
    (void)initialised;
    if (IsUtf32(*source)) {
        out.error = "the text is in UTF-32, an encoding the readers do not take (save it as UTF-8)";
        out.errorLine = 1;
        return false;
    }
    Pass pass;
    const auto setUp = [&](Pass& p) {
        p.out = &out;
        p.textLines = lines == TextLines::Noted;
        p.documentNs = kDocumentNamespace;
        p.shortenStartTags = shortenStartTags;
        p.idsOnce = resolveReferences;
        p.typeRenamed = RenamedPrefix(renamings, "ovt");
        p.lineMap = lineMap;
        p.expansionLimit = 16 * source->size() + (1u << 20);
    };
    setUp(pass);
    // The scanner reads the common text; whatever it does not read, libxml2
    // reads from the start (the scanner tells no line of text: a pass that
    // notes where text is is libxml2's).
    bool scanned = false;
    if (reader != FirstReader::Libxml2Only && lines == TextLines::Skipped) {
        scan::Scanner scanner;
        pass.scanner = &scanner;
        ScannedEvents events(pass);
        scanned = scanner.Scan(*source, events) && !pass.failed;
        pass.scanner = nullptr;
        if (!scanned) {
            out.text.clear();
            out.elements.clear();
            out.fullStartTags.clear();
            out.endOrder.clear();
            out.error.clear();
            out.errorLine = 0;
            out.beforeRoot.clear();
            out.afterRoot.clear();
            out.remarks.clear();
            if (reader == FirstReader::ScannerOnly)
                return false;
            pass = Pass();
            setUp(pass);
        }
    }
    std::string stripped;
    std::vector<TakenOutTag> taken;
    const bool takeOut = !scanned && many == ManyAttributes::CheckedFirst && AsciiCompatible(*source) &&
                         TakeOutPlainAttributes(*source, stripped, taken);
    if (!scanned) {
        const std::string& parsed = takeOut ? stripped : *source;
        xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(parsed.data(), static_cast<int>(parsed.size()));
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
        pass.parser = parser;
        pass.taken = taken.empty() ? nullptr : &taken;
        parser->_private = &pass;
        // A byte-order mark says what the text is in: a declaration that
        // names another encoding is passed over (libxml2 would switch to it
        // after the mark), as the code views and Tabulon read such a text.
        const int byMark = HasByteOrderMark(parsed) ? XML_PARSE_IGNORE_ENC : 0;
        xmlCtxtUseOptions(parser, XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_DTDATTR | XML_PARSE_NOCDATA | byMark);

        {
            const QuietDecoding quiet(pass);
            xmlParseDocument(parser);
        }
        if (pass.undecodable) {
            // What the parser says after such a byte follows from it.
            out.error = UndecodableByte(*source, out.errorLine);
            pass.failed = true;
        }
        if (!pass.failed && (!parser->wellFormed || !parser->nsWellFormed))
            Refuse(pass, "the text is not XML", parser->input ? parser->input->line : 0);
        if (!pass.failed && pass.open.size() != 0)
            Refuse(pass, "the text is not XML: the root element is not closed", LineHere(pass));

        parser->sax = ownHandler;
        if (parser->myDoc)
            xmlFreeDoc(parser->myDoc);
        parser->myDoc = nullptr;
        xmlFreeParserCtxt(parser);
        pass.parser = nullptr;
        // Refused with attributes taken out: read as written, for libxml2's own
        // error and line.
        if (pass.failed && takeOut)
            return Conform(input, out, resolveReferences, shortenStartTags, ManyAttributes::AllByLibxml2, lines,
                           FirstReader::Libxml2Only, lineMap);
    }
    if (!pass.failed && resolveReferences && (!pass.references.empty() || !pass.foreignReferences.empty())) {
        // Rare: resolve the references in the text and read it again, so
        // that gSOAP sees every object where it is referred to. What is
        // resolved is the text in full.
        if (!out.fullStartTags.empty() && shortenStartTags)
            return Conform(input, out, true, false, many, lines, reader);
        std::string resolved;
        std::vector<int> resolvedLines;
        ReferenceResolver resolver(out, pass, resolved, resolvedLines);
        if (!resolver.Run()) {
            out.error = resolver.error;
            out.errorLine = resolver.errorLine;
            out.text.clear();
            out.elements.clear();
            out.endOrder.clear();
            return false;
        }
        // The plain text has renamed the prefixes already: a fault's
        // message names them as the document wrote them.
        std::string ovRenamed = out.ovRenamed;
        std::string xsiRenamed = out.xsiRenamed;
        std::vector<ResolvedReference> references = resolver.TakeReferences();
        // The resolved text is the root alone.
        std::vector<std::string> beforeRoot = std::move(out.beforeRoot);
        std::vector<std::string> afterRoot = std::move(out.afterRoot);
        const bool read = Conform(resolved, out, false, true, many, lines, reader, &resolvedLines);
        out.ovRenamed = std::move(ovRenamed);
        out.xsiRenamed = std::move(xsiRenamed);
        out.beforeRoot = std::move(beforeRoot);
        out.afterRoot = std::move(afterRoot);
        if (read)
            out.references = std::move(references);
        return read;
    }
    if (pass.failed) {
        // libxml2 counts one line past a text that ends with a line end.
        const int lines = 1 + static_cast<int>(std::count(source->begin(), source->end(), '\n'));
        if (!lineMap)
            out.errorLine = std::min(out.errorLine, lines);
        out.text.clear();
        out.elements.clear();
        out.fullStartTags.clear();
        out.endOrder.clear();
        return false;
    }
    for (const size_t index : pass.bareReferences)
        if (NoContentOfItsOwn(ContentOf(out, out.elements[index])))
            out.bareReferences.push_back(index);
    return true;
}

} // namespace

namespace {

// libxml2 reports a byte that does not convert through its generic error
// function, which by default prints; the caller says so itself.
void IgnoreGenericError(void* /*context*/, const char* /*message*/, ...) {}

// `input` converted to UTF-8 by `handler`; false when some byte does not
// convert, with `stop` at the first byte that does not.
bool ConvertToUtf8(xmlCharEncodingHandlerPtr handler, const std::string& input, std::string& utf8, size_t& stop)
{
    stop = 0;
    if (input.size() > static_cast<size_t>(INT32_MAX / 4))
        return false;
    xmlBufferPtr in = xmlBufferCreateSize(input.size() + 1);
    xmlBufferPtr out = xmlBufferCreateSize(input.size() * 2 + 16);
    bool converted =
        in && out &&
        xmlBufferAdd(in, reinterpret_cast<const xmlChar*>(input.data()), static_cast<int>(input.size())) == 0;
    const xmlGenericErrorFunc ownError = xmlGenericError;
    void* const ownContext = xmlGenericErrorContext;
    xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
    while (converted && xmlBufferLength(in) > 0) {
        const int left = xmlBufferLength(in);
        const int rc = xmlCharEncInFunc(handler, out, in);
        // An error, or a sequence cut off at the end that never completes.
        if (rc < 0 || xmlBufferLength(in) == left)
            converted = false;
    }
    xmlSetGenericErrorFunc(ownContext, ownError);
    if (in)
        stop = input.size() - static_cast<size_t>(xmlBufferLength(in));
    if (converted)
        utf8.assign(reinterpret_cast<const char*>(xmlBufferContent(out)), static_cast<size_t>(xmlBufferLength(out)));
    if (in)
        xmlBufferFree(in);
    if (out)
        xmlBufferFree(out);
    return converted;
}

// The encoding a document is read in: the one its first bytes show, else
// the one its declaration names (empty for UTF-8).
std::string EncodingOf(const std::string& input)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    const xmlCharEncoding detected = input.size() < 4 ? XML_CHAR_ENCODING_NONE : xmlDetectCharEncoding(bytes, 4);
    if (detected == XML_CHAR_ENCODING_UTF16LE)
        return "UTF-16LE";
    if (detected == XML_CHAR_ENCODING_UTF16BE)
        return "UTF-16BE";
    size_t at = 0;
    size_t length = 0;
    if (input.compare(0, 3, "\xEF\xBB\xBF") == 0 || !DeclaredEncodingAt(input, at, length))
        return std::string();
    return input.substr(at, length);
}

} // namespace

namespace {

// Why a text that libxml2 could not decode is refused, naming the first
// byte that is no character of its encoding; `line` becomes that byte's
// line where the encoding keeps line ends as single bytes.
std::string UndecodableByte(const std::string& input, int& line)
{
    const std::string encoding = EncodingOf(input);
    xmlCharEncodingHandlerPtr handler = encoding.empty() ? nullptr : xmlFindCharEncodingHandler(encoding.c_str());
    if (!handler)
        return "the text is not in the encoding it declares";
    std::string converted;
    size_t stop = 0;
    const bool decodes = ConvertToUtf8(handler, input, converted, stop);
    xmlCharEncCloseFunc(handler);
    if (decodes || stop >= input.size())
        return "the text is not in the encoding it declares (" + encoding + ")";
    if (AsciiCompatible(input))
        line = 1 + static_cast<int>(std::count(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(input[stop]));
    return "the text is not in the encoding it declares: the byte " + std::string(byte) + " is not part of a " +
           encoding + " character";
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
    const auto& references = conformed.references;
    auto reference =
        std::lower_bound(references.begin(), references.end(), begin, [&](const ResolvedReference& r, size_t offset) {
            return conformed.elements[r.element].start < offset;
        });
    std::string kept;
    size_t at = begin;
    for (;;) {
        const size_t tagAt = tag != tags.end() ? tag->at : end;
        const size_t referenceAt = reference != references.end() ? conformed.elements[reference->element].start : end;
        if (std::min(tagAt, referenceAt) >= end)
            break;
        if (referenceAt <= tagAt) {
            // An element that refers reads as what it names; kept, it is as
            // written, and what was written in its place is passed over.
            const ConformedElement& element = conformed.elements[reference->element];
            kept.append(conformed.text, at, element.start - at);
            kept += reference->written;
            at = element.end;
            while (tag != tags.end() && tag->at < at)
                ++tag;
            while (reference != references.end() && conformed.elements[reference->element].start < at)
                ++reference;
            continue;
        }
        kept.append(conformed.text, at, tag->at - at);
        kept += tag->text;
        at = tag->at + tag->length;
        ++tag;
    }
    kept.append(conformed.text, at, end - at);
    return kept;
}

std::string FirstReadersDiffer(const std::string& input, bool resolveReferences)
{
    ConformedText scanned;
    const bool scannedRead = ConformDocument(input, scanned, resolveReferences, ManyAttributes::CheckedFirst,
                                             TextLines::Skipped, FirstReader::ScannerOnly);
    if (!scannedRead && scanned.error.empty())
        return std::string(); // it gave way
    ConformedText read;
    const bool libxml2Read = ConformDocument(input, read, resolveReferences, ManyAttributes::CheckedFirst,
                                             TextLines::Skipped, FirstReader::Libxml2Only);
    const auto refusal = [](const ConformedText& c) { return c.error + " (line " + std::to_string(c.errorLine) + ")"; };
    if (scannedRead && !libxml2Read)
        return "the scanner read what libxml2 refuses: " + refusal(read);
    // What the scanner reads, the references may still refuse.
    if (!scannedRead)
        return libxml2Read || refusal(scanned) != refusal(read)
                   ? "the references of the scanner's reading refuse it otherwise: " + refusal(scanned) + " against " +
                         (libxml2Read ? std::string("none") : refusal(read))
                   : std::string();
    if (scanned.text != read.text) {
        size_t at = 0;
        while (at < scanned.text.size() && at < read.text.size() && scanned.text[at] == read.text[at])
            ++at;
        const size_t from = at < 40 ? 0 : at - 40;
        return "the plain texts differ at " + std::to_string(at) + ": \"" + scanned.text.substr(from, 80) +
               "\" against \"" + read.text.substr(from, 80) + "\"";
    }
    if (scanned.elements.size() != read.elements.size())
        return "the elements differ in number";
    for (size_t i = 0; i < read.elements.size(); ++i) {
        const ConformedElement& a = scanned.elements[i];
        const ConformedElement& b = read.elements[i];
        if (a.start != b.start || a.end != b.end || a.line != b.line || a.textLine != b.textLine)
            return "the element " + std::to_string(i) + " differs (line " + std::to_string(a.line) + " against " +
                   std::to_string(b.line) + ")";
    }
    if (scanned.fullStartTags.size() != read.fullStartTags.size())
        return "the full start tags differ in number";
    for (size_t i = 0; i < read.fullStartTags.size(); ++i) {
        const FullStartTag& a = scanned.fullStartTags[i];
        const FullStartTag& b = read.fullStartTags[i];
        if (a.at != b.at || a.length != b.length || a.text != b.text)
            return "the full start tag " + std::to_string(i) + " differs: " + a.text + " against " + b.text;
    }
    if (scanned.endOrder != read.endOrder)
        return "the order elements end in differs";
    if (scanned.bareReferences != read.bareReferences)
        return "the bare references differ";
    if (scanned.references.size() != read.references.size())
        return "the references differ in number";
    for (size_t i = 0; i < read.references.size(); ++i) {
        const ResolvedReference& a = scanned.references[i];
        const ResolvedReference& b = read.references[i];
        if (a.element != b.element || a.target != b.target || a.written != b.written)
            return "the reference " + std::to_string(i) + " differs";
    }
    if (scanned.ovRenamed != read.ovRenamed || scanned.xsiRenamed != read.xsiRenamed)
        return "the renamed prefixes differ";
    if (scanned.beforeRoot != read.beforeRoot || scanned.afterRoot != read.afterRoot || scanned.remarks != read.remarks)
        return "the comments and instructions differ";
    if (!scanned.error.empty() || scanned.errorLine != 0)
        return "the scanner read with an error noted";
    return std::string();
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
