// A module opened and saved without an edit keeps what the user entered:
// operator captions, detail operators and operate rights come back as they
// were read, and a save of a saved module changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleHost.h"
#include "TestFiles.h"
#include "savediff/SavedDifferences.h"

using designer_testing::ExampleDocument;
using designer_testing::ModuleFixture;
using module_testing::MetadataText;
using module_testing::ModuleHost;

namespace {

class UntouchedModuleSave : public ::testing::Test {
protected:
    UntouchedModuleSave()
    {
        for (const std::wstring prefix : {L"", L"demo___"}) {
            host.metadata[prefix + L"qvd_orders"] =
                MetadataText("orders", {{"no", "订单号"}, {"cust", "客户"}, {"amount", "金额"}});
            host.metadata[prefix + L"qvd_order_lines"] =
                MetadataText("order_lines", {{"order_no", "所属订单"}, {"line_no", "行号"}, {"qty", "数量"}});
            host.metadata[prefix + L"qvd_customers"] = MetadataText("customers", {{"id", "客户号"}, {"name", "名称"}});
        }
    }

    // The document opened in a fresh document object and saved untouched.
    std::string OpenAndSave(const std::string& text)
    {
        DevicesForm::CDevicesForm form;
        form.m_strKnVolumeName = L"demo";
        CModuleObject object;
        host.Attach(object, form);
        object.m_strXml = text;
        if (!object.Load()) {
            ADD_FAILURE() << "does not open:\n" << text;
            return {};
        }
        return object.Save();
    }

    ModuleHost host;
};

// `text` with its only `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "more than one " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct Case {
    const char* what;
    std::string document;
    const char* untouched; // no difference of the save may match this
};

} // namespace

TEST_F(UntouchedModuleSave, KeepsWhatTheUserEntered)
{
    const std::string orders = ExampleDocument("qvm_orders.xml");
    const std::string customers = ExampleDocument("qvm_customers.xml");
    const std::string single = ModuleFixture("form-single.xml");
    const Case cases[] = {
        {"standard operators stored without a caption", orders, "*/ov:Caption = *"},
        {"the detail operators of a list that opens in a dialog", single, "removed *ov:DetailOperators*"},
        {"a simple operate right with its operations",
         Replaced(customers, "<ov:SimpleListOperateRight/>",
                  "<ov:SimpleListOperateRight Operators=\"Insert Update\"/>"),
         "*/ov:Right/*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved = OpenAndSave(c.document);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(c.document, saved, differences, error)) << error;
        for (const std::string& difference : differences)
            EXPECT_FALSE(saved_differences::GlobMatches(c.untouched, difference)) << difference;
    }
}

TEST_F(UntouchedModuleSave, ASaveOfASavedModuleChangesNothing)
{
    const std::string customers = ExampleDocument("qvm_customers.xml");
    const std::string overview = ExampleDocument("qvm_order_overview.xml");
    const Case cases[] = {
        {"an empty operator caption",
         Replaced(customers, "<ov:UpdateOperator IsDialog=\"false\"/>",
                  "<ov:UpdateOperator IsDialog=\"false\"><ov:Caption><ov:Content></ov:Content></ov:Caption>"
                  "</ov:UpdateOperator>"),
         ""},
        {"an empty operator set",
         Replaced(overview,
                  "<ov:Operators>\n\t\t\t\t\t<ov:SimpleListOperators IsDialog=\"false\" "
                  "Operators=\"All\"/>\n\t\t\t\t</ov:Operators>",
                  "<ov:Operators></ov:Operators>"),
         "*ov:SingleDbStatDetailListSource/ov:Operators*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved = OpenAndSave(c.document);
        EXPECT_EQ(OpenAndSave(saved), saved);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(c.document, saved, differences, error)) << error;
        for (const std::string& difference : differences)
            EXPECT_FALSE(*c.untouched && saved_differences::GlobMatches(c.untouched, difference)) << difference;
    }
}
