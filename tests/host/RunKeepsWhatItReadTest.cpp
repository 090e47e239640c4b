// A run of a designer keeps what it read: a choice changed, saved with "应用"
// (or confirmed) and set back later in the run (after another field was
// selected, in a later opening of its dialog) saves what the document holds
// untouched. Played through the entry point as a user plays it, on the
// table-metadata designer (an example whose date field holds a length and a
// code table, one whose name field validates a length range, the examples
// rewritten to refer to another owner's documents,
// rich documents) and on the easy search's data right; each save is compared
// with the untouched save of the same document.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/testing/Explorer.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/ScriptParser.h"
#include "platform/ui/ComboBox.h"
#include "savediff/SavedDifferences.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

constexpr int kRowsPerDocument = 3;
constexpr size_t kRichDocuments = 6;

// What the general tab shows for a field before the user changes it.
struct Shown {
    std::string dataType;
    std::string controlKind;
    std::string listDisplayKind; // empty where the list display cannot be opened
    std::string hintKind;        // empty where the control's settings show no hint kind
    bool minLengthShown = false; // the validation shows a length range
    std::string minLength;
    // The query field dialog of the first query row (row 0 only): the field
    // it shows, a field before it that it offers, and its not-in-list box
    // when usable.
    std::string queryField;
    std::string otherQueryField;
    std::string notInList;
};

struct SetBackCase {
    const char* name;
    // The script from the row chosen on; empty where the case does not
    // apply to what the field shows.
    std::function<std::string(const std::string& row, const Shown& shown)> script;
    // The script whose save the case's save must equal, from the row chosen
    // on; none: the untouched save.
    std::function<std::string(const std::string& row)> reference = nullptr;
};

std::string Quoted(const std::string& text)
{
    return platform::testing::ScriptValue(CString(text).str());
}

// Another entry of a combo than the one shown, from a fixed list.
std::string Another(const std::string& shown, std::initializer_list<const char*> entries)
{
    for (const char* entry : entries) {
        if (shown != entry)
            return entry;
    }
    return std::string();
}

// From the field on `row`: `open` (a dialog opened, up to the value of the
// line that changes it) with `other`, OK, 应用, then `open` again with
// `shown`, OK.
std::string SetBackInALaterOpening(const std::string& row, const std::string& open, const std::string& other,
                                   const std::string& shown)
{
    return "row 2299 " + row + open + Quoted(other) + "\n  click IDOK\nclick 5000" + open + Quoted(shown) +
           "\n  click IDOK";
}

// The query field dialog of the first query row.
std::string QueryOpening()
{
    return "\ntab 2006 0\nclick 2296\n  dialog 2087\n  click 9179 1 3\n    dialog 2093\n";
}

// clang-format off
const std::vector<SetBackCase>& Cases()
{
    static const std::vector<SetBackCase> cases = {
        {"data type changed, applied, set back", [](const std::string& row, const Shown& shown) {
             if (shown.dataType.empty())
                 return std::string();
             const std::string other = Another(shown.dataType, {"整型(Int)", "字符型(String)"});
             return "row 2299 " + row + "\nselect 2001:2032 " + Quoted(other) + "\nclick 5000\nselect 2001:2032 " +
                    Quoted(shown.dataType);
         }},
        {"control kind made hidden, applied, set back", [](const std::string& row, const Shown& shown) {
             if (shown.controlKind.empty() || shown.controlKind == "隐藏域")
                 return std::string();
             return "row 2299 " + row + "\nselect 2002:2020 \"隐藏域\"\nclick 5000\nselect 2002:2020 " +
                    Quoted(shown.controlKind);
         }},
        {"control kind made a password, applied, set back", [](const std::string& row, const Shown& shown) {
             if (shown.controlKind.empty() || shown.controlKind == "密码")
                 return std::string();
             return "row 2299 " + row + "\nselect 2002:2020 \"密码\"\nclick 5000\nselect 2002:2020 " +
                    Quoted(shown.controlKind);
         }},
        {"list display kind changed, applied, set back", [](const std::string& row, const Shown& shown) {
             if (shown.listDisplayKind.empty())
                 return std::string();
             const std::string other = Another(shown.listDisplayKind, {"常规", "自动"});
             return SetBackInALaterOpening(row, "\ntab 2006 1\nclick 2134/5007\n  dialog 2005\n  select 2029 ", other,
                                           shown.listDisplayKind);
         }},
        {"list page box cleared, applied, ticked", [](const std::string& row, const Shown&) {
             return "row 2299 " + row + "\ntab 2006 1\nclick 2134:2037\nclick 5000\nclick 2134:2037";
         }},
        {"insert page box cleared, another field selected and back, ticked", [](const std::string& row, const Shown&) {
             const std::string other = row == "0" ? "1" : "0";
             return "row 2299 " + row + "\ntab 2006 1\nclick 2134:2035\nrow 2299 " + other + "\nrow 2299 " + row +
                    "\ntab 2006 1\nclick 2134:2035";
         }},
        {"hint kind changed, applied, set back in a later opening", [](const std::string& row, const Shown& shown) {
             if (shown.hintKind.empty())
                 return std::string();
             const std::string other = Another(shown.hintKind, {"不需要提示信息", "显示名称作为提示信息"});
             return SetBackInALaterOpening(row, "\ntab 2006 2\nclick 2151:5008\n  dialog 2026\n  select 2070 ", other,
                                           shown.hintKind);
         }},
        {"validation minimum typed, applied, set back in a later opening", [](const std::string& row, const Shown& shown) {
             if (!shown.minLengthShown)
                 return std::string();
             const std::string other = shown.minLength == "1" ? "2" : "1";
             const std::string open = "\ntab 2006 2\nclick 2151:5009\n  dialog 2023\n  text 2025:2084 ";
             return "row 2299 " + row + open + other + "\n  click IDOK\nclick 5000" + open +
                    Quoted(shown.minLength) + "\n  click IDOK";
         }},
        {"detail display made a link, its target changed, applied, set back in a later opening",
         [](const std::string& row, const Shown&) {
             const std::string open = "\ntab 2006 1\nclick 2134:2012\n  dialog 2159\n";
             return "row 2299 " + row + open + "  select 2029 \"超链接\"\n  select 2020:2168 1\n  click IDOK\nclick 5000" +
                    open + "  select 2020:2168 0\n  click IDOK";
         },
         [](const std::string& row) {
             return "row 2299 " + row + "\ntab 2006 1\nclick 2134:2012\n  dialog 2159\n  select 2029 \"超链接\"\n"
                    "  click IDOK";
         }},
        {"query moved to another field, applied, moved back in a later opening",
         [](const std::string& row, const Shown& shown) {
             if (shown.otherQueryField.empty())
                 return std::string();
             return "row 2299 " + row + QueryOpening() + "    select 2000 " + Quoted(shown.otherQueryField) +
                    "\n    click IDOK\n  click IDOK\nclick 5000" + QueryOpening() + "    select 2000 " +
                    Quoted(shown.queryField) + "\n    click IDOK\n  click IDOK";
         }},
        {"query not-in-list box changed, set back in a later opening", [](const std::string& row, const Shown& shown) {
             if (shown.notInList.empty())
                 return std::string();
             const std::string other = shown.notInList == "1" ? "0" : "1";
             return "row 2299 " + row + QueryOpening() + "    check 2009 " + other + "\n    click IDOK\n  click IDOK" +
                    QueryOpening() + "    check 2009 " + shown.notInList + "\n    click IDOK\n  click IDOK";
         }},
    };
    return cases;
}
// clang-format on

// The example's date field given a length and a code table.
Document OrdersWithALengthAndACodeTable()
{
    for (Document example : Examples()) {
        if (example.name != "qvd_orders.xml")
            continue;
        const std::string field = "<ov:FieldName>order_date</ov:FieldName>";
        size_t at = example.text.find(field);
        at = at == std::string::npos ? at : example.text.find("</ov:DisplayName>", at);
        if (at == std::string::npos)
            break;
        example.text.insert(at + std::string("</ov:DisplayName>").size(),
                            "<ov:Length>8</ov:Length><ov:CodeTable RegName=\"loomer___qvct_orders\"/>");
        example.name = "qvd_orders_length.xml";
        return example;
    }
    ADD_FAILURE() << "qvd_orders.xml lacks its date field";
    return Document{};
}

std::vector<Document> DocumentsToPlay()
{
    std::vector<Document> documents{OrdersWithALengthAndACodeTable()};
    // Its name field validates a length range.
    for (Document& example : Examples()) {
        if (example.name == "qvd_customers.xml")
            documents.push_back(std::move(example));
    }
    for (Document& document : ForeignOwnerExamples()) {
        if (document.id.rfind("qvd_", 0) == 0)
            documents.push_back(std::move(document));
    }
    std::vector<Document> rich = RichDocumentsLabelled("metadata");
    std::sort(rich.begin(), rich.end(),
              [](const Document& a, const Document& b) { return Hash(a.name) < Hash(b.name); });
    rich.resize(std::min(rich.size(), kRichDocuments));
    for (Document& document : rich)
        documents.push_back(std::move(document));
    return documents;
}

// What the general tab shows for the field on `row`; empty texts when the
// designer does not show it.
Shown ShownOn(const Document& document, const HostRun& host, const std::string& row)
{
    Shown shown;
    const std::string script = "row 2299 " + row +
                               "\ntab 2006 0\ntab 2006 1\nclick 2134/5007\n  dialog 2005\n  click IDCANCEL"
                               "\ntab 2006 2\nclick 2151:5009\n  dialog 2023\n  click IDCANCEL"
                               "\nclick 2151:5008\n  dialog 2026\n  click IDCANCEL";
    OpenAndRunScript(host::DesignerKind::TableMetadata, document.text, host, document.id, script,
                     [&](const platform::testing::ScriptAction& next, platform::testing::DialogDriver& d) {
                         if (next.line == 4) {
                             shown.dataType = d.Page(2001).Text(2032).ToUtf8();
                             shown.controlKind = d.Page(2002).Text(2020).ToUtf8();
                         } else if (next.line == 7) {
                             shown.listDisplayKind = d.Text(2029).ToUtf8();
                         } else if (next.line == 11) {
                             shown.minLengthShown = d.Page(2025).IsVisible(2084);
                             shown.minLength = d.Page(2025).Text(2084).ToUtf8();
                         } else if (next.line == 14) {
                             shown.hintKind = d.Text(2070).ToUtf8();
                         }
                     });
    if (row != "0")
        return shown;
    OpenAndRunScript(host::DesignerKind::TableMetadata, document.text, host, document.id,
                     QueryOpening().substr(1) + "    click IDCANCEL\n  click IDCANCEL",
                     [&](const platform::testing::ScriptAction& next, platform::testing::DialogDriver& d) {
                         if (next.line != 7)
                             return;
                         shown.queryField = d.Text(2000).ToUtf8();
                         // A field before it in the table's order: the query
                         // moved there stays on the first query row.
                         const auto* fields = static_cast<CComboBox*>(d.Item(2000));
                         if (fields->GetCount() > 1 && fields->GetLBText(0).ToUtf8() != shown.queryField)
                             shown.otherQueryField = fields->GetLBText(0).ToUtf8();
                         if (d.IsEnabled(2009))
                             shown.notInList = d.IsChecked(2009) ? "1" : "0";
                     });
    return shown;
}

} // namespace

TEST(MetadataRunKeepsWhatItRead, AChoiceSetBackSavesTheDocumentAsRead)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-set-back-metadata"), {}};
    std::vector<size_t> played(Cases().size());
    for (const Document& document : DocumentsToPlay()) {
        SCOPED_TRACE(document.name);
        const Outcome untouched = OpenAndPressOk(host::DesignerKind::TableMetadata, document.text, host, document.id);
        if (!untouched.saved || !untouched.boxes.empty())
            continue;
        for (int row = 0; row < kRowsPerDocument; ++row) {
            const std::string rowText = std::to_string(row);
            const Shown shown = ShownOn(document, host, rowText);
            for (size_t i = 0; i < Cases().size(); ++i) {
                const SetBackCase& c = Cases()[i];
                const std::string script = c.script(rowText, shown);
                if (script.empty())
                    continue;
                const Outcome outcome =
                    OpenAndRunScript(host::DesignerKind::TableMetadata, document.text, host, document.id, script);
                // A box or a refused choice ends the play: the case does not
                // apply to this field.
                if (!outcome.failure.empty())
                    continue;
                Outcome reference = untouched;
                if (c.reference) {
                    reference = OpenAndRunScript(host::DesignerKind::TableMetadata, document.text, host, document.id,
                                                 c.reference(rowText));
                    if (!reference.failure.empty() || !reference.saved)
                        continue;
                }
                ++played[i];
                ASSERT_TRUE(outcome.saved) << c.name << ", row " << row;
                std::vector<std::string> differences;
                std::string error;
                ASSERT_TRUE(saved_differences::Differences(reference.text, outcome.text, differences, error)) << error;
                EXPECT_TRUE(differences.empty()) << c.name << ", row " << row << ":\n" << Joined(differences, "\n");
            }
        }
    }
    for (size_t i = 0; i < Cases().size(); ++i)
        EXPECT_GT(played[i], 0U) << Cases()[i].name << " played on no document";
}

// The easy search's data right: its kind changed in the data-right dialog,
// confirmed, and set back in a later opening of the search settings saves
// the right as read (an empty right with its message, a kind the dialog does
// not offer).
TEST(EasySearchRunKeepsWhatItRead, ADataRightKindSetBackInALaterOpeningSavesItAsRead)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-set-back-easysearch"), {}};
    std::vector<Document> documents;
    for (Document& document : Examples()) {
        if (document.id.rfind("qves_", 0) == 0)
            documents.push_back(std::move(document));
    }
    for (const rich_documents::Kind& kind : rich_documents::kKinds) {
        if (std::string(kind.label) != "easysearch")
            continue;
        const rich_documents::Generation generation = RichDocumentsOf(kind);
        EXPECT_EQ(generation.error, "");
        for (Document& document : RichDocuments(kind, generation))
            documents.push_back(std::move(document));
    }
    const std::string open = "click 2035/5004\n  dialog 2167\n  click 2010\n    dialog 2069\n";
    size_t played = 0;
    for (const Document& document : documents) {
        SCOPED_TRACE(document.name);
        const Outcome untouched = OpenAndPressOk(host::DesignerKind::EasySearch, document.text, host, document.id);
        if (!untouched.saved || !untouched.boxes.empty())
            continue;
        std::string shown;
        std::string first;
        std::string field; // the right's field as shown, for a kind that holds one
        OpenAndRunScript(host::DesignerKind::EasySearch, document.text, host, document.id,
                         open + "    click IDOK\n  click IDOK",
                         [&](const platform::testing::ScriptAction& next, platform::testing::DialogDriver& d) {
                             if (next.line == 6) {
                                 shown = d.Text(2232).ToUtf8();
                                 first = static_cast<CComboBox*>(d.Item(2232))->GetLBText(0).ToUtf8();
                                 if (d.IsVisible(2233))
                                     field = d.Text(2233).ToUtf8();
                             }
                         });
        // The kinds without a field: no right, and a kind the dialog does not
        // offer.
        if (shown.empty() || !field.empty())
            continue;
        const std::string other = shown == first ? "1" : "0";
        const std::string script = open + "    select 2232 " + other + "\n    click IDOK\n  click IDOK\n" + open +
                                   "    select 2232 " + Quoted(shown) + "\n    click IDOK\n  click IDOK";
        const Outcome outcome =
            OpenAndRunScript(host::DesignerKind::EasySearch, document.text, host, document.id, script);
        ASSERT_EQ(outcome.failure, "") << shown;
        ++played;
        ASSERT_TRUE(outcome.saved);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(untouched.text, outcome.text, differences, error)) << error;
        EXPECT_TRUE(differences.empty()) << shown << ":\n" << Joined(differences, "\n");
    }
    EXPECT_GT(played, 0U);
}
