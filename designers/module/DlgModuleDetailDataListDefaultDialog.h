#pragma once
// The window size of the template form that a detail table's new and edit
// operations open ("窗口设置"); 0 stands for the largest. It edits the new
// operator's size in a private copy of the caller's form, which the caller
// copies back after OK.

#include "frame/DataCacheDialog.h"

class CDlgModuleDetailDataListDefaultDialog : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2115;

    CDlgModuleDetailDataListDefaultDialog(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailDataListDefaultDialog() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DevicesForm::CustomUrlSetting& NewOperator();

    int m_nWidth = 0;
    int m_nHeight = 0;
};
