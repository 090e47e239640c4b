#include "designers/module/DlgModuleFuncRange.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_FUNC_RANGE, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleFuncRange::CDlgModuleFuncRange(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_FUNC_RANGE.value, nullptr, form)
{
}
