#pragma once
// The link, style and format settings of one field on one page (list or
// detail) as the designer found them in the document; the display panels
// read and change them while the designer runs.

#include "platform/core/CString.h"

class CFieldDisplaySetting {
public:
    // Link.
    int m_nLinkKind = 0;      // 0 none, 1 list reference, 2 link address
    CString m_strLinkAddress; // text of the address decoration
    CString m_strLinkTarget;  // its "Target", or the list reference's "Mode" name
    CString m_strDialogWidth = L"800";
    CString m_strDialogHeight = L"600";
    // Style.
    CString m_strColor = L"#000000";
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bStrikeout = false;
    bool m_bUnderline = false;
    int m_nHintPosition = 0; // 0 none, 1 "Head", 2 "End"
    CString m_strSeperator;
    bool m_bListReference = false; // set by the display panels only
    CString m_strCssClass;
    CString m_strCssStyle;
    // Format expression.
    bool m_bFormatNeedParse = false;
    bool m_bFormatSqlInject = true;
    CString m_strFormatExpression;
    // Parameters of single display kinds.
    CString m_strNumberFormat = L"0.00";
    CString m_strDateTimeFormat = L"yyyy-MM-dd HH:mm";
    CString m_strDateFormat = L"yyyy-MM-dd";
    CString m_strTimeFormat = L"HH:mm";
    CString m_strImageStyle;
    CString m_strImageClass;
};
