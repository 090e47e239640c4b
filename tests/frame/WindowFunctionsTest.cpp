/*
 * Checks how the library scales rectangles and windows to the screen resolution, finds its icon
 * file and works out module folders. The scaling reads two globals, ScreenDpiX and ScreenDpiY,
 * which the tests set directly and the fixture puts back to 0, the state in which nothing is
 * scaled. The window and icon tests create real dialogs from one registered template, without a
 * modal loop, and destroy them by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/LoomerLibApp.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FlatIconButton.h"

namespace {

class ScreenDpi : public ::testing::Test {
protected:
    void TearDown() override { ScreenDpiX = ScreenDpiY = 0; }
};

TEST_F(ScreenDpi, BeforeTheResolutionIsKnownRectanglesStayAsTheyAre)
{
    struct Case {
        int dpiX, dpiY;
    };
    // Both values must be positive before anything moves. With 96 and 0, even the axis that is
    // known stays unscaled.
    for (const Case& c : {Case{0, 0}, Case{96, 0}, Case{0, 120}, Case{-1, 96}}) {
        ScreenDpiX = c.dpiX;
        ScreenDpiY = c.dpiY;
        int left = 10, top = 20, right = 110, bottom = 220;
        ScaleRectForDpi(left, top, right, bottom);
        EXPECT_EQ(10, left);
        EXPECT_EQ(20, top);
        EXPECT_EQ(110, right);
        EXPECT_EQ(220, bottom);
    }
}

TEST_F(ScreenDpi, ScalesAndShiftsByTheRecordedResolution)
{
    struct Case {
        int dpiX, dpiY;
        int left, top, right, bottom;
    };
    // An edge is multiplied by dpi / 96 and then shifted by half of what the dpi exceeds 96. At
    // 144 the left edge 10 becomes 15 and moves by (144 - 96) / 2 = 24 to 39. At 96 both steps
    // change nothing.
    const Case cases[] = {
        {96, 96, 10, 20, 110, 220},
        {144, 120, 15 + 24, 25 + 12, 165 + 24, 275 + 12},
        {120, 120, 12 + 12, 25 + 12, 137 + 12, 275 + 12}, // 110 * 120 / 96 = 137.5, cut
    };
    for (const Case& c : cases) {
        ScreenDpiX = c.dpiX;
        ScreenDpiY = c.dpiY;
        int left = 10, top = 20, right = 110, bottom = 220;
        ScaleRectForDpi(left, top, right, bottom);
        EXPECT_EQ(c.left, left) << c.dpiX;
        EXPECT_EQ(c.top, top) << c.dpiY;
        EXPECT_EQ(c.right, right) << c.dpiX;
        EXPECT_EQ(c.bottom, bottom) << c.dpiY;
    }
}

const DialogId kPageDialog(9301);
const int IDC_PLACED = 1001;
const int IDC_HELP_BUTTON = 1002;
const DialogTemplateRegistration kPageRegistration({kPageDialog,
                                                    L"页面",
                                                    300,
                                                    200,
                                                    DialogKind::Popup,
                                                    {{ControlClass::Static, IDC_PLACED, L"标签", {7, 7, 40, 8}},
                                                     {ControlClass::Button, IDC_HELP_BUTTON, L"", {60, 7, 12, 12}}}});

// The placed control's rectangle in its dialog's client coordinates, after it
// was put at (10, 20)-(110, 220) and scaled.
CRect ScaledPlacement(int dpiX, int dpiY)
{
    CDialog page;
    EXPECT_TRUE(page.Create(kPageDialog));
    CWnd* placed = page.GetDlgItem(IDC_PLACED);
    EXPECT_NE(nullptr, placed);
    // The function returns a value, so a fatal assertion, which returns nothing, cannot be used
    // here. This check keeps a missing control from being dereferenced.
    if (!placed)
        return CRect();
    // MoveWindow takes a width and a height, so 100 by 200 from (10, 20) ends at (110, 220).
    placed->MoveWindow(10, 20, 100, 200);
    ScreenDpiX = dpiX;
    ScreenDpiY = dpiY;
    ScaleWindowForDpi(placed);
    CRect rect;
    placed->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates. Converting them back makes the result
    // independent of where the dialog opened.
    page.ScreenToClient(&rect);
    page.DestroyWindow();
    return rect;
}

TEST_F(ScreenDpi, ScalesAWindowInItsParentsCoordinates)
{
    EXPECT_EQ(CRect(10, 20, 110, 220), ScaledPlacement(0, 0));
    EXPECT_EQ(CRect(15 + 24, 25 + 12, 165 + 24, 275 + 12), ScaledPlacement(144, 120));
    // A null window is accepted and does nothing.
    ScaleWindowForDpi(nullptr);
}

TEST(HelpIcon, TheLibraryFindsItsIconBesideItself)
{
    const CString path = FindIconFile(IDI_HELP);
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(path.ToUtf8())) << path.ToUtf8();

    CFlatIconButton unmade;
    ApplyButtonIcon(unmade);
    // Applying an icon to a button without a window must not create one.
    EXPECT_EQ(nullptr, unmade.GetSafeHwnd());

    CDialog page;
    ASSERT_TRUE(page.Create(kPageDialog));
    CFlatIconButton help;
    ASSERT_TRUE(help.SubclassDlgItem(IDC_HELP_BUTTON, &page));
    // Set before the icon is applied, to show that the icon leaves the tooltip alone.
    help.SetTooltip(L"帮助");
    ApplyButtonIcon(help);
    EXPECT_EQ(CString(L"帮助"), help.GetTooltip());
    page.DestroyWindow();
}

TEST(ModuleDirectory, KeepsTheWholeFolderOfLongPaths)
{
    CString folder = L"/opt";
    // Grows the folder to 301 characters, 4 plus 27 times 11, which is longer than the classic
    // 260-character path limit. A buffer of that size would cut it.
    while (folder.GetLength() < 300)
        folder += L"/一个很长的文件夹名称";
    // The folder keeps its final slash, so a file name can be appended directly. A path without a
    // slash has no folder and gives an empty string.
    EXPECT_EQ(folder + L"/", DirectoryOfPath(folder + L"/libLoomerLib.so"));
    EXPECT_EQ(CString(L"/"), DirectoryOfPath(L"/libLoomerLib.so"));
    EXPECT_EQ(CString(), DirectoryOfPath(L"libLoomerLib.so"));
}

TEST(ModuleDirectory, FindsTheLibraryAndTheProgram)
{
    // An address inside the library tells which module is meant, while null below stands for the
    // program.
    const CString library = GetModuleDirectory(CLoomerLibApp::ModuleAddress());
    // The platform's folder functions leave off the final slash, so it is added for the
    // comparison.
    EXPECT_EQ(GetModuleFolder(CLoomerLibApp::ModuleAddress()) + L"/", library);
    EXPECT_EQ(GetProgramFolder() + L"/", GetModuleDirectory(nullptr));
}

} // namespace
