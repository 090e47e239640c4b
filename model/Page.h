#pragma once
// The base of the eight page records of a table, the user-script entries
// and the page-kind codes.

#include <array>
#include <utility>
#include <vector>

#include "platform/core/CString.h"

namespace DevicesForm {

// Page kinds: the page of a linked form that opens, the page shown after saving.
enum PageKind { PageNone = 0, PageList = 1, PageInsert = 2, PageUpdate = 3, PageDetail = 4, PageCustom = 5 };

// "List", "Insert", "Update", "Detail" or "Custom"; empty for any other code.
CString PageKindName(int kind);
// Searches the text for "Update", "Detail", "Custom", "List" in that order;
// 0 when none is found. "Insert" is left to the callers, who test it first.
int PageKindFromName(const CString& text);

// One user script of a page.
struct PageItem {
    int m_nType = 0;       // 0 Javascript, 1 Css, 2 DirectJavascript, 3 DirectCss
    CString m_strPath;     // file path or script text
    int m_nUseAppPath = 1; // written only when 0
    // False for a script read without its Type, which then stands for Css:
    // while it stays Css the save leaves the attribute out again.
    bool m_bTypeStated = true;
    // True for a script read with UseAppPath="true": while the flag stays
    // on the save states it again.
    bool m_bUseAppPathStated = false;
    // True for a script the document holds: an inline text the user empties
    // goes again when the run added it. Not a setting, so not compared.
    bool m_bRead = false;
};

inline bool operator==(const PageItem& a, const PageItem& b)
{
    return a.m_nType == b.m_nType && a.m_strPath == b.m_strPath && a.m_nUseAppPath == b.m_nUseAppPath &&
           a.m_bTypeStated == b.m_bTypeStated && a.m_bUseAppPathStated == b.m_bUseAppPathStated;
}

// (script type, reference) entries as the script dialog edits them.
using ScriptEntries = std::vector<std::pair<int, CString>>;

struct CaptionSlot {
    CString m_strText;
    int m_nValue = -1;
};

class CPage {
public:
    CPage();
    virtual ~CPage() = default;
    CPage(const CPage&) = default;
    CPage& operator=(const CPage&) = default;
    CPage(CPage&&) noexcept = default;
    CPage& operator=(CPage&&) noexcept = default;

    // Restores the flags and empties the scripts; template and slots stay.
    void Reset();

    // Nothing when there are no scripts; else replaces the entries with
    // every script that has a reference.
    void GetItems(ScriptEntries& entries) const;
    // One script per entry, with the application path on.
    void SetItems(const ScriptEntries& entries);

    bool m_bIsDialog = false; // desktop list page: the pages open in a popup window
    bool m_bShowTitle = true; // "显示标题栏"
    std::vector<PageItem> m_vecScripts;
    CString m_strTemplate;                      // kept from a loaded document
    int m_nDataType = -1;                       // -1 none
    bool m_bCollapseLast = false;               // "折叠不重要的字段"
    int m_nCollapsePosition = -1;               // "折叠位置"
    std::array<CaptionSlot, 10> m_CaptionSlots; // carried and copied with the page
    CString m_strLastSlotText;                  // the tenth slot's second text
    // Operators of the set read that the page does not show (kinds the
    // designer does not offer): the save keeps them, and the set with them
    // is not empty.
    int m_nOtherOperators = 0;

protected:
    bool IsBaseDefault() const;
};

} // namespace DevicesForm
