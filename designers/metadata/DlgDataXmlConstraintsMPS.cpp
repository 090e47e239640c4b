/*
 * Shows a rule page without settings of its own, just a button that leads to the checks shared
 * through the base page.
 */
#include "designers/metadata/DlgDataXmlConstraintsMPS.h"

#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_OTHER_GROUP = 5026, IDC_OTHER_TEXT = 5027, IDC_OTHER_CHECKS = 5028 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraintsMPS::IDD),
    L"",
    290,
    120,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_OTHER_GROUP, L"其他", {4, 4, 282, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_OTHER_TEXT, L"值不允许重复、不能同时为空等", {12, 20, 200, 8}},
        {ControlClass::Button, IDC_OTHER_CHECKS, L"设置...", {230, 17, 50, 14}, WS_TABSTOP},
    }};
// Must follow kTemplate, which has to be constructed before it is registered.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraintsMPS, CConstraintsPage)
ON_BN_CLICKED(IDC_OTHER_CHECKS, &CDlgDataXmlConstraintsMPS::OnOtherChecks)
END_MESSAGE_MAP()

CDlgDataXmlConstraintsMPS::CDlgDataXmlConstraintsMPS() : CConstraintsPage(IDD, {}) {}

CDlgDataXmlConstraintsMPS::~CDlgDataXmlConstraintsMPS() = default;

BOOL CDlgDataXmlConstraintsMPS::OnInitDialog()
{
    CConstraintsPage::OnInitDialog();
    // Loads during creation, after the base has set up the dialog, whereas the date page waits for
    // its LoadFromField to be called.
    LoadFromField();
    return TRUE;
}

void CDlgDataXmlConstraintsMPS::OnOtherChecks()
{
    EditOtherChecks();
}
