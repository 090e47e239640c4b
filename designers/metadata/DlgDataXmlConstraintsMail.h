#pragma once
// The rule page of mail addresses: a fixed length, besides the checks every
// kind shares.

#include "designers/metadata/ConstraintsPage.h"

class CDlgDataXmlConstraintsMail : public CConstraintsPage {
public:
    static constexpr unsigned IDD = 2066;

    CDlgDataXmlConstraintsMail();
    ~CDlgDataXmlConstraintsMail() override;

    void LoadFromField();
    bool HoldsValues() const override { return m_nLength != 0 || CConstraintsPage::HoldsValues(); }
    void ClearValues() override;

    unsigned m_nLength = 0;
    // While set, edits of the box are the page's own filling.
    bool m_bLoading = true;

protected:
    afx_msg void OnLengthChanged();
    afx_msg void OnOtherChecks();

    DECLARE_MESSAGE_MAP()
};
