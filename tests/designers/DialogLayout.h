#pragma once
// The layout check of the designers' dialogs (platform/testing/LayoutCheck.h)
// with the allow-list of what is meant (DialogLayout.cpp).

#include <functional>
#include <string>
#include <vector>

class CDialog;
class CWnd;

namespace platform::testing {
class DialogDriver;
}

namespace dialog_layout {

// One line per problem of the dialog as laid out now that the allow-list
// does not hold.
std::vector<std::string> Findings(CWnd& dialog);

// Fails the running test once per finding; `state` says what the dialog
// was showing.
void ExpectWhole(CWnd& dialog, const char* state = "");

// The same for a dialog made from its template alone, without its class:
// only what its code cannot change by showing or hiding controls (texts,
// the client area, group boxes cutting what they hold). A template stacks
// the controls its dialog shows one set at a time, so overlaps and empty
// group boxes are checked where the dialog runs.
void ExpectTemplateWhole(CWnd& dialog);

// Runs the dialog modally; once it shows, `script` brings it into the
// states to check (ExpectWhole in each), then the dialog ends without
// asking anything. Without a script the dialog is checked as it opens.
void ExpectWholeWhileOpen(CDialog& dialog, const std::function<void(platform::testing::DialogDriver&)>& script = {});

} // namespace dialog_layout
