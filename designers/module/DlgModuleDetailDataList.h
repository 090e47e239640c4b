#pragma once
// The operations of a detail table's list ("页面操作设置"): regular
// operations (new, edit and delete through one template form), custom
// buttons with their rights, or none; the page of the chosen kind shows
// inside the dialog. It edits the desktop list page of the current detail
// table in a private copy of the caller's form, which the caller copies
// back after OK; its pages edit the same copy.

#include "designers/module/DlgModuleDetailDataListDefault.h"
#include "designers/module/DlgModuleDetailDataListNormal.h"
#include "frame/DataCacheDialog.h"
#include "model/PageList.h"
#include "platform/ui/ComboBox.h"

class CDlgModuleDetailDataList : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2112;

    explicit CDlgModuleDetailDataList(DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailDataList() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnKindChanged();
    afx_msg void OnResetDefault();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CPageList& ListPage();
    void ShowKindPage();
    bool CheckData();
    // The list's operation kind as the document was read (a table added in
    // this run: the kind this opening found), which the checks and the
    // clearing at OK measure from.
    int KindAsRead() const;
    // The list as the document was read; null for a table added in this run.
    const DevicesForm::CPageList* ListAsRead() const;

    CComboBox m_comboKind;
    int m_nKindIndex = 0;
    int m_nOpenedKindIndex = 0;
    int m_nOpenedKind = 0;               // the list page's operation kind UpdateControls found
    DevicesForm::CPageList m_OpenedList; // the list page as UpdateControls found it
    bool m_bResetDefault = false;        // "重置默认" clicked
    CDlgModuleDetailDataListDefault m_DefaultPage;
    CDlgModuleDetailDataListNormal m_NormalPage;
};
