// The task edit-content designer's run, behind its entry point.

#include "designers/workflow/WfProcessObject.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/SingleInstances.h"
#include "frame/WfTaskDesigners.h"

int RunWfProcessDesigner(const CString& title)
{
    CDlgViewCodeMode view;
    view.SetMode(CodeViewWfProcess);
    view.SetTitle(title);
    view.SetXml(GetWfProcessObject()->m_strXml);
    return view.DoModal() == IDOK ? 1 : 0;
}
