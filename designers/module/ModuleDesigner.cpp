// The module designer's run, behind the entry point.

#include "frame/ModuleDesigner.h"
#include "designers/common/SavedTextReads.h"
#include "designers/module/DlgModule.h"
#include "designers/module/ModuleObject.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/SingleInstances.h"

int RunModuleDesigner(const CString& title)
{
    // Each dialog of the run works on a copy of the records of the dialog
    // above it: a choice's record reaches the run only when its dialog and
    // every dialog above it end with OK; 取消 or the close box at any level
    // leaves no trace.
    const CModalOpenings openings([](const std::function<intptr_t()>& dialog) {
        CModuleObject* document = IsModuleObjectBuilt() ? GetModuleObject() : nullptr;
        DetourMemory<ResetRecords>::Opening opening(document ? &document->ResetMemory() : nullptr);
        const intptr_t result = dialog();
        if (result == IDOK)
            opening.Keep();
        return result;
    });
    CDlgModule dialog;
    dialog.m_strTitle = title;
    if (dialog.DoModal() == IDOK)
        return 1;
    if (dialog.m_bViewSource) {
        CDlgViewCodeMode view;
        view.SetMode(CodeViewModule);
        view.ShowXml(dialog.m_strViewSourceXml);
        view.CheckReadsBack(ReadsBackAs(SavedKind::Module));
        view.SetTitle(title);
        if (view.DoModal() == IDOK)
            return 1;
    }
    // Saved by Apply, by Yes to the close question or in the code view: the
    // host's copy changed, and it is told so.
    return dialog.WasSaved() ? 1 : 0;
}
