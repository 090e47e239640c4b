#pragma once
// Control settings of the text-like kinds (single-line text, dates, time,
// password): read-only, and the hint shown with the control: none, the
// display name, or a custom text placed inside, before or after the control
// (positions for single-line text only). Works on a private copy of the
// form; every change goes at once into its current field.

#include <optional>

#include "designers/metadata/FieldControlEdits.h"
#include "designers/metadata/FieldMemberOwners.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

class CDlgDataControlHint : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2026;

    CDlgDataControlHint(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataControlHint() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void UpdateControls() override;

    int m_bReadOnly = 0;
    CString m_strHint;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnHintKindChanged();
    afx_msg void OnPositionChanged();
    afx_msg void OnHintChanged();
    afx_msg void OnPlaceHolderClicked();
    afx_msg void OnReadOnlyClicked();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    void HideHintControls();
    void ShowPositionControls(bool chosen);
    void ApplyPosition();

    // The hint as the dialog showed it.
    HintSetting m_shown;
    HintKindChanges m_kindChanges;
    // What each kind held when the run last left it, the run's once OK
    // takes them.
    DetourRecords<HintSetting> m_detours;
    // The place holder the inside position overrode, and whether the user
    // set the place holder here.
    std::optional<bool> m_placeHolderBeforeInside;
    bool m_bPlaceHolderChosen = false;
    CComboBox m_comboKind;
    CComboBox m_comboPosition;
    CButton m_btnHelp;
    bool m_bUpdating = false;
};
