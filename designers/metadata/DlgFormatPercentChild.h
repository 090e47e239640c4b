#pragma once
// The percent page of the format dialog: the decimal places of a percent
// format ("0.00%").

#include "designers/metadata/FormatPage.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"

class CDlgFormatPercentChild : public CFormatPage {
public:
    static constexpr unsigned IDD = 217;

    CDlgFormatPercentChild();
    ~CDlgFormatPercentChild() override;

    void SetFormatText(const CString& text);
    CString GetDecimalsText() const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnDecimalsChanged();
    afx_msg void OnDecimalsKillFocus();

    DECLARE_MESSAGE_MAP()

private:
    void BuildFormat(int decimals);

    CEdit m_editDecimals;
    CSpinButtonCtrl m_spinDecimals;
};
