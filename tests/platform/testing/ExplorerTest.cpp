// The explorer on a small dialog with a page, tabs and a dialog behind a
// button: the controls as scripts name them, their changes and set-backs
// played as scripts, what the dialog shows, and the walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/core/Utf.h"
#include "platform/testing/Explorer.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/PaintingOff.h"
#include "platform/testing/ScriptParser.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/platform/GridDialog.h"
#include "tests/platform/NameDialog.h"

using namespace platform::testing;

namespace {

// Opens small real dialogs and checks the explorer's stages on them: reading a window's controls
// into plain descriptions, turning a description into change and set-back script lines, and
// walking from place to place through tabs and buttons. The templates are registered during static
// initialisation, so a dialog can be constructed from its id alone. The tests of controls and
// changes mostly start from ControlsOnPageTab, which copies the descriptions out before its dialog
// closes. Lines the explorer produces are then fed to ScriptRunner on a fresh dialog, which proves
// that they can be played. The ids below appear as bare numbers in those scripts, so a changed id
// must be changed in the strings too.
enum : int {
    IDC_NAME = 101,
    IDC_ON = 102,
    IDC_LEFT = 103,
    IDC_RIGHT = 104,
    IDC_KIND = 105,
    IDC_LIST = 106,
    IDC_TABS = 107,
    IDC_MORE = 108,
    IDC_ASK = 109,
    IDC_COUNT = 110,
    IDC_SPIN = 111,
    IDC_DAY = 112,
    IDC_NOTES = 113,
    IDC_PAGE_PLACE = 114,
};

const DialogId kExplored(9401);
const DialogId kMore(9402);
const DialogId kPage(9403);

// WS_GROUP on 103 opens the radio group and WS_GROUP on 105 ends it, which is why the tests expect
// the group to be exactly 103 and 104. The hidden static 114 only lends its rectangle to the
// embedded page.
const DialogTemplate kExploredTemplate{
    kExplored,
    L"探索",
    330,
    220,
    DialogKind::Popup,
    {
        {ControlClass::Edit, IDC_NAME, L"", {7, 7, 100, 14}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_ON, L"启用", {7, 25, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_LEFT, L"左", {7, 40, 40, 10}, BS_AUTORADIOBUTTON | WS_GROUP},
        {ControlClass::Button, IDC_RIGHT, L"右", {50, 40, 40, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::ComboBox, IDC_KIND, L"", {7, 55, 100, 80}, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP},
        {ControlClass::ListView, IDC_LIST, L"", {115, 7, 100, 60}, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP},
        {ControlClass::Edit, IDC_COUNT, L"", {7, 75, 40, 14}, ES_NUMBER | WS_TABSTOP},
        {ControlClass::UpDown, IDC_SPIN, L"", {47, 75, 10, 14}, UDS_SETBUDDYINT},
        {ControlClass::DateTime, IDC_DAY, L"", {7, 95, 80, 14}, WS_TABSTOP},
        {ControlClass::Edit, IDC_NOTES, L"", {7, 115, 100, 30}, ES_MULTILINE | ES_WANTRETURN},
        {ControlClass::Tab, IDC_TABS, L"", {115, 75, 200, 100}, WS_TABSTOP},
        {ControlClass::Static, IDC_PAGE_PLACE, L"", {120, 95, 190, 70}, WS_HIDDEN},
        {ControlClass::Button, IDC_MORE, L"更多...", {7, 199, 50, 14}},
        {ControlClass::Button, IDC_ASK, L"清空", {60, 199, 50, 14}},
        {ControlClass::Button, IDOK, L"确定", {220, 199, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {273, 199, 50, 14}, WS_TABSTOP},
    }};
// Objects at namespace scope in one file are initialised in the order they are written, so the
// template has to stay above the registration that takes it.
const DialogTemplateRegistration kExploredRegistration(kExploredTemplate);

// The page repeats the dialog's id IDC_NAME: a script names it by its page.
const DialogTemplate kPageTemplate{kPage,
                                   L"",
                                   190,
                                   70,
                                   DialogKind::Child,
                                   {
                                       {ControlClass::Edit, IDC_NAME, L"", {5, 5, 100, 14}, WS_TABSTOP},
                                       {ControlClass::ComboBox, IDC_KIND, L"", {5, 25, 100, 60}, CBS_DROPDOWN},
                                   }};
const DialogTemplateRegistration kPageRegistration(kPageTemplate);

// The name box in this dialog has the id 101, the same as the one in the dialog that opens it. A
// script tells them apart by the dialog it is in.
const DialogTemplate kMoreTemplate = loomer::testing::NameDialogTemplate(kMore, L"更多", IDC_NAME);
const DialogTemplateRegistration kMoreRegistration(kMoreTemplate);

// The page's second kind hides its name: a place of its own.
class CPageExplored : public CDialog {
public:
    CPageExplored() : CDialog(kPage) {}

protected:
    // Only index 1 hides the name. Index 0 shows it, and so does the -1 of a box with no entry
    // chosen.
    afx_msg void OnKindChanged()
    {
        const int kind = static_cast<CComboBox*>(GetDlgItem(IDC_KIND))->GetCurSel();
        GetDlgItem(IDC_NAME)->ShowWindow(kind == 1 ? SW_HIDE : SW_SHOW);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageExplored, CDialog)
ON_CBN_SELCHANGE(IDC_KIND, &CPageExplored::OnKindChanged)
END_MESSAGE_MAP()

class CDlgExplored : public CDialogEx {
public:
    CDlgExplored() : CDialogEx(kExplored) {}

    CListCtrl m_list;
    CTabCtrl m_tabs;
    CSpinButtonCtrl m_spin;
    CPageExplored m_page;
    // Goes up once per answered box, whatever the answer was.
    int m_asked = 0;
    // Set only when the second dialog ends with IDOK, so an empty value after a walk shows that no
    // name was confirmed.
    CString m_more;

protected:
    // Puts the controls in the state that the tests spell out as literals: 订单 in the name, the
    // left radio ticked, the first kind, the first row, 3 in the count and 2024-02-28 as the day.
    // A change here has to be carried into those expectations.
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // The members have to be attached to the windows the template made before the calls on
        // them further down.
        m_list.SubclassDlgItem(IDC_LIST, this);
        m_tabs.SubclassDlgItem(IDC_TABS, this);
        m_spin.SubclassDlgItem(IDC_SPIN, this);
        SetDlgItemText(IDC_NAME, L"订单");
        static_cast<CButton*>(GetDlgItem(IDC_LEFT))->SetCheck(BST_CHECKED);
        auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
        kinds->AddString(L"文本");
        kinds->AddString(L"日期");
        kinds->SetCurSel(0);
        // Gives each row a tick box. The explorer then reads the checks as {0, 0} and offers
        // "check 106 0 1".
        m_list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        m_list.InsertColumn(0, L"字段", LVCFMT_LEFT, 80);
        m_list.InsertItem(0, L"编号");
        m_list.InsertItem(1, L"名称");
        // The first argument after the row is the state and the second the mask of bits to change.
        // Row 0 becomes the current one, so the list's value is 编号 and its first change goes to
        // row 1.
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // The buddy comes before the position because UDS_SETBUDDYINT writes the position into the
        // buddy. That is how edit 110 gets the "3" the tests expect, though no code here sets its
        // text.
        m_spin.SetBuddy(GetDlgItem(IDC_COUNT));
        // With 0 to 10 as the range, the starting 3 leaves room for a step either way, so "spin
        // 111 up" can show a change.
        m_spin.SetRange32(0, 10);
        m_spin.SetPos32(3);
        SYSTEMTIME day{};
        // 2024 is a leap year, so the day after 28 February is the 29th. The test of changes
        // expects "text 112 2024-02-29", which would catch a fixed 28-day February.
        day.wYear = 2024;
        day.wMonth = 2;
        day.wDay = 28;
        static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_DAY))->SetTime(&day);
        m_tabs.InsertItem(0, L"常规");
        m_tabs.InsertItem(1, L"页面");
        // The page is created here but not shown; it appears when OnTabChanged sees tab 1.
        m_page.Create(kPage, this);
        // No entry is chosen in the page's box, so it starts with a selection of -1 and an empty
        // value, and entry 1 remains a real change.
        auto* pageKinds = static_cast<CComboBox*>(m_page.GetDlgItem(IDC_KIND));
        pageKinds->AddString(L"甲");
        pageKinds->AddString(L"乙");
        CRect place;
        // GetWindowRect gives screen coordinates while MoveWindow wants those of the parent's
        // client area, so the rectangle is converted in between. Without that the page would be
        // off by the dialog's own position on the screen.
        GetDlgItem(IDC_PAGE_PLACE)->GetWindowRect(&place);
        ScreenToClient(&place);
        m_page.MoveWindow(&place);
        return TRUE;
    }

    // Index 1 is the tab 页面. The page's visibility follows the selected tab, so a script has to
    // play "tab 107 1" before it can use a 9403 control.
    afx_msg void OnTabChanged(NMHDR*, LRESULT*) { m_page.ShowWindow(m_tabs.GetCurSel() == 1 ? SW_SHOW : SW_HIDE); }

    afx_msg void OnMore()
    {
        loomer::testing::CDlgName more(kMore, IDC_NAME, this);
        if (more.DoModal() == IDOK)
            m_more = more.m_name;
    }

    // Answers other than yes leave the name alone. The count goes up after the box has returned,
    // so it records finished answers and not mere clicks.
    afx_msg void OnAsk()
    {
        if (MessageBox(L"清空名称？", L"探索", MB_YESNO | MB_ICONQUESTION) == IDYES)
            SetDlgItemText(IDC_NAME, L"");
        ++m_asked;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgExplored, CDialogEx)
ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, &CDlgExplored::OnTabChanged)
ON_BN_CLICKED(IDC_MORE, &CDlgExplored::OnMore)
ON_BN_CLICKED(IDC_ASK, &CDlgExplored::OnAsk)
END_MESSAGE_MAP()

// What the dialog holds as it opens, on the tab that shows the page.
std::vector<ExploredControl> ControlsOnPageTab()
{
    // Filled inside the callback and returned after the dialog has closed, so the descriptions
    // have to stand without their windows.
    std::vector<ExploredControl> controls;
    CDlgExplored dialog;
    ModalDriver driver;
    // The callback is queued before DoModal, which does not return until something closes the
    // dialog.
    driver.Expect(kExplored, [&](DialogDriver& d) {
        // Tab 1 is chosen first because the page is hidden on tab 0, and its controls would not
        // read as visible.
        PerformScriptLine(d.Dialog(), "tab 107 1");
        controls = ExploreControls(d.Dialog());
        // Ends the modal loop. Without it DoModal would not return and the test would hang.
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    return controls;
}

// Gives a pointer into the caller's vector, valid only as long as that vector is alive and
// unchanged, or nullptr when no control has the name. The match is on the whole string, so "101"
// does not find "9403:101".
const ExploredControl* Named(const std::vector<ExploredControl>& controls, const std::string& name)
{
    for (const ExploredControl& control : controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

// The table checks name, kind and value on the page's tab. The lines after it check what only some
// kinds carry: radio groups, list entries and ticks, the spin's position, and the flags taken from
// styles.
TEST(Explorer, NamesEachControlAsAScriptDoesWithItsKindAndValue)
{
    const std::vector<ExploredControl> controls = ControlsOnPageTab();
    struct Case {
        const char* name;
        ControlKind kind;
        const wchar_t* value;
    };
    const Case cases[] = {
        {"101", ControlKind::Edit, L"订单"},      {"102", ControlKind::CheckBox, L"0"},
        {"103", ControlKind::Radio, L"1"},        {"105", ControlKind::ComboBox, L"文本"},
        {"106", ControlKind::ListView, L"编号"},  {"110", ControlKind::Edit, L"3"},
        {"111", ControlKind::Spin, L""},          {"112", ControlKind::Date, L"2024-02-28"},
        {"113", ControlKind::MultiLineEdit, L""}, {"107", ControlKind::Tab, L"页面"},
        {"108", ControlKind::Button, L"更多..."}, {"IDOK", ControlKind::Button, L"确定"},
        {"9403:101", ControlKind::Edit, L""},     {"9403:105", ControlKind::ComboBox, L""},
    };
    for (const Case& c : cases) {
        const ExploredControl* control = Named(controls, c.name);
        // An ASSERT, since the lines below it dereference the pointer.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->kind, c.kind) << c.name;
        EXPECT_TRUE(control->visible && control->enabled) << c.name;
        // The spin's number is held in its position, which is checked on its own below, so its
        // value is not compared.
        if (c.kind != ControlKind::Spin) {
            EXPECT_EQ(control->value, c.value) << c.name;
        }
    }
    const ExploredControl& radio = *Named(controls, "104");
    EXPECT_EQ(radio.group, (std::vector<std::string>{"103", "104"}));
    // 104 is not the ticked one, but it knows which of its group is. Its set-back line depends on
    // that.
    EXPECT_EQ(radio.groupChecked, "103");
    const ExploredControl& list = *Named(controls, "106");
    EXPECT_EQ(list.entries, (std::vector<std::wstring>{L"编号", L"名称"}));
    EXPECT_EQ(list.checks, (std::vector<int>{0, 0}));
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(Named(controls, "111")->position, 3);
    // These two flags follow from the template: ES_NUMBER on edit 110, and CBS_DROPDOWN, a box one
    // can type into, on the page's 105.
    EXPECT_TRUE(Named(controls, "110")->digitsOnly);
    EXPECT_TRUE(Named(controls, "9403:105")->editable);
    // The hidden static is still listed, only marked as not visible.
    EXPECT_FALSE(Named(controls, "114")->visible);
}

// Each change of a value, played as a script line, changes what the dialog
// shows; its set-back line gives back what it showed. (The row chosen in a
// list is where the person looks, not something the dialog shows.)
TEST(Explorer, EachChangeShowsAndItsSetBackGivesTheDialogBack)
{
    const std::vector<ExploredControl> controls = ControlsOnPageTab();
    size_t played = 0;
    for (const ExploredControl& control : controls) {
        for (const ControlChange& change : ChangesOf(control)) {
            // Skips changes with nothing to play back, and navigation other than tabs: choosing a
            // list row alters nothing that WhatTheDialogShows is expected to report, while a tab
            // switch does.
            if (change.setBack.empty() || (change.navigation && control.kind != ControlKind::Tab))
                continue;
            // The line numbers matter below: 1 is the dialog, 2 the tab, 3 the change, 4 the
            // set-back and 5 "click 2", where 2 is IDCANCEL.
            const std::string script =
                "dialog 9401\ntab 107 1\n" + change.change + "\n" + change.setBack + "\nclick 2\n";
            std::map<int, std::vector<ShownControl>> seen;
            ScriptRunner runner(ParseScript(script).actions);
            // The observer runs before the action it is given. So seen[3] is the state before the
            // change, seen[4] the state after it, and seen[5] the state after the set-back.
            runner.Observe(
                [&](const ScriptAction& next, DialogDriver& d) { seen[next.line] = WhatTheDialogShows(d.Dialog()); });
            CDlgExplored dialog;
            // A fresh dialog for each change keeps one script from affecting the next. This check
            // also matters for the two below, because seen[] yields an empty list for a line that
            // was not reached.
            EXPECT_TRUE(runner.Run([&] { dialog.DoModal(); })) << script << runner.Failure();
            EXPECT_FALSE(ShownDifferences(seen[3], seen[4]).empty()) << script;
            EXPECT_EQ(ShownDifferences(seen[3], seen[5]), std::vector<std::string>()) << script;
            ++played;
        }
    }
    // Guards against a pass in which the loop skipped nearly all the changes. Raise or lower it
    // when controls are added to or taken from the dialog.
    EXPECT_GE(played, 12U);
}

TEST(Explorer, ChangesAreScriptLinesForEachKind)
{
    const std::vector<ExploredControl> controls = ControlsOnPageTab();
    // The auto return type copies the change out, so the result does not depend on the list that
    // ChangesOf returned.
    const auto first = [&](const char* name) { return ChangesOf(*Named(controls, name)).front(); };
    // A text change appends "1" to what is there: 订单 becomes 订单1, and the empty notes further down
    // become just "1".
    EXPECT_EQ(first("101").change, "text 101 订单1");
    EXPECT_EQ(first("101").setBack, "text 101 订单");
    EXPECT_EQ(first("104").change, "check 104 1");
    // A radio cannot simply be unticked, so the set-back ticks the one that was ticked before,
    // here 103.
    EXPECT_EQ(first("104").setBack, "check 103 1");
    EXPECT_TRUE(ChangesOf(*Named(controls, "103")).empty()) << "the ticked radio changes through the others";
    EXPECT_EQ(first("105").change, "select 105 1");
    EXPECT_EQ(first("105").setBack, "select 105 0");
    EXPECT_EQ(first("106").change, "row 106 1");
    // This flag marks a change of where one looks. The test that plays the changes uses it to
    // leave list rows out.
    EXPECT_TRUE(first("106").navigation);
    EXPECT_EQ(ChangesOf(*Named(controls, "106"))[1].change, "check 106 0 1");
    EXPECT_EQ(first("111").change, "spin 111 up");
    EXPECT_EQ(first("112").change, "text 112 2024-02-29");
    EXPECT_EQ(first("113").change, "text 113 1");
    // An empty value has to be written as two quotes, since the script line would otherwise have
    // no value.
    EXPECT_EQ(first("113").setBack, "text 113 \"\"");
    // A button has no value to change. Clicking it is the business of the walk.
    EXPECT_TRUE(ChangesOf(*Named(controls, "108")).empty());
}

// A combo box that shows no entry (a stored value none of its entries
// offers) is played too: its set back chooses the empty entry a person
// would choose to see it blank again. One a person types into is set back
// by its typed change.
TEST(Explorer, AComboBoxShowingNoEntryIsSetBackByItsEmptyEntry)
{
    struct Case {
        bool editable;
        int current;
        const char* setBack;
    };
    // With current at -1 the set-back is the quoted empty entry, and with current at 1 it is the
    // index. For the editable box the set-back of the chosen entry stays empty, so the test that
    // plays changes would pass over it.
    const Case cases[] = {
        {false, -1, "select 105 \"\""},
        {false, 1, "select 105 1"},
        {true, -1, ""},
    };
    for (const Case& each : cases) {
        // Built by hand without a window, so that states the sample dialog does not open in, such
        // as a selection of -1 beside a text, can be tried directly.
        ExploredControl combo;
        combo.name = "105";
        combo.kind = ControlKind::ComboBox;
        combo.enabled = combo.visible = true;
        combo.editable = each.editable;
        combo.text = L"甲";
        combo.entries = {L"编号", L"名称"};
        combo.current = each.current;
        const std::vector<ControlChange> changes = ChangesOf(combo);
        // An ASSERT, because front() on an empty vector is undefined.
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.front().setBack, each.setBack) << each.current;
    }
}

TEST(Explorer, ShownDifferencesNameTheControlAndBothValues)
{
    // 101 changes its value, 102 stays the same and is left out, 103 is only in the first list and
    // 104 only in the second. Of the two values of 101 only the new one holds a blank, so only it
    // is quoted.
    const std::vector<ShownControl> before = {{"101", L"甲"}, {"102", L"0"}, {"103", L"1"}};
    const std::vector<ShownControl> after = {{"101", L"乙 丙"}, {"102", L"0"}, {"104", L"1"}};
    EXPECT_EQ(ShownDifferences(before, after),
              (std::vector<std::string>{"101: 甲 -> \"乙 丙\"", "103: shown -> not shown", "104: not shown -> shown"}));
}

TEST(Explorer, WalkFindsTheTabsAndTheDialogBehindAButtonAndSavesNothing)
{
    CDlgExplored dialog;
    const Exploration found = ExploreDialogs([&] { dialog.DoModal(); }, {});
    // The map points into found.places, so it is usable only while found is alive and unchanged.
    std::map<std::string, const ExploredPlace*> places;
    for (const ExploredPlace& place : found.places)
        places[place.key] = &place;
    // The two tabs and the dialog behind 108. An ASSERT, since at() below throws when a key is
    // missing.
    ASSERT_EQ(places.size(), 3U);
    const ExploredPlace& first = *places.at("9401 > tab 107 0");
    EXPECT_EQ(first.lines, (std::vector<std::string>{"tab 107 0"}));
    EXPECT_TRUE(first.confirm.empty());
    EXPECT_EQ(Named(first.controls, "9403:101"), nullptr) << "the page is on the other tab";
    EXPECT_NE(Named(places.at("9401 > tab 107 1")->controls, "9403:101"), nullptr);
    const ExploredPlace& more = *places.at("9401 > click 108 > 9402");
    // The lines hold the whole way in, including the tab that the key leaves out. They start
    // inside 9401, so a script made from them needs its own "dialog 9401" in front.
    EXPECT_EQ(more.lines, (std::vector<std::string>{"tab 107 0", "click 108", "dialog 9402"}));
    EXPECT_EQ(more.dialogs, (std::vector<int>{9401, 9402}));
    // A nested place records both ways out: the line that would confirm it and the line that
    // leaves it. The outermost dialog has no confirm line.
    EXPECT_EQ(more.confirm, (std::vector<std::string>{"click IDOK"}));
    EXPECT_EQ(more.leave, (std::vector<std::string>{"click IDCANCEL"}));
    EXPECT_EQ(more.openedBy, L"更多...");
    // The message box does not become a place of its own; it is reported as a note under the click
    // that raised it.
    EXPECT_EQ(found.notes, (std::vector<std::string>{"9401 > click 109: Unexpected message box: \"清空名称？\""}));
    // The box got the careful answer; the dialog behind the button was left.
    EXPECT_EQ(dialog.m_asked, 1);
    // Still empty, so the walk left the second dialog without IDOK.
    EXPECT_EQ(dialog.m_more, L"");

    // The lines reach the place again.
    std::string script = "dialog 9401\n";
    for (const std::string& line : more.lines)
        script += line + "\n";
    // The expected empty 101 belongs to 9402. The 101 of 9401 holds 订单, so the line also proves
    // that the script is in the inner dialog. IDCANCEL then closes that one and "click 2" the
    // outer one.
    ScriptRunner runner(ParseScript(script + "expect 101 \"\"\nclick IDCANCEL\nclick 2\n").actions);
    CDlgExplored again;
    EXPECT_TRUE(runner.Run([&] { again.DoModal(); })) << runner.Failure();
}

TEST(Explorer, AnEntryChosenOnAPageIsChosenAfterTheTabThatShowsIt)
{
    ExploreOptions options;
    // Each choice pairs a dialog id with the name of a control in it, here the kind box on the
    // page.
    options.choices = {{9401, "9403:105"}};
    CDlgExplored dialog;
    const Exploration found = ExploreDialogs([&] { dialog.DoModal(); }, options);
    std::vector<std::vector<std::string>> chosen;
    for (const ExploredPlace& place : found.places) {
        if (std::find(place.lines.begin(), place.lines.end(), "select 9403:105 1") != place.lines.end())
            chosen.push_back(place.lines);
    }
    // One place only, and with the tab line first: the page is hidden on tab 0, so the choice
    // could not be played without it.
    ASSERT_EQ(chosen, (std::vector<std::vector<std::string>>{{"tab 107 1", "select 9403:105 1"}}));

    ScriptRunner runner(
        ParseScript("dialog 9401\ntab 107 1\nselect 9403:105 1\nexpect 9403:105 \"乙\"\nclick IDCANCEL\n").actions);
    CDlgExplored again;
    EXPECT_TRUE(runner.Run([&] { again.DoModal(); })) << runner.Failure();
}

// A page whose button opens a dialog, beside a kind box of the page whose
// second kind hides the page's name: the walk opens the dialog under each
// kind chosen on the way only when asked.
const DialogId kKinds(9405);
const DialogId kKindsPage(9406);
// This dialog has no tabs, so the page is in view from the start and the lines expected below
// contain no tab step.
const DialogTemplate kKindsTemplate{kKinds,
                                    L"种类",
                                    200,
                                    100,
                                    DialogKind::Popup,
                                    {
                                        {ControlClass::Static, IDC_PAGE_PLACE, L"", {5, 5, 190, 60}, WS_HIDDEN},
                                    }};
const DialogTemplateRegistration kKindsRegistration(kKindsTemplate);
const DialogTemplate kKindsPageTemplate{kKindsPage,
                                        L"",
                                        190,
                                        60,
                                        DialogKind::Child,
                                        {
                                            {ControlClass::ComboBox, IDC_KIND, L"", {5, 5, 100, 60}, CBS_DROPDOWNLIST},
                                            {ControlClass::Button, IDC_MORE, L"设置...", {5, 30, 50, 14}},
                                            {ControlClass::Edit, IDC_NAME, L"", {60, 30, 100, 14}, WS_TABSTOP},
                                        }};
const DialogTemplateRegistration kKindsPageRegistration(kKindsPageTemplate);

class CKindsPage : public CDialog {
public:
    CKindsPage() : CDialog(kKindsPage) {}

protected:
    afx_msg void OnMore()
    {
        loomer::testing::CDlgName more(kMore, IDC_NAME, this);
        more.DoModal();
    }

    // Hiding the name changes the set of visible controls, which makes the second kind a different
    // state of the page.
    afx_msg void OnKindChanged()
    {
        const int kind = static_cast<CComboBox*>(GetDlgItem(IDC_KIND))->GetCurSel();
        GetDlgItem(IDC_NAME)->ShowWindow(kind == 1 ? SW_HIDE : SW_SHOW);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKindsPage, CDialog)
ON_BN_CLICKED(IDC_MORE, &CKindsPage::OnMore)
ON_CBN_SELCHANGE(IDC_KIND, &CKindsPage::OnKindChanged)
END_MESSAGE_MAP()

class CDlgKinds : public CDialogEx {
public:
    CDlgKinds() : CDialogEx(kKinds) {}

    CKindsPage m_page;

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        m_page.Create(kKindsPage, this);
        auto* kinds = static_cast<CComboBox*>(m_page.GetDlgItem(IDC_KIND));
        kinds->AddString(L"甲");
        kinds->AddString(L"乙");
        // Unlike the other page, this one starts with a chosen entry, so the plain walk already
        // covers kind 0 and only kind 1 needs a "select" line.
        kinds->SetCurSel(0);
        CRect place;
        GetDlgItem(IDC_PAGE_PLACE)->GetWindowRect(&place);
        ScreenToClient(&place);
        m_page.MoveWindow(&place);
        // A page created from its template is not in view until it is shown, and there is no tab
        // handler here to do that.
        m_page.ShowWindow(SW_SHOW);
        return TRUE;
    }
};

TEST(Explorer, ADialogIsWalkedUnderEachKindChosenOnTheWayWhenAsked)
{
    for (const bool each : {false, true}) {
        ExploreOptions options;
        options.choices = {{9405, "9406:105"}};
        options.walkUnderEachChoice = each;
        CDlgKinds dialog;
        const Exploration found = ExploreDialogs([&] { dialog.DoModal(); }, options);
        std::vector<std::vector<std::string>> opened;
        for (const ExploredPlace& place : found.places) {
            // The dialogs list holds the way down, so a size of 2 means a place inside 9402,
            // opened from 9405.
            if (place.dialogs.size() == 2)
                opened.push_back(place.lines);
        }
        // Without the option, 9402 is entered once, under the kind the page opens with. With it
        // there is a second entry after "select 9406:105 1". The comparison also fixes their
        // order.
        std::vector<std::vector<std::string>> expected = {{"click 9406:108", "dialog 9402"}};
        if (each)
            expected.push_back({"select 9406:105 1", "click 9406:108", "dialog 9402"});
        EXPECT_EQ(opened, expected) << each;
    }
}

// A grid as the explorer counts its rows: its header with them, as the
// dialog's own count has it, so that the row after the last is the one a
// "+" adds.
const DialogId kGridDialog(9404);
const DialogTemplate kGridTemplate =
    loomer::testing::GridDialogTemplate(kGridDialog, L"网格", IDC_PAGE_PLACE, {7, 7, 206, 80});
const DialogTemplateRegistration kGridRegistration(kGridTemplate);

class CDlgGridRows : public CDialogEx {
public:
    // The number of rows includes the header: 1 is a grid with nothing but its header, and 3 is a
    // header with two rows below it.
    explicit CDlgGridRows(long rows) : CDialogEx(kGridDialog), m_rows(rows) {}
    CGridControl m_grid;
    long m_rows;

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // The grid gets the id IDC_LIST, which is why the test looks it up as "106".
        loomer::testing::CreateGridOverPlace(*this, m_grid, IDC_PAGE_PLACE, IDC_LIST);
        m_grid.SetColumnCount(2);
        m_grid.SetRowCount(m_rows);
        m_grid.SetCellText(0, 1, L"字段");
        // Starts after the header in row 0, so a grid of one row skips the loop.
        for (long row = 1; row < m_rows; ++row)
            m_grid.SetCellText(row, 1, row == 1 ? L"金额" : L"数量");
        return TRUE;
    }
};

TEST(Explorer, CountsAGridsRowsWithItsHeaderAsTheGridDoes)
{
    for (const long rows : {1L, 2L, 3L}) {
        CDlgGridRows dialog(rows);
        // Two different starting values, so that the comparison fails if the grid is not found or
        // the callback does not run.
        long explored = -1;
        long own = -2;
        ModalDriver driver;
        driver.Expect(kGridDialog, [&](DialogDriver& d) {
            const std::vector<ExploredControl> controls = ExploreControls(d.Dialog());
            if (const ExploredControl* grid = Named(controls, "106"))
                explored = grid->rows;
            own = dialog.m_grid.GetRowCount();
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(explored, own) << rows;
        EXPECT_EQ(explored, rows);
    }
}

// The dialog that counts its paints.
class CDlgExploredPainted : public CDlgExplored {
public:
    int paints = 0;

protected:
    // Draws nothing, but the CPaintDC is needed: it validates the window's area, and without that
    // Windows would keep sending WM_PAINT.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
    }

    DECLARE_MESSAGE_MAP()
};

// Naming CDlgExplored as the base passes other messages on to its map, so the tab and the two
// buttons still work.
BEGIN_MESSAGE_MAP(CDlgExploredPainted, CDlgExplored)
ON_WM_PAINT()
END_MESSAGE_MAP()

// A walk of the dialog, and what it read at each place.
struct PaintedWalk {
    // One line of text per control and place, so two walks can be compared as plain lists.
    std::vector<std::string> read;
    std::vector<std::string> notes;
    int paints = 0;
};

PaintedWalk WalkPainted(bool paintingOff)
{
    // Declared before the dialog and therefore destroyed after it, so the switch covers the
    // dialog's whole life and ends when the function returns.
    std::optional<PaintingOff> noPaint;
    if (paintingOff)
        noPaint.emplace();
    CDlgExploredPainted dialog;
    const Exploration found = ExploreDialogs([&] { dialog.DoModal(); }, {});
    PaintedWalk walk;
    walk.notes = found.notes;
    walk.paints = dialog.paints;
    for (const ExploredPlace& place : found.places) {
        for (const ExploredControl& control : place.controls) {
            // The flags and the current index are run together as digits. The list as it opens,
            // visible, enabled and on row 0, gives "106 110 编号 / 编号 / 名称 0 0" after the key.
            std::string read = place.key + " | " + control.name + " " + std::to_string(control.visible) +
                               std::to_string(control.enabled) + std::to_string(control.current) + " " +
                               WideToUtf8Text(control.value);
            for (const std::wstring& entry : control.entries)
                read += " / " + WideToUtf8Text(entry);
            for (const int check : control.checks)
                read += " " + std::to_string(check);
            walk.read.push_back(read);
        }
    }
    return walk;
}

// The explorer's walk reads the same with painting off, while nothing paints;
// once the switch has ended, the dialogs paint again.
TEST(Explorer, AWalkWithPaintingOffReadsTheSameAndPaintsNothing)
{
    const PaintedWalk painted = WalkPainted(false);
    // The zero expected further down means something only if the same walk does paint when the
    // switch is off.
    ASSERT_GT(painted.paints, 0);
    ASSERT_GT(painted.read.size(), 20U);
    const PaintedWalk unpainted = WalkPainted(true);
    EXPECT_EQ(unpainted.paints, 0);
    // By now WalkPainted has returned and its switch is gone. The last check makes sure that this
    // also brings the painting back.
    EXPECT_FALSE(PaintingOff::Active());
    EXPECT_EQ(unpainted.read, painted.read);
    EXPECT_EQ(unpainted.notes, painted.notes);
    EXPECT_GT(WalkPainted(false).paints, 0);
}

} // namespace
