#include "designers/workflow/WfContentObject.h"

#include <cwchar>

#include "WfContentH.h"
#include "designers/common/DocumentReading.h"
#include "designers/common/ExpressionItems.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using namespace WfContent;
using DevicesForm::CDevicesForm;
using DevicesForm::CTableContent;

namespace {

static_assert(WfChoice::kSingleSchemaMetaData == SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleSchemaMetaData,
              "the shared table helpers put the current metadata form by this code");

using Reading = TreeReading<_ov__Orvex>;

constexpr int kListStyleTable = 0;
constexpr unsigned kDefaultColumnCount = 3;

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
        table.m_PcList->m_bDisableAutoDetailLink = *element.DisableAutoDetailLink;
}

template <class File> std::wstring SchemeFile(const File* file)
{
    return file ? file->FileName : std::wstring();
}

// The metadata document a scheme names; `current` is cleared for the forms
// the next save writes in the current one. Empty for a scheme of another
// kind.
std::wstring SchemeFileName(const ov__TableSchemeExType* scheme, bool& current)
{
    current = true;
    if (!scheme)
        return std::wstring();
    const auto& choice = scheme->union_TableSchemeExType;
    switch (scheme->__union_TableSchemeExType) {
    case SOAP_UNION_WfContent__ov__union_TableSchemeExType_KnVolumeLoomerDataXml:
        return SchemeFile(choice.KnVolumeLoomerDataXml);
    case SOAP_UNION_WfContent__ov__union_TableSchemeExType_KnLoomerDataXml:
        current = false;
        return SchemeFile(choice.KnLoomerDataXml);
    case SOAP_UNION_WfContent__ov__union_TableSchemeExType_LoomerDataXml:
        current = false;
        return SchemeFile(choice.LoomerDataXml);
    default:
        return std::wstring();
    }
}

} // namespace

CWfContentObject::CWfContentObject() = default;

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
    // A reading of its own of the document as read, the last save's freed.
    Reading* reading = m_readings.HoldSaveReading(Reading::ForSave(
        SaveBase(), soap_new__ov__Orvex, soap_read__ov__Orvex, [](_ov__Orvex& root) { root.version = L"1.0"; }));
    m_soap = reading->Context();
    m_pRoot = reading->GetRoot();
    ModelToDocument(*GetDevicesForm());
    std::string text;
    const int rc = loomer::schema::WriteToString(m_soap, text,
                                                 [this](struct soap* s) { return soap_write__ov__Orvex(s, m_pRoot); });
    return FinishSave(rc == SOAP_OK, std::move(text), loomer::schema::ErrorText(m_soap));
}

bool CWfContentObject::Load()
{
    return LoadReading<Reading>(
        Reading::Reader(soap_new__ov__Orvex, soap_read__ov__Orvex, [](const _ov__Orvex&) { return true; }),
        [this](const Reading& reading) { DocumentToModel(*reading.GetRoot(), *GetDevicesForm()); });
}

void CWfContentObject::ModelToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    // The tables of this save's reading, at the places of those read.
    const std::vector<_ov__Orvex_Table> saveTables = m_pRoot->Table;
    m_pRoot->Table.clear();
    // Each table updates the one it was read from; one the user added again
    // updates the one read on its document.
    const std::vector<int> places = ReadTablePlaces(form.m_vecContentTables, m_readNames);
    for (size_t index = 0; index < form.m_vecContentTables.size(); ++index) {
        const CTableContent& table = form.m_vecContentTables[index];
        const _ov__Orvex_Table* read = EntryAt(saveTables, places[index]);
        _ov__Orvex_Table element = ReadOrNew(ctx, read);
        element.ListStyle = static_cast<ov__Orvex_Table_ListStyle>(table.m_nLayout);
        element.Action = static_cast<ov__Orvex_Table_Action>(table.m_nFieldSource);
        SaveTableMetadata(element, table, read == nullptr);
        m_pRoot->Table.push_back(element);
    }
}

void CWfContentObject::SaveTableMetadata(_ov__Orvex_Table& element, const CTableContent& table, bool added)
{
    struct soap* ctx = m_soap;
    // A table whose metadata could not be named has no reference to write:
    // an empty one would name no document.
    if (added && table.m_Meta.m_strName.IsEmpty())
        return;
    // Metadata of a kind the designer does not edit goes back as read.
    _ov__SingleSchemaMetaData* meta = SaveTableMetadataElement(
        ctx, element, added, m_strKnVolumeName, table.m_Meta.m_strName, soap_new__ov__SingleSchemaMetaData,
        soap_new_ov__TableSchemeExType, soap_new__ov__KnVolumeLoomerDataXml);
    if (!meta)
        return;
    // A table shown as a table has no columns of its own, and a table stored
    // without a count has the default one: a stored count is updated, and
    // one is written only where it says something.
    const auto columns = static_cast<unsigned>(table.m_nColumnCount);
    if (meta->ColumnCount ? *meta->ColumnCount != columns
                          : table.m_nLayout != kListStyleTable && (added || columns != kDefaultColumnCount))
        meta->ColumnCount = NewValue(ctx, soap_new_unsignedInt, columns);
    const bool noDetailLink = table.m_PcList->m_bDisableAutoDetailLink;
    if (added || meta->DisableAutoDetailLink || noDetailLink)
        meta->DisableAutoDetailLink = NewValue(ctx, soap_new_bool, noDetailLink);
    meta->Except = SaveExcludedFields(ctx, meta->Except, table, soap_new__ov__Except, soap_new_ov__BaseFieldType);
    // The title as read while the title shown from it is not changed; a
    // changed one goes into the entry shown of a title held per language,
    // the other languages kept.
    if (table.m_strTitle == GetShownLanguageText(meta->TableDesc))
        return;
    if (!ShownLanguageEntry(meta->TableDesc) && table.m_strTitle.IsEmpty()) {
        meta->TableDesc = nullptr;
        return;
    }
    if (!meta->TableDesc)
        meta->TableDesc = soap_new_ov__MultiLanguageType(ctx);
    SetShownLanguageText(ctx, *meta->TableDesc, table.m_strTitle);
}

void CWfContentObject::DocumentToModel(const _ov__Orvex& root, CDevicesForm& form)
{
    // The form is reset in place: the open dialog keeps pointing at it.
    form = CDevicesForm();
    m_readTables = root.Table;
    m_readNames.clear();
    for (const _ov__Orvex_Table& element : root.Table) {
        CTableContent table;
        table.m_nRead = static_cast<int>(form.m_vecContentTables.size());
        table.m_nLayout = element.ListStyle;
        table.m_nFieldSource = element.Action;
        const ov__MetaOverrideType* meta = nullptr;
        std::wstring name;
        const auto& choice = element.union_Orvex_Table;
        switch (element.__union_Orvex_Table) {
        case SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleKnXmlMetaData:
            if (const _ov__SingleKnXmlMetaData* old = choice.SingleKnXmlMetaData) {
                meta = old;
                name = old->FileName;
                ReadSizes(*old, table);
            }
            break;
        case SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleSchemaMetaData:
            // What the element says of the table counts whichever scheme
            // names its metadata; one of another kind names none the
            // designer can fetch, and is kept as read.
            if (const _ov__SingleSchemaMetaData* schema = choice.SingleSchemaMetaData) {
                meta = schema;
                bool current = true;
                name = SchemeFileName(schema->Scheme, current);
                ReadSizes(*schema, table);
                form.m_bNeedsSave = form.m_bNeedsSave || (!current && !name.empty());
            }
            break;
        case SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleXmlMetaData:
            if (const _ov__SingleXmlMetaData* xml = choice.SingleXmlMetaData) {
                meta = xml;
                name = xml->DataXml;
                ReadSizes(*xml, table);
            }
            break;
        default:
            // Open content, kept as read: the flags it states are shown.
            if (element.__union_Orvex_Table == WfChoice::kMetadataKeptAsRead) {
                bool noDetailLink = table.m_PcList->m_bDisableAutoDetailLink;
                ReadKeptElementFlag(choice.__any, "DisableAutoDetailLink", noDetailLink);
                table.m_PcList->m_bDisableAutoDetailLink = noDetailLink;
                CString columns;
                if (KeptElementAttribute(choice.__any, "ColumnCount", columns) && !columns.Trim().IsEmpty())
                    table.m_nColumnCount = static_cast<int>(std::wcstol(columns.GetString(), nullptr, 10));
            }
            break;
        }
        // The older forms of the reference are written in the current one
        // by the next save.
        if (element.__union_Orvex_Table != SOAP_UNION_WfContent__ov__union_Orvex_Table_SingleSchemaMetaData && meta)
            form.m_bNeedsSave = true;
        if (!name.empty()) {
            table.m_Meta.m_strName = name;
            table.m_Meta.m_strCaption = GetTableCaption(table.m_Meta.m_strName);
            FetchTableFields(table.m_Meta.m_strName, table);
        } else {
            table.m_Meta.m_strCaption = KeptMetadataCaption(element);
        }
        if (meta) {
            ReadExcludedFields(meta->Except, table);
            table.m_strTitle = GetShownLanguageText(meta->TableDesc);
        }
        // A table added again on this document takes this one's element.
        m_readNames.push_back(HoldsWritableMetadata(element) ? CString(name) : CString());
        form.m_vecContentTables.push_back(table);
    }
}

bool CWfContentObject::WritesMetadata(const CTableContent& table) const
{
    const _ov__Orvex_Table* read = EntryAt(m_readTables, table.m_nRead);
    return !read || HoldsWritableMetadata(*read);
}

int CWfContentObject::ReadListStyle(const CTableContent& table) const
{
    const _ov__Orvex_Table* read = EntryAt(m_readTables, table.m_nRead);
    return read ? static_cast<int>(read->ListStyle) : -1;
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
