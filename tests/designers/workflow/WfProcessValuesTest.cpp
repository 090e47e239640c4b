// The default values of a business table as its advanced settings edit
// them: the value dialog offers only the fields without a value (the edited
// one included), refuses an empty value, and the grid adds, edits and
// removes rows on the dialog's private copy.

#include <gtest/gtest.h>

#include "designers/workflow/DlgWKFProcAdv.h"
#include "designers/workflow/DlgWKFProcAdvDef.h"
#include "designers/workflow/WfTaskTables.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "tests/designers/workflow/WfTaskHost.h"

using platform::testing::ClickGridCell;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PressGridButton;

namespace {

using Adv = CDlgWKFProcAdv;
using Def = CDlgWKFProcAdvDef;

// A form with one business table on the two-field metadata and a default
// value for its first field.
DevicesForm::CDevicesForm LeaveForm()
{
    DevicesForm::CDevicesForm form;
    DevicesForm::CTableProcess table;
    ParseTableMetadata(wftask_testing::TwoFieldMetadata(), table, TaskTableParseOptions(true));
    table.m_vecDefaultValues.emplace_back(L"id", false, true, L"1");
    form.m_vecProcessTables.push_back(table);
    return form;
}

int FieldChoices(DialogDriver& d)
{
    return static_cast<CComboBox*>(d.Item(Def::IDC_FIELD))->GetCount();
}

TEST(WfProcessValues, TheGridAddsEditsAndRemovesDefaultValuesOnItsCopy)
{
    DevicesForm::CDevicesForm form = LeaveForm();
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Adv::IDD), [](DialogDriver& d) {
        d.Click(Adv::IDC_ADD_VALUE);
        PressGridButton(d, Adv::IDC_VALUES, 1, 3);
        ClickGridCell(d, Adv::IDC_VALUES, 1, 1);
        d.Click(Adv::IDC_REMOVE_VALUES);
        EXPECT_FALSE(d.IsEnabled(Adv::IDC_REMOVE_VALUES));
        d.SetCheck(Adv::IDC_AUTO_TRACK, true);
        d.Click(IDOK);
    });
    // Adding offers only the field without a value; an empty value is refused.
    driver.Expect(DialogId(Def::IDD), [](DialogDriver& d) {
        EXPECT_EQ(1, FieldChoices(d));
        EXPECT_EQ(CString(L"days"), d.Text(Def::IDC_FIELD));
        d.Click(IDOK);
        d.SetText(Def::IDC_VALUE, L"3");
        d.Click(IDOK);
    });
    boxes.Expect(L"默认值不允许为空！", IDOK);
    // Editing the first value offers its own field, not the one now used.
    driver.Expect(DialogId(Def::IDD), [](DialogDriver& d) {
        EXPECT_EQ(1, FieldChoices(d));
        EXPECT_EQ(CString(L"编号"), d.Text(Def::IDC_FIELD));
        EXPECT_EQ(CString(L"1"), d.Text(Def::IDC_VALUE));
        d.SetText(Def::IDC_VALUE, L"2");
        d.Click(IDOK);
    });
    boxes.Expect(L"确定要删除选择的行吗？", IDYES);
    Adv dialog(nullptr, &form);
    ASSERT_EQ(IDOK, dialog.DoModal());
    const DevicesForm::CTableProcess& edited = dialog.GetEditedForm()->m_vecProcessTables[0];
    ASSERT_EQ(1u, edited.m_vecDefaultValues.size());
    EXPECT_EQ(DevicesForm::NamedValue(L"days", false, true, L"3"), edited.m_vecDefaultValues[0]);
    EXPECT_TRUE(edited.m_bAutoTrackField);
    // The caller's form is untouched until it takes the copy.
    EXPECT_EQ(1u, form.m_vecProcessTables[0].m_vecDefaultValues.size());
    EXPECT_EQ(CString(L"id"), form.m_vecProcessTables[0].m_vecDefaultValues[0].Name);
}

// A default value naming a field the metadata lacks shows the stored name
// in its row, when the dialog opens and after the value is edited, and
// keeps its field.
TEST(WfProcessValues, AValueOfAFieldTheMetadataLacksShowsTheStoredName)
{
    DevicesForm::CDevicesForm form = LeaveForm();
    form.m_vecProcessTables[0].m_vecDefaultValues[0].Name = L"ghost";
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(Adv::IDD), [](DialogDriver& d) {
        auto* grid = static_cast<CGridControl*>(d.Item(Adv::IDC_VALUES));
        EXPECT_EQ(CString(L"ghost"), grid->GetCellText(1, 1));
        PressGridButton(d, Adv::IDC_VALUES, 1, 3);
        EXPECT_EQ(CString(L"ghost"), grid->GetCellText(1, 1));
        d.Click(IDOK);
    });
    driver.Expect(DialogId(Def::IDD), [](DialogDriver& d) {
        EXPECT_EQ(CString(L"ghost"), d.Text(Def::IDC_FIELD));
        d.SetText(Def::IDC_VALUE, L"2");
        d.Click(IDOK);
    });
    Adv dialog(nullptr, &form);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(0, boxes.Count());
    const DevicesForm::CTableProcess& edited = dialog.GetEditedForm()->m_vecProcessTables[0];
    ASSERT_EQ(1u, edited.m_vecDefaultValues.size());
    EXPECT_EQ(CString(L"ghost"), edited.m_vecDefaultValues[0].Name);
    EXPECT_EQ(CString(L"2"), edited.m_vecDefaultValues[0].Value);
}

} // namespace
