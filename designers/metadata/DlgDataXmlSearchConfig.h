#pragma once
// One field of the list page's query form: which field, whether it is shown
// in the list too, whether it is queried by a range, and its default values
// with their expression flags. Works on its own copy of the form; the
// caller reads the values and the copy back after OK and applies them.

#include <map>
#include <optional>

#include "designers/metadata/FieldDetours.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

class CDlgDataXmlSearchConfig : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2093;

    CDlgDataXmlSearchConfig(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataXmlSearchConfig() override;

    // The values, set before the run for a row being edited and read after OK.
    CString m_strDisplayName;
    CString m_strFieldName;
    int m_bNotInList = 0;
    int m_bRange = 0;
    CString m_strDefault;
    int m_bDefaultParse = 0;
    int m_bDefaultSqlGuard = 1;
    CString m_strEndDefault;
    int m_bEndParse = 0;
    int m_bEndSqlGuard = 1;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFieldChanged();
    afx_msg void OnRangeClicked();
    afx_msg void OnDefaultParseClicked();
    afx_msg void OnEndParseClicked();
    afx_msg void OnDefaultFormula();
    afx_msg void OnEndFormula();

    DECLARE_MESSAGE_MAP()

private:
    bool FillFields();
    // The range check box is offered only for a field whose document type
    // allows a range.
    void ApplyRangeCapability();
    void ApplyRangeLayout();
    void ApplyHiddenField(bool loading);
    DevicesForm::CFieldItem* ChosenField() const;
    // Edits a value in the expression editor; true after its OK.
    bool EditExpression(CString& value);

    // The values as handed in and as the controls showed them when the
    // dialog opened: OK keeps a value the user left as shown as it was
    // handed in, while the field stays the one it opened on.
    struct Values {
        CString fieldName;
        int notInList = 0;
        int range = 0;
        CString defaultValue;
        int defaultParse = 0;
        int defaultSqlGuard = 1;
        CString endDefault;
        int endParse = 0;
        int endSqlGuard = 1;
    };
    Values CurrentValues() const;
    Values m_given;
    Values m_shown;
    using Left = QueryFieldChecks;
    std::optional<Left> QueriedAsRead() const;

    CComboBox m_comboField;
};
