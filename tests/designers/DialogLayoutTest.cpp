// Every dialog the library registers shows its texts whole: each template
// is opened offscreen, laid out, and its shown controls are checked (texts
// that do not fit, controls outside the dialog or over each other, grids
// wider than their columns allow, group boxes that cut what they frame).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DialogLayout.h"
#include "platform/Afx.h"
#include "platform/testing/ModalDriver.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

TEST(DialogLayout, EveryTemplateShowsItsTextsWhole)
{
    for (DialogId id : RegisteredDialogTemplates()) {
        ModalDriver driver;
        driver.Expect(id, [&](DialogDriver& d) {
            dialog_layout::ExpectTemplateWhole(d.Dialog());
            d.Dialog().EndDialog(IDCANCEL);
        });
        CDialogEx dialog(id);
        dialog.DoModal();
    }
}
