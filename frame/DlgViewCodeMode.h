#pragma once
// The code view: the XML text of one document in a plain text box, edited
// and saved through the host's save callback without being parsed. Which
// callback it saves through, and in which argument form, depends on its
// mode.

#include <string>

#include "frame/DataCacheDialog.h"
#include "frame/HostCallbacks.h"
#include "frame/SystemMessage.h"
#include "platform/ui/Edit.h"

namespace DevicesForm {
class CXsdObject;
}

// The modes of the code view: the document kinds of ShowCodeEditDlg.
enum CodeViewMode {
    CodeViewModule = 0,        // the module object's save callback, plain form
    CodeViewWfCreator = 1,     // the workflow-creator object's, workflow form, kind 1
    CodeViewWfContent = 2,     // the workflow-content object's, kind 2
    CodeViewWfProcess = 3,     // the workflow-process object's, kind 4
    CodeViewTableMetadata = 4, // the view's own callback, named form (until the source view exists)
    CodeViewCodeTable = 5,     // the view's own callback, named form, empty name
    CodeViewEasySearch = 6,    // the view's own callback, named form, empty name
};

class CDlgViewCodeMode : public CDataCacheDialog {
public:
    CDlgViewCodeMode();
    ~CDlgViewCodeMode() override;

    void SetXml(const std::string& xml)
    {
        m_strXml = xml;
        m_pXml = &m_strXml;
    }
    // Shows the caller's text without a copy of it; the caller keeps it
    // until DoModal returns.
    void ShowXml(const std::string& xml) { m_pXml = &xml; }
    // The text shown, or the text saved once OK saved.
    const std::string& GetXml() const { return *m_pXml; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    void SetMode(int mode) { m_nMode = mode; }
    // The text shown is what a designer wrote ("查看源码"): OK hands the host
    // only a text that `readsBack` reads, as the designer's own save does
    // (designers/common/SavedTextReads.h gives the check of each kind).
    void CheckReadsBack(ReadBackCheck readsBack) { m_readsBack = std::move(readsBack); }
    int GetMode() const { return m_nMode; }
    // The save target of the modes with a callback of their own. `name` is
    // what the callback receives as the document's name: empty for code
    // tables and easy searches.
    void SetSaveTarget(HostContext context, SaveNamedDocumentProc save, HostValue value,
                       const CString& name = CString());

    // Calls the save callback of the mode with this view as the dialog
    // window and returns its result; -1 when the mode has no callback.
    int SaveXml(CString& error);

    // Whether a mode names a save target.
    static bool IsKnownMode(int mode);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int SaveThroughDocument(DevicesForm::CXsdObject* document, CString& error);

    std::string m_strXml; // UTF-8
    const std::string* m_pXml = &m_strXml;
    CString m_strTitle;
    int m_nMode = CodeViewModule;
    CEdit m_editCode;
    HostContext m_pHostContext = nullptr;
    SaveNamedDocumentProc m_pfnSave = nullptr;
    HostValue m_pHostValue = nullptr;
    CString m_strSaveName;
    ReadBackCheck m_readsBack;
};

// What the code views (this one and the table-metadata source view) share.

// Shows a stored document in the box decoded (DecodeStoredDocument): a
// document in another encoding is shown converted, with its declaration
// naming UTF-8, as an edit would save it. A byte that does not decode is
// shown as a replacement character: the text is shown rather than refused,
// and the user sees where it was damaged; the box is then read-only, after
// a box (owned by `owner`) that says why (kUndecodableText), so that no
// save writes a replacement character the user did not type. Every line
// break is shown as CR LF.
void ShowCodeText(CWnd* owner, CEdit& edit, const std::string& stored);
extern const wchar_t* const kUndecodableText;

// CR LF, CR and LF line breaks all become CR LF.
CString NormaliseLineBreaks(const CString& text);

// What OK saves, into `xml`: when nothing was typed in the box, `given`, the
// text it was shown from, byte for byte; else the box's text, trimmed, in
// UTF-8 with a declaration that says so. False, after telling the user that
// nothing can be written, when no text is left (`xml` is kept).
bool TakeCodeText(CWnd* owner, const CEdit& edit, const std::string& given, std::string& xml);

// Ctrl+A in the box selects the whole text (the key then goes on as usual);
// a right click on the box does nothing. True when the message is consumed.
bool FilterCodeEditMessage(CEdit& edit, const MSG* msg);
