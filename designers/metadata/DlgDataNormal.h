#pragma once
// The general tab of the table-metadata designer: the field name, identifier
// and caption, the data type, the input length of text fields, and the key
// and auto-increment flags of the field chosen in the main dialog. Every
// edit goes at once into the field's element of the working document and,
// for what the form model keeps, into its field record. The three texts are
// checked when they lose the focus; a rejected text stays in the field's
// element, where the save checks refuse it until it is corrected, and keeps
// the focus.

#include <map>
#include <optional>
#include <string>

#include "designers/metadata/DlgDataControl.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

struct soap;
class CDlgDataXml;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

class CDlgDataNormal : public CDataCacheDialog {
public:
    explicit CDlgDataNormal(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataNormal() override;

    // The document the tab edits; the main dialog hands them over before
    // it shows a field.
    void SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field);
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }
    OVDataXml::_ov__Field* GetCurrentField() const { return m_pField; }
    // The control page below the data type.
    CDlgDataControl& ControlPage() { return m_pageControl; }

    void ClearControls();
    void LoadField();
    void FocusFieldName();
    void FocusNickName();
    void FocusDisplayName();
    void DropDownDataType();

    // The main dialog, set after the tab is created; none for a tab on its
    // own.
    CDlgDataXml* m_pMainDialog = nullptr;
    // Set while the tab fills its controls, and by the main dialog while it
    // checks a field or closes: the change handlers then do nothing.
    int m_nUpdating = 1;
    // Set while the last check of a text failed.
    bool m_bInputError = false;
    // Set when the main dialog begins to close: checks show no message.
    bool m_bQuiet = false;
    // The main dialog stays open after all: the change handlers and the
    // checks work again.
    void ResumeEditing()
    {
        m_nUpdating = 0;
        m_bQuiet = false;
    }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnKillFocusFieldName();
    afx_msg void OnFieldNameTyped();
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
    // The length the document stored for the field; null for none.
    const unsigned* StoredLength() const;
    DevicesForm::CFieldItem* ModelField() const;
    void FillDataTypes(int code);
    // The length the save writes for the field; none for none.
    // The control kind the field has now; none without a model field.
    std::optional<int> ShownControlKind() const;
    std::optional<unsigned> HeldLength() const;
    // Shows or hides the length box; shown, it holds the field's length.
    void ShowLength(bool show);
    void FocusEdit(CEdit& edit);
    // Shows a rejected text's message (unless quiet, or already shown for
    // this text of this edit), puts the focus back and keeps the error.
    void Reject(CEdit& edit, const CString& text, const CString& caption);
    void MarkChanged(const std::wstring& before, const std::wstring& after);
    void MarkHeld(const std::wstring& before, const std::wstring& after);

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
    // A field's allow-empty attribute and model flag before the user last
    // turned its key check box from `key`, given back when the box is set
    // back to `key` while the model still holds `modelAfter`. Each field
    // keeps its own: keys ticked on several fields are cleared in any order.
    // The attribute is kept as its value, not as the element's pointer: a
    // save (应用) in between may free what that pointed into.
    struct EmptyBeforeKey {
        std::optional<bool> element;
        bool model = false;
        bool key = false;
        bool modelAfter = false;
    };
    std::map<const OVDataXml::_ov__Field*, EmptyBeforeKey> m_emptyBeforeKey;
    int m_nDataType = -1;
    // The edit and text the last message was about: a text the user left
    // unchanged is not reported again (putting the focus back makes the
    // edit lose it once more as the focus moves on).
    CEdit* m_pRejectedEdit = nullptr;
    CString m_strRejectedText;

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
    CDlgDataControl m_pageControl;
};
