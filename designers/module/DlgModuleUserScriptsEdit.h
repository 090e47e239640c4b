#pragma once
// The inline style-sheet or script text of a page ("CSS样式定义" or
// "JS脚本定义"), typed or imported from a file. The caller sets the mode and
// the entry, runs the dialog and reads the entry back after OK.

#include "model/Page.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDlgModuleUserScriptsEdit : public CDialogEx {
public:
    static constexpr unsigned IDD = 2189;
    enum Mode : int { ModeJavascript = 0, ModeCss = 1 };

    explicit CDlgModuleUserScriptsEdit(CWnd* parent = nullptr);
    ~CDlgModuleUserScriptsEdit() override;

    int m_nMode = ModeJavascript;
    DevicesForm::PageItem m_Entry;
    CString m_strText; // edit 2004

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    afx_msg void OnTextChanged();
    afx_msg void OnImport();
    afx_msg void OnConfirm();

    DECLARE_MESSAGE_MAP()

private:
    CEdit m_editText;
};
