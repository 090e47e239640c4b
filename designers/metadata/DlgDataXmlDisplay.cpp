#include "designers/metadata/DlgDataXmlDisplay.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_DATA_XML_DISPLAY, L"", 323, 228, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgDataXmlDisplay::CDlgDataXmlDisplay(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_DATA_XML_DISPLAY.value, nullptr, form)
{
}

CDlgDataXmlDisplay::~CDlgDataXmlDisplay() = default;
