/*
 * Supports edits to a field's type, length and names, and carries a changed identifier to the
 * places that refer to it. A rename enters through RenameNickNameReferences, which walks the
 * document table and the form model separately, so either may be null. Both walks end in the small
 * Rename overloads, which replace on exact equality only. Refused identifiers are tracked by the
 * shared data document: NamingNickName reads the accepted one, and AcceptHeldNickNames later moves
 * the references over in two passes. The uniqueness checks only answer and change nothing.
 */
#include "designers/metadata/GeneralFieldEdits.h"

#include <cwchar>
#include <vector>

#include "OVDataXmlH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/FieldChecks.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "model/TableMeta.h"

using namespace OVDataXml;

namespace {

// The order here is the order of the list. The code is an index into kDataTypeNames: the first
// entry has code 6, which is "string" there.
const DataTypeChoice kDataTypeChoices[kDataTypeChoiceCount] = {
    {IDS_DATATYPE_STRING, 6},    {IDS_DATATYPE_TEXT, 4},   {IDS_DATATYPE_INT, 15},    {IDS_DATATYPE_LONG, 5},
    {IDS_DATATYPE_SHORT, 9},     {IDS_DATATYPE_DOUBLE, 3}, {IDS_DATATYPE_DECIMAL, 2}, {IDS_DATATYPE_DATE, 1},
    {IDS_DATATYPE_DATETIME, 12}, {IDS_DATATYPE_MONEY, 11},
};

// Indexed by data type code, so entries must keep their places: code 7 gives "Guid" and code 16
// the last name.
const wchar_t* const kDataTypeNames[] = {L"binary",   L"Date", L"Decimal", L"double", L"text",     L"long",
                                         L"string",   L"Guid", L"bit",     L"short",  L"xml",      L"money",
                                         L"DateTime", L"blob", L"byte",    L"int",    L"Geography"};

// The key is a predicate that tells whether a field carries the wanted text. The current field is
// left out by address, so it never clashes with itself; a null current compares against all
// fields. Null entries in the table are skipped.
template <class Key> bool IsUniqueAmongOthers(const _ov__Table* table, const _ov__Field* current, Key key)
{
    if (!table || table->Field.empty())
        return false;
    for (const _ov__Field* field : table->Field) {
        if (field && field != current && key(*field))
            return false;
    }
    return true;
}

void Rename(std::wstring& value, const std::wstring& from, const std::wstring& to)
{
    if (value == from)
        value = to;
}

// Overload for optional members: a null pointer means the member is absent, and it stays absent.
void Rename(std::wstring* value, const std::wstring& from, const std::wstring& to)
{
    if (value)
        Rename(*value, from, to);
}

void Rename(CString& value, const std::wstring& from, const std::wstring& to)
{
    if (value.str() == from)
        value = CString(to);
}

// Each comma-separated entry equal to `from` becomes `to`; the others stay
// as they are, empty entries included.
std::wstring RenameListEntries(const std::wstring& list, const std::wstring& from, const std::wstring& to)
{
    std::wstring result;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(L',', start);
        // Entries are compared whole and without trimming: renaming B to X in "A,B,,BC" gives
        // "A,X,,BC".
        std::wstring entry = list.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        Rename(entry, from, to);
        result += entry;
        // The last entry has no comma after it, so the loop ends here; an empty list makes one
        // pass and comes back empty.
        if (comma == std::wstring::npos)
            return result;
        result += L',';
        start = comma + 1;
    }
}

void RenameInDecoder(ov__DecoderType* decoder, const std::wstring& from, const std::wstring& to)
{
    if (!decoder)
        return;
    for (_ov__DecoderType_AdditionInfo& info : decoder->AdditionInfo)
        Rename(info.DataNickName, from, to);
}

void RenameInField(_ov__Field& field, const std::wstring& from, const std::wstring& to)
{
    // The union holds one member at a time, so its tag must be tested before the pointer is read.
    if (field.__union_Field == SOAP_UNION_OVDataXml__ov__union_Field_CodeTable)
        RenameInDecoder(field.union_Field.CodeTable, from, to);
    if (field.__union_Field == SOAP_UNION_OVDataXml__ov__union_Field_EasySearch && field.union_Field.EasySearch) {
        // An EasySearch is also a decoder, so its AdditionInfo entries go through the shared
        // helper before its own RefValue pairs are handled.
        RenameInDecoder(field.union_Field.EasySearch, from, to);
        for (_ov__EasySearch_RefValue& ref : field.union_Field.EasySearch->RefValue)
            Rename(ref.Field, from, to);
    }
    if (field.Constraints)
        RenameInConstraints(*field.Constraints, from, to);
}

void RenameInTable(_ov__Table& table, const std::wstring& from, const std::wstring& to)
{
    Rename(table.NameField, from, to);
    if (table.FakeDeleteInfo)
        Rename(table.FakeDeleteInfo->FieldName, from, to);
    if (ov__DbTreeType* tree = table.Tree) {
        Rename(tree->IdField, from, to);
        Rename(tree->ParentIdField, from, to);
        Rename(tree->NameField, from, to);
        Rename(tree->LeafField, from, to);
        Rename(tree->LayerField, from, to);
    }
    for (_ov__Field* field : table.Field) {
        if (field)
            RenameInField(*field, from, to);
    }
}

// Changes references only. The NickName of the model's field is left alone, and
// AcceptHeldNickNames relies on that when it looks a field up by its old identifier.
void RenameInModel(DevicesForm::CTableMeta& meta, const std::wstring& from, const std::wstring& to)
{
    for (DevicesForm::CFieldItem& field : meta.m_vecFields) {
        for (DevicesForm::TextPair& pair : field.AdditionInfo)
            Rename(pair.first, from, to);
        for (DevicesForm::TextPair& pair : field.RefValue)
            Rename(pair.first, from, to);
        Rename(field.ServerPathField, from, to);
        Rename(field.ContentField, from, to);
        Rename(field.MimeTypeField, from, to);
        Rename(field.SizeField, from, to);
    }
}

} // namespace

void RenameInConstraints(ov__ConstraintsType& rules, const std::wstring& from, const std::wstring& to)
{
    // Tested here as well as in RenameNickNameReferences because this function can be called
    // directly; an empty `from` would otherwise match the blank entries of a list.
    if (from.empty() || to.empty() || from == to)
        return;
    if (rules.DateAfter)
        Rename(rules.DateAfter->BeforeNickName, from, to);
    if (rules.NumberAfter)
        Rename(rules.NumberAfter->BeforeNickName, from, to);
    if (rules.NumberBefore)
        Rename(rules.NumberBefore->AfterNickName, from, to);
    if (rules.MultipleNotEmpty && rules.MultipleNotEmpty->OtherFields) {
        std::wstring& list = *rules.MultipleNotEmpty->OtherFields;
        list = RenameListEntries(list, from, to);
    }
}

const DataTypeChoice& DataTypeChoiceAt(int index)
{
    // The index is not checked: it must lie between 0 and kDataTypeChoiceCount - 1, so a caller
    // has to deal with a -1 from FindDataTypeChoice first.
    return kDataTypeChoices[index];
}

int FindDataTypeChoice(int code)
{
    for (int i = 0; i < kDataTypeChoiceCount; ++i) {
        if (kDataTypeChoices[i].code == code)
            return i;
    }
    return -1;
}

CString DataTypeValueName(int code)
{
    constexpr int count = static_cast<int>(sizeof(kDataTypeNames) / sizeof(kDataTypeNames[0]));
    if (code < 0 || code >= count)
        return CString();
    return CString(kDataTypeNames[code]);
}

unsigned InputLengthFromText(const CString& text, bool& clamped)
{
    clamped = false;
    const std::wstring& digits = text.str();
    if (digits.empty())
        return 0;
    // Read wide enough that any typed value above the limit is seen as such;
    // strtoll saturates on overflow.
    const long long value = std::wcstoll(digits.c_str(), nullptr, 10);
    if (value > static_cast<long long>(kMaxInputLength)) {
        clamped = true;
        return kMaxInputLength;
    }
    // Parsing stops at the first character that is not a digit, so "12abc" gives 12 and text with
    // no leading number gives 0. A negative number is raised to 0 before the cast, which would
    // otherwise wrap it to a huge length.
    return value < 0 ? 0u : static_cast<unsigned>(value);
}

bool HasPlainDisplayName(const _ov__Field& field)
{
    return FieldDisplayTextOf(field) != nullptr;
}

CString PlainDisplayName(const _ov__Field& field)
{
    const wchar_t* text = FieldDisplayTextOf(field);
    return text ? CString(text) : CString();
}

bool IsFieldNameUnique(const _ov__Table* table, const _ov__Field* current, const std::wstring& text)
{
    return IsUniqueAmongOthers(table, current, [&](const _ov__Field& field) { return field.FieldName == text; });
}

bool IsNickNameUnique(const _ov__Table* table, const _ov__Field* current, const std::wstring& text)
{
    return IsUniqueAmongOthers(table, current, [&](const _ov__Field& field) { return field.NickName == text; });
}

bool IsDisplayNameTaken(const _ov__Table* table, const _ov__Field* current, const std::wstring& text)
{
    if (!table)
        return false;
    for (const _ov__Field* field : table->Field) {
        // Fields without a plain caption are skipped first, because PlainDisplayName returns an
        // empty text for them and an empty `text` would then count as taken.
        if (field && field != current && HasPlainDisplayName(*field) && PlainDisplayName(*field).str() == text)
            return true;
    }
    return false;
}

void RenameNickNameReferences(struct soap* /*ctx*/, _ov__Table* table, DevicesForm::CTableMeta* meta,
                              const std::wstring& from, const std::wstring& to)
{
    if (from.empty() || to.empty() || from == to)
        return;
    if (table)
        RenameInTable(*table, from, to);
    if (meta)
        RenameInModel(*meta, from, to);
}

std::wstring NamingNickName(const _ov__Field& field)
{
    const std::wstring* accepted = GetDataXml()->AcceptedNickName(field);
    return accepted ? *accepted : field.NickName;
}

void AcceptHeldNickNames(struct soap* ctx, _ov__Table* table, DevicesForm::CTableMeta* meta)
{
    if (!table)
        return;
    CDataXml& document = *GetDataXml();
    struct Held {
        _ov__Field* field;
        size_t position;
        std::wstring from;
        std::wstring to;
    };
    std::vector<Held> held;
    for (size_t i = 0; i < table->Field.size(); ++i) {
        _ov__Field* field = table->Field[i];
        const std::wstring* accepted = field ? document.AcceptedNickName(*field) : nullptr;
        if (!accepted)
            continue;
        // Both names are copied before the refused record is dropped, since the two passes below
        // still need the accepted one. The position counts null entries too, so it stays an index
        // into table->Field.
        held.push_back({field, i, *accepted, field->NickName});
        document.DropRefusedNickName(*field);
    }
    // Two fields may trade identifiers: every reference first leaves the
    // identifier it names, then takes the new one, so that none follows
    // both.
    auto passing = [](size_t i) { return L"\x01" + std::to_wstring(i); };
    // If one field goes from A to B and another from B to A, references to A become mark 0 and
    // those to B mark 1; the second loop then turns mark 0 into B and mark 1 into A. Direct
    // renaming would turn A into B and then both into A. The leading control character keeps the
    // marks apart from ordinary identifiers.
    for (size_t i = 0; i < held.size(); ++i) {
        RenameNickNameReferences(ctx, table, meta, held[i].from, passing(i));
        document.NoteRename(held[i].from, passing(i));
    }
    for (size_t i = 0; i < held.size(); ++i) {
        RenameNickNameReferences(ctx, table, meta, passing(i), held[i].to);
        document.NoteRename(passing(i), held[i].to);
        if (!meta)
            continue;
        auto& fields = meta->m_vecFields;
        // The model's record of the field: at its place, else by the
        // identifier the model knows it by.
        DevicesForm::CFieldItem* record = nullptr;
        // Equal counts are taken to mean that both lists run in the same order. Otherwise the
        // first model field with the old identifier is used, and if there is none the model gets
        // no new name.
        if (fields.size() == table->Field.size())
            record = &fields[held[i].position];
        for (size_t f = 0; !record && f < fields.size(); ++f) {
            if (fields[f].NickName.str() == held[i].from)
                record = &fields[f];
        }
        if (record)
            record->SetNickName(CString(held[i].to));
    }
}
