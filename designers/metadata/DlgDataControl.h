#pragma once
// The control page of the general tab: the control kind the current field
// is edited with (the kinds its data type allows), whether it may stay
// empty, the code table or search picker that feeds a list-like control, and
// its default value; for the upload kind the upload page below. Choosing the
// hidden kind takes the display and advanced tabs off the main dialog; any
// other kind brings them back. Edits the current field of its form in place.

#include <map>

#include "designers/metadata/DlgDataXmlControlUpload.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

class CTabCtrl;

namespace OVDataXml {
class _ov__Field;
}

class CDlgDataControl : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2002;
    static constexpr int IDC_ALLOW_EMPTY = 2070;

    CDlgDataControl();
    ~CDlgDataControl() override;

    // The form whose current field the page edits (the general tab's).
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }

    void UpdateControls() override;
    // The user chose another data type: fills the kind list for it and
    // selects the field's kind; a kind the type does not offer becomes the
    // list's first, and comes back with a type that offers it while the user
    // chose no kind meanwhile.
    void FillControlTypes(int dataType);
    // A data type chosen back gives back the kind the field had under it,
    // as the kind chosen in the list would (a kind it does not offer stays
    // as shown).
    void GiveBackKind(int kind);
    // The user made the field a key (or not): a key may not be empty, so
    // the check box is cleared and disabled, and the field follows.
    void ApplyPrimaryKey(bool isKey);
    // Showing a key field: the check box is disabled; the field keeps what
    // it holds.
    void ShowPrimaryKey(bool isKey);
    // Shows the allow-empty flag the field holds again.
    void ShowAllowEmpty(bool allowEmpty);
    // Shows no field: no kind, nothing ticked, no data source.
    void ClearControls();
    // The upload settings, made the first time they are asked for.
    CDlgDataXmlControlUpload& UploadPage();

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    int m_bAllowEmpty = 0;
    CString m_strSourceName;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnKindChanged();
    afx_msg void OnAllowEmptyClicked();
    afx_msg void OnPickSource();
    afx_msg void OnDefaultValue();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // Fills the kind list for a data type and selects the field's kind;
    // false when the list does not offer it.
    bool FillKinds(int dataType);
    int SelectedKind() const;
    void ShowControlsForKind();
    // The main dialog's field tabs: only "常规设置" for a hidden field, all
    // three otherwise.
    void ShowFieldTabsForKind(int kind);
    CTabCtrl* FieldTabs() const;
    void HideUploadPage();

    CComboBox m_comboKind;
    CButton m_btnHelp;
    CDlgDataXmlControlUpload m_pageUpload;
    int m_nPreviousKind = -1;
    // The kind and query mode shown, and the query mode the last kind
    // chosen left.
    int m_nShownKind = -1;
    int m_nShownQueryMode = 1;
    int m_nQueryModeLeft = 1;
    // Per field (its element), the kind a change of data type replaced and
    // the kind it gave instead: a data type that offers the kind replaced
    // gives it back while the field still holds the kind given.
    struct KindTaken {
        int before;
        int given;
    };
    std::map<const OVDataXml::_ov__Field*, KindTaken> m_kindsBeforeTypeChange;
};
