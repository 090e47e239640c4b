// Every example document and every document fixture of the tests, opened in
// its designer through the entry point as the reference host opens it, and
// saved with OK without an edit: the saved text reads back through the
// binding, and differs from the stored one, and from the binding's own
// rewrite of it (what the document-object fuzz targets compare with), only
// by the conversions listed in MeantConversions.txt. A document a designer
// refuses to save must be listed as refused; an entry nothing matches any
// more is stale.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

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
#include "savediff/SavedDifferences.h"

using namespace saved_differences;
namespace fs = std::filesystem;

namespace {

struct Document {
    std::string name; // as the list names it: "qvm_orders.xml", "module/golden/tree.xml"
    std::string path;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Document> Documents()
{
    std::vector<Document> documents;
    const fs::path source(LOOMER_SOURCE_TREE);
    std::vector<fs::path> examples;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "examples/repo")) {
        if (entry.path().extension() == ".xml")
            examples.push_back(entry.path());
    }
    std::sort(examples.begin(), examples.end());
    for (const fs::path& path : examples)
        documents.push_back({path.filename().string(), path.string()});
    std::vector<fs::path> fixtures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / "tests")) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            fixtures.push_back(entry.path());
    }
    std::sort(fixtures.begin(), fixtures.end());
    for (const fs::path& path : fixtures)
        documents.push_back({fs::relative(path, source / "tests/designers").string(), path.string()});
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
        CallDesigner(kind, text, session, id, references.volume);
    }
    platform::testing::SetFailureReporter(reporter);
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
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.name);
        const std::string text = ReadAll(document.path);
        const std::optional<host::DocumentKind> kind = host::KindOfDocument(document.path, text);
        ASSERT_TRUE(kind.has_value()) << "not a document of a designer";
        const std::optional<host::DesignerKind> designer = DesignerOf(*kind);
        ASSERT_TRUE(designer.has_value());
        const std::string id = fs::path(document.path).stem().string();
        const Outcome outcome = OpenAndPressOk(*designer, text, repository, id);

        // Compared with the stored text, and with the text as the binding
        // reads and writes it, the form the document-object fuzz targets
        // compare with: both against the one list.
        std::vector<std::string> events;
        std::vector<std::string> normalEvents;
        if (!outcome.saved) {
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
        auto judge = [&](const std::vector<std::string>& changes, const std::string& against) {
            for (const std::string& event : changes) {
                const Conversion* entry = FindConversion(list, document.name, event);
                if (entry)
                    used.insert(entry);
                else
                    unmeant.push_back(against + EventLine(document.name, event));
            }
        };
        judge(events, "");
        judge(normalEvents, "(with the binding's rewrite) ");
        EXPECT_TRUE(unmeant.empty()) << "changes that no entry of the list means:\n" << Joined(unmeant, "\n");
    }
    std::vector<std::string> stale;
    for (const Conversion& entry : list.entries) {
        if (!used.count(&entry) && !OnlyForFuzzedDocuments(entry))
            stale.push_back("line " + std::to_string(entry.line) + ": " + entry.pattern);
    }
    EXPECT_TRUE(stale.empty()) << "entries of the list that no document needs any more (remove them):\n"
                               << Joined(stale, "\n");
}
