// The save path of the module document: the operator sets of the list pages
// and of the main table's detail page.
//
// An operator set the designer edits is built from the model on every save.
// What the model does not hold (operators of kinds the designer does not
// offer, an operator set or right of a kind it does not write) is kept from
// the tree, so that a document keeps it across any number of saves.

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "designers/common/DerivedKinds.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/OwnerReferences.h"
#include "designers/module/ModuleLoadParts.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/ModuleSaveSupport.h"
#include "designers/module/OperatorRules.h"
#include "model/DevicesForm.h"

#include "ModuleH.h"

using namespace Module;
using namespace ModuleSave;
using DevicesForm::CPageList;
using DevicesForm::CTable;
using DevicesForm::CustomUrlSetting;
using DevicesForm::NamedValue;

namespace {

using OperatorEntry = __ov__union_StandardOperators;

const wchar_t* BoolText(bool value)
{
    return value ? L"true" : L"false";
}

CString Decimal(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

// The operators a page writes from its model: the custom ones, and the
// first of each standard kind the page shows; any other entry of a standard
// set is kept as it was read. The detail page shows no insert and no delete
// operator.
bool IsModelledOperator(const _ov__StandardOperators& set, int index, bool detailPage)
{
    const int selector = set.__union_StandardOperators[index].__union_Operator;
    switch (selector) {
    case kOperatorCustom:
    case kOperatorKnVolume:
    case kOperatorKnVolumeReport:
        return true;
    case kOperatorInsert:
    case kOperatorDelete:
        if (detailPage)
            return false;
        break;
    case kOperatorUpdate:
        break;
    default:
        return false;
    }
    for (int i = 0; i < index; ++i)
        if (set.__union_StandardOperators[i].__union_Operator == selector)
            return false;
    return true;
}

// Builds the operator list of a standard set: the standard operators reuse
// the object of the first entry of their kind in the set read, a custom
// operator the object it was read from (so that what the model does not hold
// of them stays); an operator the user added is new.
class OperatorListWriter {
public:
    // `heldCustom`: the page's custom operators as the tree holds them, if any.
    OperatorListWriter(CModuleObject& object, struct soap* ctx, const _ov__StandardOperators* previous, bool detailPage,
                       const DevicesForm::CustomUrlSettingList* heldCustom)
        : m_object(object), m_ctx(ctx), m_previous(previous), m_detailPage(detailPage), m_heldCustom(heldCustom)
    {
        if (previous)
            m_taken.assign(static_cast<size_t>(std::max(previous->__size_StandardOperators, 0)), false);
    }

    // An insert or update operator. The operator read is updated in the
    // values the user changed: those of `held` (the operator as read, with
    // the open mode `heldIsDialog`), all of them for an operator he added.
    void Dialog(int selector, const CustomUrlSetting& setting, bool isDialog, const CustomUrlSetting* held,
                bool heldIsDialog)
    {
        auto* op = static_cast<ov__ov_USCOREov_USCOREDialogOperator*>(Previous(selector));
        const int readAt = op ? PreviousIndex(selector) : -1;
        if (!op) {
            op = soap_new_ov__ov_USCOREov_USCOREDialogOperator(m_ctx, -1);
            held = nullptr;
        }
        auto changed = [held](CString CustomUrlSetting::*member, const CustomUrlSetting& now) {
            return !held || held->*member != now.*member;
        };
        if (changed(&CustomUrlSetting::m_strCaption, setting))
            m_object.WriteMultiLanguage(op->Caption, setting.m_strCaption);
        if (changed(&CustomUrlSetting::m_strDialogHeight, setting))
            SetText(m_ctx, op->DialogHeight, setting.m_strDialogHeight);
        if (changed(&CustomUrlSetting::m_strDialogWidth, setting))
            SetText(m_ctx, op->DialogWidth, setting.m_strDialogWidth);
        if (!held || heldIsDialog != isDialog)
            SetValue(m_ctx, op->IsDialog, isDialog);
        if (changed(&CustomUrlSetting::m_strIconClass, setting))
            SetText(m_ctx, op->IconClass, setting.m_strIconClass);
        if (selector == kOperatorInsert)
            Add(selector, readAt).InsertOperator = op;
        else
            Add(selector, readAt).UpdateOperator = op;
    }

    // The delete operator, updated as Dialog updates the others.
    void Delete(const CustomUrlSetting& setting, const CustomUrlSetting* held)
    {
        auto* op = static_cast<_ov__DeleteOperator*>(Previous(kOperatorDelete));
        const int readAt = op ? PreviousIndex(kOperatorDelete) : -1;
        if (!op) {
            op = soap_new__ov__DeleteOperator(m_ctx, -1);
            held = nullptr;
        }
        if (!held || held->m_strCaption != setting.m_strCaption)
            m_object.WriteMultiLanguage(op->Caption, setting.m_strCaption);
        if (!held || held->m_strConfirm != setting.m_strConfirm)
            m_object.WriteMultiLanguage(op->ConfirmData, setting.m_strConfirm);
        Add(kOperatorDelete, readAt).DeleteOperator = op;
    }

    void Custom(const CustomUrlSetting& setting, bool detailPage);

    // A report operator's parameters: those read (`read`, as the model held
    // them `held`) updated, or new ones.
    _ov__KnVolumeReportOperator_ReportContent_Parameters*
    ReportParameters(const _ov__KnVolumeReportOperator_ReportContent_Parameters* read,
                     const DevicesForm::NamedValueList& values, const DevicesForm::NamedValueList* held);

    // The list into the set, with the entries read that the model does not
    // hold each in its place: right after the entry written for the last of
    // the model's entries read before it that is still written (first when
    // none is), so that an operator the user switched off or took out moves
    // none of them.
    void Finish(_ov__StandardOperators& set)
    {
        PlaceStandardOperatorsAsRead();
        std::vector<std::pair<size_t, OperatorEntry>> kept;
        if (m_previous) {
            size_t after = 0; // how many of the model's entries go before
            for (int i = 0; i < m_previous->__size_StandardOperators; ++i) {
                const OperatorEntry& entry = m_previous->__union_StandardOperators[i];
                if (IsModelledOperator(*m_previous, i, m_detailPage)) {
                    const auto written = std::find(m_readAt.begin(), m_readAt.end(), i);
                    if (written != m_readAt.end())
                        after = static_cast<size_t>(written - m_readAt.begin()) + 1;
                } else if (!SwitchedOff(entry.__union_Operator)) {
                    kept.emplace_back(after, entry);
                }
            }
        }
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<OperatorEntry> entries;
        auto next = kept.begin();
        for (size_t k = 0; k <= m_entries.size(); ++k) {
            for (; next != kept.end() && next->first == k; ++next)
                entries.push_back(next->second);
            // A custom operator's read position stays the one in the set
            // read: every save starts from it.
            if (k < m_entries.size())
                entries.push_back(m_entries[k]);
        }
        const int count = static_cast<int>(entries.size());
        set.__size_StandardOperators = count;
        set.__union_StandardOperators = count > 0 ? soap_new___ov__union_StandardOperators(m_ctx, count) : nullptr;
        for (int i = 0; i < count; ++i)
            set.__union_StandardOperators[i] = entries[i];
    }

private:
    static bool IsStandardOperator(int selector)
    {
        return selector == kOperatorInsert || selector == kOperatorUpdate || selector == kOperatorDelete;
    }

    // A standard operator of a kind the page writes that it no longer
    // writes (the user switched it off): a further entry of that kind read
    // goes with it, so that the document read again shows it off.
    bool SwitchedOff(int selector) const
    {
        if (!IsStandardOperator(selector) || (m_detailPage && selector != kOperatorUpdate))
            return false;
        return std::none_of(m_entries.begin(), m_entries.end(),
                            [selector](const OperatorEntry& entry) { return entry.__union_Operator == selector; });
    }

    // The model keeps no place for the standard operators among the custom
    // ones: each read stays where it was read, after as many of the custom
    // operators read before it as the list still holds; one the user added
    // goes first. The custom operators keep the model's order.
    void PlaceStandardOperatorsAsRead()
    {
        if (!m_previous)
            return;
        std::vector<size_t> customs;
        std::vector<std::pair<size_t, size_t>> standards; // (customs before it, entry)
        for (size_t k = 0; k < m_entries.size(); ++k) {
            const int selector = m_entries[k].__union_Operator;
            if (!IsStandardOperator(selector)) {
                customs.push_back(k);
                continue;
            }
            const int at = PreviousIndex(selector);
            const auto before = at < 0 ? 0 : std::count(m_taken.begin(), m_taken.begin() + at, true);
            standards.emplace_back(static_cast<size_t>(before), k);
        }
        std::stable_sort(standards.begin(), standards.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<size_t> order;
        auto next = standards.begin();
        for (size_t c = 0; c <= customs.size(); ++c) {
            for (; next != standards.end() && (next->first <= c || c == customs.size()); ++next)
                order.push_back(next->second);
            if (c < customs.size())
                order.push_back(customs[c]);
        }
        std::vector<OperatorEntry> entries;
        std::vector<int> readAt;
        for (size_t k : order) {
            entries.push_back(m_entries[k]);
            readAt.push_back(m_readAt[k]);
        }
        m_entries = std::move(entries);
        m_readAt = std::move(readAt);
    }

    // The place of the first entry of this kind in the set read; -1 when none.
    int PreviousIndex(int selector) const
    {
        for (int i = 0; m_previous && i < m_previous->__size_StandardOperators; ++i)
            if (m_previous->__union_StandardOperators[i].__union_Operator == selector)
                return i;
        return -1;
    }

    // `readAt`: the entry of the set read the one added stands for, -1 for
    // none.
    decltype(OperatorEntry::union_Operator)& Add(int selector, int readAt)
    {
        OperatorEntry entry;
        entry.__union_Operator = selector;
        m_entries.push_back(entry);
        m_readAt.push_back(readAt);
        return m_entries.back().union_Operator;
    }

    // The entry of the set read a custom operator was read from, -1 for one
    // the user added: its kind changed, it still takes that entry's place.
    int ReadIndexOf(const CustomUrlSetting& setting) const
    {
        const int at = setting.m_nReadIndex;
        return m_previous && at >= 0 && at < m_previous->__size_StandardOperators ? at : -1;
    }

    // A custom operator the user left as read (in a form whose volume is
    // the one read) goes into the list as the entry it was read from.
    bool KeepAsRead(const CustomUrlSetting& setting)
    {
        const DevicesForm::CDevicesForm* held = m_object.HeldForm();
        if (!m_heldCustom || !held || held->GetKnVolumeName() != m_object.Form().GetKnVolumeName())
            return false;
        const auto same = std::find_if(m_heldCustom->begin(), m_heldCustom->end(), [&setting](const auto& was) {
            return was.m_nReadIndex == setting.m_nReadIndex && was == setting;
        });
        if (same == m_heldCustom->end())
            return false;
        const int selector = setting.m_nLinkKind == DevicesForm::LinkToForm     ? kOperatorKnVolume
                             : setting.m_nLinkKind == DevicesForm::LinkToReport ? kOperatorKnVolumeReport
                                                                                : kOperatorCustom;
        const auto* read = ReadFrom(setting, selector);
        if (!read)
            return false;
        Add(selector, ReadIndexOf(setting)) = *read;
        return true;
    }

    // The entry the custom operator was read from when it still has the
    // selector's kind and serves no other operator; null otherwise (the
    // user added the operator, or changed its kind).
    const decltype(OperatorEntry::union_Operator)* ReadFrom(const CustomUrlSetting& setting, int selector)
    {
        const int at = setting.m_nReadIndex;
        if (!m_previous || at < 0 || at >= m_previous->__size_StandardOperators || m_taken[static_cast<size_t>(at)])
            return nullptr;
        const OperatorEntry& entry = m_previous->__union_StandardOperators[at];
        if (entry.__union_Operator != selector)
            return nullptr;
        m_taken[static_cast<size_t>(at)] = true;
        return &entry.union_Operator;
    }

    // An expression item into the item already there, so that what the
    // model does not hold of it stays; none for an empty value.
    ov__JuelConfigItem* JuelItem(ov__JuelConfigItem* item, const DevicesForm::JuelValue& value)
    {
        if (value.Text.IsEmpty())
            return nullptr;
        return FillJuelConfigItem(value, item ? item : soap_new_ov__JuelConfigItem(m_ctx, -1));
    }

    // The object of the first entry of this kind in the set read.
    void* Previous(int selector) const
    {
        if (!m_previous)
            return nullptr;
        for (int i = 0; i < m_previous->__size_StandardOperators; ++i) {
            const OperatorEntry& entry = m_previous->__union_StandardOperators[i];
            if (entry.__union_Operator != selector)
                continue;
            if (selector == kOperatorDelete)
                return entry.union_Operator.DeleteOperator;
            if (selector == kOperatorInsert)
                return entry.union_Operator.InsertOperator;
            return entry.union_Operator.UpdateOperator;
        }
        return nullptr;
    }

    // The custom operator as read, for an entry written into the one it was
    // read from (`read`); null otherwise.
    const CustomUrlSetting* HeldSetting(const CustomUrlSetting& setting, const void* read) const
    {
        if (!read || !m_heldCustom)
            return nullptr;
        const auto held = std::find_if(m_heldCustom->begin(), m_heldCustom->end(), [&setting](const auto& was) {
            return was.m_nReadIndex == setting.m_nReadIndex;
        });
        return held == m_heldCustom->end() ? nullptr : &*held;
    }

    // A flag or choice of a custom operator: one the user left as read
    // stays as the entry holds it, an absent one absent.
    template <class T, class V>
    void SetEdited(T& member, V CustomUrlSetting::*value, const CustomUrlSetting& setting, const CustomUrlSetting* held)
    {
        if (held && held->*value == setting.*value)
            return;
        SetValue(m_ctx, member, setting.*value);
    }

    template <class Operator>
    void WriteCustomHead(Operator& op, const CustomUrlSetting& setting, const CustomUrlSetting* held)
    {
        m_object.WriteMultiLanguage(op.Caption, setting.m_strCaption);
        SetText(m_ctx, op.DialogHeight, DialogSize(setting.m_strDialogHeight));
        SetText(m_ctx, op.DialogWidth, DialogSize(setting.m_strDialogWidth));
        SetText(m_ctx, op.IconClass, setting.m_strIconClass);
        SetText(m_ctx, op.Id, setting.m_strId);
        // An open mode set back to the one read, after a save or in a later
        // opening, gives back the target read, also one the modes do not name.
        const bool openModeAsRead =
            held && DevicesForm::OpenModeOfTarget(held->m_strInfo) == DevicesForm::OpenModeOfTarget(setting.m_strInfo);
        SetText(m_ctx, op.Info, openModeAsRead ? held->m_strInfo : setting.m_strInfo);
        SetEdited(op.Position, &CustomUrlSetting::m_nPosition, setting, held);
        SetEdited(op.UseKey, &CustomUrlSetting::m_bUseKey, setting, held);
        // The title of the pop-up window, whatever the operator links to.
        // One the pop-up mode took from the caption (the operator read had
        // none) goes with that mode: the open mode set back to the one read
        // gives back the title as read, unless the caption changed in the
        // pop-up mode read, which takes the new caption.
        const bool titleFromCaption = held && held->m_DialogTitle.Text.IsEmpty() &&
                                      setting.m_DialogTitle.Text == setting.m_strCaption &&
                                      !(DevicesForm::OpenModeOfTarget(held->m_strInfo) == DevicesForm::OpenPopup &&
                                        held->m_strCaption != setting.m_strCaption);
        if (!held || (held->m_DialogTitle != setting.m_DialogTitle && !(openModeAsRead && titleFromCaption)))
            op.DialogTitle = JuelItem(op.DialogTitle, setting.m_DialogTitle);
    }

    CModuleObject& m_object;
    struct soap* m_ctx;
    const _ov__StandardOperators* m_previous;
    bool m_detailPage;
    const DevicesForm::CustomUrlSettingList* m_heldCustom;
    std::vector<bool> m_taken; // entries read that serve a custom operator
    std::vector<OperatorEntry> m_entries;
    std::vector<int> m_readAt; // per entry of m_entries, the entry read it stands for
};

void OperatorListWriter::Custom(const CustomUrlSetting& setting, bool detailPage)
{
    if (KeepAsRead(setting))
        return;
    const CString volume = m_object.Form().GetKnVolumeName();
    switch (setting.m_nLinkKind) {
    case DevicesForm::LinkToForm: {
        const auto* read = ReadFrom(setting, kOperatorKnVolume);
        _ov__KnVolumeOperator* op = read ? read->KnVolumeOperator : soap_new__ov__KnVolumeOperator(m_ctx, -1);
        WriteCustomHead(*op, setting, HeldSetting(setting, read));
        auto& content = op->KnContent;
        content.KnVolumeName =
            ReferenceOwner(content.KnVolumeName, content.FileName, setting.m_strFormFile.str(), volume);
        content.FileName = setting.m_strFormFile.str();
        content.Style = setting.m_strStyle.str();
        std::vector<const NamedValue*> parameters;
        for (const NamedValue& value : setting.m_vecFormParams)
            if (!value.Name.IsEmpty() || !value.Value.IsEmpty())
                parameters.push_back(&value);
        const int n = static_cast<int>(parameters.size());
        content.__size_KnContent_sequence = n;
        content.__KnContent_sequence = n > 0 ? soap_new___ov__KnVolumeOperator_KnContent_sequence(m_ctx, n) : nullptr;
        for (int i = 0; i < n; ++i) {
            ov__KnParameterType* parameter = soap_new_ov__KnParameterType(m_ctx, -1);
            parameter->Name = parameters[i]->Name.str();
            parameter->__item = parameters[i]->Value.str();
            content.__KnContent_sequence[i].Parameter = parameter;
        }
        Add(kOperatorKnVolume, ReadIndexOf(setting)).KnVolumeOperator = op;
        return;
    }
    case DevicesForm::LinkToReport: {
        const auto* read = ReadFrom(setting, kOperatorKnVolumeReport);
        _ov__KnVolumeReportOperator* op =
            read ? read->KnVolumeReportOperator : soap_new__ov__KnVolumeReportOperator(m_ctx, -1);
        const CustomUrlSetting* held = HeldSetting(setting, read);
        WriteCustomHead(*op, setting, held);
        auto& content = op->ReportContent;
        content.KnVolumeName =
            ReferenceOwner(content.KnVolumeName, content.FileName, setting.m_strReportFile.str(), volume);
        content.FileName = setting.m_strReportFile.str();
        SetEdited(content.ShowParamPanel, &CustomUrlSetting::m_bShowParamPanel, setting, held);
        SetEdited(content.DirectMakeReport, &CustomUrlSetting::m_bDirectMakeReport, setting, held);
        SetEdited(content.ShowToolbar, &CustomUrlSetting::m_bShowToolbar, setting, held);
        if (setting.m_nWriteMode == 1) {
            auto& mode = content.WriteMode;
            // A write-mode text the user left stays as the entry holds it,
            // also one that reads as no number or flag of the designer's.
            const bool modeRead = held && held->m_nWriteMode == 1;
            auto write = [&](std::wstring*& member, auto CustomUrlSetting::*value, const CString& text) {
                if (!modeRead || held->*value != setting.*value)
                    SetText(m_ctx, member, text);
            };
            write(mode.ReportMode, &CustomUrlSetting::m_nReportMode, Decimal(setting.m_nReportMode));
            if (detailPage || setting.m_nReportMode != 0) {
                write(mode.SubmitType, &CustomUrlSetting::m_nSubmitType, Decimal(setting.m_nSubmitType));
                write(mode.AutoRefresh, &CustomUrlSetting::m_bAutoRefresh, BoolText(setting.m_bAutoRefresh));
                write(mode.SubmitVerify, &CustomUrlSetting::m_bSubmitVerify, BoolText(setting.m_bSubmitVerify));
            }
        }
        // Parameters the user left stay as read, their flag texts too; a list
        // he changed is written over the parameters read, each flag only
        // where it changed.
        if (!held || held->m_vecReportParams != setting.m_vecReportParams)
            content.Parameters = ReportParameters(content.Parameters, setting.m_vecReportParams,
                                                  held ? &held->m_vecReportParams : nullptr);
        Add(kOperatorKnVolumeReport, ReadIndexOf(setting)).KnVolumeReportOperator = op;
        return;
    }
    case DevicesForm::LinkToCustomUrl: {
        const auto* read = ReadFrom(setting, kOperatorCustom);
        ov__ov_USCOREov_USCOREOperatorType* op =
            read ? read->Operator : soap_new_ov__ov_USCOREov_USCOREOperatorType(m_ctx, -1);
        WriteCustomHead(*op, setting, HeldSetting(setting, read));
        m_object.WriteMultiLanguage(op->ConfirmData, setting.m_strConfirm);
        op->Content = JuelItem(op->Content, setting.m_Content);
        Add(kOperatorCustom, ReadIndexOf(setting)).Operator = op;
        return;
    }
    default:
        Add(0, ReadIndexOf(setting)); // counted, but nothing to write
        return;
    }
}

_ov__KnVolumeReportOperator_ReportContent_Parameters*
OperatorListWriter::ReportParameters(const _ov__KnVolumeReportOperator_ReportContent_Parameters* read,
                                     const DevicesForm::NamedValueList& values, const DevicesForm::NamedValueList* held)
{
    auto* parameters = soap_new__ov__KnVolumeReportOperator_ReportContent_Parameters(m_ctx, -1);
    const int n = static_cast<int>(values.size());
    parameters->__size_Parameters_sequence = n;
    parameters->__Parameters_sequence =
        n > 0 ? soap_new___ov__KnVolumeReportOperator_ReportContent_Parameters_sequence(m_ctx, n) : nullptr;
    for (int i = 0; i < n; ++i) {
        const NamedValue& value = values[static_cast<size_t>(i)];
        auto* parameter =
            read && i < read->__size_Parameters_sequence ? read->__Parameters_sequence[i].Parameter : nullptr;
        const NamedValue* was =
            parameter && held && i < static_cast<int>(held->size()) ? &(*held)[static_cast<size_t>(i)] : nullptr;
        if (!parameter)
            parameter = soap_new__ov__KnVolumeReportOperator_ReportContent_Parameters_Parameter(m_ctx, -1);
        parameter->Name = value.Name.str();
        parameter->__item = value.Value.str();
        if (!was || was->SQLInject != value.SQLInject)
            SetText(m_ctx, parameter->Enable, BoolText(value.SQLInject));
        if (!was || was->NeedParse != value.NeedParse)
            SetText(m_ctx, parameter->Display, BoolText(value.NeedParse));
        parameters->__Parameters_sequence[i].Parameter = parameter;
    }
    return parameters;
}

// The standard set the configuration held, if any.
_ov__StandardOperators* HeldStandardOperators(const ov__OperateRightConfig* config)
{
    if (!config || config->__union_OperateRightConfig != kOperatorsStandard)
        return nullptr;
    return config->union_OperateRightConfig.StandardOperators;
}

// The set of the kind the configuration held, if it held that kind.
template <class Set> Set* HeldSet(const ov__OperateRightConfig* config, int kind, Set* const& slot)
{
    return config && config->__union_OperateRightConfig == kind ? slot : nullptr;
}

// The Operators keywords of a simple set: written when the operators the
// model enables differ from those the stored text stands for, so that a
// text the user left ("All", or the keywords in another order) stays.
void SaveOperatorKeywords(struct soap* ctx, std::wstring*& text, const CPageList& list, bool allowAll)
{
    const bool insert = list.m_NewOperator.m_bEnabled;
    const bool update = list.m_EditOperator.m_bEnabled;
    const bool remove = list.m_DeleteOperator.m_bEnabled;
    if (text) {
        CPageList read;
        module_load::ReadOperatorTokens(text, read);
        if (read.m_NewOperator.m_bEnabled == insert && read.m_EditOperator.m_bEnabled == update &&
            read.m_DeleteOperator.m_bEnabled == remove)
            return;
    }
    SetText(ctx, text, OperatorKeywords(insert, update, remove, allowAll));
}

// "Insert," when inserting is enabled, then the id of each operator shown
// above the list, separated by ",". An operator without an id has no name
// a right could give, so it adds no empty entry.
CString GlobalOperations(const CPageList& list)
{
    CString text;
    if (list.m_NewOperator.m_bEnabled)
        text += L"Insert,";
    for (const CustomUrlSetting& op : list.m_vecCustomOperators)
        if (op.m_nPosition == 1 && !op.m_strId.IsEmpty())
            text += op.m_strId + L",";
    if (!text.IsEmpty())
        text.Delete(text.GetLength() - 1);
    return text;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A configuration of a kind the designer does not write stays as it was
// read, and so does an empty one (kind 0 comes only from an empty element);
// otherwise there is none.
ov__OperateRightConfig* KeptConfiguration(ov__OperateRightConfig* config, int kind)
{
    return config && config->__union_OperateRightConfig == kind ? config : nullptr;
}

// One item of a field right: a right read is updated in the item it was
// read from, each member only when the user changed it; a right the user
// added is a new item.
_ov__FieldOperateRightType_Item SaveRowRight(struct soap* ctx, const DevicesForm::RowOperationRight& row,
                                             const ov__FieldOperateRightType* was, const CPageList* held)
{
    const DevicesForm::RowOperationRight* read = nullptr;
    if (was && held && row.m_nReadIndex >= 0 && row.m_nReadIndex < static_cast<int>(was->Item.size())) {
        const auto found = std::find_if(held->m_vecRowRights.begin(), held->m_vecRowRights.end(),
                                        [&row](const auto& right) { return right.m_nReadIndex == row.m_nReadIndex; });
        if (found != held->m_vecRowRights.end())
            read = &*found;
    }
    _ov__FieldOperateRightType_Item item;
    if (!read) {
        item.soap_default(ctx);
        item.Value = row.m_strValue.str();
        SetValue(ctx, item.ContainsNull, row.m_bContainsNull);
        item.__item = row.m_strOperations.str();
        return item;
    }
    item = was->Item[static_cast<size_t>(row.m_nReadIndex)];
    if (read->m_strValue != row.m_strValue)
        item.Value = row.m_strValue.str();
    if (read->m_bContainsNull != row.m_bContainsNull)
        SetValue(ctx, item.ContainsNull, row.m_bContainsNull);
    if (read->m_strOperations != row.m_strOperations)
        item.__item = row.m_strOperations.str();
    return item;
}

// The right of a list page's standard set, by its row-right kind; `held`
// is the list as the tree holds it, if any.
ov__OperateRightType* SaveOperateRight(struct soap* ctx, const CPageList& list, ov__OperateRightType* previous,
                                       const CPageList* held)
{
    const int kind = list.m_nRowRightKind;
    // A right the user left as read (with the operations above the list its
    // field right names) stays so, whatever its kind.
    if (previous && held && SameRowRights(*held, list) && GlobalOperations(*held) == GlobalOperations(list))
        return previous;
    // A right given by its list of operations reads as all rights, which is
    // what the designer shows; it stays as it was read, operations and all,
    // while the user leaves it so.
    if (kind == kRightEmpty && previous && previous->__union_OperateRightType == kRightSimpleList)
        return previous;
    // A right of a kind the designer does not write stays as it was read.
    if (kind != kRightSimpleList && kind != kRightField && kind != kRightEmpty && previous &&
        previous->__union_OperateRightType == kind)
        return previous;
    // The right read is updated in place, so that it keeps what names it
    // (an id open content refers to), also when its kind changes.
    ov__OperateRightType* right = previous ? previous : soap_new_ov__OperateRightType(ctx, -1);
    auto& alternative = right->union_OperateRightType;
    switch (kind) {
    case kRightSimpleList:
        alternative.SimpleListOperateRight = soap_new_ov__SimpleListOperateRightType(ctx, -1);
        right->__union_OperateRightType = kRightSimpleList;
        return right;
    case kRightField: {
        ov__FieldOperateRightType* was = previous && previous->__union_OperateRightType == kRightField
                                             ? previous->union_OperateRightType.FieldOperateRight
                                             : nullptr;
        // The right read is updated in place: a kind derived from it (a
        // sub-function's, with its function key) stays, members and all.
        std::vector<_ov__FieldOperateRightType_Item> items;
        for (const DevicesForm::RowOperationRight& row : list.m_vecRowRights)
            items.push_back(SaveRowRight(ctx, row, was, held));
        ov__FieldOperateRightType* field = KeptKind(ctx, was, true, soap_new_ov__FieldOperateRightType);
        // The operations above the list as read stay while those they stand
        // for (inserting, the custom operators placed there) stay as read.
        if (!was || !held || GlobalOperations(*held) != GlobalOperations(list))
            SetText(ctx, field->Empty, GlobalOperations(list));
        field->FieldName = list.GetRowTitleField().str();
        field->Item = std::move(items);
        alternative.FieldOperateRight = field;
        right->__union_OperateRightType = kRightField;
        return right;
    }
    default:
        // All rights: also for a kind without a right read, which would
        // otherwise leave the required choice empty.
        alternative.EmptyOperateRight = NewValue(ctx, static_cast<ov__EmptyType>(0));
        right->__union_OperateRightType = kRightEmpty;
        return right;
    }
}

// The template-form sets (kind 10, and kind 11 with its volume): a set
// read stays, and what the user changed of its operators, template form and
// window size is written into it. A stored value the model still holds as
// read stays as it was written, so that an untouched save changes nothing.
template <class Set> Set* SaveTemplateFormOperators(struct soap* ctx, Set* held, Set* fresh, const CPageList& list)
{
    const bool insert = list.m_NewOperator.m_bEnabled;
    const bool update = list.m_EditOperator.m_bEnabled;
    const bool remove = list.m_DeleteOperator.m_bEnabled;
    if (!held) {
        SetText(ctx, fresh->Operators, OperatorKeywords(insert, update, remove, false));
        fresh->FileName = list.GetFormFile().str();
        if (insert || update) {
            fresh->DialogWidth = list.m_NewOperator.m_strDialogWidth.str();
            fresh->DialogHeight = list.m_NewOperator.m_strDialogHeight.str();
        }
        return fresh;
    }
    // What the load made of the stored set.
    CPageList read;
    module_load::ReadOperatorTokens(held->Operators, read);
    if (read.m_NewOperator.m_bEnabled != insert || read.m_EditOperator.m_bEnabled != update ||
        read.m_DeleteOperator.m_bEnabled != remove)
        SetText(ctx, held->Operators, OperatorKeywords(insert, update, remove, false));
    if (CString(held->FileName) != list.GetFormFile())
        held->FileName = list.GetFormFile().str();
    // "-1" leaves the model's default size.
    auto size = [](std::wstring& stored, const CString& model, const CString& unset) {
        const CString readAs = stored == L"-1" ? unset : CString(stored);
        if (model != readAs)
            stored = model.str();
    };
    const DevicesForm::CustomUrlSetting defaults;
    size(held->DialogWidth, list.m_NewOperator.m_strDialogWidth, defaults.m_strDialogWidth);
    size(held->DialogHeight, list.m_NewOperator.m_strDialogHeight, defaults.m_strDialogHeight);
    return held;
}

} // namespace

namespace ModuleSave {

// The operator kind of a detail page: the standard kind with no operator
// in it is none, as the designer saves it.
static int EffectiveDetailKind(const DevicesForm::CPageDetail& page)
{
    const bool none = !page.m_EditOperator.m_bEnabled && page.m_vecCustomOperators.empty();
    return page.m_nOperatorsKind == kOperatorsStandard && none ? kOperatorsEmpty : page.m_nOperatorsKind;
}

// The main table's settings a workflow detail set is written from.
static bool SameWorkflowSettings(const CTable& held, const CTable& now)
{
    return held.m_strWorkflowCaption == now.m_strWorkflowCaption &&
           held.m_WorkflowName.Text == now.m_WorkflowName.Text && held.m_strWfPrefix == now.m_strWfPrefix &&
           held.m_strFilePropertyName == now.m_strFilePropertyName;
}

bool DetailOperatorsChanged(const DevicesForm::CPageDetail& held, const DevicesForm::CPageDetail& now)
{
    return EffectiveDetailKind(held) != EffectiveDetailKind(now) ||
           held.m_EditOperator.m_bEnabled != now.m_EditOperator.m_bEnabled ||
           held.m_vecCustomOperators.size() != now.m_vecCustomOperators.size();
}

} // namespace ModuleSave

ov__OperateRightConfig* CModuleObject::SaveListOperators(ov__OperateRightConfig* config, const CTable* table)
{
    const DevicesForm::CDevicesForm& form = Form();
    const CTable& owner = table ? *table : form.m_MainTable;
    const CPageList& list = *owner.m_PcList;
    int kind = list.m_nOperatorsKind;
    const bool insert = list.m_NewOperator.m_bEnabled;
    const bool update = list.m_EditOperator.m_bEnabled;
    const bool remove = list.m_DeleteOperator.m_bEnabled;
    const DevicesForm::CDevicesForm* heldForm = HeldForm();
    const DevicesForm::CTableDetail* heldDetail =
        table ? HeldDetail(static_cast<const DevicesForm::CTableDetail&>(*table)) : nullptr;
    const CTable* heldOwner = table ? heldDetail : (heldForm ? &heldForm->m_MainTable : nullptr);
    const CPageList* heldList = heldOwner ? &*heldOwner->m_PcList : nullptr;
    if (!IsOneOf(kind, {kOperatorsStandard, kOperatorsSimpleList, kOperatorsEmpty, kOperatorsWorkflowList,
                        kOperatorsKnDetailList, kOperatorsKnVolumeDetailList})) {
        // A set of a kind the list does not write stays as read. A set the
        // page shows as the regular operations (a detail page's or a tree's
        // set, a workflow detail set, an element this version does not know)
        // takes the operations the user changes in the list: they are
        // written as the standard set he saw, not dropped.
        if (!IsOneOf(kind,
                     {kOperatorsSimpleDetail, kOperatorsSimpleTreeDetail, kOperatorsWorkflowDetail, kOperatorsOther}) ||
            !heldList || SameListOperators(*heldList, list))
            return KeptConfiguration(config, kind);
        kind = kOperatorsStandard;
    }
    // A list read without operators keeps none while the user leaves the
    // list's operators as read. An empty set holds no open mode (the page
    // maker's kind says it), nor which standard operators are on (a page
    // forbidden turns its own off), so one still empty keeps none.
    const bool stillEmpty = kind == kOperatorsEmpty && heldList && heldList->m_nOperatorsKind == kOperatorsEmpty &&
                            SameBeyondSimpleSet(*heldList, list);
    if (!config && heldList && (SameListOperators(*heldList, list) || stillEmpty) &&
        heldOwner->m_strWfPrefix == owner.m_strWfPrefix && !table)
        return nullptr;
    // The set read stays as it is, whatever its kind, while the user leaves
    // the list's operators as read.
    if (config && heldList && SameListOperators(*heldList, list) && heldOwner->m_strWfPrefix == owner.m_strWfPrefix &&
        heldForm->GetKnVolumeName() == form.GetKnVolumeName())
        return config;
    // A simple set stays one while what changed is what it says (which
    // standard operators there are, and the open mode); a simple set bound
    // to a source, which says no open mode, while the open mode stays too.
    if (kind == kOperatorsStandard && config && config->__union_OperateRightConfig == kOperatorsSimpleList &&
        config->union_OperateRightConfig.SimpleListOperators && heldList && SameBeyondSimpleSet(*heldList, list))
        kind = kOperatorsSimpleList;
    if (kind == kOperatorsStandard && config && config->__union_OperateRightConfig == kOperatorsSimpleDetailList &&
        config->union_OperateRightConfig.SimpleDetailListOperators && heldList &&
        SameBeyondSimpleSet(*heldList, list) && heldList->m_bIsDialog == list.m_bIsDialog) {
        SaveOperatorKeywords(m_ctx, config->union_OperateRightConfig.SimpleDetailListOperators->Operators, list, false);
        return config;
    }
    _ov__StandardOperators* previous = HeldStandardOperators(config);
    // Whether the list's open mode differs from the one the tree holds.
    const bool openModeChanged = !heldList || heldList->m_bIsDialog != list.m_bIsDialog;
    if (!config)
        config = soap_new_ov__OperateRightConfig(m_ctx, -1);
    auto& alternative = config->union_OperateRightConfig;

    switch (kind) {
    case kOperatorsStandard: {
        _ov__StandardOperators* set = previous ? previous : soap_new__ov__StandardOperators(m_ctx, -1);
        set->Right = SaveOperateRight(m_ctx, list, previous ? previous->Right : nullptr, heldList);
        OperatorListWriter writer(*this, m_ctx, previous, false, heldList ? &heldList->m_vecCustomOperators : nullptr);
        // A standard operator read changes in what the user changed of it
        // (the list's open mode written into it included).
        auto held = [&](CustomUrlSetting CPageList::*member) { return heldList ? &(heldList->*member) : nullptr; };
        const bool heldIsDialog = heldList && heldList->m_bIsDialog;
        if (insert)
            writer.Dialog(kOperatorInsert, list.m_NewOperator, list.m_bIsDialog, held(&CPageList::m_NewOperator),
                          heldIsDialog);
        if (update)
            writer.Dialog(kOperatorUpdate, list.m_EditOperator, list.m_bIsDialog, held(&CPageList::m_EditOperator),
                          heldIsDialog);
        if (remove)
            writer.Delete(list.m_DeleteOperator, held(&CPageList::m_DeleteOperator));
        for (const CustomUrlSetting& op : list.m_vecCustomOperators)
            writer.Custom(op, false);
        writer.Finish(*set);
        alternative.StandardOperators = set;
        break;
    }
    case kOperatorsSimpleList: {
        auto* set = HeldSet(config, kind, alternative.SimpleListOperators);
        if (!set) {
            set = soap_new_ov__ov_USCOREov_USCORESimpleListOperatorsType(m_ctx, -1);
            SetValue(m_ctx, set->IsDialog, list.m_bIsDialog);
        } else if (openModeChanged || !set->IsDialog) {
            SetValue(m_ctx, set->IsDialog, list.m_bIsDialog);
        }
        SaveOperatorKeywords(m_ctx, set->Operators, list, true);
        alternative.SimpleListOperators = set;
        break;
    }
    case kOperatorsEmpty:
        alternative.EmptyOperators = NewValue(m_ctx, static_cast<ov__EmptyType>(0));
        break;
    case kOperatorsWorkflowList: {
        // The set read is updated: its open mode changes only with the
        // list's, its other members stay.
        auto* set = HeldSet(config, kind, alternative.SimpleWorkflowListOperators);
        // A new set takes the main table's prefix; one read keeps its own
        // (a detail table's may differ) until the user changes it.
        if (!set) {
            set = soap_new__ov__SimpleWorkflowListOperators(m_ctx, -1);
            SetText(m_ctx, set->WfPrefix, form.m_MainTable.m_strWfPrefix);
        } else {
            if (openModeChanged)
                SetValue(m_ctx, set->IsDialog, list.m_bIsDialog);
            if (!heldOwner || heldOwner->m_strWfPrefix != owner.m_strWfPrefix)
                SetText(m_ctx, set->WfPrefix, owner.m_strWfPrefix);
        }
        SaveOperatorKeywords(m_ctx, set->Operators, list, false);
        alternative.SimpleWorkflowListOperators = set;
        break;
    }
    case kOperatorsKnDetailList: {
        _ov__KnSimpleDetailListOperators* held =
            config->__union_OperateRightConfig == kind ? alternative.KnSimpleDetailListOperators : nullptr;
        alternative.KnSimpleDetailListOperators = SaveTemplateFormOperators(
            m_ctx, held, held ? nullptr : soap_new__ov__KnSimpleDetailListOperators(m_ctx, -1), list);
        break;
    }
    case kOperatorsKnVolumeDetailList: {
        _ov__KnVolumeSimpleDetailListOperators* held =
            config->__union_OperateRightConfig == kind ? alternative.KnVolumeSimpleDetailListOperators : nullptr;
        const std::wstring readOwner = held ? held->KnVolumeName : std::wstring();
        const std::wstring readFile = held ? held->FileName : std::wstring();
        _ov__KnVolumeSimpleDetailListOperators* set = SaveTemplateFormOperators(
            m_ctx, held, held ? nullptr : soap_new__ov__KnVolumeSimpleDetailListOperators(m_ctx, -1), list);
        set->KnVolumeName = ReferenceOwner(readOwner, readFile, set->FileName, form.GetKnVolumeName());
        alternative.KnVolumeSimpleDetailListOperators = set;
        break;
    }
    }
    config->__union_OperateRightConfig = kind;
    return config;
}

ov__OperateRightConfig* CModuleObject::SaveDetailOperators(ov__OperateRightConfig* config)
{
    const DevicesForm::CDevicesForm& form = Form();
    const CTable& main = form.m_MainTable;
    const DevicesForm::CPageDetail& detail = *main.m_PcDetail;
    int kind = detail.m_nOperatorsKind;
    if (!IsOneOf(kind, {kOperatorsStandard, kOperatorsSimpleList, kOperatorsSimpleDetail, kOperatorsEmpty,
                        kOperatorsWorkflowDetail}))
        return KeptConfiguration(config, kind);
    const DevicesForm::CDevicesForm* heldForm = HeldForm();
    // A detail page read without operators gets none while the user adds none.
    if (!config && heldForm && !DetailOperatorsChanged(*heldForm->m_MainTable.m_PcDetail, detail))
        return nullptr;
    const bool openModeChanged = !heldForm || heldForm->m_MainTable.m_PcList->m_bIsDialog != main.m_PcList->m_bIsDialog;
    // The set read stays as it is, whatever its kind, while the user leaves
    // the detail page's operators (and the workflow settings) as read.
    if (config && heldForm && !openModeChanged && SameDetailOperators(*heldForm->m_MainTable.m_PcDetail, detail) &&
        SameWorkflowSettings(heldForm->m_MainTable, main))
        return config;
    // A simple set stays one while the page's operators are those it
    // stands for: only the open mode, which it takes from the list, changed.
    if (kind == kOperatorsStandard && config && config->__union_OperateRightConfig == kOperatorsSimpleDetail &&
        config->union_OperateRightConfig.SimpleDetailOperators && heldForm &&
        SameDetailOperators(*heldForm->m_MainTable.m_PcDetail, detail))
        kind = kOperatorsSimpleDetail;
    _ov__StandardOperators* previous = HeldStandardOperators(config);
    if (!config)
        config = soap_new_ov__OperateRightConfig(m_ctx, -1);
    auto& alternative = config->union_OperateRightConfig;

    switch (kind) {
    case kOperatorsStandard: {
        _ov__StandardOperators* set = previous ? previous : soap_new__ov__StandardOperators(m_ctx, -1);
        // The detail page has no row rights of its own: a right read stays.
        if (!set->Right) {
            set->Right = soap_new_ov__OperateRightType(m_ctx, -1);
            set->Right->__union_OperateRightType = kRightEmpty;
            set->Right->union_OperateRightType.EmptyOperateRight = NewValue(m_ctx, static_cast<ov__EmptyType>(0));
        }
        const DevicesForm::CPageDetail* heldDetail = heldForm ? &*heldForm->m_MainTable.m_PcDetail : nullptr;
        OperatorListWriter writer(*this, m_ctx, previous, true,
                                  heldDetail ? &heldDetail->m_vecCustomOperators : nullptr);
        if (detail.m_EditOperator.m_bEnabled)
            writer.Dialog(kOperatorUpdate, detail.m_EditOperator, detail.m_EditOperator.m_bIsDialog,
                          heldDetail ? &heldDetail->m_EditOperator : nullptr,
                          heldDetail && heldDetail->m_EditOperator.m_bIsDialog);
        for (const CustomUrlSetting& op : detail.m_vecCustomOperators)
            writer.Custom(op, true);
        writer.Finish(*set);
        alternative.StandardOperators = set;
        break;
    }
    case kOperatorsSimpleList: {
        auto* set = HeldSet(config, kind, alternative.SimpleListOperators);
        if (!set)
            set = soap_new_ov__ov_USCOREov_USCORESimpleListOperatorsType(m_ctx, -1);
        if (openModeChanged || !set->IsDialog)
            SetValue(m_ctx, set->IsDialog, main.m_PcList->m_bIsDialog);
        alternative.SimpleListOperators = set;
        break;
    }
    case kOperatorsSimpleDetail: {
        auto* set = HeldSet(config, kind, alternative.SimpleDetailOperators);
        if (!set)
            set = soap_new__ov__SimpleDetailOperators(m_ctx, -1);
        if (openModeChanged || !set->IsDialog)
            SetValue(m_ctx, set->IsDialog, main.m_PcList->m_bIsDialog);
        alternative.SimpleDetailOperators = set;
        break;
    }
    case kOperatorsEmpty:
        alternative.EmptyOperators = NewValue(m_ctx, static_cast<ov__EmptyType>(0));
        break;
    case kOperatorsWorkflowDetail: {
        // The set read is updated, so that what the model does not hold of
        // it (its icon) stays.
        auto* set = HeldSet(config, kind, alternative.SimpleWorkflowDetailOperators);
        const bool held = set != nullptr;
        if (!set)
            set = soap_new__ov__SimpleWorkflowDetailOperators(m_ctx, -1);
        if (!heldForm || heldForm->m_MainTable.m_strWorkflowCaption != main.m_strWorkflowCaption || !set->Caption)
            WriteMultiLanguage(set->Caption, main.m_strWorkflowCaption);
        set->WorkflowName = main.m_WorkflowName.Text.str();
        // A prefix read stays while the user leaves the main table's as read
        // (the list's operators may have said another).
        if (!held || !heldForm || heldForm->m_MainTable.m_strWfPrefix != main.m_strWfPrefix)
            SetText(m_ctx, set->WfPrefix, main.m_strWfPrefix);
        SetText(m_ctx, set->FilePropertyName, main.m_strFilePropertyName);
        alternative.SimpleWorkflowDetailOperators = set;
        break;
    }
    }
    config->__union_OperateRightConfig = kind;
    return config;
}
