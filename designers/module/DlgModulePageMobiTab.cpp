#include "designers/module/DlgModulePageMobiTab.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_PAGE_MOBILE, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModulePageMobiTab::CDlgModulePageMobiTab(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_MOBILE.value, nullptr, form)
{
}
