#pragma once
// What the user-script dialogs do to a page's script list, apart from their
// windows. The list mixes file references (JavaScript 0, CSS 1), shown one
// per grid row, with inline texts (JavaScript 2, CSS 3), which have no row:
// row r shows the r-th file reference of the list.

#include <vector>

#include "model/Page.h"

// Script types of a page's script list.
enum ScriptType : int {
    ScriptJavascriptFile = 0,
    ScriptCssFile = 1,
    ScriptInlineJavascript = 2,
    ScriptInlineCss = 3,
};

bool IsScriptFile(const DevicesForm::PageItem& entry);

// The index in the list of the file reference that grid row `row` (from 1)
// shows; -1 when there is none.
int FileEntryIndex(const std::vector<DevicesForm::PageItem>& scripts, long row);

// Removes the file references that grid rows `firstRow` to `lastRow` show,
// from the last up to the first; rows past the references are ignored.
void RemoveFileRows(std::vector<DevicesForm::PageItem>& scripts, long firstRow, long lastRow);

// The index of the first entry of the type; -1 when there is none.
int FirstScriptOfType(const std::vector<DevicesForm::PageItem>& scripts, int type);

// Reads a script file as text: each line (up to "\n", without a "\r" before
// it) followed by "\r\n", the bytes taken as UTF-8. False when the file
// cannot be opened or read; `text` is then left alone.
bool ReadScriptFile(const CString& path, CString& text);

// How an imported text meets what the editor holds.
enum class ImportAnswer { Replace, Append, Keep };

// The editor's text after importing `imported`: replaced, appended after a
// line break, or kept.
CString MergeImportedScript(const CString& current, const CString& imported, ImportAnswer answer);
