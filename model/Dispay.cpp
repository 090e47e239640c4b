/*
 * Holds the rules for one field's display settings: their defaults, which display kinds a control
 * can show, how many link decorations they need and when two sets are equal. FitToControlKind
 * changes only the display kind, by way of a table of allowed kinds per control. Counting and
 * comparing read the settings and change nothing.
 */
#include "model/Dispay.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace DevicesForm {

// The members' initial values are the ones Reset restores.
CDispay::CDispay() = default;

// Repeats the initial values from the class definition for the members it covers; a default
// changed in one place must change in the other, or a reset object differs from a new one.
void CDispay::Reset()
{
    HintPosition = -1;
    EscapeString = true;
    CheckValue = L"1";
    UncheckValue = L"0";
    IntegerFormat = L"0";
    DecimalFormat = L"0.00";
    DateTimeFormat = L"yyyy-MM-dd HH:mm";
    TimeFormat = L"HH:mm";
    DateFormat = L"yyyy-MM-dd";
    AbbrMode = 0;
    AbbrString = L"......";
    AbbrMaxLength = 30;
    AbbrEndLength = 2;
    MaskFixLength = 0;
    MaskHeadLength = 2;
    MaskEndLength = 2;
    MaskChar = L"***";
    HrefTarget = L"_blank";
    LinkText.Empty();
    OpenMode = 0;
    DialogWidth = L"800";
    DialogHeight = L"600";
    ElementType = 0;
}

namespace {

// Control kinds without a case accept every display kind, so a new restricted control needs its
// own case.
bool IsDisplayKindShownBy(int controlKind, int displayKind)
{
    using Kinds = std::initializer_list<int>;
    auto among = [displayKind](Kinds kinds) {
        return std::find(kinds.begin(), kinds.end(), displayKind) != kinds.end();
    };
    switch (controlKind) {
    case 0:  // "Text"
    case 1:  // "Label"
    case 15: // "TextArea"
        return among({0, 2, 3, 6, 7, 9, 11, 12, 13, 16});
    case 2: // "Date"
        return among({0, 2, 7, 19});
    case 3: // "DateTime"
        return among({0, 2, 6, 19});
    case 5:  // "Combo"
    case 9:  // "EasySearch"
    case 13: // "RadioGroup"
        return among({0, 2, 3, 4, 6, 7, 9, 11, 12, 13, 19});
    case 7: // "CheckBox"
        return among({0, 2, 10});
    case 8: // "Password"
        return among({0, 2, 11});
    case 10: // "MultipleEasySearch"
    case 11: // "CheckBoxList"
        return among({0, 2, 3, 5, 6, 7, 9, 11, 12, 13, 19});
    case 12: // "RichText"
        return among({0, 2});
    case 16: // "Upload"
        // Kind 0 is not in this list, yet FitToControlKind still falls back to it: an upload
        // control with kind 7 ends at 0, and stays at 0 on later calls.
        return among({14, 18});
    default: // "Time", "ListBox", "Hidden", "Custom"
        return true;
    }
}

} // namespace

void CDispay::FitToControlKind(int controlKind)
{
    if (!IsDisplayKindShownBy(controlKind, DisplayType))
        DisplayType = 0;
}

// A red Color with Bold, Italic and a CssClass gives 1 + 2 + 1 = 4. LinkKind 1 adds nothing here.
int CDispay::CountLinkDecorations() const
{
    int count = 0;
    if (LinkKind == 2)
        ++count;
    if (!Color.IsEmpty())
        ++count;
    for (bool style : {Bold, Italic, StrikeOut, Underline})
        count += style ? 1 : 0;
    // Class, style and element type share one entry, however many of them are set.
    if (!CssClass.IsEmpty() || !CssStyle.IsEmpty() || ElementType != 0)
        ++count;
    if (!FormatExpression.IsDefault())
        ++count;
    // A separator counts even without a hint position; both together still make one entry.
    if (HintPosition != -1 || !Seperator.IsEmpty())
        ++count;
    return count;
}

namespace {

// Ties references, so nothing is copied and the result is valid only while d lives. A member added
// to the class must be added here too, or operator== ignores differences in it.
auto Members(const CDispay& d)
{
    return std::tie(d.DisplayType, d.LinkKind, d.LinkSetting, d.OpenMode, d.DialogWidth, d.DialogHeight, d.EscapeString,
                    d.IntegerFormat, d.DecimalFormat, d.DateFormat, d.DateTimeFormat, d.TimeFormat, d.AbbrMode,
                    d.AbbrMaxLength, d.AbbrEndLength, d.AbbrString, d.CheckValue, d.UncheckValue, d.MaskMode,
                    d.MaskFixLength, d.MaskHeadLength, d.MaskEndLength, d.MaskChar, d.HttpTarget, d.ImageStyle,
                    d.ImageClass, d.HrefBase, d.HrefTarget, d.LinkText, d.Color, d.Bold, d.Italic, d.StrikeOut,
                    d.Underline, d.CssClass, d.ElementType, d.CssStyle, d.FormatExpression, d.HintPosition,
                    d.Seperator);
}

} // namespace

bool operator==(const CDispay& a, const CDispay& b)
{
    return Members(a) == Members(b);
}

} // namespace DevicesForm
