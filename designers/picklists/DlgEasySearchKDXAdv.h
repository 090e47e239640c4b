#pragma once
// The advanced settings of an easy search: the short-code field, the filter
// with its two flags, the sort, the maximum number of items shown and the
// data right. In the tree modes the filter and sort rows are hidden. The
// page hands in its values and takes them back after OK.

#include <optional>

#include "designers/common/ComboReadValues.h"
#include "designers/picklists/EasySearchDocument.h"
#include "frame/CueBannerEdit.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDlgEasySearchKDXAdv : public CDialogEx {
public:
    static constexpr unsigned IDD = 2167;
    enum : int {
        IDC_PY_FIELD = 2126,
        IDC_FILTER_LABEL = 5069,
        IDC_FILTER = 2128,
        IDC_FORMULA = 5004,
        IDC_NEED_PARSE = 2009,
        IDC_SQL_INJECT = 2011,
        IDC_SORT_LABEL = 5070,
        IDC_SORT = 2130,
        IDC_TOP_LABEL = 5067,
        IDC_TOP_COUNT = 2008,
        IDC_RIGHT_LABEL = 5068,
        IDC_DATA_RIGHT = 2010,
    };

    explicit CDlgEasySearchKDXAdv(CWnd* parent = nullptr);
    ~CDlgEasySearchKDXAdv() override;

    void SetValues(const EasySearchPageValues& values) { m_values = values; }
    // The short-code field as the document held it when the run began: the
    // entry that shows it gives it back, also one the list cannot show (an
    // earlier OK of the run changed the field handed in).
    void SetReadPyField(const CString& read) { m_readPyField = read; }
    void SetReadRightField(const CString& read) { m_readRightField = read; }
    const EasySearchPageValues& GetValues() const { return m_values; }
    void SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnPyFieldChanged();
    afx_msg void OnFilterChanged();
    afx_msg void OnSortChanged();
    afx_msg void OnNeedParseClicked();
    afx_msg void OnSqlInjectClicked();
    afx_msg void OnTopCountChanged();
    afx_msg void OnTopCountLeft();
    afx_msg void OnFormula();
    afx_msg void OnDataRight();

    DECLARE_MESSAGE_MAP()

private:
    void HideFilterRows();

    EasySearchPageValues m_values;
    CStringArray m_displayNames;
    CStringArray m_nickNames;
    bool m_bLoading = true;
    bool m_bTopCountTyped = false;
    // The short-code field handed in, with the entry that showed it on
    // opening (the empty one for a field the list does not have).
    ComboReadValues m_pyFieldRead;
    std::optional<CString> m_readPyField;
    CString m_readRightField;
    int m_readPyFieldItem = -1; // the entry that shows it

    CComboBox m_comboPyField;
    CCueBannerEdit m_editFilter;
    CCueBannerEdit m_editSort;
    CEdit m_editTopCount;
    CButton m_checkNeedParse;
    CButton m_checkSqlInject;
};
