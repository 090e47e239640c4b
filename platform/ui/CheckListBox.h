#pragma once
// A list box whose entries carry check boxes (CLBN_CHKCHANGE when a person
// toggles one). In a template it is a ListBox that DDX_Control attaches to
// a CCheckListBox member.

#include "platform/ui/ListBox.h"

class CCheckListBox : public CListBox {
public:
    // BST_UNCHECKED or BST_CHECKED.
    int GetCheck(int index) const;
    void SetCheck(int index, int check);
    void Enable(int index, BOOL enabled = TRUE);
    BOOL IsEnabled(int index) const;

protected:
    void PreSubclassWindow() override;
};
