#include "designers/module/DlgModuleDetail.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_DETAIL, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleDetail::CDlgModuleDetail(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_DETAIL.value, nullptr, form)
{
}
