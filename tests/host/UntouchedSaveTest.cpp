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
// part, the differences no entry covers (differences-PART.txt). The test
// prints, per kind, how many documents opened in the designer and how many
// in the code view. Each kind is a test of its own (the kinds with many
// documents in parts), so that they run side by side; the entries of the
// list that no document needs any more are told by the part that ends last.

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

// The untouched save is tried kind by kind, the kinds with many documents
// in parts, each a test of its own so that they run side by side: a part
// holds the documents whose name hashes to it.
struct Part {
    const char* kind; // the label of the kind's rich documents
    int index = 0;
    int parts = 1;
};

const std::vector<Part>& Parts()
{
    static const std::vector<Part> parts = [] {
        std::vector<Part> all;
        for (const rich_documents::Kind& kind : rich_documents::kKinds) {
            const int count = std::string(kind.label) == "module" ? 6 : std::string(kind.label) == "metadata" ? 2 : 1;
            for (int index = 0; index < count; ++index)
                all.push_back({kind.label, index, count});
        }
        return all;
    }();
    return parts;
}

std::string PartName(const Part& part)
{
    return part.parts == 1 ? part.kind : part.kind + std::string("_") + std::to_string(part.index + 1);
}

void PrintTo(const Part& part, std::ostream* out)
{
    *out << PartName(part);
}

bool InPart(const Part& part, const Document& document)
{
    const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.id + ".xml", document.text);
    // A document of no designer is the first part's to report.
    if (!kind || !DesignerOf(*kind))
        return std::string(part.kind) == rich_documents::kKinds[0].label && part.index == 0;
    return KindLabel(*kind) == std::string(part.kind) &&
           Hash(document.name) % static_cast<uint32_t>(part.parts) == static_cast<uint32_t>(part.index);
}

std::vector<Document> Documents(const Part& part)
{
    std::vector<Document> all = Examples();
    for (Document& fixture : Fixtures())
        all.push_back(std::move(fixture));
    for (Document& foreign : ForeignOwnerExamples())
        all.push_back(std::move(foreign));
    for (Document& derived : DerivedKindExamples())
        all.push_back(std::move(derived));
    std::vector<Document> documents;
    for (Document& document : all) {
        if (InPart(part, document))
            documents.push_back(std::move(document));
    }
    for (const rich_documents::Kind& kind : rich_documents::kKinds) {
        if (std::string(kind.label) != part.kind)
            continue;
        const rich_documents::Generation generation = RichDocumentsOf(kind);
        EXPECT_EQ(generation.error, "") << kind.label;
        if (part.index == 0)
            WriteRichDocuments(kind, generation);
        for (Document& document : RichDocuments(kind, generation)) {
            if (InPart(part, document))
                documents.push_back(std::move(document));
        }
    }
    return documents;
}

// The entries of the list each part used, kept beside the parts'
// repositories, so that the part that ends last can tell the entries no
// document needs any more. A part's record counts only for the same list
// and the same test program.
std::string UsedRecordStamp()
{
    std::error_code error;
    const auto program = fs::last_write_time("/proc/self/exe", error);
    return std::to_string(Hash(ReadAll(LOOMER_MEANT_CONVERSIONS))) + " " +
           std::to_string(error ? 0 : program.time_since_epoch().count());
}

fs::path UsedRecord(const Part& part)
{
    return fs::path(std::string(LOOMER_UNTOUCHED_REPO) + "-used") / (PartName(part) + ".txt");
}

// Writes the part's record; returns the lines of the entries every part
// used, or nothing while a part has no record of this list and program.
std::optional<std::set<int>> RecordUsed(const Part& part, const std::set<int>& lines)
{
    const std::string stamp = UsedRecordStamp();
    fs::create_directories(UsedRecord(part).parent_path());
    {
        std::ostringstream out;
        out << stamp << "\n";
        for (int line : lines)
            out << line << "\n";
        const fs::path written = UsedRecord(part).string() + ".new";
        std::ofstream(written) << out.str();
        fs::rename(written, UsedRecord(part));
    }
    std::set<int> used;
    for (const Part& each : Parts()) {
        std::ifstream in(UsedRecord(each));
        std::string line;
        if (!std::getline(in, line) || line != stamp)
            return std::nullopt;
        while (std::getline(in, line))
            used.insert(std::stoi(line));
    }
    return used;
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

TEST(SavedDifferences, CommentsAndInstructionsCountBesideTheElementTheyPrecede)
{
    const std::string read = "<?xml version=\"1.0\"?>\n<!-- p -->\n<ov:Orvex xmlns:ov=\"urn:a\" version=\"1.0\">\n"
                             "  <ov:Module><!-- a --><ov:Item Style=\"List\"/><!-- b --><ov:Item Style=\"Insert\"/>"
                             "<?pi x?></ov:Module>\n"
                             "</ov:Orvex>";
    const std::string saved = "<?xml version=\"1.0\"?>\n<ov:Orvex xmlns:ov=\"urn:a\" version=\"1.0\">\n"
                              "  <ov:Module><!-- a -->\n<ov:Item Style=\"List\"/><ov:Item Style=\"Insert\"/>"
                              "<!-- b --><?pi x?></ov:Module>\n"
                              "</ov:Orvex>\n<!-- e -->";
    std::vector<std::string> differences;
    std::string error;
    ASSERT_TRUE(Differences(read, saved, differences, error)) << error;
    const std::vector<std::string> expected = {
        "removed comment (document) \" p \" before ov:Orvex",
        "added comment (document) \" e \" at the end",
        "removed comment ov:Orvex/ov:Module \" b \" before ov:Item[Style=Insert]",
        "added comment ov:Orvex/ov:Module \" b \" at the end",
    };
    EXPECT_EQ(differences, expected);
    ASSERT_TRUE(Differences(read, read, differences, error)) << error;
    EXPECT_EQ(differences, std::vector<std::string>());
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

// A change's differences on another object than the one it edits: a field
// renamed may carry its new name to a member of another field that names
// it, and drop nothing there.
TEST(SavedDifferences, AChangeOnAnotherObjectIsToldFromTheObjectEditedAndItsRenameCarried)
{
    const std::string read = "<t><ov:F><ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName></ov:F>"
                             "<ov:F><ov:FieldName>b</ov:FieldName><ov:U P=\"a\" Q=\"x\"/><ov:R L=\"c,a\"/></ov:F>"
                             "<ov:I Style=\"List\" W=\"1\"/><ov:I Style=\"Detail\"/></t>";
    const struct {
        const char* saved;
        std::vector<std::string> others;
    } cases[] = {
        // The rename carried to the members that name it.
        {"<t><ov:F><ov:FieldName>z</ov:FieldName><ov:NickName>z</ov:NickName></ov:F>"
         "<ov:F><ov:FieldName>b</ov:FieldName><ov:U P=\"z\" Q=\"x\"/><ov:R L=\"c,z\"/></ov:F>"
         "<ov:I Style=\"List\" W=\"1\"/><ov:I Style=\"Detail\"/></t>",
         {}},
        // The rename drops what another field holds.
        {"<t><ov:F><ov:FieldName>z</ov:FieldName><ov:NickName>z</ov:NickName></ov:F>"
         "<ov:F><ov:FieldName>b</ov:FieldName><ov:R L=\"c,z\"/></ov:F>"
         "<ov:I Style=\"List\" W=\"1\"/><ov:I Style=\"Detail\"/></t>",
         {"removed element t/ov:F[FieldName=b]/ov:U = \"<ov:U P=\\\"a\\\" Q=\\\"x\\\"/>\""}},
        // A page's value changed, another page's too.
        {"<t><ov:F><ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName></ov:F>"
         "<ov:F><ov:FieldName>b</ov:FieldName><ov:U P=\"a\" Q=\"x\"/><ov:R L=\"c,a\"/></ov:F>"
         "<ov:I Style=\"List\" W=\"2\" V=\"1\"/><ov:I Style=\"Detail\" W=\"3\"/></t>",
         {"added attribute t/ov:I[Style=Detail]/@W = \"3\""}},
        // A whole page added beside a change of another: another object.
        {"<t><ov:F><ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName></ov:F>"
         "<ov:F><ov:FieldName>b</ov:FieldName><ov:U P=\"a\" Q=\"x\"/><ov:R L=\"c,a\"/></ov:F>"
         "<ov:I Style=\"List\" W=\"2\"/><ov:I Style=\"Detail\"/><ov:I Style=\"Insert\"/></t>",
         {"added element t/ov:I[Style=Insert] = \"<ov:I Style=\\\"Insert\\\"/>\""}},
        // A page added alone: the object the change edits.
        {"<t><ov:F><ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName></ov:F>"
         "<ov:F><ov:FieldName>b</ov:FieldName><ov:U P=\"a\" Q=\"x\"/><ov:R L=\"c,a\"/></ov:F>"
         "<ov:I Style=\"List\" W=\"1\"/><ov:I Style=\"Detail\"/><ov:I Style=\"Insert\"/></t>",
         {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(Differences(read, c.saved, differences, error)) << error;
        EXPECT_EQ(OnOtherObjects(differences), c.others) << c.saved;
    }
}

// The whole save counts: beside an edit of one operator, another operator
// removed or moved, and a difference on a path without a repeated object
// (an attribute of the source, a title), are differences on another object.
TEST(SavedDifferences, ASiblingAddedRemovedOrMovedAndAPathWithoutARepeatedObjectCount)
{
    const std::string read = "<m><Source PageSize=\"10\"/><Title>t</Title>"
                             "<Ops><Op Id=\"a\" Text=\"A\"/><Op Id=\"b\" Text=\"B\"/><Op Id=\"c\"/></Ops></m>";
    const struct {
        const char* saved;
        std::vector<std::string> others;
    } cases[] = {
        // An edit of a, b removed, the page size changed: both reported.
        {"<m><Source PageSize=\"99\"/><Title>t</Title><Ops><Op Id=\"a\" Text=\"AA\"/><Op Id=\"c\"/></Ops></m>",
         {"changed attribute m/Source/@PageSize \"10\" -> \"99\"",
          "removed element m/Ops/Op[Id=b] = \"<Op Id=\\\"b\\\" Text=\\\"B\\\"/>\""}},
        // b removed before an edit of c: the edit is the change, b's removal
        // another object's.
        {"<m><Source PageSize=\"10\"/><Title>t</Title><Ops><Op Id=\"a\" Text=\"A\"/><Op Id=\"c\" X=\"1\"/></Ops></m>",
         {"removed element m/Ops/Op[Id=b] = \"<Op Id=\\\"b\\\" Text=\\\"B\\\"/>\""}},
        // An edit of a, b and c swapped.
        {"<m><Source PageSize=\"10\"/><Title>t</Title>"
         "<Ops><Op Id=\"a\" Text=\"AA\"/><Op Id=\"c\"/><Op Id=\"b\" Text=\"B\"/></Ops></m>",
         {"moved element m/Ops/Op[Id=c] = \"<Op Id=\\\"c\\\"/>\""}},
        // An edit of a and the title changed.
        {"<m><Source PageSize=\"10\"/><Title>u</Title><Ops><Op Id=\"a\" Text=\"AA\"/><Op Id=\"b\" Text=\"B\"/>"
         "<Op Id=\"c\"/></Ops></m>",
         {"changed text m/Title \"t\" -> \"u\""}},
        // The page size and the title edited, an operator changed too: the
        // operator is another object.
        {"<m><Source PageSize=\"99\"/><Title>u</Title><Ops><Op Id=\"a\" Text=\"AA\"/><Op Id=\"b\" Text=\"B\"/>"
         "<Op Id=\"c\"/></Ops></m>",
         {"changed attribute m/Ops/Op[Id=a]/@Text \"A\" -> \"AA\""}},
        // Only paths without a repeated object, or only one operator: the
        // change alone.
        {"<m><Source PageSize=\"99\" Y=\"1\"/><Title>u</Title><Ops><Op Id=\"a\" Text=\"A\"/><Op Id=\"b\" "
         "Text=\"B\"/><Op Id=\"c\"/></Ops></m>",
         {}},
        {"<m><Source PageSize=\"10\"/><Title>t</Title><Ops><Op Id=\"a\" Text=\"A\"/><Op Id=\"b\"/>"
         "<Op Id=\"c\"/></Ops></m>",
         {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(Differences(read, c.saved, differences, error)) << error;
        EXPECT_EQ(OnOtherObjects(differences), c.others) << c.saved;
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

class UntouchedSave : public testing::TestWithParam<Part> {};

TEST_P(UntouchedSave, EveryDocumentSavedWithoutAnEditChangesOnlyByMeantConversions)
{
    const Part& part = GetParam();
    const ConversionList& list = MeantConversions();
    ASSERT_EQ(list.error, "") << LOOMER_MEANT_CONVERSIONS;
    const std::string repository = HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-" + PartName(part));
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
    for (const Document& document : Documents(part)) {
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
    std::cout << "untouched save, " << PartName(part) << ": " << opened << " documents, " << saved << " saved, "
              << codeViews << " sent to the code view\n";
    for (const auto& [label, where] : reached)
        std::cout << "  " << label << ": " << where.first << " in the designer, " << where.second
                  << " in the code view\n";
    if (!RichOut().empty()) {
        std::ofstream out(fs::path(RichOut()) / ("differences-" + PartName(part) + ".txt"));
        for (const std::string& line : richFaults[part.kind])
            out << line << "\n";
    }
    // Stale entries are told once every part has run.
    std::set<int> usedLines;
    for (const Conversion* entry : used)
        usedLines.insert(entry->line);
    const std::optional<std::set<int>> everyPart = RecordUsed(part, usedLines);
    if (!everyPart)
        std::cout << "  entries the list holds in vain are told once every part has run\n";
    std::vector<std::string> stale;
    for (const Conversion& entry : list.entries) {
        if (everyPart && !everyPart->count(entry.line) && !OnlyForFuzzedDocuments(entry))
            stale.push_back("line " + std::to_string(entry.line) + ": " + entry.pattern);
    }
    EXPECT_TRUE(stale.empty()) << "entries of the list that no document needs any more (remove them):\n"
                               << Joined(stale, "\n");
}

std::string PartTestName(const testing::TestParamInfo<Part>& info)
{
    return PartName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UntouchedSave, testing::ValuesIn(Parts()), PartTestName);
