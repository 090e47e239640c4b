#pragma once
// The report designer: a stand-in for the outside report designer control
// that Tabulon hosts. It keeps report documents (name, text, path, modified
// flag), shows the current one as plain text for editing (a report keeps
// its text as read, line breaks and every character, but for what the user
// changes), saves it (asking for a path through the file dialog when it has
// none; a write that fails says why in a box) and closes it. It
// draws its own title bar, whose buttons ask the owner to maximise,
// minimise, restore or close the window. It is no spreadsheet designer:
// a report is its text.
//
// The original was driven by automation dispatch numbers:
//
// | dispatch   | here                                                      |
// |------------|-----------------------------------------------------------|
// | prop 2     | GetDocumentName                                           |
// | prop 5     | GetModified                                               |
// | prop 7     | SetSettings                                               |
// | prop 8     | SetTitleBarVisible                                        |
// | prop 9     | GetTitle                                                  |
// | prop 10    | SetWindowButtonsVisible                                   |
// | prop 13    | SetDesignMode                                             |
// | method 202 | SaveCurrent                                               |
// | method 209 | Start                                                     |
// | method 210 | LoadFromText                                              |
// | method 212 | CloseCurrent                                              |
// | method 213 | Exit                                                      |
// | event 1    | RDN_EXIT_REQUEST                                          |
// | event 2    | RDN_MODIFIED_CHANGED                                      |
// | event 3    | RDN_DOCUMENT_CHANGED                                      |
// | event 4    | RDN_CAPTION_CHANGED                                       |
// | event 8    | RDN_TITLE_CHANGED                                         |
// | event 9    | RDN_APP_TITLE_CHANGED                                     |
// | event 11   | RDN_MAXIMIZE_REQUEST                                      |
// | event 12   | RDN_MINIMIZE_REQUEST                                      |
// | event 13   | RDN_RESTORE_REQUEST                                       |
//
// Events reach the owner as WM_NOTIFY from the control's id (ON_NOTIFY).
//
// The settings object (CReportDesignerSettings): main operations 8 and 9
// (the two option groups, here OptionGroup(1) and OptionGroup(2)), 14
// (GetApplicationName); operation 5 of its second interface is Prepare.

#include <functional>
#include <map>
#include <string>

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

enum : UINT {
    RDN_FIRST = 0U - 3000U,
    RDN_EXIT_REQUEST = RDN_FIRST - 1,
    RDN_MODIFIED_CHANGED = RDN_FIRST - 2,
    RDN_DOCUMENT_CHANGED = RDN_FIRST - 3,
    RDN_CAPTION_CHANGED = RDN_FIRST - 4,
    RDN_TITLE_CHANGED = RDN_FIRST - 8,
    RDN_APP_TITLE_CHANGED = RDN_FIRST - 9,
    RDN_MAXIMIZE_REQUEST = RDN_FIRST - 11,
    RDN_MINIMIZE_REQUEST = RDN_FIRST - 12,
    RDN_RESTORE_REQUEST = RDN_FIRST - 13,
};

// Options of the designer, set by its host before it starts. The stand-in
// keeps them and acts on none.
class CReportDesignerSettings {
public:
    class COptionGroup {
    public:
        void Set(int option, bool on) { m_options[option] = on; }
        // False for an option never set.
        bool Get(int option) const;

    private:
        std::map<int, bool> m_options;
    };

    CReportDesignerSettings();

    COptionGroup& OptionGroup(int group) { return group == 1 ? m_first : m_second; }
    // Readies the settings; true on success.
    bool Prepare();
    bool IsPrepared() const { return m_prepared; }
    // The name of the application the designer runs in.
    CString GetApplicationName() const { return m_applicationName; }
    void SetApplicationName(const CString& name) { m_applicationName = name; }

private:
    COptionGroup m_first;
    COptionGroup m_second;
    CString m_applicationName;
    bool m_prepared = false;
};

class CReportDesignerCtrl : public CWnd {
public:
    static constexpr const wchar_t* ClassName = L"LoomerReportDesigner";

    BOOL Create(const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The current document's name; empty without one.
    CString GetDocumentName() const;
    // True while any document has unsaved changes.
    bool GetModified() const;
    // The settings object (not owned; none is allowed).
    void SetSettings(CReportDesignerSettings* settings);
    void SetTitleBarVisible(bool visible);
    void SetWindowButtonsVisible(bool visible);
    void SetDesignMode(bool on);
    // The caption: the application name and the current document's name.
    CString GetTitle() const;

    // Saves the current document to its path, asking for one when it has
    // none; true when saved. A write that fails shows the reason in a box
    // owned by the parent.
    bool SaveCurrent();
    // Begins: takes the application name from the settings (raising
    // RDN_APP_TITLE_CHANGED and RDN_TITLE_CHANGED). True.
    bool Start();
    // A new current document holding `text`, named `name` (or "报表N" when
    // empty), not modified and without a path; `asNew` is kept for the
    // caller's sake. True.
    bool LoadFromText(const CString& text, const CString& name, bool asNew);
    // How the current document's text becomes the bytes its saves write
    // (UTF-8 unless set): a report that keeps bytes as read says so here.
    void SetCurrentWriter(std::function<std::string(const CString& text)> toBytes);
    // Closes the current document without saving; false when there is none.
    bool CloseCurrent();
    // Closes every document without saving. True.
    bool Exit();

    // The documents, for tests and the owner: their count, and the current
    // one's text and path (the text as edited).
    int GetDocumentCount() const;
    CString GetCurrentText() const;
    CString GetCurrentPath() const;
    // The current document's index; -1 without one.
    int GetCurrentDocument() const;
    // Whether document `index` has unsaved changes.
    bool IsDocumentModified(int index) const;
    // Makes document `index` current.
    void SelectDocument(int index);
    // Replaces the current document's text as a person's edit would
    // (select all, type).
    void EditCurrentText(const CString& text);
    // Where the save dialog starts for the current document while it has no
    // path: the file it was read from.
    void ProposeSavePath(const CString& path);
    // Clicks a button of the title bar as a person would.
    enum TitleBarButton { TITLE_MINIMIZE, TITLE_MAXIMIZE_RESTORE, TITLE_CLOSE };
    void ClickTitleBarButton(TitleBarButton button);
};
