#pragma once
// What the code-table and easy-search designers share as dialogs: the
// binding context they own, the changed flag with its "*", the area their
// page takes, handing the text to the host, and closing with the question.

#include <string>

#include "designers/common/SavedTextReads.h"
#include "frame/HostCallbacks.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CPickListDesigner : public CDialogEx {
public:
    // A fresh binding context for the dialog's own tree.
    explicit CPickListDesigner(unsigned idd);
    ~CPickListDesigner() override;
    CPickListDesigner(const CPickListDesigner&) = delete;
    CPickListDesigner& operator=(const CPickListDesigner&) = delete;

    // Marks the document changed: the flag and a "*" after the caption.
    void SetModified(bool modified);
    bool IsModified() const { return m_bModified; }

    // Enter and Escape do nothing: the dialog ends through its buttons.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    // Checks, writes and hands the text to the host; true when it saved.
    virtual bool SaveDocument() = 0;

    // Below the kind choice and above the save button, the dialog's width.
    CRect PageArea(int saveButton) const;
    // The host's save callback on the text (which the host may rewrite),
    // once the reader of `kind` reads it: 1 saved; 0 nothing saved (also
    // without a callback); below 0 refused, after showing the host's text
    // or why the text would not read.
    int HandToHost(SaveNamedDocumentProc save, HostContext context, HostValue value, const CString& id,
                   std::string& text, SavedKind kind);

    afx_msg void OnCloseButton();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    struct soap* m_pSoap = nullptr;
    CComboBox m_comboKind;
    bool m_bModified = false;
};
