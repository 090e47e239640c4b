#pragma once
// Step tables for the control tests: a dialog runs under the modal driver
// and each step acts on it, then names what the dialog logged for it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/ModalDriver.h"

namespace loomer::testing {

using Lines = std::vector<std::string>;

template <class Dialog> struct DialogStep {
    const char* what;
    std::function<void(platform::testing::DialogDriver&, Dialog&)> act;
    Lines heard;
};

// Runs `dialog` (shown from template `id`): each step's action, then the
// lines it must have added to `dialog.log`; then `after`, and Cancel.
template <class Dialog>
void RunDialogSteps(Dialog& dialog, DialogId id, const std::vector<DialogStep<Dialog>>& steps,
                    const std::function<void(platform::testing::DialogDriver&, Dialog&)>& after)
{
    platform::testing::ModalDriver driver;
    driver.Expect(id, [&](platform::testing::DialogDriver& d) {
        for (const DialogStep<Dialog>& step : steps) {
            dialog.log.clear();
            step.act(d, dialog);
            d.ProcessEvents();
            EXPECT_EQ(dialog.log, step.heard) << step.what;
        }
        if (after)
            after(d, dialog);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace loomer::testing
