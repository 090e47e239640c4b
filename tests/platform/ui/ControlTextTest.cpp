// How static texts and buttons draw their texts: a static text's "&" marks
// the letter it underlines, and a multi-line button wraps; the layout check
// measures them as they are drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"

using platform::testing::CheckLayout;
using platform::testing::DialogDriver;
using platform::testing::InkIn;
using platform::testing::LayoutProblem;
using platform::testing::ModalDriver;

namespace {

enum : int {
    IDC_MARKED = 101,
    IDC_PLAIN,
    IDC_DOUBLED,
    IDC_SINGLE,
    IDC_NO_PREFIX,
    IDC_WRAPPED_BOX,
    IDC_ONE_LINE_BOX,
    IDC_WRAPPED_BUTTON,
    IDC_SHORT_WRAPPED_BOX,
    IDC_CUT_LABEL,
    IDC_FITTED_GROUP,
    IDC_FITTED_EDIT,
    IDC_TALL_GROUP,
    IDC_TALL_EDIT,
    IDC_LOWER_EDIT,
};

const DialogId kTextDialog(9311);
const DialogId kCutDialog(9312);
const wchar_t* const kLong = L"新建和修改时，自动更新CreateId、CreateDate、UpdateId、UpdateDate四个字段";

const DialogTemplate kTextTemplate{
    kTextDialog,
    L"文字",
    300,
    160,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_MARKED, L"&D", {7, 7, 30, 10}},
        {ControlClass::Static, IDC_PLAIN, L"D", {47, 7, 30, 10}, SS_NOPREFIX},
        {ControlClass::Static, IDC_DOUBLED, L"A && B", {87, 7, 40, 10}},
        {ControlClass::Static, IDC_SINGLE, L"A & B", {137, 7, 40, 10}, SS_NOPREFIX},
        {ControlClass::Static, IDC_NO_PREFIX, L"&D", {187, 7, 30, 10}, SS_NOPREFIX},
        {ControlClass::Button, IDC_WRAPPED_BOX, kLong, {7, 30, 200, 20}, BS_AUTOCHECKBOX | BS_MULTILINE},
        {ControlClass::Button, IDC_ONE_LINE_BOX, kLong, {7, 60, 200, 20}, BS_AUTOCHECKBOX},
        {ControlClass::Button, IDC_WRAPPED_BUTTON, kLong, {7, 90, 200, 20}, BS_MULTILINE},
        {ControlClass::Button, IDOK, L"确定", {243, 139, 50, 14}, BS_DEFPUSHBUTTON},
    }};
const DialogTemplateRegistration kTextRegistration(kTextTemplate);

// Texts that their rectangles cut: a check box one line high, and a
// label whose "&" takes no room.
const DialogTemplate kCutTemplate{
    kCutDialog,
    L"截断",
    300,
    60,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_SHORT_WRAPPED_BOX, kLong, {7, 7, 200, 10}, BS_AUTOCHECKBOX | BS_MULTILINE},
        {ControlClass::Button, IDC_ONE_LINE_BOX, kLong, {7, 20, 200, 10}, BS_AUTOCHECKBOX},
        {ControlClass::Static, IDC_CUT_LABEL, L"小数位数(&D):", {7, 35, 44, 8}, SS_LEFT},
        {ControlClass::Static, IDC_NO_PREFIX, L"小数位数(&D):", {60, 35, 44, 8}, SS_LEFT | SS_NOPREFIX},
    }};
const DialogTemplateRegistration kCutRegistration(kCutTemplate);

// Two group boxes: one ends shortly below its box, the other holds a
// second box lower down and leaves some room under it.
const DialogId kGroupDialog(9313);
const DialogTemplate kGroupTemplate{
    kGroupDialog,
    L"分组",
    300,
    80,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_FITTED_GROUP, L"长度设置", {7, 7, 130, 32}, BS_GROUPBOX},
        {ControlClass::Edit, IDC_FITTED_EDIT, L"", {14, 19, 60, 14}, WS_BORDER},
        {ControlClass::Button, IDC_TALL_GROUP, L"日期设置", {150, 7, 130, 66}, BS_GROUPBOX},
        {ControlClass::Edit, IDC_TALL_EDIT, L"", {157, 19, 60, 14}, WS_BORDER},
        {ControlClass::Edit, IDC_LOWER_EDIT, L"", {157, 43, 60, 14}, WS_BORDER},
    }};
const DialogTemplateRegistration kGroupRegistration(kGroupTemplate);

CRect ClientRectOf(CWnd& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

int Ink(CWnd& dialog, int id)
{
    return InkIn(dialog, ClientRectOf(dialog, id));
}

// Ink in the lowest quarter of a control.
int InkAtBottom(CWnd& dialog, int id)
{
    CRect rect = ClientRectOf(dialog, id);
    rect.top = rect.bottom - rect.Height() / 4;
    return InkIn(dialog, rect);
}

template <class Check> void WhileOpen(DialogId id, Check check)
{
    ModalDriver driver;
    driver.Expect(id, [&](DialogDriver& d) {
        check(d.Dialog());
        d.Dialog().EndDialog(IDCANCEL);
    });
    CDialogEx dialog(id);
    dialog.DoModal();
}

} // namespace

TEST(StaticText, AnAmpersandUnderlinesTheNextLetterAndTwoShowOne)
{
    WhileOpen(kTextDialog, [](CDialog& d) {
        // The window text keeps its "&"s.
        EXPECT_EQ(d.GetDlgItem(IDC_MARKED)->GetWindowText(), CString(L"&D"));
        // "&D" draws the D the plain label draws, with a line under it, and
        // less than the "&" itself.
        EXPECT_GT(Ink(d, IDC_MARKED), Ink(d, IDC_PLAIN));
        EXPECT_LT(Ink(d, IDC_MARKED), Ink(d, IDC_NO_PREFIX));
        // "&&" draws exactly one "&".
        EXPECT_EQ(Ink(d, IDC_DOUBLED), Ink(d, IDC_SINGLE));
    });
}

TEST(Buttons, AMultiLineButtonWrapsItsTextAndAOneLineButtonDoesNot)
{
    WhileOpen(kTextDialog, [](CDialog& d) {
        EXPECT_GT(InkAtBottom(d, IDC_WRAPPED_BOX), 0);
        EXPECT_GT(InkAtBottom(d, IDC_WRAPPED_BUTTON), 0);
        EXPECT_EQ(InkAtBottom(d, IDC_ONE_LINE_BOX), 0);
        EXPECT_EQ(d.GetDlgItem(IDC_WRAPPED_BOX)->GetWindowText(), CString(kLong));
    });
}

TEST(LayoutCheck, MeasuresTextsAsTheyAreDrawn)
{
    // The wrapped box and button fit their two lines; the one-line box is cut.
    std::vector<LayoutProblem> found;
    WhileOpen(kTextDialog, [&](CDialog& d) { found = CheckLayout(d); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, LayoutProblem::TextCut);
    EXPECT_EQ(found[0].control, IDC_ONE_LINE_BOX);
    EXPECT_GT(found[0].needs.cx, found[0].has.cx);

    // A wrapped box one line high is cut in height; the label fits without
    // its "&" and not with it.
    WhileOpen(kCutDialog, [&](CDialog& d) { found = CheckLayout(d); });
    std::vector<int> cut;
    for (const LayoutProblem& problem : found) {
        EXPECT_EQ(problem.kind, LayoutProblem::TextCut) << problem.Line();
        cut.push_back(problem.control);
    }
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(cut, (std::vector<int>{IDC_NO_PREFIX, IDC_ONE_LINE_BOX, IDC_SHORT_WRAPPED_BOX}));
    for (const LayoutProblem& problem : found) {
        if (problem.control == IDC_SHORT_WRAPPED_BOX) {
            EXPECT_GT(problem.needs.cy, problem.has.cy) << problem.Line();
        }
        if (problem.control == IDC_ONE_LINE_BOX) {
            EXPECT_EQ(problem.Line().rfind("9312 107 \"新建和修改时", 0), 0u) << problem.Line();
        }
    }
}

TEST(LayoutCheck, FindsAGroupBoxThatKeepsRoomForControlsItNoLongerShows)
{
    // Room under what a box shows is no fault in itself.
    std::vector<LayoutProblem> found;
    WhileOpen(kGroupDialog, [&](CDialog& d) { found = CheckLayout(d); });
    for (const LayoutProblem& problem : found)
        ADD_FAILURE() << problem.Line();

    // The box keeps the height of its lower box once that is hidden; a box
    // whose one control is hidden is empty.
    WhileOpen(kGroupDialog, [&](CDialog& d) {
        d.GetDlgItem(IDC_LOWER_EDIT)->ShowWindow(SW_HIDE);
        d.GetDlgItem(IDC_FITTED_EDIT)->ShowWindow(SW_HIDE);
        found = CheckLayout(d);
    });
    std::vector<std::string> kinds;
    for (const LayoutProblem& problem : found)
        kinds.push_back(std::string(platform::testing::KindName(problem.kind)) + " " + std::to_string(problem.control));
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"empty " + std::to_string(IDC_FITTED_GROUP),
                                               "room " + std::to_string(IDC_TALL_GROUP)}));
    for (const LayoutProblem& problem : found) {
        if (problem.kind == LayoutProblem::GroupRoom) {
            EXPECT_LT(problem.needs.cy, problem.has.cy) << problem.Line();
        }
    }
}
