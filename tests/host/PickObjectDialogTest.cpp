// The host's object picker, driven as a person drives it.

#include <gtest/gtest.h>

#include "host/PickObjectDialog.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// The order matters: the first test expects row 1 to be current for qvd_orders and selects row 0
// to get qvd_customers.
const std::vector<host::PickChoice> kChoices = {
    {L"qvd_customers", L"客户"},
    {L"qvd_orders", L"销售订单"},
};

TEST(PickObjectDialog, ReturnsTheChosenObjectAndStartsOnTheCurrentOne)
{
    ModalDriver driver;
    // GetCurSel also gives -1 when no row is selected, so the final check for 1 fails both then
    // and if the handler never runs.
    int startedOn = -1;
    // Registered before the dialog runs, because the modal call returns only once the handler has
    // ended it.
    driver.Expect(DialogId(host::kPickObjectDialogId), [&](DialogDriver& d) {
        startedOn = static_cast<CListBox*>(d.Item(host::kPickObjectListId))->GetCurSel();
        d.Select(host::kPickObjectListId, 0);
        d.Click(IDOK);
    });
    host::PickChoice chosen;
    EXPECT_TRUE(host::RunPickObjectDialog(nullptr, kChoices, L"qvd_orders", chosen));
    EXPECT_EQ(CString(L"qvd_customers"), chosen.id);
    EXPECT_EQ(CString(L"客户"), chosen.name);
    EXPECT_EQ(1, startedOn);
}

TEST(PickObjectDialog, CancelOrNoChoiceGivesNothing)
{
    ModalDriver driver;
    bool stayed = false;
    driver.Expect(DialogId(host::kPickObjectDialogId), [&](DialogDriver& d) {
        d.Click(IDOK); // nothing selected: stays
        // Read before the cancel click, which ends the dialog too.
        stayed = !d.Dialog().HasEnded();
        d.Click(IDCANCEL);
    });
    host::PickChoice chosen;
    // The empty current id matches neither choice, so no row starts selected.
    EXPECT_FALSE(host::RunPickObjectDialog(nullptr, kChoices, L"", chosen));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(chosen.id.IsEmpty());
}

} // namespace
