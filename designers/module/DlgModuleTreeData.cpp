#include "designers/module/DlgModuleTreeData.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_TREE_DATA, L"", 404, 330, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleTreeData::CDlgModuleTreeData(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_TREE_DATA.value, nullptr, form)
{
}
