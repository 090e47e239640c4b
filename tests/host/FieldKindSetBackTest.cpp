// The field grid's control kind and data type, changed and set back later in
// the run (after "应用", after an 应用 the designer refused, after another
// field was selected and this one again), save the field as read: its search
// picker, its kind and its query mode. Played through the entry point as a
// user plays it; each save is compared with the untouched save of the same
// document.

#include <gtest/gtest.h>

#include <algorithm>

#include "savediff/SavedDifferences.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

struct SetBackCase {
    const char* name;
    const char* document; // an example, or a rich document of the table metadata
    const char* script;   // from the line after the designer's own
};

// clang-format off
const SetBackCase kCases[] = {
    {"a search box made a label, applied, made a search box again", "qvd_orders.xml",
     "row 2299 1\ntab 2006 0\nselect 2001:2002:2020 \"文本标签\"\nclick 5000\n"
     "row 2299 1\ntab 2006 0\nselect 2001:2002:2020 \"单选搜索框\""},
    {"a search box's data type changed, another field selected and back, set back", "qvd_orders.xml",
     "row 2299 1\ntab 2006 0\nselect 2001:2032 \"双精度型(Double)\"\n"
     "row 2299 0\nrow 2299 1\ntab 2006 0\nselect 2001:2032 \"整型(Int)\""},
    {"a search box's data type changed, applied, set back", "qvd_orders.xml",
     "row 2299 1\ntab 2006 0\nselect 2001:2032 \"双精度型(Double)\"\nclick 5000\n"
     "row 2299 1\ntab 2006 0\nselect 2001:2032 \"整型(Int)\""},
    {"a queried hidden field made a drop-down, 应用 refused, made hidden again", "qvd_order_lines.xml",
     "tab 2006 0\nselect 2001:2002:2020 \"下拉框\"\nclick 5000\nbox \"下拉框控件数据不能为空。\" ok\n"
     "tab 2006 0\nselect 2001:2002:2020 \"隐藏域\""},
    {"a field queried without a list place made hidden, another field selected and back, set back",
     "qvd_customers_rich000.xml",
     "row 2299 3\ntab 2006 0\nselect 2001:2002:2020 \"隐藏域\"\nrow 2299 0\nrow 2299 3\ntab 2006 0\n"
     "select 2001:2002:2020 0"},
};
// clang-format on

std::vector<Document> DocumentsNamed()
{
    std::vector<Document> documents = Examples();
    for (Document& rich : RichDocumentsLabelled("metadata")) {
        if (rich.name == "qvd_customers_rich000.xml")
            documents.push_back(std::move(rich));
    }
    return documents;
}

} // namespace

TEST(FieldKindSetBack, SavesTheFieldAsRead)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-field-kind-set-back"), {}};
    const std::vector<Document> documents = DocumentsNamed();
    for (const SetBackCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto document =
            std::find_if(documents.begin(), documents.end(), [&](const Document& d) { return d.name == c.document; });
        ASSERT_NE(document, documents.end()) << c.document;
        const Outcome untouched = OpenAndPressOk(host::DesignerKind::TableMetadata, document->text, host, document->id);
        ASSERT_TRUE(untouched.saved);
        const Outcome outcome =
            OpenAndRunScript(host::DesignerKind::TableMetadata, document->text, host, document->id, c.script);
        ASSERT_EQ(outcome.failure, "");
        ASSERT_TRUE(outcome.saved);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(untouched.text, outcome.text, differences, error)) << error;
        EXPECT_TRUE(differences.empty()) << Joined(differences, "\n");
    }
}
