#include "designers/metadata/DlgDataXmlAdavced.h"

#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_DATA_XML_ADVANCED, L"", 323, 228, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgDataXmlAdavced::CDlgDataXmlAdavced(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_DATA_XML_ADVANCED.value, nullptr, form)
{
}

CDlgDataXmlAdavced::~CDlgDataXmlAdavced() = default;

void CDlgDataXmlAdavced::SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field)
{
    m_soap = ctx;
    m_pTable = table;
    m_pField = field;
}

void CDlgDataXmlAdavced::RenameFieldEntry(const std::wstring& /*oldName*/, const std::wstring& /*newName*/,
                                          bool /*remove*/)
{
    // The tab keeps no per-field entries yet.
}
