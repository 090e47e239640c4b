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
        CModuleObject object;
        host.Attach(object, form);
        object.m_strXml = text;
        EXPECT_TRUE(object.Load()) << text;
        EXPECT_FALSE(object.m_bUnsupportedNodes) << text;
        if (edit)
            edit(form);
        saved = object.Save();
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

// The mobile page maker as the whole page maker, or in the desktop part: the
// save writes a desktop page maker there and keeps the mobile pages in the
// mobile part.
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
    } cases[] = {
        {"the whole page maker", "<ov:PageMaker>" + mobile + "</ov:PageMaker>"},
        {"the desktop part", "<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC>" + mobile +
                                 "</ov:PC></ov:ClientRoutePageMaker></ov:PageMaker>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignerRun run(Replaced(base, pageMaker, c.pageMaker));
        const std::string desktop = Element(run.saved, "<ov:PC>", "</ov:PC>");
        EXPECT_NE(desktop.find("<ov:SingleStatTemplateMarkerPageMaker>"), std::string::npos) << run.saved;
        EXPECT_EQ(desktop.find("RowDisplay"), std::string::npos) << run.saved;
        const std::string kept = Element(run.saved, "<ov:Mobile>", "</ov:Mobile>");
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
