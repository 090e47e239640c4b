/*
 * Holds the window-free decisions of the display editors as plain functions: which display types,
 * panels and groups a control kind or display type gets, and how colours, numbers, window sizes
 * and number formats turn into text or back. Apart from one constant list, nothing is shared
 * between calls, so results depend on the arguments alone and no call order is needed. Display
 * types and control kinds are separate number series: 11 as a display type has nothing to do with
 * 11 as a control kind.
 */
#include "designers/metadata/DisplayEdits.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <initializer_list>

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The two messages in CheckWindowSize spell this number out, so they have to change along with it.
// 2000 itself passes, 2001 does not.
constexpr int kWindowSizeLimit = 2000;

} // namespace

bool TakesWholeRow(int controlKind)
{
    return IsOneOf(controlKind, {11, 12, 13, 15, 16});
}

CString PageKindsText(bool insert, bool update, bool list, bool detail)
{
    // The words are separated by one blank, with none after the last.
    CString text;
    auto add = [&text](bool on, const wchar_t* word) {
        if (!on)
            return;
        if (!text.IsEmpty())
            text += L" ";
        text += word;
    };
    // The order of these calls sets the order of the words and differs from the parameter order;
    // insert and list together give "Insert List".
    add(insert, L"Insert");
    add(detail, L"Detail");
    add(list, L"List");
    add(update, L"Update");
    return text.IsEmpty() ? CString(L"None") : text;
}

const std::vector<int>& AllDisplayTypes()
{
    // Built once on the first call, so the returned reference stays valid for the rest of the run.
    static const std::vector<int> types{0, 2, 3, 4, 5, 6, 7, 8, 19, 9, 10, 11, 12, 13, 14, 18};
    return types;
}

std::vector<int> DisplayTypesOffered(int controlKind, bool detailPage)
{
    switch (controlKind) {
    case 0:
    case 1:
    case 15:
        return {0, 2, 3, 6, 7, 9, 11, 12, 13};
    case 2:
        return {0, 2, 7, 19};
    case 3:
        return {0, 2, 6, 19};
    case 4:
    case 12:
        return {0, 2};
    case 5:
    case 9:
    case 13:
        return {0, 2, 3, 6, 7, 9, 11, 12, 13, 4};
    case 7:
        return {0, 2, 10};
    case 8:
        return {0, 2, 11};
    case 10:
    case 11:
        return {0, 2, 3, 6, 7, 9, 11, 12, 13, 5};
    case 14:
        return {0};
    case 16:
        return {0, 14, 18};
    default: // 6 list box, 17 custom
        return detailPage ? AllDisplayTypes() : std::vector<int>{};
    }
}

unsigned PanelDialogOf(int displayType)
{
    switch (displayType) {
    case 2:
        return 2028;
    case 3:
    case 6:
    case 7:
        return 2014;
    case 9:
        return 2027;
    case 10:
        return 2050;
    case 11:
        return 2021;
    case 13:
        return 2020;
    case 18:
        return 2047;
    default:
        return 0;
    }
}

bool ShowsStripOnly(int displayType)
{
    return IsOneOf(displayType, {4, 5, 8, 12, 14, 19});
}

bool ShowsLinkGroup(int displayType, int controlKind)
{
    // Both lists name exclusions, so a number in neither of them shows the group.
    return !IsOneOf(displayType, {0, 12, 13}) && !IsOneOf(controlKind, {7, 10, 11, 16});
}

bool ShowsHintGroup(int displayType, int controlKind)
{
    return IsOneOf(displayType, {2, 3}) && IsOneOf(controlKind, {0, 2, 3, 8, 9, 10});
}

CString ColorText(COLORREF color)
{
    CString text;
    // The channels are taken out singly because a COLORREF keeps red in its lowest byte; RGB(255,
    // 128, 0) gives "#FF8000".
    text.Format(L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

COLORREF ColorOfText(const CString& text)
{
    CString digits;
    if (text.GetLength() == 7)
        digits = text.Mid(1);
    else if (text.GetLength() == 6)
        digits = text;
    else
        return RGB(0, 0, 0);
    // Reads two hex digits from the given position: "FF8000" yields 255, 128 and 0.
    auto pair = [&digits](int at) {
        const CString two = digits.Mid(at, 2);
        return static_cast<int>(std::wcstol(two.GetString(), nullptr, 16));
    };
    return RGB(pair(0), pair(2), pair(4));
}

bool ReadBoxNumber(const CString& text, int& value)
{
    long long number = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t digit = text.GetAt(i);
        // Reading ends at the first character that is no digit, so "12a" gives 12 and an empty
        // text 0.
        if (digit < L'0' || digit > L'9')
            break;
        number = number * 10 + (digit - L'0');
        // Checked after each digit, which also keeps the wider sum from overflowing on long texts;
        // 2147483647 passes, 2147483648 fails.
        if (number > INT_MAX)
            return false;
    }
    value = static_cast<int>(number);
    return true;
}

CString CheckWindowSize(const CString& width, const CString& height)
{
    if (width.IsEmpty())
        return L"窗口宽度不能为空！";
    if (height.IsEmpty())
        return L"窗口高宽不能为空！";
    if (std::wcstol(width.GetString(), nullptr, 10) > kWindowSizeLimit)
        return L"窗口宽度不能超过2000！";
    if (std::wcstol(height.GetString(), nullptr, 10) > kWindowSizeLimit)
        return L"窗口高度不能超过2000！";
    return CString();
}

CString IntegerFormatForDialog(const CString& stored)
{
    CString text = stored;
    text.Replace(L"%", L" ");
    // "#,##0.00%" first becomes "#,##0.00 " and is then cut to "#,##0".
    const int cut = text.Find(L".0");
    return cut >= 0 ? text.Left(cut) : text;
}
