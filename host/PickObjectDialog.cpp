/*
 * Shows a modal list of choices and returns the one confirmed. The dialog fills its list in the
 * order of the vector, so a row number is also an index into the vector. OnOK stores that number,
 * and RunPickObjectDialog uses it after DoModal to copy the choice out.
 */
#include "host/PickObjectDialog.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBox.h"

namespace host {

namespace {

// The list has no LBS_SORT: sorted rows would no longer match the indexes of the choices.
const DialogTemplate kTemplate{
    DialogId(kPickObjectDialogId),
    L"选择对象",
    220,
    180,
    DialogKind::Popup,
    {
        {ControlClass::ListBox, kPickObjectListId, L"", {7, 7, 206, 146}, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {109, 159, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {163, 159, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

class CPickObjectDialog : public CDialog {
public:
    CPickObjectDialog(CWnd* owner, const std::vector<PickChoice>& choices, const CString& currentId)
        : CDialog(DialogId(kPickObjectDialogId), owner), m_choices(choices), m_currentId(currentId)
    {
    }

    int m_nChosen = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kPickObjectListId, m_list); }

    BOOL OnInitDialog() override
    {
        // The base call comes first because it runs DoDataExchange, which attaches m_list to its
        // control.
        CDialog::OnInitDialog();
        for (size_t i = 0; i < m_choices.size(); ++i) {
            const PickChoice& choice = m_choices[i];
            // Id "A1" with name "Order" shows as "A1  Order"; without a name, only the id.
            CString text = choice.id;
            if (!choice.name.IsEmpty())
                text += L"  " + choice.name;
            m_list.AddString(text);
            if (choice.id == m_currentId)
                m_list.SetCurSel(static_cast<int>(i));
        }
        return TRUE;
    }

    void OnOK() override
    {
        m_nChosen = m_list.GetCurSel();
        if (m_nChosen < 0)
            return; // nothing chosen yet: stay
        CDialog::OnOK();
    }

private:
    // Held by reference, so the caller's vector must outlive the dialog.
    const std::vector<PickChoice>& m_choices;
    CString m_currentId;
    CListBox m_list;
};

} // namespace

bool RunPickObjectDialog(CWnd* owner, const std::vector<PickChoice>& choices, const CString& currentId,
                         PickChoice& chosen)
{
    CPickObjectDialog dialog(owner, choices, currentId);
    // On false, `chosen` is left untouched.
    if (dialog.DoModal() != IDOK || dialog.m_nChosen < 0 || dialog.m_nChosen >= static_cast<int>(choices.size()))
        return false;
    chosen = choices[static_cast<size_t>(dialog.m_nChosen)];
    return true;
}

} // namespace host
