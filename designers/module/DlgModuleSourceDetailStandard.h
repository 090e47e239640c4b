#pragma once
// The detail-operations panel of the operations page: whether the main
// table's detail page offers its update operation, its button settings and
// the custom buttons. Every change goes into the edited form at once and
// marks the designer modified. A detail page the table forbids shows only
// the red notice.

#include "designers/module/OperatorRules.h"
#include "frame/DataCacheDialog.h"

class CDlgModuleSourceDetailStandard : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2062;
    enum : int {
        IDC_ENABLE = 2009,
        IDC_UPDATE = 2218,
        IDC_UPDATE_SETTINGS = 2007,
        IDC_CUSTOM_BUTTONS = 2008,
        IDC_NOTICE = 5045,
    };

    explicit CDlgModuleSourceDetailStandard(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleSourceDetailStandard() override;

    void RefreshPanel();
    void SaveToModel();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnEnableClicked();
    afx_msg void OnUpdateClicked();
    afx_msg void OnUpdateSettings();
    afx_msg void OnCustomButtons();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void Check(int id, bool on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }
    void Show(int id, bool on);
    void Enable(int id, bool on);
    void Changed();
    // Takes what other pages and dialogs changed of the values the boxes
    // write since the panel last wrote them.
    void FollowOtherChanges();

    // The values the boxes write, as they were before the panel changed
    // them and as it last left them: the boxes write their net change.
    bool m_bTracking = false;
    DetailOperationValues m_before;
    DetailOperationValues m_left;
    int m_nListForbidden = 0;
    int m_nInsertForbidden = 0;
    int m_nUpdateForbidden = 0;
    int m_nDetailForbidden = 0;
    int m_nDeleteForbidden = 0;
};
