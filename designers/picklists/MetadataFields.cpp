/*
 * Answers two questions about a table-metadata text: whether it has a tree setting, read through
 * the gSOAP binding, and which display and nick names its fields carry, read through the shared
 * metadata parser. FetchMetadataFields gets the text from the host first and then hands it to the
 * collector.
 */
#include "designers/picklists/MetadataFields.h"

#include "OVDataXmlH.h"
#include "designers/common/TableMetadataParse.h"
#include "frame/SystemMessage.h"
#include "model/Table.h"
#include "platform/ui/MessageBox.h"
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
    // The table belongs to ctx, so the caller may use it only while that context lives.
    return rc == SOAP_OK ? root->Table : nullptr;
}

} // namespace

bool ReadMetadataTree(const std::string& text, bool& tree)
{
    loomer::schema::SoapContext ctx;
    const _ov__Table* table = ReadTable(ctx, text);
    // Set on failure too: tree becomes false when no table was read, and the return value tells
    // that apart from a table without a tree.
    tree = table && table->Tree;
    return table != nullptr;
}

bool MetadataHasTree(const std::string& text)
{
    bool tree = false;
    return ReadMetadataTree(text, tree) && tree;
}

bool CollectMetadataFields(const std::string& text, CStringArray& displayNames, CStringArray& nickNames)
{
    // Only the fields with a display text, each with its nick name.
    MetadataParseOptions options;
    options.tableName = false;
    options.sourceKind = false;
    options.nickNames = MetadataParseOptions::DisplayedNickNames;
    DevicesForm::CTable table;
    if (!ParseTableMetadata(text, table, options).read)
        return false;
    // Appends to what the lists already hold, which is why FetchMetadataFields empties them first.
    displayNames.Append(table.m_Meta.m_DisplayNames);
    nickNames.Append(table.m_Meta.m_NickNames);
    return displayNames.GetSize() > 0 && displayNames.GetSize() == nickNames.GetSize();
}

bool FetchMetadataFields(CWnd* owner, const PickListMetadataHost& host, const CString& id, std::string& text,
                         CStringArray& displayNames, CStringArray& nickNames)
{
    displayNames.RemoveAll();
    nickNames.RemoveAll();
    if (!host.fetchMetadata)
        return false;
    CString error;
    if (!host.fetchMetadata(host.context, id, text, error)) {
        SystemMessageBox(owner, error, MB_ICONERROR);
        return false;
    }
    // The collector's answer is not passed on: true means the text was fetched, and the lists may
    // still be empty.
    CollectMetadataFields(text, displayNames, nickNames);
    return true;
}
