#pragma once
// The validation rule of the current field ("校验设置"): a validation kind
// from the kinds its data type allows, and below it the page of that kind.
// Works on the working document itself, but only on OK, and only where the
// user changed something: opening, Cancel and OK without a change leave the
// field as it was. The kind chosen last per field is remembered for the
// advanced tab, and what each kind's page held when the run left it is
// given back when the kind is chosen again, in this opening or a later one.

#include "designers/common/DetourRecords.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/DlgDataXmlAdavced.h"
#include "designers/metadata/DlgDataXmlConstraintsDate.h"
#include "designers/metadata/DlgDataXmlConstraintsMPS.h"
#include "designers/metadata/DlgDataXmlConstraintsMail.h"
#include "designers/metadata/DlgDataXmlConstraintsNoraml.h"
#include "designers/metadata/DlgDataXmlConstraintsNumeric.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

namespace OVDataXml {
class ov__MessageType;
} // namespace OVDataXml

class CDlgDataXmlConstraints : public CDialogEx {
public:
    static constexpr unsigned IDD = 2023;
    static constexpr int IDC_KIND = 2075;

    explicit CDlgDataXmlConstraints(CWnd* parent);
    ~CDlgDataXmlConstraints() override;

    void SetDocument(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field)
    {
        m_soap = ctx;
        m_pTable = table;
        m_pField = field;
    }
    void SetExistingDocument(int existing) { m_nExistingDocument = existing; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    RememberedChoices m_choices;
    int GetCurrentKind() const { return m_nKind; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnKindChanged();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    CConstraintsPage* PageOf(int kind);
    void ShowPage(int kind);
    // Whether leaving the current kind would drop something.
    bool CurrentKindHoldsValues();
    ConstraintValues CollectValues();
    void RestoreOpenedKind();
    // After OK wrote the rule: a unique element made anew (it was `before`)
    // is the one read where the rule as read has one.
    void KeepUniqueAsRead(const OVDataXml::ov__MessageType* before);
    // Whether the values show the rule as read; the pages show the values.
    bool ShowsRuleAsRead(const ConstraintValues& values);
    // The values the pages show for the rule as the document stored it;
    // false for a field the user added, one whose data type differs from
    // the one stored, or one stored without a rule. The pages are left
    // showing that rule.
    bool LoadValuesAsRead(ConstraintValues& values);
    // The field with the rule as the document stored it; false as above.
    bool FieldAsRead(OVDataXml::_ov__Field& shown);
    // Shows the page of `kind` loaded from `field` instead of the current
    // field; the pages are left on the current field.
    void ShowPageOf(OVDataXml::_ov__Field& field, int kind);
    // Shows the page of the kind the dialog opened with holding `left`,
    // the values it held when that kind was left.
    void ShowLeftValues(const ConstraintValues& left);

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
    int m_nExistingDocument = 0;
    int m_nKind = -1;
    int m_nLastIndex = -1;
    // Off while the field shows the kind of a rule stored without its marker.
    bool m_bWriteMarker = true;
    // On once the user picked a kind: OK then writes the rule of that kind.
    bool m_bKindChosen = false;
    // Off while the kind shown is not the kind of the stored rule.
    bool m_bKindAsStored = true;
    // The values the dialog opened with, to write only what changed.
    ConstraintValues m_read;
    // The kind, the two flags above and the field's remembered choice as the
    // dialog opened: a kind changed and set back leaves them as they were.
    int m_nOpenedKind = -1;
    bool m_bOpenedWriteMarker = true;
    bool m_bOpenedKindChosen = false;
    bool m_bOpenedRemembered = false;
    std::pair<int, int> m_openedChoice;
    // The values each kind held when the run last left it.
    DetourRecords<ConstraintValues> m_detours;
    CComboBox m_comboKind;
    CDlgDataXmlConstraintsMail m_pageMail;
    CDlgDataXmlConstraintsNoraml m_pageGeneral;
    CDlgDataXmlConstraintsMPS m_pagePhone;
    CDlgDataXmlConstraintsNumeric m_pageNumeric;
    CDlgDataXmlConstraintsDate m_pageDate;
};
