#pragma once
// Dialogs built from a dialog template (DialogTemplate.h). A modal dialog
// runs DoModal, which returns the code given to EndDialog; a page is a
// modeless child dialog made by Create.
//
// Keys: Enter clicks the focused push button, else the default button (or
// sends IDOK when there is none); Escape sends IDCANCEL; the close box sends
// WM_CLOSE (OnClose), whose default is IDCANCEL. IDOK and IDCANCEL reach
// OnOK and OnCancel unless the class maps them itself; overriding OnOK or
// OnCancel to do nothing makes Enter or Escape do nothing.

#include <memory>

#include "platform/core/ResourceIds.h"
#include "platform/ui/Wnd.h"

#ifndef afx_msg
#define afx_msg
#endif

class CDialog : public CWnd {
public:
    explicit CDialog(DialogId id, CWnd* parent = nullptr);
    explicit CDialog(unsigned id, CWnd* parent = nullptr) : CDialog(DialogId(id), parent) {}
    CDialog();
    ~CDialog() override;

    // Runs the dialog modally; the code given to EndDialog, or -1 when the
    // dialog could not be built (no template with its id).
    virtual intptr_t DoModal();
    // Makes the dialog as a modeless window and runs OnInitDialog: a child
    // page (when the template says child) stays hidden until its owner
    // shows it, a popup shows at once. False when there is no template
    // with its id.
    virtual BOOL Create(DialogId id, CWnd* parent = nullptr);
    BOOL Create(unsigned id, CWnd* parent = nullptr) { return Create(DialogId(id), parent); }
    // Ends a modal run with `result` (a modeless dialog is hidden).
    void EndDialog(int result);

    DialogId GetTemplateId() const { return m_templateId; }
    // True while DoModal runs.
    bool IsModal() const { return m_modal; }
    // True once EndDialog was called in this run.
    bool HasEnded() const { return m_ended; }

    // Moves the focus to a control, selecting an edit's whole text.
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    // The pixel rectangle of a rectangle in the template's dialog units.
    static CRect DialogUnitsToPixels(const CRect& units);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CWnd* MakeItemAskedFor(int id) const override;

    DECLARE_MESSAGE_MAP()

private:
    bool Build(CWnd* parent, bool modal);

    DialogId m_templateId;
    CWnd* m_parent = nullptr;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
    struct State;
    std::unique_ptr<State> m_state;
};

// The dialog with the visual extras of the newer framework (none here).
class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
};
