// Dialog scripts carried out on a small dialog: every action through the
// modal driver, message boxes and context menus in the script's order, and
// the first difference stopping the script with its line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/ScriptParser.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "tests/platform/GridDialog.h"
#include "tests/platform/NameDialog.h"

using platform::testing::ParseScript;
using platform::testing::ScriptParse;
using platform::testing::ScriptRunner;

namespace {

// Runs dialog scripts against small test dialogs and checks both what the runner reports and what
// the dialogs keep. The templates and the menu are registered by global objects before a test
// starts, so DoModal can find them by id. The helpers RunOn and RunOnGrid parse a script, open the
// dialog inside ScriptRunner::Run and collect the verdict in an Outcome; other tests use the
// runner directly. Handlers and exchange code store what happened in dialog members, which the
// tests read once DoModal has returned and the windows are gone. Scripts name controls by number,
// so an id changed here must change in the scripts and the expected failure texts too.
enum : int {
    IDC_NAME = 101,
    IDC_ENABLED = 102,
    IDC_KIND = 103,
    IDC_LIST = 104,
    IDC_TREE = 105,
    IDC_SAVE = 106,
    IDC_NESTED = 107,
    IDC_NOTES = 108,
    IDC_TABS = 109,
    IDC_RICH = 110,
};
// Scripts choose this command by its number, as in "menu 32781".
enum : UINT { ID_ROW_DELETE = 32781 };

const DialogId kOuterDialog(9301);
const DialogId kInnerDialog(9302);
// Has the same number as the outer dialog; the two ids are of different types and are registered
// separately.
const MenuId kRowMenu(9301);

const DialogTemplate kOuterTemplate{
    kOuterDialog,
    L"脚本",
    320,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Edit, IDC_NAME, L"", {7, 7, 100, 14}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_ENABLED, L"启用", {7, 25, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::ComboBox, IDC_KIND, L"", {7, 40, 100, 80}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {ControlClass::ListView, IDC_LIST, L"", {115, 7, 100, 80}, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP},
        {ControlClass::TreeView, IDC_TREE, L"", {220, 7, 90, 80}, TVS_HASBUTTONS | TVS_LINESATROOT},
        {ControlClass::Edit, IDC_NOTES, L"", {7, 95, 200, 40}, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL},
        {ControlClass::Tab, IDC_TABS, L"", {220, 95, 90, 40}, WS_TABSTOP},
        {ControlClass::RichEdit, IDC_RICH, L"", {7, 140, 200, 30}, ES_MULTILINE | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_SAVE, L"保存", {7, 180, 50, 14}},
        {ControlClass::Button, IDC_NESTED, L"更多", {60, 180, 50, 14}},
        {ControlClass::Button, IDOK, L"确定", {210, 180, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {263, 180, 50, 14}, WS_TABSTOP},
    }};
// Must stand below its template: globals of one source file are initialised in the order they are
// defined.
const DialogTemplateRegistration kOuterRegistration(kOuterTemplate);

// The inner dialog reuses id 101 for its field, so the same "text 101" reaches whichever dialog is
// on top when the line runs.
const DialogTemplate kInnerTemplate = loomer::testing::NameDialogTemplate(kInnerDialog, L"更多", IDC_NAME);
const DialogTemplateRegistration kInnerRegistration(kInnerTemplate);

// The commands sit one level down, in a popup, because OnListRClick tracks submenu 0 and not the
// menu itself.
const MenuTemplate kRowMenuTemplate{kRowMenu, {{L"行", {{L"删除", ID_ROW_DELETE}}}}};
const MenuTemplateRegistration kRowMenuRegistration(kRowMenuTemplate);

class CDlgInner : public loomer::testing::CDlgName {
public:
    explicit CDlgInner(CWnd* parent) : CDlgName(kInnerDialog, IDC_NAME, parent) {}
};

class CDlgOuter : public CDialogEx {
public:
    CDlgOuter() : CDialogEx(kOuterDialog) {}

    // Put into the field when the dialog opens, which is why a script can expect 101 to show this
    // text before anything is typed.
    CString m_name = L"初始";
    CString m_notes;
    CString m_rich;
    int m_enabled = 0;
    // -1 means no choice; the exchange replaces it with the index chosen when the dialog is
    // accepted.
    int m_kind = -1;
    CString m_inner;
    int m_saves = 0;
    // Notifications in the order they arrived, so a test can tell that a script line acted as a
    // user would and did not just set a state.
    std::vector<std::string> log;
    CListCtrl m_list;
    CTreeCtrl m_tree;
    CTabCtrl m_tabs;
    int m_tab = -1;

protected:
    // Runs in both directions: members to controls when the dialog opens, controls to members when
    // OK is accepted. After a cancel the members keep their former values.
    void DoDataExchange(CDataExchange* dx) override
    {
        // Attaches the member to the window made from the template. Until this has run, the list,
        // tree and tab members have no window to work on.
        DDX_Control(dx, IDC_LIST, m_list);
        DDX_Control(dx, IDC_TREE, m_tree);
        DDX_Control(dx, IDC_TABS, m_tabs);
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Text(dx, IDC_NOTES, m_notes);
        DDX_Text(dx, IDC_RICH, m_rich);
        DDX_Check(dx, IDC_ENABLED, m_enabled);
        DDX_CBIndex(dx, IDC_KIND, m_kind);
    }

    BOOL OnInitDialog() override
    {
        // Has to come first: the base call runs DoDataExchange, which attaches the list, tree and
        // tab members filled below.
        CDialogEx::OnInitDialog();
        auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
        // The combo box does not sort, so the order of these calls fixes the indexes: choosing the
        // second text gives m_kind 1.
        kinds->AddString(L"文本");
        kinds->AddString(L"日期");
        m_list.InsertColumn(0, L"字段", LVCFMT_LEFT, 80);
        m_list.InsertColumn(1, L"类型", LVCFMT_LEFT, 60);
        const wchar_t* fields[] = {L"编号", L"名称", L"金额"};
        // Rows 0 and 1 get "text" and row 2 gets "money", so "expect 104 2 1 money" reads row 2,
        // column 1, both counted from 0.
        for (int row = 0; row < 3; ++row) {
            m_list.InsertItem(row, fields[row]);
            m_list.SetItemText(row, 1, row == 2 ? L"money" : L"text");
        }
        // The first tab inserted becomes the current one; the long script relies on this when it
        // expects its label before choosing another.
        m_tabs.InsertItem(0, L"常规");
        m_tabs.InsertItem(1, L"显示");
        // The children hang under this root, so a script names one by its path from the root, with
        // a slash between the texts.
        HTREEITEM root = m_tree.InsertItem(L"连接");
        m_tree.InsertItem(L"表", root);
        m_tree.InsertItem(L"视图", root);
        return TRUE;
    }

    // Refuses an empty name with a warning and leaves the dialog open. Several failure cases use
    // this to get a message box the script did not announce.
    void OnOK() override
    {
        CString name;
        // Read from the control, since m_name still holds the old text until the base OnOK
        // exchanges the data.
        GetDlgItemText(IDC_NAME, name);
        if (name.IsEmpty()) {
            MessageBox(L"名称不能为空。", L"脚本", MB_OK | MB_ICONWARNING);
            return;
        }
        // Taken while the tab control still has its window; after DoModal returns there is nothing
        // left to ask.
        m_tab = m_tabs.GetCurSel();
        CDialogEx::OnOK();
    }

    // The box is modal, so this handler does not return until it is answered. The script's "box"
    // line is therefore carried out while the "click 106" before it is still in progress.
    afx_msg void OnSave()
    {
        ++m_saves;
        MessageBox(L"保存成功。", L"脚本", MB_OK | MB_ICONINFORMATION);
    }

    afx_msg void OnNested()
    {
        // The inner dialog runs its own modal loop inside this click, and its name is taken over
        // when it ends with OK. After a cancel m_inner stays as it was.
        CDlgInner inner(this);
        if (inner.DoModal() == IDOK)
            m_inner = inner.m_name;
    }

    afx_msg void OnListClick(NMHDR* header, LRESULT*)
    {
        // iItem is -1 for a click beside the rows, which would be logged as "click -1".
        log.push_back("click " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
    }

    afx_msg void OnListRClick(NMHDR* header, LRESULT*)
    {
        const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        CMenu menu;
        menu.LoadMenu(kRowMenu);
        // TPM_RETURNCMD makes the call wait and return the chosen command, or 0 when the menu is
        // dismissed, instead of sending WM_COMMAND. That is why the message map has no entry for
        // the delete command.
        const UINT command =
            static_cast<UINT>(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, this));
        // A right click beside the rows gives -1 and deletes nothing. Deleting row 0 moves the
        // rows below up by one, so the former row 1 then answers to "expect 104 0 0".
        if (command == ID_ROW_DELETE && row >= 0)
            m_list.DeleteItem(row);
    }

    // Logs the newly selected item. The long script expects a single tree entry for a two-step
    // path, so passing through the parent must not select it on the way.
    afx_msg void OnTreeSelChanged(NMHDR*, LRESULT*)
    {
        log.push_back("tree " + m_tree.GetItemText(m_tree.GetSelectedItem()).ToUtf8());
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgOuter, CDialogEx)
ON_BN_CLICKED(IDC_SAVE, &CDlgOuter::OnSave)
ON_BN_CLICKED(IDC_NESTED, &CDlgOuter::OnNested)
ON_NOTIFY(NM_CLICK, IDC_LIST, &CDlgOuter::OnListClick)
ON_NOTIFY(NM_RCLICK, IDC_LIST, &CDlgOuter::OnListRClick)
ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &CDlgOuter::OnTreeSelChanged)
END_MESSAGE_MAP()

struct Outcome {
    bool passed = false;
    std::string failure;
    // Counted from 1 over the whole script text, comment lines included: in "dialog 9301\n#
    // none\nclick 999" the failing line is 3.
    int line = 0;
    // Starts at 0, which is neither IDOK (1) nor IDCANCEL (2), so a dialog that never ran cannot
    // pass for one that ended.
    INT_PTR result = 0;
};

Outcome RunOn(CDlgOuter& dialog, const std::string& script)
{
    const ScriptParse parse = ParseScript(script);
    // EXPECT and not ASSERT, because a fatal assertion can stand only in a function returning
    // void.
    EXPECT_EQ(parse.error, "");
    ScriptRunner runner(parse.actions);
    Outcome outcome;
    // The runner opens the dialog through this callback, so DoModal's result has to be carried out
    // by reference; Run itself returns whether the script passed.
    outcome.passed = runner.Run([&] { outcome.result = dialog.DoModal(); });
    outcome.failure = runner.Failure();
    outcome.line = runner.FailureLine();
    return outcome;
}

TEST(ScriptRunner, DrivesADialogWithBoxesMenusAndANestedDialog)
{
    CDlgOuter dialog;
    // In the raw string "\n" stays a backslash and an n, which the script parser turns into a line
    // break. The lines after "click 107" act on the nested dialog until Enter ends it, and "click
    // 1" then presses OK (IDOK is 1) in the outer one.
    const Outcome outcome = RunOn(dialog, R"(# fill the form
dialog 9301
expect 101 初始
text 101 "订单 明细"
text 108 "第一行\n第二行"
check 102 1
select 103 "日期"
expect 103 日期
expect 102 1
row 104 1
expect 104 名称
expect 104 2 1 money
rclick 104 0
menu 32781
expect 104 0 0 名称
row 105 "连接/视图"
expect 105 视图
expect 109 常规
tab 109 "显示"
expect 109 显示
click 106
box "保存成功。" ok "脚本" information
click 107
  dialog 9302
  text 101 内层
  key 101 enter
click 1
)");
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_EQ(dialog.m_name, L"订单 明细");
    // The script wrote a bare line feed; a multi-line edit holds its breaks as carriage return and
    // line feed.
    EXPECT_EQ(dialog.m_notes, L"第一行\r\n第二行");
    EXPECT_EQ(dialog.m_enabled, 1);
    EXPECT_EQ(dialog.m_kind, 1);
    EXPECT_EQ(dialog.m_saves, 1);
    EXPECT_EQ(dialog.m_inner, L"内层");
    EXPECT_EQ(dialog.m_tab, 1);
    // "row 104 1" arrives as a real click on row 1, while "rclick 104 0" adds no click entry.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"click 1", "tree 视图"}));
}

// Each character typed reaches every kind of edit whole, one outside the
// basic plane included; a rich edit shows and keeps a no-break space.
TEST(ScriptRunner, TypesEveryCharacterWholeIntoEveryEdit)
{
    CDlgOuter dialog;
    const Outcome outcome = RunOn(dialog, "dialog 9301\n"
                                          "text 101 \"𠮷A\u00a0B\"\n"
                                          "expect 101 \"𠮷A\u00a0B\"\n"
                                          "text 108 \"𠮷A\\nB\"\n"
                                          "expect 108 \"𠮷A\\nB\"\n"
                                          "text 110 \"𠮷A\u00a0B\"\n"
                                          "expect 110 \"𠮷A\u00a0B\"\n"
                                          "click 1\n");
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(dialog.m_name, L"\U00020BB7A\u00a0B");
    EXPECT_EQ(dialog.m_notes, L"\U00020BB7A\r\nB");
    EXPECT_EQ(dialog.m_rich, L"\U00020BB7A\u00a0B");
}

TEST(ScriptRunner, StopsAtTheFirstDifferenceWithItsLineAndCancels)
{
    struct Case {
        const char* what;
        const char* script;
        int line;
        const char* failure;
    };
    const Case cases[] = {
        {"failing expectation", "dialog 9301\ntext 101 甲\nexpect 101 乙\nclick 1", 3,
         "line 3: expect 101 乙: control 101 shows \"甲\""},
        {"unknown control", "dialog 9301\n# none\nclick 999\nclick 1", 3,
         "line 3: click 999: Dialog 9301 has no control 999."},
        {"unexpected box", "dialog 9301\ntext 101 \"\"\nclick 1", 3,
         "line 3: click 1: unexpected message box \"名称不能为空。\""},
        {"box with another text", "dialog 9301\nclick 106\nbox \"已保存。\" ok\nclick 1", 3,
         "line 3: box \"已保存。\" ok: the message box shows \"保存成功。\""},
        {"box with another caption", "dialog 9301\nclick 106\nbox \"保存成功。\" ok \"提示\"\nclick 1", 3,
         "line 3: box \"保存成功。\" ok \"提示\": the message box has the caption \"脚本\""},
        {"answer the box does not offer", "dialog 9301\nclick 106\nbox \"保存成功。\" yes\nclick 1", 3,
         "line 3: box \"保存成功。\" yes: the message box has no yes button"},
        {"announced box never shown", "dialog 9301\ntext 101 x\nbox \"保存成功。\" ok\nclick 1", 3,
         "line 3: box \"保存成功。\" ok: no message box was shown; dialog 9301 is still open"},
        {"another dialog", "dialog 9302\nclick 1", 1, "line 1: dialog 9302: dialog 9301 opened instead"},
        {"unexpected nested dialog", "dialog 9301\nclick 107\nclick 1", 2,
         "line 2: click 107: dialog 9302 opened unexpectedly"},
        {"script ends with the dialog open", "dialog 9301\ntext 101 x", 2,
         "line 2: text 101 x: the script ends while dialog 9301 is still open"},
        {"dialog never opened", "dialog 9301\nclick 1\ndialog 9302\nclick 1", 3,
         "line 3: dialog 9302: the dialog never opened"},
        {"action after the dialog ended", "dialog 9301\nclick 2\nexpect 101 x", 3,
         "line 3: expect 101 x: no dialog is open to act on"},
        {"text into a button", "dialog 9301\ntext 106 x\nclick 1", 2,
         "line 2: text 106 x: control 106 takes no typed text"},
        {"menu never shown", "dialog 9301\nrow 104 0\nmenu 32781\nclick 1", 3,
         "line 3: menu 32781: no context menu was shown"},
        {"no such list row", "dialog 9301\nrow 104 \"备注\"\nclick 1", 2,
         "line 2: row 104 \"备注\": control 104 has no row \"备注\""},
        {"no such tab", "dialog 9301\ntab 109 \"高级\"\nclick 1", 2,
         "line 2: tab 109 \"高级\": control 109 has no tab \"高级\""},
        {"rows of an edit", "dialog 9301\nrow 101 0\nclick 1", 2,
         "line 2: row 101 0: control 101 has no rows (not a list, tree or grid)"},
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case, since the members and the log keep what an earlier run
        // left in them.
        CDlgOuter dialog;
        const Outcome outcome = RunOn(dialog, c.script);
        EXPECT_FALSE(outcome.passed) << c.what;
        EXPECT_EQ(outcome.failure, c.failure) << c.what;
        EXPECT_EQ(outcome.line, c.line) << c.what;
        const std::string what = c.what;
        // In these two cases the script's own click had already ended the dialog, so its result
        // says nothing about the runner. In the others the dialog is still open at the failure,
        // and IDCANCEL shows that the runner closed it.
        if (what != "action after the dialog ended" && what != "dialog never opened") {
            EXPECT_EQ(outcome.result, IDCANCEL) << c.what;
        }
    }
}

TEST(ScriptRunner, SaysWhichBoxStoppedItAndAfterWhichLine)
{
    CDlgOuter dialog;
    ScriptRunner runner(ParseScript("dialog 9301\nclick 106\nbox \"保存成功。\" ok\ntext 101 \"\"\nclick 1").actions);
    EXPECT_FALSE(runner.Run([&] { dialog.DoModal(); }));
    // Fatal on purpose, as the next lines dereference the pointer.
    ASSERT_NE(runner.StoppingBox(), nullptr);
    EXPECT_EQ(runner.StoppingBox()->text, L"名称不能为空。");
    // Buttons() leaves out the icon: the box was opened with MB_OK | MB_ICONWARNING.
    EXPECT_EQ(runner.StoppingBox()->Buttons(), static_cast<unsigned>(MB_OK));
    EXPECT_EQ(runner.StoppingBoxAfter(), 5);

    CDlgOuter other;
    ScriptRunner fine(ParseScript("dialog 9301\nclick 1").actions);
    EXPECT_TRUE(fine.Run([&] { other.DoModal(); }));
    EXPECT_EQ(fine.StoppingBox(), nullptr);
}

TEST(ScriptRunner, GivesTheReporterBackAfterARun)
{
    std::vector<std::string> heard;
    // Kept so that it can be put back below; the reporter is shared state that outlives this test.
    auto gtestReporter = platform::testing::GetFailureReporter();
    platform::testing::SetFailureReporter([&heard](const std::string& message) { heard.push_back(message); });
    {
        CDlgOuter dialog;
        // Fails on purpose at control 999. The runner is local to RunOn, so it is gone when the
        // call returns.
        RunOn(dialog, "dialog 9301\nclick 999\nclick 1");
    }
    platform::testing::ReportFailure("after");
    // Must happen before the test ends, because the collecting reporter holds a reference to the
    // local vector.
    platform::testing::SetFailureReporter(gtestReporter);
    // A single entry proves two things: the run's own failure did not go to this reporter, and the
    // reporter was in place again afterwards.
    EXPECT_EQ(heard, std::vector<std::string>{"after"});
}

} // namespace

namespace {

enum : int { IDC_GRID_PLACE = 201, IDC_GRID = 202 };
const DialogId kGridDialog(9303);

const DialogTemplate kGridTemplate =
    loomer::testing::GridDialogTemplate(kGridDialog, L"网格", IDC_GRID_PLACE, {7, 7, 206, 80});
const DialogTemplateRegistration kGridRegistration(kGridTemplate);

class CDlgGrid : public CDialogEx {
public:
    CDlgGrid() : CDialogEx(kGridDialog) {}
    CGridControl m_grid;
    // The cells as the dialog ended; the typed counts of column 2 apart.
    std::vector<CString> m_cells;
    std::vector<CString> m_counts;

protected:
    // Keeps the cells before the base call ends the dialog, as they can be read only while the
    // grid exists; OnCancel does the same.
    void OnOK() override
    {
        Keep();
        CDialogEx::OnOK();
    }
    void OnCancel() override
    {
        Keep();
        CDialogEx::OnCancel();
    }
    // Walks rows 1 and 2, leaving out the headings in row 0, and appends row by row: row 1 columns
    // 0 and 1, then row 2 columns 0 and 1. It never clears the vectors, so a dialog object is good
    // for one run.
    void Keep()
    {
        for (long row = 1; row <= 2; ++row) {
            for (long column = 0; column < 2; ++column)
                m_cells.push_back(m_grid.GetCellText(row, column));
            m_counts.push_back(m_grid.GetCellText(row, 2));
        }
    }

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // The place control comes from the template, so the grid can be laid over it only after
        // the base call. Scripts address the grid by its own id, 202.
        loomer::testing::CreateGridOverPlace(*this, m_grid, IDC_GRID_PLACE, IDC_GRID);
        // The count includes the heading row, which leaves rows 1 and 2 for data.
        m_grid.SetRowCount(3);
        m_grid.SetColumnCount(3);
        m_grid.SetCellText(0, 0, L"字段");
        m_grid.SetCellText(0, 1, L"方式");
        m_grid.SetCellText(0, 2, L"数目");
        CStringArray methods;
        methods.Add(L"求和");
        methods.Add(L"计数");
        for (long row = 1; row <= 2; ++row) {
            m_grid.SetCellText(row, 0, row == 1 ? L"金额" : L"数量");
            // Adds the flag to those the cell already has. This is what makes the script's attempt
            // to change column 0 fail.
            m_grid.SetCellFlags(row, 0, m_grid.GetCellFlags(row, 0) | GRID_CELL_READONLY);
            m_grid.SetCellList(row, 1, methods);
            m_grid.SetCellText(row, 1, L"求和");
        }
        return TRUE;
    }
};

// Works like RunOn for the grid dialog but leaves Outcome::line at 0; a test that cares about the
// line finds it at the start of the failure text.
Outcome RunOnGrid(CDlgGrid& dialog, const std::string& script)
{
    ScriptRunner runner(ParseScript(script).actions);
    Outcome outcome;
    outcome.passed = runner.Run([&] { outcome.result = dialog.DoModal(); });
    outcome.failure = runner.Failure();
    return outcome;
}

TEST(ScriptRunner, ChoosesGridRowsAndEditsCells)
{
    CDlgGrid dialog;
    // With just a control and a text, "expect" compares the first column of the chosen row; with
    // two numbers before the text it compares that row and column.
    const Outcome outcome = RunOnGrid(dialog, "dialog 9303\n"
                                              "row 202 2\n"
                                              "expect 202 数量\n"
                                              "cell 202 2 1 计数\n"
                                              "expect 202 2 1 计数\n"
                                              "expect 202 1 1 求和\n"
                                              "click IDOK\n");
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(dialog.m_cells, (std::vector<CString>{L"金额", L"求和", L"数量", L"计数"}));
}

// `key` types digits and spaces, and a key sent to the control that holds
// the focus leaves it there: an edit keeps what was typed before, a grid's
// cell editor stays open until Enter confirms the cell, and that Enter
// does not end the dialog.
TEST(ScriptRunner, KeysTypeDigitsAndSpacesWhereTheFocusIs)
{
    CDlgOuter outer;
    // The keys go in one by one after the initial text. Were the field's text selected again
    // before a key, that key would replace what was typed so far.
    const Outcome typed =
        RunOn(outer, "dialog 9301\nkey 101 1\nkey 101 space\nkey 101 2\nkey 101 a\nexpect 101 \"初始1 2a\"\nclick 1\n");
    EXPECT_TRUE(typed.passed) << typed.failure;
    EXPECT_EQ(outer.m_name, L"初始1 2a");

    // Two steps right from the first column reach column 2, where 4 opens the editor and 2 is
    // added to it, giving 42. Had Enter closed the dialog, the "expect" after it would fail for
    // want of an open dialog.
    CDlgGrid dialog;
    const Outcome outcome = RunOnGrid(dialog, "dialog 9303\n"
                                              "row 202 2\n"
                                              "key 202 right\n"
                                              "key 202 right\n"
                                              "key 202 4\n"
                                              "key 202 2\n"
                                              "key 202 enter\n"
                                              "expect 202 2 2 42\n"
                                              "click IDOK\n");
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_EQ(dialog.m_counts, (std::vector<CString>{L"", L"42"}));
}

TEST(ScriptRunner, RefusesGridCellsAPersonCouldNotChange)
{
    CDlgGrid dialog;
    const Outcome outcome = RunOnGrid(dialog, "dialog 9303\ncell 202 1 0 工资\nclick IDOK\n");
    EXPECT_FALSE(outcome.passed);
    // rfind with position 0 tests for a prefix, so the rest of the grid's message may change
    // without breaking this test.
    EXPECT_EQ(outcome.failure.rfind("line 2: cell 202 1 0 工资: Control 202 cell 1, 0 does not take", 0), 0u)
        << outcome.failure;
    EXPECT_EQ(outcome.result, IDCANCEL);
}

// A dialog with an embedded page that holds a page of its own, each with a
// name field of the same id as the dialog's.
const DialogId kPagesDialog(9306);
const DialogId kOuterPage(9307);
const DialogId kInnerPage(9308);

// A page is a child dialog, so it can be created inside another window. Its field has the same id
// as the dialog's, which makes a bare 101 ambiguous unless the runner keeps the levels apart.
DialogTemplate PageTemplate(DialogId id, int x)
{
    return DialogTemplate{id,
                          L"",
                          120,
                          60,
                          DialogKind::Child,
                          {{ControlClass::Edit, IDC_NAME, L"", {x, 7, 60, 14}, ES_AUTOHSCROLL | WS_TABSTOP}}};
}

const DialogTemplateRegistration kPagesRegistration(loomer::testing::NameDialogTemplate(kPagesDialog, L"页", IDC_NAME));
const DialogTemplateRegistration kOuterPageRegistration(PageTemplate(kOuterPage, 7));
const DialogTemplateRegistration kInnerPageRegistration(PageTemplate(kInnerPage, 7));

class CDlgWithPages : public CDialogEx {
public:
    CDlgWithPages() : CDialogEx(kPagesDialog) {}
    CDialogEx m_outer{kOuterPage};
    CDialogEx m_inner{kInnerPage};

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // The outer page must be created first, since it is the parent window of the inner one.
        m_outer.Create(kOuterPage, this);
        m_outer.MoveWindow(0, 30, 200, 60);
        // A page stays hidden after Create until it is shown; CDlgWithPageCopies depends on that.
        m_outer.ShowWindow(SW_SHOW);
        m_inner.Create(kInnerPage, &m_outer);
        m_inner.MoveWindow(80, 0, 120, 40);
        m_inner.ShowWindow(SW_SHOW);
        return TRUE;
    }
};

TEST(ScriptRunner, ReachesControlsOfEmbeddedPagesAtAnyDepth)
{
    // A bare id means the dialog's own control, and a path names the pages before it. Page 9308 is
    // found with or without its parent 9307 in the path. Three different texts are typed before
    // any is checked, so a line that reached the wrong field would show.
    const ScriptParse parse = ParseScript("dialog 9306\n"
                                          "text 101 对话框\n"
                                          "text 9307:101 外页\n"
                                          "text 9308:101 内页\n"
                                          "expect 9307:9308:101 内页\n"
                                          "expect 9307:101 外页\n"
                                          "expect 101 对话框\n"
                                          "click 1");
    ASSERT_EQ(parse.error, "");
    CDlgWithPages dialog;
    ScriptRunner runner(parse.actions);
    INT_PTR result = 0;
    EXPECT_TRUE(runner.Run([&] { result = dialog.DoModal(); })) << runner.Failure();
    EXPECT_EQ(result, IDOK);
}

TEST(ScriptRunner, NamesAMissingPageOrPageControlWithItsPath)
{
    struct Case {
        const char* script;
        const char* failure;
    };
    // A missing page is reported against the dialog, a missing control against the last page in
    // the path: "9307:9308:1" fails in 9308.
    const Case cases[] = {
        {"dialog 9306\nclick 9309:101\nclick 1", "line 2: click 9309:101: the dialog has no embedded page 9309"},
        {"dialog 9306\ntext 9307:9999 x\nclick 1", "line 2: text 9307:9999 x: Dialog 9307 has no control 9999."},
        {"dialog 9306\ntext 9307:9308:1 x\nclick 1", "line 2: text 9307:9308:1 x: Dialog 9308 has no control 1."},
    };
    for (const Case& c : cases) {
        const ScriptParse parse = ParseScript(c.script);
        ASSERT_EQ(parse.error, "") << c.script;
        CDlgWithPages dialog;
        ScriptRunner runner(parse.actions);
        EXPECT_FALSE(runner.Run([&] { dialog.DoModal(); })) << c.script;
        EXPECT_EQ(runner.Failure(), c.failure) << c.script;
    }
}

// Two copies of one page, as a dialog with a page per tab holds them: the
// first hidden, the second shown.
class CDlgWithPageCopies : public CDialogEx {
public:
    CDlgWithPageCopies() : CDialogEx(kPagesDialog) {}
    CDialogEx m_hidden{kOuterPage};
    CDialogEx m_shown{kOuterPage};
    CString m_strShown;
    CString m_strHidden;

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        // Created first and never shown, so a search that simply took the first page with id 9307
        // would end up in this copy.
        m_hidden.Create(kOuterPage, this);
        m_hidden.MoveWindow(0, 30, 200, 60);
        m_shown.Create(kOuterPage, this);
        m_shown.MoveWindow(0, 30, 200, 60);
        m_shown.ShowWindow(SW_SHOW);
        return TRUE;
    }
    // Reads both copies while their windows exist, so the test can tell which one was typed into.
    void OnOK() override
    {
        m_shown.GetDlgItemText(IDC_NAME, m_strShown);
        m_hidden.GetDlgItemText(IDC_NAME, m_strHidden);
        CDialogEx::OnOK();
    }
};

TEST(ScriptRunner, APageControlIsTheOneOfTheShownCopyOfThePage)
{
    // The "expect" alone would also pass if both lines reached the hidden copy; the two stored
    // texts below rule that out.
    const ScriptParse parse = ParseScript("dialog 9306\ntext 9307:101 shown\nexpect 9307:101 shown\nclick 1");
    ASSERT_EQ(parse.error, "");
    CDlgWithPageCopies dialog;
    ScriptRunner runner(parse.actions);
    EXPECT_TRUE(runner.Run([&] { dialog.DoModal(); })) << runner.Failure();
    EXPECT_EQ(dialog.m_strShown, CString(L"shown"));
    EXPECT_EQ(dialog.m_strHidden, CString(L""));
}

} // namespace
