#pragma once
// How the list of a detail table is displayed ("页面显示设置"): the text
// shown without data, the column header, the pager and where the operation
// column stands; "其他设置..." opens the operation column itself. It edits
// the desktop list page of the current detail table in a private copy of
// the caller's form, which the caller copies back after OK.

#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

class CDlgModuleDetailPage : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2109;

    CDlgModuleDetailPage(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailPage() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnPositionChanged();
    afx_msg void OnShowPage();
    afx_msg void OnShowHeader();
    afx_msg void OnNoDataChanged();
    afx_msg void OnOperationColumn();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CPageList& ListPage();
    void ShowOperationColumnButton();

    CComboBox m_comboPosition;
    int m_nShowHeader = 1;
    int m_nShowPage = 1;
    int m_nPosition = 0;
    CString m_strNoData;
};
