// The display editors of a field: the display and layout tab, the list and
// detail display dialogs with their type panels, the other display, advanced
// display and window-size dialogs, each on its own copy of the form model.

#include <gtest/gtest.h>

#include <vector>

#include "PageFixture.h"
#include "designers/metadata/DisplayEdits.h"
#include "designers/metadata/DlgCustomUrl.h"
#include "designers/metadata/DlgDataDisplay.h"
#include "designers/metadata/DlgDataDisplayDetail.h"
#include "designers/metadata/DlgDataXmlDisplay.h"
#include "designers/metadata/DlgDataXmlDisplayOther.h"
#include "designers/metadata/DlgDisplayAdavced.h"
#include "designers/metadata/DlgDisplayHrefDlgConfig.h"
#include "designers/metadata/DlgLoomerLibFormat.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/MessageBox.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// Most tests build a form of one field, run a dialog on it with a script queued on a ModalDriver,
// and compare the record that comes out. DoModal blocks, so a script is queued before its dialog
// opens, and a nested dialog's script inside the outer one, before the click that opens it. The
// dialogs change a copy, read through GetEditedForm, while the tab changes the caller's form.
// Control ids repeat between dialogs (2004 is a width and a format text, 5004 and 5007 have two
// uses too), so an id is only meaningful with the driver of its own dialog or panel.
enum : int { IDC_TAB_DETAIL = 2013, IDC_DETAIL_SETTINGS = 2012, IDC_WHOLE_ROW = 2018, IDC_BY_COLUMNS = 2019 };
enum : int { IDC_SPIN = 2020, IDC_INSERT = 2035, IDC_UPDATE = 2036, IDC_LIST = 2037, IDC_COLUMNS = 3038 };
enum : int { IDC_SELECT_ALL = 5004, IDC_SELECT_NONE = 5005, IDC_ALL_BUT_LIST = 5006, IDC_LIST_SETTINGS = 5007 };
enum : int { IDC_ALIGN = 2001, IDC_WIDTH = 2004, IDC_DISPLAY_TYPE = 2029 };
enum : int {
    IDC_ABBR_MODE = 2059,
    IDC_ABBR_LENGTH = 2060,
    IDC_ABBR_END_LENGTH = 2061,
    IDC_CHECK_VALUE = 2191,
    IDC_FORMAT_TEXT = 2004
};
enum : int { IDC_FORMAT = 3009, IDC_OTHER = 5004 };
enum : int { IDC_WINDOW_SIZE = 2007, IDC_BOLD = 2049, IDC_COLOR = 2054, IDC_OPEN = 2115, IDC_LINK_KIND = 2119 };
enum : int { IDC_LINK_GROUP = 2169, IDC_HINT_GROUP = 2152, IDC_FONT_GROUP = 2173, IDC_CUSTOM_LINK = 5007 };
enum : int { IDC_SIZE_WIDTH = 2008, IDC_SIZE_HEIGHT = 2009 };
enum : int { IDC_LINK_KIND_CUSTOM = 2020, IDC_ADDRESS = 2228 };

const DialogId kListDisplay(CDlgDataDisplay::IDD);
const DialogId kDetailDisplay(CDlgDataDisplayDetail::IDD);
const DialogId kOther(CDlgDataXmlDisplayOther::IDD);
const DialogId kWindowSize(CDlgDisplayHrefDlgConfig::IDD);
const DialogId kCustomUrl(CDlgCustomUrl::IDD);
const DialogId kFormat(CDlgLoomerLibFormat::IDD);

// A form of one field of the given control kind and data type, current.
DevicesForm::CDevicesForm OneField(int controlKind, int dataType = 0)
{
    DevicesForm::CDevicesForm form;
    DevicesForm::CFieldItem field(L"a", L"a", L"a caption");
    field.ControlType = controlKind;
    field.DataType = dataType;
    form.m_MainTable.m_Meta.m_vecFields.push_back(field);
    // The dialogs and the tab are handed the form alone, with no field name, so the field to edit
    // has to be made current here.
    form.m_MainTable.m_Meta.SetCurrentFieldName(L"a");
    return form;
}

// The form must have a field, as front() of an empty vector is undefined. Given a dialog's edited
// form it yields the copy's field, given the caller's form the original.
DevicesForm::CFieldItem& FirstField(DevicesForm::CDevicesForm& form)
{
    return form.m_MainTable.m_Meta.m_vecFields.front();
}

// The display and layout tab on `form`, held as the main dialog holds it.
template <class Script> void OnDisplayTab(DevicesForm::CDevicesForm& form, ModalDriver& driver, Script script)
{
    CDlgDataXmlDisplay tab(&form);
    CPageHost host(tab, IDD_DATA_XML_DISPLAY.value);
    driver.Expect(DialogId(kPageHostId), [&](DialogDriver& d) {
        // Fills the controls from the form, and so comes before the script; a script reading the
        // page first would not see the stored values.
        tab.UpdateControls();
        DialogDriver page(tab);
        script(page);
        // Cancel merely ends the host. What the script clicked is in `form` by then, because the
        // page stores each change as it is made.
        d.Click(IDCANCEL);
    });
    host.DoModal();
}

// Type 0 stands for the strip shared by the types. The result is null for a type without a panel
// of its own, and the cast is unchecked, so `d` must drive a display dialog.
CDlgDataDisplayConfig* PanelOf(DialogDriver& d, int type)
{
    return static_cast<CDlgDataDisplay&>(d.Dialog()).PanelOf(type);
}

// For types known to have a panel: the pointer is dereferenced without a check. Where a type may
// have none, call PanelOf and test the result.
CDlgDataDisplayConfig& Panel(DialogDriver& d, int type)
{
    return *PanelOf(d, type);
}

// Runs the list page's (0) or the detail page's (1) display dialog on the
// form's first field with the script, which ends with OK, and gives the
// page's display record as the dialog left it.
template <class Script>
DevicesForm::CDispay ConfirmDisplayDialog(DevicesForm::CDevicesForm& form, int page, Script script)
{
    // The driver is local, so the script passed in cannot queue a nested dialog on it. Tests that
    // open a further dialog set up their own driver instead.
    ModalDriver driver;
    if (page == 0) {
        CDlgDataDisplay list(nullptr, &form);
        driver.Expect(kListDisplay, script);
        // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
        // function that has to return one.
        EXPECT_EQ(list.DoModal(), IDOK);
        // Returned by value, because the edited form belongs to the dialog, which is destroyed on
        // return.
        return *FirstField(*list.GetEditedForm()).ListDisplay;
    }
    CDlgDataDisplayDetail detail(nullptr, &form);
    driver.Expect(kDetailDisplay, script);
    EXPECT_EQ(detail.DoModal(), IDOK);
    return *FirstField(*detail.GetEditedForm()).DetailDisplay;
}

} // namespace

TEST(DisplayTab, PageKindButtonsStoreTheirWordsInOrder)
{
    DevicesForm::CDevicesForm form = OneField(0);
    // Stored as one page, so that each button makes a set other than the one
    // shown (the set shown keeps the words as stored).
    FirstField(form).DefaultShow = L"Detail";
    ModalDriver driver;
    CString afterAll, afterNone, afterAllButList;
    // Starts as true so that the test fails if the script never runs. The script joins both
    // buttons with ||, so the final false means that the list and the detail button are both
    // disabled.
    bool listButtonAfterNone = true;
    OnDisplayTab(form, driver, [&](DialogDriver& page) {
        page.Click(IDC_SELECT_ALL);
        // Read from the form while the page is still open, which also shows that a button stores
        // at once and does not wait for the page to close.
        afterAll = FirstField(form).DefaultShow;
        page.Click(IDC_SELECT_NONE);
        afterNone = FirstField(form).DefaultShow;
        listButtonAfterNone = page.IsEnabled(IDC_LIST_SETTINGS) || page.IsEnabled(IDC_DETAIL_SETTINGS);
        page.Click(IDC_ALL_BUT_LIST);
        afterAllButList = FirstField(form).DefaultShow;
        // A click on a ticked box clears it: "Insert Detail Update" loses its last word and ends
        // as "Insert Detail", the value expected at the end.
        page.Click(IDC_UPDATE);
    });
    EXPECT_EQ(afterAll, L"Insert Detail List Update");
    EXPECT_EQ(afterNone, L"None");
    EXPECT_FALSE(listButtonAfterNone);
    EXPECT_EQ(afterAllButList, L"Insert Detail Update");
    EXPECT_EQ(FirstField(form).DefaultShow, L"Insert Detail");
}

TEST(DisplayTab, WordsWithoutBlanksAreFoundAndAWholeRowControlShowsOneColumn)
{
    DevicesForm::CDevicesForm form = OneField(15); // multi-line text
    FirstField(form).DefaultShow = L"InsertUpdate";
    // Stored as laid out by columns, three wide, which contradicts what the page shows for this
    // control kind. The test needs the contradiction to tell the shown state from the stored one.
    FirstField(form).Layout = 0;
    FirstField(form).UnitNum = 3;
    ModalDriver driver;
    OnDisplayTab(form, driver, [&](DialogDriver& page) {
        // "InsertUpdate" has no separator, so both words must be found inside the text; List does
        // not occur in it and its box stays clear.
        EXPECT_TRUE(page.IsChecked(IDC_INSERT));
        EXPECT_TRUE(page.IsChecked(IDC_UPDATE));
        EXPECT_FALSE(page.IsChecked(IDC_LIST));
        EXPECT_TRUE(page.IsChecked(IDC_WHOLE_ROW));
        EXPECT_EQ(page.Text(IDC_COLUMNS), L"1");
        EXPECT_FALSE(page.IsEnabled(IDC_BY_COLUMNS));
    });
    // Showing the page must not write the forced whole row and single column back: the stored 0
    // and 3 survive until the user changes something.
    EXPECT_EQ(FirstField(form).Layout, 0);
    EXPECT_EQ(FirstField(form).UnitNum, 3);
}

TEST(DisplayTab, TheSpinSetsTheColumnsAndBackFromWholeRowShowsThemAgain)
{
    DevicesForm::CDevicesForm form = OneField(0);
    ModalDriver driver;
    OnDisplayTab(form, driver, [&](DialogDriver& page) {
        // One step up takes the new field from one column to two.
        platform::testing::ClickSpin(page, IDC_SPIN, true);
        EXPECT_EQ(FirstField(form).UnitNum, 2);
        page.Click(IDC_WHOLE_ROW);
        EXPECT_EQ(FirstField(form).Layout, 1);
        // The whole row shows a fixed "1" in a disabled box, while UnitNum keeps its 2. That kept
        // value is what the box shows again after the switch back to columns.
        EXPECT_EQ(page.Text(IDC_COLUMNS), L"1");
        EXPECT_FALSE(page.IsEnabled(IDC_COLUMNS));
        page.Click(IDC_BY_COLUMNS);
        EXPECT_EQ(page.Text(IDC_COLUMNS), L"2");
    });
    EXPECT_EQ(FirstField(form).Layout, 0);
    EXPECT_EQ(FirstField(form).UnitNum, 2);
}

// The spin steps from the number of columns the field shows; from a
// number above its range it steps down towards the range and not up.
TEST(DisplayTab, TheSpinStepsFromTheColumnsShown)
{
    // The first three rows step inside the range: 2 down to 1, 3 up to 4, 4 down to 3. With 9
    // stored, a step down gives 8 and a step up leaves 9. A spin that kept a position of its own,
    // not taken from the field, would fail these rows.
    const struct {
        int stored;
        bool up;
        int saved;
    } cases[] = {{2, false, 1}, {3, true, 4}, {4, false, 3}, {9, false, 8}, {9, true, 9}};
    for (const auto& c : cases) {
        // A fresh form and page for each row, so that no spin position carries over from the row
        // before.
        DevicesForm::CDevicesForm form = OneField(0);
        FirstField(form).UnitNum = c.stored;
        ModalDriver driver;
        OnDisplayTab(form, driver, [&](DialogDriver& page) { platform::testing::ClickSpin(page, IDC_SPIN, c.up); });
        EXPECT_EQ(FirstField(form).UnitNum, c.saved) << c.stored;
    }
}

TEST(DisplayDialogs, AListBoxOffersNoTypeOnTheListPageAndAllOnTheDetailPage)
{
    EXPECT_TRUE(DisplayTypesOffered(6, false).empty());
    // For kind 6 only the number of types is fixed, for kind 17 the full list. Comparing vectors
    // compares the order too, so a reordered type list fails in the next two lines.
    EXPECT_EQ(DisplayTypesOffered(6, true).size(), 16u);
    EXPECT_EQ(DisplayTypesOffered(17, true), AllDisplayTypes());
    // A check box on the list page is left with three types: 0 is automatic, 2 is 常规 and 10 is 布尔.
    EXPECT_EQ(DisplayTypesOffered(7, false), (std::vector<int>{0, 2, 10}));
}

TEST(DisplayDialogs, AStoredTypeTheControlDoesNotOfferSelectsAutoAndStaysUntilPicked)
{
    DevicesForm::CDevicesForm form = OneField(0);
    FirstField(form).ListDisplay->DisplayType = 4; // 转码 on a single-line text
    ModalDriver driver;
    CDlgDataDisplay dialog(nullptr, &form);
    driver.Expect(kListDisplay, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DISPLAY_TYPE), L"自动");
        EXPECT_FALSE(Panel(d, 0).IsWindowVisible()); // no strip either
        // Alignment and width are changed but the type is not touched, so OK saves a record whose
        // type combo shows something other than what is stored. The stored 4 must come through
        // that save.
        d.Select(IDC_ALIGN, 2);
        d.SetText(IDC_WIDTH, L"");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const DevicesForm::CFieldItem& edited = FirstField(*dialog.GetEditedForm());
    EXPECT_EQ(edited.ListDisplay->DisplayType, 4);
    EXPECT_EQ(edited.Align, 2);
    // The title's alignment is separate from the value's: setting Align to 2 leaves it at 1. The
    // emptied width is saved as 0 and not refused.
    EXPECT_EQ(edited.TitleAlign, 1);
    EXPECT_EQ(edited.ListWidth, 0);
    EXPECT_EQ(FirstField(form).Align, 1); // the caller's model waits for the copy back
}

// Numbers larger than a field holds are refused with a message on OK, the
// dialog staying open, never stored as some other number.
TEST(DisplayDialogs, NumbersTooLargeForAFieldAreRefused)
{
    DevicesForm::CDevicesForm form = OneField(0);
    FirstField(form).ListWidth = 80;
    FirstField(form).ListDisplay->DisplayType = 9; // 缩略
    FirstField(form).ListDisplay->AbbrMaxLength = 10;
    ModalDriver driver;
    // One message is queued for each refusal: two for the widths and one for the abbreviation
    // length. The count is checked after the dialog closes, so a missing message is noticed as
    // well.
    MessageBoxHook boxes;
    for (int i = 0; i < 3; ++i)
        boxes.Expect(L"输入的数值过大，不能超过2147483647！", IDOK);
    CDlgDataDisplay dialog(nullptr, &form);
    driver.Expect(kListDisplay, [&](DialogDriver& d) {
        // Cut to 32 bits, 99999999999 would become 1215752191, a plausible width, and 3000000000
        // would become negative. Both kinds of overflow must be caught before the conversion loses
        // the digits.
        for (const wchar_t* width : {L"99999999999", L"3000000000"}) {
            d.SetText(IDC_WIDTH, width);
            d.Click(IDOK);
            EXPECT_FALSE(d.Dialog().HasEnded()) << width;
        }
        // The largest value an int holds is still accepted, so from here on only the panel's
        // number can be the reason for a refusal.
        d.SetText(IDC_WIDTH, L"2147483647");
        DialogDriver panel(Panel(d, 9));
        // This is 2 to the power of 32 plus 1 and would wrap to 1. It shows that OK checks the
        // fields of the type's panel as well as the dialog's own.
        panel.SetText(IDC_ABBR_LENGTH, L"4294967297");
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        panel.SetText(IDC_ABBR_LENGTH, L"12");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Last().Icon(), MB_ICONWARNING);
    const DevicesForm::CFieldItem& edited = FirstField(*dialog.GetEditedForm());
    EXPECT_EQ(edited.ListWidth, 2147483647);
    EXPECT_EQ(edited.ListDisplay->AbbrMaxLength, 12);
}

TEST(DisplayDialogs, PickingATypeResetsTheListRecordButNotTheDetailRecord)
{
    DevicesForm::CDevicesForm form = OneField(0);
    // Both records start from the same odd format, so that a reset, which brings yyyy-MM-dd, can
    // be told from a value left alone.
    FirstField(form).ListDisplay->DateFormat = L"yy";
    FirstField(form).DetailDisplay->DateFormat = L"yy";
    ModalDriver driver;
    CDlgDataDisplay list(nullptr, &form);
    driver.Expect(kListDisplay, [&](DialogDriver& d) {
        // Mail has no panel of its own. Going through it first covers the move from a type with
        // only the strip to one with a panel above it.
        d.SelectText(IDC_DISPLAY_TYPE, L"邮件");
        // Only the strip, right below the type list.
        EXPECT_TRUE(Panel(d, 0).IsWindowVisible());
        d.SelectText(IDC_DISPLAY_TYPE, L"日期");
        EXPECT_EQ(DialogDriver(Panel(d, 7)).Text(IDC_FORMAT_TEXT), L"yyyy-MM-dd");
        d.Click(IDOK);
    });
    ASSERT_EQ(list.DoModal(), IDOK);
    EXPECT_EQ(FirstField(*list.GetEditedForm()).ListDisplay->DateFormat, L"yyyy-MM-dd");

    // The same form serves again: the list dialog changed only its copy, so the detail record
    // still holds "yy" here.
    CDlgDataDisplayDetail detail(nullptr, &form);
    driver.Expect(kDetailDisplay, [&](DialogDriver& d) {
        d.SelectText(IDC_DISPLAY_TYPE, L"日期");
        // On the detail page, picking the type keeps the record's other values, so the panel opens
        // with the stored format and not with the default.
        EXPECT_EQ(DialogDriver(Panel(d, 7)).Text(IDC_FORMAT_TEXT), L"yy");
        d.Click(IDOK);
    });
    ASSERT_EQ(detail.DoModal(), IDOK);
    EXPECT_EQ(FirstField(*detail.GetEditedForm()).DetailDisplay->DateFormat, L"yy");
}

TEST(DisplayPanels, AbbreviationAndBooleanPanelsWriteTheirPagesRecordOnly)
{
    DevicesForm::CDevicesForm form = OneField(7); // check box: 布尔 on the detail page
    FirstField(form).DetailDisplay->DisplayType = 10;
    ModalDriver driver;
    CDlgDataDisplayDetail detail(nullptr, &form);
    driver.Expect(kDetailDisplay, [&](DialogDriver& d) {
        DialogDriver panel(Panel(d, 10));
        panel.SetText(IDC_CHECK_VALUE, L"9");
        d.Click(IDOK);
    });
    ASSERT_EQ(detail.DoModal(), IDOK);
    EXPECT_EQ(FirstField(*detail.GetEditedForm()).DetailDisplay->CheckValue, L"9");
    // The list record keeps its "1", although both records belong to the same field and the detail
    // dialog's copy of the form holds both.
    EXPECT_EQ(FirstField(*detail.GetEditedForm()).ListDisplay->CheckValue, L"1");

    DevicesForm::CDevicesForm text = OneField(0);
    FirstField(text).ListDisplay->DisplayType = 9;
    // Mode 1 abbreviates in the middle and needs a second length for the end of the text. Choosing
    // entry 0 hides that second box, as the checks below show.
    FirstField(text).ListDisplay->AbbrMode = 1;
    CDlgDataDisplay list(nullptr, &text);
    driver.Expect(kListDisplay, [&](DialogDriver& d) {
        DialogDriver panel(Panel(d, 9));
        EXPECT_EQ(panel.Text(IDC_ABBR_MODE), L"中间");
        EXPECT_TRUE(panel.IsVisible(IDC_ABBR_END_LENGTH));
        panel.Select(IDC_ABBR_MODE, 0);
        EXPECT_FALSE(panel.IsVisible(IDC_ABBR_END_LENGTH));
        d.Click(IDOK);
    });
    ASSERT_EQ(list.DoModal(), IDOK);
    EXPECT_EQ(FirstField(*list.GetEditedForm()).ListDisplay->AbbrMode, 0);
}

// 链接打开方式 changed and set back gives the link its target as read, also
// one that is absent or has no entry of its own; an entry picked otherwise
// is that entry's target.
TEST(DisplayPanels, ALinkTargetChangedAndSetBackStaysAsRead)
{
    // The form is no document's: a document an earlier test read is gone.
    ResetDataXml();
    // Declared here because the id belongs to the panel of type 13 alone.
    enum : int { IDC_HTTP_TARGET = 2168 };
    struct Case {
        const char* what;
        const wchar_t* read;
        std::vector<int> picks; // entries chosen in turn
        const wchar_t* left;
    };
    // Entry 0 is the new window (_blank) and entry 1 the current window (_top). An absent target
    // and "_parent" show as entry 0, so {1, 0} leaves and returns, and must give back the text as
    // read and not "_blank". In the last row the final pick is entry 1, which is not the entry
    // first shown, so its own "_top" is stored.
    const Case cases[] = {
        {"absent, set back", L"", {1, 0}, L""},
        {"of no entry, set back", L"_parent", {1, 0}, L"_parent"},
        {"current window, set back", L"_top", {0, 1}, L"_top"},
        {"new window, set back", L"_blank", {1, 0}, L"_blank"},
        {"absent, current window picked", L"", {1}, L"_top"},
        {"current window, new window picked", L"_top", {0}, L"_blank"},
        {"absent, set back and picked again", L"", {1, 0, 1}, L"_top"},
    };
    for (const Case& c : cases) {
        for (int page : {0, 1}) {
            DevicesForm::CDevicesForm form = OneField(0);
            // Both branches are references of the same type, so `record` refers to the form's own
            // record; the values set below reach the dialog through it.
            DevicesForm::CDispay& record = page == 0 ? *FirstField(form).ListDisplay : *FirstField(form).DetailDisplay;
            record.DisplayType = 13;
            record.HttpTarget = c.read;
            const DevicesForm::CDispay left = ConfirmDisplayDialog(form, page, [&](DialogDriver& d) {
                DialogDriver panel(Panel(d, 13));
                // The picks are made in turn within one open dialog, since the text as read is to
                // be remembered across several changes before OK.
                for (int pick : c.picks)
                    panel.Select(IDC_HTTP_TARGET, pick);
                d.Click(IDOK);
            });
            EXPECT_EQ(CString(c.left), left.HttpTarget) << c.what << ", page " << page;
        }
    }
}

// An abbreviation or mask text of no entry of its own shows as the first
// entry beginning with it; that entry picked back gives the text as read,
// and an entry picked otherwise is that entry's text. A text no entry
// begins with shows in an entry of its own, after the list's.
TEST(DisplayPanels, AnAbbreviationOrMaskTextChangedAndSetBackStaysAsRead)
{
    enum : int { IDC_ABBR_STRING = 2164, IDC_MASK_CHAR = 2068 };
    struct Case {
        const char* what;
        int type; // 9 abbreviation, 11 mask
        const wchar_t* read;
        const wchar_t* shown;
        std::vector<int> picks; // entries chosen in turn
        const wchar_t* left;
    };
    // The abbreviation list has "......" at 0 and "***" at 1; the mask list has "***" at 0, "..."
    // at 1 and "###" at 2. A text that begins none of them is appended, which makes it entry 2 for
    // the abbreviation and 3 for the mask. So "~~" with {0, 2} leaves its own entry and returns to
    // it, and "#" with {0, 2} returns to "###" yet is saved as "#".
    const Case cases[] = {
        {"abbreviation shown as its first entry, set back", 9, L"...", L"......", {1, 0}, L"..."},
        {"abbreviation shown as its second entry, set back", 9, L"*", L"***", {0, 1}, L"*"},
        {"abbreviation of an entry, set back", 9, L"***", L"***", {0, 1}, L"***"},
        {"abbreviation, another entry picked", 9, L"...", L"......", {1}, L"***"},
        {"abbreviation, set back and picked again", 9, L"...", L"......", {1, 0, 1}, L"***"},
        {"abbreviation beginning no entry, an entry picked", 9, L"~", L"~", {0}, L"......"},
        {"abbreviation beginning no entry, untouched", 9, L"~~", L"~~", {}, L"~~"},
        {"abbreviation beginning no entry, chosen back", 9, L"~~", L"~~", {0, 2}, L"~~"},
        {"mask shown as its first entry, set back", 11, L"**", L"***", {1, 0}, L"**"},
        {"mask shown as its last entry, set back", 11, L"#", L"###", {0, 2}, L"#"},
        {"mask beginning no entry, set back", 11, L"~", L"~", {2, 3}, L"~"},
        {"mask of an entry, set back", 11, L"...", L"...", {0, 1}, L"..."},
        {"mask, another entry picked", 11, L"#", L"###", {1}, L"..."},
        {"mask, set back and picked again", 11, L"**", L"***", {1, 0, 2}, L"###"},
    };
    for (const Case& c : cases) {
        const int combo = c.type == 9 ? IDC_ABBR_STRING : IDC_MASK_CHAR;
        for (int page : {0, 1}) {
            DevicesForm::CDevicesForm form = OneField(0);
            DevicesForm::CDispay& record = page == 0 ? *FirstField(form).ListDisplay : *FirstField(form).DetailDisplay;
            record.DisplayType = c.type;
            (c.type == 9 ? record.AbbrString : record.MaskChar) = c.read;
            const DevicesForm::CDispay left = ConfirmDisplayDialog(form, page, [&](DialogDriver& d) {
                DialogDriver panel(Panel(d, c.type));
                // Checked before the first pick, because the picks count from the entry shown:
                // with another one selected at the start, "set back" would mean a different index.
                EXPECT_EQ(CString(c.shown), panel.Text(combo)) << c.what << ", page " << page;
                for (int pick : c.picks)
                    panel.Select(combo, pick);
                d.Click(IDOK);
            });
            // The same table serves two types, so the member compared is chosen by type, just as
            // the combo and the stored text are.
            EXPECT_EQ(CString(c.left), c.type == 9 ? left.AbbrString : left.MaskChar) << c.what << ", page " << page;
        }
    }
}

TEST(DisplayPanels, TheIntegerFormatChangesOnlyWithTheFormatDialogsOk)
{
    DevicesForm::CDevicesForm form = OneField(0, 15 /* int */);
    FirstField(form).ListDisplay->DisplayType = 3;
    // A format with decimals on an integer field. The format dialog is to offer it without them,
    // as "#,##0", and the stored text must not take over that change on its own.
    FirstField(form).ListDisplay->IntegerFormat = L"#,##0.00";
    ModalDriver driver;
    CDlgDataDisplay dialog(nullptr, &form);
    CString offered;
    driver.Expect(kListDisplay, [&](DialogDriver& d) {
        DialogDriver panel(Panel(d, 3));
        // Queued inside the outer script, because the click on the format button returns only
        // after the format dialog has closed.
        driver.Expect(kFormat, [&](DialogDriver& format) {
            offered = static_cast<CDlgLoomerLibFormat&>(format.Dialog()).GetFormat();
            format.Click(IDCANCEL);
        });
        panel.Click(IDC_FORMAT);
        // Still the stored text after the cancel. If opening the dialog already wrote the
        // shortened format to the panel, the OK below would save it.
        EXPECT_EQ(panel.Text(IDC_FORMAT_TEXT), L"#,##0.00");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(offered, L"#,##0");
    EXPECT_EQ(FirstField(*dialog.GetEditedForm()).ListDisplay->IntegerFormat, L"#,##0.00");
}

TEST(WindowSize, EachWrongSizeGetsItsWarningAndZeroIsAccepted)
{
    // The second row has a width over the limit and no height, and expects the message about the
    // empty height: both boxes are checked for being empty before either is checked against 2000.
    // 2001 is the smallest value refused.
    const struct {
        const wchar_t* width;
        const wchar_t* height;
        const wchar_t* message;
    } cases[] = {
        {L"", L"600", L"窗口宽度不能为空！"},
        {L"3000", L"", L"窗口高宽不能为空！"},
        {L"2001", L"600", L"窗口宽度不能超过2000！"},
        {L"800", L"2001", L"窗口高度不能超过2000！"},
    };
    for (const auto& c : cases) {
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(c.message, IDOK);
        CDlgDisplayHrefDlgConfig dialog;
        driver.Expect(kWindowSize, [&](DialogDriver& d) {
            d.SetText(IDC_SIZE_WIDTH, c.width);
            d.SetText(IDC_SIZE_HEIGHT, c.height);
            // This OK is refused and the dialog stays open, so the same script can go on to
            // correct the sizes. If it closed here, the later steps would have no dialog to work
            // on.
            d.Click(IDOK);
            d.SetText(IDC_SIZE_WIDTH, L"0");
            d.SetText(IDC_SIZE_HEIGHT, L"0");
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(boxes.Last().Icon(), MB_ICONWARNING);
        // Zero passes both checks and is kept as the text "0", which makes it different from an
        // empty box.
        EXPECT_EQ(dialog.m_strWidth, L"0");
    }
}

TEST(OtherDisplay, AWebAddressDisplayHasNoLinkGroupAndASearchBoxKeepsTheHintGroup)
{
    DevicesForm::CDevicesForm form = OneField(0);
    FirstField(form).ListDisplay->DisplayType = 13;
    ModalDriver driver;
    // The second argument chooses the page whose record is edited: 0 for the list, 1 for the
    // detail, as in the detail link test below.
    CDlgDataXmlDisplayOther web(nullptr, 0, &form);
    CRect fontGroup, linkGroup;
    driver.Expect(kOther, [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_LINK_GROUP));
        EXPECT_FALSE(d.IsVisible(IDC_HINT_GROUP));
        d.Item(IDC_FONT_GROUP)->GetWindowRect(&fontGroup);
        d.Dialog().ScreenToClient(&fontGroup);
        // A hidden window keeps its rectangle, so the link group's place can be measured though it
        // is not shown. Both rectangles are converted to client coordinates of the same dialog
        // before their tops are compared.
        d.Item(IDC_LINK_GROUP)->GetWindowRect(&linkGroup);
        d.Dialog().ScreenToClient(&linkGroup);
        d.Click(IDCANCEL);
    });
    web.DoModal();
    EXPECT_EQ(fontGroup.top, linkGroup.top); // moved up into the link group's place

    // A search box with a normal display loses the link group as well, but here the hint group
    // stays, unlike in the first half.
    DevicesForm::CDevicesForm search = OneField(10);
    FirstField(search).ListDisplay->DisplayType = 2;
    CDlgDataXmlDisplayOther normal(nullptr, 0, &search);
    driver.Expect(kOther, [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_LINK_GROUP));
        EXPECT_TRUE(d.IsVisible(IDC_HINT_GROUP));
        d.Click(IDCANCEL);
    });
    normal.DoModal();
}

TEST(OtherDisplay, BlackIsAColourAndAStoredColourShowsAgain)
{
    DevicesForm::CDevicesForm form = OneField(0);
    FirstField(form).ListDisplay->DisplayType = 2;
    FirstField(form).ListDisplay->Color = L"#00FF00";
    ModalDriver driver;
    CDlgDataXmlDisplayOther dialog(nullptr, 0, &form);
    driver.Expect(kOther, [&](DialogDriver& d) {
        // The text gives red, green and blue in that order, so "#00FF00" must come back as pure
        // green.
        EXPECT_EQ(static_cast<CMFCColorButton*>(d.Item(IDC_COLOR))->GetColor(), RGB(0, 255, 0));
        // Black has the value 0 and could be taken for "nothing chosen". It must be saved as
        // "#000000" and not as an empty text.
        platform::testing::PickColor(d, IDC_COLOR, RGB(0, 0, 0));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(FirstField(*dialog.GetEditedForm()).ListDisplay->Color, L"#000000");
    // A COLORREF holds red in its lowest byte, so printing the number as it is would give 0FAB12.
    // Three different bytes make a swapped order show, and 0F shows a lost leading zero.
    EXPECT_EQ(ColorText(RGB(0x12, 0xAB, 0x0F)), L"#12AB0F");
    EXPECT_EQ(ColorOfText(L"12AB0F"), RGB(0x12, 0xAB, 0x0F));
    // A text too short for three colour parts reads as black, while the line above shows that the
    // leading # may be left out.
    EXPECT_EQ(ColorOfText(L"#12"), RGB(0, 0, 0));
}

// A display without a colour shows an empty swatch, not the black one of
// "#000000", and OK leaves it without a colour.
TEST(OtherDisplay, NoColourShowsAsNoColour)
{
    const struct {
        const wchar_t* stored;
        bool black;
    } cases[] = {{L"", false}, {L"#000000", true}};
    for (const auto& c : cases) {
        DevicesForm::CDevicesForm form = OneField(0);
        FirstField(form).ListDisplay->DisplayType = 2;
        FirstField(form).ListDisplay->Color = c.stored;
        ModalDriver driver;
        CDlgDataXmlDisplayOther dialog(nullptr, 0, &form);
        // Starts as black, so the row without a colour fails if the script never stores a pixel.
        COLORREF swatch = 0;
        COLORREF shown = 0;
        driver.Expect(kOther, [&](DialogDriver& d) {
            auto* button = static_cast<CMFCColorButton*>(d.Item(IDC_COLOR));
            shown = button->GetColor();
            CRect client;
            button->GetClientRect(&client);
            // Takes a painted pixel near the left edge at half height, inside the swatch. GetColor
            // tells only what the button holds, and this tells what the user sees, so both are
            // compared.
            swatch = platform::testing::PixelAt(*button, CPoint(8, client.Height() / 2));
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(swatch == RGB(0, 0, 0), c.black) << c.stored;
        EXPECT_EQ(shown == RGB(0, 0, 0), c.black) << c.stored;
        EXPECT_EQ(FirstField(*dialog.GetEditedForm()).ListDisplay->Color, CString(c.stored));
    }
}

// The open combo of a web link changed and set back gives the link its
// target as read, also one that is absent or has no entry of its own; an
// entry picked otherwise is that entry's target.
TEST(OtherDisplay, AWebLinkTargetChangedAndSetBackStaysAsRead)
{
    // Here an absent or unknown target shows as entry 1, the current window, where the web address
    // panel shows it as entry 0. So {0, 1} is the round trip for "frameA" and "", and {1, 0} the
    // one for "_blank".
    const struct {
        const char* what;
        const wchar_t* read;
        std::vector<int> picks; // entries chosen in turn
        const wchar_t* left;
    } cases[] = {
        {"of no entry, set back", L"frameA", {0, 1}, L"frameA"},
        {"absent, set back", L"", {0, 1}, L""},
        {"new window, set back", L"_blank", {1, 0}, L"_blank"},
        {"of no entry, new window picked", L"frameA", {0}, L"_blank"},
        {"new window, current window picked", L"_blank", {1}, L"_top"},
    };
    for (const auto& c : cases) {
        DevicesForm::CDevicesForm form = OneField(0);
        FirstField(form).ListDisplay->DisplayType = 2;
        // Link kind 2 is the custom web link. The display type stays 2, because a web address
        // display hides the link group with this combo.
        FirstField(form).ListDisplay->LinkKind = 2;
        FirstField(form).ListDisplay->HrefTarget = c.read;
        ModalDriver driver;
        CDlgDataXmlDisplayOther dialog(nullptr, 0, &form);
        driver.Expect(kOther, [&](DialogDriver& d) {
            for (int pick : c.picks)
                d.Select(IDC_OPEN, pick);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(FirstField(*dialog.GetEditedForm()).ListDisplay->HrefTarget, CString(c.left)) << c.what;
    }
}

TEST(OtherDisplay, DetailLinkInADialogSetsTheWindowSizeOfItsOwnPage)
{
    DevicesForm::CDevicesForm form = OneField(0);
    FirstField(form).DetailDisplay->DisplayType = 2;
    ModalDriver driver;
    CDlgDataXmlDisplayOther dialog(nullptr, 1, &form);
    driver.Expect(kOther, [&](DialogDriver& d) {
        d.Select(IDC_LINK_KIND, 1);
        // Entry 1 opens the link in a dialog, which enables the window-size button. The button
        // must be enabled before the click below can open the size dialog.
        d.Select(IDC_OPEN, 1);
        EXPECT_TRUE(d.IsEnabled(IDC_WINDOW_SIZE));
        driver.Expect(kWindowSize, [](DialogDriver& size) {
            EXPECT_EQ(size.Text(IDC_SIZE_WIDTH), L"800");
            size.SetText(IDC_SIZE_WIDTH, L"1024");
            size.Click(IDOK);
        });
        d.Click(IDC_WINDOW_SIZE);
        // Switching away from the dialog mode disables the button but keeps the width already
        // entered: the saved record has OpenMode 0 together with a width of 1024.
        d.Select(IDC_OPEN, 0);
        EXPECT_FALSE(d.IsEnabled(IDC_WINDOW_SIZE));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const DevicesForm::CFieldItem& edited = FirstField(*dialog.GetEditedForm());
    EXPECT_EQ(edited.DetailDisplay->LinkKind, 1);
    EXPECT_EQ(edited.DetailDisplay->OpenMode, 0);
    EXPECT_EQ(edited.DetailDisplay->DialogWidth, L"1024");
    // The list record keeps its default of 800, which shows that the size went to the page the
    // dialog was opened for.
    EXPECT_EQ(edited.ListDisplay->DialogWidth, L"800");
}

TEST(DisplayChain, EachLevelCommitsOnlyOnItsOwnOk)
{
    // Tab -> list display -> "其他" strip -> other settings -> custom link.
    const auto run = [](bool linkOk, bool otherOk, bool listOk) {
        // Each run starts from a new form, so that nothing committed in one combination is left
        // over in the next.
        DevicesForm::CDevicesForm form = OneField(0);
        FirstField(form).ListDisplay->DisplayType = 2;
        ModalDriver driver;
        OnDisplayTab(form, driver, [&](DialogDriver& tab) {
            driver.Expect(kListDisplay, [&](DialogDriver& list) {
                driver.Expect(kOther, [&](DialogDriver& other) {
                    // Link kind and bold belong to the other-settings level and the address to the
                    // link level below it. With values set on both, the result shows at which
                    // level a cancel took effect.
                    other.Select(IDC_LINK_KIND, 2);
                    other.Click(IDC_BOLD);
                    driver.Expect(kCustomUrl, [&](DialogDriver& link) {
                        link.Click(IDC_LINK_KIND_CUSTOM);
                        // The address box lies on a page inside the link dialog, so it is driven
                        // through that page. The custom kind is clicked first, before its page is
                        // used.
                        DialogDriver(static_cast<CDlgCustomUrl&>(link.Dialog()).GetCustomPage())
                            .SetText(IDC_ADDRESS, L"/orders");
                        link.Click(linkOk ? IDOK : IDCANCEL);
                    });
                    other.Click(IDC_CUSTOM_LINK);
                    other.Click(otherOk ? IDOK : IDCANCEL);
                });
                DialogDriver(Panel(list, 0)).Click(IDC_OTHER);
                list.Click(listOk ? IDOK : IDCANCEL);
            });
            // The whole chain runs inside this click: each dialog's script opens the next, and the
            // click returns once the list dialog has closed.
            tab.Click(IDC_LIST_SETTINGS);
        });
        // Read from the caller's form, which the tab updates only after the list dialog's OK. The
        // lambda returns a copy, so the record outlives the local form.
        return *FirstField(form).ListDisplay;
    };
    const DevicesForm::CDispay all = run(true, true, true);
    EXPECT_EQ(all.LinkKind, 2);
    EXPECT_TRUE(all.Bold);
    EXPECT_EQ(all.LinkSetting.m_Content.Text, L"/orders");

    // Cancelling the link drops the address alone. The bold set one level up is still committed by
    // the two OKs above it.
    const DevicesForm::CDispay noLink = run(false, true, true);
    EXPECT_TRUE(noLink.Bold);
    EXPECT_TRUE(noLink.LinkSetting.m_Content.Text.IsEmpty());

    // The link was confirmed, but into the copy of a dialog that was then cancelled, so link kind
    // and bold are both back at their defaults.
    const DevicesForm::CDispay noOther = run(true, false, true);
    EXPECT_FALSE(noOther.Bold);
    EXPECT_EQ(noOther.LinkKind, 0);

    // Two confirmed levels do not help if the outermost one is cancelled: nothing reaches the
    // form.
    const DevicesForm::CDispay noList = run(true, true, false);
    EXPECT_FALSE(noList.Bold);
}

TEST(DisplayDialogs, EachTypePickedIsWrittenAsItsElementAndReadBackIntoItsPanel)
{
    // Each row names a control that offers the type, since a type can be picked only where the
    // control allows it: 转码 needs a Combo and 布尔 a CheckBox. The element has no closing bracket,
    // so that any attributes after the name do not matter.
    const struct {
        const char* control;
        const wchar_t* caption;
        int type;
        const char* element;
    } cases[] = {
        {"Text", L"常规", 2, "<ov:NormalDisplay"},
        {"Text", L"数字", 3, "<ov:DoubleDisplay"},
        {"Text", L"日期时间", 6, "<ov:DateTimeDisplay"},
        {"Text", L"日期", 7, "<ov:DateDisplay"},
        {"Text", L"缩略", 9, "<ov:AbbrDisplay"},
        {"Text", L"掩码", 11, "<ov:MaskDisplay"},
        {"Text", L"邮件", 12, "<ov:MailToDisplay"},
        {"Text", L"超链接", 13, "<ov:HttpDisplay"},
        {"Combo", L"转码", 4, "<ov:DecoderDisplay"},
        {"MultipleEasySearch", L"复合转码", 5, "<ov:MultipleDecoderDisplay"},
        {"CheckBox", L"布尔", 10, "<ov:CheckedDisplay"},
        {"Date", L"相对日期", 19, "<ov:RelativeDateDisplay"},
        {"Upload", L"文件上传", 14, "<ov:UploadDisplay"},
        {"Upload", L"图片上传", 18, "<ov:UploadImgDisplay"},
    };
    for (const auto& c : cases) {
        const std::string field = metadata_xml::FieldXml("a").Caption("A").Control(c.control);
        std::string saved;
        {
            // The scope ends the first document and its dialog before the saved text is opened
            // again. Only `saved` crosses over, so what the second half reads must come from the
            // written XML.
            DesignerDocument document;
            ASSERT_TRUE(document.Open(Document(field))) << c.control;
            document.form.m_MainTable.m_Meta.SetCurrentFieldName(L"a");
            ModalDriver driver;
            CDlgDataDisplay dialog(nullptr, &document.form);
            driver.Expect(kListDisplay, [&](DialogDriver& d) {
                d.SelectText(IDC_DISPLAY_TYPE, c.caption);
                d.Click(IDOK);
            });
            ASSERT_EQ(dialog.DoModal(), IDOK);
            // The dialog changed its own copy, so the result has to be copied into the document's
            // form before saving. Without this the XML would still hold the old type.
            document.form.Copy(*dialog.GetEditedForm());
            saved = document.Saved();
        }
        EXPECT_NE(saved.find(c.element), std::string::npos) << c.element << "\n" << saved;

        DesignerDocument reopened;
        ASSERT_TRUE(reopened.Open(saved));
        reopened.form.m_MainTable.m_Meta.SetCurrentFieldName(L"a");
        ModalDriver driver;
        CDlgDataDisplay dialog(nullptr, &reopened.form);
        driver.Expect(kListDisplay, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_DISPLAY_TYPE), c.caption);
            CDlgDataDisplayConfig* panel = PanelOf(d, c.type);
            CDlgDataDisplayConfig* strip = PanelOf(d, 0);
            // A type without a panel, such as mail, shows nothing but the strip, so the strip is
            // checked in its place.
            EXPECT_TRUE((panel ? panel : strip)->IsWindowVisible()) << c.element;
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
    }
}

// The panel of the display type and the strip below it sit in from the
// dialog's left edge, as its labels do, and end inside it.
TEST(DisplayPanels, PanelsSitInsideTheDialogsMargins)
{
    DevicesForm::CDevicesForm form = OneField(0);
    FirstField(form).ListDisplay->DisplayType = 9;
    ModalDriver driver;
    CDlgDataDisplay list(nullptr, &form);
    driver.Expect(kListDisplay, [&](DialogDriver& d) {
        CRect client;
        d.Dialog().GetClientRect(&client);
        // The 8 is in dialog units, which depend on the dialog's font. MapDialogRect turns it into
        // pixels, so that it can be compared with the window positions measured below.
        CRect margin(8, 0, 0, 0);
        d.Dialog().MapDialogRect(&margin);
        // The strip is found as the parent of a button on it, whose id joins the strip's dialog id
        // in the high word with 5004 in the low word.
        for (CWnd* panel :
             {static_cast<CWnd*>(PanelOf(d, 9)), d.Item(CDlgDataDisplayConfig::IDD_STRIP << 16 | 5004)->GetParent()}) {
            CRect place;
            panel->GetWindowRect(&place);
            d.Dialog().ScreenToClient(&place);
            // The left edge must match the margin exactly, while the right edge only has to stay
            // within the client area, as panels may differ in width.
            EXPECT_EQ(margin.left, place.left);
            EXPECT_LE(place.right, client.right);
        }
        d.Click(IDCANCEL);
    });
    list.DoModal();
}
