// The task read-only content designer's run, behind its entry point.

#include "designers/workflow/DlgWfContent.h"
#include "designers/workflow/WfTaskShared.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/WfTaskDesigners.h"

// Returns 1 after OK and 0 after a plain close; a switch to source view returns the code view's
// result.
int RunWfContentDesigner(const CString& title)
{
    CDlgWfContent dialog;
    dialog.SetTitle(title);
    if (dialog.DoModal() == IDOK)
        return 1;
    if (!dialog.IsViewSource())
        return 0;
    // The read-back check applies only to text the dialog wrote itself.
    return RunTaskCodeView(CodeViewWfContent, title, dialog.GetXmlText(),
                           dialog.WroteTheText() ? ReadsBackAs(SavedKind::WfContent) : ReadBackCheck());
}
