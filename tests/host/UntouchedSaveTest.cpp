// Every example document, every document fixture of the tests and every
// rich document (each example grown by its binding's schema with every member
// it may hold, and one document per alternative of each choice:
// savediff/RichDocuments.h), the examples rewritten to refer to another
// owner's documents and connections, and those that hold a data right
// rewritten to hold it as a derived kind (tests/host/DesignerRuns.h), each
// opened in its designer through the entry point
// as the reference host opens it, and saved with OK without an edit: the
// saved text reads back through the binding, and differs from the stored one,
// and from the binding's own rewrite of it (what the document-object fuzz
// targets compare with), only by the conversions listed in
// MeantConversions.txt. A document a designer refuses to save must be listed
// as refused; one it sends to the code view (a part it does not implement)
// saves nothing there; an entry nothing matches any more is stale.
//
// With LOOMER_RICH_OUT naming a folder, the rich documents are written there
// (KIND/ID_richNNN.xml, with KIND/index.txt saying what each holds) and, per
// kind, the differences no entry covers (differences-KIND.txt). The test
// prints, per kind, how many documents opened in the designer and how many
// in the code view.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "host/DocumentCheck.h"
#include "savediff/DocumentReferences.h"
#include "savediff/RichDocuments.h"
#include "savediff/SavedDifferences.h"
#include "tests/host/CodeViewReasons.h"
#include "tests/host/DesignerRuns.h"

using namespace saved_differences;
using namespace designer_runs;
namespace fs = std::filesystem;

namespace {

// Where the rich documents and the differences no entry covers are written
// for a reader, when LOOMER_RICH_OUT names a folder.
std::string RichOut()
{
    const char* out = std::getenv("LOOMER_RICH_OUT");
    return out ? out : "";
}

void WriteRichDocuments(const rich_documents::Kind& kind, const rich_documents::Generation& generation)
{
    const std::string out = RichOut();
    if (out.empty())
        return;
    const fs::path folder = fs::path(out) / kind.label;
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream index(folder / "index.txt");
    for (const rich_documents::RichDocument& document : generation.documents) {
        std::ofstream(folder / document.name, std::ios::binary) << document.text;
        index << document.name << "\t" << document.what << "\n";
    }
    std::ofstream dropped(folder / "dropped.txt");
    for (const std::string& line : generation.dropped)
        dropped << line << "\n";
}

// Why the module designer may send the document to the code view: the parts
// it does not implement; empty when nothing allows it.
std::vector<std::string> CodeViewReasons(const std::string& text)
{
    return code_view_reasons::UnimplementedParts(text);
}

std::vector<Document> Documents()
{
    std::vector<Document> documents = Examples();
    for (Document& fixture : Fixtures())
        documents.push_back(std::move(fixture));
    for (Document& foreign : ForeignOwnerExamples())
        documents.push_back(std::move(foreign));
    for (Document& derived : DerivedKindExamples())
        documents.push_back(std::move(derived));
    for (const rich_documents::Kind& kind : rich_documents::kKinds) {
        const rich_documents::Generation generation = RichDocumentsOf(kind);
        EXPECT_EQ(generation.error, "") << kind.label;
        WriteRichDocuments(kind, generation);
        for (Document& document : RichDocuments(kind, generation))
            documents.push_back(std::move(document));
    }
    return documents;
}

} // namespace

TEST(SavedDifferences, ComparesElementsAttributesAndTextsNotLayoutNorRootDeclarations)
{
    const std::string read = "<?xml version=\"1.0\"?>\n<ov:Orvex xmlns:ov=\"urn:a\" version=\"1.0\">\n"
                             "  <ov:Module><ov:Title><ov:Content>订单</ov:Content></ov:Title>\n"
                             "    <ov:Item Style=\"List\" Template=\"t\"/><ov:Item Style=\"Insert\"/></ov:Module>\n"
                             "</ov:Orvex>";
    const std::string saved = "<ov:Orvex xmlns:SOAP-ENV=\"urn:s\" xmlns:ov=\"urn:a\" version=\"1.0\"><ov:Module>"
                              "<ov:Title><ov:Content>订单一览</ov:Content></ov:Title>"
                              "<ov:Item Style=\"List\"/><ov:Item Style=\"Update\"/><ov:Item Style=\"Insert\" "
                              "Type=\"Css\"/></ov:Module></ov:Orvex>";
    std::vector<std::string> differences;
    std::string error;
    ASSERT_TRUE(Differences(read, saved, differences, error)) << error;
    const std::vector<std::string> expected = {
        "changed text ov:Orvex/ov:Module/ov:Title/ov:Content \"订单\" -> \"订单一览\"",
        "removed attribute ov:Orvex/ov:Module/ov:Item[Style=List]/@Template = \"t\"",
        "added element ov:Orvex/ov:Module/ov:Item[Style=Update] = \"<ov:Item Style=\\\"Update\\\"/>\"",
        "added attribute ov:Orvex/ov:Module/ov:Item[Style=Insert]/@Type = \"Css\"",
    };
    EXPECT_EQ(differences, expected);
}

TEST(SavedDifferences, AMoveIsARemovalAndAnAdditionOfTheSameContentAndAnEntryForItCoversNoDrop)
{
    const ConversionList list = ReadConversionList("## Meant conversions\n*: moved element */ov:T = *\n  why\n");
    ASSERT_EQ(list.error, "");
    const struct {
        const char* saved;
        std::vector<std::string> differences;
        bool covered;
    } cases[] = {
        // Written after its sibling, unchanged: a move.
        {"<r><ov:A/><ov:B/><ov:C/><ov:T K=\"1\">x</ov:T></r>",
         {"moved element r/ov:T = \"<ov:T K=\\\"1\\\">x</ov:T>\""},
         true},
        // Written elsewhere with other content: a drop and an addition.
        {"<r><ov:A/><ov:B/><ov:C/><ov:T K=\"1\">y</ov:T></r>",
         {"removed element r/ov:T = \"<ov:T K=\\\"1\\\">x</ov:T>\"",
          "added element r/ov:T = \"<ov:T K=\\\"1\\\">y</ov:T>\""},
         false},
        // Not written at all.
        {"<r><ov:A/><ov:B/><ov:C/></r>", {"removed element r/ov:T = \"<ov:T K=\\\"1\\\">x</ov:T>\""}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(Differences("<r><ov:A/><ov:T K=\"1\">x</ov:T><ov:B/><ov:C/></r>", c.saved, differences, error))
            << error;
        EXPECT_EQ(differences, c.differences) << c.saved;
        bool covered = !differences.empty();
        for (const std::string& difference : differences)
            covered = covered && FindConversion(list, "x.xml", difference) != nullptr;
        EXPECT_EQ(covered, c.covered) << c.saved;
    }
}

TEST(SavedDifferences, ListEntriesNeedASectionAndAReason)
{
    const struct {
        const char* text;
        const char* error; // empty when the list reads
    } cases[] = {
        {"## Meant conversions\n*: added attribute */@A = *\n  A default written out.\n", ""},
        {"*: added attribute */@A = *\n  why\n", "line 1: an entry before the first section"},
        {"## Meant conversions\n*: added attribute */@A = *\n\n*: removed x\n  why\n",
         "line 4: the entry of line 2 gives no reason"},
        {"## Other things\n", "line 1: unknown section \"Other things\""},
        {"## Refused saves\nqvm_x.xml refused\n  why\n", "line 2: an entry is \"DOCUMENT: CHANGE\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadConversionList(c.text).error, c.error) << c.text;
    }
}

TEST(SavedDifferences, AnEntryMatchesItsDocumentOrAnyWhenNoneIsNamed)
{
    const ConversionList list =
        ReadConversionList("## Meant conversions\nqvm_*.xml: added attribute */@Type = \"Css\"\n  why\n");
    ASSERT_EQ(list.error, "");
    EXPECT_NE(FindConversion(list, "qvm_orders.xml", "added attribute ov:Orvex/ov:Script/@Type = \"Css\""), nullptr);
    EXPECT_EQ(FindConversion(list, "qvd_orders.xml", "added attribute ov:Orvex/ov:Script/@Type = \"Css\""), nullptr);
    EXPECT_NE(FindConversion(list, "", "added attribute ov:Orvex/ov:Script/@Type = \"Css\""), nullptr);
    EXPECT_EQ(FindConversion(list, "", "added attribute ov:Orvex/ov:Script/@Type = \"Js\""), nullptr);
}

TEST(SavedDifferences, AnEntryForFuzzedDocumentsCoversOnlyTheFuzzTargetsTexts)
{
    const ConversionList list = ReadConversionList("## Meant conversions\nfuzzed: added attribute */@A = \"1\"\n  why\n"
                                                   "*: added attribute */@B = \"1\"\n  why\n");
    ASSERT_EQ(list.error, "");
    EXPECT_TRUE(OnlyForFuzzedDocuments(list.entries[0]));
    EXPECT_FALSE(OnlyForFuzzedDocuments(list.entries[1]));
    EXPECT_NE(FindConversion(list, "", "added attribute ov:Orvex/@A = \"1\""), nullptr);
    EXPECT_EQ(FindConversion(list, "qvm_orders.xml", "added attribute ov:Orvex/@A = \"1\""), nullptr);
}

TEST(SavedDifferences, ReferencesAreTheOwnerPrefixAndConnectionTheDocumentWasWrittenWith)
{
    const struct {
        const char* text;
        const char* volume;
        const char* connection;
        const char* objectId;
    } cases[] = {
        {"<m Context=\"acme___sales\"><s KnVolumeName=\"books\"/></m>", "books", "sales", ""},
        {"<m Context=\"acme___sales\"/>", "acme", "sales", ""},
        {"<m Context=\"sales\" RegName=\"acme___qvwc_a\"/>", "acme", "sales", "qvwc_a"},
        {"<m RegName=\"qvwc_a\"/>", "demo", "demo", ""},
        {"<m Context=\"unclosed", "demo", "demo", ""},
    };
    for (const auto& c : cases) {
        const DocumentReferences references = ReferencesOf(c.text);
        EXPECT_EQ(references.volume, c.volume) << c.text;
        EXPECT_EQ(references.connection, c.connection) << c.text;
        EXPECT_EQ(references.objectId, c.objectId) << c.text;
    }
}

TEST(UntouchedSave, EveryDocumentSavedWithoutAnEditChangesOnlyByMeantConversions)
{
    const ConversionList& list = MeantConversions();
    ASSERT_EQ(list.error, "") << LOOMER_MEANT_CONVERSIONS;
    const std::string repository = HostRepository(LOOMER_UNTOUCHED_REPO);
    std::set<const Conversion*> used;
    // By kind, for LOOMER_RICH_OUT: what no entry covers, or only a fault
    // being mended.
    std::map<std::string, std::vector<std::string>> richFaults;
    int codeViews = 0;
    int opened = 0;
    int saved = 0;
    // By kind: how many documents opened in the designer, and how many in
    // the code view.
    std::map<std::string, std::pair<int, int>> reached;
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        const std::string& text = document.text;
        const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.id + ".xml", text);
        ASSERT_TRUE(kind.has_value()) << "not a document of a designer";
        const std::optional<host::DesignerKind> designer = DesignerOf(*kind);
        ASSERT_TRUE(designer.has_value());
        const Outcome outcome = OpenAndPressOk(*designer, text, {repository, document.volume}, document.id);
        ++opened;
        saved += outcome.saved ? 1 : 0;
        std::pair<int, int>& where = reached[document.rich.empty() ? std::string(KindLabel(*kind)) : document.rich];
        ++(outcome.codeView ? where.second : where.first);

        // Compared with the stored text, and with the text as the binding
        // reads and writes it, the form the document-object fuzz targets
        // compare with: both against the one list.
        std::vector<std::string> events;
        std::vector<std::string> normalEvents;
        // The module designer opens every document whose parts it implements,
        // and only those.
        if (*kind == host::DocumentKind::Module && !outcome.codeView) {
            EXPECT_EQ(CodeViewReasons(text), std::vector<std::string>())
                << "opened in the designer, but holds a part the designer does not implement";
        }
        if (outcome.codeView) {
            // A part the designer does not implement: the code view is the
            // designer for it, and a cancelled code view saves nothing.
            ++codeViews;
            EXPECT_FALSE(outcome.saved);
            if (*kind == host::DocumentKind::Module) {
                EXPECT_FALSE(CodeViewReasons(text).empty())
                    << "sent to the code view, but holds no part the designer does not implement";
            }
        } else if (!outcome.saved) {
            events.push_back("refused: " + Joined(outcome.boxes, " / "));
        } else {
            const host::ReformatResult check = host::Reformat(*kind, outcome.text);
            EXPECT_TRUE(check.ok) << "the saved text does not read back, line " << check.line << ": " << check.error
                                  << "\n"
                                  << outcome.text;
            std::string error;
            ASSERT_TRUE(Differences(text, outcome.text, events, error)) << error;
            const host::ReformatResult normal = host::Reformat(*kind, text);
            ASSERT_TRUE(normal.ok) << "the document does not read, line " << normal.line << ": " << normal.error;
            ASSERT_TRUE(Differences(normal.text, outcome.text, normalEvents, error)) << error;
            if (!outcome.boxes.empty())
                ADD_FAILURE() << "saved after the boxes: " << Joined(outcome.boxes, " / ");
        }
        std::vector<std::string> unmeant;
        std::vector<std::string>& faults = richFaults[document.rich];
        auto judge = [&](const std::vector<std::string>& changes, const std::string& against) {
            for (const std::string& event : changes) {
                const Conversion* entry = FindConversion(list, document.name, event);
                if (entry)
                    used.insert(entry);
                else
                    unmeant.push_back(against + EventLine(document.name, event));
                if (!document.rich.empty() && (!entry || entry->section == Section::Mending))
                    faults.push_back(against + EventLine(document.name, event));
            }
        };
        judge(events, "");
        judge(normalEvents, "(with the binding's rewrite) ");
        EXPECT_TRUE(unmeant.empty()) << "changes that no entry of the list means:\n" << Joined(unmeant, "\n");
    }
    std::cout << "untouched save: " << opened << " documents, " << saved << " saved, " << codeViews
              << " sent to the code view\n";
    for (const auto& [label, where] : reached)
        std::cout << "  " << label << ": " << where.first << " in the designer, " << where.second
                  << " in the code view\n";
    if (!RichOut().empty()) {
        for (const rich_documents::Kind& kind : rich_documents::kKinds) {
            std::ofstream out(fs::path(RichOut()) / (std::string("differences-") + kind.label + ".txt"));
            for (const std::string& line : richFaults[kind.label])
                out << line << "\n";
        }
    }
    std::vector<std::string> stale;
    for (const Conversion& entry : list.entries) {
        if (!used.count(&entry) && !OnlyForFuzzedDocuments(entry))
            stale.push_back("line " + std::to_string(entry.line) + ": " + entry.pattern);
    }
    EXPECT_TRUE(stale.empty()) << "entries of the list that no document needs any more (remove them):\n"
                               << Joined(stale, "\n");
}
