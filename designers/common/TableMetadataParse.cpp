/*
 * Turns the XML text of a table-metadata document into a form table's field list, name lists and
 * database table name. FetchTableMetadata gets the text through the host callback kept in the
 * document object; ParseTableMetadata reads it in a context of its own and passes each field to
 * AddField. The options decide what is cleared and which lists are filled, so the two result flags
 * have to be read against the same options.
 */
#include "designers/common/TableMetadataParse.h"

#include "OVDataXmlH.h"
#include "model/Table.h"
#include "model/XsdObject.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

const wchar_t* const kFetchMetadataFailedText = L"获取元数据失败,请检查元数据是否存在。";
const wchar_t* const kParseMetadataFailedText = L"解析元数据失败，请检查元数据是否正常。";

namespace {

// The plain text of a display name; empty for a language list or none.
CString DisplayText(const ov__MultiLanguageType* name)
{
    if (!name || name->__union_MultiLanguageType != SOAP_UNION_OVDataXml__ov__union_MultiLanguageType_Content ||
        !name->union_MultiLanguageType.Content)
        return CString();
    return CString(name->union_MultiLanguageType.Content);
}

int SourceKindOf(const _ov__Field& field)
{
    switch (field.__union_Field) {
    case SOAP_UNION_OVDataXml__ov__union_Field_CodeTable:
        return DevicesForm::LookupCodeTable;
    case SOAP_UNION_OVDataXml__ov__union_Field_EasySearch:
        return DevicesForm::LookupEasySearch;
    default:
        return DevicesForm::LookupNone;
    }
}

void ClearFields(DevicesForm::CTableMeta& meta, const MetadataParseOptions& options)
{
    meta.m_vecFields.clear();
    meta.m_DisplayNames.RemoveAll();
    // A nick-name list the options do not fill is left alone, so names put there by other means
    // survive the read.
    if (options.nickNames != MetadataParseOptions::NoNickNames)
        meta.m_NickNames.RemoveAll();
}

void AddField(const _ov__Field& field, DevicesForm::CTableMeta& meta, const MetadataParseOptions& options)
{
    const CString nickName(field.NickName);
    const CString displayText = DisplayText(field.DisplayName);
    const bool hasText = !displayText.IsEmpty();
    DevicesForm::CFieldItem item(CString(field.FieldName), nickName, hasText ? displayText : nickName);
    if (options.keyFlag)
        item.IsKey = field.IsKey && *field.IsKey;
    if (options.sourceKind)
        item.SourceKind = SourceKindOf(field);
    if (options.orderAndType) {
        item.Order = field.Control ? static_cast<int>(field.Control->Order) : 0;
        item.DataType = static_cast<int>(field.DataType);
    }
    meta.m_vecFields.push_back(std::move(item));
    // The name lists can come out shorter than the field list. With three fields, one lacking a
    // display text, and no fallback listed, m_DisplayNames gets two entries, so its indexes no
    // longer match m_vecFields.
    if (hasText || options.listFallbackDisplayNames)
        meta.m_DisplayNames.Add(hasText ? displayText : nickName);
    if (options.nickNames == MetadataParseOptions::EveryNickName ||
        (options.nickNames == MetadataParseOptions::DisplayedNickNames && hasText))
        meta.m_NickNames.Add(nickName);
}

} // namespace

MetadataParseResult ParseTableMetadata(const std::string& text, DevicesForm::CTable& table,
                                       const MetadataParseOptions& options)
{
    DevicesForm::CTableMeta& meta = table.m_Meta;
    if (options.clearBeforeRead)
        ClearFields(meta, options);
    if (options.clearTableNameBeforeRead)
        table.m_strDbTableName.Empty();

    MetadataParseResult result;
    loomer::schema::SoapContext ctx;
    _ov__Orvex* root = text.empty() ? nullptr : soap_new__ov__Orvex(ctx);
    if (root) {
        root->version = L"1.0";
        const int rc =
            loomer::schema::ReadFromString(ctx, text, [root](struct soap* s) { return soap_read__ov__Orvex(s, root); });
        const _ov__Table* docTable = rc == SOAP_OK ? root->Table : nullptr;
        result.read = docTable && !docTable->Field.empty();
        if (result.read) {
            if (options.tableName)
                table.m_strDbTableName = CString(docTable->TableName);
            // Clearing waits until the text has proved readable and has fields; clearing earlier
            // would lose the old fields on a failed read even with clearBeforeRead off.
            ClearFields(meta, options);
            for (const _ov__Field* field : docTable->Field) {
                if (field)
                    AddField(*field, meta, options);
            }
        }
    }

    const int fields = static_cast<int>(meta.m_vecFields.size());
    // Judged from the lists as they stand, also after a failed read: two old fields with two
    // display names give complete without read. So complete alone does not prove that this text
    // was read.
    result.complete = meta.m_DisplayNames.GetSize() > 0 && meta.m_DisplayNames.GetSize() == fields &&
                      (options.nickNames == MetadataParseOptions::NoNickNames || meta.m_NickNames.GetSize() == fields);
    return result;
}

bool FetchTableMetadata(const DevicesForm::CXsdObject& document, const CString& id, std::string& text, CString& error)
{
    const auto fetch = DevicesForm::HostProcAs<FetchMetadataXmlProc>(document.m_pfnFetchMetadata);
    // Without a callback, error stays as the caller passed it, so there may be no host text to
    // show.
    if (!fetch)
        return false;
    return fetch(document.m_pHostContext, id, text, error);
}
