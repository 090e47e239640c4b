// A module document opened, changed or not, and saved: what the user set is
// what is saved, and what the user did not touch is written back as read.
// The root's version, a mobile page maker where a desktop one belongs, a
// detail table's template-form operators, the main list's operation column
// in the master-detail forms, how a main-table-only form's child table is
// updated, the place of operators the designer does not model, and the
// customers example.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "ModuleH.h"
#include "ModuleHost.h"
#include "TestFiles.h"
#include "designers/module/DesktopPageRules.h"
#include "designers/module/DetailTableEdits.h"
#include "designers/module/ModuleObject.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using namespace DevicesForm;
using designer_testing::ExampleDocument;
using module_testing::ModuleHost;

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(__FILE__).parent_path() / "golden";

std::string Golden(const char* name)
{
    return designer_testing::ReadTestFile((kGoldenDir / name).string());
}

// The text with `from` replaced once by `to`; the test fails when it is not there.
std::string Replaced(std::string text, const std::string& from, const std::string& to, size_t start = 0)
{
    const size_t at = text.find(from, start);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The first element that starts with `open`, up to the first `close` after it.
std::string Element(const std::string& text, const std::string& open, const std::string& close, size_t start = 0)
{
    const size_t at = text.find(open, start);
    const size_t end = at == std::string::npos ? at : text.find(close, at);
    EXPECT_NE(end, std::string::npos) << open;
    return end == std::string::npos ? std::string() : text.substr(at, end + close.size() - at);
}

// The text without the white space between elements.
std::string Compact(const std::string& text)
{
    static const std::regex between(">\\s+<");
    return std::regex_replace(text, between, "><");
}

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

// A designer run on one document: loaded as the designer loads it, the
// model changed by `edit` (or not), saved; `reopened` is the saved text
// loaded again.
struct DesignerRun {
    explicit DesignerRun(const std::string& text, const wchar_t* volume = L"vol",
                         const std::function<void(CDevicesForm&)>& edit = {})
    {
        form.m_strKnVolumeName = volume;
        saved = module_testing::OpenedAndSaved(host, form, text, edit);
        EXPECT_TRUE(Reads(saved));

        reopened.m_strKnVolumeName = volume;
        CModuleObject again;
        host.Attach(again, reopened);
        again.m_strXml = saved;
        EXPECT_TRUE(again.Load()) << saved;
        EXPECT_FALSE(again.m_bUnsupportedNodes) << saved;
    }

    ModuleHost host;
    CDevicesForm form;
    std::string saved;
    CDevicesForm reopened;
};

} // namespace

// Metadata, table schemes and resolvers of kinds the designer does not write
// are saved as read, owner and all, while the user leaves what the designer
// writes there alone; once the user changes it (another metadata document,
// another column count), they are written in the designer's kind.
TEST(ModuleSaveKeeps, MetadataSchemesAndResolversOfOtherKindsUntilTheUserChangesThem)
{
    const std::string customersResolver = "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" "
                                          "KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>";
    const std::string linesResolver = "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" "
                                      "KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/>";
    const std::string customersScheme =
        "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>";
    const std::string ordersMaster = Element(ExampleDocument("qvm_orders.xml"), "<ov:SingleSchemaMetaData ColumnCount",
                                             "</ov:SingleSchemaMetaData>");
    const std::string customersMeta =
        Element(ExampleDocument("qvm_customers.xml"), "<ov:SingleSchemaMetaData", "</ov:SingleSchemaMetaData>");
    const std::string volumeResolver = "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" "
                                       "KnVolumeName=\"vol\" FileName=\"qvd_orders\">";
    auto otherDocument = [](CDevicesForm& form) { form.m_MainTable.m_Meta.m_strName = L"qvd_orders"; };
    auto otherColumns = [](CDevicesForm& form) { form.m_MainTable.m_nColumnCount = 2; };
    const struct {
        const char* name;
        const char* example;
        std::string from;
        std::string to;   // the part of another kind
        std::string kept; // what an untouched save keeps of it, and an edit replaces
        std::function<void(CDevicesForm&)> edit;
        std::string written; // what the edit writes in its place
    } cases[] = {
        {"tree resolver in a list's source", "qvm_customers.xml", customersResolver,
         "<ov:KnTreeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" FileName=\"qvd_customers\"/>",
         "<ov:KnTreeDataXmlResolver", otherDocument, volumeResolver},
        {"another owner's tree resolver", "qvm_customers.xml", customersResolver,
         "<ov:KnVolumeTreeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" KnVolumeName=\"other\" "
         "FileName=\"qvd_customers\"/>",
         "KnVolumeName=\"other\" FileName=\"qvd_customers\"", otherDocument, volumeResolver},
        {"resolver naming a table", "qvm_customers.xml", customersResolver,
         "<ov:TableNameResolver TableName=\"customers\"/>", "<ov:TableNameResolver", otherDocument, volumeResolver},
        {"detail table's resolver naming a table", "qvm_orders.xml", linesResolver,
         "<ov:TableNameResolver TableName=\"order_lines\"/>", "<ov:TableNameResolver",
         [](CDevicesForm& form) { form.m_vecDetailTables.front().m_Meta.m_strName = L"qvd_customers"; },
         "KnVolumeName=\"vol\" FileName=\"qvd_customers\">"},
        {"scheme of an older kind", "qvm_customers.xml", customersScheme,
         "<ov:KnLoomerDataXml FileName=\"qvd_customers\"/>", "<ov:KnLoomerDataXml", otherDocument,
         "<ov:KnVolumeLoomerDataXml KnVolumeName=\"vol\" FileName=\"qvd_orders\">"},
        {"volume metadata", "qvm_customers.xml", customersMeta,
         "<ov:SingleKnVolumeXmlMetaData KnVolumeName=\"other\" FileName=\"qvd_customers\" ColumnCount=\"4\"/>",
         "<ov:SingleKnVolumeXmlMetaData", otherColumns,
         "<ov:SingleSchemaMetaData DisableAutoDetailLink=\"false\" ColumnCount=\"2\""},
        {"main table's metadata naming its document by its path", "qvm_orders.xml", ordersMaster,
         "<ov:SingleXmlMetaData DataXml=\"orders.xml\" ColumnCount=\"4\"><ov:TableDesc><ov:Content>销售订单"
         "</ov:Content></ov:TableDesc></ov:SingleXmlMetaData>",
         "<ov:SingleXmlMetaData DataXml=\"orders.xml\"", otherColumns,
         "<ov:SingleSchemaMetaData DisableAutoDetailLink=\"false\" ColumnCount=\"2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string read = Replaced(ExampleDocument(c.example), c.from, c.to);
        const DesignerRun untouched(read);
        EXPECT_NE(untouched.saved.find(c.kept), std::string::npos) << untouched.saved;
        const DesignerRun edited(read, L"vol", c.edit);
        EXPECT_EQ(edited.saved.find(c.kept), std::string::npos) << edited.saved;
        EXPECT_NE(edited.saved.find(c.written), std::string::npos) << edited.saved;
    }
}

TEST(ModuleSaveKeeps, TheVersionReadAndANewDocumentsOwn)
{
    const std::string read = Replaced(Golden("single-table.xml"), "version=\"1.0\">", "version=\"2.0\">");
    const DesignerRun renamed(read, L"vol", [](CDevicesForm& form) { form.m_strTitle = L"订单维护"; });
    EXPECT_NE(renamed.saved.find("version=\"2.0\">"), std::string::npos) << renamed.saved;
    EXPECT_NE(renamed.saved.find("<ov:Content>订单维护</ov:Content>"), std::string::npos);

    CDevicesForm form;
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    CModuleObject object;
    object.SetForm(&form);
    EXPECT_NE(object.Save().find("version=\"1.0\">"), std::string::npos);
}

// The mobile page maker where a desktop one belongs, as the whole page maker
// or in a route's desktop part: an untouched save keeps it there as read,
// holding the mobile pages, and the route gets no mobile part.
TEST(ModuleSaveKeeps, AMobilePageMakerWhereADesktopOneBelongs)
{
    const std::string base = Golden("single-table-mobile.xml");
    std::string mobile =
        Element(base, "<ov:SingleMobileStatTemplateMarkerPageMaker>", "</ov:SingleMobileStatTemplateMarkerPageMaker>");
    mobile = Replaced(mobile, "NoDataCaption=\"无数据\"", "NoDataCaption=\"没有客户\"");
    const std::string pageMaker = Element(base, "<ov:PageMaker>", "</ov:PageMaker>");
    const struct {
        const char* name;
        std::string pageMaker;
        const char* open; // the place that holds the mobile page maker
        const char* close;
    } cases[] = {
        {"the whole page maker", "<ov:PageMaker>" + mobile + "</ov:PageMaker>", "<ov:PageMaker>", "</ov:PageMaker>"},
        {"the desktop part",
         "<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC>" + mobile +
             "</ov:PC></ov:ClientRoutePageMaker></ov:PageMaker>",
         "<ov:PC>", "</ov:PC>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignerRun run(Replaced(base, pageMaker, c.pageMaker));
        const std::string kept = Compact(Element(run.saved, c.open, c.close));
        EXPECT_EQ(kept.find("<ov:SingleMobileStatTemplateMarkerPageMaker>"), std::string(c.open).size()) << run.saved;
        EXPECT_NE(kept.find("RowDisplay"), std::string::npos) << run.saved;
        EXPECT_EQ(run.saved.find("<ov:Mobile>"), std::string::npos) << run.saved;
        EXPECT_NE(kept.find("NoDataCaption=\"没有客户\""), std::string::npos) << run.saved;
        EXPECT_TRUE(run.reopened.m_MainTable.m_bMobilePages);
        EXPECT_EQ(run.reopened.m_MainTable.m_MobileList->GetNoDataCaption(), L"没有客户");
        EXPECT_EQ(run.reopened.m_MainTable.m_MobileList->m_strRowLayout, L"${no}");
    }
}

// The older template-form operators of a detail table: kept as read by an
// untouched save, with the user's edit when there is one.
TEST(ModuleSaveKeeps, ADetailTablesTemplateFormOperators)
{
    const std::string base = Golden("master-detail.xml");
    const size_t child = base.find("<ov:Detail UpdateMode=");
    const std::string operators = Element(base, "<ov:Operators>", "</ov:Operators>", child);
    const std::string stored =
        "<ov:KnSimpleDetailListOperators FileName=\"qvm_lines\" DialogWidth=\"-1\" DialogHeight=\"300\" "
        "Operators=\"None All\">";
    const std::string read = Replaced(
        base, operators, "<ov:Operators>" + stored + "</ov:KnSimpleDetailListOperators></ov:Operators>", child);

    const DesignerRun untouched(read);
    EXPECT_NE(untouched.saved.find(stored), std::string::npos) << untouched.saved;

    const DesignerRun edited(read, L"vol", [](CDevicesForm& form) {
        form.m_vecDetailTables.front().m_PcList->m_DeleteOperator.m_bEnabled = false;
    });
    EXPECT_NE(edited.saved.find("<ov:KnSimpleDetailListOperators FileName=\"qvm_lines\" DialogWidth=\"-1\" "
                                "DialogHeight=\"300\" Operators=\"Insert Update \">"),
              std::string::npos)
        << edited.saved;
    const CPageList& list = *edited.reopened.m_vecDetailTables.front().m_PcList;
    EXPECT_EQ(list.m_nOperatorsKind, 10);
    EXPECT_TRUE(list.m_NewOperator.m_bEnabled && list.m_EditOperator.m_bEnabled);
    EXPECT_FALSE(list.m_DeleteOperator.m_bEnabled);
    EXPECT_EQ(list.GetFormFile(), L"qvm_lines");
    EXPECT_EQ(list.m_NewOperator.m_strDialogHeight, L"300");
}

// A main-table-only form's child table stored with how its table is
// updated, a kind the designer does not show: kept by a save, the other
// child tables written as before.
TEST(ModuleSaveKeeps, HowAMainTableOnlyFormsChildTableIsUpdated)
{
    const std::string base = Golden("master-only.xml");
    const std::string typed = "<ov:ChildTable xsi:type=\"ov:ov__tk_FullChildTableType\" UpdateMode=\"Merge\">";
    const std::string read = Replaced(base, "<ov:ChildTable>", typed);

    const auto source = [](const std::string& text) {
        return Element(text, "<ov:SingleDbStatDetailListSource", "</ov:SingleDbStatDetailListSource>");
    };

    const DesignerRun untouched(read);
    EXPECT_EQ(source(untouched.saved), source(read));

    const DesignerRun plain(base);
    EXPECT_EQ(source(plain.saved), source(base));
}

// On the master-detail forms the list page edits the operation column and
// the multi-delete flag of its own pair; the load and the save use that pair.
TEST(ModuleSaveKeeps, TheMainListsOperationColumnOfAMasterDetailForm)
{
    for (const char* file : {"master-detail.xml", "master-only.xml"}) {
        SCOPED_TRACE(file);
        std::string read = Golden(file);
        read = Replaced(read, "OperatorPosition=\"Left\"", "OperatorPosition=\"None\"");
        read = Replaced(read, "ShowMultiDelete=\"true\"", "ShowMultiDelete=\"false\"");
        const std::string stored = Element(read, "<ov:NormalStatListData", ">");

        const DesignerRun untouched(read);
        EXPECT_EQ(Element(untouched.saved, "<ov:NormalStatListData", ">"), stored);

        const DesignerRun edited(read, L"vol", [](CDevicesForm& form) {
            OperatorPositionOf(*form.m_MainTable.m_PcList, form.m_nFormKind) = 1;
            MultiDeleteOf(*form.m_MainTable.m_PcList, form.m_nFormKind) = true;
        });
        const std::string list = Element(edited.saved, "<ov:NormalStatListData", ">");
        EXPECT_NE(list.find("OperatorPosition=\"Right\""), std::string::npos) << list;
        EXPECT_NE(list.find("ShowMultiDelete=\"true\""), std::string::npos) << list;
        CDevicesForm back = edited.reopened;
        EXPECT_EQ(OperatorPositionOf(*back.m_MainTable.m_PcList, back.m_nFormKind), 1);
        EXPECT_TRUE(MultiDeleteOf(*back.m_MainTable.m_PcList, back.m_nFormKind));
    }
}

// Entries of a standard operator set that the designer does not model keep
// their place among those it writes.
TEST(ModuleSaveKeeps, OperatorsTheDesignerDoesNotModelInTheirPlace)
{
    const std::string base = Golden("single-table.xml");
    const std::string entry =
        "<ov:InsertDetailOperator DialogWidth=\"1\" DialogHeight=\"2\"></ov:InsertDetailOperator>";
    for (const char* before : {"<ov:InsertOperator", "<ov:UpdateOperator", "<ov:DeleteOperator"}) {
        SCOPED_TRACE(before);
        const std::string read = Replaced(base, before, entry + before);
        const DesignerRun untouched(read);
        EXPECT_EQ(Compact(Element(untouched.saved, "<ov:StandardOperators>", "</ov:StandardOperators>")),
                  Compact(Element(read, "<ov:StandardOperators>", "</ov:StandardOperators>")));
    }
    const DesignerRun last(Replaced(base, "</ov:DeleteOperator>", "</ov:DeleteOperator>" + entry));
    const std::string set = Element(last.saved, "<ov:StandardOperators>", "</ov:StandardOperators>");
    EXPECT_GT(set.find(entry), set.find("</ov:DeleteOperator>")) << set;
}

// No example module says one thing in one place and another elsewhere, so
// that an untouched save keeps what each says: the customers' list opens its
// pages in the page, as its page maker says, and names no total without
// statistics; the orders' detail list, which has operations, shows them in a
// column.
TEST(ModuleSaveKeeps, TheExampleModulesAgreeWithThemselves)
{
    const struct {
        const char* file;
        const char* open; // the element the part is looked for in
        const char* close;
        const char* part;
    } kept[] = {
        {"qvm_customers.xml", "<ov:PC>", "</ov:PC>", "<ov:SingleStatTemplateMarkerPageMaker>"},
        {"qvm_customers.xml", "<ov:Source>", "</ov:Source>", "<ov:DetailOperators>"},
        {"qvm_orders.xml", "<ov:Item Style=\"CDetailList\"", "</ov:Item>", "OperatorPosition=\"Left\""},
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(std::string(c.file) + " " + c.part);
        const std::string read = ExampleDocument(c.file);
        const DesignerRun run(read, L"loomer");
        EXPECT_NE(Element(read, c.open, c.close).find(c.part), std::string::npos);
        EXPECT_NE(Element(run.saved, c.open, c.close).find(c.part), std::string::npos) << run.saved;
    }
    const DesignerRun customers(ExampleDocument("qvm_customers.xml"), L"loomer");
    EXPECT_EQ(customers.saved.find("TotalCaption"), std::string::npos);
}

namespace {

// The text from the first `open` on: where a part of the source starts.
size_t At(const std::string& text, const std::string& open)
{
    const size_t at = text.find(open);
    EXPECT_NE(at, std::string::npos) << open;
    return at == std::string::npos ? 0 : at;
}

// Every `from` of the text replaced by `to`.
std::string ReplacedAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const char* const kReadRight = "<ov:DataRight><ov:RegDataRight>reg_orders</ov:RegDataRight></ov:DataRight>";
const char* const kTabSheets = "<ov:TabSheets><ov:CodeTabSheet CodeRegName=\"vol___qvct_states\" "
                               "NickName=\"state\"/></ov:TabSheets>";

} // namespace

// A source of another kind than the designer writes is carried into its
// kind with every member the two share: the row-level data right, the tab
// sheets, the flags the designer has no control for.
TEST(ModuleSaveKeeps, ASourceOfAnotherKindCarriesWhatItShares)
{
    std::string masterDetail =
        ReplacedAll(Golden("master-detail.xml"), "MasterDetailDbStatSource", "MasterDetailDbSource");
    masterDetail =
        Replaced(masterDetail, "<ov:MasterDetailDbSource ", "<ov:MasterDetailDbSource UseMetaData=\"false\" ");
    masterDetail = Replaced(masterDetail, "</ov:Detail>", std::string("</ov:Detail>") + kReadRight + kTabSheets,
                            At(masterDetail, "<ov:Source>"));
    std::string masterOnly =
        ReplacedAll(Golden("master-only.xml"), "SingleDbStatDetailListSource", "SingleDbDetailListSource");
    masterOnly = Replaced(masterOnly, "<ov:SingleDbDetailListSource ",
                          "<ov:SingleDbDetailListSource FillDetailData=\"false\" UseMetaData=\"false\" ");
    masterOnly = Replaced(masterOnly, "</ov:Resolver>", std::string("</ov:Resolver>") + kReadRight + kTabSheets,
                          At(masterOnly, "<ov:Source>"));
    const struct {
        const char* name;
        std::string read;
        const char* written;
        const char* flags;
    } cases[] = {
        {"master-detail", masterDetail, "<ov:MasterDetailDbStatSource ", "UseMetaData=\"false\""},
        {"main table only", masterOnly, "<ov:SingleDbStatDetailListSource ", "FillDetailData=\"false\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignerRun run(c.read);
        const std::string source = Element(run.saved, c.written, "</ov:Source>");
        EXPECT_NE(source.find(c.flags), std::string::npos) << source;
        EXPECT_NE(Compact(source).find(kReadRight), std::string::npos) << source;
        EXPECT_NE(Compact(source).find("<ov:CodeTabSheet CodeRegName=\"vol___qvct_states\""), std::string::npos)
            << source;
        EXPECT_EQ(run.reopened.m_MainTable.m_nDataRightKind, 1);
    }
}

// Changing a single table into a tree and back carries the source's data
// right and the pages' items (with their templates) into the new kinds.
TEST(ModuleSaveKeeps, ATreeAndASingleTableCarryEachOthersSourceAndPages)
{
    std::string single = Golden("single-table.xml");
    single = Replaced(single, "</ov:Resolver>", std::string("</ov:Resolver>") + kReadRight);
    single = Replaced(single, "<ov:Item Style=\"List\"", "<ov:Item Style=\"List\" Template=\"rows.html\"");
    const DesignerRun toTree(single, L"vol", [](CDevicesForm& form) { form.m_nFormKind = FormTree; });
    EXPECT_TRUE(Has(Compact(Element(toTree.saved, "<ov:SingleDbTreeSource", "</ov:Source>")), kReadRight))
        << toTree.saved;
    EXPECT_TRUE(Has(Element(toTree.saved, "<ov:SingleTreeTemplateMarkerPageMaker", "</ov:PageMaker>"),
                    "<ov:Item Style=\"List\" Template=\"rows.html\""))
        << toTree.saved;

    const DesignerRun back(toTree.saved, L"vol", [](CDevicesForm& form) { form.m_nFormKind = FormSingleTable; });
    EXPECT_TRUE(Has(Compact(Element(back.saved, "<ov:SingleDbStatSource", "</ov:Source>")), kReadRight)) << back.saved;
    EXPECT_TRUE(Has(Element(back.saved, "<ov:PC>", "</ov:PC>"), "Template=\"rows.html\"")) << back.saved;
}

// Deleting the first of two detail tables on one metadata document leaves
// the second with its own child table, not the first's operators.
TEST(ModuleSaveKeeps, ADeletedDetailTableTakesItsChildTableAlong)
{
    std::string read = ReplacedAll(Golden("master-multi-detail.xml"), "qvd_lines1", "qvd_lines0");
    const size_t first = At(read, "<ov:ChildTable");
    read = Replaced(read, "<ov:EmptyOperators></ov:EmptyOperators>",
                    "<ov:StandardOperators><ov:Right><ov:EmptyOperateRight/></ov:Right>"
                    "<ov:InsertDetailOperator DialogWidth=\"1\" DialogHeight=\"2\"/>"
                    "<ov:DeleteOperator UseAjax=\"true\"/></ov:StandardOperators>",
                    first);
    const DesignerRun untouched(read);
    EXPECT_TRUE(Has(untouched.saved, "InsertDetailOperator")) << untouched.saved;

    const DesignerRun deleted(read, L"vol",
                              [](CDevicesForm& form) { form.m_vecDetailTables.erase(form.m_vecDetailTables.begin()); });
    EXPECT_FALSE(Has(deleted.saved, "InsertDetailOperator")) << deleted.saved;
    EXPECT_FALSE(Has(deleted.saved, "UseAjax")) << deleted.saved;
    ASSERT_EQ(deleted.reopened.m_vecDetailTables.size(), 1u);
    EXPECT_EQ(deleted.reopened.m_vecDetailTables.front().m_PcList->m_nOperatorsKind, 4);
}

// What a detail table's child table says that the designer does not show,
// and what belongs to one table only, stays with it: its update mode, the
// flags of a relation filter without a condition, a workflow prefix of its
// own; the detail page's right does not replace the list's row rights.
TEST(ModuleSaveKeeps, WhatEachTableSaysStaysItsOwn)
{
    const std::string base = Golden("master-detail.xml");
    const size_t child = At(base, "<ov:Detail UpdateMode=");
    std::string read = Replaced(base, "<ov:Detail UpdateMode=\"Merge\">", "<ov:Detail UpdateMode=\"DelIns\">");
    read = Replaced(read, "</ov:DetailFields>",
                    "</ov:DetailFields><ov:FilterSql NeedParse=\"true\" SQLInject=\"false\"/>", child);
    read = Replaced(read, "<ov:EmptyOperators></ov:EmptyOperators>",
                    "<ov:SimpleWorkflowListOperators Operators=\"All\" WfPrefix=\"line_\"/>", child);
    const size_t list = At(read, "</ov:Detail>\n\t\t\t\t<ov:Operators>");
    read = Replaced(read, "<ov:EmptyOperateRight></ov:EmptyOperateRight>",
                    "<ov:FieldOperateRight FieldName=\"paid\"><ov:Empty>print</ov:Empty>"
                    "<ov:Item Value=\"0\" ContainsNull=\"false\">Update,Delete</ov:Item>"
                    "<ov:Item Value=\"1\" ContainsNull=\"false\">print</ov:Item></ov:FieldOperateRight>",
                    list);
    read = Replaced(read, "<ov:EmptyOperateRight></ov:EmptyOperateRight>",
                    "<ov:FieldOperateRight FieldName=\"paid\"><ov:Item Value=\"0\" "
                    "ContainsNull=\"false\">Update</ov:Item></ov:FieldOperateRight>",
                    At(read, "<ov:DetailOperators>"));

    const DesignerRun run(read);
    const std::string saved = Compact(run.saved);
    EXPECT_TRUE(Has(saved, "<ov:Detail UpdateMode=\"DelIns\">")) << run.saved;
    EXPECT_TRUE(Has(saved, "</ov:DetailFields><ov:FilterSql NeedParse=\"true\" SQLInject=\"false\"")) << run.saved;
    EXPECT_TRUE(Has(saved, "WfPrefix=\"line_\"")) << run.saved;
    EXPECT_TRUE(Has(saved, "<ov:Empty>print</ov:Empty><ov:Item Value=\"0\" ContainsNull=\"false\">Update,Delete"
                           "</ov:Item><ov:Item Value=\"1\" ContainsNull=\"false\">print</ov:Item>"))
        << run.saved;
    EXPECT_TRUE(run.form.m_MainTable.m_strWfPrefix.IsEmpty());
    EXPECT_EQ(run.form.m_MainTable.m_PcList->m_vecRowRights.size(), 2u);
    EXPECT_EQ(run.reopened.m_vecDetailTables.front().m_FilterSql.NeedParse, true);
}

// The pages' settings a single-table form reads and does not show stay: the
// mobile row template's kind, the insert page's edit settings read with the
// detail tables' kind, a route nested in the desktop part, a manager data
// right that does not say whether it is direct; a detail page stored
// without operators gets none, and shows none.
TEST(ModuleSaveKeeps, WhatASingleTableFormDoesNotShowStays)
{
    std::string mobile = Golden("single-table-mobile.xml");
    mobile = ReplacedAll(mobile, "<ov:RowDisplay ContentType=\"Text\">${no}</ov:RowDisplay>",
                         "<ov:RowDisplay ContentType=\"TemplateFile\">rows/customer.html</ov:RowDisplay>");
    const DesignerRun mobileRun(mobile);
    EXPECT_FALSE(Has(mobileRun.saved, "ContentType=\"Text\"")) << mobileRun.saved;
    EXPECT_TRUE(Has(mobileRun.saved, "<ov:RowDisplay ContentType=\"TemplateFile\">rows/customer.html</ov:RowDisplay>"))
        << mobileRun.saved;

    const std::string single = Golden("single-table.xml");
    std::string read = Replaced(single,
                                "<ov:NormalEditData ShowTitle=\"true\" SaveButtonCaption=\"保存\" "
                                "CollapseLast=\"false\"></ov:NormalEditData>",
                                "<ov:NormalMultiEditData UseTabStyle=\"true\" DialogMode=\"true\" ShowTitle=\"true\" "
                                "NormalCancelCaption=\"放弃\" SaveButtonCaption=\"保存\"/>");
    read = Replaced(read, Element(read, "<ov:DetailOperators>", "</ov:DetailOperators>"), "");
    read = Replaced(read, "</ov:Resolver>",
                    "</ov:Resolver><ov:DataRight><ov:OrvexManagerDataRight NickName=\"owner\"/></ov:DataRight>");
    const std::string pc = Element(read, "<ov:PC>", "</ov:PC>");
    read = Replaced(read, pc,
                    "<ov:PC><ov:ClientRoutePageMaker>" +
                        Replaced(pc, "<ov:Item Style=\"List\"", "<ov:Item Style=\"List\" Template=\"rows.html\"") +
                        "</ov:ClientRoutePageMaker></ov:PC>");
    const DesignerRun run(read);
    const std::string insert = Element(run.saved, "<ov:Item Style=\"Insert\"", "</ov:Item>");
    EXPECT_TRUE(Has(insert, "DialogMode=\"true\"")) << insert;
    EXPECT_TRUE(Has(insert, "NormalCancelCaption=\"放弃\"")) << insert;
    EXPECT_FALSE(Has(run.saved, "DetailOperators")) << run.saved;
    EXPECT_FALSE(run.form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled);
    EXPECT_TRUE(Has(run.saved, "<ov:OrvexManagerDataRight NickName=\"owner\"")) << run.saved;
    EXPECT_FALSE(Has(run.saved, "IsDirect")) << run.saved;
    EXPECT_TRUE(
        Has(Compact(run.saved), "<ov:PC><ov:ClientRoutePageMaker><ov:PC><ov:SingleStatTemplateMarkerPageMaker>"))
        << run.saved;
    EXPECT_TRUE(Has(run.saved, "Template=\"rows.html\"")) << run.saved;
}

// A view model read with insert and update items (which it does not show)
// keeps them with what they hold; one the user makes a view model has none.
TEST(ModuleSaveKeeps, AViewModelsInsertAndUpdateItemsAsRead)
{
    const std::string items = "<ov:Item Style=\"Insert\" Template=\"insert.html\"></ov:Item>"
                              "<ov:Item Style=\"Update\" DestUrl=\"List\"></ov:Item>";
    const std::string read =
        Replaced(Golden("view-model.xml"), "<ov:Item Style=\"Detail\"", items + "<ov:Item Style=\"Detail\"");
    const DesignerRun untouched(read);
    EXPECT_TRUE(Has(untouched.saved, "<ov:Item Style=\"Insert\" Template=\"insert.html\"")) << untouched.saved;
    EXPECT_TRUE(Has(untouched.saved, "<ov:Item Style=\"Update\" DestUrl=\"List\"")) << untouched.saved;

    const DesignerRun made(Golden("single-table.xml"), L"vol",
                           [](CDevicesForm& form) { form.m_nFormKind = FormViewModel; });
    EXPECT_FALSE(Has(made.saved, "Style=\"Insert\"")) << made.saved;
}

namespace {

// The metadata document each child table of a text resolves, in order.
std::vector<std::string> ChildTables(const std::string& text)
{
    static const std::regex file("FileName=\"([^\"]*)\"");
    std::vector<std::string> tables;
    for (size_t at = text.find("<ov:ChildTable"); at != std::string::npos; at = text.find("<ov:ChildTable", at + 1)) {
        const std::string table = Element(text, "<ov:ChildTable", "</ov:ChildTable>", at);
        std::smatch found;
        tables.push_back(std::regex_search(table, found, file) ? found[1].str() : std::string());
    }
    return tables;
}

// The text without its `index`-th detail metadata (from 0).
std::string WithoutDetailMetadata(const std::string& text, int index)
{
    size_t at = At(text, "<ov:Detail IsFix");
    for (int skip = 0; skip < index; ++skip)
        at = text.find("<ov:Detail IsFix", at + 1);
    const std::string detail = Element(text, "<ov:Detail IsFix", "</ov:Detail>", at);
    std::string rest = text;
    rest.erase(at, detail.size());
    return rest;
}

} // namespace

// A child table that no detail table of the metadata goes with is kept as
// read, after the tables' own, on both kinds that list child tables: a
// master-detail form with one table left keeps listing them. The child
// table of a table the user deleted still goes.
TEST(ModuleSaveKeeps, AChildTableNoDetailTableGoesWithStaysAsRead)
{
    const std::string overview = WithoutDetailMetadata(ExampleDocument("qvm_order_overview.xml"), 1);
    const struct {
        const char* name;
        std::string text;
        std::function<void(CDevicesForm&)> edit;
        std::vector<std::string> saved; // the documents the saved child tables resolve
    } cases[] = {
        {"main table only", overview, {}, {"qvd_order_lines", "qvd_customers"}},
        {"master-detail",
         WithoutDetailMetadata(Golden("master-multi-detail.xml"), 1),
         {},
         {"qvd_lines0", "qvd_lines1"}},
        {"first table deleted",
         overview,
         [](CDevicesForm& form) {
             form.m_vecDetailTables.clear();
             AppendDetailTable(form, L"其他");
             form.m_vecDetailTables.front().m_Meta.m_strName = L"qvd_other";
         },
         {"qvd_other", "qvd_customers"}},
    };
    for (const auto& c : cases) {
        const DesignerRun run(c.text, L"loomer", c.edit);
        EXPECT_EQ(ChildTables(run.saved), c.saved) << c.name << "\n" << run.saved;
        EXPECT_FALSE(Has(run.saved, "<ov:MasterDetailDbStatSource")) << c.name << "\n" << run.saved;
    }
    // The relation of the child table kept, as read.
    EXPECT_TRUE(Has(DesignerRun(overview, L"loomer").saved, "Name=\"下单客户\""));
}

// Values of a kind derived from the one declared keep their kind and its
// members when the user edits what the designer shows of them: the module
// title and an operator caption of the hint kind (with its position), and a
// field right of a sub-function (with its function key).
TEST(ModuleSaveKeeps, ValuesOfADerivedKindKeepTheirKindWhenEdited)
{
    std::string read = Golden("single-table.xml");
    read =
        Replaced(read, "<ov:Title/>",
                 "<ov:Title xsi:type=\"ov:HintDataType\" Position=\"Front\"><ov:Content>订单</ov:Content></ov:Title>");
    read = Replaced(read, "<ov:Caption>", "<ov:Caption xsi:type=\"ov:HintDataType\" Position=\"Front\">");
    read =
        Replaced(read, "<ov:EmptyOperateRight></ov:EmptyOperateRight>",
                 "<ov:FieldOperateRight xsi:type=\"ov:ov__ov_SubFuncFieldOperateRightType\" FunctionKey=\"fk_orders\" "
                 "FieldName=\"no\"><ov:Item Value=\"1\">Update</ov:Item></ov:FieldOperateRight>");
    const DesignerRun run(read, L"vol", [](CDevicesForm& form) {
        form.m_strTitle = L"订单管理";
        CPageList& list = *form.m_MainTable.m_PcList;
        list.m_NewOperator.m_strCaption = L"新增";
        ASSERT_EQ(list.m_vecRowRights.size(), 1u);
        list.m_vecRowRights.front().m_strValue = L"2";
    });
    const std::string saved = Compact(run.saved);
    for (const char* kept :
         {"<ov:Title xsi:type=\"ov:HintDataType\" Position=\"Front\"><ov:Content>订单管理</ov:Content></ov:Title>",
          "<ov:Caption xsi:type=\"ov:HintDataType\" Position=\"Front\"><ov:Content>新增</ov:Content></ov:Caption>",
          "<ov:FieldOperateRight xsi:type=\"ov:ov__ov_SubFuncFieldOperateRightType\"", "FunctionKey=\"fk_orders\"",
          "<ov:Item Value=\"2\">Update</ov:Item>"})
        EXPECT_TRUE(Has(saved, kept)) << kept << "\n" << saved;
    EXPECT_EQ(run.reopened.m_strTitle, L"订单管理");
}

// A page maker holding two List items: the designer shows and updates the
// first alike, and the second stays as read.
TEST(ModuleSaveKeeps, TheFirstOfTwoListItemsIsShownAndUpdated)
{
    const std::string base = Golden("single-table.xml");
    const std::string list = Element(base, "<ov:Item Style=\"List\"", "</ov:Item>");
    const std::string second = Replaced(list, "NoDataCaption=\"无数据\"", "NoDataCaption=\"第二个\"");
    const std::string read = Replaced(base, list, list + second);
    const auto captions = [](const std::string& text) {
        std::vector<std::string> found;
        for (size_t at = text.find("NoDataCaption=\""); at != std::string::npos;
             at = text.find("NoDataCaption=\"", at + 1)) {
            const size_t from = at + std::string("NoDataCaption=\"").size();
            found.push_back(text.substr(from, text.find('"', from) - from));
        }
        return found;
    };

    const DesignerRun untouched(read);
    EXPECT_EQ(captions(untouched.saved), (std::vector<std::string>{"无数据", "第二个"}));
    EXPECT_EQ(untouched.form.m_MainTable.m_PcList->GetNoDataCaption(), L"无数据");

    const DesignerRun typed(read, L"vol",
                            [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"暂无"); });
    EXPECT_EQ(captions(typed.saved), (std::vector<std::string>{"暂无", "第二个"}));
    EXPECT_EQ(typed.reopened.m_MainTable.m_PcList->GetNoDataCaption(), L"暂无");
}

// Optional parts a document leaves out: a save that puts nothing in them
// leaves them out again, and one that needs one writes it whole; every save
// opens again in the designer (DesignerRun). The tree's page maker, and the
// main list's operators, which the list then offers none of.
TEST(ModuleSaveKeeps, OptionalPartsLeftOutUntilASaveNeedsThem)
{
    const std::string tree = ExampleDocument("qvm_customer_tree.xml");
    const std::string noMaker = Replaced(tree, Element(tree, "<ov:PageMaker>", "</ov:PageMaker>"), "");
    // The main list's operators: the source's own, four levels in as the
    // examples are laid out (a detail table's are deeper).
    auto mainOperators = [](const std::string& text) {
        const std::string open = "\n\t\t\t\t<ov:Operators>";
        const size_t at = text.find(open);
        return at == std::string::npos ? std::string() : Element(text, open, "</ov:Operators>", at);
    };
    auto noOperators = [&](const char* example) {
        const std::string text = ExampleDocument(example);
        return Replaced(text, mainOperators(text), "");
    };
    const auto none = [](CDevicesForm&) {};
    const auto title = [](CDevicesForm& form) { form.m_strTitle = L"改过的标题"; };
    const auto rootCaption = [](CDevicesForm& form) { form.m_MainTable.m_strNewRootCaption = L"新建部门"; };
    const auto operationsOn = [](CDevicesForm& form) {
        form.m_MainTable.m_PcList->m_nOperatorsKind = ListRegularOperations;
    };
    // What the delete page forbidden does to the list's operators.
    const auto deleteForbidden = [](CDevicesForm& form) {
        form.m_MainTable.SetDisablePage(L"Delete");
        form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = false;
        form.m_MainTable.m_PcList->m_bMultiDelete = false;
    };
    const struct {
        const char* name;
        std::string read;
        std::function<void(CDevicesForm&)> edit;
        const char* absent;  // what the save leaves out, if anything
        const char* written; // what it writes, if anything
    } cases[] = {
        {"tree untouched", noMaker, none, "<ov:PageMaker", nullptr},
        {"tree's title typed", noMaker, title, "<ov:PageMaker", nullptr},
        {"tree's root caption typed", noMaker, rootCaption, nullptr,
         "<ov:PageMaker>\n\t\t\t<ov:SingleTreeTemplateMarkerPageMaker ShowNewRootButton="},
        {"customers untouched", noOperators("qvm_customers.xml"), none, nullptr, nullptr},
        {"orders untouched", noOperators("qvm_orders.xml"), none, nullptr, nullptr},
        {"overview untouched", noOperators("qvm_order_overview.xml"), none, nullptr, nullptr},
        {"customers' operations switched on", noOperators("qvm_customers.xml"), operationsOn, nullptr,
         "<ov:StandardOperators>"},
        {"customers' delete page forbidden", noOperators("qvm_customers.xml"), deleteForbidden, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.read == noMaker ? c.read.find("<ov:PageMaker") == std::string::npos
                                      : mainOperators(c.read).empty());
        const DesignerRun run(c.read, L"loomer", c.edit);
        if (c.absent)
            EXPECT_EQ(run.saved.find(c.absent), std::string::npos) << run.saved;
        if (c.written)
            EXPECT_NE(run.saved.find(c.written), std::string::npos) << run.saved;
        if (c.read == noMaker) {
            EXPECT_EQ(run.reopened.m_MainTable.m_strNewRootCaption, run.form.m_MainTable.m_strNewRootCaption);
        } else {
            // The list read without operators offers none, and saves none
            // while that stays so.
            const bool on = c.written != nullptr;
            EXPECT_EQ(mainOperators(run.saved).empty(), !on) << run.saved;
            EXPECT_EQ(run.reopened.m_MainTable.m_PcList->m_nOperatorsKind,
                      on ? ListRegularOperations : ListNoOperations);
        }
    }
}

// Statistics rows taken out of a list take out the statistics and nothing
// else: the list page's settings are saved as when the list is confirmed
// unchanged, also when the last row goes (the totals' captions stay for
// when statistics are added); a setting changed besides is written.
TEST(ModuleSaveKeeps, StatisticsTakenOutOfAListTakeOutOnlyThem)
{
    std::string read = ExampleDocument("qvm_order_overview.xml");
    const std::string stat = Element(read, "<ov:Stat ", "</ov:Stat>");
    // Two statistics, so that one can go and one stay.
    read =
        Replaced(read, stat,
                 Replaced(stat, "</ov:Stat>", "\t<ov:StatField NickName=\"id\" Method=\"CNT\"/>\n\t\t\t\t</ov:Stat>"));
    const std::string untouched = DesignerRun(read, L"loomer").saved;
    const std::string savedStat = Element(untouched, "<ov:Stat ", "</ov:Stat>");
    const struct {
        const char* name;
        std::function<void(CDevicesForm&)> edit;
        const char* caption; // the operation column's caption saved
    } cases[] = {
        {"the last statistic out", [](CDevicesForm& form) { form.m_MainTable.m_vecStatFields.clear(); }, "操作"},
        {"one statistic out", [](CDevicesForm& form) { form.m_MainTable.m_vecStatFields.pop_back(); }, "操作"},
        {"the last statistic out and a caption typed",
         [](CDevicesForm& form) {
             form.m_MainTable.m_vecStatFields.clear();
             form.m_MainTable.m_PcList->m_strOperationCaption = L"操作列";
         },
         "操作列"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignerRun run(read, L"loomer", c.edit);
        const std::string runStat = run.saved.find("<ov:Stat ") == std::string::npos
                                        ? std::string()
                                        : Element(run.saved, "<ov:Stat ", "</ov:Stat>");
        const std::string expected = Replaced(Replaced(untouched, savedStat, runStat), "OperationCaption=\"操作\"",
                                              "OperationCaption=\"" + std::string(c.caption) + "\"");
        EXPECT_EQ(Compact(run.saved), Compact(expected));
        EXPECT_EQ(run.reopened.m_MainTable.m_vecStatFields.size(), run.form.m_MainTable.m_vecStatFields.size());
    }
}
