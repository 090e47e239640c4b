/*
 * Declares a list box that keeps no fields of its own and forwards each operation to the widget
 * behind the window, with rows numbered from 0 and LB_ERR as the usual sign of failure.
 */
#pragma once
// A list box of texts (LBN_SELCHANGE from a person's choice only).

#include "platform/ui/Wnd.h"

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CreateControl(L"ListBox", L"", style, rect, parent, id);
    }

    int GetCount() const;
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, const wchar_t* text) const;
    int FindStringExact(int startAfter, const wchar_t* text) const;
    int SelectString(int startAfter, const wchar_t* text);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // The pointer is stored as a plain number, so the list neither owns nor frees what it points
    // to.
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    // A bad index yields LB_ERR cast to a pointer, which is not null; a row whose data was not set
    // yields null.
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    // Multiple selection (LBS_MULTIPLESEL, LBS_EXTENDEDSEL)
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
};
