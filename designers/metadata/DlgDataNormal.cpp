#include "designers/metadata/DlgDataNormal.h"

#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_DATA_NORMAL, L"", 323, 228, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgDataNormal::CDlgDataNormal(DevicesForm::CDevicesForm* form) : CDataCacheDialog(IDD_DATA_NORMAL.value, nullptr, form)
{
}

CDlgDataNormal::~CDlgDataNormal() = default;

void CDlgDataNormal::SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field)
{
    m_soap = ctx;
    m_pTable = table;
    m_pField = field;
}

BOOL CDlgDataNormal::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    LoadField();
    EnableTabTexture(this);
    return TRUE;
}

void CDlgDataNormal::ClearControls()
{
    m_nUpdating = 1;
}

void CDlgDataNormal::LoadField()
{
    // Loading a field ends whatever kept the handlers quiet before.
    m_nUpdating = 1;
    m_nUpdating = 0;
}

void CDlgDataNormal::FocusFieldName() {}

void CDlgDataNormal::FocusNickName() {}

void CDlgDataNormal::FocusDisplayName() {}

void CDlgDataNormal::DropDownDataType() {}
