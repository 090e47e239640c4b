/*
 * Lets the user choose a kind of data right and, for the kinds that need one, a field and a flag.
 * m_nRightKind, m_strRightField and m_bDirect are the live state: the caller presets them and the
 * change handlers update them at once. OnInitDialog keeps two snapshots, m_given as handed in and
 * m_shown as first displayed, and OnOK compares with m_shown to return an unchanged choice as
 * given. When the kind changes, ShowKind sets up the controls and FillFields refills the list.
 */
#include "designers/metadata/DlgLoomerLibDataRight.h"

#include <cstdint>
#include <iterator>

#include "designers/common/NetChange.h"
#include "frame/Help.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_KIND = 2232, IDC_FIELD = 2233, IDC_DIRECT = 2234, IDC_FIELD_LABEL = 2236, IDC_HELP_TOPIC = 5004 };

constexpr int kKindSubordinateUsers = 3;

const DialogTemplate kTemplate{
    DialogId(CDlgLoomerLibDataRight::IDD),
    L"数据权限设置",
    230,
    100,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"权限类型:", {10, 12, 50, 8}},
        {ControlClass::ComboBox, IDC_KIND, L"", {62, 10, 158, 120}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_FIELD_LABEL, L"权限字段:", {10, 32, 50, 8}},
        {ControlClass::ComboBox, IDC_FIELD, L"", {62, 30, 158, 120}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_DIRECT, L"是否直属下属", {62, 50, 100, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {62, 78, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {116, 78, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {170, 78, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The position is the kind number itself: it becomes the item data and the row ShowKind selects,
// and kKindSubordinateUsers must match it. Reordering would change what a held number means.
const StringId kKindCaptions[] = {IDS_RIGHT_NONE,
                                  IDS_RIGHT_USER,
                                  IDS_RIGHT_ORGANISATION,
                                  IDS_RIGHT_SUBORDINATE_USERS,
                                  IDS_RIGHT_SUBORDINATE_ORGANISATIONS,
                                  IDS_RIGHT_SUBORDINATE_ORGANISATION_USERS};

} // namespace

BEGIN_MESSAGE_MAP(CDlgLoomerLibDataRight, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_KIND, &CDlgLoomerLibDataRight::OnKindChanged)
ON_CBN_SELCHANGE(IDC_FIELD, &CDlgLoomerLibDataRight::OnFieldChanged)
ON_BN_CLICKED(IDC_DIRECT, &CDlgLoomerLibDataRight::OnDirectClicked)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgLoomerLibDataRight::OnHelp)
END_MESSAGE_MAP()

CDlgLoomerLibDataRight::CDlgLoomerLibDataRight(CWnd* parent, DevicesForm::CDevicesForm* form, bool copy)
    : CDataCacheDialog(IDD, parent, form, copy), m_bCallerForm(form != nullptr)
{
}

CDlgLoomerLibDataRight::~CDlgLoomerLibDataRight() = default;

void CDlgLoomerLibDataRight::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_KIND, m_comboKind);
    DDX_Control(dx, IDC_FIELD, m_comboField);
    DDX_Control(dx, IDC_DIRECT, m_checkDirect);
}

BOOL CDlgLoomerLibDataRight::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // Taken before the kind is normalised below and before FillFields may replace the field.
    m_given = {m_nRightKind, m_strRightField, m_bDirect};
    for (int index = 0; index < static_cast<int>(std::size(kKindCaptions)); ++index) {
        const int item = m_comboKind.AddString(LoadResString(kKindCaptions[index]));
        m_comboKind.SetItemData(item, static_cast<DWORD_PTR>(index));
    }
    // The right of another kind the document holds is offered also while
    // the caller holds a kind chosen in an earlier opening, to go back to.
    if (!m_strOtherKind.IsEmpty()) {
        m_nOtherKindItem = m_comboKind.AddString(m_strOtherKind);
        m_comboKind.SetItemData(m_nOtherKindItem, static_cast<DWORD_PTR>(-1));
    }
    // A kind of -1 stays when the other-kind row exists and becomes 0 without it; 6 or more
    // becomes 0 as well. m_given still has the original, so an untouched dialog gives a 7 back as
    // 7.
    if ((m_nRightKind < 0 && m_nOtherKindItem < 0) || m_nRightKind >= static_cast<int>(std::size(kKindCaptions))) {
        m_nRightKind = 0;
    }
    ShowKind(m_nRightKind);
    FillFields();
    m_shown = {m_nRightKind, ShownField(), m_bDirect};
    return TRUE;
}

void CDlgLoomerLibDataRight::OnOK()
{
    // The net change: a kind chosen and set back is the right given, its
    // field (a field given; none given takes the one shown) and flag as
    // given unless the user changed them.
    if (m_nRightKind == m_shown.kind) {
        // Uses the displayed kind, so it must come before the restore. A visit to kind 1 and back
        // to 0 can leave the first listed field in m_strRightField; with no field shown, the given
        // one replaces it.
        const bool showsField = m_nRightKind > 0;
        m_nRightKind = m_given.kind;
        if (!showsField)
            m_strRightField = m_given.field;
        else if (!m_given.field.IsEmpty() && ShownField() == m_shown.field)
            m_strRightField = m_given.field;
        m_bDirect = NetValue(m_given.direct, m_shown.direct, m_bDirect);
    }
    CDataCacheDialog::OnOK();
}

void CDlgLoomerLibDataRight::ShowKind(int kind)
{
    if (kind <= 0 || kind >= static_cast<int>(std::size(kKindCaptions))) {
        m_comboField.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_FIELD_LABEL)->ShowWindow(SW_HIDE);
        m_checkDirect.ShowWindow(SW_HIDE);
        m_comboKind.SetCurSel(kind < 0 && m_nOtherKindItem >= 0 ? m_nOtherKindItem : 0);
        return;
    }
    m_comboField.ShowWindow(SW_SHOW);
    GetDlgItem(IDC_FIELD_LABEL)->ShowWindow(SW_SHOW);
    if (m_comboField.GetCount() > 0 && m_comboField.GetCurSel() < 0)
        m_comboField.SetCurSel(0);
    m_checkDirect.ShowWindow(kind == kKindSubordinateUsers ? SW_SHOW : SW_HIDE);
    // m_bDirect keeps its value while the box is hidden for other kinds, so the tick is back when
    // this kind is chosen again.
    m_checkDirect.SetCheck(m_bDirect ? BST_CHECKED : BST_UNCHECKED);
    m_comboKind.SetCurSel(kind);
}

void CDlgLoomerLibDataRight::FillFields()
{
    if (m_nRightKind <= 0)
        return;
    // Row i of the list and m_arrFieldsOffered[i] belong together, so both are cleared and filled
    // in step.
    m_comboField.ResetContent();
    m_arrFieldsOffered.clear();
    // The form's fields are the source when the constructor was given a form. Without one, or when
    // it has no fields, the caller's caption and value arrays serve if their lengths match.
    const DevicesForm::FieldList* fields = m_bCallerForm ? &m_pForm->m_MainTable.m_Meta.m_vecFields : nullptr;
    if (fields && !fields->empty()) {
        for (const DevicesForm::CFieldItem& field : *fields) {
            m_comboField.AddString(field.DisplayName);
            m_arrFieldsOffered.push_back(field.NickName);
        }
    } else if (m_arrFieldCaptions.GetSize() > 0 && m_arrFieldCaptions.GetSize() == m_arrFieldValues.GetSize()) {
        // An empty caption drops its value too: captions A, empty, C with values a, b, c give two
        // rows, for a and c.
        for (int i = 0; i < m_arrFieldCaptions.GetSize(); ++i) {
            if (m_arrFieldCaptions[i].IsEmpty())
                continue;
            m_comboField.AddString(m_arrFieldCaptions[i]);
            m_arrFieldsOffered.push_back(m_arrFieldValues[i]);
        }
    }
    // A field given that the list does not offer shows as an entry of its
    // own and stays until the user picks another: confirming the dialog, or
    // choosing another kind, must not replace it.
    if (!m_strReadField.IsEmpty())
        m_fieldRead.Remember(IDC_FIELD, m_strReadField, -1);
    // The lambda gives the row of an offered field, or -1 for one not in the list. If no row is
    // shown for m_strRightField, the first offered field is selected and stored below.
    const int shown = m_fieldRead.ShowStored(m_comboField, IDC_FIELD, m_strRightField, [this](const CString& field) {
        for (size_t i = 0; i < m_arrFieldsOffered.size(); ++i) {
            if (m_arrFieldsOffered[i] == field)
                return static_cast<int>(i);
        }
        return -1;
    });
    if (shown >= 0 || m_arrFieldsOffered.empty())
        return;
    m_comboField.SetCurSel(0);
    m_strRightField = m_arrFieldsOffered.front();
}

CString CDlgLoomerLibDataRight::ShownField() const
{
    const int item = m_comboField.GetCurSel();
    if (item < 0)
        return CString();
    // A row past the end of m_arrFieldsOffered is the extra entry for a field the list lacks;
    // there is no element to index, so Picked gets an empty text.
    return m_fieldRead.Picked(
        IDC_FIELD, item,
        item < static_cast<int>(m_arrFieldsOffered.size()) ? m_arrFieldsOffered[static_cast<size_t>(item)] : CString());
}

void CDlgLoomerLibDataRight::OnKindChanged()
{
    const int item = m_comboKind.GetCurSel();
    // The other-kind row holds -1 in an unsigned DWORD_PTR; going through intptr_t brings the sign
    // back. No selection counts as kind 0.
    const int kind = item < 0 ? 0 : static_cast<int>(static_cast<std::intptr_t>(m_comboKind.GetItemData(item)));
    ShowKind(kind);
    // Must precede FillFields, which goes by m_nRightKind.
    m_nRightKind = kind;
    FillFields();
}

void CDlgLoomerLibDataRight::OnFieldChanged()
{
    if (m_comboField.GetCurSel() >= 0)
        m_strRightField = ShownField();
}

void CDlgLoomerLibDataRight::OnDirectClicked()
{
    m_bDirect = m_checkDirect.GetCheck() == BST_CHECKED;
}

void CDlgLoomerLibDataRight::OnHelp()
{
    OpenHelpTopic(L"DataRight");
}

void CDlgLoomerLibDataRight::OnCancel()
{
    // Drops the edits the handlers stored at once. OK also leaves -1 for the other-kind row, so
    // the kind alone does not tell a cancel; the dialog result does.
    m_nRightKind = -1;
    m_strRightField.Empty();
    m_bDirect = true;
    CDataCacheDialog::OnCancel();
}
