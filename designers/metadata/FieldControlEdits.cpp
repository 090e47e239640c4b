/*
 * Turns choices about a field's control into changes on the form model's CFieldItem, and into
 * texts and lookups for the dialogs. The functions keep no state of their own: the field, the
 * detour records and the hint changes are passed in, while host names and the document come
 * through GetDataXmlContext and GetDataXml. A hint choice runs from ApplyHintKindChoice through
 * ChooseHintKind and is then recorded with the hint before and after it. The lookups at the end
 * build on one another: CurrentFieldAsRead uses FieldAsReadOf, which needs ElementOfField to tie a
 * form field to its document element.
 */
#include "designers/metadata/FieldControlEdits.h"

#include <algorithm>
#include <climits>

#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldMemberOwners.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "designers/metadata/QuerySettingsEdits.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using DevicesForm::CFieldItem;

std::vector<int> ControlKindsForDataType(int dataType)
{
    using namespace DevicesForm;
    switch (dataType) {
    case DataTypeBinary:
    case DataTypeBlob:
        return {KindUpload, KindLabel};
    case DataTypeDate:
        return {KindDate, KindLabel, KindHidden};
    case DataTypeDateTime:
        return {KindDateTime, KindLabel, KindHidden};
    case DataTypeDouble:
    case DataTypeMoney:
        return {KindText, KindLabel, KindHidden};
    case DataTypeDecimal:
    case DataTypeLong:
    case DataTypeBit:
    case DataTypeShort:
    case DataTypeByte:
    case DataTypeInt:
        return {KindText, KindLabel, KindCombo, KindCheckBox, KindEasySearch, KindRadioGroup, KindHidden};
    case DataTypeText:
        return {KindText,
                KindLabel,
                KindCombo,
                KindCheckBox,
                KindPassword,
                KindEasySearch,
                KindMultipleEasySearch,
                KindCheckBoxList,
                KindRichText,
                KindTextArea,
                KindRadioGroup,
                KindHidden};
    case DataTypeString:
        return {KindText,
                KindLabel,
                KindCombo,
                KindCheckBox,
                KindPassword,
                KindEasySearch,
                KindMultipleEasySearch,
                KindCheckBoxList,
                KindRichText,
                KindTextArea,
                KindRadioGroup,
                KindUpload,
                KindHidden};
    case DataTypeGuid:
        return {KindHidden, KindLabel};
    // A type without a case of its own gets the kinds from KindText (0) through KindUpload (16) in
    // code order. That includes KindTime and KindListBox, which no case above offers; KindCustom
    // (17) lies past the loop's end.
    default: {
        std::vector<int> all;
        for (int kind = KindText; kind <= KindUpload; ++kind)
            all.push_back(kind);
        return all;
    }
    }
}

bool TakesCodeTable(int kind)
{
    return kind == KindCombo || kind == KindCheckBoxList || kind == KindRadioGroup;
}

bool TakesEasySearch(int kind)
{
    return kind == KindEasySearch || kind == KindMultipleEasySearch;
}

void ApplyControlKindChoice(CFieldItem& field, int previousKind, int kind)
{
    if (field.QueryMode == QueryNone)
        return;
    // Both tests run, and the hidden one comes last so that it wins: hidden to text gives
    // QueryAndList, text to hidden gives QueryOnly, and a change between two visible kinds leaves
    // the mode alone.
    if (previousKind == KindHidden)
        field.QueryMode = QueryAndList;
    if (kind == KindHidden)
        field.QueryMode = QueryOnly;
}

int QueryModeFromRead(int readMode, int readKind, int kind)
{
    // A scratch field carries the mode through ApplyControlKindChoice, so the rule stays in one
    // place. Equal kinds must skip the call: hidden to hidden would turn a stored QueryAndList
    // into QueryOnly.
    CFieldItem field;
    field.QueryMode = readMode;
    if (kind != readKind)
        ApplyControlKindChoice(field, readKind, kind);
    return field.QueryMode;
}

HintSetting HintOf(const CFieldItem& field)
{
    return {field.HintKind, field.Hint, field.HintPosition, field.PlaceHolder};
}

// Writes the same four members HintOf reads; a member added to HintSetting has to go into both, or
// a hint given back would lose it.
void SetHint(CFieldItem& field, const HintSetting& hint)
{
    field.HintKind = hint.kind;
    field.Hint = hint.hint;
    field.HintPosition = hint.position;
    field.PlaceHolder = hint.placeHolder;
}

DetourTable<HintSetting> HintKindDetourMembers()
{
    // The kind is not listed, because ChooseHintKind sets it itself after the members are given
    // back.
    static const DetourMember<HintSetting> members[] = {DetourMemberOf<&HintSetting::hint>(),
                                                        DetourMemberOf<&HintSetting::position>(),
                                                        DetourMemberOf<&HintSetting::placeHolder>()};
    return members;
}

namespace {

// Tries three sources in turn: the run's record of the chosen kind, then the hint as shown or as
// read, and last a plain change of kind. True means the kind was set back, false that the caller
// has a newly chosen kind to complete.
bool ChooseHintKind(CFieldItem& field, const HintSetting& shown, int kind, const CFieldItem* read,
                    HintKindChanges& changes, const DetourRecords<HintSetting>* detours)
{
    // A kind the run left gives back each member that still holds what
    // leaving the kind set it to.
    if (detours && detours->RecordOf(detours->KeyOf(kind))) {
        // Starting from the present hint lets a member that was changed since keep its value, as
        // GiveBack replaces just those still holding what leaving the kind set.
        HintSetting target = HintOf(field);
        detours->GiveBack(detours->KeyOf(kind), target, HintKindDetourMembers());
        target.kind = kind;
        SetHintKindBack(field, target, true, changes);
        return true;
    }
    // The shown kind goes before the read one. With kind 1 shown and 2 read, choosing 2 takes the
    // hint as read, while choosing 1 takes the one shown.
    const bool toRead = kind != shown.kind && read && kind == read->HintKind;
    if (kind == shown.kind || toRead) {
        SetHintKindBack(field, toRead ? HintOf(*read) : shown, toRead, changes);
        return true;
    }
    ChangeHintKind(field, kind, changes);
    return false;
}

} // namespace

bool ApplyHintKindChoice(CFieldItem& field, const HintSetting& shown, int kind, const CFieldItem* read,
                         HintKindChanges& changes, DetourRecords<HintSetting>* detours)
{
    // Copied before the choice rewrites the field: the record is filed under the kind being left
    // and needs both the hint it held and the hint that replaced it.
    const HintSetting before = HintOf(field);
    const bool back = ChooseHintKind(field, shown, kind, read, changes, detours);
    if (detours)
        detours->Take(detours->KeyOf(before.kind), before, HintOf(field));
    return back;
}

void KeepHintKindLeft(DetourRecords<HintSetting>* detours, int leftKind, const CFieldItem& field)
{
    if (!detours)
        return;
    const CString key = detours->KeyOf(leftKind);
    if (const auto* record = detours->RecordOf(key)) {
        // The held hint is copied out first, since `record` points into the records Take then
        // changes. It is passed back as it was; what leaving the kind set is all that is renewed.
        const HintSetting held = record->held;
        detours->Take(key, held, HintOf(field));
    }
}

ControlSettingsDialog ControlSettingsDialogFor(int kind)
{
    switch (kind) {
    case KindText:
    case KindDate:
    case KindDateTime:
    case KindTime:
    case KindPassword:
        return ControlSettingsDialog::Hint;
    case KindLabel:
        return ControlSettingsDialog::Label;
    case KindCombo:
        return ControlSettingsDialog::Combo;
    case KindCheckBox:
        return ControlSettingsDialog::CheckBox;
    case KindEasySearch:
    case KindMultipleEasySearch:
        return ControlSettingsDialog::EasySearch;
    case KindCheckBoxList:
    case KindRichText:
    case KindRadioGroup:
    case KindTextArea:
        return ControlSettingsDialog::ReadOnly;
    case KindUpload:
        return ControlSettingsDialog::Upload;
    // KindListBox, KindHidden and KindCustom end here, as does a code outside the enum.
    default:
        return ControlSettingsDialog::None;
    }
}

namespace {

template <class Describe> CString JoinPairs(const DevicesForm::TextPairList& pairs, Describe describe)
{
    CString text;
    for (const DevicesForm::TextPair& pair : pairs) {
        // Both callers put a "-" into each pair's text, so a text that is not empty means a pair
        // came before: (a,b) and (c,d) give "a-b,c-d".
        if (!text.IsEmpty())
            text += L",";
        text += describe(pair);
    }
    return text;
}

} // namespace

CString CodeTablePairsText(const DevicesForm::TextPairList& pairs)
{
    return JoinPairs(pairs, [](const DevicesForm::TextPair& pair) { return pair.first + L"-" + pair.second; });
}

CString EasySearchPairsText(const DevicesForm::TextPairList& pairs, const CDataXmlContext& context)
{
    return JoinPairs(pairs, [&](const DevicesForm::TextPair& pair) {
        // The pair is turned round compared with CodeTablePairsText: the second member comes
        // first, and the first is looked up as a nick name.
        return pair.second + L"-" + CString(context.DisplayNameFromNickName(pair.first.str()));
    });
}

CString CheckValuesProblem(const CString& checked, const CString& unchecked)
{
    // Emptiness is tested before equality, so two empty values are reported as a missing checked
    // value and not as equal ones.
    if (checked.IsEmpty())
        return L"选中值不能为空。";
    if (unchecked.IsEmpty())
        return L"非选中值不能为空。";
    if (checked == unchecked)
        return L"选中值与非选中值不能相同。";
    return CString();
}

CString UploadVirtualPath(const CString& path)
{
    return path.IsEmpty() ? CString() : CString(L"`/") + path;
}

unsigned long long LeadingDigits(const CString& text, unsigned long long largest)
{
    unsigned long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (c < L'0' || c > L'9')
            break;
        // Capping at every digit keeps a long text from growing past `largest`: with 100, "1234"
        // goes 1, 12, 100, 100. `largest` itself must leave room for ten times its value plus 9. A
        // sign or a leading blank stops the loop at once and gives 0.
        value = std::min<unsigned long long>(value * 10 + static_cast<unsigned>(c - L'0'), largest);
    }
    return value;
}

int LeadingDecimal(const CString& text)
{
    // The INT_MAX cap is what makes the narrowing cast lossless.
    return static_cast<int>(LeadingDigits(text, INT_MAX));
}

CString UploadFieldCaption(const OVDataXml::_ov__Field& field)
{
    const CString caption = PlainDisplayName(field);
    return HasPlainDisplayName(field) && !caption.IsEmpty() ? caption : CString(NamingNickName(field));
}

bool HasRepeatedText(const std::vector<CString>& texts)
{
    // Compares each pair once; two empty texts count as equal, so a caller that allows blanks has
    // to leave them out.
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i] == texts[j])
                return true;
        }
    }
    return false;
}

CString HostObjectName(const CString& id)
{
    // Needs an existing context, as the pointer is used unchecked. The callback's result is not
    // looked at: `name` is returned as the callback left it.
    const CDataXmlContext& context = *GetDataXmlContext();
    CString name;
    if (!id.IsEmpty() && context.m_pfnGetObjectName)
        context.m_pfnGetObjectName(context.m_pHostContext, id, name);
    return name;
}

bool PickHostObject(CWnd* owner, int kindMask, const CString& currentId, CString& id, CString& name, CString& extra)
{
    const CDataXmlContext& context = *GetDataXmlContext();
    if (!context.m_pfnPickObject)
        return false;
    return context.m_pfnPickObject(owner, context.m_pHostContext, kindMask, currentId, id, name, extra);
}

DevicesForm::CFieldItem* CurrentFieldOf(DevicesForm::CDevicesForm* form)
{
    return form ? form->m_MainTable.m_Meta.GetCurrentField() : nullptr;
}

const OVDataXml::_ov__Field* ElementOfField(const DevicesForm::CDevicesForm* form, const CFieldItem* field)
{
    if (!form || !field || !GetDataXmlContext())
        return nullptr;
    const auto& fields = form->m_MainTable.m_Meta.m_vecFields;
    const OVDataXml::_ov__Table* table = GetDataXmlContext()->GetTable();
    // `field` must point into this form's own list; a separate copy of the item falls outside the
    // range and gives null. Equal sizes make the index valid in the table too.
    if (!table || fields.empty() || field < &fields.front() || field > &fields.back() ||
        table->Field.size() != fields.size())
        return nullptr;
    // The document lists its fields in the form's order: the element at the
    // field's place is the field, whatever either is named now. A form that
    // is not the document's has another field there: one that agrees with
    // it neither in name nor in identifier, nor is the field the designer
    // edits.
    const size_t index = static_cast<size_t>(field - &fields.front());
    const OVDataXml::_ov__Field* element = table->Field[index];
    if (!element)
        return nullptr;
    // One agreement is enough: a field renamed from A to B still matches by its identifier, and
    // with both changed the current field still matches as the designer's current element.
    const bool same =
        element->FieldName == field->Name.str() || element->NickName == field->NickName.str() ||
        (field == form->m_MainTable.m_Meta.GetCurrentField() && element == GetDataXmlContext()->FindCurrentField());
    return same ? element : nullptr;
}

const CFieldItem* FieldAsReadOf(const DevicesForm::CDevicesForm* form, const CFieldItem* field)
{
    CDataXml* document = GetDataXml();
    const OVDataXml::_ov__Field* element = ElementOfField(form, field);
    if (!document || !element || !document->StoredField(*element))
        return nullptr;
    // A found element proves that `form` is set and `field` lies in its list, so the subtraction
    // gives a valid position.
    return document->FieldAsRead(static_cast<size_t>(field - &form->m_MainTable.m_Meta.m_vecFields.front()));
}

const CFieldItem* CurrentFieldAsRead(DevicesForm::CDevicesForm* form)
{
    return FieldAsReadOf(form, CurrentFieldOf(form));
}
