// The workflow-creator designer driven as a person drives it, over a
// recording host.

#include <gtest/gtest.h>

#include <functional>

#include "designers/workflow/DlgWfCreator.h"
#include "designers/workflow/DlgWfCreatorContent.h"
#include "designers/workflow/DlgWfCreatorContentDetail.h"
#include "designers/workflow/DlgWfCreatorContentMaster.h"
#include "frame/WfCreatorDesigner.h"
#include "platform/controls/GridControl.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/workflow/WfCreatorHost.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;
using wfcreator_testing::HostScope;

namespace {

constexpr DialogId kCreator{CDlgWfCreator::IDD};
constexpr DialogId kCodeView{2081};
constexpr int kContentPage = 2129;

std::string CreatorDocument(const std::string& context, const std::string& resolver = "KnVolumeDataXmlResolver",
                            const std::string& fillMode = "All")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
           "<ov:Creator FillMode=\"" +
           fillMode + "\" Context=\"" + context +
           "\" RegName=\"r\"><ov:WorkflowName>审批</ov:WorkflowName>"
           "<ov:Content IsMain=\"true\"><ov:Resolver><ov:" +
           resolver +
           " KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/></ov:Resolver>"
           "<ov:Record><ov:Key NickName=\"order_no\" ParamName=\"order_no\"/></ov:Record></ov:Content>"
           "<ov:Content><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" "
           "FileName=\"qvd_order_lines\"/></ov:Resolver>"
           "<ov:Record><ov:Key NickName=\"order_no\" ParamName=\"order_no\"/>"
           "<ov:Key NickName=\"line_no\" ParamName=\"order_no\"/></ov:Record></ov:Content>"
           "</ov:Creator></ov:Orvex>";
}

CString SelectedConnection(DialogDriver& d)
{
    auto* combo = static_cast<CComboBox*>(d.Item(CDlgWfCreator::IDC_CONNECTIONS));
    const int item = combo->GetCurSel();
    return item < 0 ? CString() : combo->GetItemDataText(item);
}

} // namespace

TEST(DlgWfCreator, NewDocumentAsksForAConnectionAndOpensTheList)
{
    HostScope scope;
    ModalDriver driver;
    MessageBoxHook boxes;
    bool dropped = false;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), CString(L"新建 流程创建器"));
        EXPECT_EQ(d.Text(PageControlId(kContentPage, 2001)), CString(L"全部填充"));
        EXPECT_EQ(SelectedConnection(d), CString());
        EXPECT_FALSE(d.IsEnabled(IDC_APPLY_CHANGES));
        boxes.Expect(L"未设置数据连接！", IDOK);
        d.Click(IDOK);
        dropped = static_cast<CComboBox*>(d.Item(CDlgWfCreator::IDC_CONNECTIONS))->GetDroppedState();
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, RunWfCreatorDesigner(L"新建 流程创建器"));
    EXPECT_TRUE(dropped);
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
    EXPECT_EQ(scope.host.saves, 0);
}

TEST(DlgWfCreator, StoredContextSelectsItsConnection)
{
    struct Case {
        const char* context;
        const wchar_t* selected;
    };
    // "pfx___bdcX": from "bdc" on, whatever the prefix; "loomer___demo":
    // the owner prefix and a connection's name, as the designer saves it;
    // "other___demo" names no listed connection and has an entry of its own.
    const Case cases[] = {{"pfx___bdcX", L"bdcX"}, {"loomer___demo", L"demo"}, {"other___demo", L"other___demo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        HostScope scope(CreatorDocument(c.context));
        ModalDriver driver;
        CString selected;
        CString caption;
        driver.Expect(kCreator, [&](DialogDriver& d) {
            selected = SelectedConnection(d);
            caption = d.Caption();
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(0, RunWfCreatorDesigner(L"修改 审批"));
        EXPECT_EQ(selected, CString(c.selected));
        EXPECT_EQ(caption, CString(L"修改 审批")); // nothing changed by loading
    }
}

TEST(DlgWfCreator, SavedConnectionReopensSelected)
{
    std::string saved;
    {
        HostScope scope(CreatorDocument("pfx___bdcX"));
        ModalDriver driver;
        driver.Expect(kCreator, [&](DialogDriver& d) {
            d.SelectText(CDlgWfCreator::IDC_CONNECTIONS, L"演示");
            EXPECT_EQ(d.Caption(), CString(L"修改 审批")); // choosing a connection marks nothing
            d.Click(IDOK);
        });
        EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
        saved = scope.host.savedText;
        EXPECT_EQ(scope.host.savedKind, 1);
    }
    HostScope scope(saved);
    ModalDriver driver;
    CString selected;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        selected = SelectedConnection(d);
        d.Click(IDCANCEL);
    });
    RunWfCreatorDesigner(L"修改 审批");
    EXPECT_EQ(selected, CString(L"demo"));
}

TEST(DlgWfCreator, OlderResolverOpensModifiedAndApplyClearsTheMark)
{
    HostScope scope(CreatorDocument("loomer___demo", "KnDataXmlResolver"));
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), CString(L"修改 审批*"));
        EXPECT_TRUE(d.IsEnabled(IDC_APPLY_CHANGES));
        d.Click(IDC_APPLY_CHANGES);
        EXPECT_EQ(d.Caption(), CString(L"修改 审批"));
        EXPECT_FALSE(d.IsEnabled(IDC_APPLY_CHANGES));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_NE(scope.host.savedText.find("<ov:KnVolumeDataXmlResolver"), std::string::npos);
}

// The combo offers its two modes only: a stored "None" shows "全部填充" and
// is saved as read until the user picks a mode.
TEST(DlgWfCreator, StoredFillModeNoneShowsAllAndSavesUnchanged)
{
    HostScope scope(CreatorDocument("loomer___demo", "KnVolumeDataXmlResolver", "None"));
    ModalDriver driver;
    CString shown;
    int choices = 0;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        shown = d.Text(PageControlId(kContentPage, 2001));
        choices = static_cast<CComboBox*>(d.Item(PageControlId(kContentPage, 2001)))->GetCount();
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_EQ(shown, CString(L"全部填充"));
    EXPECT_EQ(choices, 2);
    EXPECT_NE(scope.host.savedText.find("FillMode=\"None\""), std::string::npos);
}

TEST(DlgWfCreator, RefusedSaveKeepsTheDesignerOpen)
{
    HostScope scope(CreatorDocument("loomer___demo"));
    scope.host.saveResult = -1;
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        boxes.Expect(L"主机拒绝保存", IDOK);
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
}

TEST(DlgWfCreator, UnreadableDocumentMendedInTheCodeViewCountsAsSaved)
{
    const std::string mended = CreatorDocument("loomer___demo");
    for (const bool save : {true, false}) {
        HostScope scope("<ov:Orvex version=\"1.0\"><ov:Creator/></ov:Orvex>");
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(L"读取错误，文件格式不对！", IDOK);
        driver.Expect(kCodeView, [&](DialogDriver& d) {
            if (!save) {
                d.Click(IDCANCEL);
                return;
            }
            d.SetText(2276, CString(mended.c_str()).GetString());
            d.Click(IDOK);
        });
        EXPECT_EQ(save ? 1 : 0, RunWfCreatorDesigner(L"修改 坏"));
        EXPECT_EQ(scope.host.saves, save ? 1 : 0);
    }
}

TEST(DlgWfCreator, ViewSourceChecksThenHandsTheTextToTheCodeView)
{
    HostScope scope(CreatorDocument("loomer___demo"));
    ModalDriver driver;
    std::string shown;
    driver.Expect(kCreator, [&](DialogDriver& d) { d.Click(CDlgWfCreator::IDC_VIEW_SOURCE); });
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        shown = d.Text(2276).ToUtf8();
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_NE(shown.find("RegName=\"loomer___qvwc_test\""), std::string::npos);
}

TEST(DlgWfCreatorContentMaster, KeyFieldsAddedThereLeaveTheKeyComboList)
{
    HostScope scope(CreatorDocument("loomer___demo"));
    ModalDriver driver;
    MessageBoxHook boxes;
    std::vector<CString> offered;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kContentPage, 2011));
        auto* combo = static_cast<CComboBox*>(d.Item(PageControlId(kContentPage, 2000)));
        for (int item = 0; item < combo->GetCount(); ++item) {
            CString text;
            combo->GetLBText(item, text);
            offered.push_back(text);
        }
        d.Click(IDCANCEL);
    });
    driver.Expect(DialogId(2131), [&](DialogDriver& d) {
        d.Click(2007);
        boxes.Expect(L"主键字段值不能为空！", IDOK);
        d.Click(IDOK);
        platform::testing::EditGridCell(d, 9179, 2, 1, L"订单号");
        boxes.Expect(L"主键字段不能相同！", IDOK);
        d.Click(IDOK);
        platform::testing::ClickGridCell(d, 9179, 1, 0);
        platform::testing::EditGridCell(d, 9179, 2, 1, L"客户");
        d.Click(2007);
        platform::testing::EditGridCell(d, 9179, 3, 1, L"金额");
        d.Click(IDOK);
    });
    RunWfCreatorDesigner(L"修改 审批");
    EXPECT_EQ(offered, (std::vector<CString>{L"订单号", L"下单日期", L"是否付款", L"备注"}));
}

// In the key grid a key chosen in a row's list and confirmed with Enter is
// the row's key and the dialog stays open; Enter again, with no cell being
// edited, is the dialog's OK.
TEST(DlgWfCreatorContentMaster, EnterConfirmsTheChosenKeyAndThenTheDialog)
{
    HostScope scope(CreatorDocument("loomer___demo"));
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kContentPage, 2011));
        d.Click(IDCANCEL);
    });
    bool openAfterTheCell = false;
    CString chosen;
    bool closedByEnter = false;
    driver.Expect(DialogId(2131), [&](DialogDriver& d) {
        auto& grid = *static_cast<CGridControl*>(d.Item(9179));
        d.Click(2007);
        const long row = grid.GetRowCount() - 1;
        platform::testing::ClickGridCell(d, 9179, row, 1);
        d.PressKey(VK_F2);
        d.PressKey(VK_DOWN);
        d.PressKey(VK_DOWN);
        d.PressKey(VK_RETURN);
        d.ProcessEvents();
        openAfterTheCell = d.Dialog().IsWindowVisible() != FALSE;
        if (!openAfterTheCell)
            return;
        chosen = grid.GetCellText(row, 1);
        d.PressKey(VK_RETURN);
        d.ProcessEvents();
        closedByEnter = !d.Dialog().GetSafeHwnd() || !d.Dialog().IsWindowVisible();
    });
    RunWfCreatorDesigner(L"修改 审批");
    EXPECT_TRUE(openAfterTheCell);
    EXPECT_FALSE(chosen.IsEmpty());
    EXPECT_TRUE(closedByEnter);
}

// The key settings and the detail settings confirmed without a change leave
// the designer unmarked; a ticked box there marks it.
TEST(DlgWfCreatorContent, SettingsConfirmedUnchangedLeaveTheDesignerUnmarked)
{
    struct Case {
        const char* name;
        int button;
        unsigned dialog;
        int tick; // a box ticked before OK, 0 for none
        bool marked;
    };
    const Case cases[] = {
        {"key settings", 2011, 2131, 0, false},
        {"detail settings", 2012, 2132, 0, false},
        {"key settings, a box ticked", 2011, 2131, 2010, true},
        {"detail settings, a box ticked", 2012, 2132, 2011, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostScope scope(CreatorDocument("loomer___demo"));
        ModalDriver driver;
        CString caption;
        bool applyEnabled = true;
        driver.Expect(kCreator, [&](DialogDriver& d) {
            d.Click(PageControlId(kContentPage, c.button));
            caption = d.Caption();
            applyEnabled = d.IsEnabled(IDC_APPLY_CHANGES);
            d.Click(IDCANCEL);
        });
        driver.Expect(DialogId(c.dialog), [&](DialogDriver& d) {
            if (c.tick)
                d.Click(c.tick);
            d.Click(IDOK);
        });
        RunWfCreatorDesigner(L"修改 审批");
        EXPECT_EQ(caption, CString(c.marked ? L"修改 审批*" : L"修改 审批"));
        EXPECT_EQ(applyEnabled, c.marked);
    }
}

namespace {

// The designer run on `text`: `steps`, then OK; the text saved.
std::string CreatorSaved(const std::string& text, const std::function<void(DialogDriver&)>& steps)
{
    HostScope scope(text);
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        if (steps)
            steps(d);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    return scope.host.savedText;
}

} // namespace

// A connection chosen back is written with the key as read: another
// owner's key of a listed connection, a bare name, and a key naming no
// listed connection, which has an entry of its own showing the key.
TEST(DlgWfCreator, AConnectionChosenBackKeepsTheKeyAsRead)
{
    struct Case {
        const char* context;
        const wchar_t* shown; // the entry showing the stored key
    };
    const Case cases[] = {{"other___bdcX", L"X"}, {"demo", L"演示"}, {"other___sales", L"other___sales"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        const std::string text = CreatorDocument(c.context);
        const std::string untouched = CreatorSaved(text, {});
        ASSERT_NE(untouched.find(std::string("Context=\"") + c.context + "\""), std::string::npos) << untouched;
        CString shown;
        const std::string setBack = CreatorSaved(text, [&](DialogDriver& d) {
            shown = d.Text(CDlgWfCreator::IDC_CONNECTIONS);
            d.SelectText(CDlgWfCreator::IDC_CONNECTIONS, c.shown == CString(L"演示") ? L"X" : L"演示");
            d.SelectText(CDlgWfCreator::IDC_CONNECTIONS, c.shown);
        });
        EXPECT_EQ(shown, CString(c.shown));
        EXPECT_EQ(setBack, untouched);
    }
    // Another connection chosen is our owner's.
    const std::string chosen = CreatorSaved(CreatorDocument("other___sales"), [](DialogDriver& d) {
        d.SelectText(CDlgWfCreator::IDC_CONNECTIONS, L"演示");
    });
    EXPECT_NE(chosen.find("Context=\"loomer___demo\""), std::string::npos) << chosen;
}

// A main key no field of the main metadata has shows an entry of its own:
// saved as read while untouched, and chosen back after another field, also
// after 应用, it gives the key back.
TEST(DlgWfCreatorContent, AStoredMainKeyNoFieldHasIsShownAndChosenBack)
{
    std::string text = CreatorDocument("loomer___demo");
    text.replace(text.find("FileName=\"qvd_orders\""), 21, "FileName=\"qvd_customers\"");
    const int keyCombo = PageControlId(kContentPage, CDlgWfCreatorContent::IDC_KEY_FIELD);
    const std::string untouched = CreatorSaved(text, {});
    ASSERT_NE(untouched.find("<ov:Key NickName=\"order_no\" ParamName=\"order_no\""), std::string::npos) << untouched;
    CString shown;
    const std::string setBack = CreatorSaved(text, [&](DialogDriver& d) {
        shown = d.Text(keyCombo);
        d.Select(keyCombo, 0);
        d.Click(IDC_APPLY_CHANGES);
        d.SelectText(keyCombo, L"order_no");
    });
    EXPECT_EQ(shown, CString(L"order_no"));
    EXPECT_EQ(setBack, untouched);
}

// The entry of the field a main key was read naming goes with that key:
// the key read naming a field the metadata lacks deleted in the key
// settings, the key combo offers the fields and no entry of the key gone.
TEST(DlgWfCreatorContent, TheEntryOfTheKeyReadGoesWithTheKey)
{
    std::string text = CreatorDocument("loomer___demo");
    text.replace(text.find("FileName=\"qvd_orders\""), 21, "FileName=\"qvd_customers\"");
    const std::string mainKey = "<ov:Key NickName=\"order_no\" ParamName=\"order_no\"/>";
    text.insert(text.find(mainKey) + mainKey.size(), "<ov:Key NickName=\"id\" ParamName=\"id\"/>");
    HostScope scope(text);
    ModalDriver driver;
    MessageBoxHook boxes;
    std::vector<CString> offered;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_MASTER_SETTINGS));
        auto* combo = static_cast<CComboBox*>(d.Item(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_KEY_FIELD)));
        for (int item = 0; item < combo->GetCount(); ++item) {
            CString entry;
            combo->GetLBText(item, entry);
            offered.push_back(entry);
        }
        d.Click(IDOK);
    });
    driver.Expect(DialogId(CDlgWfCreatorContentMaster::IDD), [&](DialogDriver& d) {
        platform::testing::ClickGridCell(d, CDlgWfCreatorContentMaster::IDC_GRID, 1, 0);
        boxes.Expect(L"确定要执行删除操作吗？", IDYES);
        d.Click(CDlgWfCreatorContentMaster::IDC_DELETE);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_EQ(offered, (std::vector<CString>{L"客户编号", L"客户名称", L"所在城市", L"创建时间"}));
    EXPECT_NE(scope.host.savedText.find("<ov:Key NickName=\"id\" ParamName=\"id\""), std::string::npos)
        << scope.host.savedText;
}

// The key settings show a stored main key no field has as stored, and
// confirm it unchanged.
TEST(DlgWfCreatorContentMaster, AStoredKeyNoFieldHasIsShownAndConfirmed)
{
    std::string text = CreatorDocument("loomer___demo");
    text.replace(text.find("FileName=\"qvd_orders\""), 21, "FileName=\"qvd_customers\"");
    const std::string untouched = CreatorSaved(text, {});
    HostScope scope(text);
    ModalDriver driver;
    CString shown;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_MASTER_SETTINGS));
        d.Click(IDOK);
    });
    driver.Expect(DialogId(2131), [&](DialogDriver& d) {
        auto* grid = dynamic_cast<CGridControl*>(d.Item(CDlgWfCreatorContentMaster::IDC_GRID));
        if (grid)
            shown = grid->GetCellText(1, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_EQ(shown, CString(L"order_no"));
    EXPECT_EQ(scope.host.savedText, untouched);
}

// Main metadata chosen away (是) and back gives back the main table's key
// and every detail key's parameter name as they stood when the page left
// it: the save is the save of the edit made before the detour alone.
TEST(DlgWfCreatorContent, MainMetadataChosenBackKeepsTheEditsMadeBeforeTheDetour)
{
    const std::string text = wfcreator_testing::ExampleText("qvwc_order_approval.xml");
    const struct {
        const char* edit;
        std::function<void(DialogDriver&)> steps;
    } cases[] = {
        {"fill mode 全部填充", [](DialogDriver& d) { d.Select(PageControlId(kContentPage, 2001), 0); }},
        {"main key", [](DialogDriver& d) { d.Select(PageControlId(kContentPage, 2000), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const std::string edited = CreatorSaved(text, c.steps);
        MessageBoxHook boxes;
        const std::string detour = CreatorSaved(text, [&](DialogDriver& d) {
            c.steps(d);
            wfcreator_testing::g_host->picks = {{L"qvd_customers", L"客户"}, {L"qvd_orders", L"销售订单"}};
            for (int pick = 0; pick < 2; ++pick) {
                boxes.Expect(L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？", IDYES);
                d.Click(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_SELECT_METADATA));
            }
        });
        EXPECT_EQ(detour, edited);
    }
}

namespace {

// The example's detail table and its key, as stored.
const char* const kDetailKeyAsStored = "FileName=\"qvd_order_lines\"></ov:KnVolumeDataXmlResolver>\n"
                                       "\t\t\t</ov:Resolver>\n"
                                       "\t\t\t<ov:Record>\n"
                                       "\t\t\t\t<ov:Key NickName=\"order_no\" ParamName=\"order_no\"></ov:Key>";

} // namespace

// The main metadata chosen away (是), the detail key's parameter named after
// a field of the metadata on the way (从表设置, OK, with or without 应用),
// and the metadata chosen back: the key names what the run held there.
TEST(DlgWfCreatorContent, MainMetadataChosenBackGivesBackTheDetailKeysItHeld)
{
    const std::string text = wfcreator_testing::ExampleText("qvwc_order_approval.xml");
    ASSERT_NE(text.find(kDetailKeyAsStored), std::string::npos);
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied on the way" : "in one go");
        HostScope scope(text);
        MessageBoxHook boxes;
        ModalDriver driver;
        driver.Expect(kCreator, [&](DialogDriver& d) {
            wfcreator_testing::g_host->picks = {{L"qvd_customers", L"客户"}, {L"qvd_orders", L"销售订单"}};
            boxes.Expect(L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？", IDYES);
            d.Click(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_SELECT_METADATA));
            d.Click(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_DETAIL_SETTINGS));
            if (apply)
                d.Click(IDC_APPLY_CHANGES);
            boxes.Expect(L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？", IDYES);
            d.Click(PageControlId(kContentPage, CDlgWfCreatorContent::IDC_SELECT_METADATA));
            d.Click(IDOK);
        });
        driver.Expect(DialogId(CDlgWfCreatorContentDetail::IDD), [&](DialogDriver& d) {
            platform::testing::EditGridCell(d, CDlgWfCreatorContentDetail::IDC_GRID, 1, 2, L"客户名称");
            d.Click(IDOK);
        });
        EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
        EXPECT_NE(scope.host.savedText.find(kDetailKeyAsStored), std::string::npos) << scope.host.savedText;
    }
}
