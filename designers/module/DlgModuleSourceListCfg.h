#pragma once
// The list-operations panel of the operations page: which standard
// operations the main table's list page offers (insert, update, delete,
// multi-delete), their button settings, the custom buttons and the row
// operation rights. Every change goes into the edited form at once and
// marks the designer modified. A list page the table forbids shows only
// the red notice.

#include "designers/module/OperatorRules.h"
#include "frame/DataCacheDialog.h"

class CDlgModuleSourceListCfg : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2059;
    enum : int {
        IDC_ENABLE = 2009,
        IDC_INSERT = 2209,
        IDC_INSERT_SETTINGS = 2007,
        IDC_UPDATE = 2210,
        IDC_UPDATE_SETTINGS = 2008,
        IDC_DELETE = 2011,
        IDC_DELETE_SETTINGS = 2173,
        IDC_MULTI_DELETE = 2012,
        IDC_CUSTOM_BUTTONS = 2212,
        IDC_ROW_RIGHTS = 2213,
        IDC_NOTICE = 5045,
    };

    explicit CDlgModuleSourceListCfg(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleSourceListCfg() override;

    // Fills the panel from the form; clears the operators of forbidden
    // pages in the form without marking it modified.
    void RefreshPanel();
    // Writes the boxes into the form (nothing while the panel loads).
    void SaveToModel();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnEnableClicked();
    afx_msg void OnInsertClicked();
    afx_msg void OnUpdateClicked();
    afx_msg void OnDeleteClicked();
    afx_msg void OnMultiDeleteClicked();
    afx_msg void OnInsertSettings();
    afx_msg void OnUpdateSettings();
    afx_msg void OnDeleteSettings();
    afx_msg void OnCustomButtons();
    afx_msg void OnRowRights();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void Check(int id, bool on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }
    void Show(int id, bool on);
    void Enable(int id, bool on);
    void ShowOperationControls(bool show);
    bool IsWorkflow() const;
    // A standard box was just unchecked: false, with the box ticked again
    // and the message shown, when the change is refused.
    bool AcceptUncheck(int id, const wchar_t* operation);
    void RunListButton(int mode, bool del);
    void Changed();
    // Takes what other pages and dialogs changed of the values the boxes
    // write since the panel last wrote them.
    void FollowOtherChanges();

    bool m_bLoaded = false;
    bool m_bMultiDelete = false; // the multi-delete choice, back when delete is ticked again
    // The values the boxes write, as they were before the panel changed
    // them, and as the panel last left them: the boxes write their net
    // change, so that one changed and set back changes nothing.
    bool m_bTracking = false;
    ListOperationValues m_before;
    ListOperationValues m_left;
    int m_nListForbidden = 0;
    int m_nInsertForbidden = 0;
    int m_nUpdateForbidden = 0;
    int m_nDetailForbidden = 0;
    int m_nDeleteForbidden = 0;
};
