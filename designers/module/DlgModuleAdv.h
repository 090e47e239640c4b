#pragma once
// The advanced data settings of the main table ("高级设置"): rows per page,
// the filter condition with its two expression flags, the sort order, the
// automatic audit fields and the forbidden pages. It edits a private copy of
// the caller's form, which the caller copies back after OK.

#include "frame/CueBannerEdit.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/SpinButtonCtrl.h"

class CDlgModuleAdv : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2060;

    CDlgModuleAdv(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleAdv() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnNeedParseClicked();
    afx_msg void OnSqlInjectClicked();
    afx_msg void OnFormula();
    afx_msg void OnResetDefaults();

    DECLARE_MESSAGE_MAP()

private:
    void EnableFormula();

    int m_nNeedParse = 0;
    int m_nSqlInject = 1;
    CString m_strFilter;
    CString m_strOrderBy;
    int m_nSortQuery = 1;
    int m_nAutoTrack = 0;
    int m_nInsert = 0;
    int m_nUpdate = 0;
    int m_nDetail = 0;
    int m_nList = 0;
    int m_nDelete = 0;
    CSpinButtonCtrl m_spinPageSize;
    CString m_strShownPageSize; // the page size the box showed at opening
    CCueBannerEdit m_editFilter;
    CCueBannerEdit m_editOrderBy;
};
