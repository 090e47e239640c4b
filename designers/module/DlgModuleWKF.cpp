#include "designers/module/DlgModuleWKF.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_WORKFLOW, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleWKF::CDlgModuleWKF(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_WORKFLOW.value, nullptr, form)
{
}
