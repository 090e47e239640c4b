// An edit of one custom operator's setting writes that setting into the
// operator read and leaves its other flags and choices as the document held
// them: one the document left out stays left out.

#include <gtest/gtest.h>

#include <string>

#include "PageMakerSaves.h"
#include "TestFiles.h"

using namespace DevicesForm;

namespace {

// The operator element whose Id is `id`, up to its end tag.
std::string OperatorOf(const std::string& text, const std::string& id)
{
    const size_t begin = text.rfind('<', text.find("Id=\"" + id + "\""));
    const size_t end = text.find("</ov:Operator>", begin);
    return begin == std::string::npos || end == std::string::npos ? "(none) " + text : text.substr(begin, end - begin);
}

} // namespace

TEST(CustomOperatorEdit, ACaptionTypedLeavesTheFlagsTheDocumentLeftOut)
{
    std::string document = designer_testing::ExampleDocument("qvm_customers.xml");
    const std::string stated = "<ov:Operator Id=\"export\" Position=\"Global\" IconClass=\"icon-export\">";
    const size_t at = document.find(stated);
    ASSERT_NE(at, std::string::npos);
    document.replace(at, stated.size(), "<ov:Operator Id=\"export\" IconClass=\"icon-export\">");

    const auto typeCaption = [](CDevicesForm& form) {
        CustomUrlSettingList& custom = form.m_MainTable.m_PcList->m_vecCustomOperators;
        ASSERT_EQ(custom.size(), 1u);
        custom[0].m_strCaption = L"导出全部";
    };
    const std::string saved = OperatorOf(module_testing::SaveAfter(document, typeCaption).text, "export");
    EXPECT_NE(saved.find("导出全部"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Position="), std::string::npos) << saved;
    EXPECT_EQ(saved.find("UseKey="), std::string::npos) << saved;
}

// A report operator's write mode holding texts the designer reads as no mode
// of its own: a caption typed leaves them as read; a mode the user picks is
// written, the texts he left staying.
TEST(CustomOperatorEdit, AReportsWriteModeTextsStayUntilTheUserPicksAMode)
{
    std::string document = designer_testing::ExampleDocument("qvm_orders.xml");
    const std::string empty = "<ov:WriteMode/>";
    const std::string stored = "<ov:WriteMode ReportMode=\"填报\" SubmitType=\"2\" AutoRefresh=\"yes\"/>";
    const size_t at = document.find(empty);
    ASSERT_NE(at, std::string::npos);
    document.replace(at, empty.size(), stored);

    const auto report = [](CDevicesForm& form) -> CustomUrlSetting& {
        CustomUrlSettingList& custom = form.m_MainTable.m_PcList->m_vecCustomOperators;
        EXPECT_EQ(custom.size(), 1u);
        return custom.at(0);
    };
    const std::string captioned = module_testing::Compact(
        module_testing::SaveAfter(document, [&](CDevicesForm& form) { report(form).m_strCaption = L"打印订单"; }).text);
    EXPECT_NE(captioned.find("打印订单"), std::string::npos) << captioned;
    EXPECT_NE(captioned.find("<ov:WriteMode ReportMode=\"填报\" SubmitType=\"2\" AutoRefresh=\"yes\"></ov:WriteMode>"),
              std::string::npos)
        << captioned;

    const std::string picked = module_testing::Compact(
        module_testing::SaveAfter(document, [&](CDevicesForm& form) { report(form).m_nReportMode = 1; }).text);
    EXPECT_NE(picked.find("<ov:WriteMode ReportMode=\"1\" SubmitType=\"2\" AutoRefresh=\"yes\"></ov:WriteMode>"),
              std::string::npos)
        << picked;
}

// The window title of a form or report operator that opens in a pop-up
// window: the title typed is saved, and the document read again shows it.
TEST(CustomOperatorEdit, AFormOrReportOperatorsWindowTitleIsSavedAndReadBack)
{
    struct Case {
        const char* name;
        std::string document;
        CustomUrlSettingList& (*operators)(CDevicesForm&);
    };
    const Case cases[] = {
        {"report operator of the list", designer_testing::ExampleDocument("qvm_orders.xml"),
         [](CDevicesForm& form) -> CustomUrlSettingList& { return form.m_MainTable.m_PcList->m_vecCustomOperators; }},
        {"form operator of the detail page", designer_testing::ModuleFixture("form-single.xml"),
         [](CDevicesForm& form) -> CustomUrlSettingList& { return form.m_MainTable.m_PcDetail->m_vecCustomOperators; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = module_testing::SaveAfter(c.document, [&](CDevicesForm& form) {
                                      CustomUrlSettingList& custom = c.operators(form);
                                      ASSERT_EQ(custom.size(), 1u);
                                      custom[0].m_strInfo = L"Dialog";
                                      custom[0].m_DialogTitle.Text = L"订单窗口";
                                  }).text;
        CString title;
        module_testing::SaveAfter(saved, [&](CDevicesForm& form) {
            CustomUrlSettingList& custom = c.operators(form);
            ASSERT_EQ(custom.size(), 1u);
            title = custom[0].m_DialogTitle.Text;
        });
        EXPECT_EQ(title, L"订单窗口") << saved;
    }
}
