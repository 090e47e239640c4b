#pragma once
// The data-query settings of a detail table ("高级设置"): the filter
// condition with its two expression flags, the sort clause and, for
// master-detail forms, the automatic audit fields. It edits the current
// detail table in a private copy of the caller's form, which the caller
// copies back after OK.

#include "frame/CueBannerEdit.h"
#include "frame/DataCacheDialog.h"

class CDlgModuleDetailDataAdv : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2120;

    explicit CDlgModuleDetailDataAdv(DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailDataAdv() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnNeedParse();
    afx_msg void OnFormula();
    afx_msg void OnResetDefault();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableDetail& Table();
    void EnableFormula();

    CString m_strFilter;
    CString m_strOrderBy;
    int m_nNeedParse = 0;
    int m_nSqlInject = 1;
    int m_nAutoTrackField = 0;
    CCueBannerEdit m_FilterEdit;
    CCueBannerEdit m_OrderEdit;
};
