// The tree page of a tree form as a person uses it inside the designer:
// it shows the tree settings of the document, every change marks the
// document modified (so closing asks), and what was changed is saved and
// reads back.

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleOther.h"
#include "designers/module/DlgModuleTreePage.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/ModuleHost.h"

using designer_testing::ModuleFixture;
using module_testing::DesignerHost;
using module_testing::ModuleHost;
using platform::testing::ClickNavigationItem;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// The form a saved text reads back into.
DevicesForm::CDevicesForm Reload(const std::string& text)
{
    DevicesForm::CDevicesForm form;
    ModuleHost host;
    CModuleObject object;
    host.Attach(object, form);
    object.m_strXml = text;
    EXPECT_TRUE(object.Load());
    return form;
}

// What a save needs that the test host does not give: the caption of the
// metadata document (the host's name callback) and the connection.
void MakeSaveable(DialogDriver& d)
{
    GetDevicesForm()->m_MainTable.m_Meta.m_strCaption = L"部门";
    if (auto* source = dynamic_cast<CDataCacheDialog*>(
            platform::testing::FindEmbeddedPage(d.Dialog(), IDD_MODULE_TREE_DATA.value)))
        source->UpdateControls();
    d.Select(IDC_MODULE_CONNECTION, 0);
}

} // namespace

TEST(TreePage, ItemsAndKindsOfTheDetailOperations)
{
    struct Case {
        int kind;
        int item;
    } cases[] = {{1, 0}, {4, 1}, {5, 0}, {8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TreeDetailOperationsItem(c.kind), c.item) << c.kind;
    EXPECT_EQ(TreeDetailOperationsKind(0), 5);
    EXPECT_EQ(TreeDetailOperationsKind(1), 4);
}

TEST(TreePage, EveryChangeMarksTheDocumentAndIsSaved)
{
    DesignerHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnTreePcPage");
        DialogDriver page = d.Page(IDD_MODULE_TREE_PAGE.value);
        // The document's settings; a new caption falls back to its default.
        EXPECT_TRUE(page.IsChecked(IDC_TREE_PAGE_SHOW_ROOT));
        EXPECT_FALSE(page.IsChecked(IDC_TREE_PAGE_SHOW_UP_DOWN));
        EXPECT_EQ(page.Text(IDC_TREE_PAGE_ROOT_CAPTION), L"新建根节点");
        EXPECT_EQ(page.Text(IDC_TREE_PAGE_CHILD_CAPTION), L"加子部门");
        EXPECT_EQ(page.Text(IDC_TREE_PAGE_OPERATIONS), L"常规操作");

        const CString opened = d.Caption();
        EXPECT_NE(opened.Right(1), L"*");
        page.Click(IDC_TREE_PAGE_SHOW_UP_DOWN);
        EXPECT_EQ(d.Caption(), opened + L"*");
        EXPECT_TRUE(d.IsEnabled(IDC_MODULE_APPLY));

        page.Click(IDC_TREE_PAGE_SHOW_ROOT);
        page.SetText(IDC_TREE_PAGE_CHILD_CAPTION, L"新建科室");
        page.SetText(IDC_TREE_PAGE_ROOT_CAPTION, L"");
        page.Select(IDC_TREE_PAGE_OPERATIONS, 1);
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_PcDetail->m_nOperatorsKind, 4);
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_strNewRootCaption, L"");
        MakeSaveable(d);
        d.Close();
    });
    boxes.Expect(L"是否保存对【部门树】的更改？", IDYES);
    EXPECT_EQ(1, host.Run(L"部门树", ModuleFixture("form-tree.xml")));
    ASSERT_EQ(1, host.saves);

    const DevicesForm::CDevicesForm saved = Reload(host.savedText);
    EXPECT_FALSE(saved.m_MainTable.m_bShowNewRootButton);
    EXPECT_TRUE(saved.m_MainTable.m_bShowUpDownButton);
    EXPECT_EQ(saved.m_MainTable.m_strNewChildCaption, L"新建科室");
    EXPECT_EQ(saved.m_MainTable.m_PcDetail->m_nOperatorsKind, 4);
}

TEST(TreePage, RegularOperationsOfATreeAreStoredAsFive)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnTreePcPage");
        DialogDriver page = d.Page(IDD_MODULE_TREE_PAGE.value);
        page.Select(IDC_TREE_PAGE_OPERATIONS, 1);
        page.Select(IDC_TREE_PAGE_OPERATIONS, 0);
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_PcDetail->m_nOperatorsKind, 5);
        d.Close();
    });
    MessageBoxHook boxes;
    boxes.Expect(L"是否保存对【部门树】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"部门树", ModuleFixture("form-tree.xml")));
}

// A tree's document has no place for forbidden pages: "其他设置" shows the
// page boxes of a tree form disabled, since a page ticked there would be
// lost on save while its consequence (forbidding the update page empties
// the tree's operations) would be saved without it. Confirming the dialog
// changes nothing.
TEST(TreePage, OtherSettingsOfATreeOfferNoPageToForbid)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        const CString opened = d.Caption();
        driver.Expect(DialogId(CDlgModuleOther::IDD), [](DialogDriver& other) {
            for (const int box : {2037, 2206, 2013, 2014, 2015}) {
                EXPECT_TRUE(other.IsVisible(box)) << box;
                EXPECT_FALSE(other.IsEnabled(box)) << box;
            }
            other.Click(IDOK);
        });
        d.Click(IDC_MODULE_OTHER_SETTINGS);
        EXPECT_EQ(d.Caption(), opened);
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_PcDetail->m_nOperatorsKind, 1);
        d.Close();
    });
    EXPECT_EQ(0, host.Run(L"部门树", ModuleFixture("form-tree.xml")));
}
