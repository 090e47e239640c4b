#include "designers/module/DlgModuleTreePage.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_TREE_PAGE, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleTreePage::CDlgModuleTreePage(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_TREE_PAGE.value, nullptr, form)
{
}
