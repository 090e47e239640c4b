#include "DialogLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    const char* reason;
};

const Allowed kAllowed[] = {
    // What the dialogs mean to show so.
    // (none)

    // NOT YET MENDED: temporary, each to be mended and taken out.
    {2022, 2097, LayoutProblem::EmptyGroup,
     "date rule page: the 日期设置 box keeps its height and is shown empty for the date kinds 0 and 1"},
    {2000, 2299, LayoutProblem::GridColumns,
     "table-metadata designer: the field list sizes its column to the list's client rectangle, which on this "
     "platform includes the 1 px frame, so the list scrolls by 1 px"},
};

bool IsAllowed(const LayoutProblem& problem)
{
    for (const Allowed& allowed : kAllowed) {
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
    auto* shown = dynamic_cast<CDialog*>(&dialog);
    if (!folder || !*folder || !shown)
        return;
    std::string name = std::to_string(shown->GetTemplateId().value) + " " + state;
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
    for (const std::string& line : Findings(dialog))
        ADD_FAILURE() << line << (*state ? std::string(" (") + state + ")" : std::string());
}

void ExpectTemplateWhole(CWnd& dialog)
{
    Snapshot(dialog, "template");
    for (const LayoutProblem& problem : platform::testing::CheckLayout(dialog)) {
        if (problem.kind == LayoutProblem::Overlap || problem.kind == LayoutProblem::EmptyGroup || IsAllowed(problem))
            continue;
        ADD_FAILURE() << platform::testing::KindName(problem.kind) << " " << problem.Line() << " (as its template)";
    }
}

void ExpectWholeWhileOpen(CDialog& dialog, const std::function<void(platform::testing::DialogDriver&)>& script)
{
    platform::testing::ModalDriver driver;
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
