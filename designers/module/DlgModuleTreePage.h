#pragma once
// The tree page (page 7) of a tree form: the buttons of the tree view (new
// root, move up and down, the captions of the new-root and new-child
// buttons) and the operations of its detail page. A child of the module
// designer's main dialog, over its page area, editing the form in place.
// Every change marks the document modified, so that closing the designer
// asks before it is lost.

#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

enum : int {
    IDC_TREE_PAGE_OPERATIONS = 2000,
    IDC_TREE_PAGE_ROOT_CAPTION = 2004,
    IDC_TREE_PAGE_CHILD_CAPTION = 2005,
    IDC_TREE_PAGE_SHOW_ROOT = 2009,
    IDC_TREE_PAGE_SHOW_UP_DOWN = 2010,
};

class CDlgModuleTreePage : public CDataCacheDialog {
public:
    explicit CDlgModuleTreePage(DevicesForm::CDevicesForm* form = nullptr);

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // A page: Enter and Escape do nothing.
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnShowRootClicked();
    afx_msg void OnShowUpDownClicked();
    afx_msg void OnRootCaptionChanged();
    afx_msg void OnChildCaptionChanged();
    afx_msg void OnOperationsChanged();

    DECLARE_MESSAGE_MAP()

private:
    // Marks the document modified and reads the controls; false while the
    // page fills its controls.
    bool TakeEdit();

    CComboBox m_comboOperations;
    int m_nShowRoot = 0;
    int m_nShowUpDown = 1;
    CString m_strRootCaption;
    CString m_strChildCaption;
    bool m_bReady = false;
};

// The detail page's operation kind as the page shows it (0 "常规操作",
// 1 "无任何操作"), and the kind stored for a choice.
int TreeDetailOperationsItem(int operationsKind);
int TreeDetailOperationsKind(int item);
