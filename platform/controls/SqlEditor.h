#pragma once
// The SQL editor: plain text editing with SQL keywords highlighted (the
// standard words and a list the owner adds). Its window text is the SQL.
//
// The older code drove the editor by automation dispatch numbers:
//
// | dispatch | operation                      |
// |----------|--------------------------------|
// | prop 1   | SetLanguage (3: SQL)           |
// | prop 2   | SetText / GetText              |
// | prop 3   | SetReadOnly                    |
// | prop 4   | SetKeywords                    |
// | prop 5   | SetSecondaryKeywords           |
// | 9, 10    | set-up calls, nothing to do    |

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

class CSqlEditorControl : public CWnd {
public:
    static constexpr const wchar_t* ClassName = L"LoomerSqlEditor";

    BOOL Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetText(const wchar_t* text);
    CString GetText() const;
    void SetReadOnly(BOOL readOnly);
    void SetLanguage(long language);
    // Words separated by blanks, highlighted whatever their case.
    void SetKeywords(const wchar_t* words);
    void SetSecondaryKeywords(const wchar_t* words);
    void ShowScrollBars(BOOL horizontal, BOOL vertical);
    // Whether a word is highlighted as a keyword.
    bool IsKeyword(const wchar_t* word) const;
};
