#include "frame/DataCacheDialog.h"

#include "frame/SingleInstances.h"

namespace {

// The first window from `window` up its parents whose caption is not empty.
CWnd* FirstCaptionedWindow(CWnd* window)
{
    for (; window; window = window->GetParent()) {
        if (window->GetWindowTextLength() > 0)
            return window;
    }
    return nullptr;
}

} // namespace

CDataCacheDialog::CDataCacheDialog(unsigned resourceId, CWnd* parent, DevicesForm::CDevicesForm* form, bool copy)
    : CDialogEx(resourceId, parent)
{
    if (!form) {
        m_pForm = GetDevicesForm();
    } else if (!copy) {
        m_pForm = form;
    } else {
        m_privateForm.Copy(*form);
        m_pForm = &m_privateForm;
    }
    m_FormControl.SetForm(m_pForm);
}

CDataCacheDialog::~CDataCacheDialog() = default;

BOOL CDataCacheDialog::MarkModified(BOOL saveAndValidate, BOOL mark)
{
    if (mark) {
        if (CWnd* top = FirstCaptionedWindow(this)) {
            CString caption = top->GetWindowText();
            if (caption.Right(1) != L"*") {
                top->SetWindowText(caption + L"*");
                if (CWnd* apply = top->GetDlgItem(IDC_APPLY_CHANGES))
                    apply->EnableWindow(TRUE);
            }
        }
    }
    return UpdateData(saveAndValidate);
}

void CDataCacheDialog::PlaceBelow(CWnd* anchor, CWnd* window)
{
    if (!anchor || !window)
        return;
    CRect anchorRect;
    anchor->GetWindowRect(&anchorRect);
    ScreenToClient(&anchorRect);
    CRect rect;
    window->GetWindowRect(&rect);
    ScreenToClient(&rect);
    const int top = anchorRect.bottom + 10;
    window->MoveWindow(0, top, rect.right, rect.Height(), TRUE);
    window->RedrawWindow();
}
