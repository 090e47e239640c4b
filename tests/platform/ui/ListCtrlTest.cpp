// The list view driven as a person would: what its owner hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/testing/MenuHook.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Menu.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// Opens a modal dialog with a four-row list view, acts on the list as a person or as the program,
// and checks what the owner was notified of and what the list then holds. CDlgList fills the list
// in OnInitDialog, and its notification handlers turn what they receive into lines in log, which
// the tests compare with the lines they expect. RunList has to hand its script to the modal driver
// before DoModal, since DoModal returns once the dialog is closed. The last test has a dialog
// class of its own on the same template, because its list needs a different column.
enum : int { IDC_LIST = 101, ID_ROW_ADD = 32771, ID_ROW_DELETE = 32772 };

const DialogId kListDialog(9201);
const MenuId kRowMenu(9201);

// LVS_SINGLESEL is why selecting a row takes the selection from the former one, which the expected
// lines below show as a -sel before the +sel. LVS_SHOWSELALWAYS keeps the selection showing when
// the focus goes to a button.
const DialogTemplate kListTemplate{kListDialog,
                                   L"列表",
                                   240,
                                   160,
                                   DialogKind::Popup,
                                   {
                                       {ControlClass::ListView,
                                        IDC_LIST,
                                        L"",
                                        {7, 7, 226, 120},
                                        LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP},
                                       {ControlClass::Button, IDOK, L"确定", {130, 139, 50, 14}, BS_DEFPUSHBUTTON},
                                       {ControlClass::Button, IDCANCEL, L"取消", {183, 139, 50, 14}},
                                   }};
// Stands after the template because objects at namespace scope in one source file are initialised
// in the order they are written; the registration needs a finished template.
const DialogTemplateRegistration kListRegistration(kListTemplate);

// The outer list holds a single entry whose popup carries the commands, so the handler asks for
// GetSubMenu(0). The empty braces make the separator, which the menu hook reports as an empty
// text.
const MenuTemplate kRowMenuTemplate{kRowMenu, {{L"行", {{L"新增", ID_ROW_ADD}, {}, {L"删除", ID_ROW_DELETE}}}}};
const MenuTemplateRegistration kRowMenuRegistration(kRowMenuTemplate);

// Shared by the drawing handler and the pixel test, so both speak of the same colour.
constexpr COLORREF kSelectionBack = RGB(51, 153, 255);

class CDlgList : public CDialogEx {
public:
    CDlgList() : CDialogEx(kListDialog) {}

    CListCtrl m_list;
    // Grows with every notification handled; a test clears it just before the act it wants to hear
    // about.
    std::vector<std::string> log;

protected:
    // Ties m_list to the control of the template. The base OnInitDialog runs this exchange, so
    // m_list can be used only after that call.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_LIST, m_list); }

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
        m_list.InsertColumn(0, L"名称", LVCFMT_LEFT, 120);
        // A width of 0 hides the column from view, yet it keeps its index and its texts: item 2
        // still answers "secret" for column 1.
        m_list.InsertColumn(1, L"隐藏", LVCFMT_LEFT, 0);
        m_list.InsertColumn(2, L"类型", LVCFMT_LEFT, 100);
        for (int row = 0; row < 4; ++row) {
            CString name;
            name.Format(L"字段%d", row);
            m_list.InsertItem(row, name);
            m_list.SetItemText(row, 1, L"secret");
            // Even rows read "string" and odd rows "int", so row 2 is a string row in the column
            // tests.
            m_list.SetItemText(row, 2, row % 2 ? L"int" : L"string");
            // Data differs from the index on purpose of telling them apart in the log: row 3
            // carries 103, and still does after rows before it are deleted.
            m_list.SetItemData(row, static_cast<DWORD_PTR>(100 + row));
        }
        return TRUE;
    }

    void Log(const std::string& line) { log.push_back(line); }

    afx_msg void OnClick(NMHDR* header, LRESULT*)
    {
        // The cast relies on the message map, which sends NM_CLICK of the list here; NMHDR is the
        // first part of the larger record.
        auto* info = reinterpret_cast<NMITEMACTIVATE*>(header);
        Log("click " + std::to_string(info->iItem) + "," + std::to_string(info->iSubItem));
    }
    afx_msg void OnDblClk(NMHDR* header, LRESULT*)
    {
        Log("dblclk " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
    }
    afx_msg void OnRClick(NMHDR* header, LRESULT*)
    {
        // The row is taken from the notification before the menu opens, since TrackPopupMenu runs
        // until the menu closes.
        int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        CMenu menu;
        menu.LoadMenu(kRowMenu);
        CPoint at;
        GetCursorPos(&at);
        // TPM_RETURNCMD makes the call return the chosen id instead of sending it as a command,
        // and 0 when nothing is chosen. That is how the delete entry ends up in the log as 32772.
        UINT command =
            static_cast<UINT>(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, this));
        Log("rclick " + std::to_string(row) + " menu " + std::to_string(command));
    }
    afx_msg void OnItemChanged(NMHDR* header, LRESULT*)
    {
        auto* info = reinterpret_cast<NMLISTVIEW*>(header);
        std::string line = "changed " + std::to_string(info->iItem) + " data " + std::to_string(info->lParam);
        // Exclusive or leaves the bits that differ between the old and the new state, so a state
        // that merely stayed set is not reported as a change.
        UINT changed = info->uNewState ^ info->uOldState;
        if (changed & LVIS_SELECTED)
            line += (info->uNewState & LVIS_SELECTED) ? " +sel" : " -sel";
        // The check box is kept as a state image number: 1 is clear, 2 is checked. Going from 1 to
        // 2 turns 0x1000 into 0x2000; the difference 0x3000 lies within the mask and the new value
        // equals image 2, so the line gets +check.
        if (changed & LVIS_STATEIMAGEMASK)
            line += (info->uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? " +check" : " -check";
        Log(line);
    }
    afx_msg void OnKeyDown(NMHDR* header, LRESULT*)
    {
        // Logs the virtual key code as a number; VK_DELETE appears as 46.
        Log("key " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey));
    }
    // The selected row white on blue, also while the list has no focus.
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result)
    {
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        // The first call concerns the whole control, so dwItemSpec names no row yet. Answering
        // CDRF_NOTIFYITEMDRAW asks for a further call per item; without it the colours below would
        // never be set.
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
            *result = CDRF_NOTIFYITEMDRAW;
            return;
        }
        int row = static_cast<int>(draw->nmcd.dwItemSpec);
        // The state is asked of the list itself, which does not depend on the focus. Rows that are
        // not selected keep the colours already in the record.
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && m_list.GetItemState(row, LVIS_SELECTED)) {
            draw->clrText = RGB(255, 255, 255);
            draw->clrTextBk = kSelectionBack;
        }
        *result = CDRF_DODEFAULT;
    }

    DECLARE_MESSAGE_MAP()
};

// An entry matches both the notification code and the control id, and the code decides which
// record the header belongs to. A handler moved to another code needs its cast changed as well.
BEGIN_MESSAGE_MAP(CDlgList, CDialogEx)
ON_NOTIFY(NM_CLICK, IDC_LIST, &CDlgList::OnClick)
ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CDlgList::OnDblClk)
ON_NOTIFY(NM_RCLICK, IDC_LIST, &CDlgList::OnRClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, &CDlgList::OnItemChanged)
ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, &CDlgList::OnKeyDown)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_LIST, &CDlgList::OnCustomDraw)
END_MESSAGE_MAP()

void RunList(CDlgList& dialog, const std::function<void(DialogDriver&)>& script)
{
    // The expectation is set first because DoModal blocks; the script is called while the dialog
    // is open, so the references it holds to the test's locals are still good.
    ModalDriver driver;
    driver.Expect(kListDialog, [&](DialogDriver& d) {
        script(d);
        // Closes the dialog so that DoModal can return. A failed ASSERT in the script leaves just
        // the script, so this line is still reached.
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

using Lines = std::vector<std::string>;

TEST(ListCtrlTest, OwnerHearsWhatAPersonDoes)
{
    // what names the step in a failure message, and heard is the exact list of lines in order, so
    // an extra notification fails as surely as a missing one.
    struct Step {
        const char* what;
        std::function<void(DialogDriver&, CDlgList&)> act;
        Lines heard;
    };
    // The steps share one dialog and build on each other. The selection goes from none to row 1,
    // 3, 3 again, 0, 0, 2 and 1, while row 0 is ticked in the fourth step and cleared in the last;
    // moving a step changes what its neighbours hear.
    const std::vector<Step> steps = {
        {"click a row",
         [](DialogDriver& d, CDlgList&) { platform::testing::ClickListItem(d, IDC_LIST, 1, 2); },
         {"changed 1 data 101 +sel", "click 1,2"}},
        {"click another row: the first loses its selection first",
         [](DialogDriver& d, CDlgList&) { platform::testing::ClickListItem(d, IDC_LIST, 3); },
         {"changed 1 data 101 -sel", "changed 3 data 103 +sel", "click 3,0"}},
        {"double click the selected row",
         [](DialogDriver& d, CDlgList&) { platform::testing::DoubleClickListItem(d, IDC_LIST, 3); },
         {"click 3,0", "dblclk 3"}},
        {"tick a check box",
         [](DialogDriver& d, CDlgList&) { platform::testing::ToggleListCheck(d, IDC_LIST, 0); },
         {"changed 3 data 103 -sel", "changed 0 data 100 +sel", "click 0,0", "changed 0 data 100 +check"}},
        {"press Delete", [](DialogDriver& d, CDlgList&) { d.PressKey(VK_DELETE); }, {"key 46"}},
        {"right click, pick a command of the context menu",
         [](DialogDriver& d, CDlgList&) { platform::testing::RightClickListItem(d, IDC_LIST, 2); },
         {"changed 0 data 100 -sel", "changed 2 data 102 +sel", "rclick 2 menu 32772"}},
        {"the program selects a row",
         [](DialogDriver&, CDlgList& dialog) {
             // The first argument gives the new bits and the second says which bits may change.
             // The owner hears the selection move just as with a click, but no click line.
             dialog.m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
         },
         {"changed 2 data 102 -sel", "changed 1 data 101 +sel"}},
        {"the program clears a check",
         [](DialogDriver&, CDlgList& dialog) { dialog.m_list.SetCheck(0, FALSE); },
         {"changed 0 data 100 -check"}},
    };
    CDlgList dialog;
    // In place before the steps run, since the right click opens a menu that would otherwise wait
    // for a choice.
    platform::testing::MenuHook menus;
    menus.Choose(L"删除");
    RunList(dialog, [&](DialogDriver& d) {
        for (const Step& step : steps) {
            dialog.log.clear();
            step.act(d, dialog);
            // Lets pending events run before the comparison, so that lines they cause count for
            // this step and not the next.
            d.ProcessEvents();
            EXPECT_EQ(dialog.log, step.heard) << step.what;
        }
    });
    // One step right clicks, so one menu is recorded.
    ASSERT_EQ(menus.Menus().size(), 1u);
    EXPECT_EQ(menus.Menus()[0].texts, (std::vector<CString>{L"新增", L"", L"删除"}));
}

// A first column as narrow as a check box: the click lands on the box and
// a tick given through the driver changes the box once.
TEST(ListCtrlTest, ATickOnANarrowFirstColumnChangesTheBoxOnce)
{
    CDlgList dialog;
    RunList(dialog, [&](DialogDriver& d) {
        dialog.m_list.SetColumnWidth(0, 30);
        platform::testing::ToggleListCheck(d, IDC_LIST, 1);
        // A box flipped twice by one tick would be clear again here, as it began. The second
        // toggle then shows the way back.
        EXPECT_TRUE(dialog.m_list.GetCheck(1));
        platform::testing::ToggleListCheck(d, IDC_LIST, 1);
        EXPECT_FALSE(dialog.m_list.GetCheck(1));
    });
}

TEST(ListCtrlTest, KeepsColumnsItemsAndStates)
{
    CDlgList dialog;
    RunList(dialog, [&](DialogDriver& d) {
        CListCtrl& list = dialog.m_list;
        EXPECT_EQ(list.GetColumnCount(), 3);
        EXPECT_EQ(list.GetColumnWidth(1), 0); // the hidden column
        EXPECT_EQ(list.GetItemText(2, 1), L"secret");
        // Row 9 does not exist; the answer is an empty text.
        EXPECT_EQ(list.GetItemText(9, 0), L"");
        EXPECT_EQ(list.GetItemData(3), 103u);

        platform::testing::ClickListItem(d, IDC_LIST, 2);
        EXPECT_EQ(list.GetSelectedCount(), 1u);
        // -1 starts the search before the first row, so row 0 would be found too.
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
        POSITION position = list.GetFirstSelectedItemPosition();
        // The call moves position on to the next selected row; after the sole one it is null,
        // which is what ends a loop over the selection.
        EXPECT_EQ(list.GetNextSelectedItem(position), 2);
        EXPECT_EQ(position, nullptr);

        // Hit test at the middle of row 1, and below the rows.
        CRect row;
        ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
        UINT flags = 0;
        EXPECT_EQ(list.HitTest(row.CenterPoint(), &flags), 1);
        // LVHT_ONITEM combines several bits, and a hit sets those for the part that was met, so
        // this tests for any of them rather than for equality.
        EXPECT_TRUE(flags & LVHT_ONITEM);
        CRect client;
        list.GetClientRect(&client);
        // Four rows do not fill the list, so a point 3 pixels above the lower edge lies under the
        // last row.
        EXPECT_EQ(list.HitTest(CPoint(5, client.bottom - 3), &flags), -1);
        EXPECT_EQ(flags, LVHT_NOWHERE);

        // Deleting moves the selection mark with the rows.
        list.SetSelectionMark(3);
        // Row 0 goes and the others move up: the mark goes from 3 to 2, and the row with data 101
        // becomes the first.
        list.DeleteItem(0);
        EXPECT_EQ(list.GetSelectionMark(), 2);
        EXPECT_EQ(list.GetItemData(0), 101u);
        list.DeleteAllItems();
        EXPECT_EQ(list.GetItemCount(), 0);
        // -1 says there is no mark.
        EXPECT_EQ(list.GetSelectionMark(), -1);
    });
}

// Items inserted without texts ask the source for them once, when first
// read, for the item at that index then; a text set first keeps the other
// columns' texts from the source.
TEST(ListCtrlTest, DeferredItemsAskTheSourceOnceWhenFirstRead)
{
    CDlgList dialog;
    RunList(dialog, [&](DialogDriver&) {
        CListCtrl& list = dialog.m_list;
        // The rows from OnInitDialog were given their texts outright, so they are removed to leave
        // items that depend on the source.
        list.DeleteAllItems();
        std::vector<CString> names = {L"a", L"b", L"c"};
        std::vector<int> asked;
        // The source returns the texts of one item, starting with column 0. It reads names by
        // reference, so a later ask sees the list as the owner has it by then.
        list.SetItemTextSource([&](int item) {
            asked.push_back(item);
            return std::vector<CString>{names[static_cast<size_t>(item)], L"#" + names[static_cast<size_t>(item)]};
        });
        EXPECT_EQ(list.InsertItems(0, 3), 0);
        EXPECT_EQ(list.GetItemCount(), 3);
        // Neither inserting nor counting asks for a text.
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(list.GetItemText(1, 1), L"#b");
        EXPECT_EQ(list.GetItemText(1, 0), L"b");
        // Two columns were read but the item was asked for once, so the first read fetched the
        // whole row.
        EXPECT_EQ(asked, std::vector<int>{1});
        // A text changes after the item was read only as it is set.
        names[1] = L"B";
        EXPECT_EQ(list.GetItemText(1, 0), L"b");
        // An item inserted before the others moves them along with the
        // owner's own list, and each asks at its index then.
        names.insert(names.begin(), L"new");
        // names was changed first, so index and owner's list agree again: new, a, b, c. This item
        // brings its own text, and index 0 never shows up in asked.
        list.InsertItem(0, L"new");
        list.SetItemText(2, 1, L"set");
        // Still "b" although names now says "B": the text fetched earlier moved with the item from
        // index 1 to 2.
        EXPECT_EQ(list.GetItemText(2, 0), L"b");
        EXPECT_EQ(list.GetItemText(3, 0), L"c");
        EXPECT_EQ(list.GetItemText(3, 1), L"#c");
        // The 1 is item b before the insertion and the 3 is item c after it. Item a was not read
        // and so is missing.
        EXPECT_EQ(asked, (std::vector<int>{1, 3}));
        EXPECT_EQ(list.GetItemText(2, 1), L"set");
    });
}

// A check the program sets while the list shows no check boxes is kept
// quietly and shows once the boxes come.
TEST(ListCtrlTest, ACheckSetWithoutCheckBoxesShowsWhenTheyCome)
{
    CDlgList dialog;
    RunList(dialog, [&](DialogDriver& d) {
        CListCtrl& list = dialog.m_list;
        // Replaces the whole set of extended styles, which drops the check boxes OnInitDialog had
        // turned on.
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        dialog.log.clear();
        list.SetCheck(1, TRUE);
        EXPECT_TRUE(list.GetCheck(1));
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
        d.ProcessEvents();
        // Neither setting the check nor bringing the boxes back told the owner anything.
        EXPECT_TRUE(dialog.log.empty());
        EXPECT_TRUE(list.GetCheck(1));
        EXPECT_EQ(list.GetItemState(1, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
        // The box shows the check: a person's tick clears it.
        platform::testing::ToggleListCheck(d, IDC_LIST, 1);
        EXPECT_FALSE(list.GetCheck(1));
        // The tick also selects the row and clicks it, as the first test shows, and the check line
        // comes last; hence just the last line is compared.
        EXPECT_EQ(dialog.log.back(), "changed 1 data 101 -check");
    });
}

// A column inserted or deleted among items moves the texts of the columns
// after it; each item keeps its data and check.
TEST(ListCtrlTest, AColumnInsertedAmongItemsMovesTheTextsAfterIt)
{
    CDlgList dialog;
    RunList(dialog, [&](DialogDriver&) {
        CListCtrl& list = dialog.m_list;
        list.SetCheck(2, TRUE);
        // Row 2 goes from 字段2, secret, string to 字段2, empty, secret, string.
        EXPECT_EQ(list.InsertColumn(1, L"新", LVCFMT_LEFT, 40), 1);
        EXPECT_EQ(list.GetColumnCount(), 4);
        EXPECT_EQ(list.GetItemText(2, 0), L"字段2");
        EXPECT_EQ(list.GetItemText(2, 1), L"");
        EXPECT_EQ(list.GetItemText(2, 2), L"secret");
        EXPECT_EQ(list.GetItemText(2, 3), L"string");
        list.SetItemText(2, 1, L"值");
        // Takes out the column that now holds "secret", leaving 字段2, 值, string.
        EXPECT_TRUE(list.DeleteColumn(2));
        EXPECT_EQ(list.GetItemText(2, 1), L"值");
        EXPECT_EQ(list.GetItemText(2, 2), L"string");
        EXPECT_EQ(list.GetItemData(2), 102u);
        EXPECT_TRUE(list.GetCheck(2));
    });
}

TEST(ListCtrlTest, SelectedRowDrawnInOwnersColoursWithoutFocus)
{
    CDlgList dialog;
    RunList(dialog, [&](DialogDriver& d) {
        // Selects row 1 and leaves row 2 as the unselected row to compare with.
        platform::testing::ClickListItem(d, IDC_LIST, 1);
        d.Focus(IDOK); // the list loses the focus
        CRect row;
        dialog.m_list.GetItemRect(1, &row, LVIR_BOUNDS);
        CRect other;
        dialog.m_list.GetItemRect(2, &other, LVIR_BOUNDS);
        // A point in the type column away from its text.
        EXPECT_EQ(platform::testing::PixelAt(dialog.m_list, CPoint(row.right - 4, row.top + 2)), kSelectionBack);
        // The same spot one row down must differ, or a list painted blue all over would pass.
        EXPECT_NE(platform::testing::PixelAt(dialog.m_list, CPoint(other.right - 4, other.top + 2)), kSelectionBack);
    });
}

} // namespace

// A column as wide as the list's client area fits without scrolling: the
// client area is what lies inside the list's frame.
TEST(ListCtrlTest, AColumnAsWideAsTheClientAreaFits)
{
    // Uses the registered list template but adds one column and one row of its own.
    class CDlgWideColumn : public CDialogEx {
    public:
        CDlgWideColumn() : CDialogEx(kListDialog) {}
        CListCtrl m_list;
        CRect m_client;

    protected:
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_LIST, m_list); }
        BOOL OnInitDialog() override
        {
            CDialogEx::OnInitDialog();
            // Measured while the list is still empty, so the column is made from the width without
            // any scroll bar content could bring.
            m_list.GetClientRect(&m_client);
            m_list.InsertColumn(0, L"名称", LVCFMT_LEFT, m_client.Width());
            m_list.InsertItem(0, L"字段");
            return TRUE;
        }
    };
    CDlgWideColumn dialog;
    ModalDriver driver;
    driver.Expect(kListDialog, [&](DialogDriver& d) {
        CRect window;
        dialog.m_list.GetWindowRect(&window);
        // The window includes the frame and the client area does not, so the latter must be
        // narrower.
        EXPECT_LT(dialog.m_client.Width(), window.Width());
        EXPECT_EQ(dialog.m_client.TopLeft(), CPoint(0, 0));
        // Every layout problem found becomes a failure with its own description.
        for (const platform::testing::LayoutProblem& problem : platform::testing::CheckLayout(d.Dialog()))
            ADD_FAILURE() << problem.Line();
        d.Dialog().EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}
