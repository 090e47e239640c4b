#pragma once
// The control and lookup of one field as the designer found it in the
// document; the field pages read and change it while the designer runs.

#include "platform/core/CString.h"

class CFieldSetting {
public:
    int m_nControlType = 0; // ov:ControlType code, 0 "Text" to 17 "Custom"
    bool m_bReadOnly = false;
    int m_nLookupKind = 0;   // 0 none, 1 code table, 2 easy search
    CString m_strLookupName; // as stored: owner prefix, "___", name
};
