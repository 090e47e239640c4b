// The grid stand-in driven as a person would: the grid events its owner
// hears, and the cells, rows and selection it keeps.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/controls/GridControl.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"
#include "tests/platform/GridDialog.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_PLACE = 2177, IDC_GRID = 9179 };
const DialogId kGridDialog(9204);

// The last argument leaves out the OK button. The place ends at x = 293 and y = 127, which makes
// the dialog 300 by 160 dialog units with Cancel at (243, 139).
const DialogTemplate kGridTemplate =
    loomer::testing::GridDialogTemplate(kGridDialog, L"表格", IDC_PLACE, {7, 7, 286, 120}, false);
const DialogTemplateRegistration kGridRegistration(kGridTemplate);

// The same grid in a dialog with an OK button, its default.
const DialogId kGridOkDialog(9210);
const DialogTemplate kGridOkTemplate =
    loomer::testing::GridDialogTemplate(kGridOkDialog, L"表格", IDC_PLACE, {7, 7, 286, 120});
const DialogTemplateRegistration kGridOkRegistration(kGridOkTemplate);

// A grid with a header row and three data rows, whose columns are a read-only number, a list, a
// check box, a button and free text. Every grid event is written to `log` as "kind row,column",
// which the tests compare or scan.
class CDlgGrid : public CDialogEx {
public:
    explicit CDlgGrid(DialogId id = kGridDialog) : CDialogEx(id) {}

    CGridControl m_grid;
    std::vector<std::string> log;

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // Needs the base call above, since the hidden static that marks the grid's place must
        // exist as a window before it can be measured.
        loomer::testing::CreateGridOverPlace(*this, m_grid, IDC_PLACE, IDC_GRID);
        m_grid.SetRowCount(1);
        m_grid.SetColumnCount(5);
        const wchar_t* headers[] = {L"序号", L"方式", L"启用", L"操作", L"备注"};
        const long widths[] = {40, 120, 50, 80, 100};
        for (long column = 0; column < 5; ++column) {
            m_grid.SetCellText(0, column, headers[column]);
            m_grid.SetColumnWidth(column, widths[column]);
        }
        CStringArray methods;
        methods.Add(L"求和");
        methods.Add(L"计数");
        for (long row = 1; row <= 3; ++row) {
            // Grows the grid before the row is written, because cells outside the row count refuse
            // text. Row 1 makes the count 2.
            m_grid.SetRowCount(row + 1);
            CString number;
            number.Format(L"%ld", row);
            m_grid.SetCellText(row, 0, number);
            // Adds the read-only bit to the flags that the cell already has instead of replacing
            // them.
            m_grid.SetCellFlags(row, 0, m_grid.GetCellFlags(row, 0) | GRID_CELL_READONLY);
            m_grid.SetCellList(row, 1, methods);
            m_grid.SetCellText(row, 1, L"求和");
            // Only row 2 starts ticked. The tests rely on this: toggling row 3 must give 1, and a
            // refused toggle in row 1 must leave 0.
            m_grid.SetCellCheck(row, 2, row == 2, TRUE);
            m_grid.PrepareButtonCell(row, 3);
            m_grid.SetCellButton(row, 3, L"设置...", 50, 1);
        }
        return TRUE;
    }

    // Turns an event into one log line, so a click on row 2, column 0 gives "3 2,0". A button
    // press also gets " pressed", but only when the cell reports its button as down.
    afx_msg void OnGridEvent(long kind, long row, long column)
    {
        std::string line = std::to_string(kind) + " " + std::to_string(row) + "," + std::to_string(column);
        // The button dialog's pattern: handle a press, then release it.
        if (kind == GRID_EVENT_BUTTON_PRESSED && m_grid.GetCellButtonState(row, column)) {
            line += " pressed";
            // The button stays down until it is released here. Clearing the current cell
            // afterwards lets another click on the same cell be heard as a new event, which the
            // last step of the first test depends on.
            m_grid.ReleaseCellButton(row, column, FALSE);
            m_grid.ClearCurrentCell();
        }
        log.push_back(line);
    }

    DECLARE_MESSAGE_MAP()
};

// Routes events from the control with id IDC_GRID to OnGridEvent. The id must match the one the
// grid is created with, or the log stays empty.
BEGIN_MESSAGE_MAP(CDlgGrid, CDialogEx)
ON_GRID_EVENT(IDC_GRID, &CDlgGrid::OnGridEvent)
END_MESSAGE_MAP()

void RunGrid(CDlgGrid& dialog, const std::function<void(DialogDriver&)>& script)
{
    // Waits for kGridDialog only, so it fits dialogs constructed with the default id. The script
    // runs inside DoModal, and the Cancel after it ends the dialog.
    ModalDriver driver;
    driver.Expect(kGridDialog, [&](DialogDriver& d) {
        script(d);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

using Lines = std::vector<std::string>;

TEST(GridControlTest, OwnerHearsOneEventPerAction)
{
    using namespace platform::testing;
    struct Step {
        const char* what;
        std::function<void(DialogDriver&)> act;
        Lines heard;
    };
    // The steps run in order in one dialog and keep each other's effects. Every action first
    // reports 3 for the cell; an edit then adds 7 and 5, a tick adds 9 and a button press adds 12.
    // The last step repeats the cell of the step before it, so it must stay behind it.
    const std::vector<Step> steps = {
        {"click a cell", [](DialogDriver& d) { ClickGridCell(d, IDC_GRID, 2, 0); }, {"3 2,0"}},
        {"choose from a list cell",
         [](DialogDriver& d) { EditGridCell(d, IDC_GRID, 2, 1, L"计数"); },
         {"3 2,1", "7 2,1", "5 2,1"}},
        {"type into a text cell",
         [](DialogDriver& d) { EditGridCell(d, IDC_GRID, 1, 4, L"备注一"); },
         {"3 1,4", "7 1,4", "5 1,4"}},
        {"tick a check cell", [](DialogDriver& d) { ToggleGridCheck(d, IDC_GRID, 3, 2); }, {"3 3,2", "9 3,2"}},
        {"press a button cell",
         [](DialogDriver& d) { PressGridButton(d, IDC_GRID, 1, 3); },
         {"3 1,3", "12 1,3 pressed"}},
        {"click the same cell after the current cell was cleared",
         [](DialogDriver& d) { ClickGridCell(d, IDC_GRID, 1, 3); },
         {"3 1,3"}},
    };
    CDlgGrid dialog;
    RunGrid(dialog, [&](DialogDriver& d) {
        for (const Step& step : steps) {
            // Drops what the set-up and the earlier steps logged, so each comparison covers one
            // action.
            dialog.log.clear();
            step.act(d);
            // Lets events that are still queued reach the log before it is compared.
            d.ProcessEvents();
            EXPECT_EQ(dialog.log, step.heard) << step.what;
        }
        CGridControl& grid = dialog.m_grid;
        EXPECT_EQ(grid.GetCellText(2, 1), L"计数");
        EXPECT_EQ(grid.GetCellText(1, 4), L"备注一");
        // Starts at a value that is neither ticked nor unticked, so the 1 below can only come from
        // the grid.
        long checked = -1;
        EXPECT_TRUE(grid.GetCellCheck(3, 2, &checked));
        EXPECT_EQ(checked, 1);
        // False because OnGridEvent released the button when it handled the press.
        EXPECT_FALSE(grid.GetCellButtonState(1, 3));
    });
}

// Return in a cell being edited confirms the cell and leaves the dialog
// open, for a text cell and a list cell alike; Return with no cell being
// edited reaches the default button.
TEST(GridControlTest, ReturnConfirmsTheCellBeingEditedAndOtherwiseTheDialog)
{
    using platform::testing::ClickGridCell;
    CDlgGrid dialog(kGridOkDialog);
    ModalDriver driver;
    // Set inside the script and checked again after DoModal, so the test also fails if the script
    // never got that far.
    bool stayedOpen = false;
    driver.Expect(kGridOkDialog, [&](DialogDriver& d) {
        CGridControl& grid = dialog.m_grid;
        ClickGridCell(d, IDC_GRID, 1, 4);
        // The key both opens the editor and types into it. Without Shift the letter arrives in
        // lower case, hence the "x" expected below.
        d.PressKey('X');
        d.PressKey(VK_RETURN);
        d.ProcessEvents();
        EXPECT_EQ(grid.GetCellText(1, 4), L"x");
        EXPECT_TRUE(dialog.IsWindowVisible());

        ClickGridCell(d, IDC_GRID, 2, 1);
        // F2 opens the list editor, Down moves from the first choice to the second, and Return
        // stores that choice without closing the dialog.
        d.PressKey(VK_F2);
        d.PressKey(VK_DOWN);
        d.PressKey(VK_RETURN);
        d.ProcessEvents();
        EXPECT_EQ(grid.GetCellText(2, 1), L"计数");
        stayedOpen = dialog.IsWindowVisible() != FALSE;
        EXPECT_TRUE(stayedOpen);

        // No cell is being edited now, so this key presses the default button. The script clicks
        // nothing itself, which is why DoModal must return IDOK.
        d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
}

// The keys that end or move a cell editor are the editor's while one is
// open: Escape takes back the cell being typed and the dialog stays open;
// with no editor open the same key is the dialog's (Escape its 取消, Enter
// its default button) or moves in the grid.
TEST(GridControlTest, KeysInACellEditorAreTheEditorsAndOtherwiseTheDialogs)
{
    using platform::testing::ClickGridCell;
    struct Case {
        const char* key;
        UINT virtualKey;
        bool editing;        // "x" typed into cell 2,4 before the key
        const wchar_t* cell; // cell 2,4 once the key was pressed
        int ended;           // the dialog's end code, 0 while it stays open
        // After the key, another Escape: true when an editor was still
        // open and takes the cell back, leaving the dialog open.
        bool stillEditing = false;
    };
    // With "x" typed, Tab, Up, Down and Enter store it, while Escape discards it. Left and Right
    // stay inside the editor, so the cell still reads empty, and the extra Escape must close the
    // editor and not the dialog. With no editor open, only Escape and Enter end the dialog.
    const std::vector<Case> cases = {
        {"escape in an editor", VK_ESCAPE, true, L"", 0},
        {"enter in an editor", VK_RETURN, true, L"x", 0},
        {"tab in an editor", VK_TAB, true, L"x", 0},
        {"left in an editor", VK_LEFT, true, L"", 0, true},
        {"right in an editor", VK_RIGHT, true, L"", 0, true},
        {"up in an editor", VK_UP, true, L"x", 0},
        {"down in an editor", VK_DOWN, true, L"x", 0},
        {"escape with no editor", VK_ESCAPE, false, L"", IDCANCEL},
        {"enter with no editor", VK_RETURN, false, L"", IDOK},
        {"tab with no editor", VK_TAB, false, L"", 0},
        {"left with no editor", VK_LEFT, false, L"", 0},
        {"right with no editor", VK_RIGHT, false, L"", 0},
        {"up with no editor", VK_UP, false, L"", 0},
        {"down with no editor", VK_DOWN, false, L"", 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new dialog, so neither a stored "x" nor an open editor carries over to
        // the next key.
        CDlgGrid dialog(kGridOkDialog);
        ModalDriver driver;
        bool open = false;
        CString cell;
        driver.Expect(kGridOkDialog, [&](DialogDriver& d) {
            ClickGridCell(d, IDC_GRID, 2, 4);
            if (c.editing)
                d.PressKey('X');
            d.PressKey(c.virtualKey);
            d.ProcessEvents();
            // Read straight after the key, before the Cancel below would end the dialog in any
            // case.
            open = !dialog.HasEnded();
            // When the key has ended the dialog, the script stops here so that the end code stays
            // the one the key gave.
            if (!open)
                return;
            if (c.stillEditing) {
                EXPECT_EQ(dialog.m_grid.GetCellText(2, 4), L"") << c.key;
                d.PressKey(VK_ESCAPE);
                d.ProcessEvents();
                EXPECT_FALSE(dialog.HasEnded()) << c.key << ": the second Escape closed the dialog";
            }
            cell = dialog.m_grid.GetCellText(2, 4);
            d.Click(IDCANCEL);
        });
        const INT_PTR ended = dialog.DoModal();
        // The dialog must be open exactly when the case expects end code 0. For those cases
        // DoModal returns the code of the script's own Cancel, which says nothing about the key,
        // so the cell text is compared instead.
        EXPECT_EQ(open, c.ended == 0) << c.key;
        if (c.ended != 0)
            EXPECT_EQ(ended, c.ended) << c.key;
        else
            EXPECT_EQ(cell, c.cell) << c.key;
    }
}

// Escape in a list cell's editor gives the cell its choice back.
TEST(GridControlTest, EscapeInAListCellTakesTheChoiceBack)
{
    using platform::testing::ClickGridCell;
    CDlgGrid dialog(kGridOkDialog);
    ModalDriver driver;
    bool open = false;
    driver.Expect(kGridOkDialog, [&](DialogDriver& d) {
        ClickGridCell(d, IDC_GRID, 2, 1);
        d.PressKey(VK_F2);
        // Moves the choice away from the original one, so that Escape has something to take back.
        d.PressKey(VK_DOWN);
        d.PressKey(VK_ESCAPE);
        d.ProcessEvents();
        // Taken before the script's Cancel and checked after DoModal, so it records whether Escape
        // alone closed the dialog.
        open = !dialog.HasEnded();
        EXPECT_EQ(dialog.m_grid.GetCellText(2, 1), L"求和");
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(open);
}

// Collects the hooks' failures instead of failing the test.
class ExpectedFailures {
public:
    // The reporter is shared by all the driver helpers and captures `this`, so the object must not
    // go out of scope with it still installed.
    ExpectedFailures()
    {
        platform::testing::SetFailureReporter([this](const std::string& message) { messages.push_back(message); });
    }
    ~ExpectedFailures()
    {
        // Installs a reporter that fails the test again. It does not bring back whatever reporter
        // was set before, so these objects should not be nested.
        platform::testing::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    }
    std::vector<std::string> messages;
};

TEST(GridControlTest, PersonCannotTypeIntoReadOnlyOrDisabledCells)
{
    CDlgGrid dialog;
    RunGrid(dialog, [&](DialogDriver& d) {
        dialog.m_grid.SetCellCheckEnabled(1, 2, FALSE);
        dialog.log.clear();
        // Lives until the end of the script, so the Cancel that RunGrid clicks afterwards reports
        // failures normally again.
        ExpectedFailures refused;
        // Four attempts that must each be refused with one message: typing into a read-only cell,
        // ticking a disabled check box, choosing a text that the list lacks, and pressing a button
        // in a cell without one.
        platform::testing::EditGridCell(d, IDC_GRID, 1, 0, L"9");
        platform::testing::ToggleGridCheck(d, IDC_GRID, 1, 2);
        platform::testing::EditGridCell(d, IDC_GRID, 1, 1, L"没有");
        platform::testing::PressGridButton(d, IDC_GRID, 1, 1);
        EXPECT_EQ(refused.messages.size(), 4u);
        EXPECT_EQ(dialog.m_grid.GetCellText(1, 0), L"1");
        EXPECT_EQ(dialog.m_grid.GetCellText(1, 1), L"求和");
        long checked = -1;
        dialog.m_grid.GetCellCheck(1, 2, &checked);
        // Row 1 started unticked, so 0 means that the refused toggle changed nothing.
        EXPECT_EQ(checked, 0);
        // A refused attempt may still produce events 3 and 5, but a 7, 9 or 12 would mean that an
        // edit, tick or press went through. The space after the digit keeps longer kind numbers
        // from matching.
        for (const std::string& line : dialog.log)
            EXPECT_TRUE(line.rfind("3 ", 0) == 0 || line.rfind("5 ", 0) == 0) << line;
    });
}

TEST(GridControlTest, RowsSelectionAndCurrentCell)
{
    CDlgGrid dialog;
    RunGrid(dialog, [&](DialogDriver& d) {
        CGridControl& grid = dialog.m_grid;
        EXPECT_EQ(grid.GetRowCount(), 4);
        EXPECT_EQ(grid.GetColumnCount(), 5);
        EXPECT_EQ(grid.GetCellText(0, 1), L"方式");
        EXPECT_EQ(grid.GetColumnWidth(1), 120);

        long row = 0;
        long column = 0;
        grid.GetCurrentCell(&row, &column);
        // Before any click there is no current data cell; the check accepts the header row or a
        // negative row.
        EXPECT_LE(row, 0);
        EXPECT_EQ(grid.GetSelectedCellCount(), 0);
        platform::testing::ClickGridCell(d, IDC_GRID, 3, 1);
        grid.GetCurrentCell(&row, &column);
        EXPECT_EQ(row, 3);
        EXPECT_EQ(column, 1);
        long top = 0, left = 0, bottom = 0, right = 0;
        EXPECT_TRUE(grid.GetSelectedRange(&top, &left, &bottom, &right));
        EXPECT_EQ(top, 3);
        EXPECT_EQ(bottom, 3);
        EXPECT_GT(grid.GetSelectedCellCount(), 0);

        // Removing row 2 moves row 3 up; out-of-range rows are refused.
        EXPECT_TRUE(grid.RemoveRow(2));
        EXPECT_FALSE(grid.RemoveRow(9));
        EXPECT_FALSE(grid.RemoveRow(0));
        EXPECT_EQ(grid.GetRowCount(), 3);
        // The number text moves with its row and is not renumbered: the former row 3 now sits at
        // index 2 and still reads "3".
        EXPECT_EQ(grid.GetCellText(2, 0), L"3");
        EXPECT_EQ(grid.GetCellText(9, 0), L"");
        EXPECT_FALSE(grid.SetCellText(9, 0, L"x"));
        CString text;
        EXPECT_TRUE(grid.ReadCellText(2, 0, FALSE, text));
        EXPECT_EQ(text, L"3");

        grid.ClearRows();
        // The header row survives clearing, so the count falls to 1 and not to 0.
        EXPECT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(grid.GetCellText(0, 0), L"序号");
        grid.SetDisplayProperty(9, 20);
        EXPECT_EQ(grid.GetDisplayProperty(9), 20);
    });
}

// The set-up every module-designer grid makes, then what each property
// changes for a person.
TEST(GridControlTest, DisplayPropertiesTakeEffect)
{
    CDlgGrid dialog;
    RunGrid(dialog, [&](DialogDriver& d) {
        using platform::testing::ClickGridCell;
        using platform::testing::PixelAt;
        CGridControl& grid = dialog.m_grid;
        const std::pair<int, long> setUp[] = {{18, 1}, {3, 1},  {4, 0},  {5, 3},  {6, 0},
                                              {7, 1},  {11, 1}, {17, 0}, {16, 0}, {9, 20}};
        for (const auto& [property, value] : setUp)
            grid.SetDisplayProperty(property, value);
        EXPECT_EQ(3, grid.GetDisplayProperty(GRID_PROP_SELECTION));

        // Cells and ranges: Control adds a range, every range is reported.
        ClickGridCell(d, IDC_GRID, 1, 1);
        // The last argument holds Control, which adds this cell to the selection instead of
        // replacing the first one.
        ClickGridCell(d, IDC_GRID, 3, 4, true);
        ASSERT_EQ(2, grid.GetSelectedRangeCount());
        long top = 0, left = 0, bottom = 0, right = 0;
        EXPECT_TRUE(grid.GetSelectedRange(1, &top, &left, &bottom, &right));
        EXPECT_EQ((std::vector<long>{3, 4, 3, 4}), (std::vector<long>{top, left, bottom, right}));
        // Without an index the call gives the first range, here the cell clicked first.
        EXPECT_TRUE(grid.GetSelectedRange(&top, &left, &bottom, &right));
        EXPECT_EQ((std::vector<long>{1, 1, 1, 1}), (std::vector<long>{top, left, bottom, right}));
        EXPECT_FALSE(grid.GetSelectedRange(2, &top, &left, &bottom, &right));
        // TRUE adds the range to the selection. Rows 2 to 3 by columns 0 to 1 make four cells that
        // overlap neither earlier click, which gives the sum 1 + 1 + 4 below.
        grid.SetSelectedRange(2, 0, 3, 1, TRUE);
        EXPECT_EQ(3, grid.GetSelectedRangeCount());
        EXPECT_EQ(1 + 1 + 4, grid.GetSelectedCellCount());

        // Not editable: no cell takes typing; the fixed columns never do.
        platform::testing::EditGridCell(d, IDC_GRID, 2, 4, L"备注");
        EXPECT_EQ(CString(L"备注"), grid.GetCellText(2, 4));
        grid.SetDisplayProperty(GRID_PROP_EDITABLE, 0);
        // Passes only if the statement raises exactly one non-fatal failure containing this text,
        // so a grid that accepted the typing would fail the test.
        EXPECT_NONFATAL_FAILURE(platform::testing::EditGridCell(d, IDC_GRID, 2, 4, L"别的"), "does not take");
        grid.SetDisplayProperty(GRID_PROP_EDITABLE, 1);
        // Five fixed columns cover the whole grid, so column 4 refuses typing although editing is
        // switched on again.
        grid.SetDisplayProperty(GRID_PROP_FIXED_COLUMNS, 5);
        EXPECT_NONFATAL_FAILURE(platform::testing::EditGridCell(d, IDC_GRID, 2, 4, L"别的"), "does not take");
        EXPECT_EQ(CString(L"备注"), grid.GetCellText(2, 4));

        // Without its header row the first data row is at the top; fixed
        // columns and the header take the header colour.
        grid.SetSelectedRange(-1, -1, -1, -1);
        grid.SetDisplayProperty(GRID_PROP_HEADER_ROWS, 0);
        grid.SetDisplayProperty(GRID_PROP_HEADER_COLOR, RGB(255, 0, 0));
        // With the header row gone, y = 5 lies in the first data row. x = 30 lies in column 0,
        // which is 40 wide and still fixed, so it takes the header colour until the fixed columns
        // are set to 0.
        EXPECT_EQ(RGB(255, 0, 0), PixelAt(grid, CPoint(30, 5)));
        grid.SetDisplayProperty(GRID_PROP_FIXED_COLUMNS, 0);
        EXPECT_NE(RGB(255, 0, 0), PixelAt(grid, CPoint(30, 5)));
        // The selection colour.
        grid.SetDisplayProperty(GRID_PROP_SELECTION_COLOR, RGB(0, 0, 255));
        grid.SetSelectedRange(1, 4, 1, 4);
        // Columns 0 to 3 take 40 + 120 + 50 + 80 = 290, so x = 300 lies in column 4. That cell is
        // empty in row 1, so no text gets in the way of the sampled colour.
        EXPECT_EQ(RGB(0, 0, 255), PixelAt(grid, CPoint(300, 5)));
    });
}

} // namespace
