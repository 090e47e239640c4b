#include "savediff/SavedDifferences.h"

#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace saved_differences {

namespace {

const unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi;

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + "\"";
}

bool IsNamespaceDeclaration(const pugi::xml_attribute& attribute)
{
    const std::string name = attribute.name();
    return name == "xmlns" || name.rfind("xmlns:", 0) == 0;
}

// The element's own text: its text and CDATA children, joined.
std::string OwnText(const pugi::xml_node& element)
{
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

std::string Compact(const pugi::xml_node& element)
{
    std::ostringstream out;
    element.print(out, "", pugi::format_raw);
    return out.str();
}

// What tells repeated siblings apart, as "Name=value": an attribute, or the
// field name a table metadata's field holds as an element; empty when the
// element has neither.
std::string Identity(const pugi::xml_node& element)
{
    for (const char* name : {"Style", "FieldName", "Name", "Id"}) {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (attribute)
            return std::string(name) + "=" + attribute.value();
    }
    const std::string name = element.name();
    const std::string prefix = name.substr(0, name.find(':') + 1);
    const pugi::xml_node field = element.child((prefix + "FieldName").c_str());
    if (field && field.first_child().type() == pugi::node_pcdata)
        return "FieldName=" + std::string(field.child_value());
    return {};
}

std::string Step(const pugi::xml_node& element)
{
    const std::string identity = Identity(element);
    return identity.empty() ? std::string(element.name()) : std::string(element.name()) + "[" + identity + "]";
}

// Two elements of different names that share an attribute or a child
// element's name: one is taken for the other written in another form.
bool Related(const pugi::xml_node& a, const pugi::xml_node& b)
{
    for (const pugi::xml_attribute& attribute : a.attributes()) {
        if (b.attribute(attribute.name()))
            return true;
    }
    for (const pugi::xml_node& child : a.children()) {
        if (child.type() == pugi::node_element && b.child(child.name()))
            return true;
    }
    return false;
}

std::vector<pugi::xml_node> ChildElements(const pugi::xml_node& element)
{
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

// A comment or processing instruction among an element's children, with
// the element child it precedes (by its place among them; that count for
// those after the last).
struct Remark {
    std::string kind; // "comment" or "instruction"
    std::string text;
    size_t before = 0;
};

std::vector<Remark> Remarks(const pugi::xml_node& parent)
{
    std::vector<Remark> remarks;
    size_t elements = 0;
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() == pugi::node_comment)
            remarks.push_back({"comment", Quoted(child.value()), elements});
        else if (child.type() == pugi::node_pi)
            remarks.push_back({"instruction", Quoted(std::string(child.name()) + " " + child.value()), elements});
        else if (child.type() == pugi::node_element)
            ++elements;
    }
    return remarks;
}

// Of an element read, that no element saved is paired with.
constexpr size_t kUnpaired = static_cast<size_t>(-1);

class Comparison {
public:
    explicit Comparison(std::vector<std::string>& out) : m_out(out) {}

    // A removed element and an added one of the same name that hold the same
    // content are one element written in another place: one "moved" line.
    // A removal or an addition without its counterpart stays what it is.
    void PairMoves()
    {
        std::vector<bool> gone(m_out.size(), false);
        std::vector<bool> pairedAdded(m_added.size(), false);
        for (const Placed& removed : m_removed) {
            for (size_t k = 0; k < m_added.size(); ++k) {
                const Placed& added = m_added[k];
                if (pairedAdded[k] || added.step != removed.step || added.content != removed.content)
                    continue;
                pairedAdded[k] = true;
                gone[added.line] = true;
                m_out[removed.line] = "moved element " +
                                      (removed.path == added.path ? removed.path : removed.path + " -> " + added.path) +
                                      " = " + Quoted(removed.content);
                break;
            }
        }
        std::vector<std::string> kept;
        for (size_t i = 0; i < m_out.size(); ++i) {
            if (!gone[i])
                kept.push_back(m_out[i]);
        }
        m_out.swap(kept);
    }

    void Elements(const pugi::xml_node& read, const pugi::xml_node& saved, const std::string& path, bool root)
    {
        Attributes(read, saved, path, root);
        const std::string readText = OwnText(read);
        const std::string savedText = OwnText(saved);
        if (readText != savedText)
            m_out.push_back("changed text " + path + " " + Quoted(readText) + " -> " + Quoted(savedText));
        Children(read, saved, path);
    }

    // What differs between the comments and instructions of two elements (or
    // of the documents, outside their roots), whose element children `a` and
    // `b` pair as `pairs` says (of `a`, the place in `b`, or none): each one
    // read that is not saved before the element its element is paired with
    // (or at the end), and each one saved that was not read so.
    void CompareRemarks(const pugi::xml_node& read, const pugi::xml_node& saved, const std::string& path,
                        const std::vector<pugi::xml_node>& a, const std::vector<pugi::xml_node>& b,
                        const std::vector<size_t>& pairs)
    {
        const std::vector<Remark> readRemarks = Remarks(read);
        const std::vector<Remark> savedRemarks = Remarks(saved);
        if (readRemarks.empty() && savedRemarks.empty())
            return;
        const auto where = [](const std::vector<pugi::xml_node>& elements, size_t before) {
            return before < elements.size() ? "before " + Step(elements[before]) : std::string("at the end");
        };
        // An element read that no element saved pairs with may be written in
        // another place or form (moved, converted): a remark before it is the
        // same where it stands before such an element saved.
        std::vector<bool> pairedB(b.size(), false);
        for (const size_t k : pairs)
            if (k < b.size())
                pairedB[k] = true;
        const auto unpairedA = [&](size_t before) { return before < a.size() && pairs[before] == kUnpaired; };
        const auto unpairedB = [&](size_t before) { return before < b.size() && !pairedB[before]; };
        std::vector<bool> matched(savedRemarks.size(), false);
        for (const Remark& remark : readRemarks) {
            const size_t expected = remark.before < a.size() ? pairs[remark.before] : b.size();
            bool found = false;
            for (int pass = 0; pass < 2 && !found; ++pass)
                for (size_t k = 0; k < savedRemarks.size() && !found; ++k) {
                    const Remark& other = savedRemarks[k];
                    const bool place =
                        pass == 0 ? other.before == expected : unpairedA(remark.before) && unpairedB(other.before);
                    if (!matched[k] && other.kind == remark.kind && other.text == remark.text && place)
                        matched[k] = found = true;
                }
            if (!found)
                m_out.push_back("removed " + remark.kind + " " + path + " " + remark.text + " " +
                                where(a, remark.before));
        }
        for (size_t k = 0; k < savedRemarks.size(); ++k)
            if (!matched[k])
                m_out.push_back("added " + savedRemarks[k].kind + " " + path + " " + savedRemarks[k].text + " " +
                                where(b, savedRemarks[k].before));
    }

private:
    void Attributes(const pugi::xml_node& read, const pugi::xml_node& saved, const std::string& path, bool root)
    {
        for (const pugi::xml_attribute& attribute : read.attributes()) {
            if (root && IsNamespaceDeclaration(attribute))
                continue;
            const std::string at = path + "/@" + attribute.name();
            const pugi::xml_attribute other = saved.attribute(attribute.name());
            if (!other)
                m_out.push_back("removed attribute " + at + " = " + Quoted(attribute.value()));
            else if (std::string(attribute.value()) != other.value())
                m_out.push_back("changed attribute " + at + " " + Quoted(attribute.value()) + " -> " +
                                Quoted(other.value()));
        }
        for (const pugi::xml_attribute& attribute : saved.attributes()) {
            if (root && IsNamespaceDeclaration(attribute))
                continue;
            if (!read.attribute(attribute.name()))
                m_out.push_back("added attribute " + path + "/@" + attribute.name() + " = " +
                                Quoted(attribute.value()));
        }
    }

    // Siblings are paired by the longest common run of equal names (and
    // identities); what is left between two pairs is paired by name in
    // order, so that an element whose identity changed shows as changed.
    void Children(const pugi::xml_node& read, const pugi::xml_node& saved, const std::string& path)
    {
        const std::vector<pugi::xml_node> a = ChildElements(read);
        const std::vector<pugi::xml_node> b = ChildElements(saved);
        std::vector<std::string> keysA;
        std::vector<std::string> keysB;
        for (const pugi::xml_node& node : a)
            keysA.push_back(Step(node));
        for (const pugi::xml_node& node : b)
            keysB.push_back(Step(node));
        const size_t n = a.size();
        const size_t m = b.size();
        std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
        for (size_t i = n; i-- > 0;) {
            for (size_t j = m; j-- > 0;) {
                common[i][j] =
                    keysA[i] == keysB[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
            }
        }
        size_t i = 0;
        size_t j = 0;
        std::vector<size_t> gapA;
        std::vector<size_t> gapB;
        std::vector<size_t> pairs(n, kUnpaired);
        auto flushGap = [&] {
            Gap(a, b, gapA, gapB, path, pairs);
            gapA.clear();
            gapB.clear();
        };
        while (i < n && j < m) {
            if (keysA[i] == keysB[j]) {
                flushGap();
                Elements(a[i], b[j], path + "/" + keysA[i], false);
                pairs[i] = j;
                ++i;
                ++j;
            } else if (common[i + 1][j] > common[i][j + 1]) {
                gapA.push_back(i++);
            } else {
                // On a tie the element saved is taken as added: repeated
                // siblings then pair from the first on.
                gapB.push_back(j++);
            }
        }
        while (i < n)
            gapA.push_back(i++);
        while (j < m)
            gapB.push_back(j++);
        flushGap();
        CompareRemarks(read, saved, path, a, b, pairs);
    }

    void Gap(const std::vector<pugi::xml_node>& a, const std::vector<pugi::xml_node>& b,
             const std::vector<size_t>& gapA, const std::vector<size_t>& gapB, const std::string& path,
             std::vector<size_t>& pairs)
    {
        std::vector<bool> pairedB(gapB.size(), false);
        std::vector<size_t> leftA;
        for (const size_t i : gapA) {
            bool paired = false;
            for (size_t k = 0; k < gapB.size() && !paired; ++k) {
                if (pairedB[k] || std::string(a[i].name()) != b[gapB[k]].name())
                    continue;
                pairedB[k] = true;
                paired = true;
                pairs[i] = gapB[k];
                const std::string readStep = Step(a[i]);
                Elements(a[i], b[gapB[k]], path + "/" + readStep, false);
            }
            if (!paired)
                leftA.push_back(i);
        }
        std::vector<size_t> leftB;
        for (size_t k = 0; k < gapB.size(); ++k) {
            if (!pairedB[k])
                leftB.push_back(gapB[k]);
        }
        // One element in place of a related one (an alternative of a choice
        // written in another form): what they hold is compared too.
        if (leftA.size() == 1 && leftB.size() == 1 && Related(a[leftA.front()], b[leftB.front()])) {
            const pugi::xml_node& before = a[leftA.front()];
            const pugi::xml_node& after = b[leftB.front()];
            pairs[leftA.front()] = leftB.front();
            m_out.push_back("changed element " + path + " " + Quoted(before.name()) + " -> " + Quoted(after.name()));
            Elements(before, after, path + "/" + Step(after), false);
            return;
        }
        for (const size_t i : leftA)
            Place(m_removed, "removed element ", path, a[i]);
        for (const size_t k : leftB)
            Place(m_added, "added element ", path, b[k]);
    }

    // An element removed or added, where its line stands in the output.
    struct Placed {
        size_t line = 0;
        std::string step;
        std::string path;
        std::string content;
    };

    void Place(std::vector<Placed>& placed, const char* what, const std::string& parent, const pugi::xml_node& element)
    {
        Placed entry{m_out.size(), Step(element), parent + "/" + Step(element), Compact(element)};
        m_out.push_back(what + entry.path + " = " + Quoted(entry.content));
        placed.push_back(std::move(entry));
    }

    std::vector<std::string>& m_out;
    std::vector<Placed> m_removed;
    std::vector<Placed> m_added;
};

std::string TrimRight(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'))
        --end;
    return text.substr(0, end);
}

std::string TrimLeft(const std::string& text)
{
    size_t begin = 0;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    return text.substr(begin);
}

} // namespace

bool Differences(const std::string& read, const std::string& saved, std::vector<std::string>& differences,
                 std::string& error)
{
    differences.clear();
    pugi::xml_document readDocument;
    pugi::xml_document savedDocument;
    const pugi::xml_parse_result readResult = readDocument.load_buffer(read.data(), read.size(), kParseOptions);
    if (!readResult) {
        error = std::string("the text read is not well-formed: ") + readResult.description();
        return false;
    }
    const pugi::xml_parse_result savedResult = savedDocument.load_buffer(saved.data(), saved.size(), kParseOptions);
    if (!savedResult) {
        error = std::string("the text saved is not well-formed: ") + savedResult.description();
        return false;
    }
    const pugi::xml_node readRoot = readDocument.document_element();
    const pugi::xml_node savedRoot = savedDocument.document_element();
    if (std::string(readRoot.name()) != savedRoot.name()) {
        differences.push_back("changed root " + Quoted(readRoot.name()) + " -> " + Quoted(savedRoot.name()));
        return true;
    }
    Comparison comparison(differences);
    comparison.CompareRemarks(readDocument, savedDocument, "(document)", {readRoot}, {savedRoot}, {0});
    comparison.Elements(readRoot, savedRoot, readRoot.name(), true);
    comparison.PairMoves();
    return true;
}

ConversionList ReadConversionList(const std::string& text)
{
    ConversionList list;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool inSection = false;
    Section section = Section::Meant;
    auto fail = [&](const std::string& why) {
        list.error = "line " + std::to_string(number) + ": " + why;
        list.entries.clear();
    };
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = TrimRight(raw);
        if (line.empty() || line[0] == '#' && line.rfind("## ", 0) != 0)
            continue;
        if (line.rfind("## ", 0) == 0) {
            const std::string title = line.substr(3);
            if (title == "Meant conversions")
                section = Section::Meant;
            else if (title == "Refused saves")
                section = Section::Refused;
            else if (title == "Faults being mended")
                section = Section::Mending;
            else {
                fail("unknown section \"" + title + "\"");
                return list;
            }
            inSection = true;
            continue;
        }
        if (line[0] == ' ' || line[0] == '\t') {
            if (list.entries.empty()) {
                fail("a reason without an entry");
                return list;
            }
            std::string& reason = list.entries.back().reason;
            reason += (reason.empty() ? "" : " ") + TrimLeft(line);
            continue;
        }
        if (!inSection) {
            fail("an entry before the first section");
            return list;
        }
        if (!list.entries.empty() && list.entries.back().reason.empty()) {
            fail("the entry of line " + std::to_string(list.entries.back().line) + " gives no reason");
            return list;
        }
        if (line.find(": ") == std::string::npos) {
            fail("an entry is \"DOCUMENT: CHANGE\"");
            return list;
        }
        list.entries.push_back({section, line, {}, number});
    }
    if (!list.entries.empty() && list.entries.back().reason.empty())
        fail("the entry of line " + std::to_string(list.entries.back().line) + " gives no reason");
    return list;
}

const ConversionList& MeantConversions()
{
    static const ConversionList list = [] {
        std::ifstream in(LOOMER_MEANT_CONVERSIONS, std::ios::binary);
        if (!in) {
            ConversionList missing;
            missing.error = std::string("cannot read ") + LOOMER_MEANT_CONVERSIONS;
            return missing;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return ReadConversionList(text.str());
    }();
    return list;
}

bool OnlyForFuzzedDocuments(const Conversion& entry)
{
    return entry.pattern.rfind(std::string(kFuzzedDocuments) + ": ", 0) == 0;
}

std::string EventLine(const std::string& document, const std::string& event)
{
    return document + ": " + event;
}

const Conversion* FindConversion(const ConversionList& list, const std::string& document, const std::string& event)
{
    for (const Conversion& entry : list.entries) {
        if (document.empty()) {
            const std::string change = entry.pattern.substr(entry.pattern.find(": ") + 2);
            if (GlobMatches(change, event))
                return &entry;
        } else if (GlobMatches(entry.pattern, EventLine(document, event))) {
            return &entry;
        }
    }
    return nullptr;
}

bool GlobMatches(const std::string& pattern, const std::string& text)
{
    // Iterative: a star remembers where it stood and takes one more
    // character on each mismatch.
    size_t p = 0;
    size_t t = 0;
    size_t star = std::string::npos;
    size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace saved_differences

namespace saved_differences {

namespace {

const char* const kKinds[] = {"added element ",     "removed element ",   "moved element ", "added attribute ",
                              "removed attribute ", "changed attribute ", "changed text ",  "changed element "};

// A difference line taken apart: its kind, its path, and for a change the
// values before and after.
struct Parsed {
    std::string kind;
    std::string path;
    bool changed = false;
    std::string before;
    std::string after;
};

// Reads a quoted value written by Quoted at `at`; the position after it,
// or npos.
size_t Unquoted(const std::string& line, size_t at, std::string& value)
{
    if (at >= line.size() || line[at] != '"')
        return std::string::npos;
    value.clear();
    for (size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '"')
            return i + 1;
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            value += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        } else {
            value += line[i];
        }
    }
    return std::string::npos;
}

Parsed Parse(const std::string& line)
{
    Parsed parsed;
    for (const char* kind : kKinds) {
        if (line.rfind(kind, 0) != 0)
            continue;
        parsed.kind = kind;
        const size_t start = parsed.kind.size();
        // The path ends before " = ", " -> " (a move to another parent) or
        // the quoted value before.
        size_t end = line.find(" = ", start);
        for (const char* stop : {" \"", " -> "}) {
            const size_t at = line.find(stop, start);
            if (at != std::string::npos && at < end)
                end = at;
        }
        parsed.path = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (parsed.kind == "changed attribute " || parsed.kind == "changed text ") {
            const size_t after = Unquoted(line, end + 1, parsed.before);
            parsed.changed = after != std::string::npos && line.compare(after, 4, " -> ") == 0 &&
                             Unquoted(line, after + 4, parsed.after) != std::string::npos;
        }
        break;
    }
    return parsed;
}

// The steps of a path; a step's brackets may hold "/".
std::vector<std::string> Steps(const std::string& path)
{
    std::vector<std::string> steps;
    std::string step;
    int depth = 0;
    for (const char c : path) {
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (c == '/' && depth == 0) {
            steps.push_back(step);
            step.clear();
        } else {
            step += c;
        }
    }
    steps.push_back(step);
    return steps;
}

// The words of a list of names ("a,b c"), with the separators between them.
std::string ReplacedWord(const std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    std::string word;
    const auto flush = [&]() {
        out += word == from ? to : word;
        word.clear();
    };
    for (const char c : text) {
        if (c == ',' || c == ';' || c == ' ' || c == '{' || c == '}') {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

bool IsIdentifier(const std::string& path)
{
    const std::string last = Steps(path).back();
    for (const char* name : {"FieldName", "NickName", "Name", "Id", "TableName"}) {
        const std::string local = std::string(":") + name;
        if (last == std::string("@") + name ||
            (last.size() > local.size() && last.compare(last.size() - local.size(), local.size(), local) == 0))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> OnOtherObjects(const std::vector<std::string>& differences)
{
    std::vector<Parsed> parsed;
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const std::string& line : differences) {
        parsed.push_back(Parse(line));
        const Parsed& each = parsed.back();
        if (each.changed && IsIdentifier(each.path) && !each.before.empty())
            renamed.push_back({each.before, each.after});
    }
    // Per place of repeated objects (the path to them and their element),
    // the objects a difference lies in, with how many, and whether one of
    // them lies inside the object (not the whole object added, removed or
    // moved).
    struct Slot {
        std::vector<std::string> order;
        std::map<std::string, size_t> count;
        std::map<std::string, bool> inside;
    };
    std::map<std::string, Slot> slots;
    std::vector<std::vector<std::pair<std::string, std::string>>> objectsOf(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i].kind.empty())
            continue;
        const bool wholeElement = parsed[i].kind == "added element " || parsed[i].kind == "removed element " ||
                                  parsed[i].kind == "moved element ";
        const std::vector<std::string> steps = Steps(parsed[i].path);
        std::string parent;
        for (size_t k = 0; k < steps.size(); ++k) {
            const std::string& step = steps[k];
            const size_t bracket = step.find('[');
            if (bracket != std::string::npos) {
                const std::string slot = parent + "/" + step.substr(0, bracket);
                const std::string identity = step.substr(bracket);
                objectsOf[i].push_back({slot, identity});
                Slot& at = slots[slot];
                if (!at.count[identity]++)
                    at.order.push_back(identity);
                at.inside[identity] = at.inside[identity] || !(wholeElement && k + 1 == steps.size());
            }
            parent += "/" + step;
        }
    }
    const auto carried = [&](const Parsed& each) {
        if (!each.changed)
            return false;
        for (const auto& [from, to] : renamed) {
            if (ReplacedWord(each.before, from, to) == each.after)
                return true;
        }
        return false;
    };
    // A difference on no repeated object (an attribute of the source, a
    // title) beside differences on one: the side most of them lie on is
    // the one edited, the objects on a tie.
    size_t outside = 0;
    size_t onObjects = 0;
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (!parsed[i].kind.empty())
            ++(objectsOf[i].empty() ? outside : onObjects);
    }
    const bool objectsEdited = onObjects >= outside;
    std::vector<std::string> others;
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i].kind.empty())
            continue;
        bool other = outside > 0 && onObjects > 0 && objectsEdited == objectsOf[i].empty();
        for (const auto& [slot, identity] : objectsOf[i]) {
            const Slot& at = slots[slot];
            if (at.order.size() < 2)
                continue;
            // The object edited: the one most differences lie in; on a tie
            // one edited inside before one added, removed or moved whole,
            // then the first.
            std::string edited = at.order.front();
            for (const std::string& each : at.order) {
                const size_t count = at.count.at(each);
                const size_t best = at.count.at(edited);
                if (count > best || (count == best && at.inside.at(each) && !at.inside.at(edited)))
                    edited = each;
            }
            if (identity != edited)
                other = true;
        }
        if (other && !carried(parsed[i]) && !IsIdentifier(parsed[i].path))
            others.push_back(differences[i]);
    }
    return others;
}

} // namespace saved_differences
