/*
 * Runs the code view modally on a text the caller already holds, giving it the host's save
 * callback, mode and title first; an end code other than IDOK returns 0.
 */
#include "designers/picklists/PickListCodeView.h"

#include "frame/DlgViewCodeMode.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"

int RunPickListCodeView(int mode, const CString& name, const std::string& text, HostContext context,
                        SaveNamedDocumentProc save, HostValue value)
{
    CString title;
    title.Format(LoadResString(IDS_TITLE_EDIT), name.GetString());
    CDlgViewCodeMode view;
    view.SetSaveTarget(context, save, value, CString());
    view.SetMode(mode);
    view.SetTitle(title);
    view.ShowXml(text);
    return view.DoModal() == IDOK ? 1 : 0;
}
