// A single table's route whose desktop part holds a page maker the single
// table does not write there: the desktop page maker of another form kind (a
// master-detail's) or a mobile page maker. An untouched save writes the part
// back as read, its kind and its items (their page settings follow the
// single table's pages); a page setting the user types reaches its item in
// the page maker read.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "PageMakerSaves.h"

using namespace DevicesForm;
using namespace module_testing;

namespace {

// The first match of `pattern` in the golden document `name`.
std::string GoldenPart(const char* name, const char* pattern)
{
    const std::string text = GoldenText(name);
    std::smatch found;
    EXPECT_TRUE(std::regex_search(text, found, std::regex(pattern))) << pattern;
    return found.str();
}

std::string MasterDetailsPageMaker()
{
    return GoldenPart("master-detail.xml",
                      "<ov:MultipleStatTemplateMarkerPageMaker>[\\s\\S]*</ov:MultipleStatTemplateMarkerPageMaker>");
}

// The single table's mobile page maker, as the golden document holds it.
std::string MobilePageMaker()
{
    return GoldenPart(
        "single-table-mobile.xml",
        "<ov:SingleMobileStatTemplateMarkerPageMaker>[\\s\\S]*</ov:SingleMobileStatTemplateMarkerPageMaker>");
}

// The page maker without its pages' settings: its kind, its parts and its items.
std::string ShapeWithoutPageData(const std::string& text)
{
    static const std::regex data("<ov:PageData>[\\s\\S]*?</ov:PageData>");
    return std::regex_replace(PageMakerOf(text), data, "");
}

// The single table with mobile pages whose route's desktop part holds
// `desktop` instead; `withMobile` keeps the route's mobile part.
std::string RouteHolding(const std::string& desktop, bool withMobile)
{
    std::string text = GoldenText("single-table-mobile.xml");
    text = std::regex_replace(text, std::regex("<ov:PC>[\\s\\S]*</ov:PC>"), "<ov:PC>" + desktop + "</ov:PC>");
    if (!withMobile)
        text = std::regex_replace(text, std::regex("<ov:Mobile>[\\s\\S]*</ov:Mobile>"), "");
    return text;
}

} // namespace

TEST(RouteDesktopPart, APageMakerOfAnotherKindStaysAsRead)
{
    const std::string mobile = MobilePageMaker();
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"a master-detail's page maker, the route's mobile part", RouteHolding(MasterDetailsPageMaker(), true)},
        {"a master-detail's page maker, no mobile part", RouteHolding(MasterDetailsPageMaker(), false)},
        {"a mobile page maker, no mobile part", RouteHolding(mobile, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Saved untouched = SaveAfter(c.document);
        EXPECT_FALSE(untouched.unsupported);
        EXPECT_EQ(ShapeWithoutPageData(untouched.text), ShapeWithoutPageData(c.document));
    }
}

TEST(RouteDesktopPart, APageSettingTypedReachesThePageMakerRead)
{
    const std::string document = RouteHolding(MasterDetailsPageMaker(), true);
    const Saved edited =
        SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); });
    EXPECT_EQ(PageMakerOf(edited.text),
              Swap(PageMakerOf(SaveAfter(document).text), "NoDataCaption=\"无数据\"", "NoDataCaption=\"没有订单\""));
}

// A mobile page maker in the desktop part has no place for the desktop
// pages: a desktop setting the user types makes the part the single table's
// own desktop page maker, the mobile pages moving to the route's mobile part,
// so the edit is written and nothing it held is lost.
TEST(RouteDesktopPart, ADesktopSettingTypedOverAMobilePageMakerIsWritten)
{
    const std::string mobile = MobilePageMaker();
    const std::string document = RouteHolding(mobile, false);
    const Saved edited =
        SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); });
    EXPECT_NE(edited.text.find("NoDataCaption=\"没有订单\""), std::string::npos) << PageMakerOf(edited.text);
    EXPECT_NE(edited.text.find("<ov:Mobile>"), std::string::npos) << PageMakerOf(edited.text);
}

// Each desktop page's own setting typed alone over a mobile page maker in the
// route's desktop part: its scripts, its message, where it returns to.
TEST(RouteDesktopPart, EachDesktopPageSettingTypedOverAMobilePageMakerIsWritten)
{
    const std::string mobile = MobilePageMaker();
    const std::string document = RouteHolding(mobile, false);
    const struct {
        const char* name;
        std::function<void(CDevicesForm&)> edit;
        const char* written;
    } cases[] = {
        {"a list script",
         [](CDevicesForm& form) {
             form.m_MainTable.m_PcList->SetItems({{0, L"orders.js"}});
         },
         ">orders.js</ov:Script>"},
        {"the insert page's message",
         [](CDevicesForm& form) { form.m_MainTable.m_PcInsert->m_strAlertMessage = L"已新增"; }, ">已新增<"},
        {"the update page's return page",
         [](CDevicesForm& form) { form.m_MainTable.m_PcUpdate->m_strReturnPage = L"Detail"; }, "DestUrl=\"Detail\""},
        {"the update page's return address",
         [](CDevicesForm& form) { form.m_MainTable.m_PcUpdate->m_CustomReturnUrl.Text = L"orders.do"; },
         ">orders.do</ov:CustomUrl>"},
        {"a detail page script",
         [](CDevicesForm& form) {
             form.m_MainTable.m_PcDetail->SetItems({{1, L"order.css"}});
         },
         ">order.css</ov:Script>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Saved edited = SaveAfter(document, c.edit);
        EXPECT_NE(edited.text.find(c.written), std::string::npos) << PageMakerOf(edited.text);
        EXPECT_NE(edited.text.find("<ov:Mobile>"), std::string::npos) << PageMakerOf(edited.text);
    }
}

// A form read with a mobile page maker as its whole page maker, which holds
// no desktop pages: the page maker stays as read while the user leaves the
// desktop pages and the detail tables' lists as read. An edit to either is
// written into the form's own page maker, the mobile page maker moving
// unchanged into the route's mobile part.
TEST(WholeMobilePageMaker, StaysAsReadUntilADesktopPageChangesThenMovesToTheMobilePart)
{
    const std::string mobile = MobilePageMaker();
    const struct {
        const char* golden;
        const char* maker;
        bool detailTables;
    } forms[] = {
        {"master-detail.xml", "<ov:MultipleStatTemplateMarkerPageMaker>", true},
        {"master-only.xml", "<ov:SingleDetailListStatTemplateMarkerPageMaker>", false},
        {"single-table-mobile.xml", "<ov:SingleStatTemplateMarkerPageMaker>", false},
    };
    const struct {
        const char* name;
        std::function<void(CDevicesForm&)> edit;
        const char* written;
        bool onDetailTable = false;
    } edits[] = {
        {"the list's no-data text",
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); },
         "NoDataCaption=\"没有订单\""},
        {"the insert page's script",
         [](CDevicesForm& form) {
             form.m_MainTable.m_PcInsert->SetItems({{0, L"insert.js"}});
         },
         ">insert.js</ov:Script>"},
        {"a detail table's no-data text",
         [](CDevicesForm& form) { form.m_vecDetailTables.at(0).m_PcList->SetNoDataCaption(L"没有明细"); },
         "NoDataCaption=\"没有明细\"", true},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.golden);
        const std::string document = WithPageMaker(GoldenText(f.golden), mobile);
        const Saved untouched = SaveAfter(document);
        EXPECT_FALSE(untouched.unsupported);
        EXPECT_EQ(PageMakerOf(untouched.text), PageMakerOf(document));

        const std::string mobileAsRead = Compact(mobile);
        for (const auto& e : edits) {
            if (e.onDetailTable && !f.detailTables)
                continue;
            SCOPED_TRACE(e.name);
            const std::string saved = PageMakerOf(SaveAfter(document, e.edit).text);
            EXPECT_NE(saved.find(std::string("<ov:ClientRoutePageMaker><ov:PC>") + f.maker), std::string::npos)
                << saved;
            EXPECT_NE(saved.find(e.written), std::string::npos) << saved;
            EXPECT_NE(saved.find("<ov:Mobile>" + mobileAsRead + "</ov:Mobile>"), std::string::npos) << saved;
        }
    }
}

// A form with detail tables read in a route with a mobile part, made another
// kind: the kind's page maker takes the route's desktop part, the route and
// its mobile part staying.
TEST(RouteDesktopPart, AFormWithDetailTablesMadeAnotherKindKeepsTheMobilePart)
{
    const std::string mobile = GoldenPart("single-table-mobile.xml", "<ov:Mobile>[\\s\\S]*</ov:Mobile>");
    const std::string document =
        WithPageMaker(GoldenText("master-detail.xml"), "<ov:ClientRoutePageMaker><ov:PC>" + MasterDetailsPageMaker() +
                                                           "</ov:PC>" + mobile + "</ov:ClientRoutePageMaker>");
    const std::string saved =
        PageMakerOf(SaveAfter(document, [](CDevicesForm& form) { form.m_nFormKind = FormMasterOnly; }).text);
    EXPECT_EQ(saved.rfind("<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC><ov:SingleDetailListStat", 0), 0u) << saved;
    EXPECT_NE(saved.find(Compact(mobile)), std::string::npos) << saved;
}

// A tree form read with a mobile page maker as its whole page maker keeps it
// as read until the user types a tree setting, which only a tree page maker
// holds: the tree page maker then takes a route's desktop part, the mobile
// page maker moving unchanged to its mobile part.
TEST(WholeMobilePageMaker, OfATreeMovesToTheMobilePartWhenATreeSettingIsTyped)
{
    const std::string mobile = MobilePageMaker();
    const std::string document = WithPageMaker(GoldenText("tree.xml"), mobile);
    EXPECT_EQ(PageMakerOf(SaveAfter(document).text), PageMakerOf(document));

    const std::string saved = PageMakerOf(
        SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_strNewRootCaption = L"新部门"; }).text);
    EXPECT_EQ(saved.rfind("<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC><ov:SingleTreeTemplateMarkerPageMaker", 0), 0u)
        << saved;
    EXPECT_NE(saved.find("DefaultNewRootCaption=\"新部门\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ov:Mobile>" + Compact(mobile) + "</ov:Mobile>"), std::string::npos) << saved;
}

// A route nested in the desktop part of a route, each with a mobile part:
// the mobile pages are written to the outer route's, the nested route's
// mobile part staying as read while the form has mobile pages; without them
// neither has one.
TEST(RouteDesktopPart, ANestedRoutesMobilePartStaysAsRead)
{
    const std::string golden = GoldenText("single-table-mobile.xml");
    const std::string pc = GoldenPart("single-table-mobile.xml", "<ov:PC>[\\s\\S]*</ov:PC>");
    const std::string nestedMobile = std::regex_replace(
        GoldenPart("single-table-mobile.xml", "<ov:Mobile>[\\s\\S]*</ov:Mobile>"),
        std::regex("<ov:Item Style=\"Detail\""), "<ov:Item Style=\"Detail\" Template=\"nested.html\"");
    const std::string document =
        Swap(golden, pc, "<ov:PC><ov:ClientRoutePageMaker>" + pc + nestedMobile + "</ov:ClientRoutePageMaker></ov:PC>");
    const Saved untouched = SaveAfter(document);
    EXPECT_FALSE(untouched.unsupported);
    EXPECT_EQ(PageMakerOf(untouched.text), PageMakerOf(document));

    const std::string noMobile =
        PageMakerOf(SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_bMobilePages = false; }).text);
    EXPECT_EQ(noMobile.find("<ov:Mobile>"), std::string::npos) << noMobile;
}

// A route whose parts hold each other's page maker: the desktop one in the
// mobile part. A desktop setting typed updates that page maker (what the
// designer does not show of its items stays), and the mobile pages keep the
// mobile one.
TEST(RouteDesktopPart, ADesktopPageMakerInTheMobilePartIsTheOneUpdated)
{
    const std::string golden = GoldenText("single-table-mobile.xml");
    std::smatch pc;
    std::smatch mobile;
    ASSERT_TRUE(std::regex_search(golden, pc, std::regex("<ov:PC>([\\s\\S]*)</ov:PC>")));
    ASSERT_TRUE(std::regex_search(golden, mobile, std::regex("<ov:Mobile>([\\s\\S]*)</ov:Mobile>")));
    const std::string desktop =
        Swap(pc[1].str(), "<ov:Item Style=\"Detail\" ", "<ov:Item Style=\"Detail\" Template=\"detail_tpl.html\" ");
    std::string document =
        std::regex_replace(golden, std::regex("<ov:PC>[\\s\\S]*</ov:Mobile>"),
                           "<ov:PC>" + mobile[1].str() + "</ov:PC><ov:Mobile>" + desktop + "</ov:Mobile>");
    const Saved edited =
        SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); });
    const std::string saved = PageMakerOf(edited.text);
    EXPECT_NE(saved.find("NoDataCaption=\"没有订单\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("Template=\"detail_tpl.html\""), std::string::npos) << saved;
}
