#pragma once
// A small dialog with one name field, OK and Cancel: what the dialog and
// script tests open from inside another dialog. Each test gives it an id
// and a caption of its own.

#include "platform/Afx.h"

namespace loomer::testing {

inline DialogTemplate NameDialogTemplate(DialogId id, const wchar_t* caption, int nameId)
{
    return DialogTemplate{id,
                          caption,
                          100,
                          60,
                          DialogKind::Popup,
                          {
                              {ControlClass::Edit, nameId, L"", {7, 7, 80, 14}, ES_AUTOHSCROLL},
                              {ControlClass::Button, IDOK, L"确定", {7, 40, 40, 14}, BS_DEFPUSHBUTTON},
                              {ControlClass::Button, IDCANCEL, L"取消", {50, 40, 40, 14}},
                          }};
}

// Exchanges the name field with m_name.
class CDlgName : public CDialogEx {
public:
    CDlgName(DialogId id, int nameId, CWnd* parent) : CDialogEx(id, parent), m_nameId(nameId) {}
    CString m_name;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, m_nameId, m_name); }

private:
    int m_nameId;
};

} // namespace loomer::testing
