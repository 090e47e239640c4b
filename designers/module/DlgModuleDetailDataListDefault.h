#pragma once
// The regular operations of a detail table's list, a page inside
// CDlgModuleDetailDataList: new, edit and delete, the template form they
// open and the size of its window. It edits the list page of the current
// detail table in its owner's form.

#include "frame/DataCacheDialog.h"

class CDlgModuleDetailDataListDefault : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2113;

    CDlgModuleDetailDataListDefault();
    ~CDlgModuleDetailDataListDefault() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The page belongs to its owner's OK and Cancel.
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnOperationChecked();
    afx_msg void OnSelectTemplate();
    afx_msg void OnDialogSettings();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CPageList& ListPage();
    void EnableDialogSettings();

    int m_nNew = 0;
    int m_nEdit = 0;
    int m_nDelete = 0;
    CString m_strTemplate;
};
