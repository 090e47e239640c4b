// Ids of assorted spellings (markup characters, a tab, a line feed, a blank,
// a CJK character) on a random share of the examples' typed elements, a
// fixed seed choosing them, all named from open content: `format` writes
// each once and is a fixed point; the designer's untouched save, and a save
// after deleting any one field of a table metadata or after switching a
// code table to a data view, reads back and holds no id twice (the untouched
// save holds every one). The runs stop starting after a bound of time.
// Then every element kind of each example named, the module's with its
// scripts, row-operator style and rights, and each workflow example also as
// its designer saves it (in the current forms, with a kind or two more):
// the untouched save, a single edit and an edit of a sibling keep every id
// on its object. The workflow documents hold their open content as a
// business table whose data source (or metadata) is of a kind the designer
// keeps as read.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/DocumentCheck.h"
#include "host/DocumentKind.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

const char* const kSpellings[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#x9;", "&#xA;", "甲", " ", "'"};

// An attribute value of a written document as read.
std::string Unescaped(const std::string& value)
{
    static const std::map<std::string, std::string> kEscapes = {
        {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""}, {"&apos;", "'"}, {"&#x9;", "\t"},
        {"&#9;", "\t"}, {"&#xA;", "\n"}, {"&#10;", "\n"}, {"&#xD;", "\r"},  {"&#13;", "\r"}};
    std::string text;
    for (size_t at = 0; at < value.size();) {
        bool replaced = false;
        if (value[at] == '&')
            for (const auto& [escape, character] : kEscapes)
                if (value.compare(at, escape.size(), escape) == 0) {
                    text += character;
                    at += escape.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            text += value[at++];
    }
    return text;
}

// How often each id (as read) is written in `text`.
std::map<std::string, int> IdsIn(const std::string& text)
{
    std::map<std::string, int> ids;
    for (size_t at = text.find(" id=\""); at != std::string::npos; at = text.find(" id=\"", at + 1)) {
        const size_t end = text.find('"', at + 5);
        ++ids[Unescaped(text.substr(at + 5, end - at - 5))];
    }
    return ids;
}

struct Named {
    std::string text;
    std::vector<std::string> ids;   // as read
    std::vector<std::string> kinds; // the element each names, "ov:Field"
};

// `text` with an id on the typed elements below the root that `named`
// chooses (by their name, "ov:Field"), and the open content naming them all
// put where the kind takes it; an empty text where the kind has no such
// place.
Named WithIdsOn(host::DocumentKind kind, const std::string& text, const std::function<bool(const std::string&)>& named);

// `text` with an id on about one in four of its typed elements below the
// root, as WithIdsOn.
Named WithNamedIds(host::DocumentKind kind, const std::string& text, std::mt19937& random)
{
    return WithIdsOn(kind, text, [&](const std::string&) { return random() % 4 == 0; });
}

// `text` with an id on the first two elements of each kind below the root,
// as WithIdsOn: every kind the document holds is named, and a repeated kind
// on two siblings or on the same kind in two places (a detail table's
// rights and the list's).
Named WithEveryKindNamed(host::DocumentKind kind, const std::string& text)
{
    std::map<std::string, int> seen;
    return WithIdsOn(kind, text, [&](const std::string& name) { return ++seen[name] <= 2; });
}

Named WithIdsOn(host::DocumentKind kind, const std::string& text, const std::function<bool(const std::string&)>& choose)
{
    Named named;
    std::string references;
    std::string out;
    size_t copied = 0;
    // The elements around the open content (which may not name them): the
    // root, and the module, or the table, its first field and that field's
    // list settings.
    std::vector<size_t> around{text.find("<ov:Orvex"), text.find("<ov:Module")};
    const size_t table = text.find("<ov:Table");
    if (kind == host::DocumentKind::TableMetadata && table != std::string::npos) {
        const size_t field = text.find("<ov:Field", table);
        around.insert(around.end(), {table, field, text.find("<ov:ListDetail", field)});
    }
    for (size_t at = text.find("<ov:"); at != std::string::npos; at = text.find("<ov:", at + 1)) {
        const size_t end = text.find('>', at);
        const std::string tag = text.substr(at, end - at);
        if (std::find(around.begin(), around.end(), at) != around.end())
            continue;
        const size_t nameEnd = text.find_first_of(" \t\n/>", at);
        if (tag.find(" id=") != std::string::npos || tag.find(" href=") != std::string::npos ||
            !choose(text.substr(at + 1, nameEnd - at - 1)))
            continue;
        const std::string written =
            "r" + std::to_string(named.ids.size()) + kSpellings[named.ids.size() % std::size(kSpellings)] + "x";
        out.append(text, copied, nameEnd - copied);
        out += " id=\"" + written + "\"";
        copied = nameEnd;
        named.ids.push_back(Unescaped(written));
        named.kinds.push_back(text.substr(at + 1, nameEnd - at - 1));
        references += "<ov:Other href=\"#" + written + "\"/>";
    }
    out.append(text, copied, std::string::npos);
    const std::string note = "<n:Note xmlns:n=\"urn:n\">" + references + "</n:Note>";
    std::string place;
    std::string holder;
    // The workflow documents hold open content where a business table's
    // data source or metadata is of a kind the designer keeps as read: a
    // table of its own, before the variables (the creator's and the task
    // edit content's) or the page (the task content's).
    const auto before = [&](const std::vector<std::string>& places, const std::string& table) {
        for (const std::string& each : places) {
            const size_t at = out.find(each);
            if (at == std::string::npos)
                continue;
            out.insert(at, table);
            named.text = out;
            return named;
        }
        return Named{};
    };
    switch (kind) {
    case host::DocumentKind::WfCreator:
        return before({"<ov:ActivitiVariable", "</ov:Creator>"},
                      "<ov:Content IsMain=\"false\"><ov:Resolver>" + note +
                          "</ov:Resolver><ov:Record><ov:Key NickName=\"noted\" ParamName=\"noted\"/></ov:Record>"
                          "</ov:Content>");
    case host::DocumentKind::WfProcess:
        return before({"<ov:ActivitiVariable", "</ov:Orvex>"},
                      "<ov:Content><ov:Resolver>" + note +
                          "</ov:Resolver><ov:Record><ov:Key NickName=\"noted\"><ov:Value NeedParse=\"false\" "
                          "SQLInject=\"true\">x</ov:Value></ov:Key></ov:Record></ov:Content>");
    case host::DocumentKind::WfContent:
        return before({"<ov:PageMaker", "</ov:Orvex>"},
                      "<ov:Table ListStyle=\"None\" Action=\"List\">" + note + "</ov:Table>");
    case host::DocumentKind::CodeTable:
    case host::DocumentKind::EasySearch:
        place = "</ov:Orvex>";
        holder = note;
        break;
    case host::DocumentKind::Module:
        place = "</ov:Module>";
        holder = "<ov:Log LogRegName=\"l\">" + note + "</ov:Log>";
        break;
    case host::DocumentKind::TableMetadata: {
        // In the first field's list settings, as a link display's decoration.
        const size_t field = out.find("<ov:Field");
        const size_t list = field == std::string::npos ? field : out.find("<ov:ListDetail", field);
        const size_t listEnd = list == std::string::npos ? list : out.find("/>", list);
        if (listEnd == std::string::npos || out.find('>', list) < listEnd || out.find("</ov:Field>", field) < listEnd)
            return {};
        out.replace(listEnd, 2,
                    "><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>" + note +
                        "</ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>");
        named.text = out;
        return named;
    }
    default:
        return {};
    }
    const size_t at = out.rfind(place);
    if (at == std::string::npos)
        return {};
    out.insert(at, holder);
    named.text = out;
    return named;
}

// What a save must hold: it reads back, writes no id twice and, where
// `all`, every id named.
void ExpectKept(host::DocumentKind kind, const std::string& saved, const Named& named, bool all)
{
    const host::ReformatResult again = host::Reformat(kind, saved);
    EXPECT_TRUE(again.ok) << again.line << ": " << again.error << "\n" << saved;
    const std::map<std::string, int> ids = IdsIn(saved);
    for (const auto& [id, count] : ids)
        EXPECT_LE(count, 1) << "the id \"" << id << "\" is written " << count << " times\n" << saved;
    if (all)
        for (const std::string& id : named.ids)
            EXPECT_EQ(1u, ids.count(id)) << "the id \"" << id << "\" is not written\n" << saved;
}

} // namespace

TEST(References, AssortedIdsOnTheExamplesStayThroughFormatAndSaves)
{
    const auto start = std::chrono::steady_clock::now();
    const auto inTime = [&] { return std::chrono::steady_clock::now() - start < std::chrono::seconds(120); };
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-references"), {}};
    std::mt19937 random(134);
    int played = 0;
    for (const Document& document : Examples()) {
        const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.name, document.text);
        if (!kind)
            continue;
        const Named named = WithNamedIds(*kind, document.text, random);
        if (named.text.empty() || named.ids.empty())
            continue;
        SCOPED_TRACE(document.name);
        const host::ReformatResult formatted = host::Reformat(*kind, named.text);
        ASSERT_TRUE(formatted.ok) << formatted.line << ": " << formatted.error << "\n" << named.text;
        ExpectKept(*kind, formatted.text, named, true);
        const host::ReformatResult again = host::Reformat(*kind, formatted.text);
        EXPECT_EQ(formatted.text, again.text);
        const std::optional<host::DesignerKind> designer = DesignerOf(*kind);
        if (!designer || !inTime())
            continue;
        const Outcome untouched = OpenAndPressOk(*designer, named.text, host, document.id);
        ++played;
        if (untouched.codeView)
            continue;
        ASSERT_TRUE(untouched.saved) << Joined(untouched.boxes, "\n");
        ExpectKept(*kind, untouched.text, named, true);
        if (*kind == host::DocumentKind::TableMetadata) {
            // Any one field but the first, which holds the open content.
            size_t fields = 0;
            for (size_t at = named.text.find("<ov:Field "); at != std::string::npos;
                 at = named.text.find("<ov:Field ", at + 1))
                ++fields;
            for (size_t row = 1; row < fields && inTime(); ++row) {
                SCOPED_TRACE("field " + std::to_string(row) + " deleted");
                const Outcome deleted =
                    OpenAndRunScript(*designer, named.text, host, document.id,
                                     "row 2299 " + std::to_string(row) + "\ntab 2006 1\nrow 2299 " +
                                         std::to_string(row) + "\nclick 5009\nbox \"确定删除该选中字段吗?\" yes");
                ++played;
                EXPECT_EQ("", deleted.failure);
                ASSERT_TRUE(deleted.saved) << Joined(deleted.boxes, "\n");
                ExpectKept(*kind, deleted.text, named, false);
            }
        }
        if (*kind == host::DocumentKind::CodeTable &&
            named.text.find("<ov:KnVolumeDataXmlCodeTable") != std::string::npos && inTime()) {
            SCOPED_TRACE("switched to a data view");
            const Outcome switched = OpenAndRunScript(*designer, named.text, host, document.id,
                                                      "select 2123 数据视图\nclick 2149\n  dialog 30001\n  row 1001 0\n"
                                                      "  click IDOK");
            ++played;
            EXPECT_EQ("", switched.failure);
            ASSERT_TRUE(switched.saved) << Joined(switched.boxes, "\n");
            ExpectKept(*kind, switched.text, named, false);
        }
    }
    EXPECT_GT(played, 0);
    std::cout << played << " designer runs\n";
}

namespace {

// The module example with what its designer writes that the example lacks:
// scripts on the list, insert and mobile detail pages, and the list's
// row-operator style.
std::string WithScriptsAndStyle(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration))
        return {};
    const auto node = [&](const char* xpath) { return document.select_node(xpath).node(); };
    const auto script = [](pugi::xml_node item, const char* path) {
        pugi::xml_node added = item.insert_child_after("ov:Script", item.child("ov:PageData"));
        if (!item.child("ov:PageData"))
            added = item.prepend_child("ov:Script");
        added.append_attribute("Type") = "Javascript";
        added.text() = path;
        return bool(item);
    };
    pugi::xml_node list = node("//ov:PC//ov:Item[@Style='List']");
    pugi::xml_node data = list.child("ov:PageData").first_child();
    if (!data || !script(list, "list.js") || !script(node("//ov:PC//ov:Item[@Style='Insert']"), "insert.js") ||
        !script(node("//ov:Mobile//ov:Item[@Style='Detail']"), "detail.js"))
        return {};
    pugi::xml_node style = data.append_child("ov:RowOperatorStyle");
    style.append_attribute("Style") = "Mixture";
    style.append_attribute("MenuCaption") = "更多";
    style.append_attribute("FixOperatorIds") = "export";
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// How many elements named `kind` ("ov:Script") a text holds.
size_t ElementsOf(const std::string& text, const std::string& kind)
{
    size_t count = 0;
    for (size_t at = text.find("<" + kind); at != std::string::npos; at = text.find("<" + kind, at + 1)) {
        const char next = text[at + 1 + kind.size()];
        count += next == ' ' || next == '>' || next == '/' || next == '\n' || next == '\t';
    }
    return count;
}

// The ids of `named` a save lost while the objects of their kind stayed
// (as many as the untouched save holds): "ov:Script r12x". An id the text
// compared against lost already (an older form the untouched save wrote in
// the current one) was judged there.
std::vector<std::string> IdsLost(const std::string& untouched, const std::string& saved, const Named& named)
{
    const std::map<std::string, int> ids = IdsIn(saved);
    const std::map<std::string, int> before = IdsIn(untouched);
    std::vector<std::string> lost;
    for (size_t i = 0; i < named.ids.size(); ++i) {
        if (ids.count(named.ids[i]) || !before.count(named.ids[i]) ||
            ElementsOf(saved, named.kinds[i]) < ElementsOf(untouched, named.kinds[i]))
            continue;
        lost.push_back(named.kinds[i] + " " + named.ids[i]);
    }
    return lost;
}

// The element kinds whose ids a designer's save still loses, each with its
// reason; listed until the save keeps the id (then the test fails: remove
// it). None now: every element kind keeps its id.
struct KnownLoss {
    host::DocumentKind kind;
    const char* element;
    const char* why;
};
const std::vector<KnownLoss> kKnownLosses;

bool KnownLost(host::DocumentKind kind, const std::string& lost)
{
    return std::any_of(std::begin(kKnownLosses), std::end(kKnownLosses), [&](const KnownLoss& each) {
        return each.kind == kind && lost.rfind(std::string(each.element) + " ", 0) == 0;
    });
}

// The edits played on each kind after the untouched save: one of the
// object the open content sits beside or of the document as a whole, and
// one of a sibling of a named object.
struct Edit {
    host::DocumentKind kind;
    const char* what;
    const char* script;
};
const Edit kEdits[] = {
    {host::DocumentKind::TableMetadata, "the third field's identifier typed",
     "row 2299 2\ntext 2001:2027 title\nrow 2299 0"},
    {host::DocumentKind::TableMetadata, "the second field's caption typed",
     "row 2299 1\ntext 2001:2028 标题\nrow 2299 0"},
    {host::DocumentKind::Module, "the title typed", "text 2181 客户维护"},
    {host::DocumentKind::Module, "a custom operator's caption typed",
     "row 2179 btnAction\nclick 2169:2059:2212\n  dialog 2067\n  click 9179 1 2\n    dialog 2068\n    text 2219 "
     "导出全部\n    click IDOK\n  click IDOK"},
    {host::DocumentKind::Module, "the insert page forbidden",
     "click 5007\n  dialog 2168\n  check 2206 1\n  click IDOK"},
    {host::DocumentKind::Module, "a row right's value typed",
     "row 2179 btnAction\nclick 2059:2213\n  dialog 2094\n  cell 9179 1 1 2\n  click IDOK"},
    {host::DocumentKind::CodeTable, "switched to a data view",
     "select 2123 数据视图\nclick 2149\n  dialog 30001\n  row 1001 0\n  click IDOK"},
    {host::DocumentKind::WfCreator, "the workflow name typed", "text 2129:2219 \"订单审批 ${order_no}（加急）\""},
    {host::DocumentKind::WfCreator, "a detail key's parameter chosen",
     "click 2129:2012\n  dialog 2132\n  cell 9179 1 2 客户\n  click IDOK"},
    {host::DocumentKind::WfCreator, "a variable's value typed",
     "tab 2196 1\nclick 2130:9179 1 3\n  dialog 2149\n  text 2005 boss\n  click IDOK"},
    {host::DocumentKind::WfProcess, "a variable's value typed",
     "tab 2196 2\nclick 2130:9179 1 3\n  dialog 2149\n  text 2005 boss\n  click IDOK"},
    {host::DocumentKind::WfProcess, "the first table's keys generated", "row 2141:2005 0\ncheck 2141:2009 1"},
    {host::DocumentKind::WfProcess, "a default value typed",
     "click 2141:2012\n  dialog 2146\n  click 9177 1 3\n    dialog 2147\n    text 2004 new\n    click IDOK\n"
     "  click IDOK"},
    {host::DocumentKind::WfContent, "the first table's title typed", "row 2005 0\ntext 5092 新标题"},
    {host::DocumentKind::WfContent, "the second table's title typed", "row 2005 1\ntext 5092 明细二"},
    {host::DocumentKind::WfContent, "a field of the first table excluded",
     "row 2005 0\nclick 2008\n  dialog 2145\n  check 5001 3 1\n  click IDOK"},
};

// What each workflow designer is given to write the element kinds its
// examples lack: a second variable, a field excluded, a table's title.
const Edit kWorkflowFills[] = {
    {host::DocumentKind::WfCreator, "a second variable added",
     "tab 2196 1\nclick 2130:2007\n  dialog 2149\n  text 2219 reviewer\n  text 2005 lead\n  click IDOK"},
    {host::DocumentKind::WfProcess, "a field excluded and a second variable added",
     "click 2141:2012\n  dialog 2146\n  click 2007\n    dialog 2145\n    check 5001 2 1\n    click IDOK\n"
     "  click IDOK\ntab 2196 2\nclick 2130:2007\n  dialog 2149\n  text 2219 reviewer\n  text 2005 lead\n"
     "  click IDOK"},
    {host::DocumentKind::WfContent, "a title typed and a field excluded",
     "row 2005 0\ntext 5092 新标题\nclick 2008\n  dialog 2145\n  check 5001 3 1\n  click IDOK"},
};

// The examples, and each workflow example as its designer saves it with
// kWorkflowFills: the examples hold the older forms of a table's metadata,
// which a save writes in the current one, and lack some kinds a save
// writes; so that the element kinds a save writes are named too.
std::vector<Document> ExamplesAndWorkflowSaves(const HostRun& host)
{
    std::vector<Document> documents = Examples();
    for (const Document& document : Examples()) {
        const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.name, document.text);
        const std::optional<host::DesignerKind> designer = kind ? DesignerOf(*kind) : std::nullopt;
        for (const Edit& fill : kWorkflowFills) {
            if (!designer || fill.kind != *kind)
                continue;
            const Outcome saved = OpenAndRunScript(*designer, document.text, host, document.id, fill.script);
            EXPECT_EQ("", saved.failure) << document.name << ": " << fill.what;
            EXPECT_TRUE(saved.saved) << document.name << ": " << fill.what << ": " << Joined(saved.boxes, "\n");
            if (saved.saved)
                documents.push_back(
                    {document.name + " (saved with " + fill.what + ")", document.id, saved.text, {}, {}});
        }
    }
    return documents;
}

} // namespace

TEST(References, EveryElementKindKeepsItsIdThroughUntouchedSavesAndEdits)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-references-kinds"), {}};
    std::vector<std::string> known;
    int played = 0;
    for (const Document& document : ExamplesAndWorkflowSaves(host)) {
        const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.id + ".xml", document.text);
        const std::optional<host::DesignerKind> designer = kind ? DesignerOf(*kind) : std::nullopt;
        if (!designer)
            continue;
        const std::string text = document.id == "qvm_customers" ? WithScriptsAndStyle(document.text) : document.text;
        ASSERT_FALSE(text.empty()) << document.name;
        const Named named = WithEveryKindNamed(*kind, text);
        if (named.text.empty() || named.ids.empty())
            continue;
        SCOPED_TRACE(document.name);
        const Outcome untouched = OpenAndPressOk(*designer, named.text, host, document.id);
        ++played;
        if (untouched.codeView)
            continue;
        ASSERT_TRUE(untouched.saved) << Joined(untouched.boxes, "\n");
        ExpectKept(*kind, untouched.text, named, false);
        const auto judge = [&](const std::string& what, const std::string& saved, const std::string& against) {
            for (const std::string& lost : IdsLost(against, saved, named)) {
                if (KnownLost(*kind, lost))
                    known.push_back(document.name + ": " + what + ": " + lost);
                else
                    ADD_FAILURE() << what << ": the id of " << lost << " is not written\n" << saved;
            }
        };
        judge("untouched", untouched.text, named.text);
        for (const Edit& edit : kEdits) {
            if (edit.kind != *kind)
                continue;
            SCOPED_TRACE(edit.what);
            const Outcome edited = OpenAndRunScript(*designer, named.text, host, document.id, edit.script);
            ++played;
            // An example that does not offer the edit (a code table already
            // a view, a list without rights) is said, not judged.
            if (!edited.failure.empty() || !edited.saved) {
                std::cout << document.name << ": " << edit.what << " not offered: " << edited.failure
                          << Joined(edited.boxes, "; ") << "\n";
                continue;
            }
            ExpectKept(*kind, edited.text, named, false);
            judge(edit.what, edited.text, untouched.text);
        }
    }
    EXPECT_GT(played, 0);
    // A known loss the saves no longer show is mended: its entry goes.
    for (const KnownLoss& each : kKnownLosses)
        EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                                [&](const std::string& lost) {
                                    return lost.find(": " + std::string(each.element) + " ") != std::string::npos;
                                }))
            << each.element << " keeps its id now: remove it from the known losses";
    std::cout << played << " designer runs; ids known to be lost:\n" << Joined(known, "\n") << "\n";
}
