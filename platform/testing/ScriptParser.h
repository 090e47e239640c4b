#pragma once
// The text of a dialog script: one action a line, read into a list of
// actions that keep their line numbers (ScriptRunner carries them out).
//
//   dialog 2081
//   text 2276 "<Orvex>\n</Orvex>"
//   click 1
//   box "保存成功。" ok
//
// Values are single words or double-quoted strings; quoted strings take
// the escapes \n, \r, \t, \" and \\. Text is UTF-8. Blank lines and lines
// whose first character other than a blank is "#" are skipped. A control
// is its numeric id (IDOK and IDCANCEL may be written so); PAGE:CONTROL
// names the control of an embedded page (a child dialog, such as a tab
// page) whose template id is PAGE, at any depth, and PAGE:PAGE:CONTROL one
// on a page inside a page.

#include <string>
#include <vector>

namespace platform::testing {

enum class ScriptVerb {
    Dialog,      // dialog ID
    Text,        // text CONTROL VALUE
    Check,       // check CONTROL [ROW [COL]] 0|1
    Select,      // select CONTROL INDEX|"TEXT"
    Click,       // click CONTROL [ROW COL]
    DoubleClick, // dblclick CONTROL [ROW]
    RightClick,  // rclick CONTROL [ROW]
    Key,         // key CONTROL [ctrl+]KEY
    Focus,       // focus CONTROL
    Row,         // row CONTROL INDEX|"PATH"
    Tab,         // tab CONTROL INDEX|"TEXT"
    Cell,        // cell CONTROL ROW COL VALUE
    Menu,        // menu COMMAND|"TEXT"|none
    Close,       // close
    Box,         // box "TEXT" ANSWER ["CAPTION" [ICON]]
    Expect,      // expect CONTROL [ROW COL] VALUE
    Screenshot,  // screenshot FILE.png
    Spin,        // spin CONTROL up|down
    Colour,      // colour CONTROL RRGGBB|automatic
};

struct ScriptAction {
    ScriptVerb verb = ScriptVerb::Close;
    int line = 0;       // 1-based line of the script
    std::string source; // the line as written, without its end
    int id = 0;         // dialog template id, control id or menu command
    // The control's embedded pages by template id, outermost first; empty
    // for a control of the dialog itself.
    std::vector<int> pages;
    int row = -1; // row/index (-1: none given)
    int column = -1;
    // check: the list view row, or the grid row and column, of a check box
    // in a list (-1: a check box control).
    int item = -1;
    int itemColumn = -1;
    bool byText = false;  // select/row/menu by text rather than number
    bool control = false; // key: ctrl held
    unsigned key = 0;     // key: virtual key code
    int answer = 0;       // box: IDOK, IDCANCEL, IDYES, IDNO
    bool hasCaption = false;
    bool hasIcon = false;
    unsigned icon = 0;    // box: MB_ICON... (0: none)
    std::wstring text;    // the value, box text, entry text, path or file
    std::wstring caption; // box caption
};

struct ScriptParse {
    std::vector<ScriptAction> actions;
    // Empty when the whole text was read; else "line N: what is wrong".
    std::string error;
    int errorLine = 0;
};

// Reads a script. The first line that cannot be read stops it.
ScriptParse ParseScript(const std::string& text);

// A control as scripts write it: "2004", "2001:2004".
std::string ScriptControlName(const ScriptAction& action);

// The verb's word as scripts write it.
const char* ScriptVerbName(ScriptVerb verb);

} // namespace platform::testing
