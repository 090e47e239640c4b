// The workflow page: the definition picked through the host, the button
// caption and prefix, and its check before a save.

#include <gtest/gtest.h>

#include "designers/metadata/PageFixture.h"
#include "designers/module/DlgModuleWKF.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "host/HostCallbacks.h"
#include "model/DevicesForm.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/ModuleHost.h"

using namespace platform::testing;

namespace {

// Runs the workflow page offscreen inside a small host dialog and checks what its edits leave in
// the form. SetUp installs Pick and Name as the host's callbacks on the module object. RunPage
// shows the page, hands the test body a driver for it and closes the host, and the tests then
// compare form.m_MainTable. g_host carries data both ways: a test sets choose, and Pick leaves
// kindAsked for it to read.
enum : int { IDC_DEFINITION = 2004, IDC_CAPTION = 2005, IDC_PREFIX = 2006, IDC_PICK = 2007 };

struct WorkflowHost {
    int kindAsked = 0;
    bool choose = true;
};
WorkflowHost g_host;

// Answers as the reference host: the id, then the display name.
bool Pick(CWnd*, HostContext, int kind, const CString&, CString& id, CString& name, CString& extra)
{
    // Noted before the refusal below, so a cancelled pick still shows which kind the page asked
    // for.
    g_host.kindAsked = kind;
    if (!g_host.choose)
        return false;
    host::AnswerPick(L"qvwr_order_approval", L"订单审批", id, name, extra);
    return true;
}

bool Name(HostContext, const CString& id, CString& name)
{
    // One id resolves and others leave name untouched, so a display name shown after Refresh
    // proves that the page passed on the id it had kept.
    if (id != CString(L"qvwr_order_approval"))
        return false;
    name = L"订单审批";
    return true;
}

class WorkflowPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // g_host outlives a single test; without this the choose = false of one test would carry
        // over to the next.
        g_host = WorkflowHost();
        CModuleObject* module = GetModuleObject();
        module->m_pfnPickObject = DevicesForm::ToHostProc(&Pick);
        module->m_pfnGetObjectName = DevicesForm::ToHostProc(&Name);
    }
    void TearDown() override { ResetModuleObject(); }

    // The expectation is registered before DoModal, which returns only once the dialog has ended,
    // so the body runs inside that call while page and host are still alive.
    void RunPage(const std::function<void(DialogDriver&, CDlgModuleWKF&)>& inside)
    {
        CDlgModuleWKF page(&form);
        metadata_pages_testing::CPageHost host(page, CDlgModuleWKF::IDD);
        driver.Expect(DialogId(metadata_pages_testing::kPageHostId), [&](DialogDriver& d) {
            page.Refresh();
            DialogDriver pageDriver(page);
            inside(pageDriver, page);
            // Copied while the dialog is still up, because the tests look at the caption after the
            // click below has ended it.
            caption = d.Caption();
            // The run ends in a cancel, yet the tests expect the edits in form: the page writes
            // them there without waiting for an OK.
            d.Click(IDCANCEL);
        });
        host.DoModal();
    }

    DevicesForm::CDevicesForm form;
    ModalDriver driver;
    MessageBoxHook boxes;
    CString caption;
};

} // namespace

TEST_F(WorkflowPage, PickedDefinitionAndTextsReachTheMainTable)
{
    // Only the prefix is preset; the caption 发起 expected below is what the page shows when the
    // test sets none.
    form.m_MainTable.m_strWfPrefix = L"WF";
    RunPage([&](DialogDriver& d, CDlgModuleWKF& page) {
        EXPECT_EQ(d.Text(IDC_CAPTION), CString(L"发起"));
        EXPECT_EQ(d.Text(IDC_PREFIX), CString(L"WF"));
        EXPECT_TRUE(d.Text(IDC_DEFINITION).IsEmpty());
        d.Click(IDC_PICK);
        EXPECT_EQ(d.Text(IDC_DEFINITION), CString(L"订单审批"));
        // Shown again from the kept id, as when the page comes back.
        d.Dialog().SetDlgItemText(IDC_DEFINITION, L"");
        page.Refresh();
        EXPECT_EQ(d.Text(IDC_DEFINITION), CString(L"订单审批"));
        d.SetText(IDC_CAPTION, L"提交审批");
        d.SetText(IDC_PREFIX, L"OA");
    });
    EXPECT_EQ(g_host.kindAsked, 32);
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    const DevicesForm::CTable& table = form.m_MainTable;
    // The id is stored, in both fields, while the page shows the display name 订单审批.
    EXPECT_EQ(table.m_strFilePropertyName, CString(L"qvwr_order_approval"));
    EXPECT_EQ(table.m_WorkflowName.Text, CString(L"qvwr_order_approval"));
    EXPECT_FALSE(table.m_WorkflowName.NeedParse);
    EXPECT_EQ(table.m_strWorkflowCaption, CString(L"提交审批"));
    EXPECT_EQ(table.m_strWfPrefix, CString(L"OA"));
}

TEST_F(WorkflowPage, MissingDefinitionWarnsMissingCaptionFails)
{
    g_host.choose = false;
    RunPage([&](DialogDriver& d, CDlgModuleWKF& page) {
        d.Click(IDC_PICK);
        // Queued ahead of CheckData, since the box opens inside that call.
        boxes.Answer(IDOK);
        // A missing definition only warns and lets the check pass; an empty caption, further down,
        // raises an error box and fails it.
        EXPECT_TRUE(page.CheckData());
        EXPECT_EQ(boxes.Last().text, CString(L"目前还未设置流程定义名称，请在门户中设置工作流！"));
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
        // Set directly in the form, so that the check gets past the definition and the last box is
        // the one about the caption.
        form.m_MainTable.m_WorkflowName.Text = L"qvwr_order_approval";
        d.SetText(IDC_CAPTION, L"");
        boxes.Answer(IDOK);
        EXPECT_FALSE(page.CheckData());
        EXPECT_EQ(boxes.Last().text, CString(L"请设置流程按钮名称！"));
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
    });
    // The refused pick wrote no id, and setting m_WorkflowName.Text by hand did not fill this
    // field either.
    EXPECT_TRUE(form.m_MainTable.m_strFilePropertyName.IsEmpty());
}

// The definition, caption and prefix are written with the workflow operators
// and read back.
TEST_F(WorkflowPage, ChangesSurviveSaveAndReopen)
{
    form.m_strKnVolumeName = L"loomer";
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    ResetRecords records;
    SwitchWorkflowOperators(form, true, records);
    RunPage([&](DialogDriver& d, CDlgModuleWKF&) {
        d.Click(IDC_PICK);
        d.SetText(IDC_CAPTION, L"提交审批");
        d.SetText(IDC_PREFIX, L"OA");
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    // The values compared below come from the reopened form, not from the one the page edited.
    const DevicesForm::CTable table = module_testing::SavedAndReopened(form).m_MainTable;
    EXPECT_EQ(table.m_PcDetail->m_nOperatorsKind, DevicesForm::DetailWorkflowOperations);
    EXPECT_EQ(table.m_WorkflowName.Text, CString(L"qvwr_order_approval"));
    EXPECT_EQ(table.m_strFilePropertyName, CString(L"qvwr_order_approval"));
    EXPECT_EQ(table.m_strWorkflowCaption, CString(L"提交审批"));
    EXPECT_EQ(table.m_strWfPrefix, CString(L"OA"));
}
