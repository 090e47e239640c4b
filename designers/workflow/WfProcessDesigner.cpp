// The task edit-content designer's run, behind its entry point.

#include "designers/workflow/DlgWKFProcess.h"
#include "designers/workflow/WfProcessObject.h"
#include "designers/workflow/WfTaskShared.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/SingleInstances.h"
#include "frame/WfTaskDesigners.h"

// Returns 1 when the dialog was closed with OK after a save, 0 when it ended otherwise, and the
// code view's own result when the user switched to the source.
int RunWfProcessDesigner(const CString& title)
{
    CDlgWKFProcess dialog;
    dialog.SetTitle(title);
    dialog.SetXmlText(GetWfProcessObject()->m_strXml);
    if (dialog.DoModal() == IDOK)
        return dialog.WasSaved() ? 1 : 0;
    if (!dialog.IsViewSource())
        return 0;
    // Only text the dialog wrote itself gets the WfProcess read-back check.
    return RunTaskCodeView(CodeViewWfProcess, title, dialog.GetXmlText(),
                           dialog.WroteTheText() ? ReadsBackAs(SavedKind::WfProcess) : ReadBackCheck());
}
