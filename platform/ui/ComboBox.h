#pragma once
// A combo box; the designers use the drop-down list (CBS_DROPDOWNLIST).
// CBN_SELCHANGE comes from a person's choice only, not from SetCurSel.

#include "platform/ui/Wnd.h"

#include <functional>
#include <vector>

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CreateControl(L"ComboBox", L"", style, rect, parent, id);
    }

    int GetCount() const;
    // The new entry's index (sorted boxes insert in order).
    int AddString(const wchar_t* text);
    // At `index`, or at the end for -1; the entry's index, CB_ERR when out of range.
    int InsertString(int index, const wchar_t* text);
    // Appends one entry per text in one step, each with the data text at the
    // same place of `dataTexts` when there is one (sorted boxes insert each
    // in order); a long list fills without a relayout per entry. Pass the
    // vectors moved when they are not needed after.
    void AddStrings(std::vector<CString> texts, std::vector<CString> dataTexts = {});
    // Appends `count` entries whose text and data text the source gives the
    // first time the box shows or reads them, for the entry at that index
    // then; after that they are held as if set. A long list of texts the
    // owner holds anyway fills at once, and a text never shown is never
    // copied. A sorted box asks for every text at once, to place each.
    void AddDeferredStrings(int count);
    void SetTextSource(std::function<void(int index, CString& text, CString& dataText)> source);
    // The count left, CB_ERR when out of range.
    int DeleteString(UINT index);
    void ResetContent();
    int GetCurSel() const;
    // -1 clears the selection (and returns CB_ERR).
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    CString GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    // The first entry after `startAfter` (-1: from the top, wrapping) that
    // begins with the text, case ignored; CB_ERR when none.
    int FindString(int startAfter, const wchar_t* text) const;
    // The same for the whole text, case ignored.
    int FindStringExact(int startAfter, const wchar_t* text) const;
    // Selects FindString's entry; its index or CB_ERR.
    int SelectString(int startAfter, const wchar_t* text);

    // Item data: a number, a pointer or a text kept with the entry.
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataText(int index, const wchar_t* text);
    CString GetItemDataText(int index) const;

    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetDroppedWidth(UINT width);
};
