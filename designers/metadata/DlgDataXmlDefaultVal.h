#pragma once
// The default value of the current field ("默认值设置"): a text, which may
// be an expression the server evaluates, and whether it is guarded against
// SQL injection. Every change goes at once into the dialog's private copy of
// the form, which the caller takes back after OK.

#include "frame/DataCacheDialog.h"

class CDlgDataXmlDefaultVal : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2048;

    CDlgDataXmlDefaultVal(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataXmlDefaultVal() override;

    BOOL OnInitDialog() override;
    void UpdateControls() override;

    CString m_strText;
    int m_bNeedParse = 0;
    int m_bSqlInject = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNeedParseClicked();
    afx_msg void OnSqlInjectClicked();
    afx_msg void OnTextChanged();
    afx_msg void OnFormula();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::JuelValue* DefaultValue() const;

    bool m_bUpdating = false;
};
