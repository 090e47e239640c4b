#pragma once
// The rules behind the display editors of a field (the display and layout
// tab, the list and detail display dialogs, the display-type panels and the
// other display settings), without windows.

#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

// Control kinds laid out on a whole row whatever the field's layout holds:
// check-box group, rich text, radio group, multi-line text, upload.
bool TakesWholeRow(int controlKind);

// The pages that show a field as its words, in the order "Insert ",
// "Detail ", "List ", "Update " (each followed by a blank), or "None".
CString PageKindsText(bool insert, bool update, bool list, bool detail);

// Display-type numbers in the order of their captions: 0 自动, 2 常规, 3 数字,
// 4 转码, 5 复合转码, 6 日期时间, 7 日期, 8 时间, 19 相对日期, 9 缩略, 10 布尔,
// 11 掩码, 12 邮件, 13 超链接, 14 文件上传, 18 图片上传.
const std::vector<int>& AllDisplayTypes();
// The display types a field of this control kind offers on the list page
// (`detailPage` false) or the detail page; a list box and a custom control
// offer none on the list page and all on the detail page.
std::vector<int> DisplayTypesOffered(int controlKind, bool detailPage);
// The panel dialog of a display type; 0 for a type with the strip only and
// for the automatic type, which has neither.
unsigned PanelDialogOf(int displayType);
// Display types shown with only the "其他" strip below the type list.
bool ShowsStripOnly(int displayType);

// The other display settings: the link group shows unless the display is
// automatic, a mail address or a web address, or the control is a check
// box, multiple search box, check-box group or upload; the prefix and
// suffix group only for plain and number displays of single-line text,
// dates, date-times, passwords and search boxes.
bool ShowsLinkGroup(int displayType, int controlKind);
bool ShowsHintGroup(int displayType, int controlKind);

// A colour as "#RRGGBB" (upper-case), black included; and back: a text of
// seven characters after its leading mark, of six from its start, anything
// else black.
CString ColorText(COLORREF color);
COLORREF ColorOfText(const CString& text);

// A number box's digits as the number they stand for (0 for none); false,
// leaving `value` alone, when the number is larger than a field holds.
bool ReadBoxNumber(const CString& text, int& value);
// Said when a number box holds more than a field holds.
inline constexpr const wchar_t* kNumberTooLargeMessage = L"输入的数值过大，不能超过2147483647！";

// The window-size check: the first message for the two texts, or an empty
// text when both are fine.
CString CheckWindowSize(const CString& width, const CString& height);

// The integer number format the format dialog opens with: every "%" a
// blank, cut before ".0" when it holds one.
CString IntegerFormatForDialog(const CString& stored);
