// Code tables built without a window: the kind from the id's prefix, the
// names, and nothing built (0, the output as it was) for any other id.

#include <gtest/gtest.h>

#include <string>

#include "frame/EntryPoints.h"
#include "platform/core/Utf.h"
#include "platform/testing/ClockHook.h"

namespace {

// Checks the XML that AutoCreateCodeTable writes for an id, a volume and a code table name. Each
// CreatorCase holds the three inputs and the child start tag expected, and an empty child sends
// the shared test body down the path where nothing may be built. There the clock is hooked to a
// set day, so CreateDate can be compared as literal text. The last test runs without the hook and
// builds its date from the local time.
const char* const kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The name becomes the suffix of the generated test's name, so it must be unique and free of
// spaces and punctuation.
struct CreatorCase {
    const char* name;
    const wchar_t* id;
    const wchar_t* volume;
    const wchar_t* codeTable;
    // The start tag of the one child element as written; empty when
    // nothing is built.
    const char* child;
};

class AutoCreateCodeTableCases : public ::testing::TestWithParam<CreatorCase> {};

TEST_P(AutoCreateCodeTableCases, WritesTheChildOfTheIdsKind)
{
    const CreatorCase& c = GetParam();
    SYSTEMTIME today;
    // A one-digit month and day make the zero padding visible: 5 March 2026 has to come out as
    // 2026-03-05.
    today.wYear = 2026;
    today.wMonth = 3;
    today.wDay = 5;
    platform::testing::ClockHook clock(today);
    // A marker text: a refused id must leave it alone, and a built document must replace it, since
    // the XML declaration is then expected at position 0.
    std::string out = "before";
    const std::string child = c.child;
    if (child.empty()) {
        EXPECT_EQ(0, AutoCreateCodeTable(c.id, c.volume, c.codeTable, out));
        EXPECT_EQ("before", out);
        return;
    }
    ASSERT_EQ(1, AutoCreateCodeTable(c.id, c.volume, c.codeTable, out));
    // With 0 as its start position rfind can match only at the very beginning, which makes this a
    // prefix test.
    ASSERT_EQ(0u, out.rfind(kHead, 0)) << out;
    const size_t rootStart = out.find("<ov:Orvex");
    ASSERT_NE(std::string::npos, rootStart) << out;
    const size_t rootEnd = out.find('>', rootStart);
    // The root's start tag is cut out, its closing bracket included, because the XML declaration
    // also holds version="1.0" and would satisfy a search of the whole text.
    const std::string root = out.substr(rootStart, rootEnd + 1 - rootStart);
    EXPECT_NE(std::string::npos, root.find(" version=\"1.0\"")) << out;
    // The newline and tab before the tag also pin the layout: the child starts its own line, one
    // level in.
    EXPECT_NE(std::string::npos, out.find("\n\t" + child)) << out;
    // One child only.
    EXPECT_EQ(out.find("<ov:", rootEnd), out.rfind("<ov:K")) << out;
}

// Ids starting with qvd_ give the metadata element and bdv_ the data view one, with empty
// ValueField and NameField; a qvct_ id or an empty one builds nothing. RegName joins volume and
// name with three underscores, so V and N give V___N, and an empty volume gives ___N. A name that
// already reads W___qvct_N is kept whole, whatever the volume, and an empty name leaves RegName
// empty even with volume V.
INSTANTIATE_TEST_SUITE_P(
    Ids, AutoCreateCodeTableCases,
    ::testing::Values(
        CreatorCase{"MetadataWithOwner", L"qvd_X", L"V", L"N",
                    "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_X\" RegName=\"V___N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\">"},
        CreatorCase{"MetadataWithoutOwner", L"qvd_X", L"", L"N",
                    "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"\" FileName=\"qvd_X\" RegName=\"___N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\">"},
        CreatorCase{"MetadataWithMarkedName", L"qvd_X", L"V", L"W___qvct_N",
                    "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_X\" RegName=\"W___qvct_N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\">"},
        CreatorCase{"MetadataMarkedWithoutOwner", L"qvd_X", L"", L"W___qvct_N",
                    "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"\" FileName=\"qvd_X\" RegName=\"W___qvct_N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\">"},
        CreatorCase{"MetadataWithoutName", L"qvd_X", L"V", L"",
                    "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_X\" RegName=\"\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\">"},
        CreatorCase{"DataViewWithOwner", L"bdv_X", L"V", L"N",
                    "<ov:KnVolumeBDOCodeTable ValueField=\"\" NameField=\"\" RegName=\"V___N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" KnVolumeName=\"V\" FileName=\"bdv_X\">"},
        CreatorCase{"DataViewWithoutOwner", L"bdv_X", L"", L"N",
                    "<ov:KnVolumeBDOCodeTable ValueField=\"\" NameField=\"\" RegName=\"___N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" KnVolumeName=\"\" FileName=\"bdv_X\">"},
        CreatorCase{"DataViewWithMarkedName", L"bdv_X", L"V", L"W___qvct_N",
                    "<ov:KnVolumeBDOCodeTable ValueField=\"\" NameField=\"\" RegName=\"W___qvct_N\" "
                    "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" KnVolumeName=\"V\" FileName=\"bdv_X\">"},
        CreatorCase{"CodeTableId", L"qvct_X", L"V", L"N", ""},
        CreatorCase{"CodeTableIdWithoutOwner", L"qvct_X", L"", L"W___qvct_N", ""},
        CreatorCase{"EmptyId", L"", L"V", L"N", ""}, CreatorCase{"EmptyIdWithoutOwner", L"", L"", L"W___qvct_N", ""}),
    [](const ::testing::TestParamInfo<CreatorCase>& info) { return std::string(info.param.name); });

TEST(AutoCreateCodeTable, DatesWithTheRealClockToo)
{
    std::string out;
    ASSERT_EQ(1, AutoCreateCodeTable(L"qvd_orders", L"V", L"N", out));
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The formatted date takes ten characters and a terminator, well within the buffer.
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    EXPECT_NE(std::string::npos, out.find(std::string("CreateDate=\"") + date + "\"")) << out;
}

} // namespace
