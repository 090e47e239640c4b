#pragma once
// An explorer of dialogs for tests. Of a shown dialog it lists every
// control, its own and its embedded pages', named as dialog scripts name it
// (ScriptParser.h), with its kind, state and value; it says what the dialog
// shows, so that two openings can be compared; and it gives, for each kind
// of control, the script lines that change it and set it back. Its walk
// opens, from a dialog, every dialog reachable by its navigation items,
// tabs and buttons, and tells each place it found with the script lines
// that reach it.
//
//   Exploration found = ExploreDialogs([&] { OpenTheDesigner(); }, {});
//   for (const ExploredPlace& place : found.places)
//       for (const ExploredControl& control : place.controls)
//           for (const ControlChange& change : ChangesOf(control))
//               ... run place.lines, change.change, change.setBack ...

#include <functional>
#include <string>
#include <vector>

class CDialog;

namespace platform::testing {

enum class ControlKind {
    Static,
    Group,
    Button,
    CheckBox,
    Radio,
    ComboBox,
    ListBox,
    CheckListBox,
    Edit,
    MultiLineEdit,
    RichEdit,
    ListView,
    Tree,
    Tab,
    TabStrip,
    Navigation,
    Spin,
    Date,
    Grid,
    ColorButton,
    Other,
};

// "check box", "multi-line edit", ...
const char* ControlKindName(ControlKind kind);

// A cell of a grid that a person can act on.
struct GridCell {
    enum Kind { Text, List, Check, Button };
    long row = 0; // the grid's own row numbers (row 0 is the header)
    long column = 0;
    Kind kind = Text;
    std::wstring text; // a text or list cell's text, a button's caption
    std::vector<std::wstring> choices;
    bool checked = false;
};

struct ExploredControl {
    // As a script names it: "2004" for the dialog's own control,
    // "2055:2074:2001" for one of an embedded page (the pages outermost
    // first), "IDOK" and "IDCANCEL" for those ids.
    std::string name;
    ControlKind kind = ControlKind::Other;
    bool enabled = false;
    bool visible = false;
    bool readOnly = false;   // an edit (or date) a person cannot type into
    bool digitsOnly = false; // an edit that takes digits only
    bool editable = false;   // a combo box one can type into
    std::wstring text;       // the window text: a caption, an edit's text
    // What "expect" compares for it.
    std::wstring value;
    // The entries of a combo box or list box, the rows of a list view (their
    // shown column), the items of a tree in display order, the tabs of a tab
    // control or strip, the shown items of a navigation strip (by name), the
    // colours of a colour button's palette (RRGGBB, as its value, and
    // "automatic" for its automatic entry).
    std::vector<std::wstring> entries;
    // Per entry, for check-list boxes and list views with check boxes: 1
    // ticked, 0 not.
    std::vector<int> checks;
    int current = -1; // the entry chosen now, -1 for none
    // A radio button's group (the names in template order) and the one
    // ticked now (empty for none).
    std::vector<std::string> group;
    std::string groupChecked;
    // A spin button's range and position (the number its box shows, within
    // the range), and its box as a script names it (empty when it has none)
    // with the text the box shows.
    int lower = 0;
    int upper = 0;
    int position = 0;
    std::string buddy;
    std::wstring buddyText;
    // The grid's cells a person can act on, in its first rows.
    std::vector<GridCell> cells;
    // How many rows the grid has, its header (row 0) with them.
    long rows = 0;
};

// Every control of the dialog and of the pages embedded in it, shown or
// not, in the order of the windows.
std::vector<ExploredControl> ExploreControls(CDialog& dialog);

// What a dialog shows: every visible control with the value a person sees
// in it (a list's rows and ticks, a tree's items, a grid's cells, whether
// it is greyed), push buttons left out.
struct ShownControl {
    std::string name;
    std::wstring value;
};
std::vector<ShownControl> WhatTheDialogShows(CDialog& dialog);
// Where two views of one dialog differ, one line a control:
// `2004: "a" -> "b"`, `2005: shown -> not shown`.
std::vector<std::string> ShownDifferences(const std::vector<ShownControl>& before,
                                          const std::vector<ShownControl>& after);

// A change of one control as script lines ("\n" between lines), and the
// lines that set it back to what it showed (empty when no action of a
// person gives the old value back, as with a radio group that had none
// ticked). A combo box that showed no entry is set back by choosing its
// empty entry, which one that offers none cannot take: the value it showed
// is then one a person cannot choose back.
struct ControlChange {
    std::string what;    // "entry 2 \"下拉框\"", "ticked", "typed \"ab1\""
    std::string change;  // "select 2020 2"
    std::string setBack; // "select 2020 0"
    // A change of what the person looks at (a row, a tab, a navigation
    // item) rather than of a value.
    bool navigation = false;
};
// The changes a person can make to the control: each other entry of a
// combo box, list or tab, a tick, a typed text, a spin's step from the
// number its box shows (set back by typing that number when no step gives
// it back), a grid cell's value, another colour of a colour button's
// palette. None for a hidden, disabled or read-only control, a push
// button or a static.
std::vector<ControlChange> ChangesOf(const ExploredControl& control);

// A value as a script writes it: a word when it is one, else quoted.
std::string ScriptValue(const std::wstring& text);

// A place of a walk: a dialog (opened from the first by the buttons in
// `lines`) showing one page of each of its navigation items and tabs.
struct ExploredPlace {
    // Names the place over documents: the dialogs and the navigation that
    // reach it, without the entries chosen on the way ("2000 > tab 2006 2 >
    // click 2151/5008 > 2004").
    std::string key;
    // The key of the innermost dialog as it opened, before its own
    // navigation: what names the dialog's own controls (not a page's),
    // which are the same at each of its places.
    std::string dialogKey;
    // The caption of the button that opened the innermost dialog (empty for
    // the first dialog): "+" opens a dialog for something to add.
    std::wstring openedBy;
    // The captions of the buttons that opened each dialog above the first,
    // the outermost first (the last is `openedBy`): a dialog opened from
    // one to add something belongs to the thing added too.
    std::vector<std::wstring> openers;
    // Whether the lines choose a value on the way (an entry of a kind box):
    // the place confirmed without a change of its own is then changed.
    bool chosen = false;
    // The script lines, after the first dialog's own "dialog" line, that
    // reach the place from the first dialog as it opened.
    std::vector<std::string> lines;
    // The template ids of the dialogs open there, the first dialog first.
    std::vector<int> dialogs;
    // For each dialog open above the first, innermost first, the line that
    // confirms it (its OK) and the line that leaves it (its Cancel).
    std::vector<std::string> confirm;
    std::vector<std::string> leave;
    // The controls shown at the place.
    std::vector<ExploredControl> controls;
};

struct ExploreOptions {
    // How deep dialogs opened from dialogs are walked.
    int depth = 4;
    // Lists, trees and combo boxes whose entries lead to places of their
    // own (the rows of a list of fields, the kinds of a kind box), by
    // dialog and name, and how many of their entries are tried.
    struct Choice {
        int dialog = 0;
        std::string control;
    };
    std::vector<Choice> choices;
    int entries = 16;
    // Lines the walk plays first in the first dialog, the last of them
    // opening a dialog: the walk then covers that dialog only (one that a
    // value chosen on another page decides).
    std::vector<std::string> start;
    // Buttons never clicked (they end the dialog, or leave the designer):
    // by caption.
    std::vector<std::wstring> skipCaptions = {L"确定", L"取消", L"应用", L"保存", L"查看源码", L"关闭", L"帮助"};
    // How many rows of a grid have their cell buttons pressed.
    long gridRows = 1;
    // Whether a dialog opened after a value was chosen on the way (a kind)
    // is walked again under each value, not once under its key: a control
    // only that kind shows in it is then found.
    bool walkUnderEachChoice = false;
};

struct Exploration {
    std::vector<ExploredPlace> places;
    // What the walk met besides: a button that showed a message box, a
    // dialog opened where no button was pressed.
    std::vector<std::string> notes;
};

// Runs `open`, which shows the first dialog modally, and walks it: its
// places and, from each place, each button (and each grid cell button of
// its first rows) that opens a dialog, to `depth`. Message boxes get a
// careful person's answer, a browser or file dialog none; every dialog is
// left with Cancel, so nothing is saved.
Exploration ExploreDialogs(const std::function<void()>& open, const ExploreOptions& options);

} // namespace platform::testing
