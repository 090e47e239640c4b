// The user scripts of a page: file references in the grid (row r is the
// r-th file reference, whatever inline texts stand between), the inline
// style-sheet and script texts with their file import, and the list on a
// page record through a save and a reload.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FormRoundTrip.h"
#include "designers/module/DlgModuleUserScript.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "designers/module/DlgModuleUserScriptsEdit.h"
#include "designers/module/UserScriptEdits.h"
#include "platform/controls/GridControl.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/FileDialogHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"

using namespace platform::testing;
using DevicesForm::PageItem;

namespace {

namespace fs = std::filesystem;

// Control numbers are unique only within one dialog: 5004 is the CSS button of the list dialog and
// also the import button of the text editor.
enum : int {
    IDC_ADD = 2007,
    IDC_REMOVE = 2173,
    IDC_CSS = 5004,
    IDC_JAVASCRIPT = 5005,
    IDC_GRID = CDlgModuleUserScripts::IDC_GRID,
    IDC_TYPE = 2193,
    IDC_PATH = 2259,
    IDC_TEXT = 2004,
    IDC_IMPORT = 5004,
    IDC_LABEL = 2278,
    IDC_CONFIRM = 5093,
};

const wchar_t* const kOverwriteJs = L"是否要覆盖已经存在的JS脚本内容?\r\n是：覆盖。\r\n否：追加。";

// A list with inline texts before, between and after the file references.
std::vector<PageItem> MixedScripts()
{
    // The file references stand at indexes 1, 3 and 5 and appear as rows 1, 2 and 3. Only a.js has
    // 0 as its last value, m_nUseAppPath, so a test can tell whether an entry kept its own value.
    return {{ScriptInlineCss, L"body{}", 1}, {ScriptJavascriptFile, L"a.js", 0}, {ScriptInlineJavascript, L"x()", 1},
            {ScriptCssFile, L"b.css", 1},    {ScriptInlineCss, L"p{}", 1},       {ScriptJavascriptFile, L"c.js", 1}};
}

// m_strPath holds the path of a file reference but the text itself of an inline entry, so one list
// of strings shows both kinds in order.
std::vector<CString> Paths(const std::vector<PageItem>& scripts)
{
    std::vector<CString> paths;
    for (const PageItem& item : scripts)
        paths.push_back(item.m_strPath);
    return paths;
}

// Refers to the live control, so a reference taken once also shows rows added or removed later in
// the same handler.
CGridControl& Grid(DialogDriver& d)
{
    return *dynamic_cast<CGridControl*>(d.Item(IDC_GRID));
}

// A file in the test's scratch folder, with these bytes.
class ScratchFiles {
public:
    // The process id keeps test programs that run at the same time apart. Within one process the
    // name is the same each time, so only one object may exist at once: its destructor removes the
    // folder.
    ScratchFiles() : m_dir(fs::temp_directory_path() / ("user-scripts-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_dir);
    }
    ~ScratchFiles() { fs::remove_all(m_dir); }
    CString Write(const char* name, const std::string& bytes)
    {
        // The temporary stream closes with the statement, so the content is on disk before the
        // path is returned. Writing the same name again replaces the earlier content.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return CString((m_dir / name).string());
    }
    // A path in a folder that exists, to a name no test writes, so that only the file itself is
    // missing.
    CString Missing() const { return CString((m_dir / "missing.js").string()); }

private:
    fs::path m_dir;
};

} // namespace

TEST(UserScriptEdits, RowsCountFileReferencesOnly)
{
    const std::vector<PageItem> scripts = MixedScripts();
    // Row 0 is the grid's header and row 4 lies past the last reference; both give -1. Row 2 gives
    // index 3 because the inline text at index 2 is not counted.
    const std::pair<long, int> rowToIndex[] = {{0, -1}, {1, 1}, {2, 3}, {3, 5}, {4, -1}};
    for (const auto& [row, index] : rowToIndex)
        EXPECT_EQ(FileEntryIndex(scripts, row), index) << row;

    std::vector<PageItem> removed = MixedScripts();
    // Both ends are included and the rows are those before the call: rows 2 and 3 are b.css and
    // c.js. If rows were counted anew after the first removal, c.js would be missed. Inline texts
    // stay.
    RemoveFileRows(removed, 2, 4); // row 4 shows nothing
    EXPECT_EQ(Paths(removed), (std::vector<CString>{L"body{}", L"a.js", L"x()", L"p{}"}));
    // There are inline style sheets at indexes 0 and 4, and the first one wins. The next line
    // shows -1 for a type that is no longer in the list.
    EXPECT_EQ(FirstScriptOfType(scripts, ScriptInlineCss), 0);
    EXPECT_EQ(FirstScriptOfType(removed, ScriptCssFile), -1);
}

TEST(UserScriptEdits, FileLinesEndInCrLfAndUnreadableFilesSaySo)
{
    ScratchFiles files;
    // A lone LF becomes CRLF, an existing CRLF is not doubled, and a last line without an end gets
    // one. An empty file stays empty instead of becoming one blank line. The third case is UTF-8.
    const struct {
        const char* bytes;
        const wchar_t* text;
    } cases[] = {
        {"a\nb\r\nc", L"a\r\nb\r\nc\r\n"},
        {"a\nb\nc\n", L"a\r\nb\r\nc\r\n"},
        {"\xe6\xa0\xb7\xe5\xbc\x8f\n", L"样式\r\n"},
        {"", L""},
    };
    for (const auto& c : cases) {
        // Filled beforehand so that the empty file has something to replace; an untouched text
        // would fail the comparison.
        CString text = L"before";
        ASSERT_TRUE(ReadScriptFile(files.Write("s.js", c.bytes), text)) << c.bytes;
        EXPECT_EQ(text, CString(c.text)) << c.bytes;
    }
    CString text = L"kept";
    EXPECT_FALSE(ReadScriptFile(files.Missing(), text));
    // A folder is an existing path that cannot be read as a script. Like the missing file it
    // returns false, and the caller's text stays as it was.
    EXPECT_FALSE(ReadScriptFile(CString(fs::temp_directory_path().string()), text));
    EXPECT_EQ(text, CString(L"kept"));
}

// GoogleTest makes a new fixture object for each test, so expected dialogs and answers do not
// carry over. The member files answers file dialogs, while scratch is the folder on disk.
class UserScriptsDialogs : public ::testing::Test {
protected:
    ModalDriver driver;
    MessageBoxHook boxes;
    FileDialogHook files;
    ScratchFiles scratch;
};

TEST_F(UserScriptsDialogs, GridShowsFileReferencesAndEditsTheOneEachRowShows)
{
    CDlgModuleUserScripts dialog(nullptr);
    // The dialog works on its own member list, filled before DoModal and read back afterwards.
    dialog.m_vecScripts = MixedScripts();
    driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [&](DialogDriver& d) {
        CGridControl& grid = Grid(d);
        // One header row and three file references; the three inline texts of the six entries have
        // no row.
        ASSERT_EQ(grid.GetRowCount(), 4);
        EXPECT_EQ(grid.GetCellText(0, 1), CString(L"文件类型"));
        for (long row = 1; row <= 3; ++row) {
            EXPECT_EQ(grid.GetCellText(row, 0), CString(std::to_wstring(row)));
            // The path cell cannot be typed into. A reference is changed through the button in
            // column 2, which opens the dialog for one script.
            EXPECT_TRUE(grid.GetCellFlags(row, 1) & GRID_CELL_READONLY);
        }
        EXPECT_EQ(grid.GetCellText(2, 1), CString(L"b.css"));

        // Row 2 is the second file reference, not the second entry.
        driver.Expect(DialogId(CDlgModuleUserScript::IDD), [](DialogDriver& s) {
            EXPECT_EQ(s.Text(IDC_PATH), CString(L"b.css"));
            EXPECT_EQ(s.Text(IDC_TYPE), CString(L"CSS"));
            s.SetText(IDC_PATH, L"");
            // The empty path is refused and the dialog stays open, which is why the handler can go
            // on to enter a path and press OK again.
            s.Click(IDOK);
            s.SetText(IDC_PATH, L"lib/b.js");
            s.SelectText(IDC_TYPE, L"JS");
            s.Click(IDOK);
        });
        boxes.Expect(L"文件路径不能为空！", IDOK);
        // Returns only after the inner dialog has closed, so its handler and the message must both
        // be registered before this line.
        PressGridButton(d, IDC_GRID, 2, 2);
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
        EXPECT_EQ(grid.GetCellText(2, 1), CString(L"lib/b.js"));
        // The button must be back in its released state once the dialog it opened is gone.
        EXPECT_FALSE(grid.GetCellButtonState(2, 2));

        // "+" appends a new reference with the type chosen (CSS first).
        driver.Expect(DialogId(CDlgModuleUserScript::IDD), [](DialogDriver& s) {
            EXPECT_EQ(s.Text(IDC_TYPE), CString(L"CSS"));
            s.SetText(IDC_PATH, L"new.css");
            s.Click(IDOK);
        });
        d.Click(IDC_ADD);
        EXPECT_EQ(grid.GetRowCount(), 5);
        EXPECT_EQ(grid.GetCellText(4, 1), CString(L"new.css"));

        // The new entry goes to the very end of the list, and it gets 1 here although the handler
        // never sets it.
        EXPECT_EQ(dialog.m_vecScripts.back().m_nUseAppPath, 1);

        // "-" removes the references the selected rows show, once confirmed.
        grid.SetSelectedRange(3, 0, 4, 2);
        boxes.Expect(L"确定要删除选择的行吗？", IDNO);
        d.Click(IDC_REMOVE);
        EXPECT_EQ(grid.GetRowCount(), 5);
        boxes.Expect(L"确定要删除选择的行吗？", IDYES);
        // The selection has survived the refusal, so the same two rows go now: row 3 is c.js and
        // row 4 is new.css, at indexes 5 and 6 of the list.
        d.Click(IDC_REMOVE);
        ASSERT_EQ(grid.GetRowCount(), 3);
        EXPECT_EQ(grid.GetCellText(1, 1), CString(L"a.js"));
        EXPECT_EQ(grid.GetCellText(2, 1), CString(L"lib/b.js"));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::vector<PageItem>& scripts = dialog.m_vecScripts;
    EXPECT_EQ(Paths(scripts), (std::vector<CString>{L"body{}", L"a.js", L"x()", L"lib/b.js", L"p{}"}));
    // The untouched a.js keeps its 0. The edited reference keeps its index 3 and takes the new
    // type along with the new path.
    EXPECT_EQ(scripts[1].m_nUseAppPath, 0);
    EXPECT_EQ(scripts[3].m_nType, ScriptJavascriptFile);
}

TEST_F(UserScriptsDialogs, InlineTextsEditTheFirstOfTheirTypeOrAddOne)
{
    CDlgModuleUserScripts dialog(nullptr);
    // Two inline style sheets with different last values show that only the first is edited and
    // that it keeps its 0.
    dialog.m_vecScripts = {{ScriptInlineCss, L"body{}", 0}, {ScriptCssFile, L"b.css", 1}, {ScriptInlineCss, L"p{}", 1}};
    driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [&](DialogDriver& d) {
        driver.Expect(DialogId(CDlgModuleUserScriptsEdit::IDD), [](DialogDriver& e) {
            EXPECT_EQ(e.Caption(), CString(L"CSS样式定义"));
            EXPECT_EQ(e.Text(IDC_LABEL), CString(L"CSS样式内容："));
            EXPECT_EQ(e.Text(IDC_TEXT), CString(L"body{}"));
            e.SetText(IDC_TEXT, L"h1{}");
            e.Click(IDC_CONFIRM);
        });
        d.Click(IDC_CSS);
        // The editor opens twice for the script: the empty string stands for the round that is
        // cancelled, the other text for the one that is confirmed.
        for (const wchar_t* text : {L"", L"go()"}) {
            driver.Expect(DialogId(CDlgModuleUserScriptsEdit::IDD), [text](DialogDriver& e) {
                EXPECT_EQ(e.Caption(), CString(L"JS脚本定义"));
                EXPECT_EQ(e.Text(IDC_LABEL), CString(L"JS脚本内容："));
                // Empty in the second round too, so the text typed before Cancel was not stored.
                EXPECT_EQ(e.Text(IDC_TEXT), CString());
                if (!*text) {
                    e.SetText(IDC_TEXT, L"dropped()");
                    e.Click(IDCANCEL);
                    return;
                }
                e.SetText(IDC_TEXT, text);
                e.Focus(IDC_TEXT);
                e.PressKey('A', true);
                int start = -1;
                int end = -1;
                dynamic_cast<CEdit*>(e.Item(IDC_TEXT))->GetSel(start, end);
                // The key press has selected the whole text: go() has four characters, so the
                // selection runs from 0 to 4.
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, 4);
                e.Click(IDC_CONFIRM);
            });
            d.Click(IDC_JAVASCRIPT);
        }
        // The header and b.css. The inline script just added changes the list but not the grid.
        EXPECT_EQ(Grid(d).GetRowCount(), 2);
        d.Click(IDCANCEL);
    });
    // The list is the caller's to copy back: it holds the edits also after
    // Cancel, and a caller that copies only on OK keeps its page as it was.
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    std::vector<PageItem> page = {{ScriptCssFile, L"kept.css", 1}};
    driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [](DialogDriver& d) {
        d.Click(IDC_ADD);
        d.Click(IDCANCEL);
    });
    // Registered before Edit starts, like the handler above. The list dialog opens first, and its
    // add button then opens this one.
    driver.Expect(DialogId(CDlgModuleUserScript::IDD), [](DialogDriver& s) {
        s.SetText(IDC_PATH, L"new.js");
        s.Click(IDOK);
    });
    DevicesForm::CDevicesForm form;
    // Edit returns false after Cancel and leaves the caller's page alone, so the added new.js is
    // dropped.
    EXPECT_FALSE(CDlgModuleUserScripts::Edit(nullptr, &form, page));
    EXPECT_EQ(Paths(page), std::vector<CString>{L"kept.css"});
    const std::vector<PageItem>& scripts = dialog.m_vecScripts;
    // The edited style sheet stays in first place, while the script, which had no entry of its
    // type, is appended with 1 as its last value.
    EXPECT_EQ(Paths(scripts), (std::vector<CString>{L"h1{}", L"b.css", L"p{}", L"go()"}));
    EXPECT_EQ(scripts[0].m_nUseAppPath, 0);
    EXPECT_EQ(scripts[3].m_nType, ScriptInlineJavascript);
    EXPECT_EQ(scripts[3].m_nUseAppPath, 1);
}

TEST_F(UserScriptsDialogs, AnInlineTextConfirmedEmptyOnAPageWithoutOneAddsNothing)
{
    CDlgModuleUserScripts dialog(nullptr);
    dialog.m_vecScripts = {{ScriptCssFile, L"b.css", 1}};
    driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [&](DialogDriver& d) {
        for (int button : {IDC_CSS, IDC_JAVASCRIPT}) {
            driver.Expect(DialogId(CDlgModuleUserScriptsEdit::IDD), [](DialogDriver& e) {
                // Typed and set back, then confirmed.
                e.SetText(IDC_TEXT, L"x");
                // The text has been changed and is empty again. Whether an entry is added must
                // depend on the final text, not on the fact that something was typed.
                e.SetText(IDC_TEXT, L"");
                e.Click(IDC_CONFIRM);
            });
            d.Click(button);
        }
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Paths(dialog.m_vecScripts), std::vector<CString>{L"b.css"});
}

TEST_F(UserScriptsDialogs, ImportReplacesAppendsOrKeepsAsAnswered)
{
    // The last line has no line end, so the results below also show the one that reading adds.
    const CString file = scratch.Write("lib.js", "a\nb\nc");
    // Yes replaces the text, no puts the import after it on a new line, and cancel keeps it. An
    // empty text has nothing to lose, so no question is asked.
    const struct {
        const wchar_t* before;
        int answer; // 0: no question
        const wchar_t* after;
    } cases[] = {
        {L"old", IDYES, L"a\r\nb\r\nc\r\n"},
        {L"old", IDNO, L"old\r\na\r\nb\r\nc\r\n"},
        {L"old", IDCANCEL, L"old"},
        {L"", 0, L"a\r\nb\r\nc\r\n"},
    };
    for (const auto& c : cases) {
        CDlgModuleUserScriptsEdit editor;
        editor.m_Entry = {ScriptInlineJavascript, c.before, 0};
        // The chosen file and the answer are set up first, because both dialogs open while the
        // import button's click is still running.
        files.Choose(file);
        if (c.answer)
            boxes.Expect(kOverwriteJs, c.answer);
        driver.Expect(DialogId(CDlgModuleUserScriptsEdit::IDD), [&](DialogDriver& e) {
            e.Click(IDC_IMPORT);
            // The import goes into the text control first; m_Entry receives it on confirming, as
            // checked after DoModal.
            EXPECT_EQ(e.Text(IDC_TEXT), CString(c.after));
            e.Click(IDC_CONFIRM);
        });
        ASSERT_EQ(editor.DoModal(), IDOK);
        EXPECT_EQ(editor.m_Entry.m_strPath, CString(c.after)) << c.answer;
        EXPECT_EQ(editor.m_Entry.m_nUseAppPath, 0);
    }
    // The hook keeps a record of the file dialogs, and the last one belongs to the last case. The
    // mode was not set in this test, and js is the extension offered.
    EXPECT_EQ(files.Dialogs().back().defaultExtension, CString(L"js"));
    EXPECT_EQ(files.Dialogs().back().filter, CString(L"JavaScrip文件 (*.js)|*.js|所有文件 (*.*)|*.*||"));
}

TEST_F(UserScriptsDialogs, AnUnreadableFileLeavesTheTextAlone)
{
    CDlgModuleUserScriptsEdit editor;
    // The mode is set along with the entry's type; in this test the file dialog must offer css as
    // its extension.
    editor.m_nMode = CDlgModuleUserScriptsEdit::ModeCss;
    editor.m_Entry = {ScriptInlineCss, L"p{}", 1};
    files.Choose(scratch.Missing());
    // Answers the box without naming its text, since only a part of the message is looked for
    // below.
    boxes.Answer(IDOK);
    driver.Expect(DialogId(CDlgModuleUserScriptsEdit::IDD), [&](DialogDriver& e) {
        e.Click(IDC_IMPORT);
        EXPECT_EQ(e.Text(IDC_TEXT), CString(L"p{}"));
        e.Click(IDC_CONFIRM);
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    // Exactly one box: the text is not empty, so a question about overwriting would have made a
    // second. The file must therefore be read before anything is asked.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.Find(L"无法读取文件"), -1);
    EXPECT_EQ(editor.m_Entry.m_strPath, CString(L"p{}"));
    EXPECT_EQ(files.Dialogs().back().defaultExtension, CString(L"css"));
}

TEST_F(UserScriptsDialogs, ScriptsOfAPageSurviveSaveAndReload)
{
    module_testing::FormRoundTrip trip;
    ASSERT_TRUE(trip.LoadMasterDetail());
    // A reference into the form, so what Edit copies back is what SaveAndReload writes.
    DevicesForm::CPageList& page = *trip.form.m_MainTable.m_PcList;
    driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [&](DialogDriver& d) {
        driver.Expect(DialogId(CDlgModuleUserScript::IDD), [](DialogDriver& s) {
            s.SelectText(IDC_TYPE, L"JS");
            s.SetText(IDC_PATH, L"js/list.js");
            s.Click(IDOK);
        });
        d.Click(IDC_ADD);
        driver.Expect(DialogId(CDlgModuleUserScriptsEdit::IDD), [](DialogDriver& e) {
            e.SetText(IDC_TEXT, L".list{color:red}");
            e.Click(IDC_CONFIRM);
        });
        d.Click(IDC_CSS);
        d.Click(IDOK);
    });
    // Edit returns true after OK and has then put the dialog's list into the page.
    ASSERT_TRUE(CDlgModuleUserScripts::Edit(nullptr, &trip.form, page.m_vecScripts));

    ASSERT_TRUE(trip.SaveAndReload());
    const std::vector<PageItem>& reloaded = trip.reloaded.m_MainTable.m_PcList->m_vecScripts;
    // Exactly the two entries made here, which also requires that the loaded page had none before.
    // They must come back in the order they were added, the reference first.
    ASSERT_EQ(reloaded.size(), 2u) << trip.saved;
    EXPECT_EQ(reloaded[0].m_nType, ScriptJavascriptFile);
    EXPECT_EQ(reloaded[0].m_strPath, CString(L"js/list.js"));
    EXPECT_EQ(reloaded[1].m_nType, ScriptInlineCss);
    EXPECT_EQ(reloaded[1].m_strPath, CString(L".list{color:red}"));
}
