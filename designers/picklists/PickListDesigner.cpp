/*
 * Gives the pick-list dialogs their shared life cycle around one binding context and one changed
 * flag. Both the close button and the window's close message end in OnClose, which asks about
 * unsaved changes and calls the derived SaveDocument on demand. HandToHost is the step that passes
 * the text on to the host.
 */
#include "designers/picklists/PickListDesigner.h"

#include "designers/picklists/PickListShared.h"
#include "frame/SystemMessage.h"
#include "frame/TextFunctions.h"
#include "schema/SoapContext.h"

BEGIN_MESSAGE_MAP(CPickListDesigner, CDialogEx)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CPickListDesigner::CPickListDesigner(unsigned idd) : CDialogEx(DialogId(idd)), m_pSoap(loomer::schema::NewContext()) {}

CPickListDesigner::~CPickListDesigner()
{
    // The derived dialog's members are already destroyed here, so the context outlives them.
    loomer::schema::DeleteContext(m_pSoap);
}

void CPickListDesigner::SetModified(bool modified)
{
    m_bModified = modified;
    CString caption = GetWindowText();
    AppendWildcard(caption);
    SetWindowText(caption);
}

CRect CPickListDesigner::PageArea(int saveButton) const
{
    CRect client;
    GetClientRect(&client);
    CRect combo;
    m_comboKind.GetWindowRect(&combo);
    ScreenToClient(&combo);
    CRect save;
    GetDlgItem(saveButton)->GetWindowRect(&save);
    ScreenToClient(&save);
    // With the combo ending at 40 and the button starting at 300, the page runs from 50 to 290.
    return CRect(client.left, combo.bottom + 10, client.right, save.top - 10);
}

int CPickListDesigner::HandToHost(SaveNamedDocumentProc save, HostContext context, HostValue value, const CString& id,
                                  std::string& text, SavedKind kind)
{
    if (!save)
        return 0;
    return SaveThroughHost(this, true, text, ReadsBackAs(kind),
                           [&](CString& error) { return save(this, context, value, id, text, error); });
}

void CPickListDesigner::OnCloseButton()
{
    OnClose();
}

void CPickListDesigner::OnClose()
{
    if (const int end = CloseAnswer(this, m_bModified, [this] { return SaveDocument(); }))
        EndDialog(end);
}
