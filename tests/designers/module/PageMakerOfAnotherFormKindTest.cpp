// A page maker written for another form kind than the one the data source
// gives (a list's route under a tree's source, a master-detail's page maker
// under a single table's source, a single table's route under a
// master-detail's source). An untouched save writes it back as read: its
// kind, the route's mobile part and every item. A page setting the user
// changes reaches its item and changes nothing else; a tree setting, which
// only a tree page maker holds, takes the desktop part's place and leaves
// the route and its mobile part as read.
//
// And the list items of detail tables: an item read beyond the detail tables
// the form has (a list for a child table the metadata does not describe)
// stays as read; the item of a detail table the user deletes goes.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PageMakerSaves.h"

using namespace DevicesForm;
using namespace module_testing;

namespace {

const std::regex kPageMaker("<ov:PageMaker>[\\s\\S]*</ov:PageMaker>");

// The page maker without its pages' settings (page data), which follow the
// form's own kind: its kind, its parts and its items.
std::string ShapeOf(const std::string& text)
{
    static const std::regex data("<ov:PageData>[\\s\\S]*?</ov:PageData>");
    return std::regex_replace(PageMakerOf(text), data, "");
}

// The golden document `source` with the page maker of the golden document
// `pages`.
std::string Transplanted(const char* source, const char* pages)
{
    std::smatch found;
    const std::string from = GoldenText(pages);
    EXPECT_TRUE(std::regex_search(from, found, kPageMaker)) << pages;
    return std::regex_replace(GoldenText(source), kPageMaker, found.str());
}

} // namespace

TEST(PageMakerOfAnotherFormKind, AnUntouchedSaveKeepsItAsRead)
{
    // The list item of the master-detail's detail table, which the route
    // read lacks: a page the form has is written as an item.
    const std::string detailList =
        "<ov:Item Style=\"CDetailList\" UseDefaultConfig=\"true\" UseRetUrlFirst=\"true\"></ov:Item>";
    const struct {
        const char* name;
        const char* source;
        const char* pages;
        std::string added = {}; // before the end of the desktop part
    } cases[] = {
        {"a tree's source, a single table's route with mobile pages", "tree.xml", "single-table-mobile.xml"},
        {"a tree's source, a master-detail's page maker", "tree.xml", "master-multi-detail.xml"},
        {"a single table's source, a master-detail's page maker", "single-table.xml", "master-detail.xml"},
        {"a single table's source, a main-table-only page maker", "single-table.xml", "master-only.xml"},
        {"a main-table-only source, a master-detail's page maker", "master-only.xml", "master-multi-detail.xml"},
        {"a master-detail's source, a single table's route with mobile pages", "master-detail.xml",
         "single-table-mobile.xml", detailList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string document = Transplanted(c.source, c.pages);
        const Saved untouched = SaveAfter(document);
        ASSERT_FALSE(untouched.text.empty());
        EXPECT_FALSE(untouched.unsupported);
        std::string expected = ShapeOf(document);
        if (!c.added.empty())
            expected = Swap(expected, "</ov:SingleStatTemplateMarkerPageMaker></ov:PC>",
                            c.added + "</ov:SingleStatTemplateMarkerPageMaker></ov:PC>");
        EXPECT_EQ(ShapeOf(untouched.text), expected);
    }
}

// One page setting typed: that setting changes in the page maker read,
// nothing else.
TEST(PageMakerOfAnotherFormKind, APageSettingTypedChangesOnlyItsItem)
{
    const std::string document = Transplanted("single-table.xml", "master-detail.xml");
    const Saved untouched = SaveAfter(document);
    const Saved edited =
        SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); });
    EXPECT_EQ(PageMakerOf(edited.text),
              Swap(PageMakerOf(untouched.text), "NoDataCaption=\"无数据\"", "NoDataCaption=\"没有订单\""));
}

// A tree whose page maker is a route: a tree setting the user changes puts a
// tree page maker, with the desktop items and the setting, in the route's
// desktop part; the mobile part stays as read.
TEST(PageMakerOfAnotherFormKind, ATreeSettingTypedUnderARouteKeepsItsMobilePart)
{
    const std::string document = Transplanted("tree.xml", "single-table-mobile.xml");
    const Saved edited = SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.SetNewRootCaption(L"新部门"); });
    const std::string saved = PageMakerOf(edited.text);
    const std::string read = PageMakerOf(document);
    EXPECT_EQ(saved.rfind("<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC><ov:SingleTreeTemplateMarkerPageMaker ", 0),
              0u)
        << saved;
    EXPECT_NE(saved.find("DefaultNewRootCaption=\"新部门\""), std::string::npos) << saved;
    const size_t mobile = read.find("<ov:Mobile>");
    ASSERT_NE(mobile, std::string::npos);
    EXPECT_NE(saved.find(read.substr(mobile)), std::string::npos) << saved;
    const std::string items = "<ov:Item Style=\"List\" UseDefaultConfig=\"true\" UseRetUrlFirst=\"true\">";
    EXPECT_NE(saved.find(items), saved.find(read.substr(mobile))) << saved;
}

// A list item read beyond the form's detail tables stays as read, after the
// tables' own; the item of a table the user deletes goes.
TEST(PageMakerOfAnotherFormKind, ADetailListItemNoTableReadStaysAsRead)
{
    const std::string extra =
        "<ov:Item Style=\"CDetailList1\" Template=\"lines.html\" UseRetUrlFirst=\"true\"></ov:Item>";
    const std::string document = Swap(GoldenText("master-detail.xml"), "</ov:MultipleStatTemplateMarkerPageMaker>",
                                      extra + "</ov:MultipleStatTemplateMarkerPageMaker>");
    const Saved untouched = SaveAfter(document);
    EXPECT_EQ(PageMakerOf(untouched.text), PageMakerOf(document));

    std::string twoTables = GoldenText("master-multi-detail.xml");
    twoTables = Swap(twoTables, "</ov:MultipleStatTemplateMarkerPageMaker>",
                     extra + "</ov:MultipleStatTemplateMarkerPageMaker>");
    const Saved deleted =
        SaveAfter(twoTables, [](CDevicesForm& form) { form.m_vecDetailTables.erase(form.m_vecDetailTables.begin()); });
    const std::string saved = PageMakerOf(deleted.text);
    const size_t first = saved.find("Style=\"CDetailList\"");
    const size_t kept = saved.find(extra);
    EXPECT_NE(first, std::string::npos) << saved;
    EXPECT_NE(kept, std::string::npos) << saved;
    EXPECT_LT(first, kept) << saved;
    EXPECT_EQ(saved.find("Style=\"CDetailList1\" UseDefaultConfig"), std::string::npos) << saved;
}
