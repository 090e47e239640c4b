// A report file's text: its encoding found from its bytes, and all of it.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/core/FileNames.h"
#include "tabulon/ReportText.h"

namespace {

struct DecodeCase {
    const char* what;
    std::string bytes;
    const wchar_t* text;
};

TEST(ReportText, EncodingComesFromTheBytes)
{
    using namespace std::string_literals;
    const DecodeCase cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF报表 a"s, L"报表 a"},
        {"UTF-8 without a mark", "报表\t39455"s, L"报表\t39455"},
        {"UTF-16 little endian", "\xFF\xFE\xA5\x62\x68\x88\x41\x00"s, L"报表A"},
        {"UTF-16 big endian", "\xFE\xFF\x62\xA5\x88\x68\x00\x41"s, L"报表A"},
        {"UTF-16 surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, L"\U0001F600"},
        {"GB18030", "\xB1\xA8\xB1\xED"s, L"报表"},
        // A byte that does not decode is marked alone; the rest still reads.
        {"GB18030 with a stray byte", "\xD4\xC2\xB6\xC8\xCF\xFA\xCA\xDB\xB1\xA8\xB1\xED\t\x81-1\n\xB1\xA8"s,
         L"月度销售报表\t\uFFFD-1\n报"},
        {"GB18030 cut off at the end", "\xB1\xA8\xB1"s, L"报\uFFFD"},
        {"UTF-16 with a lone surrogate", "\xFF\xFE\x00\xD8\x41\x00"s, L"\uFFFDA"},
        {"a zero byte inside", "a\0b"s, L"a"},
        {"empty", ""s, L""},
    };
    for (const DecodeCase& c : cases) {
        const CString text = DecodeReportText(c.bytes);
        if (std::string(c.what) == "a zero byte inside") {
            // The whole file counts, not the text up to the first zero.
            ASSERT_EQ(3, text.GetLength()) << c.what;
            EXPECT_EQ(L'b', text[2]) << c.what;
            continue;
        }
        EXPECT_EQ(CString(c.text), text) << c.what;
    }
}

TEST(ReportText, WholeFileIsReadAndWhatIsNoFileFails)
{
    const std::string path = testing::TempDir() + "report-text-test.tbr";
    {
        std::ofstream file(path, std::ios::binary);
        file << std::string("\xFF\xFE", 2);
        for (wchar_t ch : std::wstring(L"地区\t销售额\n华东\t39455"))
            file << static_cast<char>(ch & 0xFF) << static_cast<char>(ch >> 8);
    }
    CString text;
    ASSERT_TRUE(ReadReportFile(CString(path), text));
    EXPECT_EQ(L"地区\t销售额\n华东\t39455", text);
    std::remove(path.c_str());
    EXPECT_FALSE(ReadReportFile(CString(path), text));
    // A folder fails as a missing file does, without an exception.
    text = L"kept";
    EXPECT_FALSE(ReadReportFile(CString(testing::TempDir()), text));
    EXPECT_EQ(L"kept", text);
}

// Report paths are file names: bytes that are not UTF-8 survive the trip
// to text and back, and UTF-8 reads as what it says.
TEST(ReportText, FileNamesKeepTheirBytes)
{
    using namespace std::string_literals;
    const std::string names[] = {
        "/tmp/a.tbr"s,        "/tmp/报表.tbr"s, "/tmp/\xB1\xA8\xB1\xED.tbr"s, "/tmp/\x80x"s, "/tmp/\xC0\xAF.tbr"s,
        "/tmp/\xED\xA0\x80"s, "/tmp/\xE6\x8A"s, "\xF4\x90\x80\x80\xFF"s,
    };
    for (const std::string& name : names)
        EXPECT_EQ(name, TextToFileName(FileNameToText(name))) << name;
    EXPECT_EQ(CString(L"/tmp/报表.tbr"), FileNameToText("/tmp/报表.tbr"));
    EXPECT_EQ(4, FileNameToText("\xB1\xA8\xB1\xED").GetLength());
    CString text;
    const std::string path = testing::TempDir() + "\xB1\xA8\xB1\xED.tbr";
    std::ofstream(path, std::ios::binary) << "gb";
    ASSERT_TRUE(ReadReportFile(FileNameToText(path), text));
    EXPECT_EQ(L"gb", text);
    std::remove(path.c_str());
}

// A GB18030 report holding a byte that does not decode keeps that byte as
// read wherever the user did not type; the rest is written as GB18030, and
// reads back as the text saved. A report every byte of which decodes is
// written as UTF-8.
TEST(ReportText, BytesThatDoNotDecodeStayWhereTheUserDidNotType)
{
    using namespace std::string_literals;
    const std::string stored = "\xB1\xA8\xB1\xED\t\x81-1\n\xB1\xA8"s; // 报表, a stray byte, 报
    const ReportAsRead read = ReadReportBytes(stored);
    ASSERT_EQ(CString(L"报表\t\uFFFD-1\n报"), read.text);
    const struct {
        const char* what;
        const wchar_t* typed;
        std::string written;
    } cases[] = {
        {"untouched", L"报表\t\uFFFD-1\n报", stored},
        {"a letter typed at the end", L"报表\t\uFFFD-1\n报x", stored + "x"},
        {"a letter typed at the start", L"x报表\t\uFFFD-1\n报", "x" + stored},
        {"a character changed before the byte", L"报报\t\uFFFD-1\n报", "\xB1\xA8\xB1\xA8\t\x81-1\n\xB1\xA8"s},
        {"a character changed after it", L"报表\t\uFFFD-2\n报", "\xB1\xA8\xB1\xED\t\x81-2\n\xB1\xA8"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string written = ReportBytesToWrite(read, CString(c.typed));
        EXPECT_EQ(c.written, written);
        EXPECT_EQ(CString(c.typed), DecodeReportText(written));
    }
    const ReportAsRead clean = ReadReportBytes("\xB1\xA8\xB1\xED"s);
    EXPECT_TRUE(clean.bytes.empty());
    EXPECT_EQ("报表x", ReportBytesToWrite(clean, CString(L"报表x")));
}

} // namespace
