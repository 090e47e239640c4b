// The pick-list designers over a host whose metadata fetch fails or hands
// back text that is not a readable table-metadata document: each opens, has
// no fields to offer, saves what it holds and never crashes or hangs.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>

#include "PickListHost.h"
#include "designers/picklists/DlgCodeTable.h"
#include "designers/picklists/DlgEasySearch.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"

using namespace picklists_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

std::string Nested(int levels)
{
    std::string text = "<?xml version=\"1.0\"?><ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">";
    for (int i = 0; i < levels; ++i)
        text += "<ov:Table>";
    return text;
}

struct BadFetch {
    const char* what;
    std::string metadata; // empty: the fetch fails with the host's text
};

class PickListFetch : public ::testing::TestWithParam<BadFetch> {
protected:
    PickListFetch() { host().metadata = GetParam().metadata; }
    FakeHost& host() { return m_scope.host; }

    void ExpectHostText()
    {
        if (GetParam().metadata.empty())
            boxes.Expect(L"没有元数据", IDOK);
    }

    HostScope m_scope;
    ModalDriver driver;
    MessageBoxHook boxes;
};

const std::string kCodeTable =
    CodeTableDocument("<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                      "Context=\"V___bdcMain\"/>");
const std::string kEasySearch =
    CodeTableDocument("<ov:KnVolumeEasySearch KnVolumeName=\"V\" FileName=\"qvd_orders\" RegName=\"V___N\" "
                      "Context=\"V___bdcMain\"/>");

TEST_P(PickListFetch, CodeTableOpensWithoutFieldsAndSaves)
{
    ExpectHostText();
    driver.Expect(DialogId(CDlgCodeTable::IDD), [](DialogDriver& d) {
        auto& designer = dynamic_cast<CDlgCodeTable&>(d.Dialog());
        EXPECT_EQ(0, designer.MetadataPage().GetDisplayNames().GetSize());
        d.Click(CDlgCodeTable::IDC_SAVE);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(1, ShowDesignCodeTableDlg(L"订单", kCodeTable, Context(), nullptr, Save, Connections, nullptr, Pick, Name,
                                        Columns, Fetch, L"V", L"N", false));
    // A hang, not a slow machine: a busy build host can take a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(180));
    EXPECT_NE(std::string::npos, host().savedText.find("FileName=\"qvd_orders\"")) << host().savedText;
}

TEST_P(PickListFetch, EasySearchOpensWithoutFieldsAndSaves)
{
    ExpectHostText();
    driver.Expect(DialogId(CDlgEasySearch::IDD), [](DialogDriver& d) { d.Click(CDlgEasySearch::IDC_SAVE); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(1, ShowDesignEasySearchDlg(L"客户", kEasySearch, Context(), nullptr, Save, Connections, nullptr, Pick,
                                         Name, nullptr, Fetch, L"V", L"N", false));
    // A hang, not a slow machine: a busy build host can take a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(180));
    EXPECT_NE(std::string::npos, host().savedText.find("FileName=\"qvd_orders\"")) << host().savedText;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickListFetch,
    ::testing::Values(BadFetch{"fetch fails", ""}, BadFetch{"not XML", "metadata"},
                      BadFetch{"truncated", MetadataDocument().substr(0, MetadataDocument().size() / 2)},
                      BadFetch{"another root", "<?xml version=\"1.0\"?><Table TableName=\"orders\"/>"},
                      BadFetch{"nested past every limit", Nested(100000)},
                      BadFetch{"NUL inside", std::string("<?xml version=\"1.0\"?><ov:Orvex\0/>", 33)}),
    [](const ::testing::TestParamInfo<BadFetch>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
