#pragma once
// The rule page of phone numbers, post codes and identity numbers: nothing
// but the checks every kind shares.

#include "designers/metadata/ConstraintsPage.h"

class CDlgDataXmlConstraintsMPS : public CConstraintsPage {
public:
    static constexpr unsigned IDD = 2163;

    CDlgDataXmlConstraintsMPS();
    ~CDlgDataXmlConstraintsMPS() override;

    BOOL OnInitDialog() override;
    void LoadFromField() { LoadCommonValues(); }

protected:
    afx_msg void OnOtherChecks();

    DECLARE_MESSAGE_MAP()
};
