#pragma once
// The operation column of a detail table's list ("操作栏配置"): its caption,
// width, display style, the caption of its menu and the operations shown
// directly in the row. It edits the desktop list page of the current detail
// table in a private copy of the caller's form, which the caller copies
// back after OK.

#include <vector>

#include "frame/DataCacheDialog.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"

struct RowStyleValues;

class CDlgModuleDetailPageOptbar : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2127;

    explicit CDlgModuleDetailPageOptbar(DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailPageOptbar() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnCbnSelchangeStyle();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CPageList& ListPage();
    // What leaving `style` took in an earlier opening of the run; null when
    // none did.
    const RowStyleValues* TakenByStyleChange(int style);
    bool CheckInput();
    int SelectedStyle() const;

    CComboBox m_comboStyle;
    CCheckListBox m_listOperations;
    CStringArray m_FixIds;
    // What the dialog showed when it opened: OK changes the menu caption and
    // the fixed operations only where the user changed the style or them.
    int m_nStyleShown = 0;
    CString m_strCaptionShown; // the caption and width shown at opening
    CString m_strWidthShown;
    std::vector<bool> m_vecFixedShown;
    // What the menu caption box shows as the dialog put it there: a style
    // chosen back replaces it with the caption the style held, a caption
    // the user typed stays.
    CString m_strMenuCaptionShown;
};
