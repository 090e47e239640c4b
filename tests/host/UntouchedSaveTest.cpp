// Every example document, every document fixture of the tests and every
// rich document (each example grown by its binding's schema with every member
// it may hold, and one document per alternative of each choice:
// savediff/RichDocuments.h), opened in its designer through the entry point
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
// kind, the differences no entry covers (differences-KIND.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "frame/DlgViewCodeMode.h"
#include "frame/EntryPoints.h"
#include "host/DesignerKind.h"
#include "host/DocumentCheck.h"
#include "host/DocumentKind.h"
#include "host/HostCallbacks.h"
#include "platform/core/Utf.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Dialog.h"
#include "savediff/DocumentReferences.h"
#include "savediff/RichDocuments.h"
#include "savediff/SavedDifferences.h"

using namespace saved_differences;
namespace fs = std::filesystem;

namespace {

struct Document {
    // As the list names it: "qvm_orders.xml", "module/golden/tree.xml", "qvm_orders_rich004.xml".
    std::string name;
    std::string id; // the object id the designer is given
    std::string text;
    std::string rich; // the kind of a rich document ("module"), empty for an example or fixture
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> ExamplePaths()
{
    std::vector<fs::path> examples;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LOOMER_SOURCE_TREE) / "examples/repo")) {
        if (entry.path().extension() == ".xml")
            examples.push_back(entry.path());
    }
    std::sort(examples.begin(), examples.end());
    return examples;
}

// The rich documents of one kind, grown from its examples by the schema of
// its binding; each reads with the binding, as `check` reads it.
rich_documents::Generation RichDocumentsOf(const rich_documents::Kind& kind)
{
    const host::DocumentKind documentKind = *host::KindOfDocument(kind.prefix + std::string("rich.xml"), "");
    const auto check = [&](const std::string& text) {
        const host::ReformatResult result = host::Reformat(documentKind, text);
        return rich_documents::CheckResult{result.ok, result.line, result.error};
    };
    return rich_documents::GenerateKind(kind, (fs::path(LOOMER_SOURCE_TREE) / "examples/repo").string(),
                                        LOOMER_DOCUMENT_SCHEMAS, check);
}

// Where the rich documents and the differences no entry covers are written
// for a reader, when LOOMER_RICH_OUT names a folder.
std::string RichOut()
{
    const char* out = std::getenv("LOOMER_RICH_OUT");
    return out ? out : "";
}

std::vector<Document> Documents()
{
    std::vector<Document> documents;
    const fs::path source(LOOMER_SOURCE_TREE);
    for (const fs::path& path : ExamplePaths())
        documents.push_back({path.filename().string(), path.stem().string(), ReadAll(path), {}});
    std::vector<fs::path> fixtures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / "tests")) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            fixtures.push_back(entry.path());
    }
    std::sort(fixtures.begin(), fixtures.end());
    for (const fs::path& path : fixtures) {
        documents.push_back(
            {fs::relative(path, source / "tests/designers").string(), path.stem().string(), ReadAll(path), {}});
    }
    for (const rich_documents::Kind& kind : rich_documents::kKinds) {
        const rich_documents::Generation generation = RichDocumentsOf(kind);
        EXPECT_EQ(generation.error, "") << kind.label;
        const std::string out = RichOut();
        if (!out.empty()) {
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
        for (const rich_documents::RichDocument& document : generation.documents) {
            const std::string id = document.name.substr(0, document.name.rfind("_rich"));
            documents.push_back({document.name, id, document.text, kind.label});
        }
    }
    return documents;
}

// The example repository, with stand-ins for what the fixtures name and the
// examples lack: the detail metadata of the multi-detail fixtures and the
// connections of the fixtures' contexts.
std::string HostRepository()
{
    const fs::path repo = fs::path(LOOMER_UNTOUCHED_REPO);
    fs::remove_all(repo);
    fs::create_directories(repo);
    fs::copy(LOOMER_EXAMPLE_REPO, repo, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* id : {"qvd_lines0", "qvd_lines1"})
        fs::copy_file(repo / "qvd_order_lines.xml", repo / (std::string(id) + ".xml"));
    for (const char* connection : {"conn", "main"})
        fs::copy_file(repo / "connections/demo.db", repo / "connections" / (std::string(connection) + ".db"));
    return repo.string();
}

std::optional<host::DesignerKind> DesignerOf(host::DocumentKind kind)
{
    switch (kind) {
    case host::DocumentKind::TableMetadata:
        return host::DesignerKind::TableMetadata;
    case host::DocumentKind::CodeTable:
        return host::DesignerKind::CodeTable;
    case host::DocumentKind::EasySearch:
        return host::DesignerKind::EasySearch;
    case host::DocumentKind::Module:
        return host::DesignerKind::Module;
    case host::DocumentKind::WfCreator:
        return host::DesignerKind::WfCreator;
    case host::DocumentKind::WfContent:
        return host::DesignerKind::WfContent;
    case host::DocumentKind::WfProcess:
        return host::DesignerKind::WfProcess;
    }
    return std::nullopt;
}

// The designer's dialog and its OK button.
std::pair<int, int> DesignerDialog(host::DesignerKind kind)
{
    switch (kind) {
    case host::DesignerKind::TableMetadata:
        return {2000, 2120};
    case host::DesignerKind::CodeTable:
        return {2036, 2156};
    case host::DesignerKind::EasySearch:
        return {2034, 2188};
    case host::DesignerKind::Module:
        return {2044, 2195};
    case host::DesignerKind::WfCreator:
        return {2128, IDOK};
    case host::DesignerKind::WfContent:
        return {2144, IDOK};
    case host::DesignerKind::WfProcess:
        return {2142, IDOK};
    }
    return {0, 0};
}

CString Wide(const std::string& text)
{
    return CString(Utf8ToWideText(text));
}

int CallDesigner(host::DesignerKind kind, const std::string& text, host::HostSession& session, const std::string& id,
                 const std::string& volumeName)
{
    using namespace host;
    const CString name = Wide(id);
    const CString volume = Wide(volumeName);
    HostContext context = &session;
    switch (kind) {
    case DesignerKind::TableMetadata:
        return ShowDesignDataDlg(name, Wide(session.connection), text, context, nullptr, SaveNamed, ListDataConnections,
                                 host::ListTablesAndViews, GetTableFields, PickObject, GetObjectName,
                                 GetReportParameters, volume);
    case DesignerKind::CodeTable:
        return ShowDesignCodeTableDlg(name, text, context, nullptr, SaveNamed, ListDataConnections,
                                      host::ListTablesAndViews, PickObject, GetObjectName, GetDataViewColumns,
                                      FetchMetadataXml, volume, name, false);
    case DesignerKind::EasySearch:
        return ShowDesignEasySearchDlg(name, text, context, nullptr, SaveNamed, ListDataConnections,
                                       host::ListTablesAndViews, PickObject, GetObjectName, GetDataViewColumns,
                                       FetchMetadataXml, volume, name, false);
    case DesignerKind::Module:
        return ShowModuleDlg(name, text, context, nullptr, SavePlain, ListDataConnections, host::ListTablesAndViews,
                             GetTableViewFields, PickObject, GetObjectName, FetchMetadataXml, GetReportParameters,
                             volume);
    case DesignerKind::WfCreator:
        return ShowWfCreatorDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections,
                                host::ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName,
                                FetchMetadataXml, volume, volume + L"___" + name);
    case DesignerKind::WfContent:
        return ShowWfContentDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections,
                                host::ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName,
                                FetchMetadataXml, volume);
    case DesignerKind::WfProcess:
        return ShowWfProcessDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections,
                                host::ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName,
                                FetchMetadataXml, volume);
    }
    return 0;
}

struct Outcome {
    bool saved = false;
    bool codeView = false; // the designer sent the document to the code view (a part it does not implement)
    std::string text;
    std::vector<std::string> boxes; // the texts of the boxes the run showed
};

// The user opens the document and presses OK; every box is answered as a
// careful user answers one nobody announced (Cancel, else No, else OK), and
// a designer that stays open after OK is closed. The hooks report each box
// and each dialog but the designer's as unexpected: those reports are the
// run's outcome here, not failures.
Outcome OpenAndPressOk(host::DesignerKind kind, const std::string& text, const std::string& repository,
                       const std::string& id)
{
    const DocumentReferences references = ReferencesOf(text);
    host::HostSession session{host::Repository(repository)};
    session.documentPath = repository + "/untouched-save.xml";
    session.connection = references.connection;
    session.holdSaves = true;

    Outcome outcome;
    const auto reporter = platform::testing::GetFailureReporter();
    platform::testing::SetFailureReporter([&](const std::string& message) {
        const std::string box = "Unexpected message box: \"";
        if (message.rfind(box, 0) == 0)
            outcome.boxes.push_back(message.substr(box.size(), message.size() - box.size() - 1));
        else
            outcome.boxes.push_back(message);
    });
    {
        platform::testing::ModalDriver driver;
        platform::testing::MessageBoxHook boxes;
        const auto [dialogId, okId] = DesignerDialog(kind);
        driver.Expect(DialogId(dialogId), [okId = okId](platform::testing::DialogDriver& d) {
            d.Click(okId);
            d.ProcessEvents();
            if (!d.Dialog().HasEnded())
                d.Dialog().EndDialog(IDCANCEL);
        });
        driver.ExpectClass<CDlgViewCodeMode>([&outcome](platform::testing::DialogDriver& d) {
            outcome.codeView = true;
            d.Dialog().EndDialog(IDCANCEL);
        });
        CallDesigner(kind, text, session, id, references.volume);
    }
    platform::testing::SetFailureReporter(reporter);
    // Only one of the two dialogs opens.
    outcome.boxes.erase(std::remove_if(outcome.boxes.begin(), outcome.boxes.end(),
                                       [](const std::string& box) {
                                           return box.rfind("Dialog ", 0) == 0 &&
                                                  box.find(" was expected but never opened.") != std::string::npos;
                                       }),
                        outcome.boxes.end());
    outcome.saved = session.held;
    outcome.text = session.heldText;
    return outcome;
}

std::string Joined(const std::vector<std::string>& lines, const char* separator)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : separator) + line;
    return text;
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
    const std::string repository = HostRepository();
    std::set<const Conversion*> used;
    // By kind, for LOOMER_RICH_OUT: what no entry covers, or only a fault
    // being mended.
    std::map<std::string, std::vector<std::string>> richFaults;
    int codeViews = 0;
    int opened = 0;
    int saved = 0;
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        const std::string& text = document.text;
        const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.id + ".xml", text);
        ASSERT_TRUE(kind.has_value()) << "not a document of a designer";
        const std::optional<host::DesignerKind> designer = DesignerOf(*kind);
        ASSERT_TRUE(designer.has_value());
        const Outcome outcome = OpenAndPressOk(*designer, text, repository, document.id);
        ++opened;
        saved += outcome.saved ? 1 : 0;

        // Compared with the stored text, and with the text as the binding
        // reads and writes it, the form the document-object fuzz targets
        // compare with: both against the one list.
        std::vector<std::string> events;
        std::vector<std::string> normalEvents;
        if (outcome.codeView) {
            // A part the designer does not implement: the code view is the
            // designer for it, and a cancelled code view saves nothing.
            ++codeViews;
            EXPECT_FALSE(outcome.saved);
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
