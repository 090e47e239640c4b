// The format dialog driven as a user meets it: the number, percent and date
// pages, the sample, and the checks on OK.

#include <gtest/gtest.h>

#include <string>

#include "designers/metadata/DlgDataDisplay.h"
#include "designers/metadata/DlgDataDisplayConfig.h"
#include "designers/metadata/DlgLoomerLibFormat.h"
#include "model/DevicesForm.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// Controls of the dialog itself, reached through the driver a script is given.
enum : int { IDC_NUMBER = 2018, IDC_PERCENT = 2019, IDC_CATEGORY = 2005, IDC_SAMPLE = 3141 };
// Controls of the number page. The page is a window of its own and needs its own DialogDriver.
enum : int { IDC_DECIMALS = 3129, IDC_DECIMALS_SPIN = 3130, IDC_THOUSANDS = 3131, IDC_FORMAT_TEXT = 3135 };
// The first belongs to the percent page, the other two to the date page.
enum : int { IDC_PERCENT_DECIMALS = 3137, IDC_DATE_FORMATS = 3136, IDC_CUSTOM = 2058 };

// What a run leaves behind. The format is read after a cancel too, so a test that cares whether it
// was accepted must check the result.
struct Outcome {
    intptr_t result = 0;
    CString format;
};

// Runs the dialog once under a script. The expectation is set before DoModal, which returns only
// when the script has ended the dialog, so each script must finish with an accepted OK or a
// cancel. The format is then read from the dialog object, whose window has closed by that time.
Outcome RunFormat(int kind, const CString& text, int mode, const ModalDriver::Script& script)
{
    ModalDriver driver;
    driver.Expect(DialogId(CDlgLoomerLibFormat::IDD), script);
    CDlgLoomerLibFormat dialog(nullptr, kind, text, mode);
    Outcome outcome;
    outcome.result = dialog.DoModal();
    outcome.format = dialog.GetFormat();
    return outcome;
}

// The cast is unchecked. It holds because the scripts using it are registered under the format
// dialog's own id.
CDlgLoomerLibFormat& Format(DialogDriver& d)
{
    return static_cast<CDlgLoomerLibFormat&>(d.Dialog());
}

// For the date kinds, 0 is the list of predefined formats and 1 the custom format.
int CategorySelection(DialogDriver& d)
{
    return static_cast<CListBox*>(d.Item(IDC_CATEGORY))->GetCurSel();
}

// "0." and twenty zeros, the largest number of places the dialog accepts.
const CString kTwentyPlaces = CString(L"0.") + CString(L'0', 20);

TEST(FormatDialog, EmptyDecimalsAreRefusedOnOK)
{
    MessageBoxHook boxes;
    // The message is announced before the run, because it comes up inside DoModal while the script
    // is clicking.
    boxes.Expect(L"小数位数不能为空！", IDOK);
    const Outcome outcome = RunFormat(FORMAT_NUMBER, L"0.00", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        DialogDriver page(Format(d).GetNumberPage());
        page.SetText(IDC_DECIMALS, L"");
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        // The refused OK leaves the dialog running, so the script has to cancel for DoModal to
        // return.
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, outcome.result);
    // A refusal shows the error icon; a number of places that the dialog corrects by itself shows
    // the warning icon.
    EXPECT_EQ(MB_ICONERROR, boxes.Last().Icon());
}

TEST(FormatDialog, TypedPlacesAboveTwentyAreBoundedWhenTheBoxIsLeft)
{
    MessageBoxHook boxes;
    boxes.Expect(L"最大小数位数为20！", IDOK);
    const Outcome outcome = RunFormat(FORMAT_NUMBER, L"0.00", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        DialogDriver page(Format(d).GetNumberPage());
        page.SetText(IDC_DECIMALS, L"99999999");
        // While typed, the format holds no more than twenty places.
        EXPECT_EQ(CString(L"格式(&$):") + kTwentyPlaces, page.Text(IDC_FORMAT_TEXT));
        // Moving the focus to another control is what triggers the bound. The events are processed
        // before the box is read, so that work queued by the change of focus is done.
        page.Focus(IDC_THOUSANDS);
        d.ProcessEvents();
        EXPECT_EQ(L"20", page.Text(IDC_DECIMALS));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, outcome.result);
    EXPECT_EQ(kTwentyPlaces, outcome.format);
    EXPECT_EQ(MB_ICONWARNING, boxes.Last().Icon());
}

// OK pressed right from a decimals box holding too many places: the
// warning, then the dialog stays open showing 20; the next OK takes it.
TEST(FormatDialog, WarningOnLeavingTheBoxForOkKeepsTheDialogOpen)
{
    MessageBoxHook boxes;
    boxes.Expect(L"最大小数位数为20！", IDOK);
    const Outcome outcome = RunFormat(FORMAT_NUMBER, L"0.00", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        DialogDriver page(Format(d).GetNumberPage());
        page.SetText(IDC_DECIMALS, L"25");
        // Setting the text does not by itself make this the focused box. It must hold the focus
        // first, or the click on OK would not be leaving it.
        page.Focus(IDC_DECIMALS);
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.ProcessEvents();
        EXPECT_EQ(L"20", page.Text(IDC_DECIMALS));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, outcome.result);
    EXPECT_EQ(kTwentyPlaces, outcome.format);
    // One message for both clicks: once the box holds 20, the second OK has nothing to warn about.
    EXPECT_EQ(1, boxes.Count());
}

// 百分比 clicked right from a number decimals box holding too many places:
// the box is bounded as the focus leaves it, and the format OK takes is the
// percent page's that the dialog shows, not the number page's bounded one.
TEST(FormatDialog, KindChosenFromABoundedDecimalsBoxTakesThatKindsFormat)
{
    MessageBoxHook boxes;
    boxes.Expect(L"最大小数位数为20！", IDOK);
    int chosen = 0;
    // Driven directly and not through RunFormat, because the chosen kind is asked of the dialog
    // afterwards and Outcome does not carry it.
    ModalDriver driver;
    driver.Expect(DialogId(CDlgLoomerLibFormat::IDD), [&](DialogDriver& d) {
        DialogDriver page(Format(d).GetNumberPage());
        page.SetText(IDC_DECIMALS, L"900");
        page.Focus(IDC_DECIMALS);
        d.Click(IDC_PERCENT);
        d.ProcessEvents();
        EXPECT_EQ(L"20", page.Text(IDC_DECIMALS));
        d.Click(IDOK);
    });
    CDlgLoomerLibFormat dialog(nullptr, FORMAT_NUMBER, L"0.00", FORMAT_MODE_DECIMAL);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(1, boxes.Count());
    EXPECT_EQ(FORMAT_PERCENT, dialog.GetChosenKind());
    // The opening "0.00" is no percent format, so the percent page stands at its default of two
    // places; the 20 left in the number page must not reach it.
    EXPECT_EQ(CString(L"0.00%"), dialog.GetFormat());
}

TEST(FormatDialog, MoreThanTwentyPlacesAreRefusedOnOK)
{
    MessageBoxHook boxes;
    boxes.Expect(L"最大小数位数为20！", IDOK);
    // Twenty zeros and one more. Loading does not shorten an opening format: the box shows 21, and
    // it is OK that refuses it.
    const CString opening = kTwentyPlaces + L"0";
    RunFormat(FORMAT_NUMBER, opening, FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        EXPECT_EQ(L"21", DialogDriver(Format(d).GetNumberPage()).Text(IDC_DECIMALS));
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(IDCANCEL);
    });
}

TEST(FormatDialog, IntegerModeTurnsAPercentIntoZeroAndLocksTheDecimals)
{
    // The percent format does not fit a number in integer mode, so it gives way to that mode's
    // default "0", as in NormaliseFormat.
    const Outcome outcome = RunFormat(FORMAT_NUMBER, L"0.00%", FORMAT_MODE_INTEGER, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_NUMBER));
        EXPECT_FALSE(d.IsVisible(IDC_PERCENT));
        // In integer mode the percent page has no window at all. The page object can still be
        // asked for, but its controls cannot be used.
        EXPECT_EQ(nullptr, Format(d).GetPercentPage().GetSafeHwnd());
        DialogDriver page(Format(d).GetNumberPage());
        EXPECT_TRUE(static_cast<CEdit*>(page.Item(IDC_DECIMALS))->IsReadOnly());
        // A read-only box only stops typing, so the spin button has to be disabled as well.
        EXPECT_FALSE(page.IsEnabled(IDC_DECIMALS_SPIN));
        EXPECT_EQ(L"39455", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, outcome.result);
    EXPECT_EQ(L"0", outcome.format);
}

TEST(FormatDialog, NumberPageLoadsThousandsAndPlacesAndRebuilds)
{
    const Outcome outcome = RunFormat(FORMAT_NUMBER, L"#,##0.000", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        DialogDriver page(Format(d).GetNumberPage());
        EXPECT_TRUE(page.IsChecked(IDC_THOUSANDS));
        EXPECT_EQ(L"3", page.Text(IDC_DECIMALS));
        EXPECT_EQ(L"39,455.000", d.Text(IDC_SAMPLE));
        // The click clears the box that the opening format had ticked. The sample and the format
        // are then rebuilt from the page, here without the grouping but with the three places
        // kept.
        page.Click(IDC_THOUSANDS);
        d.ProcessEvents();
        EXPECT_EQ(L"39455.000", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(L"0.000", outcome.format);
}

TEST(FormatDialog, ColourPrefixAndSuffixSurviveChanges)
{
    const Outcome outcome =
        RunFormat(FORMAT_NUMBER, L"[Blue]\"¥\"#,##0.00\"元\"", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
            EXPECT_EQ(L"¥39,455.00元", d.Text(IDC_SAMPLE));
            DialogDriver page(Format(d).GetNumberPage());
            // The page edits only the places and the grouping. The colour and both literals come
            // from the opening format and must be written again round the new number part:
            // "#,##0.00" becomes "0.0" between them. The colour never shows in the sample text.
            page.SetText(IDC_DECIMALS, L"1");
            page.Click(IDC_THOUSANDS);
            d.ProcessEvents();
            EXPECT_EQ(L"¥39455.0元", d.Text(IDC_SAMPLE));
            d.Click(IDOK);
        });
    EXPECT_EQ(L"[Blue]\"¥\"0.0\"元\"", outcome.format);
}

TEST(FormatDialog, UnchangedNegativeSectionComesBackAsOpened)
{
    // The page reads the first section only, so a format rebuilt from it would lose the negative
    // one. Confirmed without a change, the dialog has to return the opening text itself.
    const CString opening = L"#,##0.00;[Red]-#,##0.00";
    const Outcome outcome = RunFormat(FORMAT_NUMBER, opening, FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        EXPECT_EQ(L"格式(&$):#,##0.00", DialogDriver(Format(d).GetNumberPage()).Text(IDC_FORMAT_TEXT));
        d.Click(IDOK);
    });
    EXPECT_EQ(opening, outcome.format);
}

TEST(FormatDialog, PercentPageAndSwitchingCategories)
{
    const Outcome outcome = RunFormat(FORMAT_PERCENT, L"#,##0.0%", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_PERCENT));
        EXPECT_EQ(L"50.0%", d.Text(IDC_SAMPLE));
        DialogDriver page(Format(d).GetPercentPage());
        // The percent page takes only the number of places from the opening format. Once the
        // places change, the format is written anew as "0.000%", without the grouping it came
        // with.
        EXPECT_EQ(L"1", page.Text(IDC_PERCENT_DECIMALS));
        page.SetText(IDC_PERCENT_DECIMALS, L"3");
        d.ProcessEvents();
        EXPECT_EQ(L"50.000%", d.Text(IDC_SAMPLE));
        // Each kind keeps its own page state. The number page starts from its default "0.00", and
        // going back to percent finds the three places typed before.
        d.Click(IDC_NUMBER);
        EXPECT_EQ(L"39455.00", d.Text(IDC_SAMPLE));
        d.Click(IDC_PERCENT);
        EXPECT_EQ(L"50.000%", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(L"0.000%", outcome.format);

    // A format without a percent sign is not adapted to the kind: its single place is dropped
    // along with it, and the default of two is used.
    const Outcome defaulted = RunFormat(FORMAT_PERCENT, L"0.0", FORMAT_MODE_DECIMAL, [](DialogDriver& d) {
        EXPECT_EQ(L"50.00%", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(L"0.00%", defaulted.format);
}

TEST(FormatDialog, CustomDateFormatAndPredefinedList)
{
    const Outcome outcome = RunFormat(FORMAT_DATE, L"yyyy/MM/dd", FORMAT_MODE_ANY, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_NUMBER));
        // This format opens under the custom category, and only there is the custom box visible.
        EXPECT_EQ(1, CategorySelection(d));
        DialogDriver page(Format(d).GetDatePage());
        EXPECT_TRUE(page.IsVisible(IDC_CUSTOM));
        d.ProcessEvents();
        EXPECT_EQ(L"2008/01/08", d.Text(IDC_SAMPLE));
        // An emptied custom box leaves the format and the sample alone.
        page.SetText(IDC_CUSTOM, L"");
        d.ProcessEvents();
        EXPECT_EQ(L"2008/01/08", d.Text(IDC_SAMPLE));

        d.Select(IDC_CATEGORY, 0);
        EXPECT_FALSE(page.IsVisible(IDC_CUSTOM));
        // The list shows samples and not codes, so an entry is picked by how the fixed date looks
        // in it. The dialog returns the code behind it.
        page.SelectText(IDC_DATE_FORMATS, L"2008年1月8日");
        d.ProcessEvents();
        EXPECT_EQ(L"2008年1月8日", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(L"yyyy年M月d日", outcome.format);
}

// A date text that fits none of the kind's formats, or not the kind at
// all, opens as a custom format and comes back as it came when the dialog
// is confirmed without a change.
TEST(FormatDialog, DateFormatConfirmedUnchangedComesBackAsOpened)
{
    // NormaliseFormat would turn the first text into "yyyy-MM-dd HH:mm", and the second into the
    // date default. The dialog keeps both, under the custom category, while the two predefined
    // texts open in the list.
    const struct {
        int kind;
        const wchar_t* text;
        int category;
        const wchar_t* sample;
    } cases[] = {
        {FORMAT_DATETIME, L"yyyy-MM-dd", 1, L"2008-01-08"},
        {FORMAT_DATE, L"dd.MM.yyyy HH", 1, L"08.01.2008 01"},
        {FORMAT_DATETIME, L"yyyy-MM-dd HH:mm", 0, L"2008-01-08 01:01"},
        {FORMAT_DATE, L"yyyy-MM-dd", 0, L"2008-01-08"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunFormat(c.kind, c.text, FORMAT_MODE_ANY, [&](DialogDriver& d) {
            d.ProcessEvents();
            EXPECT_EQ(c.category, CategorySelection(d)) << c.text;
            EXPECT_EQ(CString(c.sample), d.Text(IDC_SAMPLE)) << c.text;
            d.Click(IDOK);
        });
        EXPECT_EQ(CString(c.text), outcome.format) << c.text;
    }
}

TEST(FormatDialog, LongDateFormatIsAccepted)
{
    const CString opening = L"yyyy年MM月dd日 HH时mm分ss秒 (北京时间)";
    // Guards the test itself: were the opening text ever shortened, the run could pass without
    // trying a long format. The words in brackets are no date codes and must come through
    // unchanged.
    ASSERT_GT(opening.GetLength(), 21);
    const Outcome outcome = RunFormat(FORMAT_DATETIME, opening, FORMAT_MODE_ANY, [](DialogDriver& d) {
        d.ProcessEvents();
        EXPECT_EQ(L"2008年01月08日 01时01分01秒 (北京时间)", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, outcome.result);
    EXPECT_EQ(opening, outcome.format);
}

// The list display settings of one current field holding `display`, with
// the format button of its panel clicked and the format dialog run by
// `script`; the record the settings kept after OK.
DevicesForm::CDispay FromDisplayPanel(const DevicesForm::CDispay& display, const ModalDriver::Script& script)
{
    // Controls of the display panel, not of the format dialog.
    enum : int { IDC_PANEL_FORMAT = 3009, IDC_PANEL_FORMAT_TEXT = 2004 };
    DevicesForm::CDevicesForm form;
    DevicesForm::CFieldItem field(L"a", L"a", L"a caption");
    *field.ListDisplay = display;
    form.m_MainTable.m_Meta.m_vecFields.push_back(field);
    // The settings dialog works on the current field, so the name is set before the dialog is
    // made.
    form.m_MainTable.m_Meta.SetCurrentFieldName(L"a");
    ModalDriver driver;
    CDlgDataDisplay dialog(nullptr, &form);
    driver.Expect(DialogId(CDlgDataDisplay::IDD), [&](DialogDriver& d) {
        DialogDriver panel(*static_cast<CDlgDataDisplay&>(d.Dialog()).PanelOf(display.DisplayType));
        CString chosen;
        // Registered only now, inside the outer script, because the button opens the format dialog
        // within this one. The click returns after the inner dialog has closed, so the captured
        // locals are still alive and the chosen format is set when the panel is compared with it.
        driver.Expect(DialogId(CDlgLoomerLibFormat::IDD), [&](DialogDriver& format) {
            script(format);
            chosen = Format(format).GetFormat();
        });
        panel.Click(IDC_PANEL_FORMAT);
        EXPECT_EQ(chosen, panel.Text(IDC_PANEL_FORMAT_TEXT));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The result is taken from the form the dialog edited, not from the one passed in. It is
    // returned by value, since the dialog and both forms are out of reach once this function ends.
    return *dialog.GetEditedForm()->m_MainTable.m_Meta.m_vecFields.front().ListDisplay;
}

TEST(FormatDialog, OpensFromTheDisplayPanelsWhichKeepItsFormat)
{
    DevicesForm::CDispay percent;
    // This display type keeps its format in DecimalFormat, and the type 6 used below in
    // DateTimeFormat. The record that comes back has to be read from the member that belongs to
    // its type.
    percent.DisplayType = 3;
    percent.DecimalFormat = L"0.00%";
    const DevicesForm::CDispay number = FromDisplayPanel(percent, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_PERCENT));
        EXPECT_EQ(L"50.00%", d.Text(IDC_SAMPLE));
        DialogDriver(Format(d).GetPercentPage()).SetText(IDC_PERCENT_DECIMALS, L"1");
        d.ProcessEvents();
        d.Click(IDOK);
    });
    EXPECT_EQ(L"0.0%", number.DecimalFormat);

    DevicesForm::CDispay dateTime;
    dateTime.DisplayType = 6;
    dateTime.DateTimeFormat = L"yyyy-MM-dd HH:mm";
    const DevicesForm::CDispay stored = FromDisplayPanel(dateTime, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_NUMBER));
        DialogDriver(Format(d).GetDatePage()).SelectText(IDC_DATE_FORMATS, L"2008年01月08日 01:01");
        d.ProcessEvents();
        EXPECT_EQ(L"2008年01月08日 01:01", d.Text(IDC_SAMPLE));
        d.Click(IDOK);
    });
    // What is stored is the code, although the entry was picked by its sample text.
    EXPECT_EQ(L"yyyy年MM月dd日 HH:mm", stored.DateTimeFormat);
}

} // namespace
