#include "designers/module/DlgModuleSource.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_SOURCE, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleSource::CDlgModuleSource(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_SOURCE.value, nullptr, form)
{
}
