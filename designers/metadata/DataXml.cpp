#include "designers/metadata/DataXml.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "designers/common/DocumentReading.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/OwnerReferences.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DisplayEdits.h"
#include "designers/metadata/DisplayGroup.h"
#include "designers/metadata/DocumentValues.h"
#include "designers/metadata/FieldChecks.h"
#include "designers/metadata/FieldListEdits.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;
using DevicesForm::CDispay;
using DevicesForm::CFieldItem;
using DevicesForm::CustomUrlSetting;
using DevicesForm::NamedValue;

namespace {

const wchar_t* const kDocumentVersion = L"1.0";

// Control kinds the conversions treat apart (ov:ControlType codes).
using DevicesForm::ControlCheckBoxList;
using DevicesForm::ControlCombo;
using DevicesForm::ControlEasySearch;
using DevicesForm::ControlHidden;
using DevicesForm::ControlLabel;
using DevicesForm::ControlMultipleEasySearch;
using DevicesForm::ControlPassword;
using DevicesForm::ControlRadioGroup;
using DevicesForm::ControlRichText;
using DevicesForm::ControlText;
using DevicesForm::ControlTextArea;
using DevicesForm::ControlUpload;

// The document's lookup choice codes are the model's lookup kinds.
constexpr int kLookupNone = -1;
constexpr int kLookupCodeTable = SOAP_UNION_OVDataXml__ov__union_Field_CodeTable;
constexpr int kLookupEasySearch = SOAP_UNION_OVDataXml__ov__union_Field_EasySearch;
static_assert(kLookupCodeTable == DevicesForm::LookupCodeTable && kLookupEasySearch == DevicesForm::LookupEasySearch,
              "the model keeps the document's lookup codes");
constexpr int kStorageDatabase = SOAP_UNION_OVDataXml__ov__union_UploadProcessorType_DbUploadProcessor;
constexpr int kStorageFolder = SOAP_UNION_OVDataXml__ov__union_UploadProcessorType_FileUploadProcessor;
constexpr int kSearchNotQueried = 1; // "false"

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A number the host wrote as decimal text; anything else is 0.
int DecimalOrZero(const std::wstring& text)
{
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return 0;
    return std::stoi(text);
}

// Where a link to a form or report opens, as stored: an absent target or
// base stays absent.
void ReadLinkTarget(const std::wstring* base, const std::wstring* target, CDispay& display)
{
    display.HrefBase = base ? CString(*base) : CString();
    display.HrefTarget = target ? CString(*target) : CString();
}

// True when the field was read and the members all hold the values read.
template <class... Members> bool Untouched(const CFieldItem* read, const CFieldItem& field, Members... members)
{
    return read && ((read->*members == field.*members) && ...);
}

using StorageChoice = decltype(_ov__Upload::union_UploadProcessorType);

// The upload's storage of `kind`, made anew (and then `read` cleared:
// nothing of it was read) when the upload holds another kind or none.
template <class Storage>
Storage* StorageOfKind(soap* ctx, _ov__Upload& upload, int kind, Storage* StorageChoice::*member,
                       Storage* (*create)(soap*, int), const CFieldItem*& read)
{
    Storage* storage = upload.__union_UploadProcessorType == kind ? upload.union_UploadProcessorType.*member : nullptr;
    if (!storage) {
        storage = create(ctx, -1);
        read = nullptr;
    }
    upload.__union_UploadProcessorType = kind;
    upload.union_UploadProcessorType.*member = storage;
    return storage;
}

// A field without a control comes after every other.
unsigned StoredOrder(const _ov__Field& element)
{
    return element.Control ? element.Control->Order : UINT_MAX;
}

// True when the two texts name the same pages, in whatever order.
bool SamePageKinds(const CString& one, const CString& other)
{
    for (const wchar_t* page : {L"List", L"Detail", L"Insert", L"Update"}) {
        if ((one.Find(page) >= 0) != (other.Find(page) >= 0))
            return false;
    }
    return true;
}

// Binary and string fields hold a length.
// An automatic display and nothing else: no kind chosen, no link, no
// condition.
bool IsPlainAutomatic(const ov__FieldDisplayType& display)
{
    return display.__union_FieldDisplayType <= 0 && !display.LinkDisplay && !display.ConditionDisplay &&
           display.AutoDisplay;
}

bool TakesLength(int dataType)
{
    return dataType == ov__TkDataType__binary || dataType == ov__TkDataType__string;
}

void ReadAdditionInfo(const ov__DecoderType& lookup, CFieldItem& field)
{
    field.AdditionInfo.clear();
    for (const auto& info : lookup.AdditionInfo)
        field.AdditionInfo.emplace_back(CString(info.DataNickName), CString(info.DecoderNickName));
}

void WriteAdditionInfo(ov__DecoderType& lookup, const CFieldItem& field)
{
    for (const auto& pair : field.AdditionInfo) {
        _ov__DecoderType_AdditionInfo info;
        info.DataNickName = pair.first.str();
        info.DecoderNickName = pair.second.str();
        lookup.AdditionInfo.push_back(info);
    }
}

// The key of the code table or search picker the element names, as stored;
// empty when it names none.
std::wstring StoredLookupKey(const _ov__Field& element)
{
    if (element.__union_Field == kLookupCodeTable && element.union_Field.CodeTable)
        return element.union_Field.CodeTable->RegName;
    if (element.__union_Field == kLookupEasySearch && element.union_Field.EasySearch)
        return element.union_Field.EasySearch->RegName;
    return std::wstring();
}

// The stored pairs made the model's, entry by entry: an entry keeps its
// place and changes only in the text that differs.
template <class Entry>
void UpdatePairs(std::vector<Entry>& stored, const std::vector<std::pair<CString, CString>>& pairs,
                 std::wstring Entry::*first, std::wstring Entry::*second)
{
    if (stored.size() > pairs.size())
        stored.resize(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i == stored.size())
            stored.emplace_back();
        if (stored[i].*first != pairs[i].first.str())
            stored[i].*first = pairs[i].first.str();
        if (stored[i].*second != pairs[i].second.str())
            stored[i].*second = pairs[i].second.str();
    }
}

void UpdateAdditionInfo(ov__DecoderType& lookup, const CFieldItem& read, const CFieldItem& field)
{
    if (read.AdditionInfo != field.AdditionInfo)
        UpdatePairs(lookup.AdditionInfo, field.AdditionInfo, &_ov__DecoderType_AdditionInfo::DataNickName,
                    &_ov__DecoderType_AdditionInfo::DecoderNickName);
}

} // namespace

CDataXml::CDataXml() : CDataXml(*GetDataXmlContext()) {}

CDataXml::CDataXml(CDataXmlContext& context)
    : m_context(context), m_soap(loomer::schema::NewContext()), m_pRoot(context.GetRoot())
{
    m_pRoot->version = kDocumentVersion;
}

CDataXml::~CDataXml()
{
    FreeReadCopy();
    FreeSaveReadings();
    FreeRulesAsRead();
    // The root is the context's, and a load hung on it a tree of this
    // object's own context: the tree goes with it, the root stays empty.
    m_context.FreeDocuments();
    loomer::schema::DeleteContext(m_soap);
}

DevicesForm::CDevicesForm& CDataXml::Form() const
{
    // Looked up on every use: a run starts by replacing the process-wide form.
    return m_pForm ? *m_pForm : *GetDevicesForm();
}

wchar_t* CDataXml::Text(const CString& text)
{
    return NewSoapWideText(m_soap, text);
}

std::wstring* CDataXml::WString(const CString& text)
{
    return NewSoapWString(m_soap, soap_new_std__wstring, text);
}

// ---------------------------------------------------------------------------
// The document

std::string CDataXml::Save()
{
    const bool inReadOrder = FieldsInReadOrder();
    WriteFields(inReadOrder);
    // Fields the user did not reorder are written in the order the document
    // stored them; the designer keeps listing them in the form's order.
    std::vector<_ov__Field*> listed;
    if (inReadOrder) {
        listed = m_pRoot->Table->Field;
        m_pRoot->Table->Field = FieldsInStoredOrder();
    }
    // Written through a context of the save's own: what writing makes (the
    // texts of wide attributes) goes with it, not with the document's.
    loomer::schema::SoapContext writer;
    // The ids that open content names, which the reading put back on what
    // it wrote itself, are written by this context too.
    loomer::schema::KeepIdsReadBy(writer, m_pRoot->soap);
    std::string text;
    const int written = loomer::schema::WriteToString(
        writer, text, [this](struct soap* ctx) { return soap_write__ov__Orvex(ctx, m_pRoot); });
    if (inReadOrder)
        m_pRoot->Table->Field = std::move(listed);
    return FinishSave(written == SOAP_OK, text, loomer::schema::ErrorText(writer));
}

bool CDataXml::Load()
{
    auto read = [this] {
        const int result = loomer::schema::ReadFromString(
            m_soap, m_strXml, [this](struct soap* ctx) { return soap_read__ov__Orvex(ctx, m_pRoot); });
        return result == SOAP_OK && m_pRoot->Table;
    };
    return RunLoad(read, [this] { ConvertDocument(); });
}

bool CDataXml::LoadRead()
{
    return RunLoad([this] { return m_pRoot->Table != nullptr; }, [this] { ConvertDocument(); });
}

void CDataXml::ForgetRead()
{
    m_renames.clear();
    m_refusedNickNames.clear();
    m_detours.Clear();
    m_readFields.clear();
    m_readOrder.clear();
    FreeReadCopy();
    FreeSaveReadings();
    FreeRulesAsRead();
    m_readPageControls.clear();
}

void CDataXml::FreeReadCopy()
{
    m_bReadCopy = false;
    m_readNames.clear();
    m_readings.HoldReadingAsRead(nullptr);
}

void CDataXml::ConvertDocument()
{
    ReadTableHead();
    ReadFakeDeleteInfo();
    ReadFields();
}

bool CDataXml::Validate(CString& /*message*/)
{
    // The main dialog checks the fields before it saves.
    return true;
}

CString CDataXml::ReadNameText(const CString& name)
{
    const auto [entry, added] = m_readNames.try_emplace(name.str());
    if (added)
        entry->second = GetNameText(name);
    return entry->second;
}

CString CDataXml::GetNameText(const CString& name) const
{
    CString caption;
    if (name.IsEmpty() || !m_context.m_pfnGetObjectName)
        return caption;
    m_context.m_pfnGetObjectName(m_context.m_pHostContext, name, caption);
    return caption;
}

void CDataXml::ReadTableHead()
{
    const _ov__Table& table = *m_pRoot->Table;
    DevicesForm::CTable& main = Form().m_MainTable;
    main.m_strDbTableName = table.TableName;
    if (table.NameField)
        main.m_strNameField = *table.NameField;
    if (table.TableDesc)
        main.m_strTitle = GetShownLanguageText(table.TableDesc);
}

void CDataXml::ReadFakeDeleteInfo()
{
    const ov__FakeDeleteType* info = m_pRoot->Table->FakeDeleteInfo;
    if (!info)
        return;
    Form().m_MainTable.m_strFakeDeleteField = info->FieldName;
    Form().m_MainTable.m_strFakeDeleteValue = info->Value;
}

// ---------------------------------------------------------------------------
// Fields, document to model

void CDataXml::ReadFields()
{
    m_renames.clear();
    m_refusedNickNames.clear();
    m_detours.Clear();
    m_readPageControls.clear();
    m_readFields.clear();
    m_readOrder.clear();
    FreeReadCopy();
    // The tree was read anew: nothing in it points into what earlier saves
    // started from, nor into the rules handed out for the tree before.
    FreeSaveReadings();
    FreeRulesAsRead();
    m_bReadCopy = true;
    _ov__Table& table = *m_pRoot->Table;
    // The designer lists the fields in the form's order, which their order
    // numbers give, whatever order the document holds them in; equal
    // numbers keep the document's order.
    m_readOrder.reserve(table.Field.size());
    for (size_t i = 0; i < table.Field.size(); ++i) {
        if (const _ov__Field* element = table.Field[i])
            m_readOrder.push_back({element, StoredOrder(*element), static_cast<unsigned>(i)});
    }
    std::stable_sort(m_readOrder.begin(), m_readOrder.end(),
                     [](const ReadPlace& a, const ReadPlace& b) { return a.order < b.order; });
    table.Field.clear();
    for (const ReadPlace& place : m_readOrder)
        table.Field.push_back(const_cast<_ov__Field*>(place.element));

    auto& fields = Form().m_MainTable.m_Meta.m_vecFields;
    fields.reserve(fields.size() + table.Field.size());
    m_readFields.reserve(table.Field.size());
    for (const ReadPlace& place : m_readOrder) {
        fields.emplace_back();
        ReadField(*table.Field[m_readFields.size()], place.position, fields.back());
        m_readFields.emplace_back(place.element, ReadRecord{place.position, nullptr, true});
    }
    std::sort(m_readFields.begin(), m_readFields.end(),
              [](const auto& a, const auto& b) { return std::less<const _ov__Field*>()(a.first, b.first); });
}

bool CDataXml::FieldsInReadOrder() const
{
    if (!m_pRoot || !m_pRoot->Table)
        return false;
    std::vector<const _ov__Field*> read;
    read.reserve(m_readOrder.size());
    for (const ReadPlace& place : m_readOrder)
        read.push_back(place.element);
    std::sort(read.begin(), read.end(), std::less<const _ov__Field*>());
    size_t next = 0;
    for (const _ov__Field* element : m_pRoot->Table->Field) {
        if (!element)
            continue;
        const bool wasRead = std::binary_search(read.begin(), read.end(), element, std::less<const _ov__Field*>());
        if (!wasRead)
            continue;
        // A field read comes after an added one, or out of the order read.
        if (next >= m_readOrder.size() || m_readOrder[next].element != element)
            return false;
        ++next;
    }
    if (next != m_readOrder.size())
        return false;
    // The added fields come after every field read.
    bool added = false;
    for (const _ov__Field* element : m_pRoot->Table->Field) {
        if (!element)
            continue;
        const bool wasRead = std::binary_search(read.begin(), read.end(), element, std::less<const _ov__Field*>());
        if (wasRead && added)
            return false;
        added = added || !wasRead;
    }
    return true;
}

std::vector<unsigned> CDataXml::OrdersToWrite(bool inReadOrder) const
{
    const auto& fields = Form().m_MainTable.m_Meta.m_vecFields;
    std::vector<unsigned> orders;
    orders.reserve(fields.size());
    unsigned last = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        unsigned order = fields[i].Order;
        if (inReadOrder && i < m_readOrder.size())
            order = m_readOrder[i].order;
        else if (inReadOrder && order <= last)
            order = last > UINT_MAX - kFieldOrderStep ? UINT_MAX : last + kFieldOrderStep;
        orders.push_back(order);
        last = order;
    }
    return orders;
}

std::vector<_ov__Field*> CDataXml::FieldsInStoredOrder() const
{
    const std::vector<_ov__Field*>& fields = m_pRoot->Table->Field;
    std::vector<_ov__Field*> stored(fields.begin(), fields.end());
    std::vector<unsigned> place(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        place[i] = i < m_readOrder.size() ? m_readOrder[i].position
                                          : static_cast<unsigned>(m_readOrder.size() + fields.size() + i);
    std::vector<size_t> index(fields.size());
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = i;
    std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) { return place[a] < place[b]; });
    for (size_t i = 0; i < index.size(); ++i)
        stored[i] = fields[index[i]];
    return stored;
}

CDataXml::ReadRecords::iterator CDataXml::ReadRecordPlace(const _ov__Field& element)
{
    return std::lower_bound(m_readFields.begin(), m_readFields.end(), &element,
                            [](const ReadRecords::value_type& entry, const _ov__Field* e) {
                                return std::less<const _ov__Field*>()(entry.first, e);
                            });
}

const CFieldItem* CDataXml::AsRead(const _ov__Field& element)
{
    const auto read = ReadRecordPlace(element);
    if (read == m_readFields.end() || read->first != &element)
        return nullptr;
    ReadRecord& record = read->second;
    if (!record.field)
        record.field = FieldAsStored(record.position);
    return record.field.get();
}

std::unique_ptr<CFieldItem> CDataXml::FieldAsStored(unsigned position)
{
    _ov__Field* original = ElementAsRead(position);
    if (!original)
        return nullptr;
    // Read as the opening read it, leaving what this object holds for the
    // save under way (and the form's flags) as they are.
    const int dataType = m_nCurrentDataType;
    const bool needsSave = Form().m_bNeedsSave;
    m_bRemaking = true;
    auto field = std::make_unique<CFieldItem>();
    ReadField(*original, position, *field);
    m_bRemaking = false;
    m_nCurrentDataType = dataType;
    Form().m_bNeedsSave = needsSave;
    return field;
}

unsigned CDataXml::StoredPosition(const _ov__Field& element)
{
    const auto read = ReadRecordPlace(element);
    return read != m_readFields.end() && read->first == &element ? read->second.position : 0;
}

_ov__Upload* CDataXml::CopyUpload(const _ov__Upload& stored)
{
    // The copy takes new storage objects: the writer sets their members,
    // which must not reach the stored ones.
    _ov__Upload* upload = soap_new__ov__Upload(m_soap);
    *upload = stored;
    auto& choice = upload->union_UploadProcessorType;
    if (upload->__union_UploadProcessorType == kStorageDatabase && choice.DbUploadProcessor) {
        _ov__DbUploadProcessor* copy = soap_new__ov__DbUploadProcessor(m_soap);
        *copy = *choice.DbUploadProcessor;
        choice.DbUploadProcessor = copy;
    } else if (upload->__union_UploadProcessorType == kStorageFolder && choice.FileUploadProcessor) {
        _ov__FileUploadProcessor* copy = soap_new__ov__FileUploadProcessor(m_soap);
        *copy = *choice.FileUploadProcessor;
        choice.FileUploadProcessor = copy;
    }
    return upload;
}

const _ov__Field* CDataXml::StoredField(const _ov__Field& element)
{
    const auto read = ReadRecordPlace(element);
    if (read == m_readFields.end() || read->first != &element || !read->second.stored)
        return nullptr;
    return ElementAsRead(read->second.position);
}

const CFieldItem* CDataXml::FieldAsRead(size_t index)
{
    if (!m_pRoot || !m_pRoot->Table || index >= m_pRoot->Table->Field.size() || !m_pRoot->Table->Field[index])
        return nullptr;
    const _ov__Field& element = *m_pRoot->Table->Field[index];
    return StoredField(element) ? AsRead(element) : nullptr;
}

const _ov__Table* CDataXml::StoredTable()
{
    ElementAsRead(0);
    const Reading* reading = m_readings.ReadingAsRead<Reading>();
    return reading && HasReadText() ? reading->GetRoot()->Table : nullptr;
}

_ov__Field* CDataXml::ElementAsRead(unsigned position)
{
    if (!m_readings.ReadingAsRead<Reading>() && HasReadText()) {
        std::unique_ptr<Reading> reading = Reading::Read(TextAsRead(), soap_new__ov__Orvex, soap_read__ov__Orvex);
        // The text was read once already; a reader that refuses it now
        // leaves every field to be written from the model.
        if (!reading)
            m_bReadCopy = false;
        m_readings.HoldReadingAsRead(std::move(reading));
    }
    const Reading* reading = m_readings.ReadingAsRead<Reading>();
    const _ov__Orvex* root = reading ? reading->GetRoot() : nullptr;
    if (!root || !HasReadText() || !root->Table || position >= root->Table->Field.size())
        return nullptr;
    return root->Table->Field[position];
}

void CDataXml::ReadField(_ov__Field& element, unsigned position, CFieldItem& field)
{
    m_nCurrentDataType = element.DataType;
    field.DataType = element.DataType;
    if (element.IsKey)
        field.IsKey = *element.IsKey;
    if (element.IsEmpty)
        field.IsEmpty = *element.IsEmpty;
    if (element.IsAutoInc)
        field.IsAutoInc = *element.IsAutoInc;
    if (element.PlaceHolder)
        field.PlaceHolder = *element.PlaceHolder;
    field.Name = element.FieldName;
    field.NickName = element.NickName;
    if (const wchar_t* caption = FieldDisplayTextOf(element))
        field.DisplayName = caption;
    ReadHint(element, field);
    if (element.Length)
        field.Length = static_cast<int>(std::min<unsigned>(*element.Length, INT_MAX));
    if (element.__union_Field == kLookupCodeTable)
        ReadCodeTableLookup(element, field);
    else if (element.__union_Field == kLookupEasySearch)
        ReadSearchLookup(element, field);
    if (element.Layout && element.Layout->Layout)
        field.Layout = *element.Layout->Layout;
    if (element.Layout && field.Layout == ov__FieldLayoutType__PerUnit && element.Layout->UnitNum)
        field.UnitNum = static_cast<int>(std::min<unsigned>(*element.Layout->UnitNum, INT_MAX));
    if (element.Control)
        ReadControl(element, field);
    field.Order = element.Control ? StoredOrder(element) : FieldOrderAt(position);
    ReadListDetail(element, field);
    field.ReadControlType = field.ControlType;
    field.ReadQueryMode = field.QueryMode;
    if (element.Edit && element.Edit->ReadOnly)
        field.ReadOnly = *element.Edit->ReadOnly;
    if (element.Edit && element.Edit->DefaultValue)
        field.DefaultValue = ReadJuelConfigItem(element.Edit->DefaultValue);
    if (element.Extension)
        ReadExtension(element, field);
    if (element.Upload)
        ReadUpload(element, field);
}

void CDataXml::ReadHint(const _ov__Field& element, CFieldItem& field)
{
    if (!element.Hint) {
        field.HintKind = field.PlaceHolder ? 1 : 0;
        return;
    }
    field.HintKind = 2;
    if (element.Hint->Position)
        field.HintPosition = *element.Hint->Position;
    field.Hint = GetShownLanguageText(element.Hint);
}

void CDataXml::ReadCodeTableLookup(const _ov__Field& element, CFieldItem& field)
{
    field.SourceKind = kLookupCodeTable;
    const ov__DecoderType* lookup = element.union_Field.CodeTable;
    if (!lookup)
        return;
    const bool label = element.Control && static_cast<int>(element.Control->Control) == ControlLabel;
    (label ? field.LabelDecoder : field.CodeTable) = StripNamePrefix(lookup->RegName, Form());
    ReadAdditionInfo(*lookup, field);
}

void CDataXml::ReadSearchLookup(const _ov__Field& element, CFieldItem& field)
{
    field.SourceKind = kLookupEasySearch;
    const _ov__EasySearch* lookup = element.union_Field.EasySearch;
    if (!lookup)
        return;
    const bool label = element.Control && static_cast<int>(element.Control->Control) == ControlLabel;
    (label ? field.LabelDecoder : field.EasySearch) = StripNamePrefix(lookup->RegName, Form());
    ReadAdditionInfo(*lookup, field);
    field.RefValue.clear();
    for (const auto& reference : lookup->RefValue)
        field.RefValue.emplace_back(CString(reference.Field), CString(reference.RefField));
}

void CDataXml::ReadControl(const _ov__Field& element, CFieldItem& field)
{
    field.ControlType = element.Control->Control;
    // A control without entries of its own starts every save from none, as
    // one without a kept copy does.
    if (!element.Control->Page.empty() && !m_bRemaking)
        m_readPageControls[element.Control] = element.Control->Page;
    const std::wstring& show = element.Control->DefaultShow;
    if (show == L"All")
        field.DefaultShow = L"List Detail Insert Update";
    else if (show == L"AllNoList")
        field.DefaultShow = L"Detail Insert Update";
    else
        field.DefaultShow = show;
}

void CDataXml::ReadListDetail(const _ov__Field& element, CFieldItem& field)
{
    const ov__ListDetailType* listDetail = element.ListDetail;
    if (!listDetail)
        return;
    if (listDetail->ListWidth)
        field.ListWidth = static_cast<int>(std::min<unsigned>(*listDetail->ListWidth, INT_MAX));
    if (listDetail->Search)
        field.QueryMode = *listDetail->Search;
    field.QueryDefaultValue = ReadJuelConfigItem(listDetail->QueryDefaultValue);
    field.QueryEndDefaultValue = ReadJuelConfigItem(listDetail->QueryEndDefaultValue);
    if (listDetail->Span)
        field.Span = *listDetail->Span;
    if (listDetail->TextHead)
        field.TextHead = *listDetail->TextHead;
    if (listDetail->ListDisplay)
        ReadDisplay(*listDetail->ListDisplay, *field.ListDisplay);
    if (listDetail->DetailDisplay)
        ReadDisplay(*listDetail->DetailDisplay, *field.DetailDisplay);
}

void CDataXml::ReadExtension(const _ov__Field& element, CFieldItem& field)
{
    const ov__FieldExtensionType& extension = *element.Extension;
    if (extension.Align)
        field.Align = *extension.Align;
    if (extension.TitleAlign)
        field.TitleAlign = *extension.TitleAlign;
    field.CheckValue = TextOr(extension.CheckValue, kAbsentCheckValue);
    field.UnCheckValue = TextOr(extension.UnCheckValue, kAbsentUnCheckValue);
    field.EmptyTitle = extension.EmptyTitle ? CString(*extension.EmptyTitle) : CString();
}

void CDataXml::ReadUpload(const _ov__Field& element, CFieldItem& field)
{
    const _ov__Upload& upload = *element.Upload;
    if (upload.ContentField)
        field.ContentField = *upload.ContentField;
    if (upload.FileExt)
        field.FileExt = *upload.FileExt;
    // Kept as stored, so that a size that is no whole number of megabytes
    // is written back unchanged.
    if (upload.MaxSize)
        field.SetDocumentMaxSize(*upload.MaxSize);
    field.MimeTypeField = upload.MimeTypeField;
    field.ServerPathField = upload.ServerPathField;
    field.SizeField = upload.SizeField;
    const auto& storage = upload.union_UploadProcessorType;
    if (upload.__union_UploadProcessorType == kStorageFolder && storage.FileUploadProcessor) {
        field.UploadToDisk = true;
        field.UploadToDatabase = false;
        if (storage.FileUploadProcessor->UploadPath)
            field.UploadPath = *storage.FileUploadProcessor->UploadPath;
        if (storage.FileUploadProcessor->VirtualPath)
            field.VirtualPath = *storage.FileUploadProcessor->VirtualPath;
    } else if (upload.__union_UploadProcessorType == kStorageDatabase && storage.DbUploadProcessor) {
        field.UploadToDisk = false;
        field.UploadToDatabase = true;
        if (storage.DbUploadProcessor->CacheFile)
            field.BrowserCache = *storage.DbUploadProcessor->CacheFile;
        if (storage.DbUploadProcessor->Context)
            field.UploadContext = *storage.DbUploadProcessor->Context;
        if (storage.DbUploadProcessor->OutputFileName)
            field.ShowFileName = *storage.DbUploadProcessor->OutputFileName;
    }
}

// ---------------------------------------------------------------------------
// Fields, model to document

void CDataXml::WriteFields()
{
    WriteFields(FieldsInReadOrder());
}

void CDataXml::WriteFields(bool inReadOrder)
{
    if (!m_pRoot || !m_pRoot->Table)
        return;
    BeginSaveReading();
    _ov__Table& table = *m_pRoot->Table;
    const auto& fields = Form().m_MainTable.m_Meta.m_vecFields;
    const std::vector<unsigned> orders = OrdersToWrite(inReadOrder);
    std::unordered_set<const _ov__Field*> written;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i >= table.Field.size())
            table.Field.push_back(soap_new__ov__Field(m_soap));
        if (!table.Field[i])
            table.Field[i] = soap_new__ov__Field(m_soap);
        CFieldItem field = fields[i];
        field.Order = orders[i];
        WriteField(*table.Field[i], std::move(field));
        written.insert(table.Field[i]);
    }
    // A field read that this save did not write (the user removed it)
    // keeps its element in the working context, whose records of what was
    // read may still look into it: it takes this save's members as read.
    for (const auto& [element, record] : m_readFields) {
        if (record.stored && !written.count(element))
            RestoreMembersAsRead(*const_cast<_ov__Field*>(element));
    }
    // Every field read now holds the members of this save's reading, none
    // those of the save before: that reading goes.
    m_pSaveRoot = nullptr;
    if (m_pNextSaveReading)
        m_readings.HoldSaveReading(std::move(m_pNextSaveReading));
}

void CDataXml::BeginSaveReading()
{
    m_pNextSaveReading = NewReadingOfText();
    m_pSaveRoot = m_pNextSaveReading ? m_pNextSaveReading->GetRoot() : nullptr;
}

std::unique_ptr<CDataXml::Reading> CDataXml::NewReadingOfText()
{
    if (!HasReadText())
        return nullptr;
    std::unique_ptr<Reading> reading = Reading::Read(TextAsRead(), soap_new__ov__Orvex, soap_read__ov__Orvex);
    if (!reading || !reading->GetRoot()->Table)
        return nullptr;
    return reading;
}

ov__ConstraintsType* CDataXml::ConstraintsAsRead(const _ov__Field& element)
{
    const _ov__Field* stored = StoredField(element);
    if (!stored || !stored->Constraints)
        return nullptr;
    // The rule alone, written and read again into the context of the rules
    // handed out: the caller edits it in place, so each call gets a copy of
    // its own, and the copy stays until the tree it may be put in goes.
    std::string text;
    loomer::schema::SoapContext writer;
    if (loomer::schema::WriteToString(writer, text, [stored](struct soap* ctx) {
            return soap_write_ov__ConstraintsType(ctx, stored->Constraints);
        }) != SOAP_OK)
        return nullptr;
    if (!m_rulesSoap)
        m_rulesSoap = loomer::schema::NewContext();
    ov__ConstraintsType* rules = soap_new_ov__ConstraintsType(m_rulesSoap);
    if (!rules || loomer::schema::ReadFromString(m_rulesSoap, text, [rules](struct soap* ctx) {
                      return soap_read_ov__ConstraintsType(ctx, rules);
                  }) != SOAP_OK)
        return nullptr;
    for (const auto& [from, to] : m_renames)
        RenameInConstraints(*rules, from, to);
    return rules;
}

void CDataXml::NoteRename(const std::wstring& from, const std::wstring& to)
{
    if (from.empty() || to.empty() || from == to)
        return;
    m_renames.emplace_back(from, to);
    m_detours.Current().NoteRename(CString(from), CString(to));
}

std::wstring CDataXml::RenamedSinceRead(std::wstring id) const
{
    for (const auto& [from, to] : m_renames) {
        if (id == from)
            id = to;
    }
    return id;
}

void CDataXml::FreeSaveReadings()
{
    m_pSaveRoot = nullptr;
    m_pNextSaveReading.reset();
    m_readings.FreeSaveReading();
}

void CDataXml::FreeRulesAsRead()
{
    if (m_rulesSoap)
        loomer::schema::DeleteContext(m_rulesSoap);
    m_rulesSoap = nullptr;
}

bool CDataXml::RestoreMembersAsRead(_ov__Field& element)
{
    const auto place = ReadRecordPlace(element);
    if (!m_pSaveRoot || place == m_readFields.end() || place->first != &element || !place->second.stored)
        return false;
    const unsigned position = place->second.position;
    if (position >= m_pSaveRoot->Table->Field.size() || !m_pSaveRoot->Table->Field[position])
        return false;
    // The members the model owns (whether the field may be empty is written
    // anew by every save); the others (names, data type, length,
    // constraints) the pages edit in the element itself, and the control
    // stays the element's own, its entries and kind written from the model.
    const _ov__Field& stored = *m_pSaveRoot->Table->Field[position];
    element.IsEmpty = stored.IsEmpty;
    element.PlaceHolder = stored.PlaceHolder;
    element.Hint = stored.Hint;
    element.__union_Field = stored.__union_Field;
    element.union_Field = stored.union_Field;
    element.Layout = stored.Layout;
    element.ListDetail = stored.ListDetail;
    element.Edit = stored.Edit;
    element.Extension = stored.Extension;
    element.Upload = stored.Upload;
    return true;
}

void CDataXml::WriteField(_ov__Field& element, CFieldItem field)
{
    m_nCurrentDataType = field.DataType;
    // The pages a field is shown on, ticked back to those read, are written
    // as read, in the order read.
    if (const CFieldItem* read = AsRead(element); read && SamePageKinds(read->DefaultShow, field.DefaultShow))
        field.DefaultShow = read->DefaultShow;
    // The members every save writes anew that hold values of their own (the
    // length, the control) are the document's: a save may leave them as
    // the save before wrote them.
    WriteLength(element, field);
    WriteControl(element, field);
    // The others start from this save's reading, or are written anew, at
    // every save of a field read: what this save makes for them goes with
    // that reading, once the next save has put its own in their place, so
    // that a run holds what its last save wrote, not what every save did.
    struct soap* const document = m_soap;
    if (RestoreMembersAsRead(element))
        m_soap = m_pNextSaveReading->Context();
    WriteRestoredMembers(element, std::move(field));
    m_soap = document;
}

void CDataXml::WriteLength(_ov__Field& element, const CFieldItem& field)
{
    // A length is dropped once the user gives the field a type without one,
    // and comes back as stored with the type stored (also after a save
    // dropped it).
    const CFieldItem* read = AsRead(element);
    const _ov__Field* stored = StoredField(element);
    if (!TakesLength(field.DataType) && !Untouched(read, field, &CFieldItem::DataType))
        element.Length = nullptr;
    else if (!element.Length && stored && stored->Length && field.DataType == static_cast<int>(stored->DataType))
        element.Length = NewValue(m_soap, soap_new_unsignedInt, *stored->Length);
}

void CDataXml::WriteRestoredMembers(_ov__Field& element, CFieldItem field)
{
    const CFieldItem* read = AsRead(element);
    // Whether the field may be empty is written as stored while it says
    // what was stored (a field stored without saying so may not be, and
    // keeps saying nothing); a checked key loses the attribute on the way.
    const _ov__Field* stored = StoredField(element);
    if (stored && (stored->IsEmpty ? *stored->IsEmpty == field.IsEmpty : !field.IsEmpty))
        element.IsEmpty = stored->IsEmpty ? NewBool(m_soap, *stored->IsEmpty) : nullptr;
    else
        element.IsEmpty = NewBool(m_soap, field.IsEmpty);
    if (!element.PlaceHolder || !Untouched(read, field, &CFieldItem::PlaceHolder))
        element.PlaceHolder = NewBool(m_soap, field.PlaceHolder);
    if (!Untouched(read, field, &CFieldItem::HintKind, &CFieldItem::Hint, &CFieldItem::HintPosition))
        WriteHint(element, field);
    if (Untouched(read, field, &CFieldItem::SourceKind, &CFieldItem::ControlType, &CFieldItem::CodeTable,
                  &CFieldItem::EasySearch, &CFieldItem::LabelDecoder, &CFieldItem::AdditionInfo, &CFieldItem::RefValue))
        QualifyLookup(element, field);
    else if (!read || !UpdateLookup(element, field, *read))
        WriteLookup(element, field);
    if (!element.Layout || !Untouched(read, field, &CFieldItem::Layout, &CFieldItem::UnitNum, &CFieldItem::ControlType))
        WriteLayout(element, field);
    WriteListDetail(element, field);
    WriteEdit(element, field);
    WriteExtension(element, field);
    // An upload a save dropped with its control kind comes back as stored,
    // with what the model does not hold, when the field is an upload again.
    std::unique_ptr<CFieldItem> storedField;
    if (field.ControlType == ControlUpload && !element.Upload && stored && stored->Upload) {
        element.Upload = CopyUpload(*stored->Upload);
        storedField = FieldAsStored(StoredPosition(element));
        read = storedField.get();
    }
    if (!Untouched(read, field, &CFieldItem::ControlType) || !IsUploadUntouched(read, field))
        WriteUpload(element, field, read);
    // A field the user added holds this save: the next save (after "应用")
    // writes what changes after it. A field read keeps its record as read.
    auto place = ReadRecordPlace(element);
    if (place == m_readFields.end() || place->first != &element)
        place = m_readFields.insert(place, {&element, ReadRecord{}});
    ReadRecord& record = place->second;
    if (record.stored)
        return;
    if (record.field)
        *record.field = std::move(field);
    else
        record.field = std::make_unique<CFieldItem>(std::move(field));
}

bool CDataXml::IsUploadUntouched(const CFieldItem* read, const CFieldItem& field)
{
    return Untouched(read, field, &CFieldItem::UploadToDatabase, &CFieldItem::ShowFileName, &CFieldItem::BrowserCache,
                     &CFieldItem::UploadContext, &CFieldItem::UploadToDisk, &CFieldItem::UploadPath,
                     &CFieldItem::VirtualPath, &CFieldItem::ServerPathField, &CFieldItem::ContentField,
                     &CFieldItem::MimeTypeField, &CFieldItem::SizeField, &CFieldItem::FileExt) &&
           read->GetDocumentMaxSize() == field.GetDocumentMaxSize();
}

void CDataXml::QualifyLookup(_ov__Field& element, const CFieldItem& field)
{
    // The lookup stays as read, with the owner it names; a name read
    // without one is qualified with the current owner. The field's kind is
    // the one read: the element's control may still hold the kind an
    // earlier save of the run (an apply) wrote.
    const bool label = field.ControlType == ControlLabel;
    const CString owner = Form().GetKnVolumeName();
    if (element.__union_Field == kLookupCodeTable && element.union_Field.CodeTable) {
        std::wstring& name = element.union_Field.CodeTable->RegName;
        name = ReferenceKey(name, (label ? field.LabelDecoder : field.CodeTable).str(), owner);
    } else if (element.__union_Field == kLookupEasySearch && element.union_Field.EasySearch) {
        std::wstring& name = element.union_Field.EasySearch->RegName;
        name = ReferenceKey(name, (label ? field.LabelDecoder : field.EasySearch).str(), owner);
    }
}

bool CDataXml::UpdateLookup(_ov__Field& element, const CFieldItem& field, const CFieldItem& read)
{
    // A lookup of the code table or search picker read, on a control of the
    // kind read, is updated in place: its pairs entry by entry, its name
    // keeping the owner read. Another code table or search picker is
    // written anew.
    if (!Untouched(&read, field, &CFieldItem::SourceKind, &CFieldItem::ControlType, &CFieldItem::CodeTable,
                   &CFieldItem::EasySearch, &CFieldItem::LabelDecoder) ||
        element.__union_Field != field.SourceKind)
        return false;
    const bool label = field.ControlType == ControlLabel;
    ov__DecoderType* lookup = nullptr;
    CString name;
    if (field.SourceKind == kLookupCodeTable) {
        lookup = element.union_Field.CodeTable;
        name = label ? field.LabelDecoder : field.CodeTable;
    } else if (field.SourceKind == kLookupEasySearch) {
        lookup = element.union_Field.EasySearch;
        name = label ? field.LabelDecoder : field.EasySearch;
    }
    if (!lookup || name.IsEmpty())
        return false;
    lookup->RegName = ReferenceKey(lookup->RegName, name.str(), Form().GetKnVolumeName());
    UpdateAdditionInfo(*lookup, read, field);
    if (field.SourceKind == kLookupEasySearch && read.RefValue != field.RefValue)
        UpdatePairs(element.union_Field.EasySearch->RefValue, field.RefValue, &_ov__EasySearch_RefValue::Field,
                    &_ov__EasySearch_RefValue::RefField);
    return true;
}

void CDataXml::WriteLookup(_ov__Field& element, const CFieldItem& field)
{
    switch (field.SourceKind) {
    case 0:
        element.__union_Field = kLookupNone;
        break;
    case kLookupCodeTable:
        WriteCodeTableLookup(element, field);
        break;
    case kLookupEasySearch:
        WriteSearchLookup(element, field);
        break;
    default:
        break;
    }
}

void CDataXml::WriteHint(_ov__Field& element, const CFieldItem& field)
{
    if (field.HintKind == 0 || field.HintKind == 1) {
        element.Hint = nullptr;
        return;
    }
    if (field.HintKind != 2)
        return;
    // A hint read is updated in place: its position and its text change
    // only when the user changed them, the text in the designer language's
    // entry of a hint held per language.
    const CFieldItem* read = element.Hint ? AsRead(element) : nullptr;
    const bool readHint = read && read->HintKind == 2;
    if (!element.Hint)
        element.Hint = soap_new_ov__HintDataType(m_soap);
    ov__HintDataType& hint = *element.Hint;
    if (!readHint || read->HintPosition != field.HintPosition)
        hint.Position =
            field.HintPosition >= 0 ? NewEnum(m_soap, soap_new_ov__HintPosition, field.HintPosition) : nullptr;
    if (!readHint || read->Hint != field.Hint)
        SetShownLanguageText(m_soap, hint, field.Hint);
}

void CDataXml::WriteCodeTableLookup(_ov__Field& element, const CFieldItem& field)
{
    const bool label = field.ControlType == ControlLabel && !field.LabelDecoder.IsEmpty();
    const bool list = IsOneOf(field.ControlType, {ControlCombo, ControlCheckBoxList, ControlRadioGroup}) &&
                      !field.CodeTable.IsEmpty();
    if (!label && !list) {
        element.__union_Field = kLookupNone;
        return;
    }
    ov__DecoderType* lookup = soap_new_ov__DecoderType(m_soap);
    const CString& name = label ? field.LabelDecoder : field.CodeTable;
    lookup->RegName = ReferenceKey(LookupKeyHeld(element), name.str(), Form().GetKnVolumeName());
    if (field.ControlType == ControlCombo)
        WriteAdditionInfo(*lookup, field);
    element.__union_Field = kLookupCodeTable;
    element.union_Field.CodeTable = lookup;
}

void CDataXml::WriteSearchLookup(_ov__Field& element, const CFieldItem& field)
{
    const bool label = field.ControlType == ControlLabel && !field.LabelDecoder.IsEmpty();
    const bool search =
        IsOneOf(field.ControlType, {ControlEasySearch, ControlMultipleEasySearch}) && !field.EasySearch.IsEmpty();
    if (!label && !search) {
        element.__union_Field = kLookupNone;
        return;
    }
    _ov__EasySearch* lookup = soap_new__ov__EasySearch(m_soap);
    const CString& name = field.ControlType == ControlLabel ? field.LabelDecoder : field.EasySearch;
    lookup->RegName = ReferenceKey(LookupKeyHeld(element), name.str(), Form().GetKnVolumeName());
    element.__union_Field = kLookupEasySearch;
    element.union_Field.EasySearch = lookup;
    if (field.ControlType == ControlLabel)
        return;
    WriteAdditionInfo(*lookup, field);
    for (const auto& pair : field.RefValue) {
        _ov__EasySearch_RefValue reference;
        reference.Field = pair.first.str();
        reference.RefField = pair.second.str();
        lookup->RefValue.push_back(reference);
    }
}

void CDataXml::WriteLayout(_ov__Field& element, const CFieldItem& field)
{
    // Updated in place: the layout changes only where the user changed it,
    // and a column count, where the layout stays by columns, only where it
    // says another number than the one held (an absent one says 1), so an
    // attribute the document left out stays out. A layout made by columns
    // writes the count it shows.
    const ov__LayoutType* held = element.Layout;
    ov__LayoutType* layout = soap_new_ov__LayoutType(m_soap);
    if (held)
        *layout = *held;
    element.Layout = layout;
    const int kind = TakesWholeRow(field.ControlType) ? ov__FieldLayoutType__PerLine : field.Layout;
    const int heldKind = held && held->Layout ? static_cast<int>(*held->Layout) : ov__FieldLayoutType__PerUnit;
    const bool kindChanged = !held || kind != heldKind;
    if (kindChanged)
        layout->Layout = NewEnum(m_soap, soap_new_ov__FieldLayoutType, kind);
    if (kind != ov__FieldLayoutType__PerUnit) {
        if (kindChanged)
            layout->UnitNum = nullptr;
        return;
    }
    const unsigned heldCount = held && held->UnitNum ? std::min<unsigned>(*held->UnitNum, INT_MAX) : 1;
    if (kindChanged || static_cast<int>(heldCount) != field.UnitNum)
        layout->UnitNum = NewUnsigned(m_soap, field.UnitNum);
}

void CDataXml::WriteControl(_ov__Field& element, const CFieldItem& field)
{
    if (!element.Control)
        element.Control = soap_new__ov__Control(m_soap);
    _ov__Control& control = *element.Control;
    control.Control = static_cast<ov__ControlType>(field.ControlType);
    control.DefaultShow = field.DefaultShow.str();
    control.Order = field.Order;
    const auto read = m_readPageControls.find(&control);
    control.Page = read != m_readPageControls.end() ? read->second : std::vector<_ov__Control_Page>();
    if (field.ControlType == field.ReadControlType && field.QueryMode == field.ReadQueryMode)
        return;
    // A hidden field that is queried still needs a place on the list page.
    // That entry is the designer's: the other pages' entries are the
    // document's own and stay.
    auto isList = [](const _ov__Control_Page& page) { return page.Style == L"List"; };
    const bool needsList = field.ControlType == ControlHidden && field.QueryMode != kSearchNotQueried;
    const bool neededList = field.ReadControlType == ControlHidden && field.ReadQueryMode != kSearchNotQueried;
    if (needsList && std::none_of(control.Page.begin(), control.Page.end(), isList)) {
        _ov__Control_Page page;
        page.Style = L"List";
        control.Page.push_back(page);
    } else if (!needsList && neededList) {
        control.Page.erase(std::remove_if(control.Page.begin(), control.Page.end(), isList), control.Page.end());
    }
}

void CDataXml::WriteListDetail(_ov__Field& element, CFieldItem& field)
{
    const CFieldItem* read = element.ListDetail ? AsRead(element) : nullptr;
    if (!element.ListDetail)
        element.ListDetail = soap_new_ov__ListDetailType(m_soap);
    ov__ListDetailType& listDetail = *element.ListDetail;
    if (!Untouched(read, field, &CFieldItem::ListWidth))
        listDetail.ListWidth = field.ListWidth >= 1 ? NewUnsigned(m_soap, field.ListWidth) : nullptr;
    // The query members follow the control kind and the data type: while
    // neither changed, each keeps what it holds until the user edits it.
    const bool kindAsRead = Untouched(read, field, &CFieldItem::ControlType, &CFieldItem::DataType);
    if (IsOneOf(field.ControlType, {ControlLabel, ControlPassword, ControlMultipleEasySearch, ControlCheckBoxList,
                                    ControlRichText, ControlUpload})) {
        if (!kindAsRead) {
            listDetail.Search = nullptr;
            listDetail.QueryDefaultValue = nullptr;
            listDetail.QueryEndDefaultValue = nullptr;
            listDetail.Span = nullptr;
        }
    } else {
        if (!listDetail.Search || !kindAsRead || !Untouched(read, field, &CFieldItem::QueryMode))
            listDetail.Search = NewEnum(m_soap, soap_new_ov__ListDetailType_Search, field.QueryMode);
        if (!kindAsRead || !Untouched(read, field, &CFieldItem::QueryDefaultValue))
            WriteJuelConfigItem(m_soap, listDetail.QueryDefaultValue, field.QueryDefaultValue,
                                soap_new_ov__JuelConfigItem);
        if (!kindAsRead || !Untouched(read, field, &CFieldItem::QueryEndDefaultValue))
            WriteJuelConfigItem(m_soap, listDetail.QueryEndDefaultValue, field.QueryEndDefaultValue,
                                soap_new_ov__JuelConfigItem);
        const bool ranged =
            IsOneOf(field.DataType,
                    {ov__TkDataType__Date, ov__TkDataType__Decimal, ov__TkDataType__double, ov__TkDataType__long,
                     ov__TkDataType__short, ov__TkDataType__DateTime, ov__TkDataType__int});
        if (!kindAsRead || !Untouched(read, field, &CFieldItem::Span) || (ranged && !listDetail.Span))
            listDetail.Span = ranged ? NewBool(m_soap, field.Span) : nullptr;
    }
    if (!listDetail.TextHead || !Untouched(read, field, &CFieldItem::TextHead))
        listDetail.TextHead = NewBool(m_soap, field.TextHead);
    // A display the user did not touch stays as read; one the user changed
    // is updated in place. A control kind the user changed, or a display
    // kind, is fitted: a display kind the control cannot show becomes the
    // automatic one.
    const bool controlAsRead = Untouched(read, field, &CFieldItem::ControlType);
    auto writePage = [&](const wchar_t* page, CDispay& display, ov__FieldDisplayType*& target,
                         const CDispay* displayRead) {
        const bool asRead = target && displayRead && *displayRead == display;
        if (field.DefaultShow.Find(page) < 0) {
            // The display of a page the field is not shown on stays as
            // read, whatever other page kinds the user changed.
            if (!asRead)
                target = nullptr;
            return;
        }
        const bool fits = controlAsRead && displayRead && displayRead->DisplayType == display.DisplayType;
        if (!fits && field.ControlType <= ControlUpload)
            display.FitToControlKind(field.ControlType);
        if (target && displayRead) {
            if (*displayRead != display)
                UpdateDisplay(target, *displayRead, display);
            return;
        }
        // A plain automatic display a new field came with (an imported
        // field's, with its style) stays as it was made.
        if (target && !displayRead && IsPlainAutomatic(*target) && display.DisplayType == DisplayAuto &&
            display.LinkKind != 1 && display.CountLinkDecorations() == 0)
            return;
        target = soap_new_ov__FieldDisplayType(m_soap);
        WriteDisplay(*target, display);
    };
    writePage(L"List", *field.ListDisplay, listDetail.ListDisplay, read ? &*read->ListDisplay : nullptr);
    writePage(L"Detail", *field.DetailDisplay, listDetail.DetailDisplay, read ? &*read->DetailDisplay : nullptr);
}

void CDataXml::WriteEdit(_ov__Field& element, const CFieldItem& field)
{
    // Updated in place: its class, updating rule, attributes and display are
    // the document's own and must survive a save.
    const CFieldItem* read = element.Edit ? AsRead(element) : nullptr;
    if (!element.Edit)
        element.Edit = soap_new_ov__EditType(m_soap);
    if (!element.Edit->ReadOnly || !Untouched(read, field, &CFieldItem::ReadOnly))
        element.Edit->ReadOnly = NewBool(m_soap, field.ReadOnly);
    if (!Untouched(read, field, &CFieldItem::DefaultValue))
        WriteJuelConfigItem(m_soap, element.Edit->DefaultValue, field.DefaultValue, soap_new_ov__JuelConfigItem);
}

std::wstring CDataXml::LookupKeyHeld(const _ov__Field& element)
{
    // The key the element holds, else the one the document stored (a save
    // may have dropped the lookup with the control kind).
    std::wstring key = StoredLookupKey(element);
    const _ov__Field* stored = key.empty() ? StoredField(element) : nullptr;
    return stored ? StoredLookupKey(*stored) : key;
}

void CDataXml::WriteExtension(_ov__Field& element, const CFieldItem& field)
{
    const CFieldItem* read = element.Extension ? AsRead(element) : nullptr;
    // An extension a save dropped comes back as stored, with what the
    // model does not hold, and is written from there.
    std::unique_ptr<CFieldItem> storedField;
    const _ov__Field* stored = element.Extension ? nullptr : StoredField(element);
    if (stored && stored->Extension) {
        element.Extension = soap_new_ov__FieldExtensionType(m_soap);
        *element.Extension = *stored->Extension;
        storedField = FieldAsStored(StoredPosition(element));
        read = storedField.get();
    }
    if (!element.Extension)
        element.Extension = soap_new_ov__FieldExtensionType(m_soap);
    ov__FieldExtensionType& extension = *element.Extension;
    if (!Untouched(read, field, &CFieldItem::EmptyTitle, &CFieldItem::ControlType))
        extension.EmptyTitle = field.ControlType == ControlCombo ? WString(field.EmptyTitle) : nullptr;
    if (!Untouched(read, field, &CFieldItem::Align))
        extension.Align = field.Align != 1 ? NewEnum(m_soap, soap_new_ov__Alignment, field.Align) : nullptr;
    if (!Untouched(read, field, &CFieldItem::TitleAlign))
        extension.TitleAlign =
            field.TitleAlign != 1 ? NewEnum(m_soap, soap_new_ov__Alignment, field.TitleAlign) : nullptr;
    // Check values the extension was read without stay absent while the
    // user leaves them alone.
    if (!Untouched(read, field, &CFieldItem::CheckValue))
        extension.CheckValue = NewText(m_soap, field.CheckValue);
    if (!Untouched(read, field, &CFieldItem::UnCheckValue))
        extension.UnCheckValue = NewText(m_soap, field.UnCheckValue);
    if (field.CheckValue == kAbsentCheckValue && field.UnCheckValue == kAbsentUnCheckValue && !extension.EmptyTitle &&
        !extension.Align && !extension.TitleAlign)
        element.Extension = nullptr;
}

void CDataXml::WriteUpload(_ov__Field& element, const CFieldItem& field, const CFieldItem* read)
{
    // The upload of a field read as another kind is none of that kind's
    // pages: it stays as read, with the fields it names renamed since; what
    // a dialog of the upload kind changed before the kind was chosen back
    // goes with that kind.
    if (field.ControlType != ControlUpload && element.Upload && read && read->ControlType == field.ControlType) {
        CFieldItem kept = field;
        kept.UploadToDatabase = read->UploadToDatabase;
        kept.ShowFileName = read->ShowFileName;
        kept.BrowserCache = read->BrowserCache;
        kept.UploadContext = read->UploadContext;
        kept.UploadToDisk = read->UploadToDisk;
        kept.UploadPath = read->UploadPath;
        kept.VirtualPath = read->VirtualPath;
        kept.FileExt = read->FileExt;
        kept.SetDocumentMaxSize(read->GetDocumentMaxSize());
        for (CString CFieldItem::*named : {&CFieldItem::ServerPathField, &CFieldItem::ContentField,
                                           &CFieldItem::MimeTypeField, &CFieldItem::SizeField})
            kept.*named = CString(RenamedSinceRead((read->*named).str()));
        WriteUploadMembers(element, kept, read);
        return;
    }
    WriteUploadMembers(element, field, read);
}

void CDataXml::WriteUploadMembers(_ov__Field& element, const CFieldItem& field, const CFieldItem* read)
{
    if (field.ControlType != ControlUpload) {
        // A field the user made something else than an upload loses its
        // upload. One read with an upload its kind does not use keeps it as
        // read, with what the run changed in it (a field it names renamed).
        if (!element.Upload || !read || read->ControlType != field.ControlType) {
            element.Upload = nullptr;
            return;
        }
    } else if (!element.Upload || (read && read->ControlType != ControlUpload)) {
        // An upload read with the field is updated in the members the user
        // changed; a new one (or one of a field that was no upload) is
        // written whole.
        read = nullptr;
    }
    if (!element.Upload)
        element.Upload = soap_new__ov__Upload(m_soap);
    _ov__Upload& upload = *element.Upload;
    if (!Untouched(read, field, &CFieldItem::ContentField))
        upload.ContentField = WString(field.ContentField);
    if (!Untouched(read, field, &CFieldItem::FileExt))
        upload.FileExt = WString(field.FileExt);
    if (!read || read->GetDocumentMaxSize() != field.GetDocumentMaxSize())
        upload.MaxSize = NewValue(m_soap, soap_new_unsignedInt, field.GetDocumentMaxSize());
    if (!Untouched(read, field, &CFieldItem::MimeTypeField))
        upload.MimeTypeField = field.MimeTypeField.str();
    if (!Untouched(read, field, &CFieldItem::ServerPathField))
        upload.ServerPathField = field.ServerPathField.str();
    if (!Untouched(read, field, &CFieldItem::SizeField))
        upload.SizeField = field.SizeField.str();
    // A storage the user left as read stays as stored, also one of a kind
    // the model does not hold. A storage of the kind read is updated in
    // place; another kind takes its place only when the user chooses it.
    if (Untouched(read, field, &CFieldItem::UploadToDisk, &CFieldItem::UploadToDatabase, &CFieldItem::UploadPath,
                  &CFieldItem::VirtualPath, &CFieldItem::BrowserCache, &CFieldItem::UploadContext,
                  &CFieldItem::ShowFileName))
        return;
    if (!Untouched(read, field, &CFieldItem::UploadToDisk, &CFieldItem::UploadToDatabase))
        read = nullptr;
    if (field.UploadToDisk) {
        _ov__FileUploadProcessor& folder =
            *StorageOfKind(m_soap, upload, kStorageFolder, &StorageChoice::FileUploadProcessor,
                           soap_new__ov__FileUploadProcessor, read);
        if (!Untouched(read, field, &CFieldItem::UploadPath))
            folder.UploadPath = WString(field.UploadPath);
        if (!Untouched(read, field, &CFieldItem::VirtualPath))
            folder.VirtualPath = WString(field.VirtualPath);
    } else if (field.UploadToDatabase) {
        _ov__DbUploadProcessor& database = *StorageOfKind(
            m_soap, upload, kStorageDatabase, &StorageChoice::DbUploadProcessor, soap_new__ov__DbUploadProcessor, read);
        if (!Untouched(read, field, &CFieldItem::BrowserCache))
            database.CacheFile = NewBool(m_soap, field.BrowserCache);
        if (!Untouched(read, field, &CFieldItem::UploadContext))
            database.Context = WString(field.UploadContext);
        if (!Untouched(read, field, &CFieldItem::ShowFileName))
            database.OutputFileName = NewBool(m_soap, field.ShowFileName);
    }
}

// ---------------------------------------------------------------------------
// Displays, document to model

void CDataXml::ReadDisplay(ov__FieldDisplayType& element, CDispay& display)
{
    display.LinkKind = 0;
    DisplayGroup group = GroupOf(element);
    if (_ov__ListRefDisplay* listRef = ListRefOf(group)) {
        display.LinkKind = 1;
        if (listRef->Mode)
            display.OpenMode = *listRef->Mode;
        display.DialogHeight = TextOr(listRef->DialogHeight, kAbsentDialogSize);
        display.DialogWidth = TextOr(listRef->DialogWidth, kAbsentDialogSize);
        group = GroupOf(*listRef);
    }
    if (*group.link) {
        ReadLinkDisplay(**group.link, display);
        // A link display needs a kind of its own: an automatic display with
        // a link is written as a plain one with the automatic display beside.
        if (display.DisplayType == DisplayNormal && *group.autoDisplay && *group.selector <= 0)
            display.DisplayType = DisplayAuto;
    } else {
        ReadDisplayKind(group, display);
    }
}

void CDataXml::ReadDisplayKind(const DisplayGroup& group, CDispay& display)
{
    const int kind = std::max(*group.selector, 0);
    const _ov__union_FieldDisplayType& choice = *group.choice;
    display.DisplayType = kind;
    switch (kind) {
    case DisplayStatic:
        if (choice.StaticDisplay && choice.StaticDisplay->EscapeString)
            display.EscapeString = *choice.StaticDisplay->EscapeString;
        break;
    case DisplayNormal:
        if (choice.NormalDisplay && choice.NormalDisplay->EscapeString)
            display.EscapeString = *choice.NormalDisplay->EscapeString;
        break;
    case DisplayDouble:
        if (!choice.DoubleDisplay || !choice.DoubleDisplay->Format)
            break;
        if (DevicesForm::IsIntegerDataType(m_nCurrentDataType))
            display.IntegerFormat = *choice.DoubleDisplay->Format;
        else
            display.DecimalFormat = *choice.DoubleDisplay->Format;
        break;
    case DisplayDateTime:
        if (choice.DateTimeDisplay && choice.DateTimeDisplay->Format)
            display.DateTimeFormat = *choice.DateTimeDisplay->Format;
        break;
    case DisplayTime:
        if (choice.TimeDisplay && choice.TimeDisplay->Format)
            display.TimeFormat = *choice.TimeDisplay->Format;
        break;
    case DisplayDate:
        if (choice.DateDisplay && choice.DateDisplay->Format)
            display.DateFormat = *choice.DateDisplay->Format;
        break;
    case DisplayAbbr:
        if (!choice.AbbrDisplay)
            break;
        if (choice.AbbrDisplay->AbbrString)
            display.AbbrString = *choice.AbbrDisplay->AbbrString;
        if (choice.AbbrDisplay->DisplayMode)
            display.AbbrMode = *choice.AbbrDisplay->DisplayMode;
        if (choice.AbbrDisplay->EndLength)
            display.AbbrEndLength = static_cast<int>(std::min<unsigned>(*choice.AbbrDisplay->EndLength, INT_MAX));
        if (choice.AbbrDisplay->MaxLength)
            display.AbbrMaxLength = static_cast<int>(std::min<unsigned>(*choice.AbbrDisplay->MaxLength, INT_MAX));
        break;
    case DisplayChecked:
        if (choice.CheckedDisplay && choice.CheckedDisplay->CheckValue)
            display.CheckValue = *choice.CheckedDisplay->CheckValue;
        if (choice.CheckedDisplay && choice.CheckedDisplay->UncheckValue)
            display.UncheckValue = *choice.CheckedDisplay->UncheckValue;
        break;
    case DisplayMask: {
        const _ov__MaskDisplay* mask = choice.MaskDisplay;
        if (!mask)
            break;
        auto number = [](const unsigned* value, int& target) {
            if (value)
                target = static_cast<int>(std::min<unsigned>(*value, INT_MAX));
        };
        if (mask->DisplayMode)
            display.MaskMode = *mask->DisplayMode;
        number(mask->EndLength, display.MaskEndLength);
        number(mask->FixLength, display.MaskFixLength);
        number(mask->HeadLength, display.MaskHeadLength);
        if (mask->MaskChar)
            display.MaskChar = *mask->MaskChar;
        break;
    }
    case DisplayHttp:
        if (choice.HttpDisplay && choice.HttpDisplay->Target)
            display.HttpTarget = *choice.HttpDisplay->Target;
        break;
    case DisplayUploadImg:
        if (choice.UploadImgDisplay && choice.UploadImgDisplay->Class)
            display.ImageClass = *choice.UploadImgDisplay->Class;
        if (choice.UploadImgDisplay && choice.UploadImgDisplay->Style)
            display.ImageStyle = *choice.UploadImgDisplay->Style;
        break;
    default:
        break;
    }
}

void CDataXml::ReadLinkDisplay(_ov__LinkDisplay& link, CDispay& display)
{
    ReadDisplayKind(GroupOf(link), display);
    for (int i = 0; i < link.__size_LinkDisplay_ && link.__union_LinkDisplay_; ++i)
        ReadDecoration(link.__union_LinkDisplay_[i], display);
}

void CDataXml::ReadDecoration(const __ov__union_LinkDisplay_& entry, CDispay& display)
{
    const _ov__union_LinkDisplay_& item = entry.union_Decoration;
    switch (entry.__union_Decoration) {
    case DecorationHref: {
        if (!item.HrefDisplay)
            return;
        display.LinkKind = 2;
        display.LinkSetting = CustomUrlSetting();
        display.LinkSetting.m_nLinkKind = DevicesForm::LinkToCustomUrl;
        display.LinkSetting.m_Content.Text = item.HrefDisplay->__item;
        if (item.HrefDisplay->Base)
            display.HrefBase = *item.HrefDisplay->Base;
        if (item.HrefDisplay->Target)
            display.HrefTarget = *item.HrefDisplay->Target;
        return;
    }
    case DecorationHtmlColor:
        if (item.HtmlColorDisplay)
            display.Color = item.HtmlColorDisplay->Color;
        return;
    case DecorationFontStyle:
        if (!item.HtmlFontStyleDisplay)
            return;
        switch (item.HtmlFontStyleDisplay->Style) {
        case ov__HtmlFontStyleDisplay_Style__Bold:
            display.Bold = true;
            break;
        case ov__HtmlFontStyleDisplay_Style__Italic:
            display.Italic = true;
            break;
        case ov__HtmlFontStyleDisplay_Style__Strikeout:
            display.StrikeOut = true;
            break;
        case ov__HtmlFontStyleDisplay_Style__Underline:
            display.Underline = true;
            break;
        }
        return;
    case DecorationHtmlClass:
        if (!item.HtmlClassDisplay)
            return;
        if (item.HtmlClassDisplay->Class)
            display.CssClass = *item.HtmlClassDisplay->Class;
        display.ElementType = ElementTypeOf(*item.HtmlClassDisplay);
        if (item.HtmlClassDisplay->Style)
            display.CssStyle = *item.HtmlClassDisplay->Style;
        return;
    case DecorationFormat:
        display.FormatExpression = ReadJuelConfigItem(item.FormatDisplay);
        return;
    case DecorationAppendHint:
        if (!item.AppendHintDisplay)
            return;
        if (item.AppendHintDisplay->Position)
            display.HintPosition = *item.AppendHintDisplay->Position;
        if (item.AppendHintDisplay->Seperator)
            display.Seperator = *item.AppendHintDisplay->Seperator;
        return;
    case DecorationKnHref: {
        if (!item.KnHrefDisplay)
            return;
        const _ov__KnHrefDisplay_KnContent& content = item.KnHrefDisplay->KnContent;
        display.LinkKind = 2;
        ReadLinkTarget(item.KnHrefDisplay->Base, item.KnHrefDisplay->Target, display);
        CustomUrlSetting& setting = display.LinkSetting = CustomUrlSetting();
        setting.m_nLinkKind = DevicesForm::LinkToForm;
        setting.m_strFormFile = content.FileName;
        setting.m_strFormTitle = ReadNameText(setting.m_strFormFile);
        setting.m_strStyle = content.Style;
        setting.m_vecFormParams.clear();
        for (int i = 0; i < content.__size_KnContent_sequence && content.__KnContent_sequence; ++i) {
            const ov__KnParameterType* parameter = content.__KnContent_sequence[i].Parameter;
            if (parameter)
                setting.m_vecFormParams.emplace_back(parameter->Name, true, true, parameter->__item);
        }
        return;
    }
    case DecorationKnReportHref: {
        if (!item.KnReportHrefDisplay)
            return;
        const _ov__KnReportHrefDisplay_ReportContent& content = item.KnReportHrefDisplay->ReportContent;
        display.LinkKind = 2;
        ReadLinkTarget(item.KnReportHrefDisplay->Base, item.KnReportHrefDisplay->Target, display);
        CustomUrlSetting& setting = display.LinkSetting = CustomUrlSetting();
        setting.m_nLinkKind = DevicesForm::LinkToReport;
        setting.m_strReportFile = content.FileName;
        setting.m_strReportTitle = ReadNameText(setting.m_strReportFile);
        if (content.ShowParamPanel)
            setting.m_bShowParamPanel = *content.ShowParamPanel;
        if (content.DirectMakeReport)
            setting.m_bDirectMakeReport = *content.DirectMakeReport;
        if (content.ShowToolbar)
            setting.m_bShowToolbar = *content.ShowToolbar;
        const auto& mode = content.WriteMode;
        if (mode.ReportMode)
            setting.m_nReportMode = DecimalOrZero(*mode.ReportMode);
        if (mode.SubmitType)
            setting.m_nSubmitType = DecimalOrZero(*mode.SubmitType);
        if (mode.AutoRefresh)
            setting.m_bAutoRefresh = *mode.AutoRefresh == L"true";
        if (mode.SubmitVerify)
            setting.m_bSubmitVerify = *mode.SubmitVerify == L"true";
        if (mode.ReportMode || mode.SubmitType || mode.AutoRefresh || mode.SubmitVerify)
            setting.m_nWriteMode = 1;
        setting.m_vecReportParams.clear();
        const auto* parameters = content.Parameters;
        for (int i = 0; parameters && parameters->__Parameters_sequence && i < parameters->__size_Parameters_sequence;
             ++i) {
            const auto* parameter = parameters->__Parameters_sequence[i].Parameter;
            if (!parameter)
                continue;
            const bool shown = !parameter->Display || *parameter->Display == L"true";
            const bool enabled = !parameter->Enable || *parameter->Enable == L"true";
            setting.m_vecReportParams.emplace_back(parameter->Name, shown, enabled, parameter->__item);
        }
        return;
    }
    default:
        return;
    }
}
