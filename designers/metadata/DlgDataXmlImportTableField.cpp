/*
 * Lists the columns of a host table or view with a check box each and hands the checked set on to
 * be turned into fields. LoadFields fills m_columns from the host and then builds the rows in the
 * same order, so row i stands for record i; CheckSelection and ApplySelection both rely on that
 * match. The window must exist before LoadFields runs, since the rows go straight into the list
 * control. ApplySelection does not repeat the tests of CheckSelection, so a caller runs
 * CheckSelection first.
 */
#include "designers/metadata/DlgDataXmlImportTableField.h"
#include "designers/common/HostTextFit.h"

#include <algorithm>
#include <vector>

#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldImportSelection.h"
#include "frame/HostFieldInfo.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int IDC_COLUMN_LIST = 2005;
const wchar_t* const kKeyMark = L"*";

const DialogTemplate kTemplate{DialogId(CDlgDataXmlImportTableField::IDD),
                               L"",
                               388,
                               315,
                               DialogKind::Child,
                               {
                                   {ControlClass::ListView,
                                    IDC_COLUMN_LIST,
                                    L"",
                                    {7, 7, 374, 301},
                                    LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
                               }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The host fills the column list with CHostFieldInfo records; anything
// else it put there is shown by name and never imported.
const CHostFieldInfo* ColumnAt(const COVArrayT& columns, int index)
{
    // The cast gives null for a record of another class, so the result has to be tested before any
    // column data is read.
    return dynamic_cast<const CHostFieldInfo*>(columns.GetAt(index));
}

} // namespace

CDlgDataXmlImportTableField::CDlgDataXmlImportTableField() : CDialog(DialogId(IDD)) {}

CDlgDataXmlImportTableField::~CDlgDataXmlImportTableField() = default;

void CDlgDataXmlImportTableField::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COLUMN_LIST, m_list);
}

BOOL CDlgDataXmlImportTableField::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The styles already set are kept. Without LVS_EX_CHECKBOXES the rows have no check state for
    // GetCheck and SetCheck to work on.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    // Column 0 stays empty and only carries the check box. CheckSelection reads column 2 back, so
    // the order of the columns is more than layout.
    m_list.InsertColumn(0, L"", LVCFMT_LEFT, 30);
    m_list.InsertColumn(1, L"字段名称", LVCFMT_LEFT, 300);
    m_list.InsertColumn(2, L"主键", LVCFMT_LEFT, 80);
    return TRUE;
}

bool CDlgDataXmlImportTableField::LoadFields(const CString& connection, const CString& table)
{
    m_columns.RemoveAll();
    // Rows of an earlier table go at once: no row is ever without its record.
    m_list.DeleteAllItems();
    if (connection.IsEmpty() || table.IsEmpty())
        return false;
    CDataXmlContext* context = GetDataXmlContext();
    CString error;
    // A host without this callback takes the failure path below too, with an empty error text.
    if (context->m_pfnGetTableFields &&
        context->m_pfnGetTableFields(context->m_pHostContext, connection, table, m_columns, error)) {
        // Comes before FillList, so the rows are built from the records as this call leaves them.
        FitHostRecordsAndTell(this, m_columns, IDS_HOST_TEXT_FITTED);
        FillList();
        return true;
    }
    // A call that failed may already have added some records; dropping them keeps m_columns in
    // step with the empty list.
    m_columns.RemoveAll();
    CString message;
    message.Format(IDS_GET_TABLE_FIELDS_FAILED, table, error);
    SystemMessageBox(this, message, MB_ICONERROR);
    return false;
}

void CDlgDataXmlImportTableField::FillList()
{
    m_list.DeleteAllItems();
    const CDataXmlContext* context = GetDataXmlContext();
    for (int i = 0; i < m_columns.GetCount(); ++i) {
        const CHostFieldInfo* column = ColumnAt(m_columns, i);
        // The list has no sort style, so inserting at i keeps the row number equal to the record
        // index.
        const int row = m_list.InsertItem(i, L"");
        m_list.SetItemText(row, 1, GetRecordName(m_columns.GetAt(i)));
        if (!column)
            continue;
        // CheckSelection recognises a key column by comparing this cell with kKeyMark, so the mark
        // must be written exactly as it is tested.
        if (column->m_bPrimaryKey)
            m_list.SetItemText(row, 2, kKeyMark);
        // A name that is not free belongs to an existing field, so its row starts checked. A key
        // column whose name is still free starts unchecked, and the user has to check it before
        // CheckSelection passes.
        m_list.SetCheck(row, !context->IsFieldNameFree(column));
    }
}

int CDlgDataXmlImportTableField::RowCount() const
{
    // The smaller count keeps every row index valid in m_columns as well: 3 records with no rows
    // yet give 0, and the loops do nothing.
    return std::min(m_list.GetItemCount(), m_columns.GetCount());
}

bool CDlgDataXmlImportTableField::CheckSelection()
{
    bool anyChecked = false;
    for (int row = 0; row < RowCount(); ++row) {
        const bool checked = m_list.GetCheck(row);
        // Key rows are tested before the empty selection, so a table with a key and nothing
        // checked gets the key message. The first unchecked key row ends the loop.
        if (!checked && m_list.GetItemText(row, 2) == kKeyMark) {
            SystemMessageBox(this, L"主键字段必须要选择。", MB_ICONINFORMATION);
            return false;
        }
        anyChecked = anyChecked || checked;
    }
    // An empty list ends here too, because no row has set anyChecked.
    if (!anyChecked) {
        SystemMessageBox(this, L"至少要选中一个字段。", MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void CDlgDataXmlImportTableField::ApplySelection()
{
    // One flag for each record, not for each row, so the vector matches m_columns in length; a
    // record without a row stays unchecked.
    std::vector<bool> checked(static_cast<size_t>(m_columns.GetCount()), false);
    for (int row = 0; row < RowCount(); ++row)
        checked[static_cast<size_t>(row)] = m_list.GetCheck(row);
    DevicesForm::CDevicesForm* form = m_pForm ? m_pForm : GetDevicesForm();
    ApplyColumnSelection(*GetDataXmlContext(), *form, m_columns, checked);
}

void CDlgDataXmlImportTableField::SelectAll()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, TRUE);
}

void CDlgDataXmlImportTableField::SelectNone()
{
    // Key rows are cleared as well, so CheckSelection refuses a table with a key until they are
    // checked again.
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, FALSE);
}

void CDlgDataXmlImportTableField::InvertSelection()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, !m_list.GetCheck(row));
}
