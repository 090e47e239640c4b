// A single table's route whose desktop part holds a page maker the single
// table does not write there: the desktop page maker of another form kind (a
// master-detail's) or a mobile page maker. An untouched save writes the part
// back as read, its kind and its items (their page settings follow the
// single table's pages); a page setting the user types reaches
// its item in the page maker read.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "ModuleHost.h"
#include "TestFiles.h"
#include "designers/module/ModuleObject.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;
using module_testing::ModuleHost;

namespace {

std::string GoldenText(const char* name)
{
    return designer_testing::ReadTestFile((std::filesystem::path(__FILE__).parent_path() / "golden" / name).string());
}

std::string Compact(const std::string& text)
{
    static const std::regex between(">\\s+<");
    return std::regex_replace(text, between, "><");
}

// The first match of `pattern` in the text, compacted.
std::string Part(const std::string& text, const char* pattern)
{
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(pattern)))
        return "(none) " + text;
    return Compact(found.str());
}

std::string PageMakerOf(const std::string& text)
{
    return Part(text, "<ov:PageMaker>[\\s\\S]*</ov:PageMaker>");
}

// The page maker without its pages' settings (page data), which follow the
// form's own kind: its kind, its parts and its items.
std::string ShapeOf(const std::string& text)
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

std::string SaveAfter(const std::string& document, const std::function<void(CDevicesForm&)>& edit = {})
{
    ModuleHost host;
    CDevicesForm form;
    form.m_strKnVolumeName = L"vol";
    CModuleObject object;
    host.Attach(object, form);
    object.m_strXml = document;
    if (!object.Load())
        return "(not loaded)";
    EXPECT_FALSE(object.m_bUnsupportedNodes);
    if (edit)
        edit(form);
    return object.Save();
}

} // namespace

TEST(RouteDesktopPart, APageMakerOfAnotherKindStaysAsRead)
{
    const std::string masterDetail =
        Part(GoldenText("master-detail.xml"), "<ov:MultipleStatTemplateMarkerPageMaker>[\\s\\S]*"
                                              "</ov:MultipleStatTemplateMarkerPageMaker>");
    const std::string mobile = Part(GoldenText("single-table-mobile.xml"),
                                    "<ov:SingleMobileStatTemplateMarkerPageMaker>[\\s\\S]*"
                                    "</ov:SingleMobileStatTemplateMarkerPageMaker>");
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"a master-detail's page maker, the route's mobile part", RouteHolding(masterDetail, true)},
        {"a master-detail's page maker, no mobile part", RouteHolding(masterDetail, false)},
        {"a mobile page maker, no mobile part", RouteHolding(mobile, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeOf(SaveAfter(c.document)), ShapeOf(c.document));
    }
}

TEST(RouteDesktopPart, APageSettingTypedReachesThePageMakerRead)
{
    const std::string masterDetail =
        Part(GoldenText("master-detail.xml"), "<ov:MultipleStatTemplateMarkerPageMaker>[\\s\\S]*"
                                              "</ov:MultipleStatTemplateMarkerPageMaker>");
    const std::string document = RouteHolding(masterDetail, true);
    const std::string edited =
        SaveAfter(document, [](CDevicesForm& form) { form.m_MainTable.m_PcList->SetNoDataCaption(L"没有订单"); });
    const std::string read = PageMakerOf(SaveAfter(document));
    const size_t at = read.find("NoDataCaption=\"无数据\"");
    ASSERT_NE(at, std::string::npos) << read;
    std::string expected = read;
    expected.replace(at, std::string("NoDataCaption=\"无数据\"").size(), "NoDataCaption=\"没有订单\"");
    EXPECT_EQ(PageMakerOf(edited), expected);
}
