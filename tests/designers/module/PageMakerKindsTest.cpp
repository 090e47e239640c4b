// A page maker of another kind than the form's own: a tree page maker that
// holds the desktop pages of a list or master-detail form. An untouched
// save writes it back as read, its tree settings and its items with all
// they hold; a page setting the user changes reaches its item and changes
// nothing else; a form whose kind or list the user changes gets the page
// maker its kind writes, with the items carried.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "PageMakerSaves.h"
#include "designers/module/ModuleObject.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;
using module_testing::ModuleHost;
using namespace module_testing;

namespace {

std::string Route(const std::string& desktop)
{
    return "<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC>" + desktop + "</ov:PC></ov:ClientRoutePageMaker>";
}

const char* const kTreeOpen =
    "<ov:SingleTreeTemplateMarkerPageMaker ShowNewRootButton=\"false\" DefaultNewRootCaption=\"新订单\">";
const char* const kTreeClose = "</ov:SingleTreeTemplateMarkerPageMaker>";
// What a list item holds that the designer does not show.
const char* const kListKept =
    "<ov:Item Style=\"List\" Template=\"rows.html\" UseDefaultConfig=\"true\" DataType=\"Json\"";

struct TreeCase {
    const char* name;
    const char* golden;
    const char* maker; // the desktop page maker the golden document holds
};

const TreeCase kTreeCases[] = {
    {"single table, in the route's desktop part", "single-table.xml", "ov:SingleStatTemplateMarkerPageMaker"},
    {"master-detail", "master-detail.xml", "ov:MultipleStatTemplateMarkerPageMaker"},
    {"main table only", "master-only.xml", "ov:SingleDetailListStatTemplateMarkerPageMaker"},
};

// The golden document with its desktop page maker made a tree page maker.
std::string WithTreePageMaker(const TreeCase& c)
{
    std::string text = GoldenText(c.golden);
    text = Swap(text, std::string("<") + c.maker + ">", kTreeOpen);
    text = Swap(text, std::string("</") + c.maker + ">", kTreeClose);
    text = Swap(text, "SearchCheckBox=\"Like\"", "SearchCheckBox=\"Exactly\"");
    return Swap(text, "<ov:Item Style=\"List\" UseDefaultConfig=\"true\"", kListKept);
}

} // namespace

TEST(PageMakerKinds, ATreePageMakerHoldingTheFormsPagesStaysAsRead)
{
    for (const TreeCase& c : kTreeCases) {
        SCOPED_TRACE(c.name);
        const std::string document = WithTreePageMaker(c);
        const Saved untouched = SaveAfter(document);
        ASSERT_FALSE(untouched.text.empty());
        EXPECT_FALSE(untouched.unsupported);
        EXPECT_EQ(PageMakerOf(untouched.text), PageMakerOf(document));

        // One page setting typed: that setting changes, nothing else.
        const Saved edited =
            SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); });
        EXPECT_EQ(edited.text, Swap(untouched.text, "NoDataCaption=\"无数据\"", "NoDataCaption=\"没有订单\""));
    }
}

// A tree page maker read as the whole page maker of a single table stays so
// until the form has mobile pages: then the route the mobile pages need
// holds it as its desktop part.
TEST(PageMakerKinds, ASingleTablesTreePageMakerAndMobilePages)
{
    std::string document = WithTreePageMaker(kTreeCases[0]);
    const size_t pc = document.find("<ov:PC>");
    const size_t pcEnd = document.find("</ov:PC>");
    ASSERT_NE(pcEnd, std::string::npos);
    const std::string tree = document.substr(pc + 7, pcEnd - pc - 7);
    document = WithPageMaker(document, tree);

    const Saved untouched = SaveAfter(document);
    EXPECT_FALSE(untouched.unsupported);
    EXPECT_EQ(PageMakerOf(untouched.text), PageMakerOf(document));

    const Saved mobile = SaveAfter(document, [](CDevicesForm& form) {
        form.m_MainTable.m_bMobilePages = true;
        form.m_MainTable.m_MobileList->SetRowLayout(L"${no}");
    });
    const std::string route = PageMakerOf(mobile.text);
    EXPECT_EQ(route.rfind(std::string("<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC>") + kTreeOpen, 0), 0u) << route;
    EXPECT_NE(route.find(kListKept), std::string::npos) << route;
    EXPECT_NE(route.find("<ov:Mobile><ov:SingleMobileStatTemplateMarkerPageMaker>"), std::string::npos) << route;
}

// The user changes what the page maker's kind follows: the form's kind or
// the way its list opens the pages. The kind's own page maker is written,
// with the items the tree page maker held, in the route's desktop part where
// the tree page maker stood: the route stays with what else it holds.
TEST(PageMakerKinds, AFormTheUserChangesGetsItsKindsPageMakerWithTheItems)
{
    const struct {
        const char* name;
        std::function<void(CDevicesForm&)> edit;
        const char* maker;
    } cases[] = {
        {"pages opening in a dialog", [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_bIsDialog = true; },
         "<ov:PC><ov:SingleStatDialogTemplateMarkerPageMaker>"},
        {"made master-detail", [](CDevicesForm& form) { form.m_nFormKind = FormMasterDetail; },
         "<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC><ov:MultipleStatTemplateMarkerPageMaker>"},
    };
    const std::string document = WithTreePageMaker(kTreeCases[0]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = PageMakerOf(SaveAfter(document, c.edit).text);
        EXPECT_NE(saved.find(c.maker), std::string::npos) << saved;
        EXPECT_NE(saved.find(kListKept), std::string::npos) << saved;
        EXPECT_EQ(saved.find("SingleTreeTemplateMarkerPageMaker"), std::string::npos) << saved;
    }
}

// A tree form's tree page maker read in a route's desktop part: kept there,
// with its items, while the form stays a tree; taken as the page maker,
// with its items, by a form the user makes a tree.
TEST(PageMakerKinds, ATreePageMakerInARoutesDesktopPart)
{
    const std::string tree =
        "<ov:SingleTreeTemplateMarkerPageMaker ShowNewRootButton=\"false\" ShowUpDownButton=\"true\" "
        "DefaultNewChildCaption=\"新建子节点\" DefaultNewRootCaption=\"新建根节点\">" +
        std::string(kListKept) + " UseRetUrlFirst=\"false\"></ov:Item>" + kTreeClose;
    std::string document = GoldenText("tree.xml");
    document = std::regex_replace(document, std::regex("<ov:PageMaker>[\\s\\S]*</ov:PageMaker>"),
                                  Route(tree) + "</ov:PageMaker>");
    const Saved untouched = SaveAfter(document);
    EXPECT_FALSE(untouched.unsupported);
    EXPECT_EQ(PageMakerOf(untouched.text), PageMakerOf(document));

    const std::string single = WithTreePageMaker(kTreeCases[0]);
    const std::string madeTree =
        PageMakerOf(SaveAfter(single, [](CDevicesForm& form) { form.m_nFormKind = FormTree; }).text);
    EXPECT_EQ(madeTree.rfind("<ov:PageMaker><ov:SingleTreeTemplateMarkerPageMaker ShowNewRootButton=\"false\"", 0), 0u)
        << madeTree;
    EXPECT_NE(madeTree.find(kListKept), std::string::npos) << madeTree;
}

// A tree page maker in a route's mobile part holds no desktop pages: the
// desktop list shows what the desktop part says.
TEST(PageMakerKinds, ATreePageMakerInTheMobilePartIsNoDesktopPage)
{
    std::string document = GoldenText("single-table.xml");
    const std::string mobile = "<ov:Mobile><ov:SingleTreeTemplateMarkerPageMaker><ov:Item Style=\"List\"><ov:PageData>"
                               "<ov:NormalStatListData NoDataCaption=\"手机无数据\"/></ov:PageData></ov:Item>" +
                               std::string(kTreeClose) + "</ov:Mobile>";
    document = Swap(document, "</ov:PC>", "</ov:PC>" + mobile);
    ModuleHost host;
    CDevicesForm form;
    CModuleObject object;
    host.Attach(object, form);
    object.m_strXml = document;
    ASSERT_TRUE(object.Load());
    EXPECT_EQ(form.m_MainTable.m_PcList->GetNoDataCaption(), L"无数据");
}
