/*
 * Edits a table's description in place and its soft-delete and tree settings through two child
 * dialogs, holding all of them in m_settings until OK. SetDocument must come before the dialog
 * opens, since OnInitDialog reads the settings from that table. Each child dialog is given the
 * current choice and the settings as the run first read them, and its result replaces only its own
 * part of m_settings. OnOK passes the opening and the edited settings to the write together; until
 * then the table is not written.
 */
#include "designers/metadata/DlgDataXmlOthSet.h"

#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DlgDataXmlTreeSet.h"
#include "designers/metadata/DlgFakeDelField.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_DESCRIPTION = 2043, IDC_SOFT_DELETE = 2053, IDC_TREE = 2212, IDC_HELP_TOPIC = 5004 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlOthSet::IDD),
    L"其他设置",
    260,
    150,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"表描述:", {10, 12, 36, 8}},
        {ControlClass::Edit, IDC_DESCRIPTION, L"", {48, 10, 184, 14}, WS_BORDER | WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"", {236, 9, 16, 16}},
        {ControlClass::Button, IDC_STATIC, L"假删除设置", {10, 32, 242, 36}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"删除字段、值等", {18, 48, 160, 8}},
        {ControlClass::Button, IDC_SOFT_DELETE, L"设置...", {194, 45, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"树设置", {10, 74, 242, 36}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"编码字段、父编码字段、显示字段等", {18, 90, 160, 8}},
        {ControlClass::Button, IDC_TREE, L"设置...", {194, 87, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {148, 128, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {202, 128, 50, 14}, WS_TABSTOP},
    }};
// Static objects of one file are built in the order they are defined, so this has to stay below
// kTemplate.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlOthSet, CDialogEx)
ON_BN_CLICKED(IDC_SOFT_DELETE, &CDlgDataXmlOthSet::OnSoftDelete)
ON_BN_CLICKED(IDC_TREE, &CDlgDataXmlOthSet::OnTree)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataXmlOthSet::OnHelp)
END_MESSAGE_MAP()

CDlgDataXmlOthSet::CDlgDataXmlOthSet(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgDataXmlOthSet::~CDlgDataXmlOthSet() = default;

void CDlgDataXmlOthSet::SetDocument(struct soap* ctx, OVDataXml::_ov__Orvex* root, OVDataXml::_ov__Table* table)
{
    // The three pointers are borrowed: the class frees none of them, and they must stay valid
    // until the dialog has closed.
    m_soap = ctx;
    m_pRoot = root;
    m_pTable = table;
}

void CDlgDataXmlOthSet::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_DESCRIPTION, m_editDescription);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
}

BOOL CDlgDataXmlOthSet::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    ApplyButtonIcon(m_btnHelp);
    // Without a table the settings keep their default values, and HasFields stops both settings
    // buttons.
    if (m_pTable) {
        // m_read is not changed after this and serves as the base for the write in OnOK;
        // m_settings is the copy that takes the edits.
        m_read = ReadOtherTableSettings(*m_pTable);
        m_settings = m_read;
        m_editDescription.SetWindowText(m_settings.description);
    }
    return TRUE;
}

bool CDlgDataXmlOthSet::HasFields()
{
    // A missing root or table gives the same message as a table without fields, so callers need
    // only the one test.
    if (m_pRoot && m_pTable && !m_pTable->Field.empty())
        return true;
    SystemMessageBox(this, LoadResString(IDS_IMPORT_OR_ADD_FIELDS_FIRST), MB_ICONWARNING);
    return false;
}

OtherTableSettings CDlgDataXmlOthSet::ReadSettings() const
{
    const OVDataXml::_ov__Table* stored = GetDataXml()->StoredTable();
    if (!stored)
        return m_read;
    // The settings as read name a field renamed in the run by the
    // identifier it has now.
    OtherTableSettings read = ReadOtherTableSettings(*stored);
    // The names are replaced in a local copy, and the stored table keeps its own. Take a field
    // read as A and named B now: the stored setting says A, and without this step it would seem to
    // differ from a current choice of B that nobody touched.
    read.softDelete.field = GetDataXml()->RenamedSinceRead(read.softDelete.field.str());
    for (CString& field : read.tree.fields)
        field = GetDataXml()->RenamedSinceRead(field.str());
    return read;
}

void CDlgDataXmlOthSet::OnSoftDelete()
{
    if (!HasFields())
        return;
    CDlgFakeDelField dialog(this);
    dialog.SetTable(m_pTable);
    dialog.SetSetting(m_settings.softDelete);
    // The two setters take different states: SetSetting the choice as it stands in this dialog,
    // SetReadSetting the state from the start of the run. Swapping them would open the child on
    // old values.
    dialog.SetReadSetting(ReadSettings().softDelete);
    // The dialog's records are its opening's: the run's only when this
    // dialog too ends with OK.
    DetourMemory<MetadataDetours>::Opening opening(GetDataXml()->Detours());
    dialog.SetValueDetours(&GetDataXml()->SoftDeleteDetours());
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after the child's OK. A cancelled child returns above, with Keep not called and
    // m_settings as it was.
    opening.Keep();
    m_settings.softDelete = dialog.GetSetting();
}

void CDlgDataXmlOthSet::OnTree()
{
    if (!HasFields())
        return;
    CDlgDataXmlTreeSet dialog(this);
    // HasFields has already ruled out a null table and an empty field list here.
    dialog.SetFields(FieldsWithPlainCaption(m_pTable));
    dialog.SetSetting(m_settings.tree);
    dialog.SetReadSetting(ReadSettings().tree);
    // Opened before the child gets its records and alive until this function returns, so it spans
    // the whole DoModal call.
    DetourMemory<MetadataDetours>::Opening opening(GetDataXml()->Detours());
    dialog.SetRootDetours(&GetDataXml()->TreeRootDetours());
    if (dialog.DoModal() != IDOK)
        return;
    opening.Keep();
    // The choice is held here only, so opening the child again before OK shows it through
    // SetSetting.
    m_settings.tree = dialog.GetSetting();
}

void CDlgDataXmlOthSet::OnOK()
{
    // The description is taken from the edit box only at this point; m_settings.description holds
    // the opening text until then.
    m_settings.description = m_editDescription.GetWindowText();
    // Without a table or a soap context nothing is written, yet the dialog still closes with IDOK
    // and GetSettings returns the edited values.
    if (m_pTable && m_soap)
        WriteOtherTableSettings(m_soap, *m_pTable, m_read, m_settings, GetDataXml()->StoredTable());
    EndDialog(IDOK);
}

void CDlgDataXmlOthSet::OnHelp()
{
    OpenHelpTopic(L"qvd_TableDesc");
}
