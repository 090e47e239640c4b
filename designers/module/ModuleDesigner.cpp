// The module designer's run, behind the entry point.

#include "frame/ModuleDesigner.h"
#include "designers/common/SavedTextReads.h"
#include "designers/module/DlgModule.h"
#include "frame/DlgViewCodeMode.h"

int RunModuleDesigner(const CString& title)
{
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
