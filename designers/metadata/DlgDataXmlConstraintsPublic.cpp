/*
 * Runs the small dialog of the shared checks: a unique mark and the list of fields that must not
 * all be empty together. The list is kept as nick names in m_strOtherFields, while the read-only
 * box shows the matching captions. The caller sets the document and the two public values before
 * DoModal, and the picker replaces names and captions together so that they stay in step.
 */
#include "designers/metadata/DlgDataXmlConstraintsPublic.h"

#include "OVDataXmlH.h"
#include "designers/metadata/ConstraintsPage.h"
#include "designers/metadata/DlgSelectMultiFields.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_UNIQUE = 2074, IDC_FIELDS_LABEL = 2090, IDC_CAPTIONS = 2079, IDC_CHOOSE = 2080 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraintsPublic::IDD),
    L"其他校验设置",
    240,
    110,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_UNIQUE, L"值不允许重复", {10, 10, 80, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_FIELDS_LABEL, L"不能同时为空的字段:", {10, 28, 90, 8}},
        {ControlClass::Edit, IDC_CAPTIONS, L"", {10, 40, 176, 44}, WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {ControlClass::Button, IDC_CHOOSE, L"设置...", {190, 40, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {126, 90, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {180, 90, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// Walks the table and not the list, so a list naming the third and then the first field still
// gives the first field's caption first. A null table gives an empty text, and null fields are
// skipped before they are read.
CString CaptionsOfFieldList(const OVDataXml::_ov__Table* table, const CString& nickNames)
{
    CString captions;
    if (!table)
        return captions;
    for (const OVDataXml::_ov__Field* field : table->Field) {
        if (!field || !HasPlainDisplayName(*field) || !IsInFieldList(nickNames, CString(NamingNickName(*field))))
            continue;
        if (!captions.IsEmpty())
            captions += L",";
        captions += PlainDisplayName(*field);
    }
    return captions;
}

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraintsPublic, CDialogEx)
ON_BN_CLICKED(IDC_UNIQUE, &CDlgDataXmlConstraintsPublic::OnUniqueClicked)
ON_BN_CLICKED(IDC_CHOOSE, &CDlgDataXmlConstraintsPublic::OnChooseFields)
END_MESSAGE_MAP()

CDlgDataXmlConstraintsPublic::CDlgDataXmlConstraintsPublic(CWnd* parent) : CDialogEx(IDD, parent) {}

CDlgDataXmlConstraintsPublic::~CDlgDataXmlConstraintsPublic() = default;

void CDlgDataXmlConstraintsPublic::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Check(dx, IDC_UNIQUE, m_bUnique);
    DDX_Text(dx, IDC_CAPTIONS, m_strCaptions);
}

BOOL CDlgDataXmlConstraintsPublic::OnInitDialog()
{
    // The captions must be ready before the base class call, which moves the members into the
    // controls.
    m_strCaptions = CaptionsOfFieldList(m_pTable, m_strOtherFields);
    return CDialogEx::OnInitDialog();
}

BOOL CDlgDataXmlConstraintsPublic::PreTranslateMessage(MSG* msg)
{
    // Returning TRUE ends the handling of the message here, so the caption box never receives the
    // right click.
    if (IsRightClickOnBox(*this, *msg, {IDC_CAPTIONS}))
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgDataXmlConstraintsPublic::OnUniqueClicked()
{
    UpdateData(TRUE);
}

void CDlgDataXmlConstraintsPublic::OnChooseFields()
{
    if (!m_soap || !m_pField)
        return;
    // The later UpdateData(FALSE) writes every control back, so the check box is read first to
    // keep its current state. Cancelling the picker leaves names and captions as they were.
    UpdateData(TRUE);
    CDlgSelectMultiFields picker(this);
    picker.SetTable(m_pTable);
    picker.SetSelectedNickNames(m_strOtherFields);
    if (picker.DoModal() != IDOK)
        return;
    m_strOtherFields = picker.GetSelectedNickNames();
    m_strCaptions = picker.GetSelectedDisplayNames();
    UpdateData(FALSE);
}
