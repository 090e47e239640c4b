#pragma once
// The table-metadata designer's working context: the one parsing context
// and document tree it edits for the life of the library, the host's
// callbacks of the current run, the field the field pages edit, and the
// flat settings records built from the document when it is loaded.
//
// The document object (CDataXml) converts the form model into the same
// tree; the dialogs edit the tree's fields and table in place.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "designers/metadata/FieldDisplaySetting.h"
#include "designers/metadata/FieldSetting.h"
#include "frame/HostCallbacks.h"
#include "platform/core/CString.h"

struct soap;
class CHostFieldInfo;
class COVArrayT;

namespace OVDataXml {
class _ov__Orvex;
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// Pages of the display settings.
enum DisplayPage { DisplayPageList = 0, DisplayPageDetail = 1 };

class CDataXmlContext {
public:
    CDataXmlContext();
    ~CDataXmlContext();
    CDataXmlContext(const CDataXmlContext&) = delete;
    CDataXmlContext& operator=(const CDataXmlContext&) = delete;

    // Reads the text into the document; its fields' settings records are
    // built from the first field of each name read, when first asked for.
    // False, with no record, when the text is not a complete table-metadata
    // document: a document the reader rejected part of the way is not
    // opened, since saving it would truncate it.
    bool LoadXml(const std::string& text);
    // A new table with no fields, an empty description and an empty name
    // field; the settings records are emptied.
    void NewDocument();
    // Frees every tree read or made so far (nothing may point into them any
    // more: a run starts) and starts again from a new table; the root stays.
    void FreeDocuments();

    void SetCurrentFieldName(const std::wstring& name) { m_strCurrentFieldName = name; }
    const std::wstring& GetCurrentFieldName() const { return m_strCurrentFieldName; }
    // The field the pages edit, held as the object itself: two fields may
    // share a name while the user corrects it. Null goes back to finding it
    // by the current field name.
    void SetCurrentField(OVDataXml::_ov__Field* field) { m_pCurrentField = field; }
    // The current field when it is set and still in the table, else the
    // first field named as the current field; null when none is.
    OVDataXml::_ov__Field* FindCurrentField() const;
    // Lookups by caption and nick name over fields whose caption is one
    // plain text; empty when no field matches.
    std::wstring NickNameFromDisplayName(const std::wstring& text) const;
    std::wstring DisplayNameFromNickName(const std::wstring& text) const;

    // True when no field of the table has the column's name.
    bool IsFieldNameFree(const CHostFieldInfo* column) const;
    // Appends a field per new column of the list, ordered 10, 20, ...;
    // columns whose name is taken take no order number.
    void AppendImportedFields(const COVArrayT& columns);
    // The new field at the end of the table; null for no column.
    OVDataXml::_ov__Field* AppendImportedField(const CHostFieldInfo* column, unsigned order);

    // The record of the current field (the name of a field read). A field
    // without one gets a record with the defaults that nothing keeps.
    CFieldSetting& GetCurrentFieldSetting();
    CFieldDisplaySetting& GetDisplaySetting(int page);
    // Build the records of one field under its name; a name that has its
    // records keeps them.
    void FlattenFieldSetting(const OVDataXml::_ov__Field& field);
    void FlattenDisplaySettings(const OVDataXml::_ov__Field& field);
    // Empties every settings record (the main dialog, when it closes).
    void ClearSettings();

    struct soap* GetSoap() const { return m_soap; }
    OVDataXml::_ov__Orvex* GetRoot() const { return m_pRoot; }
    // The root's table; null only after a text that could not be read.
    OVDataXml::_ov__Table* GetTable() const;

    // The host's part of the current run.
    SaveNamedDocumentProc m_pfnSave = nullptr;
    ListDataConnectionsProc m_pfnListDataConnections = nullptr;
    ListTablesAndViewsProc m_pfnListTablesAndViews = nullptr;
    PickObjectProc m_pfnPickObject = nullptr;
    GetObjectNameProc m_pfnGetObjectName = nullptr;
    GetTableFieldsProc m_pfnGetTableFields = nullptr;
    GetReportParametersProc m_pfnGetReportParameters = nullptr;
    HostContext m_pHostContext = nullptr;
    HostValue m_pHostValue = nullptr;
    CString m_strConnectionName;

private:
    using FieldSettings = std::map<std::wstring, std::unique_ptr<CFieldSetting>>;
    using DisplaySettings = std::map<std::wstring, std::unique_ptr<CFieldDisplaySetting>>;

    void AttachNewTable();
    // Builds the records of the current field name from the first field
    // read under it, unless it has them; false when no field was read
    // under it.
    bool BuildCurrentRecords();
    void FlattenFieldSetting(const std::wstring& name, const OVDataXml::_ov__Field& field);
    void FlattenDisplaySettings(const std::wstring& name, const OVDataXml::_ov__Field& field);

    std::wstring m_strCurrentFieldName;
    OVDataXml::_ov__Field* m_pCurrentField = nullptr;
    struct soap* m_soap;
    OVDataXml::_ov__Orvex* m_pRoot;
    // Each field read, under its name as read, in document order. The pages
    // rename elements in place, so the names are copied, all into one text.
    struct ReadField {
        size_t nameStart;
        size_t nameLength;
        const OVDataXml::_ov__Field* field;
    };
    std::vector<ReadField> m_readFields;
    std::wstring m_readNames;
    FieldSettings m_fieldSettings;
    DisplaySettings m_displaySettings[2];
    // Handed out for a field without records; reset on every hand-out.
    CFieldSetting m_unkeptFieldSetting;
    CFieldDisplaySetting m_unkeptDisplaySetting;
};

// Gives an optional text member of the document the text, creating it in
// the context when it is absent; an empty text stays as an empty attribute.
void SetOptionalText(struct soap* ctx, std::wstring*& member, const CString& text);

// The caption of a display kind in the display dialogs' kind lists.
std::wstring DisplayTypeName(int code);
