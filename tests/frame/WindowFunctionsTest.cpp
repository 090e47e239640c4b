#include <gtest/gtest.h>

#include "frame/LoomerLibApp.h"
#include "frame/WindowFunctions.h"
#include "platform/core/Paths.h"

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

TEST(ModuleDirectory, KeepsTheWholeFolderOfLongPaths)
{
    CString folder = L"/opt";
    while (folder.GetLength() < 300)
        folder += L"/一个很长的文件夹名称";
    EXPECT_EQ(folder + L"/", DirectoryOfPath(folder + L"/libLoomerLib.so"));
    EXPECT_EQ(CString(L"/"), DirectoryOfPath(L"/libLoomerLib.so"));
    EXPECT_EQ(CString(), DirectoryOfPath(L"libLoomerLib.so"));
}

TEST(ModuleDirectory, FindsTheLibraryAndTheProgram)
{
    const CString library = GetModuleDirectory(CLoomerLibApp::ModuleAddress());
    EXPECT_EQ(GetModuleFolder(CLoomerLibApp::ModuleAddress()) + L"/", library);
    EXPECT_EQ(GetProgramFolder() + L"/", GetModuleDirectory(nullptr));
}

} // namespace
