/*
 * Passes written workflow text to the host's save callback and, in a separate step, resets the
 * dialog's signs of unsaved changes. Saving does not clear those signs itself; the caller does so
 * according to the result.
 */
#include "designers/workflow/WorkflowSave.h"

#include "designers/common/SavedTextReads.h"
#include "frame/DataCacheDialog.h"
#include "frame/HostCallbacks.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/XsdObject.h"
#include "platform/ui/MessageBox.h"

int SaveWorkflowText(CWnd* dialog, const DevicesForm::CXsdObject& document, const std::string& text, int kind)
{
    if (text.empty()) {
        SystemMessageBox(dialog, LoadResString(IDS_WRITE_XML_FAILED), MB_OK | MB_ICONINFORMATION);
        return -1;
    }
    const auto save = DevicesForm::HostProcAs<SaveWorkflowDocumentProc>(document.m_pfnSave);
    // A kind that is neither creator nor content counts as process.
    const SavedKind saved = kind == WorkflowSaveCreator   ? SavedKind::WfCreator
                            : kind == WorkflowSaveContent ? SavedKind::WfContent
                                                          : SavedKind::WfProcess;
    return SaveThroughHost(dialog, save != nullptr, text, ReadsBackAs(saved), [&](CString& error) {
        // The callback receives the address of the parameter, valid only until this function
        // returns.
        return save(dialog, document.m_pHostContext, document.m_pHostValue, text, error, &kind);
    });
}

void ClearModifiedMark(CWnd* dialog)
{
    CString caption = dialog->GetWindowText();
    // One star is cut: "Flow*" becomes "Flow", and a caption without one stays untouched.
    if (caption.Right(1) == L"*")
        dialog->SetWindowText(caption.Left(caption.GetLength() - 1));
    if (CWnd* apply = dialog->GetDlgItem(IDC_APPLY_CHANGES))
        apply->EnableWindow(FALSE);
}
