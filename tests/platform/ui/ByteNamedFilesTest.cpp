// Files the platform reads by name, in a folder whose name is not UTF-8 (the
// byte 0xE9): the program's own images are found there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Afx.h"
#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Resources.h"
#include "tests/platform/TestData.h"

namespace {

TEST(ByteNamedFiles, AnImageInAFolderNamedWithAByteOutsideUtf8IsRead)
{
    const std::string folder = ::testing::TempDir() + "platform-h\xE9te";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/help.png";
    std::filesystem::copy_file(TextToFileName(PlatformTestFile(L"help.png")), path);

    const CString name = JoinPath(FileNameToText(folder), L"help.png");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(name, bytes));
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());

    RegisterIconFile(IconId(9351), name);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    EXPECT_EQ(0, images.Add(IconId(9351)));
    std::filesystem::remove_all(folder);
}

} // namespace
