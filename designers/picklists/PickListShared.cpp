/*
 * Keeps fields as two parallel lists, where one index means one field, and turns them into combo
 * entries that show the display name and store the nick name. FillFieldChoice builds the combo and
 * lets FieldChoiceItem pick the row, which relies on the empty entry standing at item 0. The other
 * helpers run the modal expression editor and the closing question.
 */
#include "designers/picklists/PickListShared.h"

#include "frame/DlgDataControlJUEL.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"

void CopyFieldLists(const CStringArray& displayNames, const CStringArray& nickNames, CStringArray& toDisplayNames,
                    CStringArray& toNickNames)
{
    toDisplayNames.RemoveAll();
    toNickNames.RemoveAll();
    // Lists of unequal length cannot be paired by index, so the copies stay empty rather than
    // partly matched.
    if (displayNames.GetSize() == 0 || displayNames.GetSize() != nickNames.GetSize())
        return;
    toDisplayNames.Copy(displayNames);
    toNickNames.Copy(nickNames);
}

void FillFieldChoice(CComboBox& combo, const CStringArray& displayNames, const CStringArray& nickNames,
                     const CString& current)
{
    combo.ResetContent();
    if (displayNames.GetSize() == 0)
        return;
    combo.SetItemDataText(combo.AddString(L""), L"");
    for (int i = 0; i < displayNames.GetSize(); ++i) {
        if (!displayNames[i].IsEmpty())
            combo.SetItemDataText(combo.AddString(displayNames[i]), nickNames[i]);
    }
    combo.SetCurSel(FieldChoiceItem(combo, current));
}

int FieldChoiceItem(CComboBox& combo, const CString& nickName)
{
    // Starts from the empty entry, so an unknown nick name falls back to it; of several equal nick
    // names the last one is shown.
    int shown = combo.GetCount() > 0 ? 0 : -1;
    for (int item = 1; item < combo.GetCount(); ++item) {
        if (combo.GetItemDataText(item).Compare(nickName) == 0)
            shown = item;
    }
    return shown;
}

bool EditFilterExpression(CWnd* parent, CStringArray& displayNames, CStringArray& nickNames, int documentKind,
                          CString& filter)
{
    CDlgDataControlJUEL editor(nullptr, &displayNames, &nickNames, parent);
    editor.m_bShowContext = false;
    editor.SetDocumentKind(documentKind);
    editor.m_strExpression = filter;
    if (editor.DoModal() != IDOK)
        return false;
    filter = editor.m_strExpression;
    return true;
}

int CloseAnswer(CWnd* dialog, bool modified, const std::function<bool()>& save)
{
    if (!modified)
        return IDCANCEL;
    const int answer = SystemMessageBox(dialog, LoadResString(IDS_ASK_SAVE_CHANGES), MB_YESNOCANCEL | MB_ICONWARNING);
    if (answer == IDNO)
        return IDCANCEL;
    // The host has the text after Yes: the run counts as confirmed.
    if (answer == IDYES && save())
        return IDOK;
    // Cancel and a save that failed both end here, so the changes stay on screen.
    return 0;
}
