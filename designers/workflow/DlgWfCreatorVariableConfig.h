#pragma once
// One workflow variable ("变量设置"): its name, its value (an expression
// with the "公式..." editor) and the two expression flags. Works on a
// private copy of the model, into which every edit is written at once; the
// caller takes the copy back after OK.

#include "frame/DataCacheDialog.h"

class CDlgWfCreatorVariableConfig : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2149;
    enum : int {
        IDC_NAME = 2219,
        IDC_VALUE = 2005,
        IDC_FORMULA = 4008,
        IDC_NEED_PARSE = 2009,
        IDC_SQL_INJECT = 2010,
    };

    CDlgWfCreatorVariableConfig(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgWfCreatorVariableConfig() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strName;
    CString m_strValue;
    int m_bNeedParse = FALSE;
    int m_bSQLInject = TRUE;
    int m_nIndex = -1;       // the variable edited, in the model's list
    int m_nDocumentKind = 4; // for the expression editor

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNameChanged();
    afx_msg void OnValueChanged();
    afx_msg void OnNeedParse();
    afx_msg void OnSQLInject();
    afx_msg void OnFormula();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::NamedValue* Variable();
    void StoreControls();

    bool m_bReady = false;
};
