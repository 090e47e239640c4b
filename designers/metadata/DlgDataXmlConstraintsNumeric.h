#pragma once
// The rule page of numbers: the range of values, besides the checks every
// kind shares. Serves the floating (8) and the whole (9) kind; the
// constraints dialog tells it which before it loads. A stored bound is shown
// as it is (fraction and sign kept), and the page tells whether the user
// changed the bounds since.

#include "designers/metadata/ConstraintsPage.h"

class CDlgDataXmlConstraintsNumeric : public CConstraintsPage {
public:
    static constexpr unsigned IDD = 2065;

    CDlgDataXmlConstraintsNumeric();
    ~CDlgDataXmlConstraintsNumeric() override;

    void LoadFromField();
    bool HoldsValues() const override
    {
        return !m_strLow.IsEmpty() || !m_strHigh.IsEmpty() || CConstraintsPage::HoldsValues();
    }
    void ClearValues() override;
    bool BoundsChanged() const { return m_strLow != m_strLoadedLow || m_strHigh != m_strLoadedHigh; }
    // The bounds a change is counted from, when the page was loaded from
    // another rule than the field's.
    void KeepLoadedBounds(const CString& low, const CString& high)
    {
        m_strLoadedLow = low;
        m_strLoadedHigh = high;
    }

    int m_nNumericKind = -1;
    CString m_strLow;
    CString m_strHigh;
    bool m_bLoading = true;

protected:
    afx_msg void OnLowChanged();
    afx_msg void OnHighChanged();
    afx_msg void OnOtherChecks();

    DECLARE_MESSAGE_MAP()

private:
    void ShowBounds();

    CString m_strLoadedLow;
    CString m_strLoadedHigh;
};
