/*
 * Reads a metadata document with the generated gSOAP reader and turns its field elements into the
 * designers' field items. Everything is parsed and checked before the caller's lists are cleared,
 * so a failed read costs the caller nothing.
 */
#include "designers/workflow/WfFetchedFields.h"

#include "OVDataXmlH.h"
#include "designers/common/ExpressionItems.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

bool ReadFetchedFields(const std::string& text, DevicesForm::CTableMeta& meta, CString& dbTableName)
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
    // A document that parses but has no table, or a table without fields, fails like an unreadable
    // one. The test must stay ahead of the clearing below.
    if (rc != SOAP_OK || !root->Table || root->Table->Field.empty())
        return false;
    meta.m_vecFields.clear();
    meta.m_DisplayNames.RemoveAll();
    meta.m_NickNames.RemoveAll();
    dbTableName = CString(root->Table->TableName);
    for (const _ov__Field* element : root->Table->Field) {
        if (!element)
            continue;
        CString displayName = GetMultiLanguageText(element->DisplayName);
        if (displayName.IsEmpty())
            displayName = CString(element->NickName);
        DevicesForm::CFieldItem field(CString(element->FieldName), CString(element->NickName), displayName);
        field.IsKey = element->IsKey && *element->IsKey;
        // A field whose union holds neither lookup kind keeps the SourceKind its constructor gave
        // it.
        if (element->__union_Field == SOAP_UNION_OVDataXml__ov__union_Field_CodeTable)
            field.SourceKind = DevicesForm::LookupCodeTable;
        else if (element->__union_Field == SOAP_UNION_OVDataXml__ov__union_Field_EasySearch)
            field.SourceKind = DevicesForm::LookupEasySearch;
        // The three lists grow together, so one index means the same field in each.
        meta.m_vecFields.push_back(field);
        meta.m_DisplayNames.Add(displayName);
        meta.m_NickNames.Add(field.NickName);
    }
    return true;
}
