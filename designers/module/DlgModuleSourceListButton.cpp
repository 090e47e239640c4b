/*
 * Edits the caption of one list-page operator, chosen by the flags the caller sets before DoModal.
 * OperatorOf picks the operator and StandardCaption its fallback caption from the same flags, so
 * the two must branch alike. Opening fills the boxes and remembers the caption shown, and OK
 * compares against that to tell a typed caption from an untouched one.
 */
#include "designers/module/DlgModuleSourceListButton.h"

#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "model/PageList.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_CAPTION = 2219,
    IDC_ICON_CLASS = 2220,
    IDC_ICON_LABEL = 2221,
    IDC_WIDTH = 2225,
    IDC_HEIGHT = 2226,
    IDC_WIDTH_LABEL = 2223,
    IDC_HEIGHT_LABEL = 2224,
    IDC_CONFIRM = 2238,
    IDC_CONFIRM_LABEL = 2240,
};

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourceListButton::IDD),
    L"新增操作配置",
    230,
    84,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"名称：", {10, 12, 40, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {54, 10, 166, 12}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_CONFIRM_LABEL, L"提示信息：", {10, 32, 40, 8}},
        {ControlClass::Edit, IDC_CONFIRM, L"", {54, 30, 166, 12}, ES_AUTOHSCROLL | WS_TABSTOP},
        // Kept from older layouts; never shown.
        {ControlClass::Static, IDC_ICON_LABEL, L"自定义图标：", {10, 52, 40, 8}, WS_HIDDEN},
        {ControlClass::Edit, IDC_ICON_CLASS, L"", {54, 50, 166, 12}, WS_HIDDEN},
        {ControlClass::Static, IDC_WIDTH_LABEL, L"窗口宽度:", {10, 52, 40, 8}, WS_HIDDEN},
        {ControlClass::Edit, IDC_WIDTH, L"", {54, 50, 60, 12}, WS_HIDDEN | ES_NUMBER},
        {ControlClass::Static, IDC_HEIGHT_LABEL, L"窗口高度:", {120, 52, 40, 8}, WS_HIDDEN},
        {ControlClass::Edit, IDC_HEIGHT, L"", {160, 50, 60, 12}, WS_HIDDEN | ES_NUMBER},
        {ControlClass::Button, IDOK, L"确定", {116, 64, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {170, 64, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleSourceListButton::CDlgModuleSourceListButton(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true)
{
}

CDlgModuleSourceListButton::~CDlgModuleSourceListButton() = default;

// A template so that one choice serves both the editable list of m_pForm and the const list of the
// document's held form; auto& carries the constness through. The body must stay above its callers,
// because the return type is deduced from it.
template <class List> auto& CDlgModuleSourceListButton::OperatorOf(List& list) const
{
    if (m_bDelete)
        return list.m_DeleteOperator;
    return m_nMode == ModeUpdate ? list.m_EditOperator : list.m_NewOperator;
}

DevicesForm::CustomUrlSetting& CDlgModuleSourceListButton::Operator()
{
    return OperatorOf(*m_pForm->m_MainTable.m_PcList);
}

BOOL CDlgModuleSourceListButton::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_nMode == ModeUpdate ? L"修改操作配置" : L"新增操作配置");
    // The template creates the confirmation row visible, so the insert and update modes have to
    // hide it.
    const int show = m_bDelete ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_CONFIRM_LABEL)->ShowWindow(show);
    GetDlgItem(IDC_CONFIRM)->ShowWindow(show);
    if (m_bDelete) {
        SetWindowText(L"删除按钮配置");
        SetDlgItemText(IDC_CONFIRM, Operator().m_strConfirm);
    }
    // Kept for OnOK, which must compare with the text shown and not with m_strCaption, as the two
    // differ when the standard caption stands in.
    m_strShownCaption = DevicesForm::ShownOperatorCaption(Operator(), StandardCaption());
    SetDlgItemText(IDC_CAPTION, m_strShownCaption);
    return TRUE;
}

const wchar_t* CDlgModuleSourceListButton::StandardCaption() const
{
    if (m_bDelete)
        return DevicesForm::kDeleteOperatorCaption;
    return m_nMode == ModeUpdate ? DevicesForm::kEditOperatorCaption : DevicesForm::kNewOperatorCaption;
}

void CDlgModuleSourceListButton::OnOK()
{
    DevicesForm::CustomUrlSetting& item = Operator();
    CString caption;
    GetDlgItemText(IDC_CAPTION, caption);
    // An untouched caption is not written: an update operator stored without one shows
    // kEditOperatorCaption, and OK still leaves it without one. For a typed caption the same
    // operator of the held form is passed along, or null when there is no document or held form.
    if (caption != m_strShownCaption) {
        const CModuleObject* document = GetModuleObject();
        const DevicesForm::CDevicesForm* held = document ? document->HeldForm() : nullptr;
        item.m_strCaption = DevicesForm::TypedOperatorCaption(
            caption, held ? &OperatorOf(*held->m_MainTable.m_PcList) : nullptr, StandardCaption());
    }
    // The confirmation box is filled for delete only; reading it in the other modes would
    // overwrite m_strConfirm with the empty text of a hidden box.
    if (m_bDelete)
        GetDlgItemText(IDC_CONFIRM, item.m_strConfirm);
    EndDialog(IDOK);
}
