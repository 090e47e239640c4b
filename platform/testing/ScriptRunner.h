#pragma once
// Carries out a dialog script (ScriptParser.h) while some code runs: every
// modal dialog, message box and context menu that code shows is answered
// from the script, in the script's order, through the modal driver, the
// message-box hook and the menu hook.
//
//   ScriptRunner runner(ParseScript(text).actions);
//   if (!runner.Run([&] { dialog.DoModal(); }))
//       std::fprintf(stderr, "%s\n", runner.Failure().c_str());
//
// The script is one sequence of events. "dialog ID" waits for the next
// dialog and must name it; the actions after it act on that dialog until it
// ends (a dialog one of them opens takes the lines that follow, then its
// owner goes on). "box" answers the next message box, "menu" the context
// menu that the action before it shows. The first thing that differs stops
// the script: a dialog or box it did not announce, a control the dialog
// lacks or a person could not reach, an expectation that fails, a dialog
// still open at the script's end, or a line never reached. From then on
// every dialog is cancelled and every box gets its cautious answer (Cancel,
// No or OK).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ScriptParser.h"

class CDialog;

namespace platform::testing {

class DialogDriver;

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptAction> actions);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs `body` under the script; true when the script ran to its end
    // and everything matched. Dialogs and boxes go through the test hooks
    // while it runs, whether or not the test environment is on.
    bool Run(const std::function<void()>& body);

    bool Failed() const;
    // "line N: SOURCE: what was found"; empty without a failure.
    std::string Failure() const;
    // The script line of the failure (0 when it has none).
    int FailureLine() const;
    // The message box that stopped the script (one it did not announce, or
    // another than announced); null when none did.
    const MessageBoxRecord* StoppingBox() const;
    // The script line after which that box came (the last line taken up
    // when it was shown), where a "box" line answering it would go.
    int StoppingBoxAfter() const;

    // `observer` sees each dialog just before each action on it is carried
    // out (and the action): what a test reads of the dialog at that line.
    void Observe(std::function<void(const ScriptAction& next, DialogDriver& dialog)> observer);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// Carries out one action line on a dialog that is shown now, as a script
// would (a dialog or box it brings goes to the test hooks in place); empty
// when it was carried out, else what stopped it.
std::string PerformScriptLine(CDialog& dialog, const std::string& line);

} // namespace platform::testing
