#pragma once
// "自定义按钮设置": the custom operators of one page, one grid row each,
// changed through their "设置..." buttons, added with "+" and removed with
// "-". Works on a private copy of the form model: removing an operator also
// takes it out of the row rights of the table whose page it is, and OK
// writes that copy into the form the dialog was given.
//
//   CDlgModuleSourceUserButtons dialog(this, form);
//   dialog.m_vecOperators = page.m_vecCustomOperators;
//   dialog.m_bStandardOffered = anyStandardOperation;
//   dialog.m_nDetailIndex = -1;                         // the main table
//   if (dialog.DoModal() == IDOK) page.m_vecCustomOperators = dialog.m_vecOperators;

#include <vector>

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "model/CustomUrlSetting.h"

class CDlgModuleSourceUserButtons : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2067;
    static constexpr int IDC_GRID = 9179;
    static constexpr int IDC_ADD = 2007;
    static constexpr int IDC_REMOVE = 2173;

    CDlgModuleSourceUserButtons(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceUserButtons() override;

    DevicesForm::CustomUrlSettingList m_vecOperators; // the working list
    bool m_bStandardOffered = true;                   // the page offers a standard operation
    int m_nDetailIndex = -1;                          // -1 the main table
    CString m_strPage; // the page of the table holding the operators, when the table has two lists of them

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
    void AddRow(const DevicesForm::CustomUrlSetting& item);
    // The selected data rows as indexes into the working list; false when
    // the selection starts at the header row.
    bool SelectedOperators(std::vector<int>& rows) const;
    void EditOperator(long row);

    DevicesForm::CDevicesForm* m_pSource;
    COVGridCtrlImpl m_grid;
};
