#pragma once
// The detail-tables page (page 5): one tab per detail table of the form, in
// the form's order, and below the tabs the settings page of the table of the
// selected tab. The strip's add button appends a table, its close button
// deletes the selected one (never the last), and dragging a tab moves its
// table. A child of the module designer's main dialog, over its page area.

#include "designers/module/DlgModuleDetailData.h"
#include "frame/DataCacheDialog.h"
#include "platform/controls/TabStrip.h"

class CDlgModuleDetail : public CDataCacheDialog, public TabCtrlNotify {
public:
    static constexpr int IDC_TAB_STRIP = 9500;
    static constexpr int IDC_STRIP_PLACE = 5041;

    explicit CDlgModuleDetail(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleDetail() override;

    // Shows the table of the settings page's current index again.
    void UpdateControls() override;
    // Builds the tabs anew from the form's detail tables, for a form that
    // was replaced behind the page; the first tab is shown.
    void RefillTabs();

    CDlgModuleDetailData& GetDetailData() { return m_DetailData; }
    CTabStrip& GetTabStrip() { return m_TabStrip; }

protected:
    BOOL OnInitDialog() override;

    // One tab per detail table; a form without any gets "从表1".
    void FillTabs();
    void OnAddTab();
    void OnDeleteTab();
    void OnTabSelected();
    void OnTabDragStart(int tab);
    void OnTabDragEnd(int tab);

    // The strip's notifications.
    void OnTabStripClose(CTabStrip*) override { OnDeleteTab(); }
    void OnTabStripAdd(CTabStrip*) override { OnAddTab(); }
    void OnTabStripSelected(CTabStrip*, int) override { OnTabSelected(); }
    void OnTabStripDragStart(CTabStrip*, int tab) override { OnTabDragStart(tab); }
    void OnTabStripDragEnd(CTabStrip*, int tab, bool) override { OnTabDragEnd(tab); }

private:
    // Whether tab i stands for detail table i: one tab per table.
    bool TabsInStep() const;

    CTabStrip m_TabStrip;
    CDlgModuleDetailData m_DetailData;
    int m_nDragFrom = -1;
    int m_nDragTo = -1;
};
