// A save reads the text it wrote back once, before the host has it, and
// nothing else of the save or the run reads that text again, a later save
// that writes the same text included: the read-back is the one read a save
// adds.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "platform/testing/ControlDriver.h"
#include "schema/SoapContext.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;

namespace {

std::vector<std::string> g_read;

void NoteRead(const std::string& text)
{
    g_read.push_back(text);
}

} // namespace

TEST(SaveReadsBackOnce, EachSaveReadsItsTextOnce)
{
    const std::string text =
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("city", "DataType=\"string\""));
    const struct {
        const char* name;
        int button;
    } cases[] = {{"OK", IDC_DATAXML_OK}, {"apply, then OK", IDC_DATAXML_APPLY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_read.clear();
        std::vector<std::string> saved;
        platform::testing::ModalDriver driver;
        loomer::schema::ObserveReads(NoteRead);
        const intptr_t result = RunDesigner(
            text,
            [&](DialogDriver& d) {
                if (c.button == IDC_DATAXML_APPLY) {
                    // Apply is offered once the document changed.
                    d.SetText(IDC_DATAXML_TABLE_NAME, L"orders_renamed");
                    d.Click(IDC_DATAXML_APPLY);
                    saved.push_back(g_savedXml);
                }
                d.Click(IDC_DATAXML_OK);
            },
            driver);
        loomer::schema::ObserveReads(nullptr);
        ASSERT_EQ(IDOK, result);
        saved.push_back(g_savedXml);
        ASSERT_EQ(saved.size(), static_cast<size_t>(g_saves));
        // OK after apply writes again what apply wrote: that text read back
        // once already.
        for (const std::string& one : std::set<std::string>(saved.begin(), saved.end()))
            EXPECT_EQ(1, std::count(g_read.begin(), g_read.end(), one)) << one;
    }
}
