#pragma once
// The general rule page of texts: a fixed length, or a length range whose
// count may leave out leading and trailing blanks, besides the checks every
// kind shares.

#include "designers/metadata/ConstraintsPage.h"
#include "platform/ui/ComboBox.h"

class CDlgDataXmlConstraintsNoraml : public CConstraintsPage {
public:
    static constexpr unsigned IDD = 2025;

    CDlgDataXmlConstraintsNoraml();
    ~CDlgDataXmlConstraintsNoraml() override;

    BOOL OnInitDialog() override;
    void LoadFromField();
    bool HoldsValues() const override;
    void ClearValues() override;

    int m_nLengthKind = 0; // 0 "指定长度", 1 "区间长度"
    unsigned m_nFixedLength = 0;
    CString m_strMinLength;
    CString m_strMaxLength;
    bool m_bTrim = true;
    bool m_bLoading = true;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnLengthKindChanged();
    afx_msg void OnFixedLengthChanged();
    afx_msg void OnMinLengthChanged();
    afx_msg void OnMaxLengthChanged();
    afx_msg void OnTrimClicked();
    afx_msg void OnOtherChecks();

    DECLARE_MESSAGE_MAP()

private:
    void SelectLengthKind(int kind);

    CComboBox m_comboKind;
};
