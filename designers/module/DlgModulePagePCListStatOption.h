#pragma once
// " 统计设置": the statistics rows of the main table's list (a method and a
// field each) and how the total and subtotal lines show. It edits a private
// copy of the caller's form, which the caller copies back after OK.

#include "designers/common/RowField.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"

class CDlgModulePagePCListStatOption : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2078;

    enum : int {
        IDC_GRID = 9179,
        IDC_GRID_PLACE = 2177,
        IDC_ADD = 2007,
        IDC_REMOVE = 2173,
        IDC_CALC_MODE = 2002,
        IDC_TOTAL_CAPTION = 2265,
        IDC_TOTAL_POSITION = 2001,
        IDC_USE_SUBTOTAL = 2217,
        IDC_SUBTOTAL_GROUP = 5086,
        IDC_SUBTOTAL_CAPTION_LABEL = 5087,
        IDC_SUBTOTAL_CAPTION = 2264,
        IDC_SUBTOTAL_POSITION_LABEL = 5088,
        IDC_SUBTOTAL_POSITION = 2267,
    };
    // Grid columns.
    enum : long { ColumnNumber = 0, ColumnMethod = 1, ColumnField = 2 };

    CDlgModulePagePCListStatOption(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModulePagePCListStatOption() override;

    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnGridEvent(long kind, long row, long column);
    afx_msg void OnSettingChanged();
    afx_msg void OnSubtotalClicked();

    DECLARE_MESSAGE_MAP()

private:
    // Appends a row showing the method and the field's display name and
    // holding the field (a nick name); `read`, the field the document
    // stored on the row as the run read it.
    void AddRow(const CString& method, const CString& field, const CString& read = CString());
    // Offers the fields of the row's method in its field cell.
    void FillFieldList(long row);
    // The field the document stored at `index` of the statistics while the
    // table rests on the metadata read; empty otherwise.
    CString ReadRowField(size_t index) const;
    void LayOutSubtotal();
    void EnableSettings();
    void StoreSettings();

    COVGridCtrlImpl m_grid;
    RowFields m_rowFields;
    // The fields the document stored on the rows, kept with the rows as
    // they are deleted (empty for a row the user added).
    RowFields m_readFields;
    CStringArray m_Methods;
    CString m_strTotalCaption;
    CString m_strSubtotalCaption;
    int m_nUseSubtotal = 1;
    int m_nTotalPosition = 0;
    int m_nSubtotalPosition = 0;
    int m_nCalcMode = 1;
    long m_nClickedRow = 0;
    bool m_bReady = false; // cleared while the controls are filled
};
