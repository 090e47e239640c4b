// Reading dialog scripts: actions, values, escapes and the errors a script
// author sees, without any window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/ModalDriver.h"
#include "platform/testing/ScriptParser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinTypes.h"

using platform::testing::ParseScript;
using platform::testing::ScriptAction;
using platform::testing::ScriptParse;
using platform::testing::ScriptVerb;

namespace {

// Feeds script text to ParseScript and compares the fields of the resulting actions, or the error
// and its line. The actions share a few general fields, so one field means different things by
// verb: row can be a row, a tick state, an arrow or a colour, and -1 stands for a value not given.
// This helper serves the tests of single lines; on a failed parse it records the failure and hands
// back a default action, so the caller's checks still run. Tests of several lines or of errors
// call ParseScript directly.
ScriptAction One(const std::string& line)
{
    ScriptParse parse = ParseScript(line);
    EXPECT_EQ(parse.error, "") << line;
    EXPECT_EQ(parse.actions.size(), 1u) << line;
    return parse.actions.empty() ? ScriptAction() : parse.actions.front();
}

TEST(ScriptParser, KeepsLineNumbersAndSkipsCommentsAndBlankLines)
{
    const ScriptParse parse = ParseScript("# the code view\n"
                                          "\n"
                                          "dialog 2081\r\n"
                                          "   # indented comment\n"
                                          "  click IDOK  \n"
                                          "close");
    ASSERT_EQ(parse.error, "");
    ASSERT_EQ(parse.actions.size(), 3u);
    EXPECT_EQ(parse.actions[0].verb, ScriptVerb::Dialog);
    EXPECT_EQ(parse.actions[0].id, 2081);
    EXPECT_EQ(parse.actions[0].line, 3);
    // The kept source has lost its carriage return; the same trimming applies to the blanks around
    // "click IDOK".
    EXPECT_EQ(parse.actions[0].source, "dialog 2081");
    EXPECT_EQ(parse.actions[1].verb, ScriptVerb::Click);
    EXPECT_EQ(parse.actions[1].id, IDOK);
    EXPECT_EQ(parse.actions[1].line, 5);
    EXPECT_EQ(parse.actions[2].verb, ScriptVerb::Close);
    EXPECT_EQ(parse.actions[2].line, 6);
}

TEST(ScriptParser, QuotedValuesTakeEscapesAndChineseText)
{
    EXPECT_EQ(One(R"(text 2276 "<a>\n  <b x=\"1\"/>\t\\</a>")").text, L"<a>\n  <b x=\"1\"/>\t\\</a>");
    EXPECT_EQ(One("text 1001 订单明细").text, L"订单明细");
    EXPECT_EQ(One("text 1001 \"客户 名称\"").text, L"客户 名称");
    EXPECT_EQ(One("text 1001 \"\"").text, L"");
    // Unquoted words are taken as written.
    EXPECT_EQ(One(R"(text 1001 a\nb)").text, L"a\\nb");
    // A "#" inside a line is a value, not a comment.
    EXPECT_EQ(One("expect 1001 #1").text, L"#1");
    // A byte-order mark before the first line is no part of it.
    EXPECT_EQ(One("\xEF\xBB\xBF"
                  "close")
                  .verb,
              ScriptVerb::Close);
}

TEST(ScriptParser, ReadsEachActionsValues)
{
    // For check, the last number is the state and is kept in row. Numbers before it pick a list
    // row (item) or a grid cell (item and itemColumn), so "check 9179 1 3 1" ticks row 1, column
    // 3.
    ScriptAction check = One("check 1003 1");
    EXPECT_EQ(check.verb, ScriptVerb::Check);
    EXPECT_EQ(check.row, 1);
    EXPECT_EQ(check.item, -1);
    ScriptAction listRow = One("check 2005 2 0");
    EXPECT_EQ(listRow.item, 2);
    EXPECT_EQ(listRow.itemColumn, -1);
    EXPECT_EQ(listRow.row, 0);
    ScriptAction gridCell = One("check 9179 1 3 1");
    EXPECT_EQ(gridCell.item, 1);
    EXPECT_EQ(gridCell.itemColumn, 3);
    EXPECT_EQ(gridCell.row, 1);

    // No cell was named, so the click is meant for the control itself.
    EXPECT_EQ(One("click 2007").row, -1);
    ScriptAction cellButton = One("click 9179 1 2");
    EXPECT_EQ(cellButton.row, 1);
    EXPECT_EQ(cellButton.column, 2);

    // The quotes decide: a bare 2 is an index, while "2" in quotes is the text of an entry. A bare
    // word that is no number is also taken as text.
    ScriptAction byIndex = One("select 1004 2");
    EXPECT_FALSE(byIndex.byText);
    EXPECT_EQ(byIndex.row, 2);
    ScriptAction byText = One("select 1004 \"2\"");
    EXPECT_TRUE(byText.byText);
    EXPECT_EQ(byText.text, L"2");
    EXPECT_TRUE(One("select 1004 日期").byText);

    // The modifier becomes a flag and the letter its upper-case key code, so "a" is compared with
    // 'A'.
    ScriptAction key = One("key 2276 ctrl+a");
    EXPECT_TRUE(key.control);
    EXPECT_EQ(key.key, static_cast<unsigned>('A'));
    EXPECT_EQ(One("key 2276 enter").key, VK_RETURN);
    // Key names are accepted in any case, as "Escape" shows beside "enter".
    EXPECT_EQ(One("key 2276 Escape").key, VK_ESCAPE);
    EXPECT_EQ(One("key 2276 up").key, VK_UP);
    EXPECT_EQ(One("key 2276 down").key, VK_DOWN);

    ScriptAction cell = One("cell 9179 2 3 \"金额 (元)\"");
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.column, 3);
    EXPECT_EQ(cell.text, L"金额 (元)");

    // The slash stays in the text; the parser does not split the path.
    ScriptAction path = One("row 1010 \"连接/表\"");
    EXPECT_TRUE(path.byText);
    EXPECT_EQ(path.text, L"连接/表");
    EXPECT_EQ(One("rclick 1010 3").row, 3);
    EXPECT_EQ(One("tab 2006 1").row, 1);
    EXPECT_TRUE(One("tab 2006 高级设置").byText);
    EXPECT_EQ(One("dblclick 1010").row, -1);

    EXPECT_EQ(One("menu 32771").id, 32771);
    EXPECT_TRUE(One("menu \"删除\"").byText);
    // "none" is a word of its own: the id is 0 and byText stays false, unlike a menu entry given
    // by its caption.
    EXPECT_EQ(One("menu none").id, 0);
    EXPECT_FALSE(One("menu none").byText);

    // One value after the id is about the whole control, while two numbers before the value name a
    // cell.
    ScriptAction plain = One("expect 1001 订单");
    EXPECT_EQ(plain.row, -1);
    ScriptAction inCell = One("expect 9179 1 2 \"\"");
    EXPECT_EQ(inCell.row, 1);
    EXPECT_EQ(inCell.column, 2);
    EXPECT_EQ(inCell.text, L"");

    // The arrow is kept in row, 1 for up and 0 for down.
    ScriptAction up = One("spin 2015 up");
    EXPECT_EQ(up.verb, ScriptVerb::Spin);
    EXPECT_EQ(up.row, 1);
    EXPECT_EQ(One("spin 2055:2015 Down").row, 0);

    ScriptAction colour = One("colour 2130 FF8000");
    EXPECT_EQ(colour.verb, ScriptVerb::Colour);
    // The script writes red first, but a COLORREF holds red in its lowest byte, so FF8000 has to
    // become 0x000080FF. A parser that only read the hexadecimal number would fail here.
    EXPECT_EQ(static_cast<COLORREF>(colour.row), RGB(0xFF, 0x80, 0x00));
    EXPECT_TRUE(One("colour 2130 automatic").byText);

    ScriptAction picture = One("screenshot \"/tmp/x/a b.png\"");
    EXPECT_EQ(picture.verb, ScriptVerb::Screenshot);
    EXPECT_EQ(picture.text, L"/tmp/x/a b.png");
}

TEST(ScriptParser, APageControlNamesThePageAndTheControl)
{
    // The slash form packs both numbers into one id, the page in the upper 16 bits: 2134 * 65536 +
    // 5007 = 139858831. The colon form tested further down keeps the pages in a list of their own.
    const ScriptAction action = One("click 2134/5007");
    EXPECT_EQ(action.id, platform::testing::PageControlId(2134, 5007));
    EXPECT_EQ(action.id >> 16, 2134);
    EXPECT_EQ(action.id & 0xFFFF, 5007);
}

TEST(ScriptParser, BoxTakesTextAnswerAndOptionallyCaptionAndIcon)
{
    ScriptAction plain = One("box \"是否保存已修改的内容？\" yes");
    EXPECT_EQ(plain.text, L"是否保存已修改的内容？");
    EXPECT_EQ(plain.answer, IDYES);
    // The flags tell a part that was left out from one given as empty or "none", so a script can
    // ask for no icon or not mention it.
    EXPECT_FALSE(plain.hasCaption);
    EXPECT_FALSE(plain.hasIcon);

    ScriptAction full = One("box \"第一行\\n第二行\" Cancel \"提示\" warning");
    EXPECT_EQ(full.text, L"第一行\n第二行");
    EXPECT_EQ(full.answer, IDCANCEL);
    EXPECT_TRUE(full.hasCaption);
    EXPECT_EQ(full.caption, L"提示");
    EXPECT_TRUE(full.hasIcon);
    EXPECT_EQ(full.icon, MB_ICONWARNING);
    // Here the icon is given, and "none" stands for the value 0.
    EXPECT_EQ(One("box 完成 ok \"\" none").icon, 0u);
}

TEST(ScriptParser, ReportsTheFirstBadLineAndKeepsNoActions)
{
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // The first case has a good line before the bad one and must still end without actions. The id
    // 99999999999 is all digits but does not fit a 32-bit int, so it gets the same message as
    // "abc". Where blank lines come first, they are counted.
    const Case cases[] = {
        {"dialog 2081\nclik 1", 2, "line 2: unknown action \"clik\""},
        {"dialog", 1, "line 1: dialog needs a dialog template id"},
        {"dialog abc", 1, "line 1: dialog: a dialog template id must be a number, not \"abc\""},
        {"dialog 99999999999", 1, "line 1: dialog: a dialog template id must be a number, not \"99999999999\""},
        {"click ok", 1, "line 1: click: the control id must be a number, not \"ok\""},
        {"click 2001:x", 1, "line 1: click: the control id must be a number or PAGE:CONTROL, not \"2001:x\""},
        {"click 2001:", 1, "line 1: click: the control id must be a number or PAGE:CONTROL, not \"2001:\""},
        {"text 1001 two words", 1, "line 1: text: unexpected \"words\" (quote a value that holds blanks)"},
        {"text 1001 \"open", 1, "line 1: a quoted value has no closing quote"},
        {"text 1001 \"a\\qb\"", 1, "line 1: unknown escape \\q (use \\n, \\r, \\t, \\\" or \\\\)"},
        {"text 1001 \"a\"b", 1, "line 1: a quoted value must be followed by a blank"},
        {"check 1003 2", 1, "line 1: check: the state must be 0 or 1"},
        {"check 2005 1 2", 1, "line 1: check: the state must be 0 or 1"},
        {"click 9179 1", 1, "line 1: click needs a column"},
        {"\n\nbox \"保存成功。\" maybe", 3, "line 3: box: the answer must be ok, cancel, yes or no, not \"maybe\""},
        {"box \"x\" ok \"t\" loud", 1,
         "line 1: box: the icon must be none, error, warning, information or question, not \"loud\""},
        {"key 1001 ctrl+pagedown", 1, nullptr},
        {"cell 9179 1 \"x\"", 1, "line 1: cell: a column must be a number, not \"x\""},
        {"close now", 1, "line 1: close: unexpected \"now\" (quote a value that holds blanks)"},
        {"click 2134/x", 1, "line 1: click: a page control must be PAGE/ID, not \"2134/x\""},
        {"click 0/5007", 1, "line 1: click: a page control must be PAGE/ID, not \"0/5007\""},
        {"spin 2015 left", 1, "line 1: spin: the arrow must be up or down, not \"left\""},
        {"spin 2015", 1, "line 1: spin needs up or down"},
        {"colour 2130 red", 1,
         "line 1: colour: the colour must be six hexadecimal digits RRGGBB or automatic, not \"red\""},
    };
    for (const Case& c : cases) {
        const ScriptParse parse = ParseScript(c.text);
        EXPECT_EQ(parse.errorLine, c.line) << c.text;
        EXPECT_TRUE(parse.actions.empty()) << c.text;
        // A null message marks the case whose error goes on after the quoted key; rfind with
        // position 0 compares only its beginning.
        if (c.message)
            EXPECT_EQ(parse.error, c.message) << c.text;
        else
            EXPECT_EQ(parse.error.rfind("line 1: unknown key \"ctrl+pagedown\"", 0), 0u) << parse.error;
    }
}

TEST(ScriptParser, ReadsControlsOfEmbeddedPages)
{
    const ScriptParse parse = ParseScript("text 2001:2004 cust_id\nexpect 2001:3001:7 x\nclick 2010");
    ASSERT_EQ(parse.error, "");
    ASSERT_EQ(parse.actions.size(), 3u);
    // The last number is the control and those before it are the pages, in the order written:
    // "2001:3001:7" gives pages 2001 and 3001 and id 7.
    EXPECT_EQ(parse.actions[0].pages, std::vector<int>{2001});
    EXPECT_EQ(parse.actions[0].id, 2004);
    EXPECT_EQ(parse.actions[0].text, L"cust_id");
    EXPECT_EQ(parse.actions[1].pages, (std::vector<int>{2001, 3001}));
    EXPECT_EQ(parse.actions[1].id, 7);
    // The name is put together again from pages and id, and has to match what the script said.
    EXPECT_EQ(platform::testing::ScriptControlName(parse.actions[1]), "2001:3001:7");
    EXPECT_TRUE(parse.actions[2].pages.empty());
    EXPECT_EQ(platform::testing::ScriptControlName(parse.actions[2]), "2010");
}

TEST(ScriptParser, EmptyScriptHasNoActions)
{
    // No text is a valid script that does nothing, not an error.
    const ScriptParse parse = ParseScript("");
    EXPECT_EQ(parse.error, "");
    EXPECT_TRUE(parse.actions.empty());
}

} // namespace
