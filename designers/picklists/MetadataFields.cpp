#include "designers/picklists/MetadataFields.h"

#include "OVDataXmlH.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

bool CollectMetadataFields(const std::string& text, CStringArray& displayNames, CStringArray& nickNames)
{
    if (text.empty())
        return false;
    loomer::schema::SoapContext ctx;
    _ov__Orvex* root = soap_new__ov__Orvex(ctx);
    if (!root)
        return false;
    root->version = L"1.0";
    const int rc =
        loomer::schema::ReadFromString(ctx, text, [root](struct soap* s) { return soap_read__ov__Orvex(s, root); });
    if (rc != SOAP_OK || !root->Table)
        return false;
    for (const _ov__Field* field : root->Table->Field) {
        const ov__MultiLanguageType* name = field ? field->DisplayName : nullptr;
        if (!name || name->__union_MultiLanguageType != SOAP_UNION_OVDataXml__ov__union_MultiLanguageType_Content ||
            !name->union_MultiLanguageType.Content)
            continue;
        displayNames.Add(CString(name->union_MultiLanguageType.Content));
        nickNames.Add(CString(field->NickName));
    }
    return displayNames.GetSize() > 0 && displayNames.GetSize() == nickNames.GetSize();
}
