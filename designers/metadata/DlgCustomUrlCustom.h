#pragma once
// The custom-address page of a link: one address, optionally an expression.
// Its owner gives it the value to edit (and, for the expression editor, a
// form model), creates it as a child (IDD) and calls LoadSettings; every
// change goes straight into the value.

#include "frame/DataCacheDialog.h"
#include "model/JuelValue.h"

class CDlgCustomUrlCustom : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2180;

    // On the process-wide form model until the owner gives another.
    CDlgCustomUrlCustom();
    ~CDlgCustomUrlCustom() override;

    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }
    void SetValue(DevicesForm::JuelValue* value) { m_pValue = value; }
    // Shows "公式...", "表达式解析" and "防止SQL注入".
    void SetShowExpressionControls(bool show) { m_bShowExpressionControls = show; }
    void LoadSettings();

    // The expression editor's context fields, as on the other pages.
    int m_nFieldTreeMode = 0;
    int m_nTableIndex = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnAddressChanged();
    afx_msg void OnNeedParseClicked();
    afx_msg void OnSqlInjectClicked();
    afx_msg void OnFormula();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::JuelValue* m_pValue = nullptr;
    bool m_bShowExpressionControls = true;
    // Set while the page writes the address box itself.
    bool m_bLoading = false;
};
