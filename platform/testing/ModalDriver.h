#pragma once
// Test hooks for dialogs. Under test (InitTestEnvironment) no modal dialog
// waits for a person: a test says beforehand what to do with each dialog
// that will open, by its template id:
//
//   platform::testing::ModalDriver driver;
//   driver.Expect(DialogId(2081), [](platform::testing::DialogDriver& d) {
//       d.SetText(2276, L"<a/>");
//       d.Click(IDOK);
//   });
//   dialog.DoModal();
//
// A script runs once the dialog is initialised, shown, and its pending
// timers have fired once (the one-shot timers a dialog sets in
// OnInitDialog); a dialog that ends in those timers needs no script. The
// script acts through the same paths as a person's input. A dialog that
// opens without a script, or is still open when its script ends, fails the
// test with its id and is ended with IDCANCEL, so a test never hangs.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"
#include "platform/ui/WinTypes.h"

class CDialog;
class CWnd;

namespace platform::testing {

// The id of control `id` of the shown page made from template `page`, for a
// control whose id the dialog itself also has; DialogDriver takes it
// wherever it takes a control id.
constexpr int PageControlId(int page, int id)
{
    return (page << 16) | id;
}

// What a script does with its dialog, by control id.
class DialogDriver {
public:
    explicit DialogDriver(CDialog& dialog) : m_dialog(dialog) {}

    CDialog& Dialog() { return m_dialog; }
    // A driver of the embedded page (a child dialog, such as a tab page)
    // with this template id, at any depth below the dialog; fails the test
    // and drives the dialog itself when there is none.
    DialogDriver Page(int templateId);
    // The control; fails the test when the dialog has none with the id. A
    // control of a child page shown in the dialog counts as the dialog's
    // (the dialog's own control first where an id repeats; PageControlId
    // names the page).
    CWnd* Item(int id);

    // Acting on a disabled or hidden control fails the test, as a person
    // could not do it.
    //
    // Types a text into an edit (or an editable combo): focus, select all,
    // type. "\r\n" and "\n" press Return.
    void SetText(int id, const wchar_t* text);
    // Types a text at the caret of an edit of any kind: focus, then a key a
    // character (one outside the basic plane included). An empty text
    // presses Delete.
    void TypeText(int id, const wchar_t* text);
    // Clicks a button (a check box or radio button toggles as clicked).
    void Click(int id);
    // Clicks a check box when its state differs.
    void SetCheck(int id, bool checked);
    // Chooses an entry of a combo box or list box as a person would.
    void Select(int id, int index);
    // Chooses the entry with exactly this text; fails when there is none.
    void SelectText(int id, const wchar_t* text);
    // Toggles the check box of a check-list box's entry.
    void ToggleItemCheck(int id, int index);
    // Moves the focus (the previous control sees it leave).
    void Focus(int id);
    // Presses a key on the focused control, with its text (a letter, a
    // digit, a space, Return); with `control` held when asked.
    void PressKey(UINT virtualKey, bool control = false);
    // Presses a key on the focused control with Shift held.
    void PressShiftedKey(UINT virtualKey);
    // Mouse on a control: right button press, left double click.
    void RightClick(int id);
    void DoubleClick(int id);
    // The close box.
    void Close();
    // Delivers queued messages and due timers.
    void ProcessEvents();

    CString Text(int id);
    bool IsChecked(int id);
    bool IsEnabled(int id);
    bool IsVisible(int id);
    CString Caption();

private:
    // Fails the test when a person could not reach the control.
    bool Usable(int id, CWnd* item);

    CDialog& m_dialog;
};

class ModalDriver {
public:
    using Script = std::function<void(DialogDriver&)>;

    ModalDriver();
    // Scripts that never ran fail the test.
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The next dialog with this template id runs `script`.
    void Expect(DialogId id, Script script);
    // The next dialog of class T (or derived from it) runs `script`.
    template <class T> void ExpectClass(Script script)
    {
        Expect(
            typeid(T).name(), [](CDialog& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; }, std::move(script));
    }
    // The next dialog that `matches` accepts runs `script`; `name` names it
    // in failures.
    void Expect(const std::string& name, std::function<bool(CDialog&)> matches, Script script);
    // Every dialog that no script above takes runs `script`, which stays for
    // the next one (an explorer that opens whatever a button opens).
    void ExpectEvery(Script script);
    // How many scripts have not run yet.
    int Pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The embedded page (a child dialog at any depth) of `dialog` with this
// template id, the first in creation order; null when there is none.
CDialog* FindEmbeddedPage(CDialog& dialog, int templateId);

// Test failures of the hooks go here (the test main reports them to the
// test framework; without a reporter they go to standard error).
void SetFailureReporter(std::function<void(const std::string&)> reporter);
// The reporter set now (empty for standard error), so that a caller that
// reports for a while can put it back.
std::function<void(const std::string&)> GetFailureReporter();
void ReportFailure(const std::string& message);

// True once InitTestEnvironment has run: dialogs and boxes go through the
// hooks.
bool IsTestEnvironment();
void SetTestEnvironment(bool on);

namespace detail {
// Called by DoModal once the dialog is shown, inside its loop.
void OnModalStarted(CDialog& dialog);
} // namespace detail

} // namespace platform::testing
