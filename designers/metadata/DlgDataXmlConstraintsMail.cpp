/*
 * Runs the rule page of mail addresses, which has one length box and a button for the shared
 * checks. LoadFromField copies the stored rule into the box and into m_nLength, and
 * OnLengthChanged carries later typing into the same member. Both the page's filling and the
 * user's typing raise the same change notice, so m_bLoading is raised around the first to tell
 * them apart.
 */
#include "designers/metadata/DlgDataXmlConstraintsMail.h"

#include "OVDataXmlH.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/FieldControlEdits.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_LENGTH = 2087, IDC_OTHER_GROUP = 5017, IDC_OTHER_TEXT = 5018, IDC_OTHER_CHECKS = 5019 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraintsMail::IDD),
    L"",
    290,
    120,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"指定长度:", {10, 10, 44, 8}},
        {ControlClass::Edit, IDC_LENGTH, L"", {56, 8, 80, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER},
        {ControlClass::Button, IDC_OTHER_GROUP, L"其他", {4, 32, 282, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_OTHER_TEXT, L"值不允许重复、不能同时为空等", {12, 48, 200, 8}},
        {ControlClass::Button, IDC_OTHER_CHECKS, L"设置...", {230, 45, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraintsMail, CConstraintsPage)
ON_EN_CHANGE(IDC_LENGTH, &CDlgDataXmlConstraintsMail::OnLengthChanged)
ON_BN_CLICKED(IDC_OTHER_CHECKS, &CDlgDataXmlConstraintsMail::OnOtherChecks)
END_MESSAGE_MAP()

CDlgDataXmlConstraintsMail::CDlgDataXmlConstraintsMail() : CConstraintsPage(IDD, {IDC_LENGTH}) {}

CDlgDataXmlConstraintsMail::~CDlgDataXmlConstraintsMail() = default;

void CDlgDataXmlConstraintsMail::LoadFromField()
{
    m_bLoading = true;
    const OVDataXml::ov__ConstraintsType* rules = Rules();
    // With no rules the box and m_nLength keep what they hold. The flag must still drop here, or
    // later typing would be ignored.
    if (!rules) {
        m_bLoading = false;
        return;
    }
    SetDlgItemText(IDC_LENGTH, L"");
    // A mail address stored with a maximum length instead of a fixed one
    // shows that length, and keeps it where it is.
    const OVDataXml::ov__LengthType* length = rules->FixLength ? rules->FixLength : rules->StringLength;
    // A stored length of 0 counts as none: the box stays empty instead of showing 0.
    if (length && length->Length != 0) {
        m_nLength = length->Length;
        SetDlgItemInt(IDC_LENGTH, length->Length, FALSE);
    }
    LoadCommonValues();
    m_bLoading = false;
}

void CDlgDataXmlConstraintsMail::ClearValues()
{
    CConstraintsPage::ClearValues();
    m_nLength = 0;
    // SetDlgItemText raises the change notice at once, so without the flag OnLengthChanged would
    // run in the middle of the clearing.
    m_bLoading = true;
    SetDlgItemText(IDC_LENGTH, L"");
    m_bLoading = false;
}

void CDlgDataXmlConstraintsMail::OnLengthChanged()
{
    if (m_bLoading)
        return;
    m_nLength = LengthNumber(LengthBoxText(IDC_LENGTH));
}

void CDlgDataXmlConstraintsMail::OnOtherChecks()
{
    EditOtherChecks();
}
