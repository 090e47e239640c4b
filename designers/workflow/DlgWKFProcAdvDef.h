#pragma once
// One default value of a business table, or one association value of an
// added-info table, of the task edit-content: the field (by display name),
// the value and its two flags. Works on a private copy of the caller's
// form, which the caller takes back after OK.

#include "designers/common/ComboReadValues.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

class CDlgWKFProcAdvDef : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2147;
    enum : int {
        IDC_FIELD = 2000,
        IDC_VALUE = 2004,
        IDC_FORMULA = 2007,
        IDC_NEED_PARSE = 2009,
        IDC_SQL_INJECT = 2010,
        IDC_VALUE_LABEL = 5062,
    };

    // `defaultValues`: the business table's default values at the form's
    // current index; otherwise the added-info table's association values.
    CDlgWKFProcAdvDef(CWnd* parent, DevicesForm::CDevicesForm* form, bool defaultValues);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nEditIndex = -1; // -1 adds a value, else edits that entry

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnNeedParseClicked();
    afx_msg void OnFormula();
    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTable& TargetTable();
    DevicesForm::NamedValueList& TargetValues();
    bool IsFieldAvailable(const CString& nick);

    bool m_bDefaultValues;
    CComboBox m_comboField;
    // A stored field the table's metadata lacks has an entry of its own,
    // also the one the run read once another was chosen.
    ComboReadValues m_fieldRead;
};
