#pragma once
// The rule page of dates: no rule, not after today, a range of dates (either
// end may stay blank, not both), or after the date of another date field,
// besides the checks every kind shares. A range that breaks the rule is
// reported 50 ms after the change, and the end changed last is emptied.

#include "designers/metadata/ConstraintsPage.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"

class CDlgDataXmlConstraintsDate : public CConstraintsPage {
public:
    static constexpr unsigned IDD = 2022;

    CDlgDataXmlConstraintsDate();
    ~CDlgDataXmlConstraintsDate() override;

    BOOL OnInitDialog() override;
    void LoadFromField();
    bool HoldsValues() const override;
    void ClearValues() override;

    int m_nDateKind = -1;
    CString m_strDateField;
    CString m_strStartDate;
    CString m_strEndDate;
    bool m_bEndChangedLast = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnDateKindChanged();
    afx_msg void OnDateFieldChanged();
    afx_msg void OnStartChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnEndChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnResetDates();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnOtherChecks();

    DECLARE_MESSAGE_MAP()

private:
    void FillDateKinds();
    void FillDateFields();
    void SelectDateKind(int kind);
    void BlankPickers();
    // The pickers' range: not both blank, the end not before the start.
    bool PickersPassRangeCheck() const;
    void DateChanged(CDateTimeCtrl& picker, CString& text, bool end);

    CComboBox m_comboKind;
    CComboBox m_comboFields;
    CDateTimeCtrl m_pickerStart;
    CDateTimeCtrl m_pickerEnd;
};
