#pragma once
// The general tab of the table-metadata designer: the field name, identifier
// and caption, the data type, the input length of text fields, and the key
// and auto-increment flags of the field chosen in the main dialog. Every
// edit goes at once into the field's element of the working document and,
// for what the form model keeps, into its field record. The three texts are
// checked when they lose the focus; a rejected text changes nothing and
// keeps the focus.

#include <string>

#include "frame/DataCacheDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// What the general tab asks of the dialog that holds its field list.
class CFieldListOwner {
public:
    virtual ~CFieldListOwner() = default;
    // The current field's name is about to change from `oldName` to `newName`.
    virtual void OnFieldNameChanged(const std::wstring& oldName, const std::wstring& newName) = 0;
    // A caption changed: the name-field choices are built anew.
    virtual void RefreshNameFieldList() = 0;
    // The caption shown for the current field in the list.
    virtual void SetCurrentRowDisplayText(const CString& text) = 0;
};

class CDlgDataNormal : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2001;

    explicit CDlgDataNormal(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataNormal() override;

    // The document the tab edits; the main dialog hands them over before
    // it shows a field.
    void SetDocument(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field);
    void SetMainDialog(CFieldListOwner* owner) { m_pOwner = owner; }
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }
    OVDataXml::_ov__Field* GetCurrentField() const { return m_pField; }

    void ClearControls();
    void LoadField();
    void FocusFieldName();
    void FocusNickName();
    void FocusDisplayName();
    void DropDownDataType();

    // Set while the tab fills its controls, and by the main dialog while it
    // checks a field or closes: the change handlers then do nothing.
    int m_nUpdating = 1;
    // Set while the last check of a text failed.
    unsigned char m_bInputError = 0;
    // Set when the main dialog begins to close: checks show no message.
    unsigned char m_bQuiet = 0;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnKillFocusFieldName();
    afx_msg void OnKillFocusNickName();
    afx_msg void OnKillFocusDisplayName();
    afx_msg void OnDataTypeChanged();
    afx_msg void OnLengthChanged();
    afx_msg void OnKeyClicked();
    afx_msg void OnAutoIncClicked();
    afx_msg void OnHelpFieldName();
    afx_msg void OnHelpNickName();
    afx_msg void OnHelpAutoInc();

    DECLARE_MESSAGE_MAP()

private:
    bool IsActive() const { return m_pField && !m_nUpdating; }
    DevicesForm::CFieldItem* ModelField() const;
    void FillDataTypes(int code);
    void ShowLength(bool show);
    void FocusEdit(CEdit& edit);
    // Shows a rejected text's message (unless quiet), puts the focus back
    // and keeps the error.
    void Reject(CEdit& edit, const CString& text, const CString& caption);
    void MarkChanged(const std::wstring& before, const std::wstring& after);

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
    int m_nDataType = -1;
    CFieldListOwner* m_pOwner = nullptr;

    CEdit m_editFieldName;
    CEdit m_editNickName;
    CEdit m_editDisplayName;
    CEdit m_editLength;
    CButton m_checkKey;
    CButton m_checkAutoInc;
    CComboBox m_comboDataType;
    CButton m_btnHelpFieldName;
    CButton m_btnHelpNickName;
    CButton m_btnHelpAutoInc;
};
