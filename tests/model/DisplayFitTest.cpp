// Which display kinds a control kind can show, and the time format a time
// display keeps.

#include <gtest/gtest.h>

#include "model/Dispay.h"

using DevicesForm::CDispay;

namespace {

// One row of the table: the control kind, the display kind set before the fit, and the display
// kind expected after it.
struct FitCase {
    int control;
    int display;
    int written;
};

TEST(DisplayFitTest, KindsTheControlCannotShowBecomeAutomatic)
{
    // The allowed set depends on the control: display 7 stays 7 for control 2 but falls back to 0
    // for control 3, and display 6 does the reverse.
    const FitCase cases[] = {
        {0, 10, 0},  {0, 13, 13}, {1, 16, 16},  {15, 4, 0},   {2, 7, 7},  {2, 6, 0},  {3, 6, 6},
        {3, 7, 0},   {4, 10, 10}, {6, 5, 5},    {14, 18, 18}, {5, 4, 4},  {9, 5, 0},  {13, 19, 19},
        {7, 10, 10}, {7, 2, 2},   {7, 3, 0},    {8, 11, 11},  {8, 12, 0}, {10, 5, 5}, {11, 4, 0},
        {12, 2, 2},  {12, 3, 0},  {16, 14, 14}, {16, 18, 18}, {16, 0, 0}, {16, 2, 0},
    };
    for (const FitCase& c : cases) {
        CDispay display;
        display.DisplayType = c.display;
        display.FitToControlKind(c.control);
        EXPECT_EQ(c.written, display.DisplayType) << "control " << c.control << ", display " << c.display;
    }
}

TEST(DisplayFitTest, TimeFormatHasItsOwnDefault)
{
    CDispay display;
    EXPECT_EQ(CString(L"HH:mm"), display.TimeFormat);
    // A value other than the default goes in first, since otherwise a Reset that skipped
    // TimeFormat would still pass.
    display.TimeFormat = L"HH:mm:ss";
    display.Reset();
    EXPECT_EQ(CString(L"HH:mm"), display.TimeFormat);
    EXPECT_EQ(CString(L"yyyy-MM-dd HH:mm"), display.DateTimeFormat);
}

} // namespace
