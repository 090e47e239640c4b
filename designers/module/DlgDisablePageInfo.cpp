/*
 * Shows a fixed notice as a child dialog: the text is loaded from the resources when the dialog
 * opens and coloured red whenever the control is painted.
 */
#include "designers/module/DlgDisablePageInfo.h"

#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

BEGIN_MESSAGE_MAP(CDlgDisablePageInfo, CDialogEx)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

const DialogTemplate kTemplate{IDD_DISABLE_PAGE_INFO,
                               L"",
                               403,
                               326,
                               DialogKind::Child,
                               {
                                   {ControlClass::Static, IDC_DISABLE_PAGE_TEXT, L"", {18, 36, 366, 42}},
                               }};
// Nothing reads this object; it exists for what its constructor does with the template, which is
// defined above it and so is constructed first.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgDisablePageInfo::CDlgDisablePageInfo() : CDialogEx(IDD_DISABLE_PAGE_INFO) {}

BOOL CDlgDisablePageInfo::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetDlgItemText(IDC_DISABLE_PAGE_TEXT, LoadResString(IDS_PAGE_FORBIDDEN));
    return TRUE;
}

HBRUSH CDlgDisablePageInfo::OnCtlColor(CDC* dc, CWnd* control, UINT /*kind*/)
{
    // The control id is compared so that other controls keep their text colour.
    if (control && control->GetDlgCtrlID() == IDC_DISABLE_PAGE_TEXT)
        dc->SetTextColor(RGB(255, 0, 0));
    return nullptr;
}
