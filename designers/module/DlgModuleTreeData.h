#pragma once
// The tree-model data source (page 6): the table-metadata document of the
// main table and its two row-handling flags, for the tree model in place of
// the data-source page.

#include "frame/DataCacheDialog.h"

class CDlgModuleTreeData : public CDataCacheDialog {
public:
    explicit CDlgModuleTreeData(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleTreeData() override;

    // Shows the main table's document and flags.
    void UpdateControls() override;
    bool CheckData() { return true; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelect();
    afx_msg void OnAutoKeyClicked();
    afx_msg void OnCommitDetailClicked();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strCaption;
    int m_nAutoKey = 1;
    int m_nCommitDetail = 1;
};
