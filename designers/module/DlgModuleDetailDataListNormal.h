#pragma once
// The custom operations of a detail table's list, a page inside
// CDlgModuleDetailDataList: the custom buttons, and whether they are
// offered on every row or by row-level operation rights. It edits the list
// page of the current detail table in its owner's form.

#include "frame/DataCacheDialog.h"

class CDlgModuleDetailDataListNormal : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2114;

    CDlgModuleDetailDataListNormal();
    ~CDlgModuleDetailDataListNormal() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The page belongs to its owner's OK and Cancel.
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnAllRights();
    afx_msg void OnRowLevelRights();
    afx_msg void OnEditButtons();
    afx_msg void OnRowRights();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CPageList& ListPage();
    void ShowRowRightsButton(bool show);

    int m_nRightKindIndex = 0;
    CString m_strOperators;
};
