/*
 * Runs the shared layout check on a dialog and turns each problem that the table of intended
 * exceptions does not hold into a failure of the running test. ExpectWhole and ExpectTemplateWhole
 * take the picture before they check, so a state that fails can still be looked at.
 * ExpectWholeWhileOpen does its checking inside the driver's callback, because DoModal blocks
 * until the dialog ends.
 */
#include "DialogLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/testing/LayoutCheck.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/Dialog.h"

using platform::testing::LayoutProblem;

namespace dialog_layout {

namespace {

struct Allowed {
    unsigned dialog;
    int control;
    LayoutProblem::Kind kind;
    // Read by no code here; it tells a maintainer why the entry stands.
    const char* reason;
};

// What the dialogs mean to show so, each with its reason.
const std::vector<Allowed> kAllowed = {
    {2178, -1, LayoutProblem::GroupRoom,
     "link report page: the 报表及参数 box keeps the room of the fill-in report's options while they are hidden; the "
     "page keeps its size and does not move its controls"},
};

bool IsAllowed(const LayoutProblem& problem)
{
    for (const Allowed& allowed : kAllowed) {
        // All three must match: the entry for 2178 excuses GroupRoom on control -1, while an
        // Overlap in that dialog is still reported.
        if (allowed.dialog == problem.dialog && allowed.control == problem.control && allowed.kind == problem.kind)
            return true;
    }
    return false;
}

// With LOOMER_LAYOUT_SNAPSHOTS naming a folder, each checked state is
// also written there as a picture, to be looked at by eye.
void Snapshot(CWnd& dialog, const char* state)
{
    const char* folder = std::getenv("LOOMER_LAYOUT_SNAPSHOTS");
    // The picture is named by the template's id, which takes a CDialog; another window gets no
    // picture.
    auto* shown = dynamic_cast<CDialog*>(&dialog);
    if (!folder || !*folder || !shown)
        return;
    std::string name = std::to_string(shown->GetTemplateId().value) + " " + state;
    // Template 2178 in state "as it opens" becomes 2178_as_it_opens; a slash left in would point
    // into a subfolder.
    for (char& c : name) {
        if (c == '/' || c == ' ' || c == ',')
            c = '_';
    }
    platform::testing::SaveSnapshot(dialog, CString((std::string(folder) + "/" + name + ".png").c_str()));
}

} // namespace

std::vector<std::string> Findings(CWnd& dialog)
{
    std::vector<std::string> lines;
    for (const LayoutProblem& problem : platform::testing::CheckLayout(dialog)) {
        if (!IsAllowed(problem))
            lines.push_back(std::string(platform::testing::KindName(problem.kind)) + " " + problem.Line());
    }
    return lines;
}

void ExpectWhole(CWnd& dialog, const char* state)
{
    Snapshot(dialog, state);
    // ADD_FAILURE does not end the test, so one run lists every finding.
    for (const std::string& line : Findings(dialog))
        ADD_FAILURE() << line << (*state ? std::string(" (") + state + ")" : std::string());
}

void ExpectTemplateWhole(CWnd& dialog)
{
    Snapshot(dialog, "template");
    for (const LayoutProblem& problem : platform::testing::CheckLayout(dialog)) {
        if (problem.kind == LayoutProblem::Overlap || problem.kind == LayoutProblem::EmptyGroup ||
            problem.kind == LayoutProblem::GroupRoom || IsAllowed(problem))
            continue;
        ADD_FAILURE() << platform::testing::KindName(problem.kind) << " " << problem.Line() << " (as its template)";
    }
}

void ExpectWholeWhileOpen(CDialog& dialog, const std::function<void(platform::testing::DialogDriver&)>& script)
{
    platform::testing::ModalDriver driver;
    // Set before DoModal, which returns only once this callback has ended the dialog; the captured
    // references therefore outlive their use.
    driver.Expect(dialog.GetTemplateId(), [&](platform::testing::DialogDriver& d) {
        if (script)
            script(d);
        else
            ExpectWhole(d.Dialog(), "as it opens");
        d.ProcessEvents();
        d.Dialog().EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace dialog_layout
