#pragma once
// "自定义按钮": one custom operator of a list or detail page: its caption,
// how it opens (current window, pop-up window with its window settings,
// new window), what it links to (a form, a report or an address of the
// user's own, on the link pages), its position (in each row or global),
// its confirmation text and whether the record's key goes into the link.
//
//   CDlgModuleSourceUserButton dialog(this, form);
//   dialog.m_setting = held;            // a copy of the operator
//   dialog.m_nDetailIndex = -1;         // the main table
//   if (dialog.DoModal() == IDOK) held = dialog.m_setting;

#include "designers/metadata/DlgCustomUrlCustom.h"
#include "designers/metadata/DlgCustomUrlModule.h"
#include "designers/metadata/DlgCustomUrlReport.h"
#include "frame/DataCacheDialog.h"
#include "model/CustomUrlSetting.h"
#include "platform/ui/ComboBox.h"

class CDlgModuleSourceUserButton : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2068;

    CDlgModuleSourceUserButton(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceUserButton() override;

    DevicesForm::CustomUrlSetting m_setting;
    int m_nDetailIndex = -1; // the detail table whose operator this is; -1 the main table
    CString m_strPage;       // the page of the table holding the operator, when the table has two lists of them

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnOpenModeChanged();
    afx_msg void OnPositionChanged();
    afx_msg void OnKindClicked();
    afx_msg void OnWindowSettings();

    DECLARE_MESSAGE_MAP()

private:
    int CheckedKind() const;
    bool IsPopup() const;
    bool IsInline() const;
    void ShowKindPage();
    void Layout();
    // The table whose list holds the operator; null when it is gone.
    DevicesForm::CTable* OwnerTable() const;
    // The run's record of the key's check under the position `inlinePosition`
    // (in each row or global) of this operator; null when the run has not
    // left that position.
    const bool* UseKeyTakenFrom(bool inlinePosition) const;

    CComboBox m_comboOpenMode;
    CComboBox m_comboPosition;
    CDlgCustomUrlModule m_pageForm;
    CDlgCustomUrlReport m_pageReport;
    CDlgCustomUrlCustom m_pageCustom;
    int m_nKind = DevicesForm::LinkToForm;
    // The window settings as the dialog opened: a window set up under the
    // pop-up mode and left for another mode in the same opening is no change.
    DevicesForm::CustomUrlSetting m_opened;
    // Whether the position in each row has shown the key's check in this
    // opening: the run's record of it is given back the first time only.
    bool m_bInlineShown = false;
};
