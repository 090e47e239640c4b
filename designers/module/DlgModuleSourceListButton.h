#pragma once
// The caption of the main table's list-page insert, update or delete
// operator, and for delete its confirmation text. Works on a private copy
// of the form model, which the caller takes back after OK. An operator
// stored without a caption shows its standard one and keeps none until the
// user types another:
//
//   CDlgModuleSourceListButton dialog(this, form);
//   dialog.m_nMode = CDlgModuleSourceListButton::ModeUpdate;   // or m_bDelete = true
//   if (dialog.DoModal() == IDOK) form->Copy(*dialog.GetEditedForm());

#include "frame/DataCacheDialog.h"

class CDlgModuleSourceListButton : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2079;
    enum Mode { ModeInsert = 0, ModeUpdate = 1 };

    CDlgModuleSourceListButton(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceListButton() override;

    int m_nMode = ModeInsert;
    bool m_bDelete = false; // wins over the mode

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DevicesForm::CustomUrlSetting& Operator();
    // The operator the dialog edits, of `list` (the form's, or the one read).
    template <class List> auto& OperatorOf(List& list) const;
    // The caption the operator has when the document gives none.
    const wchar_t* StandardCaption() const;

    CString m_strShownCaption; // as the box showed it on opening
};
