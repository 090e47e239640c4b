#pragma once
// Control settings of the search boxes: read-only, the hint, and the related
// and cascade fields of the field's search picker (through the related
// fields dialog). Works on a private copy of the form that the caller takes
// back after OK, so that Cancel leaves the field as it was.

#include "designers/metadata/FieldControlEdits.h"
#include "designers/metadata/FieldMemberOwners.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

class CDlgControlEasySearch : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2008;

    CDlgControlEasySearch(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgControlEasySearch() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_bReadOnly = 0;
    CString m_strHint;
    CString m_strRelatedFields;
    CString m_strCascadeFields;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnHintKindChanged();
    afx_msg void OnHintChanged();
    afx_msg void OnReadOnlyClicked();
    afx_msg void OnRelatedFields();
    afx_msg void OnCascadeFields();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    void ShowHintText(bool show);
    // Runs the related fields dialog; its summary, or false after Cancel.
    bool EditPairs(int mode, CString& summary);

    CComboBox m_comboKind;
    CButton m_btnHelp;
    bool m_bUpdating = false;
    // The hint as the dialog showed it.
    HintSetting m_shownHint;
    HintKindChanges m_kindChanges;
    // What each hint kind held when the run last left it, the run's once
    // OK takes them.
    DetourRecords<HintSetting> m_detours;
};
