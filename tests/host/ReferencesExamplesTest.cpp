// Ids of assorted spellings (markup characters, a tab, a line feed, a blank,
// a CJK character) on a random share of the examples' typed elements, a
// fixed seed choosing them, all named from open content: `format` writes
// each once and is a fixed point; the designer's untouched save, and a save
// after deleting any one field of a table metadata or after switching a
// code table to a data view, reads back and holds no id twice (the untouched
// save holds every one). The runs stop starting after a bound of time.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
    std::vector<std::string> ids; // as read
};

// `text` with an id on about one in four of its typed elements below the
// root, and the open content naming them all put where the kind takes it;
// an empty text where the kind has no such place.
Named WithNamedIds(host::DocumentKind kind, const std::string& text, std::mt19937& random)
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
        if (tag.find(" id=") != std::string::npos || tag.find(" href=") != std::string::npos || random() % 4 != 0)
            continue;
        const size_t nameEnd = text.find_first_of(" \t\n/>", at);
        const std::string written =
            "r" + std::to_string(named.ids.size()) + kSpellings[named.ids.size() % std::size(kSpellings)] + "x";
        out.append(text, copied, nameEnd - copied);
        out += " id=\"" + written + "\"";
        copied = nameEnd;
        named.ids.push_back(Unescaped(written));
        references += "<ov:Other href=\"#" + written + "\"/>";
    }
    out.append(text, copied, std::string::npos);
    const std::string note = "<n:Note xmlns:n=\"urn:n\">" + references + "</n:Note>";
    std::string place;
    std::string holder;
    switch (kind) {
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
