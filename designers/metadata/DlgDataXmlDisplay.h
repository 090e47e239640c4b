#pragma once
// The display and layout tab of the table-metadata designer ("显示和布局"):
// on which pages the current field shows, how it is laid out on the edit
// and detail pages, and the list-page and detail-page display settings.
// The main dialog lets it refresh itself (UpdateControls) whenever another
// field becomes current. It edits the current field of its form model in
// place; the display settings dialogs work on private copies that it takes
// back after OK.

#include "frame/DataCacheDialog.h"
#include "platform/ui/SpinButtonCtrl.h"

struct NMHDR;

namespace DevicesForm {
class CFieldItem;
}

class CDlgDataXmlDisplay : public CDataCacheDialog {
public:
    explicit CDlgDataXmlDisplay(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataXmlDisplay() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnAllButList();
    afx_msg void OnPageKindClicked();
    afx_msg void OnWholeRow();
    afx_msg void OnByColumns();
    afx_msg void OnSpinDelta(NMHDR* header, LRESULT* result);
    afx_msg void OnColumnsChanged();
    afx_msg void OnListDisplay();
    afx_msg void OnDetailDisplay();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CFieldItem* CurrentField() const;
    void SetAllPageKinds(bool insert, bool update, bool list, bool detail);
    void WritePageKinds();
    void EnableColumns(bool enable);
    void EnableDisplayButtons();
    // Runs a display settings dialog on a private copy of the form model and
    // takes the copy back after OK.
    template <class Dialog> void RunDisplaySettings();

    BOOL m_bInsert = FALSE;
    BOOL m_bUpdate = FALSE;
    BOOL m_bList = FALSE;
    BOOL m_bDetail = FALSE;
    // The page boxes as shown and the pages text they came from.
    struct ShownPageKinds {
        BOOL insert = FALSE;
        BOOL update = FALSE;
        BOOL list = FALSE;
        BOOL detail = FALSE;
        CString text;
    };
    ShownPageKinds m_shownPageKinds;
    int m_nLayout = 0; // 0 "按指定列数显示", 1 "整行显示"
    int m_nColumns = 1;
    // The spin moved: the next change of the column box is the user's.
    bool m_bSpinUsed = false;
    CSpinButtonCtrl m_spinColumns;
};
