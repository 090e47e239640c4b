/*
 * Decides which form a dialog edits, sends its modal run through the latest opening, and carries
 * the shared marking and layout steps. The constructor picks the process-wide form, the given form
 * or a private copy, and binds the pickers to the same choice. Openings form a stack through one
 * static pointer, so they must be destroyed in reverse order of construction.
 */
#include "frame/DataCacheDialog.h"

#include <utility>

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

intptr_t CDataCacheDialog::DoModal()
{
    return CModalOpenings::RunModal([this] { return CDialogEx::DoModal(); });
}

namespace {
CModalOpenings* s_openings = nullptr;
} // namespace

CModalOpenings::CModalOpenings(Run run) : m_run(std::move(run)), m_previous(s_openings)
{
    s_openings = this;
}

CModalOpenings::~CModalOpenings()
{
    s_openings = m_previous;
}

intptr_t CModalOpenings::RunModal(const std::function<intptr_t()>& dialog)
{
    // The pointer stays set while m_run works, so a dialog opened from within this one passes
    // through the same wrapper again.
    return s_openings ? s_openings->m_run(dialog) : dialog();
}

BOOL CDataCacheDialog::MarkModified(BOOL saveAndValidate, BOOL mark)
{
    if (mark) {
        if (CWnd* top = FirstCaptionedWindow(this)) {
            CString caption = top->GetWindowText();
            // A further edit finds "Name*" and leaves caption and button alone, so stars do not
            // pile up.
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
    // With the left edge at 0 the old right edge serves as the width: 20..200 becomes 0..200.
    window->MoveWindow(0, top, rect.right, rect.Height(), TRUE);
    window->RedrawWindow();
}
