/*
 * Holds one data XML document as a gSOAP object tree and gives the designer pages flat setting
 * records for the current field. LoadXml, NewDocument and FreeDocuments empty the record maps
 * along with changing the tree, and import appends fields built from database columns. Loading
 * indexes the field names; GetCurrentFieldSetting and GetDisplaySetting then build the records
 * when a name is first asked for. Flattening runs from tree to record, and nothing here writes a
 * record back. Tree nodes belong to the soap context, except the root, which the document object
 * deletes itself.
 */
#include "designers/metadata/DataXmlContext.h"

#include <algorithm>

#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DisplayGroup.h"
#include "designers/metadata/DocumentValues.h"
#include "designers/metadata/FieldChecks.h"
#include "designers/metadata/FieldListEdits.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"
#include "model/FieldImport.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

namespace {

const wchar_t* const kDocumentVersion = L"1.0";

const wchar_t* LinkModeName(ov__LinkMode mode)
{
    return mode == ov__LinkMode__Dialog ? L"Dialog" : L"Normal";
}

// Resets a shared fallback record before it is handed out, so values a caller wrote into it
// earlier do not show up for the next one.
template <class Record> Record& Fresh(Record& record)
{
    record = Record();
    return record;
}

// The record kept under the name when the name has none yet, built in place
// by `fill`; a name that has its record keeps it.
template <class Map, class Fill> void InsertFirst(Map& map, const std::wstring& name, Fill fill)
{
    auto [entry, inserted] = map.try_emplace(name);
    if (!inserted)
        return;
    using Record = typename Map::mapped_type::element_type;
    // try_emplace has left a null pointer under the name. The record starts with its defaults, and
    // whatever `fill` does not find in the field stays at them.
    entry->second = std::make_unique<Record>();
    fill(*entry->second);
}

// A null style leaves the Style attribute out. A given style is copied into the context's memory,
// because callers pass the address of a local variable.
ov__FieldDisplayType* NewAutoDisplay(struct soap* ctx, const ov__AutoDisplay_Style* style)
{
    ov__FieldDisplayType* display = soap_new_ov__FieldDisplayType(ctx);
    display->AutoDisplay = soap_new__ov__AutoDisplay(ctx);
    if (style) {
        display->AutoDisplay->Style = soap_new_ov__AutoDisplay_Style(ctx);
        *display->AutoDisplay->Style = *style;
    }
    return display;
}

// The parameters of the display alternative that the display panels edit.
void FlattenDisplayKind(const DisplayGroup& group, CFieldDisplaySetting& setting)
{
    const _ov__union_FieldDisplayType& choice = *group.choice;
    // The selector says which pointer of the union is valid, so it is tested before any of them is
    // read. Kinds without a case leave the format and image settings at their defaults.
    switch (*group.selector) {
    case DisplayDouble:
        if (choice.DoubleDisplay && choice.DoubleDisplay->Format)
            setting.m_strNumberFormat = *choice.DoubleDisplay->Format;
        break;
    case DisplayDateTime:
        if (choice.DateTimeDisplay && choice.DateTimeDisplay->Format)
            setting.m_strDateTimeFormat = *choice.DateTimeDisplay->Format;
        break;
    case DisplayDate:
        if (choice.DateDisplay && choice.DateDisplay->Format)
            setting.m_strDateFormat = *choice.DateDisplay->Format;
        break;
    case DisplayTime:
        if (choice.TimeDisplay && choice.TimeDisplay->Format)
            setting.m_strTimeFormat = *choice.TimeDisplay->Format;
        break;
    case DisplayUploadImg:
        if (choice.UploadImgDisplay && choice.UploadImgDisplay->Style)
            setting.m_strImageStyle = *choice.UploadImgDisplay->Style;
        if (choice.UploadImgDisplay && choice.UploadImgDisplay->Class)
            setting.m_strImageClass = *choice.UploadImgDisplay->Class;
        break;
    default:
        break;
    }
}

// Sets one flag and clears none, so a link with a Bold entry and an Italic entry ends with both
// flags true.
void FlattenFontStyle(ov__HtmlFontStyleDisplay_Style style, CFieldDisplaySetting& setting)
{
    switch (style) {
    case ov__HtmlFontStyleDisplay_Style__Bold:
        setting.m_bBold = true;
        break;
    case ov__HtmlFontStyleDisplay_Style__Italic:
        setting.m_bItalic = true;
        break;
    case ov__HtmlFontStyleDisplay_Style__Strikeout:
        setting.m_bStrikeout = true;
        break;
    case ov__HtmlFontStyleDisplay_Style__Underline:
        setting.m_bUnderline = true;
        break;
    }
}

void FlattenDecoration(const __ov__union_LinkDisplay_& entry, CFieldDisplaySetting& setting)
{
    const auto& item = entry.union_Decoration;
    switch (entry.__union_Decoration) {
    case DecorationHref:
        if (!item.HrefDisplay)
            return;
        // A missing Target keeps the target already in the setting, which may be the mode name
        // taken from an enclosing list reference.
        setting.m_strLinkAddress = item.HrefDisplay->__item;
        if (item.HrefDisplay->Target)
            setting.m_strLinkTarget = *item.HrefDisplay->Target;
        // Decorations are flattened after the list reference, so an address inside one turns its
        // link kind 1 into 2.
        setting.m_nLinkKind = 2;
        return;
    case DecorationHtmlColor:
        if (item.HtmlColorDisplay)
            setting.m_strColor = item.HtmlColorDisplay->Color;
        return;
    case DecorationFontStyle:
        if (item.HtmlFontStyleDisplay)
            FlattenFontStyle(item.HtmlFontStyleDisplay->Style, setting);
        return;
    case DecorationHtmlClass:
        if (item.HtmlClassDisplay && item.HtmlClassDisplay->Class)
            setting.m_strCssClass = *item.HtmlClassDisplay->Class;
        if (item.HtmlClassDisplay && item.HtmlClassDisplay->Style)
            setting.m_strCssStyle = *item.HtmlClassDisplay->Style;
        return;
    case DecorationFormat:
        // An empty expression counts as no format: the two flags are then left alone as well.
        if (!item.FormatDisplay || item.FormatDisplay->__item.empty())
            return;
        setting.m_strFormatExpression = item.FormatDisplay->__item;
        setting.m_bFormatNeedParse = item.FormatDisplay->NeedParse;
        setting.m_bFormatSqlInject = item.FormatDisplay->SQLInject;
        return;
    case DecorationAppendHint:
        // Stored one above the enum value, so 0 becomes 1. Code that turns the setting back into a
        // Position has to subtract the 1.
        if (item.AppendHintDisplay && item.AppendHintDisplay->Position)
            setting.m_nHintPosition = static_cast<int>(*item.AppendHintDisplay->Position) + 1;
        if (item.AppendHintDisplay && item.AppendHintDisplay->Seperator)
            setting.m_strSeperator = *item.AppendHintDisplay->Seperator;
        return;
    default:
        return;
    }
}

// Unwraps the display from the outside in: an optional list reference, then an optional link, then
// the kind that carries the format. For a list reference around a link around a DoubleDisplay, the
// dialog data is read first, then the number format inside the link, then the link's decorations.
void FlattenDisplay(ov__FieldDisplayType* display, CFieldDisplaySetting& setting)
{
    if (!display)
        return;
    DisplayGroup group = GroupOf(*display);
    if (_ov__ListRefDisplay* listRef = ListRefOf(group)) {
        setting.m_nLinkKind = 1;
        if (listRef->Mode)
            setting.m_strLinkTarget = LinkModeName(*listRef->Mode);
        setting.m_strDialogWidth = TextOr(listRef->DialogWidth, kAbsentDialogSize);
        setting.m_strDialogHeight = TextOr(listRef->DialogHeight, kAbsentDialogSize);
        // From here on the group is the content of the list reference, so the link and kind below
        // are looked up inside it.
        group = GroupOf(*listRef);
    }
    _ov__LinkDisplay* link = *group.link;
    FlattenDisplayKind(link ? GroupOf(*link) : group, setting);
    if (!link)
        return;
    // Entries are applied in document order; of two entries of the same decoration, the later one
    // overwrites the values it carries.
    for (int i = 0; i < link->__size_LinkDisplay_; ++i)
        FlattenDecoration(link->__union_LinkDisplay_[i], setting);
}

} // namespace

CDataXmlContext::CDataXmlContext() : m_soap(loomer::schema::NewContext())
{
    // The root outlives the trees the context frees between runs: the
    // document object keeps it.
    m_pRoot = soap_new__ov__Orvex(m_soap);
    // Takes the root off the context's list of objects to delete. Without this, soap_destroy would
    // delete it and the destructor would delete it a second time.
    soap_unlink(m_soap, m_pRoot);
    m_pRoot->version = kDocumentVersion;
    AttachNewTable();
}

CDataXmlContext::~CDataXmlContext()
{
    // Frees the tables and fields; the unlinked root is not among them and needs its own delete.
    loomer::schema::DeleteContext(m_soap);
    delete m_pRoot;
}

void CDataXmlContext::FreeDocuments()
{
    // The name index holds raw pointers to fields, so it is emptied before the fields are freed.
    ClearSettings();
    m_strCurrentFieldName.clear();
    m_pCurrentField = nullptr;
    // Drops the root's pointers into the tree before the context deletes what they point to.
    m_pRoot->soap_default(m_soap);
    // soap_destroy comes before soap_end: the C++ objects are destroyed first, then the remaining
    // memory of the context is released.
    soap_destroy(m_soap);
    soap_end(m_soap);
    // The reset above also covered the version, so it is set again, and a new table keeps GetTable
    // from returning null.
    m_pRoot->version = kDocumentVersion;
    AttachNewTable();
}

_ov__Table* CDataXmlContext::GetTable() const
{
    return m_pRoot->Table;
}

// Replaces the root's table without freeing the old one. The union selector and its Content
// pointer are set together, since readers choose the member by the selector.
void CDataXmlContext::AttachNewTable()
{
    _ov__Table* table = soap_new__ov__Table(m_soap);
    table->TableDesc = soap_new_ov__MultiLanguageType(m_soap);
    table->TableDesc->__union_MultiLanguageType = kMultiLanguageContent;
    table->TableDesc->union_MultiLanguageType.Content = NewSoapContentText(m_soap, CString());
    table->NameField = soap_new_std__wstring(m_soap);
    m_pRoot->Table = table;
}

bool CDataXmlContext::LoadXml(const std::string& text)
{
    // Records of an earlier document would shadow this one's fields of the
    // same name: every map starts empty.
    ClearSettings();
    m_strCurrentFieldName.clear();
    m_pCurrentField = nullptr;
    // Parses into the existing root object. When this fails or finds no table, the name index is
    // still empty, so no records can be built from a half-read tree.
    const int read = loomer::schema::ReadFromString(
        m_soap, text, [this](struct soap* ctx) { return soap_read__ov__Orvex(ctx, m_pRoot); });
    if (read != SOAP_OK || !m_pRoot->Table)
        return false;
    // Records are built for the fields the pages show, from the field first
    // read under the name: a designer shows few of many fields.
    size_t names = 0;
    for (const _ov__Field* field : m_pRoot->Table->Field)
        names += field ? field->FieldName.size() : 0;
    // All names go into one string, and each entry keeps start and length. Fields "Id" and "Name"
    // give "IdName" with entries (0, 2) and (2, 4). Being copies, the names stay as read even if a
    // field is renamed later.
    m_readNames.reserve(names);
    m_readFields.reserve(m_pRoot->Table->Field.size());
    for (const _ov__Field* field : m_pRoot->Table->Field) {
        if (!field)
            continue;
        m_readFields.push_back({m_readNames.size(), field->FieldName.size(), field});
        m_readNames += field->FieldName;
    }
    return true;
}

void CDataXmlContext::NewDocument()
{
    // The previous table stays in the context: dialogs of the run that ends
    // may still point into it, and the context frees it when it goes.
    AttachNewTable();
    ClearSettings();
    m_pCurrentField = nullptr;
}

// Destroys the kept records, so references obtained from the two getters end here. The page index
// is cleared along with them because its entries point into the table being left.
void CDataXmlContext::ClearSettings()
{
    m_readFields.clear();
    m_readNames.clear();
    m_fieldSettings.clear();
    m_displaySettings[DisplayPageList].clear();
    m_displaySettings[DisplayPageDetail].clear();
}

_ov__Field* CDataXmlContext::FindCurrentField() const
{
    if (!GetTable())
        return nullptr;
    const std::vector<_ov__Field*>& fields = GetTable()->Field;
    // The remembered pointer is compared with the table's entries before use and is not
    // dereferenced, so one left from another table is harmless. The search then falls back to the
    // first field with the current name.
    if (m_pCurrentField && std::find(fields.begin(), fields.end(), m_pCurrentField) != fields.end())
        return m_pCurrentField;
    for (_ov__Field* field : fields) {
        if (field && field->FieldName == m_strCurrentFieldName)
            return field;
    }
    return nullptr;
}

// Returns the nickname of the first field showing this text, or an empty string when none does;
// fields sharing a caption cannot be told apart here.
std::wstring CDataXmlContext::NickNameFromDisplayName(const std::wstring& text) const
{
    if (!GetTable())
        return std::wstring();
    // A caption held per language is named by the text the designer shows.
    for (const _ov__Field* field : GetTable()->Field) {
        const wchar_t* shown = field ? FieldDisplayTextOf(*field) : nullptr;
        if (shown && text == shown)
            return NamingNickName(*field);
    }
    return std::wstring();
}

std::wstring CDataXmlContext::DisplayNameFromNickName(const std::wstring& text) const
{
    if (!GetTable())
        return std::wstring();
    for (const _ov__Field* field : GetTable()->Field) {
        // A field with the right nickname but no text to show is passed over, and the search goes
        // on to later fields.
        const wchar_t* shown = field && NamingNickName(*field) == text ? FieldDisplayTextOf(*field) : nullptr;
        if (shown)
            return shown;
    }
    return std::wstring();
}

// Compares names exactly, including case. A null column or a missing table answers false, which
// makes the import skip the column.
bool CDataXmlContext::IsFieldNameFree(const CHostFieldInfo* column) const
{
    if (!column || !GetTable())
        return false;
    for (const _ov__Field* field : GetTable()->Field) {
        if (field && field->FieldName == column->m_strName.str())
            return false;
    }
    return true;
}

void CDataXmlContext::AppendImportedFields(const COVArrayT& columns)
{
    unsigned order = FieldOrderAt(0);
    for (int i = 0; i < columns.GetCount(); ++i) {
        const auto* column = dynamic_cast<const CHostFieldInfo*>(columns.GetAt(i));
        // Each field is in the table before the next column is tested, so a name occurring twice
        // in the columns is imported once. The order number advances just for appended fields,
        // leaving no gaps for skipped ones.
        if (column && IsFieldNameFree(column) && AppendImportedField(column, order))
            order += kFieldOrderStep;
    }
}

_ov__Field* CDataXmlContext::AppendImportedField(const CHostFieldInfo* column, unsigned order)
{
    if (!column || !GetTable())
        return nullptr;
    _ov__Field* field = soap_new__ov__Field(m_soap);
    field->FieldName = column->m_strName.str();
    field->NickName = column->m_strCaption.IsEmpty() ? column->m_strName.str() : column->m_strCaption.str();
    field->DisplayName = soap_new_ov__MultiLanguageType(m_soap);
    field->DisplayName->__union_MultiLanguageType = kMultiLanguageContent;
    field->DisplayName->union_MultiLanguageType.Content = NewSoapContentText(m_soap, field->NickName);
    // Optional elements are created when they say something: a length of 0 or less is left out,
    // which also keeps a negative value from wrapping in the unsigned cast.
    if (column->m_nLength > 0)
        field->Length = NewValue(m_soap, soap_new_unsignedInt, static_cast<unsigned>(column->m_nLength));
    if (column->m_bPrimaryKey)
        field->IsKey = NewValue(m_soap, soap_new_bool, true);
    if (column->m_bAutoIncrement)
        field->IsAutoInc = NewValue(m_soap, soap_new_bool, true);
    // A key is never empty, whatever the database says of its column (a
    // SQLite "INTEGER PRIMARY KEY" is reported nullable).
    if (!column->m_bNullable || column->m_bPrimaryKey)
        field->IsEmpty = NewValue(m_soap, soap_new_bool, false);
    const int dataType = column->GetDataType();
    // The column's type number is taken over unchanged, so both enumerations must keep the same
    // numbering.
    field->DataType = static_cast<ov__TkDataType>(dataType);

    field->Layout = soap_new_ov__LayoutType(m_soap);
    field->Layout->Layout = NewValue(m_soap, soap_new_ov__FieldLayoutType, ov__FieldLayoutType__PerLine);

    field->Control = soap_new__ov__Control(m_soap);
    field->Control->Order = order;
    field->Control->DefaultShow = L"All";
    field->Control->Control =
        static_cast<ov__ControlType>(DevicesForm::ControlKindForColumn(dataType, column->m_bPrimaryKey));

    field->Constraints = soap_new_ov__ConstraintsType(m_soap);
    field->ListDetail = soap_new_ov__ListDetailType(m_soap);
    field->Edit = soap_new_ov__EditType(m_soap);
    const ov__AutoDisplay_Style detail = ov__AutoDisplay_Style__Detail;
    const ov__AutoDisplay_Style edit = ov__AutoDisplay_Style__Edit;
    field->ListDetail->ListDisplay = NewAutoDisplay(m_soap, nullptr);
    field->ListDetail->DetailDisplay = NewAutoDisplay(m_soap, &detail);
    field->Edit->Display = NewAutoDisplay(m_soap, &edit);

    // The new field does not enter the index built by LoadXml. Its records come from the
    // one-argument Flatten overloads; until then the getters return fallback records for it.
    GetTable()->Field.push_back(field);
    return field;
}

// Makes sure the current name has its records, and returns false for an empty name or one that is
// neither kept nor indexed. The scan follows reading order, so the first of several fields with
// the same name supplies the values.
bool CDataXmlContext::BuildCurrentRecords()
{
    if (m_strCurrentFieldName.empty())
        return false;
    // The field record stands for all three, as they are built together below. A field record
    // added by itself also passes, which is why GetDisplaySetting still checks its own map.
    if (m_fieldSettings.count(m_strCurrentFieldName))
        return true;
    for (const ReadField& read : m_readFields) {
        if (m_readNames.compare(read.nameStart, read.nameLength, m_strCurrentFieldName) == 0) {
            FlattenFieldSetting(m_strCurrentFieldName, *read.field);
            FlattenDisplaySettings(m_strCurrentFieldName, *read.field);
            return true;
        }
    }
    return false;
}

// Returns a usable reference in every case. A kept record stays at its address while the map
// grows, because the map holds pointers; the fallback is reset on each call that returns it, and
// edits to it are not kept.
CFieldSetting& CDataXmlContext::GetCurrentFieldSetting()
{
    if (!BuildCurrentRecords())
        return Fresh(m_unkeptFieldSetting);
    const auto found = m_fieldSettings.find(m_strCurrentFieldName);
    if (found == m_fieldSettings.end())
        return Fresh(m_unkeptFieldSetting);
    return *found->second;
}

CFieldDisplaySetting& CDataXmlContext::GetDisplaySetting(int page)
{
    // The page is checked first because it indexes the settings array below.
    if ((page != DisplayPageList && page != DisplayPageDetail) || !BuildCurrentRecords())
        return Fresh(m_unkeptDisplaySetting);
    DisplaySettings& settings = m_displaySettings[page];
    const auto found = settings.find(m_strCurrentFieldName);
    if (m_strCurrentFieldName.empty() || found == settings.end())
        return Fresh(m_unkeptDisplaySetting);
    return *found->second;
}

// Keys the record by the field's present name, whereas BuildCurrentRecords passes the name as it
// was read.
void CDataXmlContext::FlattenFieldSetting(const _ov__Field& field)
{
    FlattenFieldSetting(field.FieldName, field);
}

void CDataXmlContext::FlattenDisplaySettings(const _ov__Field& field)
{
    FlattenDisplaySettings(field.FieldName, field);
}

void CDataXmlContext::FlattenFieldSetting(const std::wstring& name, const _ov__Field& field)
{
    InsertFirst(m_fieldSettings, name, [&field](CFieldSetting& setting) {
        if (field.Control)
            setting.m_nControlType = field.Control->Control;
        if (field.Edit && field.Edit->ReadOnly)
            setting.m_bReadOnly = *field.Edit->ReadOnly;
        const ov__DecoderType* lookup = nullptr;
        // CodeTable and EasySearch share one type but are separate union members, so the selector
        // decides which is read. That selector number is also kept as the lookup kind.
        if (field.__union_Field == SOAP_UNION_OVDataXml__ov__union_Field_CodeTable)
            lookup = field.union_Field.CodeTable;
        else if (field.__union_Field == SOAP_UNION_OVDataXml__ov__union_Field_EasySearch)
            lookup = field.union_Field.EasySearch;
        if (lookup) {
            setting.m_nLookupKind = field.__union_Field;
            setting.m_strLookupName = lookup->RegName;
        }
    });
}

void CDataXmlContext::FlattenDisplaySettings(const std::wstring& name, const _ov__Field& field)
{
    // A field without ListDetail still gets both records, filled with defaults, so later lookups
    // find them.
    ov__FieldDisplayType* list = field.ListDetail ? field.ListDetail->ListDisplay : nullptr;
    ov__FieldDisplayType* detail = field.ListDetail ? field.ListDetail->DetailDisplay : nullptr;
    InsertFirst(m_displaySettings[DisplayPageList], name,
                [list](CFieldDisplaySetting& setting) { FlattenDisplay(list, setting); });
    InsertFirst(m_displaySettings[DisplayPageDetail], name,
                [detail](CFieldDisplaySetting& setting) { FlattenDisplay(detail, setting); });
}

// Creates the string on first use and reuses it afterwards. Empty text leaves an empty string in
// place, not a null member.
void SetOptionalText(struct soap* ctx, std::wstring*& member, const CString& text)
{
    if (!member)
        member = soap_new_std__wstring(ctx);
    *member = text.str();
}

std::wstring DisplayTypeName(int code)
{
    static const struct {
        int code;
        const wchar_t* caption;
    } kCaptions[] = {
        {DisplayAuto, L"自动"},
        {DisplayNormal, L"常规"},
        {DisplayDouble, L"数字"},
        {DisplayDecoder, L"转码"},
        {DisplayMultipleDecoder, L"复合转码"},
        {DisplayDateTime, L"日期时间"},
        {DisplayDate, L"日期"},
        {DisplayTime, L"时间"},
        {DisplayRelativeDate, L"相对日期"},
        {DisplayAbbr, L"缩略"},
        {DisplayChecked, L"布尔"},
        {DisplayMask, L"掩码"},
        {DisplayMailTo, L"邮件"},
        {DisplayHttp, L"超链接"},
        {DisplayUpload, L"文件上传"},
        {DisplayUploadImg, L"图片上传"},
    };
    for (const auto& entry : kCaptions) {
        if (entry.code == code)
            return entry.caption;
    }
    // Codes missing from the table get this caption, which differs from the one listed for
    // DisplayAuto.
    return L"自动显示";
}
