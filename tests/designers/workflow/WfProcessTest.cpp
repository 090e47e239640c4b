// The task edit-content: its document object (how a business table's
// layout and edit mode are written, older forms, kept attributes), the
// table adder, and the designer as a user drives it (add, save, refused
// save, busy indicator, the added-info check) behind its entry point.

#include <gtest/gtest.h>

#include "designers/workflow/DlgWKFProcAdvDef.h"
#include "designers/workflow/DlgWKFProcess.h"
#include "designers/workflow/DlgWfCreatorVariable.h"
#include "designers/workflow/WfProcessControl.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/EntryPoints.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "platform/controls/GridControl.h"
#include "platform/controls/Waiting.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ListCtrl.h"
#include "tests/designers/workflow/WfTaskHost.h"

using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;
using namespace wftask_testing;

namespace {

using Dlg = CDlgWKFProcess;
using Tables = CDlgWKFProcBusinessTable;

// Gives the tests two ways in. Object() prepares the shared document object for tests that load,
// save or open the dialog themselves; Run() goes through the entry point with the host's
// callbacks, as a caller of the designer would.
class WfProcess : public ProcessHostTest {
protected:
    // Attaches the text but does not load it: a test calls Load() itself or leaves that to the
    // dialog. The reference is to the shared object, so a second call works on the same one.
    CWfProcessObject& Object(const std::string& text = std::string())
    {
        CWfProcessObject& object = *GetWfProcessObject();
        Attach(object, text);
        object.m_strKnVolumeName = L"loomer";
        return object;
    }

    // Gives 1 when the document was saved and 0 when nothing was; an empty text opens the designer
    // on a new document.
    int Run(const std::string& text)
    {
        return ShowWfProcessDlg(L"审批", text, nullptr, nullptr, &Save, nullptr, nullptr, nullptr, &Pick, &Name, &Fetch,
                                L"loomer");
    }
};

// A layout and edit mode as the form holds them, and the attributes that must follow the table's
// tag name.
struct TableCase {
    int layout;
    int editMode;
    const char* attributes;
};

TEST_F(WfProcess, LayoutAndEditModeGiveUpdateModeAndIsFix)
{
    // Layouts 0, 1 and 2 are written as Table, Normal and None, edit modes 0 and 1 as Insert and
    // Update. UpdateMode appears only with Update: Merge for layout 0, OneRow for layout 2. IsFix
    // appears for layouts 0 and 1 and not for 2.
    const TableCase cases[] = {
        {2, 1, "ListStyle=\"None\" Action=\"Update\" UpdateMode=\"OneRow\">"},
        {0, 1, "ListStyle=\"Table\" Action=\"Update\" UpdateMode=\"Merge\" IsFix=\"true\">"},
        {1, 0, "ListStyle=\"Normal\" Action=\"Insert\" IsFix=\"true\">"},
        {2, 0, "ListStyle=\"None\" Action=\"Insert\">"},
    };
    CWfProcessObject& object = Object();
    for (const TableCase& c : cases) {
        DevicesForm::CTableProcess table;
        table.m_Meta.m_strName = L"qvd_orders";
        table.m_nProcessLayout = c.layout;
        table.m_nEditMode = c.editMode;
        // Replaces the whole list, so the saved text holds only the table of this case.
        GetDevicesForm()->m_vecProcessTables = {table};
        const std::string text = object.Save();
        // The match starts at the tag and ends at its bracket, so a surplus attribute fails as
        // well as a missing one.
        EXPECT_NE(std::string::npos, text.find(std::string("<ov:Table ") + c.attributes)) << text;
    }
}

TEST_F(WfProcess, AnOlderDocumentLoadsMarkedAndSavesInTheCurrentForm)
{
    CWfProcessObject& object = Object(ExampleMetadata("qvwe_order_approval"));
    ASSERT_TRUE(object.Load());
    const DevicesForm::CDevicesForm& form = *GetDevicesForm();
    // Loading alone sets the mark, before any edit, because saving will change the form of the
    // text.
    EXPECT_TRUE(form.m_bNeedsSave);
    EXPECT_EQ(DevicesForm::FillMainOnly, form.m_MainTable.m_nFillMode);
    ASSERT_EQ(1u, form.m_vecProcessTables.size());
    // The caption and the fields come from the document that the table refers to, so the reference
    // was followed during the load.
    EXPECT_EQ(CString(L"名称 qvd_orders"), form.m_vecProcessTables[0].m_Meta.m_strCaption);
    EXPECT_FALSE(form.m_vecProcessTables[0].m_Meta.m_vecFields.empty());
    ASSERT_EQ(1u, form.m_vecAddedInfoTables.size());
    EXPECT_EQ(1u, form.m_vecAddedInfoTables[0].m_vecAssociationValues.size());
    EXPECT_EQ(1u, form.m_vecVariables.size());

    const std::string saved = object.Save();
    // Covers each kind of content in turn: fill mode, table, reference, default value, script, key
    // and variable. A new table with layout Table and Update would get Merge and IsFix; this one
    // keeps the OneRow it was read with.
    for (const char* part :
         {"<ov:FillMode>MainOnly</ov:FillMode>",
          // How the table is updated stays as read while its layout and
          // edit mode do.
          "ListStyle=\"Table\" Action=\"Update\" UpdateMode=\"OneRow\">",
          "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\">",
          "<ov:DefaultValue NeedParse=\"true\" SQLInject=\"true\" NickName=\"remark\">${user}</ov:DefaultValue>",
          "<ov:Script Type=\"Javascript\">approval.js</ov:Script>", "<ov:Key NickName=\"order_no\">",
          "<ov:ActivitiVariable Name=\"approver\">"})
        EXPECT_NE(std::string::npos, saved.find(part)) << part << "\n" << saved;
    // The older element must be gone, not written next to the current one.
    EXPECT_EQ(std::string::npos, saved.find("SingleKnXmlMetaData"));
}

TEST_F(WfProcess, KeptAttributesComeBackAndNoColumnCountIsInvented)
{
    CWfProcessObject& object = Object(
        "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table ListStyle=\"None\" Action=\"Insert\">"
        "<ov:SingleSchemaMetaData TableName=\"orders\" SearchCtrlMethod=\"m\" JsonDataType=\"Object\">"
        "<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc><ov:Scheme>"
        "<ov:KnVolumeLoomerDataXml KnVolumeName=\"x\" FileName=\"qvd_orders\"/></ov:Scheme></ov:SingleSchemaMetaData>"
        "<ov:TableResolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"x\" FileName=\"qvd_orders\"/></ov:TableResolver>"
        "</ov:Table></ov:Orvex>");
    ASSERT_TRUE(object.Load());
    // Both references are already in the current form, so the load leaves the document unmarked.
    EXPECT_FALSE(GetDevicesForm()->m_bNeedsSave);
    const std::string saved = object.Save();
    // The bracket after JsonDataType closes the match, so an added column count would make it
    // fail.
    EXPECT_NE(
        std::string::npos,
        saved.find("<ov:SingleSchemaMetaData TableName=\"orders\" SearchCtrlMethod=\"m\" JsonDataType=\"Object\">"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<ov:Content>订单</ov:Content>"));
    // The saved text reads back.
    CWfProcessObject again;
    // This object gets no volume name; the saved elements carry their own.
    Attach(again, saved);
    EXPECT_TRUE(again.Load());
}

TEST_F(WfProcess, TheAdderRefusesADuplicateAndNamesAFieldWithoutDisplayName)
{
    Object();
    CWfProcessControl control;
    // The control works directly on the shared form through this pointer, so the tables it adds
    // are seen there.
    control.m_pForm = GetDevicesForm();
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    CString id, name, error;
    // The last argument chooses the list: true adds to the business tables, false to the
    // added-info tables.
    ASSERT_TRUE(control.AddTable(nullptr, id, name, error, true));
    // The reference points into the list and is used only before the next AddTable() call, since a
    // growing vector would invalidate it.
    const DevicesForm::CTableProcess& table = control.m_pForm->m_vecProcessTables.back();
    // Both lists have two entries, so the field without a display name still gets one and the
    // lists stay in step.
    EXPECT_EQ(2, table.m_Meta.m_DisplayNames.GetSize());
    EXPECT_EQ(2, table.m_Meta.m_NickNames.GetSize());
    EXPECT_EQ(CString(L"t_leave"), table.m_strDbTableName);
    EXPECT_TRUE(table.m_Meta.m_vecFields[0].IsKey);
    // The host offers the same document again, and now the list already holds it.
    EXPECT_FALSE(control.AddTable(nullptr, id, name, error, true));
    EXPECT_EQ(CString(L"元数据已经存在，请重新选择。"), error);
    // The same document is allowed once among the added-info tables.
    EXPECT_TRUE(control.AddTable(nullptr, id, name, error, false));
}

TEST_F(WfProcess, ANewBusinessTableIsAddedAndSavedWhileTheBusyIndicatorShowedDuringLoad)
{
    Object(ExampleMetadata("qvwe_order_approval"));
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    Dlg dialog;
    dialog.SetTitle(L"修改 审批");
    CString busyLabel;
    // The host is asked for a name while the dialog loads its data, which makes this callback the
    // moment to catch the indicator. The label is copied because it is checked only after the
    // dialog has closed.
    host.onName = [&] {
        if (dialog.GetBusyIndicator() && dialog.GetBusyIndicator()->IsShown())
            busyLabel = dialog.GetBusyIndicator()->GetLabelCaption();
    };
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        // The star is there before the first click: the older document was marked by its load.
        EXPECT_EQ(CString(L"修改 审批*"), d.Caption());
        d.Click(PageControlId(Tables::IDD, Tables::IDC_ADD));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.WasSaved());
    EXPECT_EQ(CString(L"正在加载数据..."), busyLabel);
    EXPECT_EQ(WorkflowSaveProcess, host.savedKind);
    // The example's own table is written with ListStyle="Table", so this match can only come from
    // the added one. It shows what a new table starts with: layout None and Update with OneRow.
    EXPECT_NE(std::string::npos,
              host.savedText.find("<ov:Table ListStyle=\"None\" Action=\"Update\" UpdateMode=\"OneRow\">"))
        << host.savedText;
}

TEST_F(WfProcess, ARefusedSaveShowsTheHostsTextAndNothingSavedGivesZero)
{
    host.pickId = L"qvd_orders";
    host.pickName = L"销售订单";
    // A negative result is a refusal: the dialog shows the host's text and stays open.
    host.saveResult = -1;
    MessageBoxHook boxes;
    boxes.Expect(L"资源库只读，不能保存。", IDOK);
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"新建 任务编辑内容配置"), d.Caption());
        d.Click(PageControlId(Tables::IDD, Tables::IDC_ADD));
        d.Click(IDOK);
        // Still open with the new table.
        EXPECT_TRUE(d.IsEnabled(PageControlId(Tables::IDD, Tables::IDC_REMOVE)));
        // With 0 the second OK closes the dialog without a message, yet it does not count as
        // saved, so Run() gives 0.
        host.saveResult = 0;
        d.Click(IDOK);
    });
    EXPECT_EQ(0, Run(""));
    // The host was asked twice, once for the refusal and once for the result 0.
    EXPECT_EQ(2, host.saves);
}

TEST_F(WfProcess, AnAddedInfoTableWithoutValuesIsRefusedFromAnyTab)
{
    // The check looks at the form, not at what the added-info tab shows, so
    // no document with an empty record (which no reader takes) is written.
    using AddInfo = CDlgWKFProcAddInfo;
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    MessageBoxHook boxes;
    boxes.Expect(L"选择了元数据，至少要设置一个关联信息！", IDOK);
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        ClickTab(d, Dlg::IDC_TABS, 1);
        d.Click(PageControlId(AddInfo::IDD, AddInfo::IDC_ADD));
        // Goes back to the first tab, so OK is pressed while the incomplete table is out of sight.
        ClickTab(d, Dlg::IDC_TABS, 0);
        d.Click(IDOK);
        // The refused OK has brought the added-info tab forward, which is also what lets the
        // script go on to add the value there.
        EXPECT_EQ(1, static_cast<CTabCtrl*>(d.Item(Dlg::IDC_TABS))->GetCurSel());
        d.Click(PageControlId(AddInfo::IDD, AddInfo::IDC_ADD_VALUE));
        d.Click(IDOK);
    });
    // Opens from inside the main dialog's script, when a value is added, so it must be registered
    // before Run() starts.
    driver.Expect(DialogId(CDlgWKFProcAdvDef::IDD), [](DialogDriver& d) {
        EXPECT_EQ(CString(L"关联信息设置"), d.Caption());
        d.SetText(CDlgWKFProcAdvDef::IDC_VALUE, L"${id}");
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Run(""));
    // The script typed only the value ${id}; the key's name came from the dialog itself.
    EXPECT_NE(std::string::npos, host.savedText.find("<ov:Key NickName=\"id\">")) << host.savedText;
}

TEST_F(WfProcess, AVariableAddedOnTheThirdTabIsSavedAndShownAgainOnReopen)
{
    using Variables = CDlgWfCreatorVariable;
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"变量设置"), static_cast<CTabCtrl*>(d.Item(Dlg::IDC_TABS))->GetItemText(2));
        ClickTab(d, Dlg::IDC_TABS, 2);
        d.Click(PageControlId(Variables::IDD, Variables::IDC_ADD));
        d.Click(IDOK);
    });
    // The same variable dialog as in the creator designer, opened here from the third tab.
    driver.Expect(DialogId(2149), [](DialogDriver& d) {
        d.SetText(2219, L"approver");
        d.SetText(2005, L"manager");
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Run(""));
    EXPECT_NE(std::string::npos, host.savedText.find("<ov:ActivitiVariable Name=\"approver\">")) << host.savedText;

    // Reopened, the variable is on the third tab and saves again unchanged.
    const std::string first = host.savedText;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        ClickTab(d, Dlg::IDC_TABS, 2);
        auto* grid = static_cast<CGridControl*>(d.Item(PageControlId(Variables::IDD, Variables::IDC_GRID)));
        // The header and one variable make two rows, so the variable is in row 1, with its name in
        // column 1 and its value in column 2.
        ASSERT_EQ(2, grid->GetRowCount());
        EXPECT_EQ(CString(L"approver"), grid->GetCellText(1, 1));
        EXPECT_EQ(CString(L"manager"), grid->GetCellText(1, 2));
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Run(first));
    // Equality of the whole text: opening and saving an unedited document must not change a
    // character.
    EXPECT_EQ(first, host.savedText);
}

TEST_F(WfProcess, ATableIsRemovedOnlyAfterYes)
{
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        const int list = PageControlId(Tables::IDD, Tables::IDC_TABLES);
        d.Click(PageControlId(Tables::IDD, Tables::IDC_ADD));
        // The loaded document has one table, so the added one makes two.
        EXPECT_EQ(2, static_cast<CListCtrl*>(d.Item(list))->GetItemCount());
        // Index 1 is the last entry, so it can move up but not down.
        platform::testing::ClickListItem(d, list, 1);
        EXPECT_TRUE(d.IsEnabled(PageControlId(Tables::IDD, Tables::IDC_UP)));
        EXPECT_FALSE(d.IsEnabled(PageControlId(Tables::IDD, Tables::IDC_DOWN)));
        // Answered with no, the question must leave both tables in the list; the same click
        // answered with yes then removes one.
        boxes.Expect(L"删除时将连同该对象的相关设置一并删除，确定要删除该对象吗？", IDNO);
        d.Click(PageControlId(Tables::IDD, Tables::IDC_REMOVE));
        EXPECT_EQ(2, static_cast<CListCtrl*>(d.Item(list))->GetItemCount());
        boxes.Expect(L"删除时将连同该对象的相关设置一并删除，确定要删除该对象吗？", IDYES);
        d.Click(PageControlId(Tables::IDD, Tables::IDC_REMOVE));
        EXPECT_EQ(1, static_cast<CListCtrl*>(d.Item(list))->GetItemCount());
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Run(ExampleMetadata("qvwe_order_approval")));
    // The removed table must leave no trace in the saved text, while the table from the loaded
    // document is still written.
    EXPECT_EQ(std::string::npos, host.savedText.find("qvd_leave")) << host.savedText;
    EXPECT_NE(std::string::npos, host.savedText.find("<ov:Table ")) << host.savedText;
}

TEST_F(WfProcess, AnUnreadableDocumentOpensInTheCodeViewAndSavesNothing)
{
    // The text breaks off inside a tag, so it cannot be parsed at all.
    Object("<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table ListStyle=\"None\"");
    MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    Dlg dialog;
    // No script is registered for this dialog: it ends with IDCANCEL by itself after the message.
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(dialog.IsViewSource());
    // The code view shows the text exactly as it was attached, so nothing the user had is lost.
    EXPECT_EQ(GetWfProcessObject()->m_strXml, dialog.GetXmlText());
    EXPECT_EQ(0, host.saves);
}

} // namespace
