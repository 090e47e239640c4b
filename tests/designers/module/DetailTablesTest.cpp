// The detail-tables page of the module designer: its tabs and the form's
// detail tables kept in step (add, delete, select, drag), the settings page
// of one table, the direct and indirect relation dialogs, and the plain
// functions behind them.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "designers/module/DetailTableEdits.h"
#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleDetail.h"
#include "designers/module/DlgModuleDetailData.h"
#include "designers/module/DlgModuleDetailDataRelation.h"
#include "designers/module/DlgModuleDetailDataRelationIndi.h"
#include "designers/module/ModuleObject.h"
#include "frame/HostFieldInfo.h"
#include "frame/SingleInstances.h"
#include "frame/TableViewInfo.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/ModuleHost.h"

using namespace DevicesForm;
using module_testing::DesignerHost;
using module_testing::MetadataText;
using module_testing::ModuleHost;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;

namespace {

using Data = CDlgModuleDetailData;

std::string Fixture(const char* name)
{
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The master-detail fixture (details "明细" and "客户") with relations of
// equal length, so that it saves.
std::string MasterDetail()
{
    std::string text = Fixture("form-master-detail.xml");
    // A master-detail form with tab-style pages saves only with a main-table
    // title.
    const std::string master = "<ov:Master>\n\t\t\t\t\t<ov:SingleSchemaMetaData>";
    const size_t main = text.find(master);
    if (main != std::string::npos)
        text.insert(main + master.size(), "<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>");
    const std::string uneven = "<ov:MasterFields>no,cust</ov:MasterFields>";
    const size_t at = text.find(uneven);
    if (at != std::string::npos)
        text.replace(at, uneven.size(), "<ov:MasterFields>no</ov:MasterFields>");
    return text;
}

// One metadata document for every id the host is asked for: the fields of
// the main and the detail tables alike.
std::string Fields()
{
    return MetadataText("t", {{"no", "订单号"}, {"cust", "客户"}, {"order_no", "所属订单"}, {"id", "客户号"}});
}

int Item(int id)
{
    return PageControlId(IDD_MODULE_DETAIL_DATA.value, id);
}

CDlgModuleDetail& DetailPage(DialogDriver& d)
{
    auto* page =
        dynamic_cast<CDlgModuleDetail*>(platform::testing::FindEmbeddedPage(d.Dialog(), IDD_MODULE_DETAIL.value));
    if (!page)
        throw std::runtime_error("no detail-tables page");
    return *page;
}

// Brings the detail-tables page to the front, as a click on its item does.
CTabStrip& OpenDetailPage(DialogDriver& d)
{
    auto& designer = dynamic_cast<CDlgModule&>(d.Dialog());
    designer.GetNavigation().ShowControl(L"btnDetail", true);
    platform::testing::ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnDetail");
    return DetailPage(d).GetTabStrip();
}

std::vector<std::wstring> TabTexts(CTabStrip& strip)
{
    std::vector<std::wstring> texts;
    for (int tab = 0; tab < strip.GetTabCount(); ++tab)
        texts.push_back(strip.GetTabText(tab).str());
    return texts;
}

std::vector<std::wstring> TableTitles()
{
    std::vector<std::wstring> titles;
    for (const CTableDetail& table : GetDevicesForm()->m_vecDetailTables)
        titles.push_back(table.GetTitle().str());
    return titles;
}

bool Modified(DialogDriver& d)
{
    return d.Caption().Right(1) == L"*";
}

// Types a title for the shown table and leaves the edit.
void TypeTitle(DialogDriver& d, const wchar_t* title)
{
    d.SetText(Item(Data::IDC_TITLE), title);
    d.Focus(Item(Data::IDC_METADATA));
}

CDevicesForm FormWithTitles(const std::vector<const wchar_t*>& titles)
{
    CDevicesForm form;
    for (const wchar_t* title : titles)
        AppendDetailTable(form, title);
    return form;
}

// ---------------------------------------------------------------------------
// The plain functions

TEST(DetailTableEdits, ANewTableTakesTheFirstFreeTitle)
{
    struct Case {
        std::vector<const wchar_t*> titles;
        const wchar_t* expected;
    } cases[] = {
        {{}, L"从表1"},
        {{L"从表1", L"从表3"}, L"从表2"},
        {{L"从表1", L"从表2"}, L"从表3"},
        // Only the exact text counts.
        {{L"从表 1", L"从表01", L"从表1 "}, L"从表1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewDetailTitle(FormWithTitles(c.titles)), c.expected) << c.titles.size();
}

TEST(DetailTableEdits, MovingATableShiftsTheOnesBetween)
{
    struct Case {
        int from;
        int to;
        bool moved;
        std::vector<std::wstring> order;
    } cases[] = {
        {2, 0, true, {L"c", L"a", L"b"}},   {0, 2, true, {L"b", L"c", L"a"}},  {1, 1, false, {L"a", L"b", L"c"}},
        {-1, 1, false, {L"a", L"b", L"c"}}, {0, 3, false, {L"a", L"b", L"c"}},
    };
    for (const Case& c : cases) {
        CDevicesForm form = FormWithTitles({L"a", L"b", L"c"});
        EXPECT_EQ(MoveDetailTable(form, c.from, c.to), c.moved) << c.from << "->" << c.to;
        std::vector<std::wstring> order;
        for (const CTableDetail& table : form.m_vecDetailTables)
            order.push_back(table.GetTitle().str());
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
    }
}

// The pairs shown for a stored relation, by display name.
TEST(DetailTableEdits, RelationPairsCoverTheLongerList)
{
    CTable main;
    main.m_Meta.m_vecFields = {CFieldItem(L"c_no", L"no", L"订单号"), CFieldItem(L"c_cust", L"cust", L"客户"),
                               CFieldItem(L"c_other", L"other", L"客户")};
    CTableDetail detail;
    detail.m_Meta.m_vecFields = {CFieldItem(L"c_order", L"order_no", L"所属订单")};
    struct Case {
        const wchar_t* masters;
        const wchar_t* details;
        std::vector<std::pair<std::wstring, std::wstring>> pairs;
    } cases[] = {
        {L"no,cust", L"order_no", {{L"订单号", L"所属订单"}, {L"客户", L""}}},
        {L"no", L"order_no,order_no", {{L"订单号", L"所属订单"}, {L"", L"所属订单"}}},
        // An empty piece keeps its place; a trailing comma adds none.
        {L",no,", L"order_no,order_no", {{L"", L"所属订单"}, {L"订单号", L"所属订单"}}},
        // A nick name no field has shows empty.
        {L"gone", L"order_no", {{L"", L"所属订单"}}},
        {L"", L"", {}},
    };
    for (const Case& c : cases) {
        detail.m_strMasterFields = c.masters;
        detail.m_strDetailFields = c.details;
        std::vector<std::pair<std::wstring, std::wstring>> pairs;
        for (const RelationPair& pair : RelationPairsOf(main, detail))
            pairs.emplace_back(pair.master.str(), pair.detail.str());
        EXPECT_EQ(pairs, c.pairs) << CString(c.masters).ToUtf8();
    }

    // Stored by the nick name of the first field with the display name.
    StoreRelation(main, detail, {{L"订单号", L"所属订单"}, {L"客户", L"所属订单"}});
    EXPECT_EQ(detail.m_strMasterFields, L"no,cust");
    EXPECT_EQ(detail.m_strDetailFields, L"order_no,order_no");
    EXPECT_EQ(detail.m_strRelationText, L"订单号-所属订单,客户-所属订单");
    StoreRelation(main, detail, {});
    EXPECT_EQ(detail.m_strMasterFields + detail.m_strDetailFields + detail.m_strRelationText, L"");

    EXPECT_EQ(IndirectRelationText(L"A", L"T", L"C1", L"C2", L"B"), L"A-T.C1&T.C2-B");
}

// A direct relation set on a detail table is written into the document and
// read back from it.
TEST(DetailTableEdits, ADirectRelationRoundTrips)
{
    ModuleHost host;
    host.metadata[L"qvd_orders"] = MetadataText("orders", {{"no", "订单号"}, {"cust", "客户"}});
    host.metadata[L"qvd_lines"] = MetadataText("lines", {{"order_no", "所属订单"}, {"cust_id", "客户号"}});
    CDevicesForm form;
    form.m_nFormKind = FormMasterDetail;
    form.m_strKnVolumeName = L"vol";
    form.m_strConnectionName = L"conn";
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_Meta.m_vecFields = {CFieldItem(L"no", L"no", L"订单号"), CFieldItem(L"cust", L"cust", L"客户")};
    const int index = AppendDetailTable(form, L"明细");
    CTableDetail& detail = form.m_vecDetailTables[static_cast<size_t>(index)];
    detail.m_Meta.m_strName = L"qvd_lines";
    detail.m_Meta.m_vecFields = {CFieldItem(L"order_no", L"order_no", L"所属订单"),
                                 CFieldItem(L"cust_id", L"cust_id", L"客户号")};
    StoreRelation(form.m_MainTable, detail, {{L"订单号", L"所属订单"}, {L"客户", L"客户号"}});

    CModuleObject writer;
    writer.SetForm(&form);
    const std::string text = writer.Save();
    ASSERT_FALSE(text.empty());

    CDevicesForm read;
    CModuleObject reader;
    host.Attach(reader, read);
    reader.m_strXml = text;
    ASSERT_TRUE(reader.Load()) << text;
    ASSERT_EQ(read.m_vecDetailTables.size(), 1u);
    const CTableDetail& back = read.m_vecDetailTables.front();
    EXPECT_EQ(back.GetMasterFields(), L"no,cust");
    EXPECT_EQ(back.GetDetailFields(), L"order_no,cust_id");
    EXPECT_EQ(back.m_strRelationText.ToUtf8(), "订单号-所属订单,客户-客户号");
    EXPECT_FALSE(back.m_bManyToMany);
}

// ---------------------------------------------------------------------------
// The page in the designer

TEST(DetailTablesPage, TabsAddAndDeleteTablesButNeverTheLast)
{
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        CTabStrip& strip = OpenDetailPage(d);
        ASSERT_EQ(TabTexts(strip), (std::vector<std::wstring>{L"明细", L"客户"}));
        EXPECT_FALSE(Modified(d));
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"明细");

        // Titles 1 and 3 present: a new table is number 2.
        TypeTitle(d, L"从表1");
        platform::testing::ClickStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1);
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"客户");
        TypeTitle(d, L"从表3");
        platform::testing::ClickStripAdd(d, CDlgModuleDetail::IDC_TAB_STRIP);
        EXPECT_EQ(TabTexts(strip), (std::vector<std::wstring>{L"从表1", L"从表3", L"从表2"}));
        EXPECT_EQ(TableTitles(), TabTexts(strip));
        EXPECT_EQ(strip.GetSelectedTab(), 2);
        EXPECT_EQ(GetDevicesForm()->m_nCurrentIndex, 2);
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"从表2");
        EXPECT_TRUE(Modified(d));
        EXPECT_TRUE(d.IsEnabled(IDC_MODULE_APPLY));

        // A title another table has is refused when the edit is left.
        TypeTitle(d, L"从表1");
        EXPECT_EQ(boxes.Last().text, L"从表标题已存在，请重新设置。");
        EXPECT_EQ(TableTitles()[2], L"从表2");
        // The tab shows the title the table kept, not the refused one.
        EXPECT_EQ(TabTexts(strip)[2], L"从表2");
        TypeTitle(d, L"从表2");

        // Deleting the selected last tab shows the one before it.
        platform::testing::ClickStripClose(d, CDlgModuleDetail::IDC_TAB_STRIP);
        EXPECT_EQ(TableTitles(), (std::vector<std::wstring>{L"从表1", L"从表3"}));
        EXPECT_EQ(strip.GetSelectedTab(), 1);
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"从表3");
        platform::testing::ClickStripClose(d, CDlgModuleDetail::IDC_TAB_STRIP);
        EXPECT_EQ(TableTitles(), (std::vector<std::wstring>{L"从表1"}));
        platform::testing::ClickStripClose(d, CDlgModuleDetail::IDC_TAB_STRIP);
        EXPECT_EQ(boxes.Last().text, L"最后一个tab页不能删除。");
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
        EXPECT_EQ(TableTitles(), TabTexts(strip));
        d.Click(IDC_MODULE_CANCEL);
    });
    boxes.Expect(L"从表标题已存在，请重新设置。", IDOK);
    boxes.Expect(L"确定要删除吗？", IDOK);
    boxes.Expect(L"确定要删除吗？", IDOK);
    boxes.Expect(L"最后一个tab页不能删除。", IDOK);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", MasterDetail()));
}

TEST(DetailTablesPage, ReorderingMarksTheDesignerAndSavesTheNewOrder)
{
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        d.Select(IDC_MODULE_CONNECTION, 0);
        CTabStrip& strip = OpenDetailPage(d);
        const bool before = Modified(d);
        // A drag put back changes nothing.
        platform::testing::DragStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1, 0, true);
        EXPECT_EQ(TableTitles(), (std::vector<std::wstring>{L"明细", L"客户"}));
        EXPECT_EQ(Modified(d), before);

        platform::testing::DragStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1, 0);
        EXPECT_EQ(TabTexts(strip), (std::vector<std::wstring>{L"客户", L"明细"}));
        EXPECT_EQ(TableTitles(), TabTexts(strip));
        EXPECT_TRUE(Modified(d));
        // Tab i still shows table i.
        platform::testing::ClickStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1);
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"明细");
        d.Click(IDC_MODULE_OK);
    });
    ASSERT_EQ(1, host.Run(L"订单", MasterDetail()));
    const size_t customers = host.savedText.find("<ov:Content>客户</ov:Content>");
    const size_t lines = host.savedText.find("<ov:Content>明细</ov:Content>");
    ASSERT_NE(customers, std::string::npos);
    ASSERT_NE(lines, std::string::npos);
    EXPECT_LT(customers, lines);
}

// No to the model-change question empties the form: the tabs follow, so a
// delete never erases a table that is gone.
TEST(DetailTablesPage, TheTabsFollowAFormResetByTheModelChange)
{
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        CTabStrip& strip = OpenDetailPage(d);
        ASSERT_EQ(strip.GetTabCount(), 2);
        d.SelectText(IDC_MODULE_MODEL, L"单表模型");
        CTabStrip& after = OpenDetailPage(d);
        EXPECT_EQ(TabTexts(after), (std::vector<std::wstring>{L"从表1"}));
        EXPECT_EQ(TableTitles(), TabTexts(after));
        platform::testing::ClickStripClose(d, CDlgModuleDetail::IDC_TAB_STRIP);
        EXPECT_EQ(boxes.Last().text, L"最后一个tab页不能删除。");
        EXPECT_EQ(TableTitles(), (std::vector<std::wstring>{L"从表1"}));
        d.Click(IDC_MODULE_CANCEL);
    });
    boxes.Expect(L"是否保留之前跨设备表单设置的所有内容？", IDNO);
    boxes.Expect(L"最后一个tab页不能删除。", IDOK);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", MasterDetail()));
}

// Cancelling the host's picker and leaving the title unchanged are no
// edits; a chosen document names the table and brings its fields.
TEST(DetailTablesPage, OnlyRealChangesMarkTheDesigner)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        CTabStrip& strip = OpenDetailPage(d);
        EXPECT_EQ(TabTexts(strip), (std::vector<std::wstring>{L"从表1"}));
        d.Click(Item(Data::IDC_SELECT_METADATA));
        EXPECT_EQ(host.pickKind, 1);
        d.Focus(Item(Data::IDC_TITLE));
        d.Focus(Item(Data::IDC_METADATA));
        // The list page's display and the advanced settings, cancelled.
        driver.Expect(DialogId(2109), [](DialogDriver& page) { page.Click(IDCANCEL); });
        d.Click(Item(Data::IDC_PAGE_DISPLAY));
        driver.Expect(DialogId(2120), [](DialogDriver& advanced) { advanced.Click(IDCANCEL); });
        d.Click(Item(Data::IDC_ADVANCED));
        EXPECT_FALSE(Modified(d));

        host.pickId = L"qvd_lines";
        host.pickName = L"订单明细";
        host.metadata = MetadataText("lines", {{"order_no", "所属订单"}, {"line_no", ""}});
        d.Click(Item(Data::IDC_SELECT_METADATA));
        EXPECT_TRUE(Modified(d));
        EXPECT_EQ(d.Text(Item(Data::IDC_METADATA)), L"订单明细");
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"订单明细");
        EXPECT_EQ(TabTexts(strip), (std::vector<std::wstring>{L"订单明细"}));
        const CTableDetail& table = GetDevicesForm()->m_vecDetailTables.front();
        EXPECT_EQ(table.m_Meta.m_vecFields.size(), 2u);
        EXPECT_EQ(table.m_Meta.m_DisplayNames.GetSize(), 1);
        EXPECT_EQ(table.m_strDbTableName, L"lines");
        d.Close();
    });
    MessageBoxHook boxes;
    boxes.Expect(L"是否保存对【跨设备表单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", ""));
}

// The title is checked and stored when its edit loses the focus; Enter and
// the close box move no focus, so the designer takes it before it asks.
TEST(DetailTablesPage, ATitleLeftInItsEditIsSavedThroughTheCloseBox)
{
    for (const bool enterFirst : {false, true}) {
        DesignerHost host;
        host.metadata = Fields();
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            d.Select(IDC_MODULE_CONNECTION, 0);
            OpenDetailPage(d);
            d.SetText(Item(Data::IDC_TITLE), L"订单明细");
            if (enterFirst) {
                d.PressKey(VK_RETURN);
                EXPECT_EQ(0, host.saves);
            }
            d.Close();
        });
        boxes.Expect(L"是否保存对【订单】的更改？", IDYES);
        EXPECT_EQ(1, host.Run(L"订单", MasterDetail())) << enterFirst;
        EXPECT_EQ(1, host.saves) << enterFirst;
        EXPECT_NE(host.savedText.find("<ov:Content>订单明细</ov:Content>"), std::string::npos) << host.savedText;
    }
}

// A title another table has is held refused when the edit is left for the
// close box, as for 取消: every close asks the close question (and no
// refusal first); Yes meets the save's check of the title, which keeps the
// designer open with the tables' titles as they were.
TEST(DetailTablesPage, ARefusedTitleKeepsTheDesignerOpen)
{
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    const wchar_t* const question = L"是否保存对【订单】的更改？";
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenDetailPage(d);
        d.SetText(Item(Data::IDC_TITLE), L"客户");
        for (int close = 1; close <= 2; ++close) {
            d.Close();
            EXPECT_EQ(boxes.Count(), close);
            EXPECT_EQ(boxes.Last().text, CString(question));
            EXPECT_TRUE(d.Dialog().IsWindowVisible());
        }
        d.Close();
        EXPECT_EQ(boxes.Last().text, L"从表标题已存在，请重新设置。");
        EXPECT_TRUE(d.Dialog().IsWindowVisible());
        EXPECT_EQ(TableTitles(), (std::vector<std::wstring>{L"明细", L"客户"}));
        d.SetText(Item(Data::IDC_TITLE), L"订单明细");
        d.Close();
    });
    boxes.Expect(question, IDCANCEL);
    boxes.Expect(question, IDCANCEL);
    boxes.Expect(question, IDYES);
    boxes.Expect(L"从表标题已存在，请重新设置。", IDOK);
    boxes.Expect(question, IDNO);
    EXPECT_EQ(0, host.Run(L"订单", MasterDetail()));
    EXPECT_EQ(0, host.saves);
}

// A document may hold two detail tables of one title: one changed and
// typed back to the title it was read with is no change, and saves.
TEST(DetailTablesPage, ATitleTypedBackToTheTitleReadIsAccepted)
{
    std::string text = MasterDetail();
    const std::string second = "<ov:Content>客户</ov:Content>";
    const size_t at = text.find(second);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, second.size(), "<ov:Content>明细</ov:Content>");
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied between" : "in one go");
        DesignerHost host;
        host.metadata = Fields();
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            OpenDetailPage(d);
            platform::testing::ClickStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1);
            TypeTitle(d, L"明细2");
            if (apply)
                d.Click(IDC_MODULE_APPLY);
            TypeTitle(d, L"明细");
            EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.ToUtf8();
            EXPECT_EQ(TableTitles(), (std::vector<std::wstring>{L"明细", L"明细"}));
            d.Click(IDC_MODULE_OK);
        });
        EXPECT_EQ(1, host.Run(L"订单", text));
        EXPECT_EQ(0, boxes.Count());
        EXPECT_EQ(host.saves, apply ? 2 : 1);
    }
}

CString CellText(DialogDriver& d, int id, long row, long column)
{
    auto* grid = dynamic_cast<CGridControl*>(d.Item(id));
    return grid ? grid->GetCellText(row, column) : CString(L"?");
}

// Adds a row to the direct relation dialog, pairs the two fields in it and
// confirms.
void AddRelationRow(DialogDriver& d, long row, const wchar_t* master, const wchar_t* detail)
{
    using R = CDlgModuleDetailDataRelation;
    d.Click(R::IDC_ADD_ROW);
    platform::testing::EditGridCell(d, R::IDC_GRID, row, 1, master);
    platform::testing::EditGridCell(d, R::IDC_GRID, row, 2, detail);
    d.Click(IDOK);
}

// The fixture's first relation lists two main fields for one detail field.
TEST(DetailTablesPage, TheDirectRelationDialogShowsUnevenListsAndStoresCompletePairs)
{
    using R = CDlgModuleDetailDataRelation;
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenDetailPage(d);
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), L"订单号-所属订单,客户-客户号");
        EXPECT_TRUE(Modified(d));
        const CTableDetail& table = GetDevicesForm()->m_vecDetailTables.front();
        EXPECT_EQ(table.GetMasterFields(), L"no,cust");
        EXPECT_EQ(table.GetDetailFields(), L"order_no,id");
        d.Click(IDC_MODULE_CANCEL);
    });
    driver.Expect(IDD_DETAIL_RELATION, [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(R::IDC_DELETE_ROW));
        EXPECT_EQ(CellText(d, R::IDC_GRID, 1, 0), L"1");
        EXPECT_EQ(CellText(d, R::IDC_GRID, 1, 1), L"订单号");
        EXPECT_EQ(CellText(d, R::IDC_GRID, 2, 1), L"客户");
        EXPECT_EQ(CellText(d, R::IDC_GRID, 2, 2), L"");
        d.Click(IDOK);
        EXPECT_EQ(boxes.Last().text, L"从表关联字段不能为空。");
        platform::testing::EditGridCell(d, R::IDC_GRID, 2, 2, L"客户号");
        // A chosen row is deleted and "-" waits for the next choice.
        d.Click(R::IDC_ADD_ROW);
        platform::testing::ClickGridCell(d, R::IDC_GRID, 3, 1);
        EXPECT_TRUE(d.IsEnabled(R::IDC_DELETE_ROW));
        d.Click(R::IDC_DELETE_ROW);
        EXPECT_FALSE(d.IsEnabled(R::IDC_DELETE_ROW));
        EXPECT_EQ(dynamic_cast<CGridControl*>(d.Item(R::IDC_GRID))->GetRowCount(), 3);
        d.Click(IDOK);
    });
    boxes.Expect(L"从表关联字段不能为空。", IDOK);
    boxes.Expect(L"确定要执行删除操作吗？", IDYES);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", Fixture("form-master-detail.xml")));
}

// A second detail field named "所属订单" before the one related: the dialog
// confirmed unchanged keeps the related field; a row added takes the first
// field of the name chosen; a row moved up by a deletion keeps its own.
TEST(DetailTablesPage, TheDirectRelationKeepsTheFieldARowHoldsWhenTwoShareItsName)
{
    using R = CDlgModuleDetailDataRelation;
    DesignerHost host;
    host.metadata = MetadataText("t", {{"no", "订单号"},
                                       {"cust", "客户"},
                                       {"legacy_order_no", "所属订单"},
                                       {"order_no", "所属订单"},
                                       {"id", "客户号"}});
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenDetailPage(d);
        const CTableDetail& table = GetDevicesForm()->m_vecDetailTables.front();
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(table.GetMasterFields(), L"no");
        EXPECT_EQ(table.GetDetailFields(), L"order_no");
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(table.GetMasterFields(), L"no,cust");
        EXPECT_EQ(table.GetDetailFields(), L"order_no,legacy_order_no");
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(table.GetMasterFields(), L"cust");
        EXPECT_EQ(table.GetDetailFields(), L"legacy_order_no");
        d.Click(IDC_MODULE_CANCEL);
    });
    driver.Expect(IDD_DETAIL_RELATION, [&](DialogDriver& d) {
        EXPECT_EQ(CellText(d, R::IDC_GRID, 1, 2), L"所属订单");
        d.Click(IDOK);
    });
    driver.Expect(IDD_DETAIL_RELATION, [&](DialogDriver& d) { AddRelationRow(d, 2, L"客户", L"所属订单"); });
    driver.Expect(IDD_DETAIL_RELATION, [&](DialogDriver& d) {
        platform::testing::ClickGridCell(d, R::IDC_GRID, 1, 1);
        d.Click(R::IDC_DELETE_ROW);
        d.Click(IDOK);
    });
    boxes.Expect(L"确定要执行删除操作吗？", IDYES);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", MasterDetail()));
}

// A relation field no field of the metadata has (every field, where the
// metadata is not delivered) shows as stored, in an entry of its own: OK at
// once, another field then that entry chosen back, and a pair added all
// keep it, and OK is not refused.
TEST(DetailTablesPage, TheDirectRelationKeepsAStoredFieldNoFieldHas)
{
    using R = CDlgModuleDetailDataRelation;
    enum Way { OkAtOnce, ChosenBack, PairAdded };
    const struct {
        const char* read;
        const char* stored;
        bool delivered;
        long column;
        const wchar_t* shown;
        const wchar_t* other;
        const wchar_t* masters;
        const wchar_t* details;
    } cases[] = {
        {"<ov:MasterFields>no</ov:MasterFields>", "<ov:MasterFields>ghost</ov:MasterFields>", true, 1, L"ghost",
         L"订单号", L"ghost,cust", L"order_no,id"},
        {"<ov:DetailFields>order_no</ov:DetailFields>", "<ov:DetailFields>ghost</ov:DetailFields>", true, 2, L"ghost",
         L"所属订单", L"no,cust", L"ghost,id"},
        {"", "", false, 1, L"no", nullptr, L"no", L"order_no"},
    };
    for (const auto& c : cases) {
        std::string text = MasterDetail();
        if (*c.read) {
            const size_t at = text.find(c.read);
            ASSERT_NE(at, std::string::npos) << c.read;
            text.replace(at, std::strlen(c.read), c.stored);
        }
        for (Way way : {OkAtOnce, ChosenBack, PairAdded}) {
            if (!c.other && way != OkAtOnce)
                continue;
            const std::string label = std::string(c.stored) + " " + std::to_string(way);
            DesignerHost host;
            if (c.delivered)
                host.metadata = Fields();
            ModalDriver driver;
            MessageBoxHook boxes;
            CString masters;
            CString details;
            driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
                OpenDetailPage(d);
                boxes.Clear();
                d.Click(Item(Data::IDC_RELATION));
                const CTableDetail& table = GetDevicesForm()->m_vecDetailTables.front();
                masters = table.GetMasterFields();
                details = table.GetDetailFields();
                d.Click(IDC_MODULE_CANCEL);
            });
            driver.Expect(IDD_DETAIL_RELATION, [&](DialogDriver& d) {
                EXPECT_EQ(CellText(d, R::IDC_GRID, 1, c.column), c.shown) << label;
                if (way == ChosenBack) {
                    platform::testing::EditGridCell(d, R::IDC_GRID, 1, c.column, c.other);
                    platform::testing::EditGridCell(d, R::IDC_GRID, 1, c.column, c.shown);
                }
                if (way == PairAdded) {
                    AddRelationRow(d, 2, L"客户", L"客户号");
                } else {
                    d.Click(IDOK);
                }
                EXPECT_EQ(boxes.Count(), 0) << label;
                if (boxes.Count() > 0)
                    d.Click(IDCANCEL);
            });
            boxes.Answer(IDNO);
            host.Run(L"订单", text);
            const bool added = way == PairAdded;
            const CString storedMasters = c.column == 1 ? CString(c.shown) : CString(L"no");
            const CString storedDetails = c.column == 2 ? CString(c.shown) : CString(L"order_no");
            EXPECT_EQ(masters, added ? CString(c.masters) : storedMasters) << label;
            EXPECT_EQ(details, added ? CString(c.details) : storedDetails) << label;
        }
    }
}

// A data connection's tables for the indirect relation: one whose columns
// the host cannot list.
struct LinkTables {
    static bool List(HostContext, const CString&, COVArrayT& tables, CString&, bool* refresh)
    {
        EXPECT_FALSE(refresh && *refresh);
        for (const wchar_t* name : {L"t_link", L"t_broken", L"t_other"})
            tables.Add(new CTableViewInfo(name, CTableViewInfo::Table));
        return true;
    }
    static bool Columns(HostContext, const CString&, CTableViewInfo& table, CString& error)
    {
        if (table.m_strName == L"t_broken") {
            error = L"无权限";
            return false;
        }
        const std::vector<const wchar_t*> columns = table.m_strName == L"t_link"
                                                        ? std::vector<const wchar_t*>{L"l_order", L"l_cust"}
                                                        : std::vector<const wchar_t*>{L"o_a", L"o_b", L"o_c"};
        for (const wchar_t* column : columns)
            table.m_Fields.Add(new CHostFieldInfo(column, column, 0));
        return true;
    }
};

int ComboCount(DialogDriver& d, int id)
{
    auto* combo = dynamic_cast<CComboBox*>(d.Item(id));
    return combo ? combo->GetCount() : -1;
}

// The detail page of a module whose host lists the link tables.
void OpenDetailPageOverLinkTables(DialogDriver& d)
{
    CModuleObject* document = GetModuleObject();
    document->m_pfnListTablesAndViews = ToHostProc(&LinkTables::List);
    document->m_pfnGetTableFields = ToHostProc(&LinkTables::Columns);
    OpenDetailPage(d);
}

// The master-detail fixture whose second table goes through a link table
// the host lists.
std::string MasterDetailOverLinkTable()
{
    std::string text = MasterDetail();
    const std::string link = "TableName=\"order_customers\" MasterField=\"order_no\" DetailField=\"customer_id\"";
    const size_t at = text.find(link);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        text.replace(at, link.size(), "TableName=\"t_link\" MasterField=\"l_order\" DetailField=\"l_cust\"");
    return text;
}

// The document saved with OK once the first connection is chosen ("" when
// the run did not save).
std::string SavedOnTheConnection(const std::string& text)
{
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        d.Select(IDC_MODULE_CONNECTION, 0);
        d.Click(IDC_MODULE_OK);
    });
    return host.Run(L"订单", text) == 1 ? host.savedText : std::string();
}

// A plain master-detail form whose second table goes through a link table
// (as a form that maintains the main table alone relates it): the page
// shows that relation, its dialog confirmed unchanged keeps it, and the save
// is the untouched one.
TEST(DetailTablesPage, ALinkTableRelationOfAMasterDetailFormIsShownAndKept)
{
    const std::string text = MasterDetailOverLinkTable();
    const std::string untouched = SavedOnTheConnection(text);
    ASSERT_FALSE(untouched.empty());
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        d.Select(IDC_MODULE_CONNECTION, 0);
        OpenDetailPageOverLinkTables(d);
        platform::testing::ClickStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1);
        EXPECT_TRUE(d.IsEnabled(Item(Data::IDC_INDIRECT)));
        EXPECT_TRUE(d.IsChecked(Item(Data::IDC_INDIRECT)));
        const CString shown = L"客户-t_link.l_order&t_link.l_cust-客户号";
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), shown);
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), shown);
        d.Click(IDC_MODULE_OK);
    });
    driver.Expect(IDD_DETAIL_RELATION_INDIRECT, [&](DialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(1, host.Run(L"订单", text));
    EXPECT_EQ(host.savedText, untouched);
}

// A detail table's document replaced and chosen back: what the replacement
// reset (the table's title, its relation, the field its row rights test)
// comes back, and the save is the untouched one.
TEST(DetailTablesPage, ADocumentChosenBackGivesBackWhatItsReplacementTook)
{
    std::string text = MasterDetail();
    const std::string all = "<ov:SimpleListOperateRight Operators=\"Insert \"/>";
    const size_t at = text.find(all);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, all.size(),
                 "<ov:FieldOperateRight FieldName=\"id\"><ov:Item Value=\"x\">Update</ov:Item></ov:FieldOperateRight>");
    const std::string untouched = SavedOnTheConnection(text);
    ASSERT_FALSE(untouched.empty());
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        d.Select(IDC_MODULE_CONNECTION, 0);
        OpenDetailPage(d);
        const CString relation = d.Text(Item(Data::IDC_RELATION_TEXT));
        ASSERT_FALSE(relation.IsEmpty());
        const CString read = GetDevicesForm()->m_vecDetailTables.front().m_Meta.m_strName;
        const std::pair<CString, CString> chosen[] = {{L"demo___qvd_lines_copy", L"明细副本"}, {read, L"订单明细"}};
        for (const auto& [id, name] : chosen) {
            host.pickId = id;
            host.pickName = name;
            boxes.Expect(L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？", IDYES);
            d.Click(Item(Data::IDC_SELECT_METADATA));
            EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)).IsEmpty(), id != read) << id.ToUtf8();
        }
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"明细");
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), relation);
        EXPECT_EQ(GetDevicesForm()->m_vecDetailTables.front().m_PcList->GetRowTitleField(), L"id");
        d.Click(IDC_MODULE_OK);
    });
    ASSERT_EQ(1, host.Run(L"订单", text));
    EXPECT_EQ(host.savedText, untouched);
}

// The designer on the link-table form: the detail page's relation dialog
// opened without a box, then the designer's OK.
void OpenTheRelationDialogThenOk(ModalDriver& driver, MessageBoxHook& boxes)
{
    driver.Expect(IDD_MODULE, [&boxes](DialogDriver& d) {
        d.Select(IDC_MODULE_CONNECTION, 0);
        OpenDetailPageOverLinkTables(d);
        platform::testing::ClickStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1);
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(boxes.Count(), 0);
        d.Click(IDC_MODULE_OK);
    });
}

// The same form over a link table the connection does not list: the
// dialog shows the stored table and columns, confirmed unchanged it is not
// refused, and the save is the untouched one.
TEST(DetailTablesPage, AnUnlistedLinkTableShowsAndIsKept)
{
    using R = CDlgModuleDetailDataRelationIndi;
    const std::string text = MasterDetail();
    const std::string untouched = SavedOnTheConnection(text);
    ASSERT_FALSE(untouched.empty());
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    OpenTheRelationDialogThenOk(driver, boxes);
    driver.Expect(IDD_DETAIL_RELATION_INDIRECT, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(R::IDC_TABLE), L"order_customers");
        EXPECT_EQ(d.Text(R::IDC_LINK_MASTER_FIELD), L"order_no");
        EXPECT_EQ(d.Text(R::IDC_LINK_DETAIL_FIELD), L"customer_id");
        // Another table and back: the stored columns are offered again.
        d.SelectText(R::IDC_TABLE, L"t_link");
        d.SelectText(R::IDC_TABLE, L"order_customers");
        d.SelectText(R::IDC_LINK_MASTER_FIELD, L"order_no");
        d.SelectText(R::IDC_LINK_DETAIL_FIELD, L"customer_id");
        d.Click(IDOK);
        if (boxes.Count() > 0)
            d.Click(IDCANCEL);
    });
    ASSERT_EQ(1, host.Run(L"订单", text));
    EXPECT_EQ(host.savedText, untouched);
}

// The same form relating fields its metadata lacks: the dialog shows each
// stored name in an entry of its own, another field picked and that entry
// picked again gives it back, OK is not refused, and the save is the
// untouched one.
TEST(DetailTablesPage, IndirectRelationFieldsTheMetadataLacksShowAndAreChosenBack)
{
    using R = CDlgModuleDetailDataRelationIndi;
    std::string text = MasterDetailOverLinkTable();
    for (const std::string& field : {std::string("<ov:MasterFields>cust</ov:MasterFields>"),
                                     std::string("<ov:DetailFields>id</ov:DetailFields>")}) {
        const size_t at = text.find(field);
        ASSERT_NE(at, std::string::npos) << field;
        text.replace(at, field.size(), field.substr(0, field.find('>') + 1) + "ghost" + field.substr(field.find("</")));
    }
    const std::string untouched = SavedOnTheConnection(text);
    ASSERT_FALSE(untouched.empty());
    ASSERT_NE(untouched.find("<ov:MasterFields>ghost</ov:MasterFields>"), std::string::npos);
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    OpenTheRelationDialogThenOk(driver, boxes);
    driver.Expect(IDD_DETAIL_RELATION_INDIRECT, [&](DialogDriver& d) {
        for (int id : {R::IDC_MASTER_FIELD, R::IDC_DETAIL_FIELD}) {
            EXPECT_EQ(d.Text(id), L"ghost") << id;
            d.SelectText(id, L"订单号");
            d.SelectText(id, L"ghost");
        }
        d.Click(IDOK);
        if (boxes.Count() > 0)
            d.Click(IDCANCEL);
    });
    ASSERT_EQ(1, host.Run(L"订单", text));
    EXPECT_EQ(host.savedText, untouched);
}

// The same form: the direct relation the user chooses and sets there
// replaces the link table, in the save and when read back.
TEST(DetailTablesPage, TheDirectRelationSetReplacesALinkTable)
{
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        d.Select(IDC_MODULE_CONNECTION, 0);
        OpenDetailPage(d);
        platform::testing::ClickStripTab(d, CDlgModuleDetail::IDC_TAB_STRIP, 1);
        EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"客户");
        d.Click(Item(Data::IDC_DIRECT));
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), L"");
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), L"订单号-客户号");
        d.Click(IDC_MODULE_OK);
    });
    driver.Expect(IDD_DETAIL_RELATION, [&](DialogDriver& d) { AddRelationRow(d, 1, L"订单号", L"客户号"); });
    ASSERT_EQ(1, host.Run(L"订单", MasterDetailOverLinkTable()));
    const std::string& saved = host.savedText;
    const size_t second = saved.find("<ov:ChildTable", saved.find("<ov:ChildTable") + 1);
    ASSERT_NE(second, std::string::npos) << saved;
    const std::string relation = saved.substr(second, saved.find("</ov:Relation>", second) - second);
    EXPECT_NE(relation.find("<ov:MasterFields>no</ov:MasterFields>"), std::string::npos) << relation;
    EXPECT_NE(relation.find("<ov:DetailFields>id</ov:DetailFields>"), std::string::npos) << relation;
    EXPECT_EQ(relation.find("ManyToMany"), std::string::npos) << relation;
}

// Only the form that maintains the main table alone offers it. Each middle
// table chosen offers its own columns alone, and one the host cannot list
// says so.
TEST(DetailTablesPage, TheIndirectRelationOffersTheColumnsOfTheChosenTable)
{
    using R = CDlgModuleDetailDataRelationIndi;
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenDetailPageOverLinkTables(d);
        ASSERT_TRUE(d.IsEnabled(Item(Data::IDC_INDIRECT)));
        d.Click(Item(Data::IDC_INDIRECT));
        EXPECT_TRUE(GetDevicesForm()->m_vecDetailTables.front().m_bManyToMany);
        d.Click(Item(Data::IDC_RELATION));
        EXPECT_EQ(d.Text(Item(Data::IDC_RELATION_TEXT)), L"订单号-t_other.o_a&t_other.o_b-客户号");
        const CTableDetail& table = GetDevicesForm()->m_vecDetailTables.front();
        EXPECT_EQ(table.GetIndirectMasterField(), L"no");
        EXPECT_EQ(table.GetIndirectDetailField(), L"id");
        EXPECT_EQ(table.GetManyToManyTable() + L"." + table.GetManyToManyMasterField() + L"." +
                      table.GetManyToManyDetailField(),
                  L"t_other.o_a.o_b");
        d.Click(IDC_MODULE_CANCEL);
    });
    driver.Expect(IDD_DETAIL_RELATION_INDIRECT, [&](DialogDriver& d) {
        EXPECT_EQ(ComboCount(d, R::IDC_TABLE), 3);
        EXPECT_EQ(ComboCount(d, R::IDC_LINK_MASTER_FIELD), 0);
        d.SelectText(R::IDC_TABLE, L"t_link");
        EXPECT_EQ(ComboCount(d, R::IDC_LINK_MASTER_FIELD), 2);
        d.SelectText(R::IDC_TABLE, L"t_broken");
        EXPECT_EQ(boxes.Last().text, L"获取表【t_broken】对应字段失败！错误如下：\n无权限");
        EXPECT_EQ(ComboCount(d, R::IDC_LINK_MASTER_FIELD), 0);
        d.SelectText(R::IDC_TABLE, L"t_other");
        EXPECT_EQ(ComboCount(d, R::IDC_LINK_MASTER_FIELD), 3);
        EXPECT_EQ(ComboCount(d, R::IDC_LINK_DETAIL_FIELD), 3);
        d.SelectText(R::IDC_MASTER_FIELD, L"订单号");
        d.SelectText(R::IDC_DETAIL_FIELD, L"客户号");
        d.Click(IDOK);
        EXPECT_EQ(boxes.Last().text, L"对应主表字段不能为空。");
        d.SelectText(R::IDC_LINK_MASTER_FIELD, L"o_a");
        d.Click(IDOK);
        EXPECT_EQ(boxes.Last().text, L"对应从表字段不能为空。");
        d.SelectText(R::IDC_LINK_DETAIL_FIELD, L"o_b");
        d.Click(IDOK);
    });
    boxes.Expect(L"获取表【t_broken】对应字段失败！错误如下：\n无权限", IDOK);
    boxes.Expect(L"对应主表字段不能为空。", IDOK);
    boxes.Expect(L"对应从表字段不能为空。", IDOK);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", Fixture("form-master-only.xml")));
}

// A relation never stored shows no entry in any list (an empty text must not
// pick the first entry), and OK asks for the main-table field first.
TEST(DetailTablesPage, TheIndirectRelationShowsAnEmptyStoredRelationEmpty)
{
    using R = CDlgModuleDetailDataRelationIndi;
    DesignerHost host;
    host.metadata = Fields();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenDetailPageOverLinkTables(d);
        d.Click(Item(Data::IDC_INDIRECT));
        d.Click(Item(Data::IDC_RELATION));
        const CTableDetail& table = GetDevicesForm()->m_vecDetailTables.front();
        EXPECT_TRUE(table.GetIndirectMasterField().IsEmpty());
        EXPECT_TRUE(table.GetManyToManyText().IsEmpty());
        d.Click(IDC_MODULE_CANCEL);
    });
    driver.Expect(IDD_DETAIL_RELATION_INDIRECT, [&](DialogDriver& d) {
        for (int id : {R::IDC_MASTER_FIELD, R::IDC_DETAIL_FIELD, R::IDC_TABLE, R::IDC_LINK_MASTER_FIELD,
                       R::IDC_LINK_DETAIL_FIELD})
            EXPECT_EQ(d.Text(id), L"") << id;
        d.Click(IDOK);
        EXPECT_EQ(boxes.Last().text, L"主表字段不能为空。");
        d.Click(IDCANCEL);
    });
    boxes.Expect(L"主表字段不能为空。", IDOK);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", Fixture("form-master-only.xml")));
}

} // namespace

// A title another table has is held: left or not, each 确定 and 应用 says
// why once (never the same box twice in a row) and saves nothing, until it
// is corrected; 取消 asks.
TEST(DetailTablesPage, ARefusedTitleIsHeldAndSaidOnceAtEachSave)
{
    const struct {
        const char* what;
        bool leftFirst;
        bool cancel;
    } cases[] = {
        {"left, then 确定", true, false},
        {"确定 at once", false, false},
        {"left, then 取消", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignerHost host;
        host.metadata = Fields();
        ModalDriver driver;
        MessageBoxHook boxes;
        std::vector<int> boxesAt;
        std::vector<std::wstring> titlesAfterOk;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            CTabStrip& strip = OpenDetailPage(d);
            d.SetText(Item(Data::IDC_TITLE), L"客户");
            for (int i = 0; i < 3; ++i)
                boxes.Expect(L"从表标题已存在，请重新设置。", IDOK);
            if (c.leftFirst) {
                boxes.Expect(L"从表标题已存在，请重新设置。", IDOK);
                d.Focus(Item(Data::IDC_METADATA));
            }
            boxesAt.push_back(boxes.Count());
            d.Click(IDC_MODULE_OK);
            boxesAt.push_back(boxes.Count());
            titlesAfterOk = TabTexts(strip);
            EXPECT_EQ(d.Text(Item(Data::IDC_TITLE)), L"客户");
            d.Click(IDC_MODULE_OK);
            boxesAt.push_back(boxes.Count());
            d.Click(IDC_MODULE_APPLY);
            boxesAt.push_back(boxes.Count());
            EXPECT_TRUE(Modified(d));
            EXPECT_EQ(host.saves, 0);
            if (c.cancel) {
                boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
                d.Click(IDC_MODULE_CANCEL);
                return;
            }
            d.SetText(Item(Data::IDC_TITLE), L"订单明细");
            d.Click(IDC_MODULE_OK);
        });
        EXPECT_EQ(c.cancel ? 0 : 1, host.Run(L"订单", MasterDetail()));
        const int start = c.leftFirst ? 1 : 0;
        EXPECT_EQ(boxesAt, (std::vector<int>{start, start + 1, start + 2, start + 3}));
        EXPECT_EQ(titlesAfterOk, (std::vector<std::wstring>{L"明细", L"客户"}));
        EXPECT_EQ(host.saves, c.cancel ? 0 : 1);
        if (!c.cancel)
            EXPECT_NE(host.savedText.find("<ov:Content>订单明细</ov:Content>"), std::string::npos) << host.savedText;
    }
}
