#include "designers/workflow/WfContentObject.h"

#include "WfContentH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using namespace WfContent;
using DevicesForm::CDevicesForm;
using DevicesForm::CTableContent;

namespace {

constexpr int kListStyleTable = 0;

template <class Value> Value* NewValue(struct soap* ctx, Value* (*create)(struct soap*, int), Value value)
{
    Value* stored = create(ctx, -1);
    *stored = value;
    return stored;
}

// What the SingleKnXmlMetaData and SingleSchemaMetaData elements share.
template <class Element> void ReadSizes(const Element& element, CTableContent& table)
{
    if (element.ColumnCount)
        table.m_nColumnCount = static_cast<int>(*element.ColumnCount);
    if (element.DisableAutoDetailLink)
        table.m_PcList.m_bDisableAutoDetailLink = *element.DisableAutoDetailLink;
}

template <class File> std::wstring SchemeFile(const File* file, std::wstring& tableName)
{
    if (!file)
        return std::wstring();
    if (file->TableName)
        tableName = *file->TableName;
    return file->FileName;
}

// The metadata document a scheme names, and the table name it gives;
// `current` is cleared for the forms the next save writes in the current
// one. Empty for a scheme of another kind.
std::wstring SchemeFileName(const ov__TableSchemeExType* scheme, bool& current, std::wstring& tableName)
{
    current = true;
    if (!scheme)
        return std::wstring();
    const auto& choice = scheme->union_TableSchemeExType;
    switch (scheme->__union_TableSchemeExType) {
    case SOAP_UNION_WfContent__ov__union_TableSchemeExType_KnVolumeLoomerDataXml:
        return SchemeFile(choice.KnVolumeLoomerDataXml, tableName);
    case SOAP_UNION_WfContent__ov__union_TableSchemeExType_KnLoomerDataXml:
        current = false;
        return SchemeFile(choice.KnLoomerDataXml, tableName);
    case SOAP_UNION_WfContent__ov__union_TableSchemeExType_LoomerDataXml:
        current = false;
        return SchemeFile(choice.LoomerDataXml, tableName);
    default:
        return std::wstring();
    }
}

} // namespace

CWfContentObject::CWfContentObject()
{
    m_pRoot = soap_new__ov__Orvex(m_soap);
    m_pRoot->version = L"1.0";
}

CWfContentObject::~CWfContentObject() = default;

// The designer's own checks run before every save; the object adds none, and
// a table the writer cannot write fails the save itself. Never throws: a
// caller going through the document-object interface must not bring the host
// down.
bool CWfContentObject::Validate(CString& message)
{
    message.Empty();
    return true;
}

std::string CWfContentObject::Save()
{
    ModelToDocument(*GetDevicesForm());
    std::string text;
    const int rc = loomer::schema::WriteToString(m_soap, text,
                                                 [this](struct soap* s) { return soap_write__ov__Orvex(s, m_pRoot); });
    return FinishSave(rc == SOAP_OK, std::move(text), loomer::schema::ErrorText(m_soap));
}

bool CWfContentObject::Load()
{
    return RunLoad([this] { return Read(); }, [this] { DocumentToModel(*GetDevicesForm()); });
}

bool CWfContentObject::Read()
{
    return loomer::schema::ReadFromString(
               m_soap, m_strXml, [this](struct soap* s) { return soap_read__ov__Orvex(s, m_pRoot); }) == SOAP_OK;
}

void CWfContentObject::ModelToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    m_pRoot->Table.clear();
    for (const CTableContent& table : form.m_vecContentTables) {
        _ov__Orvex_Table element;
        element.soap_default(ctx);
        element.ListStyle = static_cast<ov__Orvex_Table_ListStyle>(table.m_nLayout);
        element.Action = static_cast<ov__Orvex_Table_Action>(table.m_nFieldSource);
        // Metadata of a kind the designer does not edit goes back as read.
        if (!table.m_strOpenMetadata.empty()) {
            element.__union_Orvex_Table = SOAP_UNION_WfContent__ov__union_Orvex_Table___any;
            element.union_Orvex_Table.__any = soap_strdup(ctx, table.m_strOpenMetadata.c_str());
            m_pRoot->Table.push_back(element);
            continue;
        }
        // A table whose metadata could not be named has no reference to
        // write: an empty one would name no document.
        if (table.m_Meta.m_strName.IsEmpty()) {
            m_pRoot->Table.push_back(element);
            continue;
        }
        _ov__SingleSchemaMetaData* meta = soap_new__ov__SingleSchemaMetaData(ctx);
        element.__union_Orvex_Table = SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleSchemaMetaData;
        element.union_Orvex_Table.SingleSchemaMetaData = meta;

        meta->Scheme = soap_new_ov__TableSchemeExType(ctx);
        _ov__KnVolumeLoomerDataXml* file = soap_new__ov__KnVolumeLoomerDataXml(ctx);
        file->KnVolumeName = m_strKnVolumeName.str();
        file->FileName = table.m_Meta.m_strName.str();
        meta->Scheme->__union_TableSchemeExType =
            SOAP_UNION_WfContent__ov__union_TableSchemeExType_KnVolumeLoomerDataXml;
        meta->Scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = file;

        if (table.m_nLayout != kListStyleTable)
            meta->ColumnCount = NewValue(ctx, soap_new_unsignedInt, static_cast<unsigned>(table.m_nColumnCount));
        meta->DisableAutoDetailLink = NewValue(ctx, soap_new_bool, table.m_PcList.m_bDisableAutoDetailLink);
        meta->Except = NewExcludedFields(ctx, table, soap_new__ov__Except, soap_new_ov__BaseFieldType);
        const auto kept = m_extras.find(table.m_Meta.m_strName.str());
        const WfContentTableExtras* read = kept != m_extras.end() ? &kept->second : nullptr;
        if (read && read->TableDesc && table.m_strTitle == GetMultiLanguageText(read->TableDesc)) {
            meta->TableDesc = const_cast<ov__MultiLanguageType*>(read->TableDesc);
        } else if (!table.m_strTitle.IsEmpty()) {
            meta->TableDesc = soap_new_ov__MultiLanguageType(ctx);
            meta->TableDesc->__union_MultiLanguageType = SOAP_UNION_WfContent__ov__union_MultiLanguageType_Content;
            meta->TableDesc->union_MultiLanguageType.Content = soap_wstrdup(ctx, table.m_strTitle.GetString());
        }
        if (read) {
            const WfContentTableExtras& extras = *read;
            if (!extras.TableName.empty())
                meta->TableName = NewValue(ctx, soap_new_std__wstring, extras.TableName);
            if (!extras.SearchCtrlMethod.empty())
                meta->SearchCtrlMethod = NewValue(ctx, soap_new_std__wstring, extras.SearchCtrlMethod);
            if (extras.JsonDataType == 0 || extras.JsonDataType == 1)
                meta->JsonDataType =
                    NewValue(ctx, soap_new_ov__JsonObjectType, static_cast<ov__JsonObjectType>(extras.JsonDataType));
            if (extras.CommitDetail)
                meta->CommitDetail = NewValue(ctx, soap_new_bool, *extras.CommitDetail);
            if (!extras.SchemeTableName.empty())
                file->TableName = NewValue(ctx, soap_new_std__wstring, extras.SchemeTableName);
            meta->Add = const_cast<_ov__Add*>(extras.Add);
            meta->Override = const_cast<_ov__Override*>(extras.Override);
        }
        m_pRoot->Table.push_back(element);
    }
}

void CWfContentObject::DocumentToModel(CDevicesForm& form)
{
    // The form is reset in place: the open dialog keeps pointing at it.
    form = CDevicesForm();
    for (const _ov__Orvex_Table& element : m_pRoot->Table) {
        CTableContent table;
        table.m_nLayout = element.ListStyle;
        table.m_nFieldSource = element.Action;
        const ov__MetaOverrideType* meta = nullptr;
        std::wstring name;
        if (element.__union_Orvex_Table == SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleKnXmlMetaData &&
            element.union_Orvex_Table.SingleKnXmlMetaData) {
            const _ov__SingleKnXmlMetaData& old = *element.union_Orvex_Table.SingleKnXmlMetaData;
            meta = &old;
            name = old.FileName;
            ReadSizes(old, table);
            // The older form is written in the current one by the next save.
            form.m_bNeedsSave = true;
            KeepExtras(name, old, old.CommitDetail, std::wstring());
        } else if (element.__union_Orvex_Table == SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleSchemaMetaData &&
                   element.union_Orvex_Table.SingleSchemaMetaData) {
            const _ov__SingleSchemaMetaData& schema = *element.union_Orvex_Table.SingleSchemaMetaData;
            bool current = true;
            std::wstring schemeTableName;
            name = SchemeFileName(schema.Scheme, current, schemeTableName);
            if (!name.empty()) {
                meta = &schema;
                ReadSizes(schema, table);
                KeepExtras(name, schema, schema.CommitDetail, schemeTableName);
                form.m_bNeedsSave = form.m_bNeedsSave || !current;
            }
        } else if (element.__union_Orvex_Table == SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleXmlMetaData &&
                   element.union_Orvex_Table.SingleXmlMetaData) {
            // Another form of the reference: the table keeps the metadata it
            // names, written in the current form by the next save.
            const _ov__SingleXmlMetaData& xml = *element.union_Orvex_Table.SingleXmlMetaData;
            name = xml.DataXml;
            if (!name.empty()) {
                meta = &xml;
                ReadSizes(xml, table);
                KeepExtras(name, xml, xml.CommitDetail, std::wstring());
                form.m_bNeedsSave = true;
            }
        } else if (element.__union_Orvex_Table == SOAP_UNION_WfContent__ov__union_Orvex_Table___any &&
                   element.union_Orvex_Table.__any) {
            table.m_strOpenMetadata = element.union_Orvex_Table.__any;
        }
        if (meta) {
            table.m_Meta.m_strName = name;
            table.m_Meta.m_strCaption = GetTableCaption(table.m_Meta.m_strName);
            FetchTableFields(table.m_Meta.m_strName, table);
            ReadExcludedFields(meta->Except, table);
            table.m_strTitle = GetMultiLanguageText(meta->TableDesc);
        }
        form.m_vecContentTables.push_back(table);
    }
}

void CWfContentObject::KeepExtras(const std::wstring& name, const ov__MetaOverrideType& element,
                                  const bool* commitDetail, const std::wstring& schemeTableName)
{
    if (name.empty())
        return;
    if (!element.TableName && !element.SearchCtrlMethod && !element.JsonDataType && !commitDetail &&
        schemeTableName.empty() && !element.TableDesc && !element.Add && !element.Override)
        return;
    WfContentTableExtras extras;
    if (element.TableName)
        extras.TableName = *element.TableName;
    if (element.SearchCtrlMethod)
        extras.SearchCtrlMethod = *element.SearchCtrlMethod;
    if (element.JsonDataType)
        extras.JsonDataType = *element.JsonDataType;
    if (commitDetail)
        extras.CommitDetail = *commitDetail;
    extras.SchemeTableName = schemeTableName;
    extras.TableDesc = element.TableDesc;
    extras.Add = element.Add;
    extras.Override = element.Override;
    m_extras.emplace(name, extras); // the first table of a name wins
}

CString CWfContentObject::GetTableCaption(const CString& name)
{
    return HostObjectName(*this, name);
}

bool CWfContentObject::FetchTableFields(const CString& name, DevicesForm::CTable& table)
{
    std::string text;
    CString error;
    if (!FetchTableMetadata(*this, name, text, error))
        return false;
    return ParseTableMetadata(text, table, TaskTableParseOptions(false)).complete;
}
