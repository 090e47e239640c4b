// Tab control, spin button, date-time picker, rich-edit box and colour
// button, driven as a person would: what their owner hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/ColorDialogHook.h"
#include "platform/testing/ControlDriver.h"
#include "platform/ui/ColorButton.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/platform/DialogSteps.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// Drives a tab control, a spin button, a date picker, rich-edit boxes and a colour button in one
// dialog and checks which notifications reach the owner and in what order. CDlgPickers gives the
// controls their starting state in OnInitDialog and its handlers write a line to log for what they
// hear. A test passes steps, each an act with the lines it should cause, to RunSteps, which makes
// a new dialog for them and passes on a final check of the controls. Steps within a test follow on
// from each other; tests share no dialog.
enum : int {
    IDC_TABS = 101,
    IDC_COLUMNS = 102,
    IDC_SPIN = 103,
    IDC_DATE = 104,
    IDC_RICH = 105,
    IDC_COLOR = 106,
    IDC_HELP_TEXT = 107,
};
const DialogId kPickersDialog(9203);

// Order matters for the spin button: UDS_AUTOBUDDY takes the control before it as its buddy, so
// the edit box must come directly in front. UDS_SETBUDDYINT writes the position into that box and
// UDS_ARROWKEYS lets the arrow keys step it. DTS_SHOWNONE is what allows the date to be blank.
const DialogTemplate kPickersTemplate{
    kPickersDialog,
    L"选择",
    260,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Tab, IDC_TABS, L"", {7, 7, 120, 60}},
        {ControlClass::Edit, IDC_COLUMNS, L"", {140, 7, 40, 14}, ES_READONLY | ES_NUMBER},
        {ControlClass::UpDown,
         IDC_SPIN,
         L"",
         {180, 7, 10, 14},
         UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
        {ControlClass::DateTime, IDC_DATE, L"", {140, 27, 80, 14}, DTS_SHOWNONE},
        {ControlClass::RichEdit, IDC_RICH, L"", {7, 75, 120, 50}, ES_MULTILINE | WS_VSCROLL},
        {ControlClass::ColorButton, IDC_COLOR, L"", {140, 47, 60, 14}},
        {ControlClass::RichEdit, IDC_HELP_TEXT, L"", {140, 75, 110, 50}, ES_MULTILINE | ES_READONLY},
        {ControlClass::Button, IDCANCEL, L"取消", {203, 179, 50, 14}},
    }};
const DialogTemplateRegistration kPickersRegistration(kPickersTemplate);

class CDlgPickers : public CDialogEx {
public:
    CDlgPickers() : CDialogEx(kPickersDialog) {}

    CTabCtrl m_tabs;
    CSpinButtonCtrl m_spin;
    CDateTimeCtrl m_date;
    CRichEditCtrl m_rich;
    CMFCColorButton m_color;
    std::vector<std::string> log;
    // While true, OnTabChanging refuses to leave the current tab.
    bool lockTabs = false;

protected:
    // The edit box beside the spin button and the help text have no member here; the tests reach
    // them by control id.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_TABS, m_tabs);
        DDX_Control(dx, IDC_SPIN, m_spin);
        DDX_Control(dx, IDC_DATE, m_date);
        DDX_Control(dx, IDC_RICH, m_rich);
        DDX_Control(dx, IDC_COLOR, m_color);
    }

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        m_tabs.InsertItem(0, L"常规");
        m_tabs.InsertItem(1, L"高级");
        // The starting point for the spin tests: position 1 in a range from 1 to 4.
        m_spin.SetRange(1, 4);
        m_spin.SetPos(1);
        m_date.SetFormat(L"yyyy-MM-dd");
        SYSTEMTIME day;
        day.wYear = 2024;
        day.wMonth = 2;
        day.wDay = 28;
        m_date.SetTime(&day);
        // A rich-edit box reports what its event mask names. Without ENM_CHANGE there would be no
        // change lines, and without ENM_KEYEVENTS the filter below would not see the Tab key.
        m_rich.SetEventMask(ENM_CHANGE | ENM_KEYEVENTS);
        m_color.EnableOtherButton(L"更多颜色");
        m_color.SetColor(RGB(0, 0, 0));
        return TRUE;
    }

    afx_msg void OnTabChanging(NMHDR*, LRESULT* result)
    {
        // Sent before the change, so GetCurSel still gives the tab being left. A result other than
        // 0 keeps that tab selected, and OnTabChanged is then not called.
        log.push_back("tab changing from " + std::to_string(m_tabs.GetCurSel()));
        *result = lockTabs ? 1 : 0;
    }
    afx_msg void OnTabChanged(NMHDR*, LRESULT*) { log.push_back("tab " + std::to_string(m_tabs.GetCurSel())); }
    afx_msg void OnTabClick(NMHDR*, LRESULT*) { log.push_back("tab click"); }
    afx_msg void OnSpin(NMHDR* header, LRESULT*)
    {
        auto* info = reinterpret_cast<NMUPDOWN*>(header);
        // iPos is the position before the step and iDelta the step asked for. A plus is added by
        // hand while a minus comes with the number: from 1 up reads "spin 1+1", from 4 down "spin
        // 4-1".
        log.push_back("spin " + std::to_string(info->iPos) + std::string(info->iDelta > 0 ? "+" : "") +
                      std::to_string(info->iDelta));
    }
    afx_msg void OnDate(NMHDR* header, LRESULT*)
    {
        auto* info = reinterpret_cast<NMDATETIMECHANGE*>(header);
        // A blank picker has no date to give, so st is left unread.
        if (info->dwFlags == GDT_NONE) {
            log.push_back("date none");
            return;
        }
        CString text;
        text.Format(L"date %04d-%02d-%02d", info->st.wYear, info->st.wMonth, info->st.wDay);
        log.push_back(text.ToUtf8());
    }
    afx_msg void OnRichChange() { log.push_back("rich change"); }
    afx_msg void OnRichFilter(NMHDR* header, LRESULT* result)
    {
        // The record holds the message the box is about to handle; a result of 1 keeps it from the
        // box and 0 lets it through. Just the press of Tab is stopped, not its release.
        auto* filter = reinterpret_cast<MSGFILTER*>(header);
        // Tab is swallowed: the box keeps no tab characters.
        *result = filter->msg == WM_KEYDOWN && filter->wParam == VK_TAB ? 1 : 0;
        if (*result)
            log.push_back("rich tab swallowed");
    }
    afx_msg void OnColor()
    {
        CString text;
        // A COLORREF holds red in its lowest byte, so the digits read blue, green, red: RGB(255,
        // 0, 0) is logged as 0000FF and RGB(0x12, 0x34, 0x56) as 563412.
        text.Format(L"color %06X", m_color.GetColor());
        log.push_back(text.ToUtf8());
    }

    DECLARE_MESSAGE_MAP()
};

// The tab, spin, date and filter entries pass a record and a result. The text change and the
// button click are plain command notifications, so their handlers take no arguments.
BEGIN_MESSAGE_MAP(CDlgPickers, CDialogEx)
ON_NOTIFY(TCN_SELCHANGING, IDC_TABS, &CDlgPickers::OnTabChanging)
ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, &CDlgPickers::OnTabChanged)
ON_NOTIFY(NM_CLICK, IDC_TABS, &CDlgPickers::OnTabClick)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &CDlgPickers::OnSpin)
ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DATE, &CDlgPickers::OnDate)
ON_EN_CHANGE(IDC_RICH, &CDlgPickers::OnRichChange)
ON_NOTIFY(EN_MSGFILTER, IDC_RICH, &CDlgPickers::OnRichFilter)
ON_BN_CLICKED(IDC_COLOR, &CDlgPickers::OnColor)
END_MESSAGE_MAP()

using loomer::testing::Lines;
using Step = loomer::testing::DialogStep<CDlgPickers>;

// after may be left out; it gets the driver and the dialog for checks on the controls themselves.
void RunSteps(const std::vector<Step>& steps, const std::function<void(DialogDriver&, CDlgPickers&)>& after = {})
{
    // Created anew for each call, so a test starts from the values set in OnInitDialog.
    CDlgPickers dialog;
    loomer::testing::RunDialogSteps(dialog, kPickersDialog, steps, after);
}

TEST(PickersTest, TabControlAsksBeforeAndTellsAfterAChoice)
{
    RunSteps(
        {
            {"click the second tab",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::ClickTab(d, IDC_TABS, 1); },
             {"tab changing from 0", "tab 1", "tab click"}},
            {"click the selected tab",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::ClickTab(d, IDC_TABS, 1); },
             {"tab click"}},
            {"a refused change",
             [](DialogDriver& d, CDlgPickers& dialog) {
                 // The lock lasts for this one click. The owner is asked and the click is heard,
                 // but no "tab 0" line follows, since tab 1 stays selected.
                 dialog.lockTabs = true;
                 platform::testing::ClickTab(d, IDC_TABS, 0);
                 dialog.lockTabs = false;
             },
             {"tab changing from 1", "tab click"}},
            {"tabs inserted and deleted by the program",
             [](DialogDriver&, CDlgPickers& dialog) {
                 // From 常规, 高级 to 常规, 高级, 页3, and after the deletion to 高级, 页3. Index 1 is then
                 // the new tab. The program's own changes are not told to the owner, hence the
                 // empty list.
                 dialog.m_tabs.InsertItem(2, L"页3");
                 dialog.m_tabs.DeleteItem(0);
                 dialog.m_tabs.SetCurSel(1);
             },
             {}},
        },
        [](DialogDriver&, CDlgPickers& dialog) {
            CTabCtrl& tabs = dialog.m_tabs;
            EXPECT_EQ(tabs.GetItemCount(), 2);
            EXPECT_EQ(tabs.GetItemText(1), L"页3");
            EXPECT_EQ(tabs.GetCurSel(), 1);
            // The display area lies below the tabs and inside the frame,
            // and AdjustRect(TRUE) gives the window back.
            CRect window;
            tabs.GetClientRect(&window);
            CRect page = window;
            // FALSE turns the window's rectangle into that of the page area, and TRUE goes the
            // other way.
            tabs.AdjustRect(FALSE, &page);
            // The 2 is the frame between the row of tabs and the page.
            EXPECT_EQ(page.top, tabs.GetHeaderHeight() + 2);
            EXPECT_GT(tabs.GetHeaderHeight(), 10);
            EXPECT_LT(page.Width(), window.Width());
            tabs.AdjustRect(TRUE, &page);
            EXPECT_EQ(page, window);
        });
}

TEST(PickersTest, SpinStepsWithinItsRangeAndShowsTheNumber)
{
    // The position goes 1, 2, 3, 4 and back to 3. The steps depend on each other, as the number
    // before the sign is where the former step ended.
    RunSteps(
        {
            {"up",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::ClickSpin(d, IDC_SPIN, true); },
             {"spin 1+1"}},
            {"arrow key up in the buddy",
             [](DialogDriver& d, CDlgPickers&) {
                 // The arrow key goes to the control with the focus, here the edit box, and steps
                 // the spin button through it.
                 d.Focus(IDC_COLUMNS);
                 d.PressKey(VK_UP);
             },
             {"spin 2+1"}},
            {"up twice more: the last stops at the end",
             [](DialogDriver& d, CDlgPickers&) {
                 platform::testing::ClickSpin(d, IDC_SPIN, true);
                 // Already at 4, the end of the range, so this click changes nothing and the owner
                 // hears nothing.
                 platform::testing::ClickSpin(d, IDC_SPIN, true);
             },
             {"spin 3+1"}},
            {"down",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::ClickSpin(d, IDC_SPIN, false); },
             {"spin 4-1"}},
        },
        [](DialogDriver& d, CDlgPickers& dialog) {
            EXPECT_EQ(dialog.m_spin.GetPos(), 3);
            EXPECT_EQ(d.Text(IDC_COLUMNS), L"3");
            // Confirms that the spin button took the edit box in front of it as its buddy.
            EXPECT_EQ(dialog.m_spin.GetBuddy(), dialog.GetDlgItem(IDC_COLUMNS));
        });
}

// The number the buddy shows, put there by the program as data exchange
// does, is where the next step starts, however the position stood.
TEST(PickersTest, SpinStepsFromTheNumberItsBuddyShows)
{
    RunSteps(
        {
            {"3 shown, down",
             [](DialogDriver& d, CDlgPickers& dialog) {
                 // The position is still 1 when the box is made to show 3. Stepping from the
                 // position would stop at the lower end; the expected "spin 3-1" starts from the
                 // text.
                 dialog.SetDlgItemText(IDC_COLUMNS, L"3");
                 platform::testing::ClickSpin(d, IDC_SPIN, false);
             },
             {"spin 3-1"}},
            {"4 shown, down",
             [](DialogDriver& d, CDlgPickers& dialog) {
                 // The former step left the position at 2, yet this one starts from 4 and ends at
                 // 3.
                 dialog.SetDlgItemText(IDC_COLUMNS, L"4");
                 platform::testing::ClickSpin(d, IDC_SPIN, false);
             },
             {"spin 4-1"}},
            {"1 shown, up",
             [](DialogDriver& d, CDlgPickers& dialog) {
                 // Now the shown number is below the position 3, and the step up goes from 1 to 2,
                 // as the final check confirms.
                 dialog.SetDlgItemText(IDC_COLUMNS, L"1");
                 platform::testing::ClickSpin(d, IDC_SPIN, true);
             },
             {"spin 1+1"}},
        },
        [](DialogDriver& d, CDlgPickers& dialog) {
            EXPECT_EQ(dialog.m_spin.GetPos(), 2);
            EXPECT_EQ(d.Text(IDC_COLUMNS), L"2");
        });
}

// A number above the range, put there by the program, steps down from
// itself towards the range; up leaves it.
TEST(PickersTest, SpinStepsFromANumberAboveItsRangeTowardsIt)
{
    RunSteps(
        {
            {"9 shown, up",
             [](DialogDriver& d, CDlgPickers& dialog) {
                 // 9 is above the range of 1 to 4. Up would lead further away, so there is no
                 // notification and the box still shows 9 for the next step.
                 dialog.SetDlgItemText(IDC_COLUMNS, L"9");
                 platform::testing::ClickSpin(d, IDC_SPIN, true);
             },
             {}},
            {"9 shown, down",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::ClickSpin(d, IDC_SPIN, false); },
             {"spin 9-1"}},
        },
        [](DialogDriver& d, CDlgPickers&) { EXPECT_EQ(d.Text(IDC_COLUMNS), L"8"); });
}

TEST(PickersTest, DatePickerTellsChangesAndMayBeBlank)
{
    // Lives in the test itself, as the first step refers to it while RunSteps is running.
    SYSTEMTIME day;
    day.wYear = 2025;
    day.wMonth = 12;
    day.wDay = 31;
    RunSteps(
        {
            {"type a date",
             [&](DialogDriver& d, CDlgPickers&) { platform::testing::SetDate(d, IDC_DATE, day); },
             {"date 2025-12-31"}},
            {"clear it",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::ClearDate(d, IDC_DATE); },
             {"date none"}},
            {"the program sets a date",
             [](DialogDriver&, CDlgPickers& dialog) {
                 // A date set by the program is not told to the owner; the check after the steps
                 // shows it was taken.
                 SYSTEMTIME other;
                 other.wYear = 2020;
                 other.wMonth = 1;
                 other.wDay = 2;
                 dialog.m_date.SetTime(&other);
             },
             {}},
        },
        [](DialogDriver& d, CDlgPickers& dialog) {
            SYSTEMTIME read;
            EXPECT_EQ(dialog.m_date.GetTime(&read), static_cast<DWORD>(GDT_VALID));
            EXPECT_EQ(read.wYear, 2020);
            // The text follows the format given in OnInitDialog, with month and day padded to two
            // digits.
            EXPECT_EQ(d.Text(IDC_DATE), L"2020-01-02");
            // A null time blanks the picker, after which GetTime answers GDT_NONE and not a date.
            dialog.m_date.SetTime(nullptr);
            EXPECT_EQ(dialog.m_date.GetTime(&read), static_cast<DWORD>(GDT_NONE));
            EXPECT_TRUE(dialog.m_date.IsBlank());
        });
}

TEST(PickersTest, RichEditReportsChangesFiltersKeysAndSelects)
{
    // Each typed character brings its own change line. The Tab step presses the key without
    // setting the focus, so it relies on the typing step having left it in the box. Text set by
    // the program is silent.
    RunSteps(
        {
            {"type two characters",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::TypeRichText(d, IDC_RICH, L"ab"); },
             {"rich change", "rich change"}},
            {"press Tab", [](DialogDriver& d, CDlgPickers&) { d.PressKey(VK_TAB); }, {"rich tab swallowed"}},
            {"the program sets the text",
             [](DialogDriver&, CDlgPickers& dialog) { dialog.m_rich.SetWindowText(L"第一行\r\nsecond"); },
             {}},
        },
        [](DialogDriver& d, CDlgPickers& dialog) {
            CRichEditCtrl& rich = dialog.m_rich;
            EXPECT_EQ(rich.GetWindowText(), L"第一行\r\nsecond");
            EXPECT_EQ(rich.GetLineCount(), 2);
            // The line break counts as two characters: 第一行 takes 0 to 2, the break 3 and 4, so
            // "second" starts at 5 and the range up to 8, end not included, is "sec".
            rich.SetSel(5, 8);
            long start = 0;
            long end = 0;
            rich.GetSel(start, end);
            EXPECT_EQ(start, 5);
            EXPECT_EQ(end, 8);
            EXPECT_EQ(rich.GetSelText(), L"sec");
            // Puts the new text in place of the selection and leaves the rest as it was.
            rich.ReplaceSel(L"SEC");
            EXPECT_EQ(rich.GetWindowText(), L"第一行\r\nSECond");
            // A person cannot type beyond the limit.
            rich.LimitText(4);
            dialog.log.clear();
            platform::testing::TypeRichText(d, IDC_RICH, L"abcdef");
            // The whole text is now these four letters, so the typed text took the place of the
            // former lines and stopped at the limit.
            EXPECT_EQ(rich.GetWindowText(), L"abcd");
        });
}

TEST(PickersTest, ReadOnlyHelpTextShowsRtfAsPlainText)
{
    // document is handed to the box and shown is the plain text expected back.
    struct Case {
        const wchar_t* document;
        const wchar_t* shown;
    } cases[] = {
        {L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\b Sum\\b0 (a, b)\\par "
         L"Adds \\{two\\} numbers.\\par}",
         L"Sum(a, b)\r\nAdds {two} numbers."},
        {L"{\\rtf1\\ansi\\ansicpg936 \\'c7\\'f3\\'ba\\'cd\\par\\u21512?\\u35745?}", L"求和\r\n合计"},
        {L"plain words", L"plain words"},
    };
    RunSteps({}, [&](DialogDriver&, CDlgPickers& dialog) {
        // The cast relies on the template, which makes this id a rich-edit control.
        auto* help = static_cast<CRichEditCtrl*>(dialog.GetDlgItem(IDC_HELP_TEXT));
        for (const Case& c : cases) {
            help->SetFormattedText(c.document);
            EXPECT_EQ(help->GetWindowText(), c.shown) << CString(c.document).ToUtf8();
        }
    });
}

TEST(PickersTest, ColorButtonOffersSwatchesAndMoreColours)
{
    // Set up before the dialog so that the colour dialog opened in the second step is answered by
    // the hook with the colour given here.
    platform::testing::ColorDialogHook colors;
    colors.Choose(RGB(0x12, 0x34, 0x56));
    RunSteps(
        {
            {"a swatch",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::PickColor(d, IDC_COLOR, RGB(255, 0, 0)); },
             {"color 0000FF"}},
            {"更多颜色",
             [](DialogDriver& d, CDlgPickers&) { platform::testing::PickOtherColor(d, IDC_COLOR); },
             {"color 563412"}},
        },
        [](DialogDriver&, CDlgPickers& dialog) { EXPECT_EQ(dialog.m_color.GetColor(), RGB(0x12, 0x34, 0x56)); });
}

} // namespace
