#include "schema/FastConformance.h"

#include <libxml/uri.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace loomer::schema::scan {

namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";
// Longer names, values, comments and instructions are libxml2's to read
// (it has limits of its own, far above these).
constexpr size_t kLongestName = 1000;
constexpr size_t kLongestValue = 1u << 20;
// As deep as the first pass takes elements (it refuses deeper ones itself).
constexpr size_t kDeepest = 10000;

// What an ASCII byte is to the scanner; every byte from 0x80 on stops a run,
// to be checked as part of a UTF-8 sequence.
enum : unsigned char {
    kNameStart = 1, // begins a name (the colon is read apart)
    kNameChar = 2,  // goes on with one
    kBlank = 4,
    kTextStop = 8,   // ends a run of text
    kValueStop = 16, // ends a run of an attribute value
};

constexpr std::array<unsigned char, 256> MakeClasses()
{
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (letter)
            k |= kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            k |= kNameChar;
        if (c == ' ' || c == '\t' || c == '\n')
            k |= kBlank;
        // Line feeds and tabs are text; a carriage return never reaches the
        // scanner as such (the first pass hands over line feeds instead),
        // and stops it like any other control character.
        if (c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n') || c == '<' || c == '&' || c == ']' || c == '>')
            k |= kTextStop;
        if (c >= 0x80 || c < 0x20 || c == '<' || c == '&' || c == '"' || c == '\'')
            k |= kValueStop;
        table[static_cast<size_t>(c)] = k;
    }
    return table;
}

constexpr std::array<unsigned char, 256> kClass = MakeClasses();

bool IsBlank(Char c)
{
    return (kClass[c] & kBlank) != 0;
}

bool IsXmlChar(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the UTF-8 sequence at `p` (a byte from 0x80 on) where it
// is a character XML allows; 0 where it is not.
size_t Utf8Length(const Char* p, const Char* end)
{
    const Char c = *p;
    const auto follows = [&](ptrdiff_t k) { return end - p > k && (p[k] & 0xC0) == 0x80; };
    if (c < 0xC2)
        return 0;
    if (c < 0xE0)
        return follows(1) ? 2 : 0;
    if (c < 0xF0) {
        if (!follows(1) || !follows(2))
            return 0;
        const uint32_t v = ((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        return v >= 0x800 && IsXmlChar(v) ? 3 : 0;
    }
    if (c < 0xF5) {
        if (!follows(1) || !follows(2) || !follows(3))
            return 0;
        const uint32_t v = ((c & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
        return v >= 0x10000 && v <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

// The character of the UTF-8 sequence of `length` at `p` (one Utf8Length allows).
uint32_t Decoded(const Char* p, size_t length)
{
    uint32_t c = p[0] & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k)
        c = (c << 6) | (p[k] & 0x3Fu);
    return c;
}

// The characters beyond ASCII that begin a name, and those that go on with
// one, as XML 1.0 (fifth edition) and libxml2 have them.
bool IsNameStartBeyondAscii(uint32_t c)
{
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameCharBeyondAscii(uint32_t c)
{
    return IsNameStartBeyondAscii(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

size_t EncodeUtf8(uint32_t c, Char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<Char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<Char>(0xC0 | (c >> 6));
        out[1] = static_cast<Char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<Char>(0xE0 | (c >> 12));
        out[1] = static_cast<Char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<Char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<Char>(0xF0 | (c >> 18));
    out[1] = static_cast<Char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<Char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<Char>(0x80 | (c & 0x3F));
    return 4;
}

// Whether [begin, end) holds only characters XML allows.
bool AllXmlChars(const Char* begin, const Char* end)
{
    for (const Char* p = begin; p < end;) {
        const Char c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n')
                return false;
            ++p;
            continue;
        }
        const size_t n = Utf8Length(p, end);
        if (!n)
            return false;
        p += n;
    }
    return true;
}

std::string_view View(const Char* begin, const Char* end)
{
    return std::string_view(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
}

std::string_view View(const Char* s)
{
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

} // namespace

struct Scanner::State {
    const Char* begin = nullptr;
    const Char* end = nullptr;
    Events* events = nullptr;

    // Names and URIs, each held once (libxml2 hands over such names from
    // its dictionary; the handlers compare them by address).
    // An open-addressed table (a name is short, and looked up at every tag).
    struct Slot {
        uint64_t hash = 0;
        const Char* held = nullptr;
        size_t length = 0;
    };
    std::deque<std::string> held;
    std::vector<Slot> slots = std::vector<Slot>(256);
    size_t heldCount = 0;
    std::string_view lastPrefix;
    const Char* lastPrefixHeld = nullptr;
    std::unordered_map<const Char*, bool> uriChecked;

    struct Binding {
        const Char* prefix; // nullptr for the default namespace
        const Char* uri;
        size_t hides = kNone; // in `scope`, the binding of the prefix it hides
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // The declarations in scope, innermost last; and, by prefix, where its
    // innermost one is, looked up where the scope is long (a start tag may
    // declare thousands of prefixes, and every name looks its prefix up).
    std::vector<Binding> scope;
    std::unordered_map<const Char*, size_t> innermost;
    static constexpr size_t kShortScope = 16;

    void Declare(const Binding& b)
    {
        const auto [at, added] = innermost.try_emplace(b.prefix, scope.size());
        scope.push_back({b.prefix, b.uri, added ? kNone : at->second});
        if (!added)
            at->second = scope.size() - 1;
    }

    // Leaves the first `count` declarations in scope.
    void KeepScope(size_t count)
    {
        for (size_t i = scope.size(); i-- > count;) {
            if (scope[i].hides == kNone)
                innermost.erase(scope[i].prefix);
            else
                innermost[scope[i].prefix] = scope[i].hides;
        }
        scope.resize(count);
    }

    struct Open {
        const Char* qname; // as written in the text
        size_t length;
        size_t scopeSize; // of `scope` before its declarations
    };
    std::vector<Open> open;
    bool rootClosed = false;

    // Lines, counted up to `counted`.
    int line = 1;
    const Char* counted = nullptr;
    int tagLine = 0;

    // Of the start tag being read.
    struct Attribute {
        const Char* local;
        const Char* prefix;
        const Char* uri;
        const Char* value; // nullptr: in `values` from `at`
        size_t at;
        size_t length;
    };
    std::vector<Attribute> attributes;
    std::vector<Binding> declared;
    std::string values; // values that differ from their text
    std::vector<const Char*> namespaceArgs;
    std::vector<const Char*> attributeArgs;
    std::string scratch;
    Char elementName[kLongestName + 1];

    // Of every byte of a name, eight at a time (names that differ only
    // inside must not share a hash, or very many would take quadratic time).
    static uint64_t Hash(std::string_view s)
    {
        uint64_t h = s.size() * 0x9E3779B97F4A7C15u;
        const auto mix = [&h](uint64_t word) {
            h = (h ^ word) * 0xC2B2AE3D27D4EB4Fu;
            h ^= h >> 29;
        };
        size_t at = 0;
        for (; at + 8 <= s.size(); at += 8) {
            uint64_t word;
            std::memcpy(&word, s.data() + at, 8);
            mix(word);
        }
        if (at < s.size()) {
            uint64_t word = 0;
            if (s.size() >= 8) {
                std::memcpy(&word, s.data() + s.size() - 8, 8);
            } else {
                for (size_t k = 0; k < s.size(); ++k)
                    word = (word << 8) | static_cast<unsigned char>(s[k]);
            }
            mix(word);
        }
        return h ^ (h >> 32);
    }

    // The name held for `s`, if it is held; nullptr if not.
    const Char* Find(std::string_view s) const
    {
        const uint64_t hash = Hash(s);
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask; slots[i].held; i = (i + 1) & mask)
            if (slots[i].hash == hash && slots[i].length == s.size() &&
                Same(slots[i].held, reinterpret_cast<const Char*>(s.data()), s.size()))
                return slots[i].held;
        return nullptr;
    }

    const Char* Intern(std::string_view s)
    {
        const uint64_t hash = Hash(s);
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (!slot.held)
                break;
            if (slot.hash == hash && slot.length == s.size() &&
                Same(slot.held, reinterpret_cast<const Char*>(s.data()), s.size()))
                return slot.held;
        }
        held.emplace_back(s);
        const auto* const at = reinterpret_cast<const Char*>(held.back().c_str());
        if (2 * ++heldCount > slots.size()) {
            std::vector<Slot> grown(2 * slots.size());
            for (const Slot& slot : slots)
                if (slot.held)
                    Place(grown, slot);
            slots.swap(grown);
        }
        Place(slots, {hash, at, s.size()});
        return at;
    }

    static void Place(std::vector<Slot>& table, const Slot& slot)
    {
        const size_t mask = table.size() - 1;
        size_t i = slot.hash & mask;
        while (table[i].held)
            i = (i + 1) & mask;
        table[i] = slot;
    }

    // Counts the line feeds up to `p` eight bytes at a time (lines are
    // short: a search for each would cost more).
    int LineAt(const Char* p)
    {
        constexpr uint64_t kOnes = 0x0101010101010101u;
        constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Fu;
        const Char* q = counted;
        for (; p - q >= 8; q += 8) {
            uint64_t word;
            std::memcpy(&word, q, 8);
            const uint64_t v = word ^ (kOnes * '\n');
            // The high bit of each byte that is zero, exactly.
            const uint64_t zero = ~(((v & kLows) + kLows) | v | kLows);
            line += static_cast<int>(((zero >> 7) * kOnes) >> 56);
        }
        for (; q < p; ++q)
            line += *q == '\n';
        counted = p;
        return line;
    }

    // Whether the `n` bytes at `a` and `b` are the same (names: short, mostly).
    static bool Same(const Char* a, const Char* b, size_t n)
    {
        if (n >= 8 && n <= 16) {
            uint64_t x[2];
            uint64_t y[2];
            std::memcpy(&x[0], a, 8);
            std::memcpy(&y[0], b, 8);
            std::memcpy(&x[1], a + n - 8, 8);
            std::memcpy(&y[1], b + n - 8, 8);
            return x[0] == y[0] && x[1] == y[1];
        }
        if (n < 8) {
            for (size_t i = 0; i < n; ++i)
                if (a[i] != b[i])
                    return false;
            return true;
        }
        return std::memcmp(a, b, n) == 0;
    }

    bool At(const Char* p, std::string_view s) const
    {
        return static_cast<size_t>(end - p) >= s.size() && std::memcmp(p, s.data(), s.size()) == 0;
    }

    // The end of the name at `p` (ASCII, without a colon); nullptr for none.
    // The end of the name at `p` (without a colon); nullptr for none. ASCII
    // by the table, beyond it by XML's rules.
    const Char* Name(const Char* p) const
    {
        if (!(kClass[*p] & kNameStart))
            return NameBeyondAscii(p, p);
        const Char* const from = p;
        ++p;
        while (kClass[*p] & kNameChar) // the text ends with a NUL, which no class has
            ++p;
        if (*p >= 0x80)
            return NameBeyondAscii(from, p);
        if (static_cast<size_t>(p - from) > kLongestName)
            return nullptr;
        return p;
    }

    // The end of the name begun at `from`, read up to `p`, where it goes on
    // (or begins) beyond ASCII. Rare: out of the way of the common name.
    [[gnu::noinline]] const Char* NameBeyondAscii(const Char* from, const Char* p) const
    {
        if (p >= end)
            return nullptr;
        if (p == from) {
            const size_t n = *p >= 0x80 ? Utf8Length(p, end) : 0;
            if (!n || !IsNameStartBeyondAscii(Decoded(p, n)))
                return nullptr;
            p += n;
        }
        for (;;) {
            while (kClass[*p] & kNameChar)
                ++p;
            if (*p < 0x80 || p >= end)
                break;
            // A character that is no name character after a name is no XML:
            // libxml2's to tell.
            const size_t n = Utf8Length(p, end);
            if (!n || !IsNameCharBeyondAscii(Decoded(p, n)))
                return nullptr;
            p += n;
        }
        if (static_cast<size_t>(p - from) > kLongestName)
            return nullptr;
        return p;
    }

    // A qualified name at `p`: its end, with `prefix` (empty for none) and `local`.
    const Char* QName(const Char* p, std::string_view& prefix, std::string_view& local) const
    {
        const Char* const first = Name(p);
        if (!first)
            return nullptr;
        if (first < end && *first == ':') {
            const Char* const second = Name(first + 1);
            if (!second || (second < end && *second == ':'))
                return nullptr;
            prefix = View(p, first);
            local = View(first + 1, second);
            return second;
        }
        prefix = std::string_view();
        local = View(p, first);
        return first;
    }

    const Char* SkipBlanks(const Char* p) const
    {
        while (IsBlank(*p))
            ++p;
        return p;
    }

    // The character a reference at `p` (its '&') stands for, in UTF-8 in
    // `out`, and its length; `p` is moved past it. 0 for a reference not
    // read here.
    size_t Reference(const Char*& p, Char* out) const
    {
        const Char* q = p + 1;
        if (q < end && *q == '#') {
            ++q;
            const bool hex = q < end && *q == 'x';
            if (hex)
                ++q;
            uint32_t c = 0;
            const Char* const digits = q;
            for (; q < end && q - digits <= 8; ++q) {
                const Char d = *q;
                if (d >= '0' && d <= '9')
                    c = c * (hex ? 16 : 10) + (d - '0');
                else if (hex && d >= 'a' && d <= 'f')
                    c = c * 16 + (d - 'a' + 10);
                else if (hex && d >= 'A' && d <= 'F')
                    c = c * 16 + (d - 'A' + 10);
                else
                    break;
            }
            if (q == digits || q - digits > 8 || q >= end || *q != ';' || !IsXmlChar(c))
                return 0;
            p = q + 1;
            return EncodeUtf8(c, out);
        }
        static constexpr std::pair<std::string_view, Char> kPredefined[] = {
            {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
        for (const auto& entity : kPredefined)
            if (At(q, entity.first)) {
                out[0] = entity.second;
                p = q + entity.first.size();
                return 1;
            }
        return 0;
    }

    bool IsUri(const Char* uri)
    {
        const auto [at, added] = uriChecked.try_emplace(uri, false);
        if (added) {
            xmlURIPtr parsed = xmlParseURI(reinterpret_cast<const char*>(uri));
            at->second = parsed != nullptr;
            if (parsed)
                xmlFreeURI(parsed);
        }
        return at->second;
    }

    const Char* Bound(const Char* prefix) const
    {
        if (scope.size() > kShortScope) {
            const auto at = innermost.find(prefix);
            return at == innermost.end() ? nullptr : scope[at->second].uri;
        }
        for (size_t i = scope.size(); i-- > 0;)
            if (scope[i].prefix == prefix)
                return scope[i].uri;
        return nullptr;
    }

    // Whether (first, second) is none of the `count` pairs `at` gives, which
    // are those of the start tag before it: compared one by one where they
    // are few, through a set where they are many (a start tag may have
    // thousands).
    template <typename At> bool Unique(const Char* first, const Char* second, size_t count, At at)
    {
        constexpr size_t kFew = 16;
        if (count < kFew) {
            for (size_t k = 0; k < count; ++k)
                if (at(k) == std::make_pair(first, second))
                    return false;
            return true;
        }
        if (count == kFew) {
            seen.clear();
            for (size_t k = 0; k < count; ++k)
                seen.insert(at(k));
        }
        return seen.insert({first, second}).second;
    }
    struct PairHash {
        size_t operator()(const std::pair<const Char*, const Char*>& p) const
        {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };
    std::unordered_set<std::pair<const Char*, const Char*>, PairHash> seen;

    bool Declaration(const Char*& p);
    bool StartTag(const Char*& p);
    bool AttributeValue(const Char*& p, Attribute& attribute);
    bool EndTag(const Char*& p);
    bool Comment(const Char*& p);
    bool Instruction(const Char*& p);
    bool CData(const Char*& p);
    bool Text(const Char*& p);
    bool Scan();
};

// The XML declaration at `p` ("<?xml" and a blank): version 1.0, UTF-8,
// and a standalone of yes or no, each optional but the version.
bool Scanner::State::Declaration(const Char*& p)
{
    const Char* q = SkipBlanks(p + 5);
    const auto pseudo = [&](std::string_view name, std::string_view& value) {
        if (!At(q, name))
            return false;
        q = SkipBlanks(q + name.size());
        if (q >= end || *q != '=')
            return false;
        q = SkipBlanks(q + 1);
        if (q >= end || (*q != '"' && *q != '\''))
            return false;
        const Char quote = *q++;
        const Char* const from = q;
        while (q < end && *q != quote && q - from < 64)
            ++q;
        if (q >= end || *q != quote)
            return false;
        value = View(from, q++);
        return true;
    };
    std::string_view value;
    if (!pseudo("version", value) || value != "1.0")
        return false;
    const Char* blank = q;
    q = SkipBlanks(q);
    if (q > blank && At(q, "encoding")) {
        if (!pseudo("encoding", value) || value.size() != 5)
            return false;
        for (size_t i = 0; i < 5; ++i)
            if ((value[i] | (i < 3 ? 0x20 : 0)) != "utf-8"[i])
                return false;
        blank = q;
        q = SkipBlanks(q);
    }
    if (q > blank && At(q, "standalone")) {
        if (!pseudo("standalone", value) || (value != "yes" && value != "no"))
            return false;
        q = SkipBlanks(q);
    }
    if (!At(q, "?>"))
        return false;
    p = q + 2;
    return true;
}

bool Scanner::State::AttributeValue(const Char*& p, Attribute& attribute)
{
    if (p >= end || (*p != '"' && *p != '\''))
        return false;
    const Char quote = *p++;
    const Char* const from = p;
    const Char* run = p;
    bool copied = false;
    const auto copy = [&](const Char* upTo) {
        if (!copied) {
            copied = true;
            attribute.at = values.size();
        }
        values.append(reinterpret_cast<const char*>(run), static_cast<size_t>(upTo - run));
    };
    for (;;) {
        while (!(kClass[*p] & kValueStop))
            ++p;
        if (p >= end || static_cast<size_t>(p - from) > kLongestValue)
            return false;
        const Char c = *p;
        if (c == quote)
            break;
        if (c == '"' || c == '\'') {
            ++p;
        } else if (c >= 0x80) {
            const size_t n = Utf8Length(p, end);
            if (!n)
                return false;
            p += n;
        } else if (c == '\t' || c == '\n') {
            // Each white space character reads as a space.
            copy(p);
            values += ' ';
            run = ++p;
        } else if (c == '&') {
            copy(p);
            Char referenced[4];
            const size_t n = Reference(p, referenced);
            if (!n)
                return false;
            values.append(reinterpret_cast<const char*>(referenced), n);
            run = p;
        } else {
            return false; // '<' or a control character
        }
    }
    if (copied) {
        copy(p);
        attribute.value = nullptr;
        attribute.length = values.size() - attribute.at;
    } else {
        attribute.value = from;
        attribute.length = static_cast<size_t>(p - from);
    }
    ++p;
    return true;
}

bool Scanner::State::StartTag(const Char*& p)
{
    if (open.size() >= kDeepest)
        return false;
    const Char* const nameBegin = p + 1;
    std::string_view prefix;
    std::string_view local;
    const Char* q = QName(nameBegin, prefix, local);
    if (!q)
        return false;
    const Char* const nameEnd = q;
    attributes.clear();
    declared.clear();
    values.clear();
    bool empty = false;
    for (;;) {
        const Char* const before = q;
        q = SkipBlanks(q);
        if (q >= end)
            return false;
        if (*q == '>')
            break;
        if (*q == '/') {
            if (q + 1 >= end || q[1] != '>')
                return false;
            empty = true;
            break;
        }
        if (q == before)
            return false; // attributes are parted by blanks
        std::string_view attributePrefix;
        std::string_view attributeLocal;
        q = QName(q, attributePrefix, attributeLocal);
        if (!q)
            return false;
        q = SkipBlanks(q);
        if (q >= end || *q != '=')
            return false;
        q = SkipBlanks(q + 1);
        Attribute attribute{};
        if (!AttributeValue(q, attribute))
            return false;
        const bool declaresDefault = attributePrefix.empty() && attributeLocal == "xmlns";
        if (declaresDefault || attributePrefix == "xmlns") {
            const std::string_view uri = attribute.value
                                             ? View(attribute.value, attribute.value + attribute.length)
                                             : std::string_view(values).substr(attribute.at, attribute.length);
            if (uri == kXmlNamespace || uri == kXmlnsNamespace || uri.find('\0') != std::string_view::npos)
                return false;
            if (!declaresDefault && (attributeLocal == "xml" || attributeLocal == "xmlns" || uri.empty()))
                return false;
            const Char* const declaredPrefix = declaresDefault ? nullptr : Intern(attributeLocal);
            const Char* const declaredUri = Intern(uri);
            if (!uri.empty() && !IsUri(declaredUri))
                return false;
            if (!Unique(declaredPrefix, nullptr, declared.size(), [&](size_t k) {
                    return std::make_pair(declared[k].prefix, static_cast<const Char*>(nullptr));
                }))
                return false;
            declared.push_back({declaredPrefix, declaredUri});
            continue;
        }
        if (attributePrefix == "xml" || attributePrefix == "xmlns" || attributeLocal == "xmlns")
            return false;
        attribute.local = Intern(attributeLocal);
        attribute.prefix = attributePrefix.empty() ? nullptr : Intern(attributePrefix);
        attributes.push_back(attribute);
    }
    const Char* const tagEnd = q;
    if (prefix == "xml" || prefix == "xmlns")
        return false;

    const size_t scopeSize = scope.size();
    for (const Binding& b : declared)
        Declare(b);
    const Char* uri = nullptr;
    const Char* elementPrefix = nullptr;
    if (!prefix.empty()) {
        // Most elements are written under one prefix.
        if (prefix.size() != lastPrefix.size() ||
            !Same(reinterpret_cast<const Char*>(prefix.data()), lastPrefixHeld, prefix.size())) {
            lastPrefixHeld = Intern(prefix);
            lastPrefix = View(lastPrefixHeld, lastPrefixHeld + prefix.size());
        }
        elementPrefix = lastPrefixHeld;
        uri = Bound(elementPrefix);
        if (!uri)
            return false;
    } else {
        uri = Bound(nullptr);
        if (uri && !*uri)
            uri = nullptr;
    }
    for (size_t i = 0; i < attributes.size(); ++i) {
        Attribute& a = attributes[i];
        if (a.prefix) {
            a.uri = Bound(a.prefix);
            if (!a.uri)
                return false;
        }
        // A name twice, in the same namespace: libxml2 says which.
        if (!Unique(a.local, a.uri, i,
                    [&](size_t k) { return std::make_pair(attributes[k].local, attributes[k].uri); }))
            return false;
    }

    namespaceArgs.clear();
    for (const Binding& b : declared) {
        namespaceArgs.push_back(b.prefix);
        namespaceArgs.push_back(b.uri);
    }
    attributeArgs.clear();
    const auto* const copiedValues = reinterpret_cast<const Char*>(values.data());
    for (const Attribute& a : attributes) {
        const Char* const value = a.value ? a.value : copiedValues + a.at;
        attributeArgs.insert(attributeArgs.end(), {a.local, a.prefix, a.uri, value, value + a.length});
    }
    tagLine = LineAt(tagEnd);
    open.push_back({nameBegin, static_cast<size_t>(nameEnd - nameBegin), scopeSize});
    p = tagEnd + (empty ? 2 : 1);
    // The handlers take an element's name as a string of its own, not by
    // its address: it is copied, not looked up.
    std::memcpy(elementName, local.data(), local.size());
    elementName[local.size()] = 0;
    if (!events->StartElement(elementName, elementPrefix, uri, static_cast<int>(declared.size()), namespaceArgs.data(),
                              static_cast<int>(attributes.size()), attributeArgs.data()))
        return false;
    if (!empty)
        return true;
    KeepScope(scopeSize);
    open.pop_back();
    rootClosed = open.empty();
    return events->EndElement();
}

bool Scanner::State::EndTag(const Char*& p)
{
    if (open.empty())
        return false;
    const Open& element = open.back();
    const Char* q = p + 2;
    if (static_cast<size_t>(end - q) <= element.length || !Same(q, element.qname, element.length))
        return false;
    q = SkipBlanks(q + element.length);
    if (q >= end || *q != '>')
        return false;
    p = q + 1;
    KeepScope(element.scopeSize);
    open.pop_back();
    rootClosed = open.empty();
    return events->EndElement();
}

bool Scanner::State::Comment(const Char*& p)
{
    const Char* const from = p + 4;
    const Char* q = from;
    for (;;) {
        q = static_cast<const Char*>(std::memchr(q, '-', static_cast<size_t>(end - q)));
        if (!q || end - q < 3)
            return false;
        if (q[1] == '-')
            break;
        ++q;
    }
    // "--" ends a comment, and only with '>' after it.
    if (q[2] != '>' || static_cast<size_t>(q - from) > kLongestValue || !AllXmlChars(from, q))
        return false;
    p = q + 3;
    scratch.assign(reinterpret_cast<const char*>(from), static_cast<size_t>(q - from));
    return events->Comment(reinterpret_cast<const Char*>(scratch.c_str()));
}

bool Scanner::State::Instruction(const Char*& p)
{
    const Char* const target = p + 2;
    const Char* q = Name(target);
    if (!q || (q < end && *q == ':'))
        return false;
    // Targets beginning with "xml", in any case, are reserved.
    if (q - target >= 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l')
        return false;
    const std::string name(reinterpret_cast<const char*>(target), static_cast<size_t>(q - target));
    if (At(q, "?>")) {
        p = q + 2;
        return events->ProcessingInstruction(reinterpret_cast<const Char*>(name.c_str()), nullptr);
    }
    if (q >= end || !IsBlank(*q))
        return false;
    const Char* const data = SkipBlanks(q);
    for (q = data;; ++q) {
        q = static_cast<const Char*>(std::memchr(q, '?', static_cast<size_t>(end - q)));
        if (!q || end - q < 2)
            return false;
        if (q[1] == '>')
            break;
    }
    if (static_cast<size_t>(q - data) > kLongestValue || !AllXmlChars(data, q))
        return false;
    p = q + 2;
    scratch.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(q - data));
    return events->ProcessingInstruction(reinterpret_cast<const Char*>(name.c_str()),
                                         reinterpret_cast<const Char*>(scratch.c_str()));
}

bool Scanner::State::CData(const Char*& p)
{
    if (open.empty())
        return false;
    const Char* const from = p + 9;
    const Char* q = from;
    for (;; ++q) {
        q = static_cast<const Char*>(std::memchr(q, ']', static_cast<size_t>(end - q)));
        if (!q || end - q < 3)
            return false;
        if (q[1] == ']' && q[2] == '>')
            break;
    }
    if (static_cast<size_t>(q - from) > kLongestValue || !AllXmlChars(from, q))
        return false;
    p = q + 3;
    // Told even when empty, as libxml2 does.
    return events->Characters(from, static_cast<int>(q - from), false);
}

// Text inside the root up to the next markup, told in runs (a reference is
// a run of its own).
bool Scanner::State::Text(const Char*& p)
{
    const Char* run = p;
    bool plain = true; // the run holds no '>', which the plain text escapes
    for (;;) {
        while (!(kClass[*p] & kTextStop))
            ++p;
        if (p >= end)
            return false; // the root is not closed
        const Char c = *p;
        if (c == '>') {
            plain = false;
            ++p;
            continue;
        }
        if (c >= 0x80) {
            const size_t n = Utf8Length(p, end);
            if (!n)
                return false;
            p += n;
            continue;
        }
        if (c == ']') {
            if (At(p, "]]>"))
                return false;
            ++p;
            continue;
        }
        if (p > run && !events->Characters(run, static_cast<int>(p - run), plain))
            return false;
        if (c == '<')
            return true;
        if (c != '&')
            return false;
        Char referenced[4];
        const size_t n = Reference(p, referenced);
        if (!n)
            return false;
        const Char first = referenced[0];
        const bool markup = first == '&' || first == '<' || first == '>' || first == '\r';
        if (!events->Characters(referenced, static_cast<int>(n), !markup))
            return false;
        run = p;
        plain = true;
    }
}

bool Scanner::State::Scan()
{
    const Char* p = begin;
    if (At(p, "\xEF\xBB\xBF"))
        p += 3;
    if (At(p, "<?xml") && end - p > 5 && IsBlank(p[5]) && !Declaration(p))
        return false;
    while (p < end) {
        if (open.empty()) {
            // Before and after the root: blanks, comments and instructions.
            p = SkipBlanks(p);
            if (p >= end)
                break;
            if (*p != '<' || end - p < 2)
                return false;
        } else if (*p != '<') {
            if (!Text(p))
                return false;
            continue;
        }
        bool read;
        switch (p[1]) {
        case '/':
            read = EndTag(p);
            break;
        case '?':
            read = Instruction(p);
            break;
        case '!':
            read = At(p, "<!--") ? Comment(p) : At(p, "<![CDATA[") && CData(p);
            break;
        default:
            read = !(open.empty() && rootClosed) && StartTag(p);
            break;
        }
        if (!read)
            return false;
    }
    return rootClosed && open.empty();
}

Scanner::Scanner() : m_state(std::make_unique<State>()) {}

Scanner::~Scanner() = default;

bool Scanner::Scan(std::string_view text, Events& events)
{
    if (text.data()[text.size()] != '\0')
        return false;
    State& s = *m_state;
    s.begin = reinterpret_cast<const Char*>(text.data());
    s.end = s.begin + text.size();
    s.events = &events;
    s.scope.clear();
    s.innermost.clear();
    s.lastPrefix = std::string_view();
    s.open.clear();
    s.rootClosed = false;
    s.line = 1;
    s.counted = s.begin;
    s.tagLine = 0;
    return s.Scan();
}

int Scanner::Line() const
{
    return m_state->tagLine;
}

std::string_view Scanner::BoundUri(std::string_view prefix) const
{
    const auto& scope = m_state->scope;
    if (scope.size() > State::kShortScope) {
        const Char* const held = prefix.empty() ? nullptr : m_state->Find(prefix);
        if (!held && !prefix.empty())
            return std::string_view(); // no prefix of that name is declared
        const Char* const uri = m_state->Bound(held);
        return uri ? View(uri) : std::string_view();
    }
    for (size_t i = scope.size(); i-- > 0;) {
        const Char* const bound = scope[i].prefix;
        if (prefix.empty() ? bound == nullptr : bound && View(bound) == prefix)
            return View(scope[i].uri);
    }
    return std::string_view();
}

} // namespace loomer::schema::scan
