#include "designers/module/DlgModulePagePC.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_PAGE_PC, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModulePagePC::CDlgModulePagePC(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_PC.value, nullptr, form)
{
}
