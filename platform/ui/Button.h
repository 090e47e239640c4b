#pragma once
// Push buttons (BS_DEFPUSHBUTTON is the dialog's default), check boxes,
// radio buttons and group boxes.

#include "platform/core/ResourceIds.h"
#include "platform/ui/Wnd.h"

class CButton : public CWnd {
public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CreateControl(L"Button", text, style, rect, parent, id);
    }
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; 0 for push buttons.
    int GetCheck() const;
    // Sets the state without a notification; a radio button checked here
    // unchecks the others of its group.
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    // Turns a push button into the default button or back.
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // Icons by resource id (see RegisterIconFile); the hot icon shows while
    // the pointer is over the button.
    void SetIcon(IconId icon);
    void SetHotIcon(IconId icon);
    void SetTooltip(const wchar_t* text);
    // A flat button draws no frame until the pointer is over it.
    void SetFlatStyle(BOOL flat = TRUE);
    CString GetTooltip() const;
};

// Where the image file of an icon is (a PNG); later registrations replace
// earlier ones.
void RegisterIconFile(IconId icon, const wchar_t* path);
CString FindIconFile(IconId icon);
