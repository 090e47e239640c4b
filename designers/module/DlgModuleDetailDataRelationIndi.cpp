/*
 * Links the main table and the current detail table through a middle table. OnInitDialog fills the
 * boxes and notes the relation both as the run read it and as it stood on opening; after that a
 * selection handler writes its choice straight into the form copy. Choosing another middle table
 * is the involved path: OnTableChanged refills the two column boxes through FillColumns and trades
 * column names with the run's reset records, so that a table chosen again can regain its columns.
 * Boxes need their entries before a stored name is shown, since names are matched exactly. OnOK
 * stops at the first empty choice.
 */
#include "designers/module/DlgModuleDetailDataRelationIndi.h"
#include "designers/common/HostTextFit.h"

#include "designers/module/DetailTableEdits.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/ResetRecords.h"
#include "frame/HostCallbacks.h"
#include "frame/HostRecord.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TableViewInfo.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

namespace {

using Dialog = CDlgModuleDetailDataRelationIndi;

// A drop-down list has no edit part, so a box can hold nothing but one of its entries or no
// selection.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate{
    IDD_DETAIL_RELATION_INDIRECT,
    L"关联关系设置",
    263,
    185,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"主表字段：", {12, 12, 70, 8}},
        {ControlClass::ComboBox, Dialog::IDC_MASTER_FIELD, L"", {85, 10, 165, 100}, kList},
        {ControlClass::Static, IDC_STATIC, L"从表字段：", {12, 32, 70, 8}},
        {ControlClass::ComboBox, Dialog::IDC_DETAIL_FIELD, L"", {85, 30, 165, 100}, kList},
        {ControlClass::Button, IDC_STATIC, L"中间表", {7, 52, 249, 102}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"表名称：", {17, 72, 65, 8}},
        {ControlClass::ComboBox, Dialog::IDC_TABLE, L"", {85, 70, 160, 100}, kList},
        {ControlClass::Static, IDC_STATIC, L"对应主表字段：", {17, 97, 65, 8}},
        {ControlClass::ComboBox, Dialog::IDC_LINK_MASTER_FIELD, L"", {85, 95, 160, 100}, kList},
        {ControlClass::Static, IDC_STATIC, L"对应从表字段：", {17, 122, 65, 8}},
        {ControlClass::ComboBox, Dialog::IDC_LINK_DETAIL_FIELD, L"", {85, 120, 160, 100}, kList},
        {ControlClass::Button, IDOK, L"确定", {152, 164, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {206, 164, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Lists the columns GiveBack weighs one by one, so that one of them can come back while the other
// stays empty.
const DetourMember<LinkColumns> kLinkColumns[] = {DetourNameOf<&LinkColumns::masterField>(),
                                                  DetourNameOf<&LinkColumns::detailField>()};

// The entries are display names, while the table stores labels; ShowField and PickedField
// translate between the two.
void AddFieldNames(CComboBox& combo, const CTable& table)
{
    for (const CFieldItem& field : table.m_Meta.m_vecFields)
        combo.AddString(field.DisplayName);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailDataRelationIndi, CDataCacheDialog)
ON_CBN_SELCHANGE(CDlgModuleDetailDataRelationIndi::IDC_MASTER_FIELD,
                 &CDlgModuleDetailDataRelationIndi::OnMasterFieldChanged)
ON_CBN_SELCHANGE(CDlgModuleDetailDataRelationIndi::IDC_DETAIL_FIELD,
                 &CDlgModuleDetailDataRelationIndi::OnDetailFieldChanged)
ON_CBN_SELCHANGE(CDlgModuleDetailDataRelationIndi::IDC_TABLE, &CDlgModuleDetailDataRelationIndi::OnTableChanged)
ON_CBN_SELCHANGE(CDlgModuleDetailDataRelationIndi::IDC_LINK_MASTER_FIELD,
                 &CDlgModuleDetailDataRelationIndi::OnLinkMasterFieldChanged)
ON_CBN_SELCHANGE(CDlgModuleDetailDataRelationIndi::IDC_LINK_DETAIL_FIELD,
                 &CDlgModuleDetailDataRelationIndi::OnLinkDetailFieldChanged)
END_MESSAGE_MAP()

CDlgModuleDetailDataRelationIndi::CDlgModuleDetailDataRelationIndi(CWnd* parent, CDevicesForm* form)
    : CDataCacheDialog(IDD_DETAIL_RELATION_INDIRECT.value, parent, form, true)
{
}

CDlgModuleDetailDataRelationIndi::~CDlgModuleDetailDataRelationIndi() = default;

// Looks the table up in the dialog's own form copy, so whatever the handlers write stays there
// until the caller takes it over.
CTableDetail& CDlgModuleDetailDataRelationIndi::Current()
{
    return m_pForm->GetCurrentDetailTable();
}

void CDlgModuleDetailDataRelationIndi::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    // The combo members are bound first; the filling code and ShowField work on them directly.
    DDX_Control(dx, IDC_MASTER_FIELD, m_comboMasterField);
    DDX_Control(dx, IDC_DETAIL_FIELD, m_comboDetailField);
    DDX_Control(dx, IDC_TABLE, m_comboTable);
    DDX_Control(dx, IDC_LINK_MASTER_FIELD, m_comboLinkMasterField);
    DDX_Control(dx, IDC_LINK_DETAIL_FIELD, m_comboLinkDetailField);
    // The stored relation as it is: an empty or unknown name selects no
    // entry (a prefix would pick the first), and OK then asks for it.
    DDX_CBStringExact(dx, IDC_MASTER_FIELD, m_strMasterField);
    DDX_CBStringExact(dx, IDC_DETAIL_FIELD, m_strDetailField);
    DDX_CBStringExact(dx, IDC_TABLE, m_strTable);
    DDX_CBStringExact(dx, IDC_LINK_MASTER_FIELD, m_strLinkMasterField);
    DDX_CBStringExact(dx, IDC_LINK_DETAIL_FIELD, m_strLinkDetailField);
}

BOOL CDlgModuleDetailDataRelationIndi::OnInitDialog()
{
    // The base call runs the data exchange that binds the combo members, so it has to come before
    // the first AddFieldNames.
    CDataCacheDialog::OnInitDialog();
    AddFieldNames(m_comboMasterField, m_pForm->m_MainTable);
    AddFieldNames(m_comboDetailField, Current());
    const CTableDetail& table = Current();
    CModuleObject* document = GetModuleObject();
    // Without a held table the current one serves as the one read, and m_read and m_opened then
    // come out equal.
    const CTableDetail* held = document->HeldDetail(table);
    const CTableDetail& read = held ? *held : table;
    m_read = {read.GetManyToManyTable(), read.GetManyToManyMasterField(), read.GetManyToManyDetailField()};
    m_opened = {table.GetManyToManyTable(), table.GetManyToManyMasterField(), table.GetManyToManyDetailField()};
    // The two fields as the run read them keep an entry, also after an
    // earlier opening chose others, so that they can be chosen back.
    m_fieldsRead.Remember(IDC_MASTER_FIELD, read.GetIndirectMasterField(), -1);
    m_fieldsRead.Remember(IDC_DETAIL_FIELD, read.GetIndirectDetailField(), -1);
    // The listing is asked for once per dialog. If it fails, whatever it had already put into
    // m_Tables is dropped, and the table box offers just the stored tables added below.
    if (m_Tables.GetCount() == 0) {
        auto list = HostProcAs<ListTablesAndViewsProc>(document->m_pfnListTablesAndViews);
        CString error;
        bool refresh = false;
        if (!list || !list(document->m_pHostContext, m_pForm->GetConnectionName(), m_Tables, error, &refresh))
            m_Tables.RemoveAll();
        FitHostRecordsAndTell(this, m_Tables, IDS_HOST_TABLES_FITTED);
    }
    for (int i = 0; i < m_Tables.GetCount(); ++i)
        m_comboTable.AddString(GetRecordName(m_Tables.GetAt(i)));
    // A stored table the connection does not list has an entry standing for
    // it, so that the relation shows and is kept as read.
    for (const LinkTable* stored : {&m_read, &m_opened}) {
        // The search runs before adding, so a table named by both m_read and m_opened gets one
        // entry: the pass for m_opened finds what the pass for m_read added.
        if (!stored->table.IsEmpty() && m_comboTable.FindStringExact(-1, stored->table) < 0)
            m_comboTable.AddString(stored->table);
    }
    // The column boxes are filled before UpdateControls, which can select a stored column only if
    // its entry is already there.
    FillColumns(m_opened.table);
    m_strTableShown = m_opened.table;
    UpdateControls();
    return TRUE;
}

// Both boxes get the same columns. A table the host listed gets them from the host, a stored table
// it did not list gets its stored columns, and an empty name leaves both boxes empty.
void CDlgModuleDetailDataRelationIndi::FillColumns(const CString& name)
{
    m_comboLinkMasterField.ResetContent();
    m_comboLinkDetailField.ResetContent();
    if (name.IsEmpty())
        return;
    CModuleObject* document = GetModuleObject();
    auto fill = HostProcAs<GetTableViewFieldsProc>(document->m_pfnGetTableFields);
    for (int i = 0; i < m_Tables.GetCount(); ++i) {
        auto* record = dynamic_cast<CTableViewInfo*>(m_Tables.GetAt(i));
        if (!record || record->m_strName != name)
            continue;
        // The record stays in m_Tables and the same table can be chosen again, so columns from an
        // earlier call are cleared before the host fills it.
        record->m_Fields.RemoveAll();
        CString error;
        if (!fill || !fill(document->m_pHostContext, m_pForm->GetConnectionName(), *record, error)) {
            CString text;
            text.Format(LoadResString(IDS_GET_TABLE_FIELDS_FAILED), name.GetString(), error.GetString());
            SystemMessageBox(this, text, MB_ICONINFORMATION);
            // A failed call ends here and does not fall through to the stored columns; those stand
            // in for unlisted tables alone.
            return;
        }
        FitHostRecordsAndTell(this, record->m_Fields, IDS_HOST_TEXT_FITTED);
        for (int f = 0; f < record->m_Fields.GetCount(); ++f) {
            if (const CHostRecord* field = record->m_Fields.GetAt(f)) {
                m_comboLinkMasterField.AddString(field->m_strName);
                m_comboLinkDetailField.AddString(field->m_strName);
            }
        }
        // The columns of a listed table are the host's own. A stored column the host no longer
        // reports therefore has no entry, shows as no selection, and has to be chosen anew before
        // OK.
        return;
    }
    // A stored table, not listed: its stored columns stand for its own.
    for (const LinkTable* stored : {&m_read, &m_opened}) {
        if (name != stored->table)
            continue;
        // Both stored columns go into both boxes: for a middle table stored with the columns a and
        // b, each box offers a and b.
        for (const CString& column : {stored->masterField, stored->detailField}) {
            if (column.IsEmpty())
                continue;
            // m_read and m_opened may name the same table and columns, so the check keeps a column
            // from being added twice.
            if (m_comboLinkMasterField.FindStringExact(-1, column) < 0)
                m_comboLinkMasterField.AddString(column);
            if (m_comboLinkDetailField.FindStringExact(-1, column) < 0)
                m_comboLinkDetailField.AddString(column);
        }
    }
}

void CDlgModuleDetailDataRelationIndi::UpdateControls()
{
    const CTableDetail& table = Current();
    m_strMasterField = m_pForm->m_MainTable.m_Meta.LabelToDisplay(table.GetIndirectMasterField());
    m_strDetailField = table.m_Meta.LabelToDisplay(table.GetIndirectDetailField());
    m_strTable = table.GetManyToManyTable();
    m_strLinkMasterField = table.GetManyToManyMasterField();
    m_strLinkDetailField = table.GetManyToManyDetailField();
    // This selects entries by exact text for all five boxes. It has to run before the ShowField
    // calls, because a field the metadata lacks may have no display name to match, and the
    // exchange would undo the selection ShowField makes for it.
    UpdateData(FALSE);
    m_strMasterField =
        ShowField(m_comboMasterField, IDC_MASTER_FIELD, m_pForm->m_MainTable, table.GetIndirectMasterField());
    m_strDetailField = ShowField(m_comboDetailField, IDC_DETAIL_FIELD, table, table.GetIndirectDetailField());
}

CString CDlgModuleDetailDataRelationIndi::ShowField(CComboBox& combo, int id, const CTable& table, const CString& field)
{
    // The callback looks for the regular entry of a stored label. It returns -1 when the label has
    // no display name or the box lacks it, which leaves ShowStored to use the entry standing for
    // the field.
    const int item = m_fieldsRead.ShowStored(combo, id, field, [&](const CString& stored) {
        const CString shown = table.m_Meta.LabelToDisplay(stored);
        return shown.IsEmpty() ? -1 : combo.FindStringExact(-1, shown);
    });
    return item < 0 ? CString() : combo.GetLBText(item);
}

CString CDlgModuleDetailDataRelationIndi::PickedField(CComboBox& combo, int id, const CTable& table) const
{
    // No selection gives an empty name, which clears the stored field.
    const int item = combo.GetCurSel();
    if (item < 0)
        return CString();
    // Picked gets the item number as well as the translated label, because the text of an entry
    // standing for a missing field is no display name of the table.
    return m_fieldsRead.Picked(id, item, table.m_Meta.DisplayToLabel(combo.GetLBText(item)));
}

void CDlgModuleDetailDataRelationIndi::OnMasterFieldChanged()
{
    UpdateData(TRUE);
    // The label comes from PickedField and not from m_strMasterField, which holds the text shown
    // in the box.
    Current().m_strIndirectMasterField = PickedField(m_comboMasterField, IDC_MASTER_FIELD, m_pForm->m_MainTable);
}

void CDlgModuleDetailDataRelationIndi::OnDetailFieldChanged()
{
    UpdateData(TRUE);
    CTableDetail& table = Current();
    table.m_strIndirectDetailField = PickedField(m_comboDetailField, IDC_DETAIL_FIELD, table);
}

// The order matters: settle where the columns come from, keep the old ones, empty or restore them,
// refill the boxes, let the records give columns back, then record the table left and show the
// result.
void CDlgModuleDetailDataRelationIndi::OnTableChanged()
{
    UpdateData(TRUE);
    CTableDetail& table = Current();
    table.m_strManyToManyTable = m_strTable;
    // The columns of another table are no choice any more; the table shown
    // when the dialog opened, or the one read, chosen again has its columns
    // back. The one read, once the run left it, is come back to as every
    // table left is: a column typed before leaving it is what it held.
    // The records are this dialog's opening of the run's: what it takes
    // reaches the run only at OK.
    ResetRecords* records = RunResetRecords();
    // Once the run holds a record for the table read, its columns come back through GiveBack below
    // and not from m_read.
    const bool readLeft = records && records->RecordOf<LinkColumns>(ResetKind::LinkTable, table, m_strTable);
    // The opening state wins when both name the chosen table. If T was read with a and b but
    // opened with c and d, choosing T again brings back c and d.
    const LinkTable* stored = m_strTable == m_opened.table              ? &m_opened
                              : m_strTable == m_read.table && !readLeft ? &m_read
                                                                        : nullptr;
    // The table left remembers its columns, and what leaving it set them
    // to; a table the run left gives back each column that still holds
    // what leaving it set, where the table still has that column.
    const LinkColumns held{table.m_strManyToManyMasterField, table.m_strManyToManyDetailField};
    table.m_strManyToManyMasterField = stored ? stored->masterField : CString();
    table.m_strManyToManyDetailField = stored ? stored->detailField : CString();
    // The boxes must hold the new table's columns before GiveBack, whose callback searches them.
    FillColumns(m_strTable);
    if (!stored && records) {
        // No stored columns apply in this branch, so both names start empty and GiveBack fills in
        // what the record allows. Searching the master box is enough for both columns, as
        // FillColumns gives the two boxes the same entries.
        LinkColumns now{table.m_strManyToManyMasterField, table.m_strManyToManyDetailField};
        records->GiveBack(ResetKind::LinkTable, table, m_strTable, now, kLinkColumns, [this](const CString& column) {
            return m_comboLinkMasterField.FindStringExact(-1, column) >= 0;
        });
        table.m_strManyToManyMasterField = now.masterField;
        table.m_strManyToManyDetailField = now.detailField;
    }
    // Choosing the table already shown records nothing. Otherwise the record pairs the columns
    // held before with those now set, so it has to follow the restoring above.
    if (!m_strTableShown.IsEmpty() && m_strTableShown != m_strTable && records)
        records->Take(ResetKind::LinkTable, table, m_strTableShown, held,
                      LinkColumns{table.m_strManyToManyMasterField, table.m_strManyToManyDetailField});
    // Updated after Take, which still needs the name of the table left.
    m_strTableShown = m_strTable;
    m_strLinkMasterField = table.m_strManyToManyMasterField;
    m_strLinkDetailField = table.m_strManyToManyDetailField;
    UpdateData(FALSE);
}

void CDlgModuleDetailDataRelationIndi::OnLinkMasterFieldChanged()
{
    UpdateData(TRUE);
    // Column entries are the stored names themselves, so the text goes in without the translation
    // the two relation fields need.
    Current().m_strManyToManyMasterField = m_strLinkMasterField;
}

void CDlgModuleDetailDataRelationIndi::OnLinkDetailFieldChanged()
{
    UpdateData(TRUE);
    Current().m_strManyToManyDetailField = m_strLinkDetailField;
}

void CDlgModuleDetailDataRelationIndi::OnOK()
{
    UpdateData(TRUE);
    // The values are references to the members UpdateData has just refreshed. They are checked in
    // the order the boxes stand in the dialog, and one message is shown at a time.
    const struct {
        const CString& value;
        const wchar_t* message;
    } required[] = {
        {m_strMasterField, L"主表字段不能为空。"},
        {m_strDetailField, L"从表字段不能为空。"},
        {m_strTable, L"表名称不能为空。"},
        {m_strLinkMasterField, L"对应主表字段不能为空。"},
        {m_strLinkDetailField, L"对应从表字段不能为空。"},
    };
    for (const auto& check : required) {
        if (check.value.IsEmpty()) {
            SystemMessageBox(this, check.message, MB_ICONINFORMATION);
            // Returning before EndDialog keeps the dialog open with the choices made so far.
            return;
        }
    }
    // The main and detail fields enter the relation text as shown in their boxes, not as the
    // labels the handlers stored.
    Current().SetManyToManyText(IndirectRelationText(m_strMasterField, m_strTable, m_strLinkMasterField,
                                                     m_strLinkDetailField, m_strDetailField));
    EndDialog(IDOK);
}
