// The workflow designers show their texts whole: the creator's key-field
// dialogs, and every tab of the task edit-content designer.

#include <gtest/gtest.h>

#include "DialogLayout.h"
#include "designers/workflow/DlgWKFProcess.h"
#include "designers/workflow/DlgWfCreator.h"
#include "designers/workflow/DlgWfCreatorContentDetail.h"
#include "designers/workflow/DlgWfCreatorContentMaster.h"
#include "frame/EntryPoints.h"
#include "frame/SingleInstances.h"
#include "frame/WfCreatorDesigner.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/TabCtrl.h"
#include "tests/designers/workflow/WfCreatorHost.h"
#include "tests/designers/workflow/WfTaskHost.h"

using namespace wftask_testing;
using dialog_layout::ExpectWhole;
using dialog_layout::ExpectWholeWhileOpen;
using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

// Measures workflow dialogs on screen and expects their texts to show whole. The two key-field
// dialogs are built directly on a local form and handed to a helper that checks them while open.
// The tabbed designers run modally through their entry points, so each test registers a handler
// with the driver before the launch; the handler clicks through the tabs, checks each one and ends
// the dialog, which lets the launch call return.
TEST(WorkflowDialogLayout, MasterKeySettingsShowTheAuditFieldsBoxWhole)
{
    DevicesForm::CDevicesForm form;
    // The form is declared before the dialog that takes its address, so it is destroyed after it.
    CDlgWfCreatorContentMaster dialog(nullptr, &form);
    ExpectWholeWhileOpen(dialog);
}

TEST(WorkflowDialogLayout, DetailTablesShowEveryKeyColumn)
{
    DevicesForm::CDevicesForm form;
    CDlgWfCreatorContentDetail dialog(nullptr, &form);
    ExpectWholeWhileOpen(dialog);
}

// Resets the process object and the devices form on both sides of a test, so no state passes
// between tests through them. The base fixture is set up first and torn down last, so both resets
// run inside its lifetime.
class WorkflowDesignerLayout : public TaskHostTest {
protected:
    void SetUp() override
    {
        TaskHostTest::SetUp();
        ResetWfProcessObject();
        ResetDevicesForm();
    }
    void TearDown() override
    {
        ResetWfProcessObject();
        ResetDevicesForm();
        TaskHostTest::TearDown();
    }
};

TEST_F(WorkflowDesignerLayout, EveryTabOfTheEditContentDesignerFits)
{
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [&](DialogDriver& d) {
        auto* tabs = static_cast<CTabCtrl*>(d.Item(CDlgWKFProcess::IDC_TABS));
        for (int tab = 0; tab < tabs->GetItemCount(); ++tab) {
            ClickTab(d, CDlgWKFProcess::IDC_TABS, tab);
            // Tabs count from 0, so a failure on the third tab is labelled "tab 2".
            ExpectWhole(d.Dialog(), ("tab " + std::to_string(tab)).c_str());
        }
        // Without this the modal loop would go on and the launch call below would not return.
        d.Dialog().EndDialog(IDCANCEL);
    });
    ShowWfProcessDlg(L"审批", "", nullptr, nullptr, &Save, nullptr, nullptr, nullptr, &Pick, &Name, &Fetch, L"loomer");
}

namespace {

// Checks every tab of the designer whose tab control is `tabs`, then ends it.
void CheckEveryTab(DialogDriver& d, int tabs)
{
    auto* control = static_cast<CTabCtrl*>(d.Item(tabs));
    for (int tab = 0; tab < control->GetItemCount(); ++tab) {
        ClickTab(d, tabs, tab);
        ExpectWhole(d.Dialog(), ("tab " + std::to_string(tab)).c_str());
    }
    d.Dialog().EndDialog(IDCANCEL);
}

} // namespace

TEST(WorkflowDialogLayout, EveryTabOfTheCreatorDesignerFits)
{
    wfcreator_testing::HostScope scope;
    ModalDriver driver;
    // The handler runs inside the launch call below, while scope and driver are still alive.
    driver.Expect(DialogId(CDlgWfCreator::IDD), [](DialogDriver& d) { CheckEveryTab(d, CDlgWfCreator::IDC_TABS); });
    RunWfCreatorDesigner(L"新建 流程创建器");
}
