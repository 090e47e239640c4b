#pragma once
// Dialog data exchange: DoDataExchange moves values between controls and
// members in the direction UpdateData asks for. A failed check shows its
// message, marks the control for the focus and throws CUserException, which
// UpdateData catches (it then returns false).

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;

// A failed input check whose message has already been shown.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control of the next exchange; fails when the dialog has none.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Ends the exchange after a failed check.
    [[noreturn]] void Fail();
    // Puts the focus on the control of the failed check (an edit's text
    // selected).
    void FocusFailedControl();

private:
    int m_lastControl = 0;
    bool m_lastIsEdit = false;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
// Numbers: a text that is not a whole number (or a negative number for the
// unsigned form) is refused with the framework's message.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group starting at `id`: the index of the checked button, -1 none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// A combo box's selected index (-1 none).
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// A drop-down list's text: reading gives the selected entry's text;
// writing selects the first entry that begins with the text, case ignored
// (an empty text thus selects the first entry; with no match the selection
// stays).
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
// A list box's selected index (-1 none).
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// Attaches the member to the dialog's control once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Range checks after DDX_Text, with the framework's message.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
