#pragma once
// The operations page (page 2): the operators and operation rights of the
// main table's list and detail pages, one tab each ("列表操作",
// "详情操作"). A child of the module designer's main dialog, over its page
// area; both panels edit the designer's form in place.

#include "designers/module/DlgModuleSourceDetailStandard.h"
#include "designers/module/DlgModuleSourceListCfg.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/TabCtrl.h"

class CDlgModuleFuncRange : public CDataCacheDialog {
public:
    static constexpr int IDC_TABS = 2196;
    enum { TabList = 0, TabDetail = 1 };

    explicit CDlgModuleFuncRange(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleFuncRange() override;

    // Shows the panel of the selected tab and refills it from the form.
    void RefreshPage();
    void UpdateControls() override { RefreshPage(); }

    CDlgModuleSourceListCfg& ListPanel() { return m_list; }
    CDlgModuleSourceDetailStandard& DetailPanel() { return m_detail; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    CTabCtrl m_tab;
    CDlgModuleSourceListCfg m_list;
    CDlgModuleSourceDetailStandard m_detail;
};
