#pragma once
// "操作栏配置": the operation column of the desktop list page: its title,
// width, display style, the menu's caption and the operations shown
// directly beside the menu. It edits a private copy of the caller's form,
// which the caller copies back after OK.

#include <vector>

#include "designers/module/OperatorRules.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/CheckListBox.h"

class CDlgModulePagePCListOptbar : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2077;

    enum : int {
        IDC_TITLE = 2256,
        IDC_WIDTH = 2257,
        IDC_STYLE = 2002,
        IDC_MENU_CAPTION_LABEL = 2272,
        IDC_MENU_CAPTION = 2273,
        IDC_OPERATIONS_LABEL = 2260,
        IDC_OPERATIONS_NOTE = 2263,
        IDC_OPERATIONS = 2005,
    };

    CDlgModulePagePCListOptbar(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModulePagePCListOptbar() override;

    // The operations that may be shown directly: ids and captions, in the
    // same order; filled by the caller before the run.
    CStringArray m_OperationIds;
    CStringArray m_OperationCaptions;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnStyleChanged();

    DECLARE_MESSAGE_MAP()

private:
    // The ids to store for the ticked operations: `stored` itself while the
    // ticks are those it gave, else the ticked ids followed by the stored
    // ones the list does not offer.
    CString CheckedOperationIds(const CString& stored) const;
    // The ticks the operations list shows for a text of ids, and those it
    // holds now.
    std::vector<bool> TicksOf(const CString& ids) const;
    // What leaving the style now chosen took in an earlier opening of the
    // run; null when none did.
    const RowStyleValues* TakenByStyleChange();
    RowStyleValues m_givenBack; // what TakenByStyleChange gives back
    CString OfferedIds() const;
    std::vector<bool> Ticked() const;

    CString m_strTitle;
    CString m_strWidth;
    CString m_strOpenedTitle; // the title and width shown when the dialog opened
    CString m_strOpenedWidth;
    CString m_strMenuCaption;
    // What the menu caption box shows as the dialog put it there (as
    // m_strMenuCaptionShown of the detail table's dialog).
    CString m_strMenuCaptionShown;
    int m_nStyle = 0;
    int m_nOpenedStyle = 0; // the style shown when the dialog opened
    CCheckListBox m_listOperations;
};
