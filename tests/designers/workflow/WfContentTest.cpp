// The task read-only content: its document object (older forms, kept
// attributes, unreadable text), the table adder and the designer as a user
// drives it (add, save, refused save, busy indicator, excluded fields).

#include <gtest/gtest.h>

#include "designers/workflow/DlgWfContent.h"
#include "designers/workflow/DlgWfContentExcept.h"
#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "platform/controls/Waiting.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "tests/designers/workflow/WfTaskHost.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using namespace wftask_testing;

namespace {

using Dlg = CDlgWfContent;

std::string Document(const std::string& tables)
{
    return "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">" + tables + "</ov:Orvex>";
}

class WfContent : public TaskHostTest {
protected:
    // Two metadata documents are registered with the host under the ids the tests load or pick. An
    // id left out, such as qvd_missing, serves as the failing lookup.
    void SetUp() override
    {
        TaskHostTest::SetUp();
        ResetWfContentObject();
        ResetDevicesForm();
        host.metadata[L"qvd_orders"] = ExampleMetadata("qvd_orders");
        host.metadata[L"qvd_leave"] = TwoFieldMetadata();
    }
    void TearDown() override
    {
        ResetWfContentObject();
        ResetDevicesForm();
        TaskHostTest::TearDown();
    }

    // Attaches the text to the shared object without loading it. Tests of the document object call
    // Load themselves, while the designer tests leave that to the dialog. With no argument the
    // text is empty, which stands for a new document.
    CWfContentObject& Object(const std::string& text = std::string())
    {
        CWfContentObject& object = *GetWfContentObject();
        Attach(object, text);
        object.m_strKnVolumeName = L"loomer";
        return object;
    }
};

TEST_F(WfContent, OlderFormsLoadMarkedAndSaveInTheCurrentForm)
{
    // The older file reference, and another reference form that names the
    // metadata too: both keep their document and are written as a scheme.
    CWfContentObject& object = Object(Document(
        "<ov:Table ListStyle=\"Table\" Action=\"List\"><ov:SingleKnXmlMetaData FileName=\"qvd_orders\" "
        "TableName=\"orders\" JsonDataType=\"Object\"><ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>"
        "<ov:Except><ov:DelField NickName=\"nope\"/><ov:DelField NickName=\"order_no\"/></ov:Except>"
        "</ov:SingleKnXmlMetaData></ov:Table>"
        "<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleXmlMetaData DataXml=\"qvd_leave\" ColumnCount=\"2\"/>"
        "</ov:Table>"));
    ASSERT_TRUE(object.Load());
    const DevicesForm::CDevicesForm& form = *GetDevicesForm();
    // The form is marked as needing a save straight after loading, although nobody has edited it,
    // because the text is in an older form than the one that would be written.
    EXPECT_TRUE(form.m_bNeedsSave);
    ASSERT_EQ(2u, form.m_vecContentTables.size());
    const auto& orders = form.m_vecContentTables[0];
    EXPECT_EQ(CString(L"名称 qvd_orders"), orders.m_Meta.m_strCaption);
    EXPECT_EQ(CString(L"订单"), orders.m_strTitle);
    // The excluded fields are listed by display name where the metadata has one: order_no shows as
    // 订单号. The name nope matches no field and is kept as it was written, so it is not lost from
    // the list.
    EXPECT_EQ(CString(L"nope,订单号"), orders.m_strTableText);
    EXPECT_FALSE(orders.m_Meta.m_vecFields.empty());
    EXPECT_EQ(2, form.m_vecContentTables[1].m_nColumnCount);

    const std::string saved = object.Save();
    // The attributes of the older element move to the current one, while its FileName goes to the
    // scheme checked below.
    EXPECT_NE(std::string::npos, saved.find("<ov:SingleSchemaMetaData TableName=\"orders\" JsonDataType=\"Object\">"))
        << saved;
    // List style Table writes no column count, and an absent flag stays
    // absent.
    EXPECT_EQ(std::string::npos, saved.find("ColumnCount=\"3\""));
    EXPECT_EQ(std::string::npos, saved.find("DisableAutoDetailLink"));
    EXPECT_NE(std::string::npos, saved.find("KnVolumeName=\"loomer\" FileName=\"qvd_orders\""));
    EXPECT_NE(std::string::npos, saved.find("KnVolumeName=\"loomer\" FileName=\"qvd_leave\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("ColumnCount=\"2\""));
    // A reference that was not understood would leave a scheme without a file name, so an empty
    // one must not appear for either table.
    EXPECT_EQ(std::string::npos, saved.find("FileName=\"\""));
}

TEST_F(WfContent, AFieldWithoutDisplayNameIsAddedUnderItsNickName)
{
    GetDevicesForm();
    CWfContentControl control;
    control.m_pForm = GetDevicesForm();
    Object();
    // Sets what the host's picker answers. AddTable asks the host for the document, so no window
    // is needed and the parent can be null.
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    CString id, name, error;
    ASSERT_TRUE(control.AddTable(nullptr, id, name, error)) << error.ToUtf8();
    const auto& meta = control.m_pForm->m_vecContentTables.back().m_Meta;
    ASSERT_EQ(2u, meta.m_vecFields.size());
    // The second field has no display name in its metadata, so its nick name days takes that
    // place. Without it the field would have nothing to be listed under.
    EXPECT_EQ(CString(L"days"), meta.m_vecFields[1].DisplayName);
    EXPECT_EQ(2, meta.m_DisplayNames.GetSize());
    // The same document again is refused before anything is fetched.
    EXPECT_FALSE(control.AddTable(nullptr, id, name, error));
    EXPECT_EQ(CString(L"元数据已经存在，请重新选择。"), error);
    // This id is not registered with the host, so it gets past the duplicate check and fails when
    // the metadata is fetched.
    host.pickId = L"qvd_missing";
    EXPECT_FALSE(control.AddTable(nullptr, id, name, error));
    EXPECT_EQ(CString(L"获取元数据失败,请检查元数据是否存在。"), error);
    // Still the one table from the first call: neither the duplicate nor the failed fetch left a
    // half-made entry behind.
    EXPECT_EQ(1u, control.m_pForm->m_vecContentTables.size());
}

TEST_F(WfContent, AnUnreadableDocumentOpensInTheCodeView)
{
    Object("<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\"><ov:Table/></ov:Orvex>");
    MessageBoxHook boxes;
    // The answer is registered before DoModal because the box comes up inside that call. No dialog
    // driver is set up, so the dialog must end by itself with IDCANCEL.
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    Dlg dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(dialog.IsViewSource());
    // The code view receives the text exactly as the object holds it, so the user can repair what
    // could not be read.
    EXPECT_EQ(GetWfContentObject()->m_strXml, dialog.GetXmlText());
}

TEST_F(WfContent, ANewTableIsAddedAndSavedWhileTheBusyIndicatorShowsDuringLoad)
{
    Object(Document("<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:Scheme>"
                    "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/></ov:Scheme>"
                    "</ov:SingleSchemaMetaData></ov:Table>"));
    Dlg dialog;
    CString busyLabel;
    // The host calls this when it is asked for a name, which happens while the dialog loads. That
    // is the moment to look at the indicator, since it is gone again by the time DoModal returns.
    // The pointer is tested first because it may be null.
    host.onName = [&] {
        if (dialog.GetBusyIndicator() && dialog.GetBusyIndicator()->IsShown())
            busyLabel = dialog.GetBusyIndicator()->GetLabelCaption();
    };
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    dialog.SetTitle(L"修改 审批");
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 审批"), d.Caption());
        // Apply stays disabled until there is a change, even though a table has been loaded.
        // Adding one then puts the asterisk in the caption.
        EXPECT_FALSE(d.IsEnabled(IDC_APPLY_CHANGES));
        d.Click(Dlg::IDC_ADD);
        EXPECT_EQ(CString(L"修改 审批*"), d.Caption());
        EXPECT_EQ(CString(L"请假"), d.Text(Dlg::IDC_BUSINESS_TITLE));
        // The second field source is written as Action List. The loaded table has Action Detail,
        // so the List found in the saved text comes from this choice.
        d.Select(Dlg::IDC_FIELD_SOURCE, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(L"正在执行数据初始化..."), busyLabel);
    EXPECT_EQ(nullptr, dialog.GetBusyIndicator());
    EXPECT_EQ(WorkflowSaveContent, host.savedKind);
    EXPECT_NE(std::string::npos, host.savedText.find("<ov:Table ListStyle=\"None\" Action=\"List\">"));
    EXPECT_NE(std::string::npos, host.savedText.find("FileName=\"qvd_leave\""));
    EXPECT_NE(std::string::npos, host.savedText.find("<ov:Content>请假</ov:Content>"));
}

TEST_F(WfContent, ARefusedSaveShowsTheHostsTextAndKeepsTheEdits)
{
    Object();
    host.pickId = L"qvd_orders";
    host.pickName = L"销售订单";
    host.saveResult = -1;
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        // With no table yet, the dialog's own check refuses the save and shows its box. The host
        // is not asked, so this click is missing from the count of saves at the end.
        d.Click(IDOK);
        EXPECT_EQ(1, boxes.Count());
        d.Click(Dlg::IDC_ADD);
        // Now the host refuses, first for OK and then for Apply. OK must not close the dialog in
        // that case, otherwise the clicks after it would have no window to act on.
        d.Click(IDOK);
        d.Click(IDC_APPLY_CHANGES);
        // Still open with the table and the mark.
        EXPECT_EQ(CString(L"销售订单"), d.Text(Dlg::IDC_BUSINESS_TITLE));
        EXPECT_TRUE(d.IsEnabled(IDC_APPLY_CHANGES));
        host.saveResult = 1;
        d.Click(IDC_APPLY_CHANGES);
        EXPECT_FALSE(d.IsEnabled(IDC_APPLY_CHANGES));
        // After the successful Apply nothing is unsaved, so Cancel closes without a further box.
        // DoModal still reports IDCANCEL, although the document was saved.
        d.Click(IDCANCEL);
    });
    // The boxes are listed in the order they will appear: one from the empty check, then one for
    // each of the two refusals by the host.
    boxes.Expect(L"元数据不能为空！", IDOK);
    boxes.Expect(L"资源库只读，不能保存。", IDOK);
    boxes.Expect(L"资源库只读，不能保存。", IDOK);
    Dlg dialog;
    dialog.SetTitle(L"新建 任务只读内容配置");
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // Two refused attempts and one accepted make three.
    EXPECT_EQ(3, host.saves);
}

TEST_F(WfContent, ExcludedFieldsArePickedAndWritten)
{
    Object();
    host.pickId = L"qvd_leave";
    host.pickName = L"请假";
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [](DialogDriver& d) {
        d.Click(Dlg::IDC_ADD);
        // This click opens the second dialog and returns once that is closed. The expectation
        // registered below runs inside it, so the text checked next already holds the field picked
        // there.
        d.Click(Dlg::IDC_SELECT_EXCEPT);
        EXPECT_EQ(CString(L"days"), d.Text(Dlg::IDC_EXCEPT_TEXT));
        d.Click(IDOK);
    });
    driver.Expect(DialogId(CDlgWfContentExcept::IDD), [](DialogDriver& d) {
        // Item 1 is the second field of the leave metadata, the one shown under its nick name
        // days.
        d.ToggleItemCheck(CDlgWfContentExcept::IDC_FIELDS, 1);
        d.Click(IDOK);
    });
    Dlg dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_NE(std::string::npos, host.savedText.find("<ov:DelField NickName=\"days\"></ov:DelField>"))
        << host.savedText;
}

// Two tables, on the orders and on the leave metadata, titled as given
// (no title when empty).
std::string TwoTables(const std::string& first, const std::string& second)
{
    // Without a title the whole TableDesc is left out, which is not the same as a description with
    // empty content.
    auto table = [](const char* file, const std::string& title) {
        const std::string desc =
            title.empty() ? "" : "<ov:TableDesc><ov:Content>" + title + "</ov:Content></ov:TableDesc>";
        return std::string("<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData>") + desc +
               "<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"" + file +
               "\"/></ov:Scheme></ov:SingleSchemaMetaData></ov:Table>";
    };
    return Document(table("qvd_orders", first) + table("qvd_leave", second));
}

// The column count belongs to 主表方式: left for 表格方式 it goes back to
// what 表格方式 held, and 主表方式 chosen again brings the count it had.
TEST_F(WfContent, TheLayoutChosenBackBringsBackTheColumnCountItHeld)
{
    // Layout 0 is 主表方式 and 1 is 表格方式. The source has no ColumnCount, so one found in the save
    // comes from the spin click. For 0, 1 the count is dropped with its layout; for 0, 1, 0 it
    // returns and is written.
    struct Case {
        std::vector<int> layouts; // chosen after the count was stepped up under the first
        bool columnsWritten;
    };
    const Case cases[] = {{{0, 1}, false}, {{0, 1, 0}, true}};
    for (const Case& c : cases) {
        ResetWfContentObject();
        ResetDevicesForm();
        // The host outlives the cases of this loop. Clearing the text keeps the result of the
        // first case from being taken for that of the second.
        host.savedText.clear();
        Object(Document("<ov:Table ListStyle=\"Normal\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:Scheme>"
                        "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/></ov:Scheme>"
                        "</ov:SingleSchemaMetaData></ov:Table>"));
        ModalDriver driver;
        driver.Expect(DialogId(Dlg::IDD), [&c](DialogDriver& d) {
            d.Select(Dlg::IDC_LAYOUT, c.layouts.front());
            platform::testing::ClickSpin(d, Dlg::IDC_COLUMN_SPIN, true);
            // Starts at 1 because the first layout was already chosen above, before the count was
            // stepped up.
            for (size_t step = 1; step < c.layouts.size(); ++step)
                d.Select(Dlg::IDC_LAYOUT, c.layouts[step]);
            d.Click(IDOK);
        });
        Dlg dialog;
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.columnsWritten, host.savedText.find("ColumnCount=") != std::string::npos) << host.savedText;
    }
}

TEST_F(WfContent, ATitleTypedLikeAnyOtherTablesIsReportedOnLeavingTheEdit)
{
    // The other table comes after the current one.
    Object(TwoTables("客户", "销售订单"));
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        d.SetText(Dlg::IDC_BUSINESS_TITLE, L"销售订单");
        // Registered after the text is set and right before the focus moves, which places the
        // check on leaving the edit and not on typing.
        boxes.Expect(L"该业务标题已经存在，请重新设置。", IDOK);
        d.Focus(Dlg::IDC_FIELD_SOURCE);
        EXPECT_EQ(1, boxes.Count());
        // Its own title again is no duplicate.
        d.SetText(Dlg::IDC_BUSINESS_TITLE, L"客户");
        // The count stays at one: the table's own title is left out of the comparison, and the
        // other table is still called 销售订单.
        d.Focus(Dlg::IDC_FIELD_SOURCE);
        EXPECT_EQ(1, boxes.Count());
        d.Click(IDCANCEL);
    });
    Dlg dialog;
    dialog.DoModal();
}

TEST_F(WfContent, ATitleSetBackIsNoDuplicateWhereTheDocumentGivesTwoTablesOneTitle)
{
    Object(TwoTables("客户", "客户"));
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        // Both texts are set while the edit keeps the focus, so just the final one is judged. It
        // equals the title the table began with, and the duplicate from the document is therefore
        // accepted, on leaving the edit and on OK.
        d.SetText(Dlg::IDC_BUSINESS_TITLE, L"客户1");
        d.SetText(Dlg::IDC_BUSINESS_TITLE, L"客户");
        d.Focus(Dlg::IDC_FIELD_SOURCE);
        EXPECT_EQ(0, boxes.Count());
        d.Click(IDOK);
    });
    Dlg dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(0, boxes.Count());
}

TEST_F(WfContent, MovingTablesNeverRaisesTheTitleCheckNorLosesAClick)
{
    // Tables without titles: the disabled "↓" hands the focus to the title
    // edit, which the click on "↑" then leaves.
    Object(TwoTables("", ""));
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Dlg::IDD), [&](DialogDriver& d) {
        // With two tables one step down makes the first the last, so the button disables itself
        // while it has the focus. The step up must then work at the first click and leave the
        // table at the top.
        d.Click(Dlg::IDC_DOWN);
        EXPECT_FALSE(d.IsEnabled(Dlg::IDC_DOWN));
        d.Click(Dlg::IDC_UP);
        EXPECT_TRUE(d.IsEnabled(Dlg::IDC_DOWN));
        EXPECT_FALSE(d.IsEnabled(Dlg::IDC_UP));
        // The next click on the list switches tables.
        platform::testing::ClickListItem(d, Dlg::IDC_TABLES, 1);
        EXPECT_TRUE(d.IsEnabled(Dlg::IDC_UP));
        d.Click(IDOK);
    });
    Dlg dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(0, boxes.Count());
    // One move down and one up cancel out, so the orders table must again be written ahead of the
    // leave table.
    EXPECT_LT(host.savedText.find("qvd_orders"), host.savedText.find("qvd_leave")) << host.savedText;
}

} // namespace

// Through the document-object interface both task objects answer a check
// instead of throwing; their designers' own checks run before every save.
TEST(WfTaskObjects, ValidateThroughTheDocumentInterfaceNeverThrows)
{
    CWfContentObject content;
    CWfProcessObject process;
    // The casts give the list a single element type, which the loop needs, and make the calls go
    // through the base interface.
    for (DevicesForm::CXsdObject* object :
         {static_cast<DevicesForm::CXsdObject*>(&content), static_cast<DevicesForm::CXsdObject*>(&process)}) {
        // Starting with a leftover text shows that Validate clears the message itself when there
        // is nothing to report. The objects are used as constructed, with no document attached or
        // loaded.
        CString message = L"stale";
        EXPECT_NO_THROW(EXPECT_TRUE(object->Validate(message)));
        EXPECT_TRUE(message.IsEmpty());
    }
}
