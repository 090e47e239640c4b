// The module document's save path: what a new document of each form kind
// saves as (golden files), what a document read keeps across saves, the
// detail-table items, and that whatever is saved reads back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ModuleH.h"
#include "ModuleHost.h"
#include "designers/module/ModuleObject.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using namespace DevicesForm;
using module_testing::ReplacedElement;

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(__FILE__).parent_path() / "golden";

// The text of a file; empty when there is none.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A form as a new document of the kind starts: metadata chosen, connection
// and volume given by the host.
CDevicesForm NewForm(int kind, int detailTables = 0)
{
    CDevicesForm form;
    form.m_nFormKind = kind;
    form.m_strKnVolumeName = L"vol";
    form.m_strConnectionName = L"conn";
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_strViewSql = L"select * from orders";
    for (int i = 0; i < detailTables; ++i) {
        CTableDetail detail;
        detail.m_Meta.m_strName = CString(L"qvd_lines") + CString(std::to_wstring(i).c_str());
        detail.SetTitle(L"明细");
        detail.m_strMasterFields = L"no";
        detail.m_strDetailFields = L"order_no";
        form.m_vecDetailTables.push_back(detail);
    }
    return form;
}

// Reads the text into the object's tree as a loaded document holds it.
void ReadInto(CModuleObject& object, const std::string& text)
{
    const int rc = loomer::schema::ReadFromString(object.GetContext(), text, [&object](struct soap* ctx) {
        return Module::soap_read__ov__Orvex(ctx, object.GetRoot());
    });
    ASSERT_EQ(rc, SOAP_OK) << loomer::schema::ErrorText(object.GetContext()) << "\n" << text;
}

// The form saved into a new document, or into the tree of `text`.
std::string SaveForm(CDevicesForm& form, const std::string& text = std::string())
{
    CModuleObject object;
    object.SetForm(&form);
    if (!text.empty())
        ReadInto(object, text);
    return object.Save();
}

// True when the text reads as a module document (strict, as every context).
::testing::AssertionResult Reads(const std::string& text)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex* root = Module::soap_new__ov__Orvex(ctx, -1);
    const int rc = loomer::schema::ReadFromString(
        ctx, text, [root](struct soap* s) { return Module::soap_read__ov__Orvex(s, root); });
    if (rc == SOAP_OK && root->Module)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << loomer::schema::ErrorText(ctx) << "\n" << text;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// True when the parts occur in the text in this order.
bool InOrder(const std::string& text, std::initializer_list<std::string> parts)
{
    size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos)
            return false;
        at += part.size();
    }
    return true;
}

// The save path writes into the tree the document object builds; without one
// there is nothing to test.
class ModuleSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!CModuleObject().GetRoot())
            GTEST_SKIP() << "the document object builds no tree yet";
    }
};

struct GoldenCase {
    const char* file;
    std::function<CDevicesForm()> form;
};

} // namespace

// The first save of a new document of each kind. LOOMER_UPDATE_GOLDEN=1
// rewrites the files from what the save path writes now.
TEST_F(ModuleSave, FirstSaveOfEachFormKindEqualsItsGoldenFile)
{
    const GoldenCase cases[] = {
        {"single-table.xml", [] { return NewForm(FormSingleTable); }},
        {"single-table-mobile.xml",
         [] {
             CDevicesForm form = NewForm(FormSingleTable);
             form.m_MainTable.m_bMobilePages = true;
             form.m_MainTable.m_MobileList->m_strRowLayout = L"${no}";
             return form;
         }},
        {"master-detail.xml", [] { return NewForm(FormMasterDetail, 1); }},
        {"master-multi-detail.xml", [] { return NewForm(FormMasterDetail, 2); }},
        {"master-only.xml", [] { return NewForm(FormMasterOnly, 2); }},
        {"tree.xml", [] { return NewForm(FormTree); }},
        {"view-model.xml", [] { return NewForm(FormViewModel); }},
    };
    const bool update = std::getenv("LOOMER_UPDATE_GOLDEN") != nullptr;
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.file);
        CDevicesForm form = c.form();
        const std::string saved = SaveForm(form);
        EXPECT_TRUE(Reads(saved));
        if (update)
            std::ofstream(kGoldenDir / c.file, std::ios::binary) << saved;
        EXPECT_EQ(saved, ReadFile(kGoldenDir / c.file));
        // Saved again into the tree it was read from, it stays the same; so
        // does a second save in one run (Apply, then OK).
        EXPECT_EQ(SaveForm(form, saved), saved);
        CModuleObject object;
        object.SetForm(&form);
        EXPECT_EQ(object.Save(), saved);
        EXPECT_EQ(object.Save(), saved);
    }
}

TEST_F(ModuleSave, NewSingleTableModuleHasTheDefaultsOfItsKind)
{
    CDevicesForm form = NewForm(FormSingleTable);
    const std::string saved = SaveForm(form);
    EXPECT_TRUE(InOrder(saved, {"<ov:SingleSchemaMetaData", "ColumnCount=\"3\"", "CommitDetail=\"true\"",
                                "<ov:KnVolumeLoomerDataXml", "KnVolumeName=\"vol\"", "FileName=\"qvd_orders\""}))
        << saved;
    EXPECT_TRUE(InOrder(saved, {"<ov:SingleDbStatSource", "PageSize=\"10\"", "SortQuery=\"true\"",
                                "Context=\"vol___conn\"", "<ov:KnVolumeDataXmlResolver", "AutoUpdateKey=\"true\""}))
        << saved;
    EXPECT_TRUE(InOrder(saved, {"<ov:StandardOperators", "<ov:EmptyOperateRight", "<ov:InsertOperator",
                                "DialogWidth=\"800\" DialogHeight=\"600\"", "<ov:UpdateOperator",
                                "DialogWidth=\"800\" DialogHeight=\"600\"", "<ov:DeleteOperator"}))
        << saved;
    EXPECT_TRUE(InOrder(saved, {"<ov:ClientRoutePageMaker", "<ov:SingleStatTemplateMarkerPageMaker", "Style=\"List\"",
                                "Style=\"Insert\"", "Style=\"Update\"", "Style=\"Detail\""}))
        << saved;
    EXPECT_EQ(Count(saved, "<ov:Item "), 4u);
    EXPECT_EQ(saved.find("JsonDataType"), std::string::npos);
    EXPECT_EQ(saved.find("<ov:Mobile"), std::string::npos);
}

TEST_F(ModuleSave, DetailTablesGiveOneListItemEachAlsoWhenSavedAgain)
{
    CDevicesForm form = NewForm(FormMasterDetail, 3);
    const std::string first = SaveForm(form);
    EXPECT_TRUE(InOrder(first, {"<ov:MultipleStatTemplateMarkerPageMaker", "Style=\"List\"", "Style=\"Detail\"",
                                "Style=\"CDetailList\"", "Style=\"CDetailList1\"", "Style=\"CDetailList2\""}))
        << first;
    const std::string again = SaveForm(form, first);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Count(again, "CDetailList"), 3u);
    EXPECT_EQ(Count(again, "<ov:ChildTable"), 3u);

    form.m_vecDetailTables.pop_back();
    const std::string fewer = SaveForm(form, again);
    EXPECT_EQ(Count(fewer, "CDetailList"), 2u);
    EXPECT_EQ(Count(fewer, "<ov:ChildTable"), 2u);
    EXPECT_TRUE(Reads(fewer));
}

namespace {

const fs::path kDataDir = fs::path(__FILE__).parent_path() / "data";

// The text with `from` replaced once by `to`; the test fails when it is not there.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST_F(ModuleSave, WhatTheDesignerDoesNotModelSurvivesASave)
{
    const std::string read = ReadFile(kDataDir / "single-table-extras.xml");
    ASSERT_TRUE(Reads(read));
    CDevicesForm form = NewForm(FormSingleTable);
    form.m_MainTable.m_PcUpdate->m_CustomReturnUrl.Text = L"new.html";
    const std::string saved = SaveForm(form, read);
    EXPECT_TRUE(Reads(saved));
    // The update page's return address takes the model's text into the
    // address read, which keeps its other settings.
    EXPECT_NE(saved.find("<ov:CustomUrl UseKeyData=\"true\" NeedParse=\"false\" SQLInject=\"true\">new.html"),
              std::string::npos)
        << saved;
    for (const char* kept :
         {"<ov:Module ShowSource=\"true\">", "<ov:RetUrlRedirector", "<ov:Logs>", "LogRegName=\"orders_log\"",
          "<ov:TabSheets>", "<ov:CodeTabSheet CodeRegName=\"qvct_status\"", "Template=\"list.ftl\"",
          "DataType=\"Json\"", "<ov:Header ContentType=\"Text\">head</ov:Header>",
          "<ov:Main ContentType=\"TemplateFile\">main.ftl</ov:Main>",
          "<ov:Footer ContentType=\"StaticText\">foot</ov:Footer>"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
    // The title is the model's: an empty one leaves the element empty.
    EXPECT_EQ(saved.find("订单"), std::string::npos);
    EXPECT_EQ(SaveForm(form, saved), saved);
}

// Operator sets, rights and entries of kinds the designer does not write stay
// as read, and what is saved always reads again.
TEST_F(ModuleSave, OperatorsTheDesignerDoesNotWriteAreKept)
{
    const std::string base = ReadFile(kGoldenDir / "single-table.xml");
    auto listOperators = [&base](const std::string& set) {
        return ReplacedElement(base, "<ov:Operators>", "</ov:Operators>", "<ov:Operators>" + set + "</ov:Operators>");
    };
    struct Case {
        const char* name;
        std::string read;
        std::function<void(CDevicesForm&)> model;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"detail-list operators of kind 6",
         listOperators("<ov:SimpleDetailListOperators Source=\"lines\" Operators=\"All\"/>"),
         [](CDevicesForm& f) { f.m_MainTable.m_PcList->m_nOperatorsKind = 6; },
         {"<ov:SimpleDetailListOperators Source=\"lines\""}},
        // The model as the load leaves it: nothing changed, nothing written.
        {"Kn detail-list operators of kind 10",
         listOperators("<ov:KnSimpleDetailListOperators FileName=\"lines\" Operators=\"None\"/>"),
         [](CDevicesForm& f) {
             CPageList& list = *f.m_MainTable.m_PcList;
             list.m_nOperatorsKind = 10;
             list.m_strFormFile = L"lines";
             for (CustomUrlSetting* op : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator})
                 op->m_bEnabled = false;
         },
         {"<ov:KnSimpleDetailListOperators FileName=\"lines\" DialogWidth=\"-1\" DialogHeight=\"-1\" "
          "Operators=\"None\">"}},
        {"operators the model does not hold",
         Replaced(base, "<ov:DeleteOperator>",
                  "<ov:InsertDetailOperator DialogWidth=\"1\" DialogHeight=\"2\"/>"
                  "<ov:WfCreateOperator WorkflowName=\"approve\"/><ov:LegacyOperator Code=\"7\"/>"
                  "<ov:DeleteOperator UseAjax=\"true\">"),
         [](CDevicesForm&) {},
         {"<ov:InsertDetailOperator DialogWidth=\"1\" DialogHeight=\"2\"",
          "<ov:WfCreateOperator WorkflowName=\"approve\"", "<ov:LegacyOperator Code=\"7\"",
          "<ov:DeleteOperator UseAjax=\"true\">"}},
        {"a registered right",
         Replaced(base, "<ov:EmptyOperateRight></ov:EmptyOperateRight>",
                  "<ov:RegOperateRight>rights</ov:RegOperateRight>"),
         [](CDevicesForm& f) { f.m_MainTable.m_PcList->m_nRowRightKind = 4; },
         {"<ov:RegOperateRight>rights</ov:RegOperateRight>"}},
        {"a right kind without a right read",
         base,
         [](CDevicesForm& f) { f.m_MainTable.m_PcList->m_nRowRightKind = 6; },
         {"<ov:EmptyOperateRight>"}},
        {"a data right kind without a data right read",
         base,
         [](CDevicesForm& f) { f.m_MainTable.m_nDataRightKind = 4; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& read = c.read;
        ASSERT_TRUE(Reads(read));
        CDevicesForm form = NewForm(FormSingleTable);
        c.model(form);
        const std::string saved = SaveForm(form, read);
        EXPECT_TRUE(Reads(saved));
        for (const std::string& kept : c.kept)
            EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
        EXPECT_EQ(saved.find("<ov:DataRight"), std::string::npos);
        EXPECT_EQ(SaveForm(form, saved), saved);
    }
}

TEST_F(ModuleSave, TreeDetailOperatorsNeverLeaveAnEmptyOperatorSet)
{
    const std::string base = ReadFile(kGoldenDir / "tree.xml");
    for (int kind : {2, 6, 7}) {
        SCOPED_TRACE(kind);
        CDevicesForm form = NewForm(FormTree);
        form.m_MainTable.m_PcDetail->m_nOperatorsKind = kind;
        const std::string saved = SaveForm(form, base);
        EXPECT_TRUE(Reads(saved));
        EXPECT_EQ(saved.find("<ov:DetailOperators"), std::string::npos) << saved;
    }
    // One read with its kind stays.
    const std::string read = Replaced(base, "<ov:SimpleTreeDetailOperators></ov:SimpleTreeDetailOperators>",
                                      "<ov:SimpleDetailListOperators Source=\"s\"/>");
    CDevicesForm form = NewForm(FormTree);
    form.m_MainTable.m_PcDetail->m_nOperatorsKind = 6;
    const std::string saved = SaveForm(form, read);
    EXPECT_NE(saved.find("<ov:SimpleDetailListOperators Source=\"s\""), std::string::npos) << saved;
}

// Save(Load(Save(Load(x)))) == Save(Load(x)) for every module document the
// repository and these tests hold.
TEST_F(ModuleSave, LoadAndSaveSettleAfterOneRound)
{
    std::vector<fs::path> documents;
    for (const fs::path& dir : {fs::path(LOOMER_EXAMPLES_DIR), kDataDir.parent_path(), kDataDir, kGoldenDir})
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".xml" && ReadFile(entry.path()).find("<ov:Module") != std::string::npos)
                documents.push_back(entry.path());
    ASSERT_FALSE(documents.empty());
    // The volume name comes from the host, as the one these tests save with.
    bool loaded = false;
    auto round = [&loaded](const std::string& text) {
        CDevicesForm form;
        form.m_strKnVolumeName = L"vol";
        CModuleObject object;
        object.SetForm(&form);
        object.m_strXml = text;
        EXPECT_TRUE(object.Load());
        loaded = !form.m_MainTable.m_Meta.m_strName.IsEmpty();
        return object.Save();
    };
    for (const fs::path& path : documents) {
        SCOPED_TRACE(path.string());
        const std::string text = ReadFile(path);
        const std::string once = round(text);
        EXPECT_TRUE(Reads(once));
        EXPECT_EQ(round(once), once);
        // A golden file of a new document, read into the model, saves as
        // itself (once the load path fills the model).
        if (loaded && path.parent_path() == kGoldenDir && path.filename().string().rfind("first-save-", 0) != 0) {
            EXPECT_EQ(once, text);
        }
    }
}

// The first save of each form-kind fixture beside the tests ("form-*.xml",
// volume "demo"), golden as above.
TEST_F(ModuleSave, FirstSaveOfEachFormKindFixtureEqualsItsGoldenFile)
{
    const bool update = std::getenv("LOOMER_UPDATE_GOLDEN") != nullptr;
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(kDataDir.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("form-", 0) != 0 || entry.path().extension() != ".xml")
            continue;
        SCOPED_TRACE(name);
        CDevicesForm form;
        form.m_strKnVolumeName = L"demo";
        CModuleObject object;
        object.SetForm(&form);
        object.m_strXml = ReadFile(entry.path());
        ASSERT_TRUE(object.Load());
        ASSERT_FALSE(form.m_MainTable.m_Meta.m_strName.IsEmpty());
        const std::string saved = object.Save();
        EXPECT_TRUE(Reads(saved));
        EXPECT_EQ(saved.find("xsi:type"), std::string::npos) << saved;
        const fs::path golden = kGoldenDir / ("first-save-" + name);
        if (update)
            std::ofstream(golden, std::ios::binary) << saved;
        ASSERT_TRUE(fs::exists(golden)) << "no golden file: run with LOOMER_UPDATE_GOLDEN=1 and review it";
        EXPECT_EQ(saved, ReadFile(golden));
        ++compared;
    }
    EXPECT_EQ(compared, 5);
}

// Edit pages written for detail tables go back to plain edit data when the
// form has one table again: what plain edit data holds stays, the detail
// tables' part goes, and nothing is written with a type of its own.
TEST_F(ModuleSave, OneTableAgainGivesPlainEditData)
{
    CDevicesForm form = NewForm(FormMasterDetail, 1);
    const std::string detailed = SaveForm(form);
    ASSERT_EQ(Count(detailed, "<ov:NormalMultiEditData "), 2u) << detailed;
    // The update item's edit data, with a template and a detail table's settings.
    std::string read = detailed;
    const size_t update = read.find("Style=\"Update\"");
    const size_t open = read.find("<ov:NormalMultiEditData ", update);
    const std::string close = "</ov:NormalMultiEditData>";
    const size_t end = read.find(close, open);
    ASSERT_NE(end, std::string::npos) << detailed;
    read.replace(open, end + close.size() - open,
                 "<ov:NormalMultiEditData UseTabStyle=\"true\" ShowTitle=\"true\" SaveButtonCaption=\"保存\">"
                 "<ov:Header ContentType=\"Text\">head</ov:Header><ov:TableData TableName=\"lines\"/>" +
                     close);
    ASSERT_TRUE(Reads(read));
    form.m_nFormKind = FormSingleTable;
    form.m_vecDetailTables.clear();
    const std::string single = SaveForm(form, read);
    EXPECT_TRUE(Reads(single));
    EXPECT_EQ(single.find("NormalMultiEditData"), std::string::npos) << single;
    EXPECT_EQ(single.find("xsi:type"), std::string::npos) << single;
    EXPECT_EQ(single.find("TableData"), std::string::npos) << single;
    EXPECT_EQ(single.find("UseTabStyle"), std::string::npos) << single;
    EXPECT_TRUE(InOrder(single, {"Style=\"Update\"", "<ov:NormalEditData", "<ov:Header ContentType=\"Text\">head"}))
        << single;
    EXPECT_EQ(SaveForm(form, single), single);
}
