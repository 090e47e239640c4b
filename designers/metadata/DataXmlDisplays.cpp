// The list and detail displays of a field, from the form model into the
// document: written whole where the document holds none, and otherwise
// updated in place, so that an edit changes what the user changed and
// nothing else (a condition display, a return link, an empty-value marker,
// an automatic display's style stay as read).

#include <algorithm>
#include <vector>

#include "designers/common/ExpressionItems.h"
#include "designers/common/OwnerReferences.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DisplayGroup.h"
#include "designers/metadata/DocumentValues.h"
#include "model/DevicesForm.h"

using namespace OVDataXml;
using DevicesForm::CDispay;
using DevicesForm::CustomUrlSetting;
using DevicesForm::NamedValue;

namespace {

// Pairs a flag of the model with the style value stored for it. MakeDecorations and
// UpdateFontStyles both walk this table, so a style added here is written and updated without
// further code.
struct FontStyle {
    bool CDispay::*flag;
    ov__HtmlFontStyleDisplay_Style style;
};

// In the order they are written.
const std::vector<FontStyle>& FontStyles()
{
    // Built once, on the first call. The order fixes the order of new entries: a display with
    // Underline and Bold set gets the Bold entry first, then Underline.
    static const std::vector<FontStyle> styles{
        {&CDispay::Bold, ov__HtmlFontStyleDisplay_Style__Bold},
        {&CDispay::Italic, ov__HtmlFontStyleDisplay_Style__Italic},
        {&CDispay::StrikeOut, ov__HtmlFontStyleDisplay_Style__Strikeout},
        {&CDispay::Underline, ov__HtmlFontStyleDisplay_Style__Underline},
    };
    return styles;
}

// Whether the model holds anything that needs a class entry. An ElementType of 0 counts as nothing
// set, but -1 (none) counts as a setting, so it makes an entry even when both texts are empty.
bool HasClassDecoration(const CDispay& display)
{
    return !display.CssClass.IsEmpty() || !display.CssStyle.IsEmpty() || display.ElementType != 0;
}

// A position of -1 means none was chosen. A separator alone is enough for an entry, which then has
// no Position.
bool HasAppendHint(const CDispay& display)
{
    return display.HintPosition != -1 || !display.Seperator.IsEmpty();
}

// The decoration group of a stored entry; -1 for an entry the model does
// not write (a return link, open content).
int DecorationGroupOf(int code)
{
    // The three link targets and code 0 share one group, so a link that changes its target
    // replaces the old entry where it stood. Code 0 belongs here because MakeDecorations leaves it
    // on a link of no known kind.
    switch (code) {
    case 0: // a link of no known kind
    case DecorationHref:
    case DecorationKnHref:
    case DecorationKnReportHref:
        return CDataXml::DecorationsLink;
    case DecorationHtmlColor:
        return CDataXml::DecorationsColor;
    case DecorationFontStyle:
        return CDataXml::DecorationsFont;
    case DecorationHtmlClass:
        return CDataXml::DecorationsClass;
    case DecorationFormat:
        return CDataXml::DecorationsFormat;
    case DecorationAppendHint:
        return CDataXml::DecorationsAppendHint;
    // The group updates neither match nor erase an entry with -1, so it stays in the list as read.
    default:
        return -1;
    }
}

// Whether the two displays say the same of a decoration group.
bool SameDecorationGroup(const CDispay& a, const CDispay& b, int group)
{
    // Compares just the members that are written for the group. UpdateDecorations skips every
    // group found equal here, which is what leaves its stored entries alone.
    switch (group) {
    case CDataXml::DecorationsLink:
        // Link settings count only when the display links by decoration. With LinkKind 0 before
        // and 1 after, the group is still the same, whatever link settings the model carries: the
        // list reference is handled in UpdateDisplay.
        if ((a.LinkKind == 2) != (b.LinkKind == 2))
            return false;
        return a.LinkKind != 2 ||
               (a.LinkSetting == b.LinkSetting && a.HrefBase == b.HrefBase && a.HrefTarget == b.HrefTarget);
    case CDataXml::DecorationsColor:
        return a.Color == b.Color;
    case CDataXml::DecorationsFont:
        return a.Bold == b.Bold && a.Italic == b.Italic && a.StrikeOut == b.StrikeOut && a.Underline == b.Underline;
    case CDataXml::DecorationsClass:
        return a.CssClass == b.CssClass && a.ElementType == b.ElementType && a.CssStyle == b.CssStyle;
    case CDataXml::DecorationsFormat:
        return a.FormatExpression == b.FormatExpression;
    case CDataXml::DecorationsAppendHint:
        return a.HintPosition == b.HintPosition && a.Seperator == b.Seperator;
    default:
        return true;
    }
}

// Where a new entry of the group goes: after the last entry of its group or
// of a group written before it.
size_t DecorationPlace(const std::vector<__ov__union_LinkDisplay_>& entries, int group)
{
    // The last fitting entry decides, even if the list is out of order. For a color, the list
    // link, append hint gives 1, between the two; an empty list gives 0, the front.
    size_t place = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries of no group are passed over in the comparison but still counted in the index, so
        // the result is a position in the whole list.
        const int other = DecorationGroupOf(entries[i].__union_Decoration);
        if (other >= 0 && other <= group)
            place = i + 1;
    }
    return place;
}

// Moves the display alternative from one group to another; the first is
// left with none.
void MoveKind(const DisplayGroup& from, const DisplayGroup& to)
{
    *to.selector = *from.selector;
    *to.choice = *from.choice;
    *from.selector = 0;
}

// Moves a display's kind, decorations and automatic display from one group
// to another; the first is left with none of them.
void MoveDisplayGroup(const DisplayGroup& from, const DisplayGroup& to)
{
    // The pointers move and nothing is copied, so what is stored stays the same objects. Both
    // groups need a slot for the link display and one for the automatic display, as these are used
    // unchecked; a link display's own group has no automatic slot and goes through MoveKind alone.
    MoveKind(from, to);
    *to.link = *from.link;
    *from.link = nullptr;
    *to.autoDisplay = *from.autoDisplay;
    *from.autoDisplay = nullptr;
}

// The first stored parameter of that name, taken out of the list (so that a
// name held twice is found twice); null when none is left.
template <class Parameter> Parameter* TakeNamed(std::vector<Parameter*>& stored, const CString& name)
{
    // Null entries are skipped and the name must match exactly, including its case.
    const auto found =
        std::find_if(stored.begin(), stored.end(), [&](const Parameter* p) { return p && p->Name == name.str(); });
    if (found == stored.end())
        return nullptr;
    Parameter* parameter = *found;
    // Only the list entry goes; the parameter itself belongs to the soap context and stays valid
    // for the caller to reuse.
    stored.erase(found);
    return parameter;
}

// The wrapping element of a class decoration: none (-1) has no value of the
// attribute's own, so it is written as an absent attribute.
ov__HtmlClassDisplay_ElementType* NewElementType(struct soap* ctx, int elementType)
{
    return elementType < 0 ? nullptr : NewEnum(ctx, soap_new_ov__HtmlClassDisplay_ElementType, elementType);
}

// The class decoration as stored.
CDispay StoredClass(const _ov__HtmlClassDisplay& css)
{
    // Puts the entry into the model's form, so that UpdateDecoration can compare it member by
    // member with the edited display. An absent Class or Style leaves the value of a fresh model
    // object.
    CDispay stored;
    if (css.Class)
        stored.CssClass = *css.Class;
    stored.ElementType = ElementTypeOf(css);
    if (css.Style)
        stored.CssStyle = *css.Style;
    return stored;
}

} // namespace

// ---------------------------------------------------------------------------
// Displays written whole, for a display the document does not hold yet

void CDataXml::WriteDisplay(ov__FieldDisplayType& element, const CDispay& display)
{
    // The display is nested from the outside in: a list reference for LinkKind 1, inside it or the
    // element a link display if there are decorations, and innermost the kind. Without decorations
    // the kind goes straight into the list reference or the element.
    if (display.LinkKind == 1) {
        _ov__ListRefDisplay* listRef = soap_new__ov__ListRefDisplay(m_soap);
        listRef->Mode = NewEnum(m_soap, soap_new_ov__LinkMode, display.OpenMode);
        listRef->DialogHeight = NewText(m_soap, display.DialogHeight);
        listRef->DialogWidth = NewText(m_soap, display.DialogWidth);
        // The selector tells the serializer which member of the union is in use, so the two have
        // to be set together.
        element.__union_FieldDisplayType = DisplayListRef;
        element.union_FieldDisplayType.ListRefDisplay = listRef;
        if (display.CountLinkDecorations() == 0) {
            WriteWrappedDisplayKind(*listRef, display);
            return;
        }
        listRef->LinkDisplay = soap_new__ov__LinkDisplay(m_soap);
        WriteLinkDisplay(*listRef->LinkDisplay, display);
        if (display.DisplayType == DisplayAuto)
            listRef->AutoDisplay = soap_new__ov__AutoDisplay(m_soap);
        return;
    }
    if (display.CountLinkDecorations() == 0) {
        WriteDisplayKind(element, display);
        return;
    }
    element.LinkDisplay = soap_new__ov__LinkDisplay(m_soap);
    WriteLinkDisplay(*element.LinkDisplay, display);
    // The link display shows the value plainly; the automatic display
    // beside it tells the kind the user chose.
    if (display.DisplayType == DisplayAuto)
        element.AutoDisplay = soap_new__ov__AutoDisplay(m_soap);
}

// Writes the kind straight into the field's display. This is the one of the three writers that
// passes false, which lets an abbreviation go without an end length.
void CDataXml::WriteDisplayKind(ov__FieldDisplayType& element, const CDispay& display)
{
    WriteKind(GroupOf(element), display, false);
}

// Same as WriteDisplayKind, but inside a list reference, where an abbreviation gets its end length
// in every mode.
void CDataXml::WriteWrappedDisplayKind(_ov__ListRefDisplay& element, const CDispay& display)
{
    WriteKind(GroupOf(element), display, true);
}

// Fills a new link display completely: WriteKind sets the selector and the alternative,
// WriteDecorations the list of entries. The kind must be one WriteKind knows, or the link display
// is left without an alternative.
void CDataXml::WriteLinkDisplay(_ov__LinkDisplay& link, const CDispay& display)
{
    WriteKind(GroupOf(link), display, true);
    WriteDecorations(link, display);
}

// Creates the content of one alternative and stores its number in the selector as the last step.
// It works from the model alone and keeps nothing of an earlier alternative; the updates call it
// when there is nothing to edit in place.
void CDataXml::WriteKind(const DisplayGroup& group, const CDispay& display, bool alwaysEndLength)
{
    _ov__union_FieldDisplayType& choice = *group.choice;
    // A copy, because an automatic display may be turned into a normal one below; the selector
    // gets this number and not the display's own.
    int kind = display.DisplayType;
    if (kind == DisplayAuto) {
        // This is the address of the slot, not the automatic display itself: null means that the
        // group has no place for one, as in a link display.
        if (group.autoDisplay) {
            *group.autoDisplay = soap_new__ov__AutoDisplay(m_soap);
            // The selector is not touched on this path. A new group has none set, and ReplaceKind
            // clears it before it gets here or handles the case itself.
            return;
        }
        // A link display cannot be read back without an alternative: an
        // automatic display with decorations shows its value as it is.
        kind = DisplayNormal;
    }
    switch (kind) {
    case DisplayStatic:
        choice.StaticDisplay = soap_new__ov__StaticDisplay(m_soap);
        choice.StaticDisplay->EscapeString = NewBool(m_soap, display.EscapeString);
        break;
    case DisplayNormal:
        choice.NormalDisplay = soap_new__ov__NormalDisplay(m_soap);
        choice.NormalDisplay->EscapeString = NewBool(m_soap, display.EscapeString);
        break;
    case DisplayDouble:
        choice.DoubleDisplay = soap_new__ov__DoubleDisplay(m_soap);
        // Integer and decimal formats share one stored attribute, and the data type of the current
        // field picks which one is written. That type must therefore be set before a display is
        // written; UpdateKindMembers makes the same choice.
        choice.DoubleDisplay->Format =
            WString(DevicesForm::IsIntegerDataType(m_nCurrentDataType) ? display.IntegerFormat : display.DecimalFormat);
        break;
    case DisplayDecoder:
    case DisplayMultipleDecoder:
    case DisplayMailTo:
    case DisplayUpload:
    case DisplayRelativeDate:
        // These alternatives share one member type: an empty marker.
        choice.DecoderDisplay = NewValue(m_soap, soap_new_ov__EmptyType, static_cast<ov__EmptyType>(0));
        break;
    case DisplayDateTime:
        choice.DateTimeDisplay = soap_new__ov__DateTimeDisplay(m_soap);
        choice.DateTimeDisplay->Format = WString(display.DateTimeFormat);
        break;
    case DisplayTime:
        choice.TimeDisplay = soap_new__ov__TimeDisplay(m_soap);
        choice.TimeDisplay->Format = WString(display.TimeFormat);
        break;
    case DisplayDate:
        choice.DateDisplay = soap_new__ov__DateDisplay(m_soap);
        choice.DateDisplay->Format = WString(display.DateFormat);
        break;
    case DisplayAbbr: {
        _ov__AbbrDisplay* abbr = soap_new__ov__AbbrDisplay(m_soap);
        abbr->AbbrString = WString(display.AbbrString);
        abbr->DisplayMode = NewEnum(m_soap, soap_new_ov__AbbrDisplay_DisplayMode, display.AbbrMode);
        abbr->MaxLength = NewUnsigned(m_soap, display.AbbrMaxLength);
        // In a plain display the end length is written for the Middle mode alone; in a list
        // reference or link display it is written for all modes. UpdateKindMembers keeps the same
        // rule.
        if (alwaysEndLength || display.AbbrMode == ov__AbbrDisplay_DisplayMode__Middle)
            abbr->EndLength = NewUnsigned(m_soap, display.AbbrEndLength);
        choice.AbbrDisplay = abbr;
        break;
    }
    case DisplayChecked:
        choice.CheckedDisplay = soap_new__ov__CheckedDisplay(m_soap);
        choice.CheckedDisplay->CheckValue = WString(display.CheckValue);
        choice.CheckedDisplay->UncheckValue = WString(display.UncheckValue);
        break;
    case DisplayMask: {
        _ov__MaskDisplay* mask = soap_new__ov__MaskDisplay(m_soap);
        mask->DisplayMode = NewEnum(m_soap, soap_new_ov__MaskDisplay_DisplayMode, display.MaskMode);
        mask->EndLength = NewUnsigned(m_soap, display.MaskEndLength);
        mask->FixLength = NewUnsigned(m_soap, display.MaskFixLength);
        mask->HeadLength = NewUnsigned(m_soap, display.MaskHeadLength);
        mask->MaskChar = WString(display.MaskChar);
        choice.MaskDisplay = mask;
        break;
    }
    case DisplayHttp:
        choice.HttpDisplay = soap_new__ov__HttpDisplay(m_soap);
        choice.HttpDisplay->Target = WString(display.HttpTarget);
        break;
    case DisplayReg:
    case DisplayEvaluator:
        // The model keeps no content for these; the alternative writes nothing.
        choice.RegDisplay = nullptr;
        // Unlike the default case, this goes on to set the selector, so the document still records
        // which kind was chosen.
        break;
    case DisplayUploadImg:
        choice.UploadImgDisplay = soap_new__ov__UploadImgDisplay(m_soap);
        choice.UploadImgDisplay->Class = WString(display.ImageClass);
        choice.UploadImgDisplay->Style = WString(display.ImageStyle);
        break;
    // For a number that is none of the kinds, the selector and the alternative both stay as they
    // were.
    default:
        return;
    }
    *group.selector = kind;
}

// Collects the entries of all groups in group order and stores them once, replacing whatever list
// the link display had. One group may add several entries: Bold and Italic give two.
void CDataXml::WriteDecorations(_ov__LinkDisplay& link, const CDispay& display)
{
    Decorations entries;
    for (int group = DecorationsLink; group <= DecorationsAppendHint; ++group)
        MakeDecorations(display, group, entries);
    StoreDecorations(link, entries);
}

// Replaces the entry array as a whole. The entries are copied shallowly, so a decoration that was
// kept is still the same object; the former array is left to the soap context.
void CDataXml::StoreDecorations(_ov__LinkDisplay& link, const Decorations& entries)
{
    const int count = static_cast<int>(entries.size());
    // The count and the array have to agree, since the serializer walks the array by the count.
    // For an empty list the pointer is null and the copy below has nothing to do.
    link.__size_LinkDisplay_ = count;
    link.__union_LinkDisplay_ = count > 0 ? soap_new___ov__union_LinkDisplay_(m_soap, count) : nullptr;
    std::copy(entries.begin(), entries.end(), link.__union_LinkDisplay_);
}

// Appends the entries that the model calls for in one group, and none if the group is at its
// defaults. The updates rely on this: replacing a group that was cleared amounts to removing it.
void CDataXml::MakeDecorations(const CDispay& display, int group, Decorations& entries)
{
    // The reference points into the vector and holds until the next call, which may move the
    // entries. Each use therefore creates its decoration first and assigns it at once.
    auto add = [&entries](int code) -> _ov__union_LinkDisplay_& {
        entries.emplace_back();
        entries.back().__union_Decoration = code;
        return entries.back().union_Decoration;
    };
    switch (group) {
    case DecorationsLink:
        if (display.LinkKind == 2) {
            // The entry starts with code 0, and MakeLinkDecoration puts in the real code together
            // with the content when the target is one it knows.
            add(0);
            MakeLinkDecoration(display, entries.back());
        }
        break;
    case DecorationsColor:
        if (!display.Color.IsEmpty()) {
            _ov__HtmlColorDisplay* color = soap_new__ov__HtmlColorDisplay(m_soap);
            color->Color = display.Color.str();
            add(DecorationHtmlColor).HtmlColorDisplay = color;
        }
        break;
    case DecorationsFont:
        for (const FontStyle& style : FontStyles()) {
            if (!(display.*style.flag))
                continue;
            _ov__HtmlFontStyleDisplay* font = soap_new__ov__HtmlFontStyleDisplay(m_soap);
            font->Style = style.style;
            add(DecorationFontStyle).HtmlFontStyleDisplay = font;
        }
        break;
    case DecorationsClass:
        if (HasClassDecoration(display)) {
            _ov__HtmlClassDisplay* css = soap_new__ov__HtmlClassDisplay(m_soap);
            css->Class = WString(display.CssClass);
            css->ElementType = NewElementType(m_soap, display.ElementType);
            css->Style = WString(display.CssStyle);
            add(DecorationHtmlClass).HtmlClassDisplay = css;
        }
        break;
    case DecorationsFormat:
        // Guards set apart from their defaults are written without a text,
        // so that the advanced settings show them again as the user left
        // them.
        if (!display.FormatExpression.IsDefault()) {
            // Passed by reference as null, for the shared writer to create the item in the soap
            // context.
            ov__JuelConfigItem* format = nullptr;
            WriteJuelConfigItem(m_soap, format, display.FormatExpression, soap_new_ov__JuelConfigItem);
            add(DecorationFormat).FormatDisplay = format;
        }
        break;
    case DecorationsAppendHint:
        if (HasAppendHint(display)) {
            _ov__AppendHintDisplay* hint = soap_new__ov__AppendHintDisplay(m_soap);
            // The model's -1 is no value of the enumeration, so a hint with just a separator is
            // written without the attribute.
            if (display.HintPosition != -1)
                hint->Position = NewEnum(m_soap, soap_new_ov__AppendHintDisplay_Position, display.HintPosition);
            hint->Seperator = WString(display.Seperator);
            add(DecorationAppendHint).AppendHintDisplay = hint;
        }
        break;
    default:
        break;
    }
}

// The link entry of a display that links (link kind 2); the entry keeps code
// 0 (counted, but nothing written) for a link target of no known kind.
void CDataXml::MakeLinkDecoration(const CDispay& display, __ov__union_LinkDisplay_& entry)
{
    const CustomUrlSetting& setting = display.LinkSetting;
    // A new link names the volume of the form being edited as the owner of its target file.
    // UpdateFormLink and UpdateReportLink instead work the owner out from the stored reference.
    const CString owner = Form().GetKnVolumeName();
    _ov__union_LinkDisplay_& item = entry.union_Decoration;
    if (setting.m_nLinkKind == DevicesForm::LinkToForm) {
        _ov__KnHrefDisplay* form = soap_new__ov__KnHrefDisplay(m_soap);
        form->Base = WString(display.HrefBase);
        form->Target = WString(display.HrefTarget);
        form->KnContent.FileName = setting.m_strFormFile.str();
        form->KnContent.KnVolumeName = owner.str();
        form->KnContent.Style = setting.m_strStyle.str();
        const int n = static_cast<int>(setting.m_vecFormParams.size());
        form->KnContent.__size_KnContent_sequence = n;
        // The array elements are thin wrappers holding a pointer, so each parameter is allocated
        // on its own in the loop. Without parameters the count is 0 and the array null.
        form->KnContent.__KnContent_sequence =
            n > 0 ? soap_new___ov__KnHrefDisplay_KnContent_sequence(m_soap, n) : nullptr;
        for (int i = 0; i < n; ++i) {
            ov__KnParameterType* parameter = soap_new_ov__KnParameterType(m_soap);
            parameter->Name = setting.m_vecFormParams[i].Name.str();
            parameter->__item = setting.m_vecFormParams[i].Value.str();
            form->KnContent.__KnContent_sequence[i].Parameter = parameter;
        }
        entry.__union_Decoration = DecorationKnHref;
        item.KnHrefDisplay = form;
    } else if (setting.m_nLinkKind == DevicesForm::LinkToReport) {
        _ov__KnReportHrefDisplay* report = soap_new__ov__KnReportHrefDisplay(m_soap);
        report->Base = WString(display.HrefBase);
        report->Target = WString(display.HrefTarget);
        auto& content = report->ReportContent;
        content.FileName = setting.m_strReportFile.str();
        content.KnVolumeName = owner.str();
        // A new link states all three flags, false ones too. UpdateReportLink writes just those
        // that changed, so flags absent from a document that was read can stay absent.
        content.ShowParamPanel = NewBool(m_soap, setting.m_bShowParamPanel);
        content.DirectMakeReport = NewBool(m_soap, setting.m_bDirectMakeReport);
        content.ShowToolbar = NewBool(m_soap, setting.m_bShowToolbar);
        // The submit settings belong to write mode 1; in any other mode the four members stay
        // absent. They are stored as texts, so a report mode of 2 is written as the text 2.
        if (setting.m_nWriteMode == 1) {
            CString number;
            number.Format(L"%d", setting.m_nReportMode);
            content.WriteMode.ReportMode = WString(number);
            number.Format(L"%d", setting.m_nSubmitType);
            content.WriteMode.SubmitType = WString(number);
            content.WriteMode.AutoRefresh = WString(BoolText(setting.m_bAutoRefresh));
            content.WriteMode.SubmitVerify = WString(BoolText(setting.m_bSubmitVerify));
        }
        const int n = static_cast<int>(setting.m_vecReportParams.size());
        // The Parameters element is created even when the list is empty; it then has count 0 and
        // no array.
        content.Parameters = soap_new__ov__KnReportHrefDisplay_ReportContent_Parameters(m_soap);
        content.Parameters->__size_Parameters_sequence = n;
        content.Parameters->__Parameters_sequence =
            n > 0 ? soap_new___ov__KnReportHrefDisplay_ReportContent_Parameters_sequence(m_soap, n) : nullptr;
        for (int i = 0; i < n; ++i) {
            const NamedValue& value = setting.m_vecReportParams[i];
            auto* parameter = soap_new__ov__KnReportHrefDisplay_ReportContent_Parameters_Parameter(m_soap);
            parameter->Name = value.Name.str();
            parameter->__item = value.Value.str();
            // The members of NamedValue are reused under other names here: SQLInject carries the
            // Enable attribute and NeedParse the Display attribute. UpdateReportLink pairs them
            // the same way, and the two must stay in step.
            parameter->Enable = WString(BoolText(value.SQLInject));
            parameter->Display = WString(BoolText(value.NeedParse));
            content.Parameters->__Parameters_sequence[i].Parameter = parameter;
        }
        entry.__union_Decoration = DecorationKnReportHref;
        item.KnReportHrefDisplay = report;
    } else if (setting.m_nLinkKind == DevicesForm::LinkToCustomUrl) {
        _ov__HrefDisplay* href = soap_new__ov__HrefDisplay(m_soap);
        href->__item = setting.m_Content.Text.str();
        href->Base = WString(display.HrefBase);
        href->Target = WString(display.HrefTarget);
        entry.__union_Decoration = DecorationHref;
        item.HrefDisplay = href;
    }
}

// ---------------------------------------------------------------------------
// Displays updated in place

void CDataXml::UpdateDisplay(ov__FieldDisplayType*& element, const CDispay& before, const CDispay& after)
{
    // The update goes from the outside in: first the list reference is added, removed or edited,
    // then the link display, its decorations, the kind and last the automatic display. The group
    // holds addresses inside the document, so it is taken anew whenever the display moves. The
    // element must not be null.
    DisplayGroup group = GroupOf(*element);
    _ov__ListRefDisplay* listRef = ListRefOf(group);
    if (after.LinkKind == 1 && !listRef) {
        // Shown as a list reference: the display moves into one, with its
        // kind, decorations and automatic display as stored.
        listRef = soap_new__ov__ListRefDisplay(m_soap);
        listRef->Mode = NewEnum(m_soap, soap_new_ov__LinkMode, after.OpenMode);
        listRef->DialogHeight = NewText(m_soap, after.DialogHeight);
        listRef->DialogWidth = NewText(m_soap, after.DialogWidth);
        // This has to come before the two assignments below. The list reference goes into the same
        // union that still holds the stored alternative, and writing it first would lose that
        // alternative.
        MoveDisplayGroup(group, GroupOf(*listRef));
        *group.selector = DisplayListRef;
        group.choice->ListRefDisplay = listRef;
        group = GroupOf(*listRef);
    } else if (after.LinkKind != 1 && listRef) {
        // A list reference no more: what it wraps is the display again.
        MoveDisplayGroup(GroupOf(*listRef), group);
        // The condition may sit on the list reference, which is about to drop out of the document;
        // it moves up to the element unless the element has one of its own.
        if (!element->ConditionDisplay)
            element->ConditionDisplay = listRef->ConditionDisplay;
        // Later steps test this pointer: null makes them treat the display as a plain one, for
        // example when deciding on an abbreviation's end length.
        listRef = nullptr;
    } else if (listRef) {
        // Each member is compared with the display before the edit, so an attribute that was
        // absent and not edited stays absent instead of being written with the model's default.
        if (after.OpenMode != before.OpenMode)
            listRef->Mode = NewEnum(m_soap, soap_new_ov__LinkMode, after.OpenMode);
        if (after.DialogHeight != before.DialogHeight)
            listRef->DialogHeight = NewText(m_soap, after.DialogHeight);
        if (after.DialogWidth != before.DialogWidth)
            listRef->DialogWidth = NewText(m_soap, after.DialogWidth);
        group = GroupOf(*listRef);
    }
    // A reference to the document's own pointer, so assigning to it below adds or removes the link
    // display itself. It must be bound after the group is final, or it would refer to the wrong
    // level.
    _ov__LinkDisplay*& link = *group.link;
    const bool decorated = after.CountLinkDecorations() > 0;
    // The first decoration needs a link display around the kind. The stored alternative moves in
    // unchanged, while an automatic display stays outside. In that case the selector moves in as
    // 0, and UpdateKind then puts a normal display there.
    if (!link && decorated) {
        link = soap_new__ov__LinkDisplay(m_soap);
        MoveKind(group, GroupOf(*link));
    }
    if (link)
        UpdateDecorations(*link, before, after);
    // The real entry count is tested too, not just the model's: an entry the model does not count,
    // such as a return link, still needs the link display to hold it.
    if (link && !decorated && link->__size_LinkDisplay_ == 0) {
        // The kind has to move out before the pointer is cleared, because the link display is the
        // only thing leading to it.
        MoveKind(GroupOf(*link), group);
        link = nullptr;
    }
    // Takes the innermost level that holds the kind. If an automatic display just lost its last
    // decoration, the normal display moved out of the link display is still selected; UpdateKind
    // sees the difference and ReplaceKind clears the selector, keeping the stored automatic
    // display.
    UpdateKind(link ? GroupOf(*link) : group, before, after, listRef || link);
    // The automatic display stands for no kind: a kind the user chose
    // replaces it, whether the kind is the display's own or a link
    // display's. A kind the user left keeps it as stored, its style too.
    if (after.DisplayType != before.DisplayType && after.DisplayType != DisplayAuto)
        *group.autoDisplay = nullptr;
    // An automatic display chosen for a link display: the link display
    // shows the value plainly and the automatic display beside it tells
    // the kind, as the reader takes the pair.
    if (after.DisplayType == DisplayAuto && before.DisplayType != DisplayAuto && link && !*group.autoDisplay)
        *group.autoDisplay = soap_new__ov__AutoDisplay(m_soap);
}

// Works on a copy of the entry list and puts it back if a group changed. The copy shares the
// decoration objects with the document, so an edit to an existing decoration takes effect through
// its pointer at once.
void CDataXml::UpdateDecorations(_ov__LinkDisplay& link, const CDispay& before, const CDispay& after)
{
    Decorations entries;
    // A missing array or a negative count gives an empty list.
    if (link.__union_LinkDisplay_)
        entries.assign(link.__union_LinkDisplay_, link.__union_LinkDisplay_ + std::max(link.__size_LinkDisplay_, 0));
    bool changed = false;
    for (int group = DecorationsLink; group <= DecorationsAppendHint; ++group) {
        if (SameDecorationGroup(before, after, group))
            continue;
        changed = true;
        // Fonts are the one group where several entries may stand side by side, one per style, so
        // they are matched by style and not replaced as a group.
        if (group == DecorationsFont)
            UpdateFontStyles(entries, after);
        else
            UpdateDecorationGroup(entries, before, after, group);
    }
    // With no group changed, even the array stays the one that was read.
    if (changed)
        StoreDecorations(link, entries);
}

// Brings the entries in line with the four flags by looking at what is stored, not at the flags
// before the edit. A style that is on and already stored keeps its entry and place.
void CDataXml::UpdateFontStyles(Decorations& entries, const CDispay& after)
{
    for (const FontStyle& style : FontStyles()) {
        auto ofStyle = [&](const __ov__union_LinkDisplay_& entry) {
            return entry.__union_Decoration == DecorationFontStyle && entry.union_Decoration.HtmlFontStyleDisplay &&
                   entry.union_Decoration.HtmlFontStyleDisplay->Style == style.style;
        };
        const auto stored = std::find_if(entries.begin(), entries.end(), ofStyle);
        const bool on = after.*style.flag;
        if (!on && stored != entries.end()) {
            // A style stored twice is off only once neither entry is left.
            entries.erase(std::remove_if(entries.begin(), entries.end(), ofStyle), entries.end());
        } else if (on && stored == entries.end()) {
            __ov__union_LinkDisplay_ entry;
            entry.__union_Decoration = DecorationFontStyle;
            entry.union_Decoration.HtmlFontStyleDisplay = soap_new__ov__HtmlFontStyleDisplay(m_soap);
            entry.union_Decoration.HtmlFontStyleDisplay->Style = style.style;
            // Goes after the last font entry, or after the groups before it. Turning Italic on in
            // the list link, Bold, append hint gives place 2 and the result link, Bold, Italic,
            // append hint.
            entries.insert(entries.begin() + static_cast<long>(DecorationPlace(entries, DecorationsFont)), entry);
        }
    }
}

void CDataXml::UpdateDecorationGroup(Decorations& entries, const CDispay& before, const CDispay& after, int group)
{
    // A decoration stored twice shows its last entry, as the reader takes
    // it: that is the one the edit changes.
    const auto stored = std::find_if(entries.rbegin(), entries.rend(), [group](const __ov__union_LinkDisplay_& entry) {
        return DecorationGroupOf(entry.__union_Decoration) == group;
    });
    // False means that the entry cannot take the new values: it is missing, the link has another
    // kind of target, or the decoration was cleared. The whole group is then rebuilt below.
    if (stored != entries.rend() && UpdateDecoration(*stored, before, after))
        return;
    // A link of another target, or a decoration the document did not hold:
    // written from the model where the first of its group was.
    size_t place = DecorationPlace(entries, group);
    const auto first = std::find_if(entries.begin(), entries.end(), [group](const __ov__union_LinkDisplay_& entry) {
        return DecorationGroupOf(entry.__union_Decoration) == group;
    });
    // Everything before the first entry of the group belongs to other groups and survives the
    // erase, so this index still fits afterwards.
    if (first != entries.end())
        place = static_cast<size_t>(first - entries.begin());
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [group](const __ov__union_LinkDisplay_& entry) {
                                     return DecorationGroupOf(entry.__union_Decoration) == group;
                                 }),
                  entries.end());
    // Stays empty for a cleared decoration, which makes this a removal. With the color cleared,
    // the list color, link, color becomes just the link.
    Decorations made;
    MakeDecorations(after, group, made);
    entries.insert(entries.begin() + static_cast<long>(std::min(place, entries.size())), made.begin(), made.end());
}

// Edits one stored entry to match the display after the edit and returns true if the entry may
// stay. False asks UpdateDecorationGroup to drop the group's entries and write them from the
// model.
bool CDataXml::UpdateDecoration(__ov__union_LinkDisplay_& entry, const CDispay& before, const CDispay& after)
{
    _ov__union_LinkDisplay_& item = entry.union_Decoration;
    // -1 stands for a display that no longer links by decoration. An entry can be reused if the
    // display linked both before and after and the kind of target is the same, since each kind has
    // its own type of content.
    const int linkKind = after.LinkKind == 2 ? after.LinkSetting.m_nLinkKind : -1;
    const bool sameLink = before.LinkKind == 2 && linkKind == before.LinkSetting.m_nLinkKind;
    switch (entry.__union_Decoration) {
    case DecorationHref:
        if (!item.HrefDisplay || !sameLink || linkKind != DevicesForm::LinkToCustomUrl)
            return false;
        if (before.LinkSetting.m_Content.Text != after.LinkSetting.m_Content.Text)
            item.HrefDisplay->__item = after.LinkSetting.m_Content.Text.str();
        UpdateLinkTarget(item.HrefDisplay->Base, item.HrefDisplay->Target, before, after);
        return true;
    case DecorationKnHref:
        // The update runs only once all the tests before it hold, so a link to another kind of
        // target is left untouched and reported as false.
        return item.KnHrefDisplay && sameLink && linkKind == DevicesForm::LinkToForm &&
               UpdateFormLink(*item.KnHrefDisplay, before, after);
    case DecorationKnReportHref:
        return item.KnReportHrefDisplay && sameLink && linkKind == DevicesForm::LinkToReport &&
               UpdateReportLink(*item.KnReportHrefDisplay, before, after);
    case DecorationHtmlColor:
        // A cleared color is reported as false, so that the caller takes the entry out.
        if (!item.HtmlColorDisplay || after.Color.IsEmpty())
            return false;
        item.HtmlColorDisplay->Color = after.Color.str();
        return true;
    case DecorationHtmlClass: {
        if (!item.HtmlClassDisplay || !HasClassDecoration(after))
            return false;
        _ov__HtmlClassDisplay& css = *item.HtmlClassDisplay;
        // The class is compared with the entry itself, not with the display before the edit, so an
        // attribute that already has the wanted value is not written again.
        const CDispay stored = StoredClass(css);
        if (stored.CssClass != after.CssClass)
            css.Class = WString(after.CssClass);
        if (stored.ElementType != after.ElementType)
            css.ElementType = NewElementType(m_soap, after.ElementType);
        if (stored.CssStyle != after.CssStyle)
            css.Style = WString(after.CssStyle);
        return true;
    }
    case DecorationFormat:
        // A format cleared back to the defaults keeps an item that holds
        // more than the format (an EmptyMarco); the shared writer drops one
        // that holds nothing else.
        if (!item.FormatDisplay)
            return false;
        WriteJuelConfigItem(m_soap, item.FormatDisplay, after.FormatExpression, soap_new_ov__JuelConfigItem);
        // When the writer has dropped the item, the entry has nothing left to point to, and false
        // has it removed from the list.
        return item.FormatDisplay != nullptr;
    case DecorationAppendHint: {
        if (!item.AppendHintDisplay || !HasAppendHint(after))
            return false;
        _ov__AppendHintDisplay& hint = *item.AppendHintDisplay;
        // An absent position is read as -1, the model's value for none, so it compares equal to an
        // unset position and stays absent.
        const int position = hint.Position ? static_cast<int>(*hint.Position) : -1;
        if (position != after.HintPosition)
            hint.Position = after.HintPosition != -1
                                ? NewEnum(m_soap, soap_new_ov__AppendHintDisplay_Position, after.HintPosition)
                                : nullptr;
        // An absent separator compares as an empty text and is left absent as long as the model's
        // separator is empty.
        if (CString(hint.Seperator ? *hint.Seperator : std::wstring()) != after.Seperator)
            hint.Seperator = WString(after.Seperator);
        return true;
    }
    // Reached for a link entry of code 0, which has no content to edit and is therefore written
    // anew. Font entries do not come here; UpdateFontStyles handles them.
    default:
        return false;
    }
}

// Shared by the three kinds of link. The members are passed as references to pointers, so a
// changed text replaces the attribute in the document and an unchanged one keeps its stored or
// absent state.
void CDataXml::UpdateLinkTarget(std::wstring*& base, std::wstring*& target, const CDispay& before, const CDispay& after)
{
    if (before.HrefBase != after.HrefBase)
        base = WString(after.HrefBase);
    if (before.HrefTarget != after.HrefTarget)
        target = WString(after.HrefTarget);
}

// Updates a form link whose target kind has not changed, and returns true in all cases. Parameters
// are reused by name, in the order of the model's list.
bool CDataXml::UpdateFormLink(_ov__KnHrefDisplay& link, const CDispay& before, const CDispay& after)
{
    const CustomUrlSetting& was = before.LinkSetting;
    const CustomUrlSetting& now = after.LinkSetting;
    UpdateLinkTarget(link.Base, link.Target, before, after);
    _ov__KnHrefDisplay_KnContent& content = link.KnContent;
    if (was.m_strFormFile != now.m_strFormFile) {
        // The owner is worked out from the stored file name as well as the new one, so this must
        // come before FileName is overwritten.
        content.KnVolumeName =
            ReferenceOwner(content.KnVolumeName, content.FileName, now.m_strFormFile.str(), Form().GetKnVolumeName());
        content.FileName = now.m_strFormFile.str();
    }
    if (was.m_strStyle != now.m_strStyle)
        content.Style = now.m_strStyle.str();
    if (was.m_vecFormParams == now.m_vecFormParams)
        return true;
    using Entry = __ov__KnHrefDisplay_KnContent_sequence;
    // Gathers the stored parameters, from which TakeNamed hands them out one by one. Null pointers
    // may be among them; TakeNamed passes over these.
    std::vector<ov__KnParameterType*> stored;
    for (int i = 0; i < content.__size_KnContent_sequence && content.__KnContent_sequence; ++i)
        stored.push_back(content.__KnContent_sequence[i].Parameter);
    const int n = static_cast<int>(now.m_vecFormParams.size());
    Entry* entries = n > 0 ? soap_new___ov__KnHrefDisplay_KnContent_sequence(m_soap, n) : nullptr;
    for (int i = 0; i < n; ++i) {
        const NamedValue& value = now.m_vecFormParams[static_cast<size_t>(i)];
        // With A, B, B stored and B, A wanted, the first B and the A are reused in the new order,
        // and the second B drops out together with the old array.
        ov__KnParameterType* parameter = TakeNamed(stored, value.Name);
        if (!parameter)
            parameter = soap_new_ov__KnParameterType(m_soap);
        parameter->Name = value.Name.str();
        if (parameter->__item != value.Value.str())
            parameter->__item = value.Value.str();
        entries[i].Parameter = parameter;
    }
    content.__size_KnContent_sequence = n;
    content.__KnContent_sequence = entries;
    return true;
}

// Works like UpdateFormLink, with flags, submit settings and two more attributes per parameter. It
// too returns true in all cases, as the caller has already checked the kind of target.
bool CDataXml::UpdateReportLink(_ov__KnReportHrefDisplay& link, const CDispay& before, const CDispay& after)
{
    const CustomUrlSetting& was = before.LinkSetting;
    const CustomUrlSetting& now = after.LinkSetting;
    UpdateLinkTarget(link.Base, link.Target, before, after);
    _ov__KnReportHrefDisplay_ReportContent& content = link.ReportContent;
    if (was.m_strReportFile != now.m_strReportFile) {
        // As for a form link, the stored file name is needed here and is replaced afterwards.
        content.KnVolumeName =
            ReferenceOwner(content.KnVolumeName, content.FileName, now.m_strReportFile.str(), Form().GetKnVolumeName());
        content.FileName = now.m_strReportFile.str();
    }
    // The parameters was and now are single flags and hide the link settings of the same names
    // inside the lambda.
    auto flag = [this](bool*& member, bool was, bool now) {
        if (was != now)
            member = NewBool(m_soap, now);
    };
    flag(content.ShowParamPanel, was.m_bShowParamPanel, now.m_bShowParamPanel);
    flag(content.DirectMakeReport, was.m_bDirectMakeReport, now.m_bDirectMakeReport);
    flag(content.ShowToolbar, was.m_bShowToolbar, now.m_bShowToolbar);
    // The submit settings of a fill-in report: all of them once the report
    // becomes one, none once it is no more; else those the user changed.
    auto& mode = content.WriteMode;
    // Going from write mode 0 to 1 writes all four settings, and going from 1 to 0 clears them.
    // Staying at 1 writes those that differ, and staying at 0 runs neither branch.
    const bool wholeMode = was.m_nWriteMode != now.m_nWriteMode;
    if (wholeMode && now.m_nWriteMode != 1) {
        mode.ReportMode = mode.SubmitType = mode.AutoRefresh = mode.SubmitVerify = nullptr;
    } else if (wholeMode || now.m_nWriteMode == 1) {
        CString number;
        if (wholeMode || was.m_nReportMode != now.m_nReportMode) {
            number.Format(L"%d", now.m_nReportMode);
            mode.ReportMode = WString(number);
        }
        if (wholeMode || was.m_nSubmitType != now.m_nSubmitType) {
            number.Format(L"%d", now.m_nSubmitType);
            mode.SubmitType = WString(number);
        }
        if (wholeMode || was.m_bAutoRefresh != now.m_bAutoRefresh)
            mode.AutoRefresh = WString(BoolText(now.m_bAutoRefresh));
        if (wholeMode || was.m_bSubmitVerify != now.m_bSubmitVerify)
            mode.SubmitVerify = WString(BoolText(now.m_bSubmitVerify));
    }
    if (was.m_vecReportParams == now.m_vecReportParams)
        return true;
    // Each parameter is found by its name: what the user did not change in
    // it stays as stored, an absent flag too.
    using Parameter = _ov__KnReportHrefDisplay_ReportContent_Parameters_Parameter;
    std::vector<Parameter*> stored;
    if (content.Parameters) {
        const auto& list = *content.Parameters;
        for (int i = 0; i < list.__size_Parameters_sequence && list.__Parameters_sequence; ++i)
            stored.push_back(list.__Parameters_sequence[i].Parameter);
    }
    // Created even if the new list is empty, as in a link written whole.
    if (!content.Parameters)
        content.Parameters = soap_new__ov__KnReportHrefDisplay_ReportContent_Parameters(m_soap);
    const int n = static_cast<int>(now.m_vecReportParams.size());
    auto* entries = n > 0 ? soap_new___ov__KnReportHrefDisplay_ReportContent_Parameters_sequence(m_soap, n) : nullptr;
    for (int i = 0; i < n; ++i) {
        const NamedValue& value = now.m_vecReportParams[static_cast<size_t>(i)];
        const auto read = std::find_if(was.m_vecReportParams.begin(), was.m_vecReportParams.end(),
                                       [&](const NamedValue& held) { return held.Name == value.Name; });
        Parameter* parameter = TakeNamed(stored, value.Name);
        // A parameter can be compared member by member only if it is both stored and known from
        // before the edit; otherwise all its members are written. If just the value of a kept one
        // changed, its text is replaced and an absent Enable or Display stays absent.
        const bool kept = parameter && read != was.m_vecReportParams.end();
        if (!parameter)
            parameter = soap_new__ov__KnReportHrefDisplay_ReportContent_Parameters_Parameter(m_soap);
        parameter->Name = value.Name.str();
        if (!kept || read->Value != value.Value)
            parameter->__item = value.Value.str();
        if (!kept || read->SQLInject != value.SQLInject)
            parameter->Enable = WString(BoolText(value.SQLInject));
        if (!kept || read->NeedParse != value.NeedParse)
            parameter->Display = WString(BoolText(value.NeedParse));
        entries[i].Parameter = parameter;
    }
    // Count and array change together, after the new array is filled. Stored parameters that were
    // not taken are no longer referred to.
    content.Parameters->__size_Parameters_sequence = n;
    content.Parameters->__Parameters_sequence = entries;
    return true;
}

void CDataXml::UpdateKind(const DisplayGroup& group, const CDispay& before, const CDispay& after, bool alwaysEndLength)
{
    // A link display shows an automatic display as its value is.
    const int wanted = after.DisplayType == DisplayAuto && !group.autoDisplay ? DisplayNormal : after.DisplayType;
    // A negative selector counts as 0, no alternative chosen. A different kind is written from the
    // model, since the stored content belongs to another type.
    if (std::max(*group.selector, 0) != wanted) {
        ReplaceKind(group, after, alwaysEndLength);
        return;
    }
    // The kind is the same but its content is missing, so there is nothing to edit and it is
    // created whole.
    if (!UpdateKindMembers(group, before, after, alwaysEndLength))
        ReplaceKind(group, after, alwaysEndLength);
}

// Switches the group to the kind of the display after the edit. A link display that is to be
// automatic has no slot for it and falls through to WriteKind, which writes a normal display.
void CDataXml::ReplaceKind(const DisplayGroup& group, const CDispay& after, bool alwaysEndLength)
{
    if (after.DisplayType == DisplayAuto && group.autoDisplay) {
        *group.selector = 0;
        // An automatic display that is already there is kept, and its style with it.
        if (!*group.autoDisplay)
            *group.autoDisplay = soap_new__ov__AutoDisplay(m_soap);
        return;
    }
    WriteKind(group, after, alwaysEndLength);
}

// Edits the stored alternative in place, touching just the members that differ between the two
// displays. UpdateKind has made sure that the selector matches the kind, so the union member read
// here is the one in use. False means that its content is missing.
bool CDataXml::UpdateKindMembers(const DisplayGroup& group, const CDispay& before, const CDispay& after,
                                 bool alwaysEndLength)
{
    _ov__union_FieldDisplayType& choice = *group.choice;
    auto text = [this](std::wstring*& member, const CString& was, const CString& now) {
        if (was != now)
            member = WString(now);
    };
    switch (after.DisplayType) {
    case DisplayAuto:
        // The automatic display has nothing to update; in a link display
        // it is shown as its value is, by a plain display.
        if (group.autoDisplay)
            return true;
        // Reached only in a group without an automatic slot, where a normal display stands in for
        // the automatic one.
        [[fallthrough]];
    case DisplayNormal:
        if (!choice.NormalDisplay)
            return false;
        if (before.EscapeString != after.EscapeString)
            choice.NormalDisplay->EscapeString = NewBool(m_soap, after.EscapeString);
        return true;
    case DisplayStatic:
        if (!choice.StaticDisplay)
            return false;
        if (before.EscapeString != after.EscapeString)
            choice.StaticDisplay->EscapeString = NewBool(m_soap, after.EscapeString);
        return true;
    case DisplayDouble:
        if (!choice.DoubleDisplay)
            return false;
        // Has to pick the format by the same test as WriteKind, as both formats go into the one
        // attribute. A change to the other format is not stored.
        if (DevicesForm::IsIntegerDataType(m_nCurrentDataType))
            text(choice.DoubleDisplay->Format, before.IntegerFormat, after.IntegerFormat);
        else
            text(choice.DoubleDisplay->Format, before.DecimalFormat, after.DecimalFormat);
        return true;
    case DisplayDateTime:
        if (!choice.DateTimeDisplay)
            return false;
        text(choice.DateTimeDisplay->Format, before.DateTimeFormat, after.DateTimeFormat);
        return true;
    case DisplayTime:
        if (!choice.TimeDisplay)
            return false;
        text(choice.TimeDisplay->Format, before.TimeFormat, after.TimeFormat);
        return true;
    case DisplayDate:
        if (!choice.DateDisplay)
            return false;
        text(choice.DateDisplay->Format, before.DateFormat, after.DateFormat);
        return true;
    case DisplayAbbr: {
        if (!choice.AbbrDisplay)
            return false;
        _ov__AbbrDisplay& abbr = *choice.AbbrDisplay;
        text(abbr.AbbrString, before.AbbrString, after.AbbrString);
        if (before.AbbrMaxLength != after.AbbrMaxLength)
            abbr.MaxLength = NewUnsigned(m_soap, after.AbbrMaxLength);
        if (before.AbbrMode != after.AbbrMode)
            abbr.DisplayMode = NewEnum(m_soap, soap_new_ov__AbbrDisplay_DisplayMode, after.AbbrMode);
        // The mode matters as well as the length. In a plain display, leaving the Middle mode
        // removes the attribute, and entering it writes the length even if that is unchanged, say
        // 3 before and after.
        if (before.AbbrMode != after.AbbrMode || before.AbbrEndLength != after.AbbrEndLength)
            abbr.EndLength = alwaysEndLength || after.AbbrMode == ov__AbbrDisplay_DisplayMode__Middle
                                 ? NewUnsigned(m_soap, after.AbbrEndLength)
                                 : nullptr;
        return true;
    }
    case DisplayChecked:
        if (!choice.CheckedDisplay)
            return false;
        text(choice.CheckedDisplay->CheckValue, before.CheckValue, after.CheckValue);
        text(choice.CheckedDisplay->UncheckValue, before.UncheckValue, after.UncheckValue);
        return true;
    case DisplayMask: {
        if (!choice.MaskDisplay)
            return false;
        _ov__MaskDisplay& mask = *choice.MaskDisplay;
        if (before.MaskMode != after.MaskMode)
            mask.DisplayMode = NewEnum(m_soap, soap_new_ov__MaskDisplay_DisplayMode, after.MaskMode);
        // Each row holds a reference to the document's pointer with the values before and after,
        // so one loop can treat the three lengths alike.
        const struct {
            unsigned int*& member;
            int was;
            int now;
        } numbers[] = {{mask.EndLength, before.MaskEndLength, after.MaskEndLength},
                       {mask.FixLength, before.MaskFixLength, after.MaskFixLength},
                       {mask.HeadLength, before.MaskHeadLength, after.MaskHeadLength}};
        for (const auto& number : numbers) {
            if (number.was != number.now)
                number.member = NewUnsigned(m_soap, number.now);
        }
        text(mask.MaskChar, before.MaskChar, after.MaskChar);
        return true;
    }
    case DisplayHttp:
        if (!choice.HttpDisplay)
            return false;
        text(choice.HttpDisplay->Target, before.HttpTarget, after.HttpTarget);
        return true;
    case DisplayUploadImg:
        if (!choice.UploadImgDisplay)
            return false;
        text(choice.UploadImgDisplay->Class, before.ImageClass, after.ImageClass);
        text(choice.UploadImgDisplay->Style, before.ImageStyle, after.ImageStyle);
        return true;
    default:
        // The kinds without members of their own (and those the model
        // keeps nothing of) stay as stored.
        return true;
    }
}
