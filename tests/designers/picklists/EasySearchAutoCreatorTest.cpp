// Easy searches built without a window: the kind from whether the fetched
// metadata has a tree, the names and the connection, and never a TopCount.

#include <gtest/gtest.h>

#include <string>

#include "PickListHost.h"
#include "platform/testing/ClockHook.h"

using namespace picklists_testing;

namespace {

// Calls AutoCreateEasySearch with no dialog involved and checks the XML it leaves in the output
// string. A case picks the metadata text held by the fake host, the Fetch callback hands that text
// over, and the child element written is compared with a literal start tag. The second test
// withholds or spoils the metadata instead and expects the output string untouched. A HostScope
// has to be alive before Context or Fetch is used, because both go through the global host pointer
// it sets.
enum class Fetched { Tree, NoTree };

struct EasySearchCase {
    const char* name;
    Fetched fetched;
    // Expected to gain the volume as a prefix unless it already carries one: with volume V, "demo"
    // becomes "V___demo" and "W___bdcMain" stays. With an empty volume "demo" is written bare, and
    // an empty context leaves the attribute out.
    const wchar_t* context;
    const wchar_t* volume;
    const wchar_t* easySearch;
    // The start tag of the one child as written.
    const char* child;
};

std::string MetadataWithTree()
{
    // The tree goes in front of the first field element. If that element were not found, find
    // would give npos and insert would throw std::out_of_range.
    std::string text = MetadataDocument();
    const std::string tree = "<ov:Tree IdField=\"no\" ParentIdField=\"no\" NameField=\"no\"/>";
    text.insert(text.find("<ov:Field "), tree);
    return text;
}

class AutoCreateEasySearchCases : public ::testing::TestWithParam<EasySearchCase> {};

TEST_P(AutoCreateEasySearchCases, WritesTheKindTheMetadataAsksFor)
{
    const EasySearchCase& c = GetParam();
    HostScope scope;
    switch (c.fetched) {
    case Fetched::Tree:
        scope.host.metadata = MetadataWithTree();
        break;
    case Fetched::NoTree:
        scope.host.metadata = MetadataDocument();
        break;
    }
    // The expected tags carry this date zero-padded, so 2026, 3, 5 must come out as "2026-03-05".
    SYSTEMTIME today;
    today.wYear = 2026;
    today.wMonth = 3;
    today.wDay = 5;
    platform::testing::ClockHook clock(today);
    std::string out = "before";
    ASSERT_EQ(1, AutoCreateEasySearch(c.context, L"qvd_orders", Context(), Fetch, c.volume, c.easySearch, out));
    // Searching backwards from position 0 can match only at the very start, so this also shows
    // that "before" was replaced and not appended to.
    EXPECT_EQ(0u, out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0)) << out;
    // The newline and single tab pin the child to the first level. The expected tag runs to its
    // ">", so an extra attribute at the end, such as Context in the last case, would fail.
    EXPECT_NE(std::string::npos, out.find("\n\t" + std::string(c.child))) << out;
    EXPECT_EQ(std::string::npos, out.find("TopCount")) << out;
    EXPECT_EQ(std::string::npos, out.find("OnlyLeafSelected")) << out;
    // Equal first and last positions mean no second child. Both would also be equal at npos, so
    // this relies on the check for the child above.
    EXPECT_EQ(out.find("\n\t<ov:"), out.rfind("\n\t<ov:")) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoCreateEasySearchCases,
    ::testing::Values(
        EasySearchCase{"Tree", Fetched::Tree, L"demo", L"V", L"N",
                       "<ov:KnVolumeTreeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                       "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" Context=\"V___demo\">"},
        EasySearchCase{"NoTree", Fetched::NoTree, L"demo", L"V", L"N",
                       "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                       "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" Context=\"V___demo\">"},
        EasySearchCase{"MarkedNames", Fetched::Tree, L"W___bdcMain", L"V", L"W___qves_N",
                       "<ov:KnVolumeTreeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" "
                       "RegName=\"W___qves_N\" Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" "
                       "Context=\"W___bdcMain\">"},
        // The binding requires KnVolumeName: without an owner prefix it is
        // written empty, and the name is registered with the empty prefix.
        EasySearchCase{"NoOwnerPrefix", Fetched::NoTree, L"demo", L"", L"N",
                       "<ov:KnVolumeEasySearch KnVolumeName=\"\" FileName=\"qvd_orders\" RegName=\"___N\" "
                       "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\" Context=\"demo\">"},
        EasySearchCase{"NoContextNoName", Fetched::NoTree, L"", L"V", L"",
                       "<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"\" "
                       "Author=\"LedgerlyDesigner\" CreateDate=\"2026-03-05\">"}),
    [](const ::testing::TestParamInfo<EasySearchCase>& info) { return std::string(info.param.name); });

// Nothing is built over metadata that was not fetched or cannot be read:
// the result is 0 and the text is left as it was.
TEST(AutoCreateEasySearch, BuildsNothingWithoutReadableMetadata)
{
    struct Case {
        const char* name;
        bool callback;
        bool fetched;
        const char* metadata;
    };
    const Case cases[] = {
        {"no fetch callback", false, false, ""},
        {"fetch refused", true, false, ""},
        {"empty text", true, true, ""},
        {"not XML", true, true, "<ov:Orvex"},
        {"no table", true, true,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" "
         "version=\"1.0\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostScope scope;
        // When this is skipped the host keeps its empty metadata and Fetch returns false. The flag
        // matters only for the empty text, which Fetch would otherwise refuse.
        if (c.fetched) {
            scope.host.metadata = c.metadata;
            scope.host.fetchSucceedsEmpty = true;
        }
        std::string out = "before";
        EXPECT_EQ(
            0, AutoCreateEasySearch(L"demo", L"qvd_orders", Context(), c.callback ? Fetch : nullptr, L"V", L"N", out));
        EXPECT_EQ("before", out);
    }
}

} // namespace
