// A module opened and saved without an edit keeps what the user entered:
// operator captions, detail operators, operate rights, script types,
// relation types, hidden sub-total captions, row-operator styles, a missing
// connection and the documents named by metadata and resolvers come back as
// they were read, and a save of a saved module changes nothing.

#include <gtest/gtest.h>

#include <functional>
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

    // The document opened in a fresh document object and saved untouched,
    // or after `edit` of its form.
    std::string OpenAndSave(const std::string& text,
                            const std::function<void(DevicesForm::CDevicesForm&)>& edit = nullptr)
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
        if (edit)
            edit(form);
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

// `text` with the operator set of its first detail table replaced by `set`.
std::string WithDetailOperators(const std::string& text, const std::string& set)
{
    const size_t detail = text.find("<ov:Detail UpdateMode=");
    const size_t begin = text.find("<ov:Operators>", detail);
    const size_t end = text.find("</ov:Operators>", begin);
    EXPECT_NE(detail, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    if (detail == std::string::npos || end == std::string::npos)
        return text;
    std::string result = text;
    result.replace(begin, end - begin, "<ov:Operators>" + set);
    return result;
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
    const std::string masterDetail = ModuleFixture("form-master-detail.xml");
    const Case cases[] = {
        {"standard operators stored without a caption", orders, "*/ov:Caption = *"},
        {"the detail operators of a list that opens in a dialog", single, "removed *ov:DetailOperators*"},
        {"a simple operate right with its operations",
         Replaced(customers, "<ov:SimpleListOperateRight/>",
                  "<ov:SimpleListOperateRight Operators=\"Insert Update\"/>"),
         "*/ov:Right/*"},
        {"a script stored without a type", single, "*/ov:Script/@Type *"},
        {"a script stating it takes the application path",
         Replaced(single, "<ov:Script Type=\"Css\">", "<ov:Script Type=\"Css\" UseAppPath=\"true\">"),
         "*/ov:Script/@UseAppPath *"},
        {"the sub-total caption of a list whose sub-totals are hidden", single, "*/@SubTotal* *"},
        {"a source stored without a connection", Replaced(orders, " Context=\"loomer___demo\"", ""), "*/@Context *"},
        {"a row-operator style without its menu caption", masterDetail, "*/ov:RowOperatorStyle*/@MenuCaption *"},
        {"a row-operator style without its style",
         Replaced(single, "<ov:RowOperatorStyle Style=\"Menu\" MenuCaption=\"更多\"/>",
                  "<ov:RowOperatorStyle MenuCaption=\"更多\"/>"),
         "*/ov:RowOperatorStyle*/@Style *"},
        {"a detail value relation", Replaced(orders, "Type=\"MasterRelation\"", "Type=\"DetailValue\""),
         "*/ov:Relation*/@Type *"},
        {"a detail relation", Replaced(orders, "Type=\"MasterRelation\"", "Type=\"DetailRelation\""),
         "*/ov:Relation*/@Type *"},
        {"a master value relation", Replaced(orders, "Type=\"MasterRelation\"", "Type=\"MasterValue\""),
         "*/ov:Relation*/@Type *"},
        {"a fill-only relation", Replaced(orders, "Type=\"MasterRelation\"", "Type=\"OnlyFill\""),
         "*/ov:Relation*/@Type *"},
        {"a detail table's template-form operators without a window width",
         WithDetailOperators(orders, "<ov:KnVolumeSimpleDetailListOperators KnVolumeName=\"demo\" "
                                     "FileName=\"qvm_lines\" DialogWidth=\"-1\" DialogHeight=\"300\" "
                                     "Operators=\"Insert Update\"/>"),
         "*ov:KnVolumeSimpleDetailListOperators*"},
        {"a main resolver naming another document than the metadata",
         Replaced(orders,
                  "<ov:MasterResolver>\n\t\t\t\t\t<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" "
                  "AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>",
                  "<ov:MasterResolver>\n\t\t\t\t\t<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" "
                  "AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>"),
         "*/@FileName *"},
        {"a detail table's resolver naming another document than its metadata",
         Replaced(orders, "KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/>\n\t\t\t\t\t</ov:Resolver>",
                  "KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>\n\t\t\t\t\t</ov:Resolver>"),
         "*/@FileName *"},
        {"a view's resolver naming another document than the metadata",
         Replaced(ExampleDocument("qvm_order_amounts.xml"),
                  "TableName=\"order_totals\" KnVolumeName=\"loomer\" FileName=\"qvd_orders\"",
                  "TableName=\"order_totals\" KnVolumeName=\"loomer\" FileName=\"qvd_customers\""),
         "*/@FileName *"},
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

TEST_F(UntouchedModuleSave, AResolverFollowsTheMetadataTheUserPicks)
{
    const std::string orders =
        Replaced(ExampleDocument("qvm_orders.xml"),
                 "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>\n\t\t\t\t</ov:MasterResolver>",
                 "KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>\n\t\t\t\t</ov:MasterResolver>");
    const std::string saved = OpenAndSave(
        orders, [](DevicesForm::CDevicesForm& form) { form.m_MainTable.m_Meta.m_strName = L"qvd_order_lines"; });
    const size_t resolver = saved.find("<ov:MasterResolver>");
    ASSERT_NE(resolver, std::string::npos) << saved;
    const std::string element = saved.substr(resolver, saved.find("</ov:MasterResolver>") - resolver);
    EXPECT_NE(element.find("FileName=\"qvd_order_lines\""), std::string::npos) << element;
    EXPECT_EQ(saved.find("qvd_customers"), std::string::npos) << saved;
}
