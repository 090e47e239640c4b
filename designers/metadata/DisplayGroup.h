#pragma once
// The display group of the table-metadata document: a display alternative
// with an optional link display and automatic display. A field display, a
// list reference and (without the optional parts) a link display hold one;
// the view below lets one reader and one writer serve all three.

#include "OVDataXmlH.h"

// Selector codes of the display alternative (0: none, an automatic display).
enum DisplayKindCode {
    DisplayAuto = 0,
    DisplayStatic = 1,
    DisplayNormal = 2,
    DisplayDouble = 3,
    DisplayDecoder = 4,
    DisplayMultipleDecoder = 5,
    DisplayDateTime = 6,
    DisplayDate = 7,
    DisplayTime = 8,
    DisplayAbbr = 9,
    DisplayChecked = 10,
    DisplayMask = 11,
    DisplayMailTo = 12,
    DisplayHttp = 13,
    DisplayUpload = 14,
    DisplayReg = 15,
    DisplayEvaluator = 16,
    DisplayListRef = 17,
    DisplayUploadImg = 18,
    DisplayRelativeDate = 19,
};

// Selector codes of a link display's decorations.
enum LinkDecorationCode {
    DecorationHref = 1,
    DecorationHtmlColor = 2,
    DecorationFontStyle = 3,
    DecorationHtmlClass = 4,
    DecorationFormat = 5,
    DecorationAppendHint = 6,
    DecorationRetUrl = 7,
    DecorationKnHref = 8,
    DecorationKnReportHref = 9,
    DecorationOpenContent = 10,
};

// A link display has no alternative at all when its selector is this.
constexpr int kNoLinkDisplayAlternative = -1;

struct DisplayGroup {
    int* selector;
    OVDataXml::_ov__union_FieldDisplayType* choice;
    OVDataXml::_ov__LinkDisplay** link;        // null for a link display
    OVDataXml::_ov__AutoDisplay** autoDisplay; // null for a link display
};

inline DisplayGroup GroupOf(OVDataXml::ov__FieldDisplayType& display)
{
    return {&display.__union_FieldDisplayType, &display.union_FieldDisplayType, &display.LinkDisplay,
            &display.AutoDisplay};
}

inline DisplayGroup GroupOf(OVDataXml::_ov__ListRefDisplay& display)
{
    return {&display.__union_ListRefDisplay, &display.union_ListRefDisplay, &display.LinkDisplay, &display.AutoDisplay};
}

inline DisplayGroup GroupOf(OVDataXml::_ov__LinkDisplay& display)
{
    return {&display.__union_LinkDisplay, &display.union_LinkDisplay, nullptr, nullptr};
}

// The list reference a group holds as its alternative; null for any other.
inline OVDataXml::_ov__ListRefDisplay* ListRefOf(const DisplayGroup& group)
{
    return *group.selector == DisplayListRef ? group.choice->ListRefDisplay : nullptr;
}

// The element a class decoration wraps the value in: an absent attribute
// stands for none (-1), which the attribute has no value for.
inline int ElementTypeOf(const OVDataXml::_ov__HtmlClassDisplay& css)
{
    return css.ElementType ? static_cast<int>(*css.ElementType) : -1;
}
