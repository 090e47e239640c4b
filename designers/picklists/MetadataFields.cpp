#include "designers/picklists/MetadataFields.h"

#include "OVDataXmlH.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

namespace {

// The table of a metadata text read into `ctx`; null when there is none.
_ov__Table* ReadTable(struct soap* ctx, const std::string& text)
{
    if (text.empty())
        return nullptr;
    _ov__Orvex* root = soap_new__ov__Orvex(ctx);
    if (!root)
        return nullptr;
    root->version = L"1.0";
    const int rc =
        loomer::schema::ReadFromString(ctx, text, [root](struct soap* s) { return soap_read__ov__Orvex(s, root); });
    return rc == SOAP_OK ? root->Table : nullptr;
}

} // namespace

bool MetadataHasTree(const std::string& text)
{
    loomer::schema::SoapContext ctx;
    const _ov__Table* table = ReadTable(ctx, text);
    return table && table->Tree;
}

bool CollectMetadataFields(const std::string& text, CStringArray& displayNames, CStringArray& nickNames)
{
    loomer::schema::SoapContext ctx;
    const _ov__Table* table = ReadTable(ctx, text);
    if (!table)
        return false;
    for (const _ov__Field* field : table->Field) {
        const ov__MultiLanguageType* name = field ? field->DisplayName : nullptr;
        if (!name || name->__union_MultiLanguageType != SOAP_UNION_OVDataXml__ov__union_MultiLanguageType_Content ||
            !name->union_MultiLanguageType.Content)
            continue;
        displayNames.Add(CString(name->union_MultiLanguageType.Content));
        nickNames.Add(CString(field->NickName));
    }
    return displayNames.GetSize() > 0 && displayNames.GetSize() == nickNames.GetSize();
}
