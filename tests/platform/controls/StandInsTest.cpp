// The tab strip, navigation strip, SQL editor and busy indicator, driven
// as a person would: what their owner hears.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/controls/NavigationStrip.h"
#include "platform/controls/SqlEditor.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/Waiting.h"
#include "platform/testing/ControlDriver.h"
#include "tests/platform/DialogSteps.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_PLACE = 5041, IDC_STRIP = 9500, IDC_NAV = 9501, IDC_SQL = 5082, IDC_PAGE_EDIT = 301 };
const DialogId kStandInsDialog(9205);
const DialogId kStripPage(9206);

// The hidden Static is only a placeholder: OnInitDialog reads its rectangle and puts the tab strip
// there.
const DialogTemplate kStandInsTemplate{kStandInsDialog,
                                       L"替身",
                                       400,
                                       220,
                                       DialogKind::Popup,
                                       {
                                           {ControlClass::Static, IDC_PLACE, L"", {90, 7, 300, 100}, WS_HIDDEN},
                                           {ControlClass::Button, IDCANCEL, L"取消", {343, 199, 50, 14}},
                                       }};
const DialogTemplateRegistration kStandInsRegistration(kStandInsTemplate);

// A child dialog with a single edit field, used as the page shown inside the tab strip.
const DialogTemplate kStripPageTemplate{
    kStripPage, L"", 200, 60, DialogKind::Child, {{ControlClass::Edit, IDC_PAGE_EDIT, L"", {5, 5, 100, 14}}}};
const DialogTemplateRegistration kStripPageRegistration(kStripPageTemplate);

// Owns the controls under test and logs what they report. The tab strip calls the TabCtrlNotify
// methods directly, while the navigation strip sends WM_SWITCHPAGE through the message map; both
// end up in the same log, which the steps compare with their expected lines.
class CDlgStandIns : public CDialogEx, public TabCtrlNotify {
public:
    // The skin path is only stored here. It is used when OnInitDialog creates the navigation
    // strip, so a skin file has to exist before the dialog is run, not before it is constructed.
    explicit CDlgStandIns(CString skin = CString()) : CDialogEx(kStandInsDialog), m_skin(std::move(skin)) {}

    CTabStrip m_strip;
    // All tabs share this one page, so looking up a tab by its window cannot tell them apart.
    CDialogEx m_page{kStripPage};
    CNavigationStrip m_nav;
    CSqlEditorControl m_sql;
    std::vector<std::string> log;

    // TabCtrlNotify
    void OnTabStripClose(CTabStrip* strip) override
    {
        // The strip only reports the click, and removing the tab is up to the owner. The index is
        // read and logged before the removal, because the selection moves afterwards.
        int tab = strip->GetSelectedTab();
        log.push_back("close " + std::to_string(tab));
        // The last remaining tab is kept, so the strip never becomes empty through its close
        // button.
        if (strip->GetTabCount() > 1)
            strip->RemoveTab(tab);
    }
    void OnTabStripAdd(CTabStrip* strip) override
    {
        CString title;
        // The number comes from the tab count: with three tabs the new one is called 从表4 and gets
        // index 3.
        title.Format(L"从表%d", strip->GetTabCount() + 1);
        // Selecting from code is not reported back: the step that clicks the add button expects
        // "add 3" and no "selected 3".
        strip->SelectTab(strip->AddTab(title, &m_page));
        log.push_back("add " + std::to_string(strip->GetSelectedTab()));
    }
    void OnTabStripSelected(CTabStrip*, int tab) override { log.push_back("selected " + std::to_string(tab)); }
    void OnTabStripDragStart(CTabStrip*, int tab) override { log.push_back("drag from " + std::to_string(tab)); }
    void OnTabStripDragEnd(CTabStrip*, int tab, bool cancelled) override
    {
        log.push_back("drag to " + std::to_string(tab) + (cancelled ? " cancelled" : ""));
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        CRect place;
        GetDlgItem(IDC_PLACE)->GetWindowRect(&place);
        // GetWindowRect gives screen coordinates, but child windows are placed in the client
        // coordinates of their parent.
        ScreenToClient(&place);
        m_strip.Create(WS_CHILD | WS_VISIBLE, place, this, IDC_STRIP);
        m_strip.SetNotify(this);
        m_strip.SetBorder(FALSE);
        m_strip.SetButtonTooltip(CTabStrip::CloseButton, L"删除");
        m_strip.SetButtonTooltip(CTabStrip::AddButton, L"添加");
        m_strip.SetButtonTooltip(CTabStrip::ScrollLeftButton, L"左滚动");
        m_strip.SetButtonTooltip(CTabStrip::ScrollRightButton, L"右滚动");
        // The page is a child of the strip, so the strip's window must exist first, and the page
        // must exist before tabs are added with it.
        m_page.Create(kStripPage, &m_strip);
        for (const wchar_t* title : {L"从表1", L"从表2", L"从表3"})
            m_strip.AddTab(title, &m_page);
        m_nav.Create(CRect(5, 5, 130, 330), this, IDC_NAV, m_skin);
        // The editor sits 10 below the strip's rectangle, is as wide as it and 80 high.
        m_sql.Create(L"", WS_CHILD | WS_VISIBLE, CRect(place.left, place.bottom + 10, place.right, place.bottom + 90),
                     this, IDC_SQL);
        // These words come on top of the editor's own: the keyword test also expects SELECT and
        // from, which are not in this list.
        m_sql.SetKeywords(L" and or not in Like");
        m_sql.ShowScrollBars(FALSE, FALSE);
        m_sql.SetText(L"SELECT \r\n    T.A \r\nFROM \r\n    T");
        return TRUE;
    }

    // The page number arrives in WPARAM. Logging the selected item beside it shows that both
    // belong to the same click.
    afx_msg LRESULT OnSwitchPage(WPARAM page, LPARAM)
    {
        // The strip has selected the item before the owner hears of it.
        log.push_back("page " + std::to_string(page) + " selected " + m_nav.GetSelectedItem().ToUtf8());
        return 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    CString m_skin;
};

BEGIN_MESSAGE_MAP(CDlgStandIns, CDialogEx)
ON_MESSAGE(WM_SWITCHPAGE, &CDlgStandIns::OnSwitchPage)
END_MESSAGE_MAP()

using loomer::testing::Lines;
using Step = loomer::testing::DialogStep<CDlgStandIns>;

// Fills in the dialog id for the shared runner. Tests that need no logged steps pass an empty list
// and do all their work in the after function.
void RunSteps(CDlgStandIns& dialog, const std::vector<Step>& steps,
              const std::function<void(DialogDriver&, CDlgStandIns&)>& after = {})
{
    loomer::testing::RunDialogSteps(dialog, kStandInsDialog, steps, after);
}

// Lists the tab titles from left to right as UTF-8, so that the order after a drag can be compared
// in one check.
std::vector<std::string> Titles(CTabStrip& strip)
{
    std::vector<std::string> titles;
    for (int tab = 0; tab < strip.GetTabCount(); ++tab)
        titles.push_back(strip.GetTabText(tab).ToUtf8());
    return titles;
}

TEST(StandInsTest, TabStripReportsButtonsSelectionAndDrags)
{
    using namespace platform::testing;
    CDlgStandIns dialog;
    // Pressing the third tab selects it before the drag starts, hence "selected 2" ahead of "drag
    // from 2". The cancelled drag starts on a tab that is already selected, so no selection is
    // logged, and it ends at 0, where it began.
    RunSteps(dialog,
             {
                 {"click the second tab",
                  [](DialogDriver& d, CDlgStandIns&) { ClickStripTab(d, IDC_STRIP, 1); },
                  {"selected 1"}},
                 {"drag the third tab to the first place",
                  [](DialogDriver& d, CDlgStandIns&) { DragStripTab(d, IDC_STRIP, 2, 0); },
                  {"selected 2", "drag from 2", "drag to 0"}},
                 {"a drag cancelled with Escape",
                  [](DialogDriver& d, CDlgStandIns&) { DragStripTab(d, IDC_STRIP, 0, 2, true); },
                  {"drag from 0", "drag to 0 cancelled"}},
                 {"the add button", [](DialogDriver& d, CDlgStandIns&) { ClickStripAdd(d, IDC_STRIP); }, {"add 3"}},
                 {"the close button acts on the selected (last) tab",
                  [](DialogDriver& d, CDlgStandIns&) { ClickStripClose(d, IDC_STRIP); },
                  {"close 3"}},
             },
             [](DialogDriver& d, CDlgStandIns& dialog) {
                 CTabStrip& strip = dialog.m_strip;
                 // Moving index 2 to 0 turns 1, 2, 3 into 3, 1, 2. The cancelled drag left that
                 // order alone, and the added fourth tab is gone again.
                 EXPECT_EQ(Titles(strip), (std::vector<std::string>{"从表3", "从表1", "从表2"}));
                 // The last tab was removed: the one before it is selected.
                 EXPECT_EQ(strip.GetSelectedTab(), 2);
                 EXPECT_EQ(strip.GetTabWindow(2), &dialog.m_page);
                 // The removed tab used the same page as the remaining ones, so removing it must
                 // not leave the page hidden.
                 EXPECT_TRUE(dialog.m_page.IsWindowVisible());
                 strip.SetTabText(0, L"主要");
                 EXPECT_EQ(strip.GetTabText(0), L"主要");
                 // Every tab holds this page, so the search returns the first match, index 0.
                 EXPECT_EQ(strip.FindTab(&dialog.m_page), 0);
                 // Removing the selected first tab selects the following one.
                 strip.SelectTab(0);
                 // The tabs are now 主要, 从表1, 从表2. Removing index 0 moves 从表1 into its place, so
                 // the selected index stays 0 while the tab behind it changes.
                 strip.RemoveTab(0);
                 EXPECT_EQ(strip.GetSelectedTab(), 0);
                 EXPECT_EQ(strip.GetTabText(0), L"从表1");
                 struct Tip {
                     StripButton button;
                     const wchar_t* text;
                 } tips[] = {{StripButton::Close, L"删除"},
                             {StripButton::Add, L"添加"},
                             {StripButton::ScrollLeft, L"左滚动"},
                             {StripButton::ScrollRight, L"右滚动"}};
                 // The texts must match those set in OnInitDialog; they are read through the
                 // driver, by button.
                 for (const Tip& tip : tips)
                     EXPECT_EQ(StripTooltip(d, IDC_STRIP, tip.button), tip.text);
             });
}

TEST(StandInsTest, TabStripScrollsWhenTabsDoNotFit)
{
    CDlgStandIns dialog;
    RunSteps(dialog, {}, [](DialogDriver& d, CDlgStandIns& dialog) {
        CTabStrip& strip = dialog.m_strip;
        // Adds nine tabs to the three from OnInitDialog, so the last index is 11. The long titles
        // make the row wider than the strip.
        for (int i = 4; i <= 12; ++i) {
            CString title;
            title.Format(L"很长的从表标题%d", i);
            strip.AddTab(title, &dialog.m_page);
        }
        EXPECT_EQ(strip.GetFirstVisibleTab(), 0);
        platform::testing::ClickStripScroll(d, IDC_STRIP, true);
        EXPECT_EQ(strip.GetFirstVisibleTab(), 1);
        platform::testing::ClickStripScroll(d, IDC_STRIP, false);
        // The first click to the left already returned to 0. This one has nowhere to go and must
        // not move the position below 0.
        platform::testing::ClickStripScroll(d, IDC_STRIP, false);
        EXPECT_EQ(strip.GetFirstVisibleTab(), 0);
        // Selecting a tab out of sight scrolls it into view.
        strip.SelectTab(11);
        // Checks only that the strip has scrolled, not how far.
        EXPECT_GT(strip.GetFirstVisibleTab(), 0);
    });
}

TEST(StandInsTest, NavigationStripSendsThePageAtOnce)
{
    using platform::testing::ClickNavigationItem;
    CDlgStandIns dialog;
    // A click logs the page and the item together. Selecting or hiding an item from code must log
    // nothing, which the empty lists check.
    RunSteps(dialog,
             {
                 {"workflow",
                  [](DialogDriver& d, CDlgStandIns&) { ClickNavigationItem(d, IDC_NAV, L"btnWF"); },
                  {"page 8 selected btnWF"}},
                 {"detail tables",
                  [](DialogDriver& d, CDlgStandIns&) { ClickNavigationItem(d, IDC_NAV, L"btnDetail"); },
                  {"page 5 selected btnDetail"}},
                 {"the program selects: no page switch",
                  [](DialogDriver&, CDlgStandIns& dialog) { dialog.m_nav.SelectItem(L"btnSource"); },
                  {}},
                 {"a hidden item cannot be clicked",
                  [](DialogDriver&, CDlgStandIns& dialog) { dialog.m_nav.ShowControl(L"btnMobiPage", false); },
                  {}},
             },
             [](DialogDriver&, CDlgStandIns& dialog) {
                 CNavigationStrip& nav = dialog.m_nav;
                 // The selection made by the program replaced the clicked one: one item is
                 // selected at a time, though no page switch was sent.
                 EXPECT_TRUE(nav.IsItemSelected(L"btnSource"));
                 EXPECT_FALSE(nav.IsItemSelected(L"btnDetail"));
                 EXPECT_FALSE(nav.IsControlVisible(L"btnMobiPage"));
                 EXPECT_TRUE(nav.IsControlVisible(L"menuHead2"));
                 EXPECT_FALSE(nav.HasControl(L"btnNothing"));
                 nav.ShowControl(L"btnNothing", true); // nothing happens
                 int items = 0;
                 // Only controls with a page number above 0 are counted. Eight of the ten have
                 // one; the other two are controls that lead to no page.
                 for (int i = 0; i < nav.GetControlCount(); ++i)
                     items += nav.GetItemPage(nav.GetControlName(i)) > 0 ? 1 : 0;
                 EXPECT_EQ(items, 8);
                 EXPECT_EQ(nav.GetControlCount(), 10);
             });
}

TEST(StandInsTest, NavigationStripReadsItsSkinFile)
{
    std::string path = "/tmp/loomer-nav-skin-test.xml";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the dialog reads it.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Menu><Header name=\"menuHead1\" text=\"设计\"/>"
                           "<Item name=\"btnSource\" text=\"来源\" page=\"1\"/>"
                           "<Item name=\"btnAction\" text=\"动作\" page=\"2\"/></Menu>\n";
    CDlgStandIns dialog{Utf8ToWideText(path)};
    RunSteps(dialog,
             {{"click an item of the skin",
               [](DialogDriver& d, CDlgStandIns&) { platform::testing::ClickNavigationItem(d, IDC_NAV, L"btnAction"); },
               {"page 2 selected btnAction"}}},
             [](DialogDriver&, CDlgStandIns& dialog) {
                 // One header and two items make three. The skin replaces the built-in set rather
                 // than adding to it, so btnWF is unknown here.
                 EXPECT_EQ(dialog.m_nav.GetControlCount(), 3);
                 EXPECT_EQ(dialog.m_nav.GetItemText(L"btnSource"), L"来源");
                 EXPECT_FALSE(dialog.m_nav.HasControl(L"btnWF"));
             });
    // A broken skin leaves the strip empty.
    std::ofstream(path) << "<Menu><Item name=";
    // The skin is read when the strip is created, so the broken file needs a dialog of its own. A
    // count of 0 also shows that the built-in items do not step in.
    CDlgStandIns broken{Utf8ToWideText(path)};
    RunSteps(broken, {}, [](DialogDriver&, CDlgStandIns& dialog) { EXPECT_EQ(dialog.m_nav.GetControlCount(), 0); });
    std::remove(path.c_str());
}

TEST(StandInsTest, SqlEditorKeepsTextAndHighlightsKeywords)
{
    CDlgStandIns dialog;
    RunSteps(dialog, {}, [](DialogDriver& d, CDlgStandIns& dialog) {
        CSqlEditorControl& sql = dialog.m_sql;
        EXPECT_EQ(sql.GetText(), L"SELECT \r\n    T.A \r\nFROM \r\n    T");
        // The driver addresses the editor by its control id, and GetText on the object must return
        // the same text.
        d.SetText(IDC_SQL, L"select 1");
        EXPECT_EQ(sql.GetText(), L"select 1");
        // Case does not matter: from and LIKE both count. The word orders begins with the keyword
        // or, so it shows that whole words are compared, not their beginnings.
        struct Word {
            const wchar_t* word;
            bool keyword;
        } words[] = {{L"SELECT", true}, {L"from", true}, {L"Like", true}, {L"LIKE", true}, {L"orders", false}};
        for (const Word& word : words)
            EXPECT_EQ(sql.IsKeyword(word.word), word.keyword) << CString(word.word).ToUtf8();
    });
}

TEST(StandInsTest, BusyIndicatorShowsLabelsWithoutTheEventLoop)
{
    CDlgStandIns dialog;
    RunSteps(dialog, {}, [](DialogDriver&, CDlgStandIns& dialog) {
        CWaiting waiting(&dialog, 1, true);
        EXPECT_TRUE(waiting.IsShown());
        // The count is taken after the indicator first appears, so that only painting caused by
        // the labels is measured.
        int painted = waiting.GetPaintCount();
        const wchar_t* labels[] = {L"正在执行数据初始化...", L"正在执行窗体初始化...", L"正在执行应用数据操作..."};
        for (const wchar_t* label : labels) {
            waiting.SetLabelCaption(label);
            // Painted again, though no event was processed.
            EXPECT_GT(waiting.GetPaintCount(), painted);
            // Moving the mark forward makes each label prove its own repaint; otherwise the first
            // one would satisfy the check for all three.
            painted = waiting.GetPaintCount();
            EXPECT_EQ(waiting.GetLabelCaption(), label);
        }
        waiting.Close();
        EXPECT_FALSE(waiting.IsShown());
        waiting.Close(); // twice does no harm, nor the destructor after it
    });
}

} // namespace
