#pragma once
// The number page of the format dialog: decimal places and the thousands
// separator of a number format. The colour, prefix and suffix of the loaded
// format are kept through every change.

#include "designers/metadata/FormatCodes.h"
#include "designers/metadata/FormatPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"

class CDlgFormatNumChild : public CFormatPage {
public:
    static constexpr unsigned IDD = 3128;

    CDlgFormatNumChild();
    ~CDlgFormatNumChild() override;

    void SetFormatText(const CString& text);
    CString GetDecimalsText() const;
    // For integer numbers: the places cannot be changed.
    void LockDecimals();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnValuesChanged();
    afx_msg void OnDecimalsKillFocus();

    DECLARE_MESSAGE_MAP()

private:
    void Rebuild(int decimals, bool thousands);

    CNumberFormat m_format;
    CEdit m_editDecimals;
    CSpinButtonCtrl m_spinDecimals;
    CButton m_checkThousands;
};
