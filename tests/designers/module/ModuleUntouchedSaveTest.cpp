// A module opened and saved without an edit keeps what the user entered:
// operator captions, detail operators, operate rights, script types,
// relation types, hidden sub-total captions, row-operator styles, a missing
// connection and the documents named by metadata and resolvers come back as
// they were read, and a save of a saved module changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ModuleHost.h"
#include "TestFiles.h"
#include "designers/module/ModuleDialogRules.h"
#include "savediff/SavedDifferences.h"

using designer_testing::ExampleDocument;
using designer_testing::ModuleFixture;
using module_testing::MetadataText;
using module_testing::ModuleHost;

namespace {

// Runs a load and save round trip on module documents and judges it by the list of differences
// between the text read and the text saved. A fixture opens each document against a host that
// knows the metadata, optionally lets a function edit the loaded form, and saves. The text helpers
// build the variants: they cut a known piece out of an example or fixture document and put another
// in its place. The tests run tables of such variants, each with a glob pattern, and fail when a
// difference matches a pattern that must stay quiet. Many also save the saved text once more and
// expect identical text.
class UntouchedModuleSave : public ::testing::Test {
protected:
    // The metadata has to be in the host before a document is opened, so it is registered here and
    // not in the tests. Each document name is entered twice, plain and with the prefix, because
    // the documents use both spellings: one case below names "demo___qvd_orders" where others name
    // "qvd_orders".
    UntouchedModuleSave()
    {
        // The list holds plain character pointers. Making each one a wstring is what lets `prefix
        // + L"..."` join text, since two pointers cannot be added.
        for (const std::wstring prefix : {L"", L"demo___"}) {
            host.metadata[prefix + L"qvd_orders"] =
                MetadataText("orders", {{"no", "订单号"}, {"cust", "客户"}, {"amount", "金额"}});
            // The cases rely on these field names: one leaves out "qty" here, another "cust" of
            // the orders. Renaming a field means changing those cases too.
            host.metadata[prefix + L"qvd_order_lines"] =
                MetadataText("order_lines", {{"order_no", "所属订单"}, {"line_no", "行号"}, {"qty", "数量"}});
            host.metadata[prefix + L"qvd_customers"] = MetadataText("customers", {{"id", "客户号"}, {"name", "名称"}});
        }
    }

    // The document opened into `object` and `form` as the designer opens it.
    bool Open(const std::string& text, CModuleObject& object, DevicesForm::CDevicesForm& form)
    {
        // The order matters: the volume name, the attached form and the text must all be in place
        // before Load, which takes its input from `m_strXml` and fills the attached form.
        form.m_strKnVolumeName = L"demo";
        // From here on the object works on the caller's `form`, so the form has to live as long as
        // the object is used.
        host.Attach(object, form);
        object.m_strXml = text;
        if (object.Load())
            return true;
        // A helper that returns a value cannot use the ASSERT macros. The failure is recorded with
        // the document's text, and the false result lets the caller stop early.
        ADD_FAILURE() << "does not open:\n" << text;
        return false;
    }

    // The document opened in a fresh document object and saved untouched,
    // or after `edit` of its form.
    std::string OpenAndSave(const std::string& text,
                            const std::function<void(DevicesForm::CDevicesForm&)>& edit = nullptr)
    {
        // The form is declared before the object, so it is destroyed after it and the object never
        // outlives the form it is attached to. Both are new on each call, so nothing of an earlier
        // document can leak into this save.
        DevicesForm::CDevicesForm form;
        CModuleObject object;
        // A document that does not open gives empty text. The test has already failed at that
        // point, through the failure recorded in Open.
        if (!Open(text, object, form))
            return {};
        // The edit works on the loaded form, between Load and Save, as a user's change would. The
        // default `nullptr` makes an empty function, and calling one would throw, hence the test
        // before the call.
        if (edit)
            edit(form);
        return object.Save();
    }

    // The document opened into `form`; what the designer's check says of
    // it, empty when it passes.
    std::wstring OpenAndCheck(const std::string& text, DevicesForm::CDevicesForm& form)
    {
        // Only the object is local. The form belongs to the caller, who can look at what the load
        // put into it after this returns.
        CModuleObject object;
        // The text returned here is not empty, so a test that compares the result with L"" fails
        // instead of taking an unopened document for one that passed.
        if (!Open(text, object, form))
            return L"(does not open)";
        CString message;
        // The message counts only when Validate returns false. After a pass the result is empty
        // whatever the message holds.
        return object.Validate(message) ? std::wstring() : message.str();
    }

    // One host serves all documents a test opens. GoogleTest builds a new fixture for each test,
    // so a change to the host's metadata in one test does not reach the next.
    ModuleHost host;
};

// `text` with its only `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Both checks are non-fatal. Without a match the text comes back unchanged, and with several
    // only the first is replaced, but the test fails either way. When nothing is found, `at + 1`
    // wraps round to 0 and the second search finds nothing again, so only the first check reports.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "more than one " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// `text` with every `from` replaced by `to` (there is at least one).
std::string ReplacedAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the text just put in, so a `to` that contains `from` is not
    // replaced again and the loop ends. A name given with its closing ">" or with no bracket at
    // all is changed in start and end tags alike, which keeps the document well formed.
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    for (; at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// `text` with the run from its first `begin` to the end of the next `end`
// replaced by `with`.
std::string Spliced(std::string text, const std::string& begin, const std::string& end, const std::string& with)
{
    // Both marks are part of the run that goes. With `begin` at 10 and a four-character `end` at
    // 25, 25 + 4 - 10 = 19 characters are replaced. The `with` text must therefore bring its own
    // start and end tags where the element is to remain.
    const size_t from = text.find(begin);
    // The end mark is looked for from the start of `begin`, so the nearest one after it is taken.
    // If `begin` is missing, `to` is missing as well, and the one check below covers both.
    const size_t to = from == std::string::npos ? from : text.find(end, from);
    EXPECT_NE(to, std::string::npos) << begin << " ... " << end;
    if (to != std::string::npos)
        text.replace(from, to + end.size() - from, with);
    return text;
}

// `text` with the operator set of its first detail table replaced by `set`.
std::string WithDetailOperators(const std::string& text, const std::string& set)
{
    // The attribute name in the search text keeps longer element names such as
    // `ov:DetailOperators` from matching. The operator set is then the first one after that point,
    // not the main table's, which may come earlier.
    const size_t detail = text.find("<ov:Detail UpdateMode=");
    const size_t begin = text.find("<ov:Operators>", detail);
    const size_t end = text.find("</ov:Operators>", begin);
    EXPECT_NE(detail, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    // `begin` needs no check of its own: a search that starts at npos finds nothing, so a missing
    // start tag makes `end` npos too.
    if (detail == std::string::npos || end == std::string::npos)
        return text;
    std::string result = text;
    // The old start tag and content go, while the end tag at `end` stays. That is why a start tag
    // is put in front of `set` but no end tag after it.
    result.replace(begin, end - begin, "<ov:Operators>" + set);
    return result;
}

// `text` with its source of `kind` stored under the name of `base`, a kind
// it extends, its own kind given by xsi:type.
std::string StoredAsBase(const std::string& text, const std::string& kind, const std::string& base)
{
    // For example `<ov:SingleDbTreeSource ` becomes `<ov:SingleDbInsertSource
    // xsi:type="ov:SingleDbTreeSource" `. The space after the name keeps longer names from
    // matching and means the element must have at least one attribute. Here the element's name
    // also serves as the name of its type.
    std::string stored = Replaced(text, "<ov:" + kind + " ", "<ov:" + base + " xsi:type=\"ov:" + kind + "\" ");
    // The end tag has to follow the start tag's new name, or the document would no longer be well
    // formed.
    stored = Replaced(stored, "</ov:" + kind + ">", "</ov:" + base + ">");
    // The xsi prefix must be declared before a parser can resolve xsi:type. It is added beside the
    // declaration of ov, which has to occur exactly once in the document.
    return Replaced(stored, "xmlns:ov=\"urn:loomerlib:documents\"",
                    "xmlns:ov=\"urn:loomerlib:documents\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
}

// `what` labels the case in failure output. `untouched` is matched against the text of a
// difference, which starts with its sort ("changed attribute", "removed", "changed text"), then
// gives the element path, with "@" before an attribute, and for a change the old and the new
// value.
struct Case {
    const char* what;
    std::string document;
    const char* untouched; // no difference of the save may match this
};

} // namespace

// Each case looks at one part of its document only. Differences elsewhere do not fail it, so a
// pattern has to cover every way in which its part could change.
TEST_F(UntouchedModuleSave, KeepsWhatTheUserEntered)
{
    // The search texts in the cases include attributes, tabs and line breaks of these documents.
    // Reformatting an example or fixture makes Replaced fail, even when its meaning stays the
    // same.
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
        // A comparison that cannot be made ends the whole test, since the loop below would find an
        // empty list and pass. The cases after it do not run then.
        ASSERT_TRUE(saved_differences::Differences(c.document, saved, differences, error)) << error;
        for (const std::string& difference : differences)
            EXPECT_FALSE(saved_differences::GlobMatches(c.untouched, difference)) << difference;
    }
}

// The first save may differ from the document read. What counts is that it is a fixed point:
// opening its result and saving again gives the same text, character for character.
TEST_F(UntouchedModuleSave, ASaveOfASavedModuleChangesNothing)
{
    const std::string customers = ExampleDocument("qvm_customers.xml");
    const std::string overview = ExampleDocument("qvm_order_overview.xml");
    // The first case has no pattern, so only the repeated save is checked for it. The second also
    // requires that the emptied operator set shows up in no difference between the document and
    // its first save.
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
        // This compares two saves, while the differences below compare the first save with the
        // document read. A value changed once and then kept would pass here and can only be caught
        // there.
        EXPECT_EQ(OpenAndSave(saved), saved);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(c.document, saved, differences, error)) << error;
        // An empty pattern turns the check off: `*c.untouched` is then the terminating zero, and
        // the condition is false for each difference.
        for (const std::string& difference : differences)
            EXPECT_FALSE(*c.untouched && saved_differences::GlobMatches(c.untouched, difference)) << difference;
    }
}

// The counterpart of the cases above in which a resolver keeps its own document name: that holds
// only while the metadata stays as read. Here the resolver starts with "qvd_customers", the user
// picks "qvd_order_lines", and the resolver must take the new name.
TEST_F(UntouchedModuleSave, AResolverFollowsTheMetadataTheUserPicks)
{
    // The end tag in the search text ties the match to the main table's resolver. The same
    // attributes on another element stay as they are.
    const std::string orders =
        Replaced(ExampleDocument("qvm_orders.xml"),
                 "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>\n\t\t\t\t</ov:MasterResolver>",
                 "KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/>\n\t\t\t\t</ov:MasterResolver>");
    const std::string saved = OpenAndSave(
        orders, [](DevicesForm::CDevicesForm& form) { form.m_MainTable.m_Meta.m_strName = L"qvd_order_lines"; });
    const size_t resolver = saved.find("<ov:MasterResolver>");
    ASSERT_NE(resolver, std::string::npos) << saved;
    // The new name is looked for inside the resolver element alone. The metadata carries it too
    // after the edit, so a search of the whole text would succeed even if the resolver had not
    // followed.
    const std::string element = saved.substr(resolver, saved.find("</ov:MasterResolver>") - resolver);
    EXPECT_NE(element.find("FileName=\"qvd_order_lines\""), std::string::npos) << element;
    // Neither the name the resolver was read with nor a copy of it may be left anywhere in the
    // saved text.
    EXPECT_EQ(saved.find("qvd_customers"), std::string::npos) << saved;
}

// What the model does not hold of the objects read stays through a save
// without an edit (the form's operator kinds settled as the designer's OK
// settles them): each object read is updated in place, an older form is
// carried into the current one with all it shares, and a stored value the
// user did not touch is not replaced by the model's default.
TEST_F(UntouchedModuleSave, KeepsWhatTheModelDoesNotHold)
{
    const std::string orders = ExampleDocument("qvm_orders.xml");
    const std::string customers = ExampleDocument("qvm_customers.xml");
    const std::string amounts = ExampleDocument("qvm_order_amounts.xml");
    const std::string single = ModuleFixture("form-single.xml");
    const std::string masterDetail = ModuleFixture("form-master-detail.xml");
    const std::string tree = ModuleFixture("form-tree.xml");
    // The two end tags make this the update operator of the detail page. A plain
    // `<ov:UpdateOperator/>` could also stand in the list's operators.
    const std::string detailUpdate =
        "<ov:UpdateOperator/>\n\t\t\t\t\t</ov:StandardOperators>\n\t\t\t\t</ov:DetailOperators>";
    // The tail of the text above. A case that replaces `detailUpdate` has to append it, since the
    // search text swallowed these end tags.
    const std::string ownDetailOperators = "\t\t\t\t\t</ov:StandardOperators>\n\t\t\t\t</ov:DetailOperators>";
    // The patterns are of three sorts. One that names a part, such as "*ov:DetailOperators*",
    // allows no loss or change in it. One that starts with "removed" or "changed" forbids that
    // sort alone. One such as "*EmptyOperators*" names something absent from the document read
    // that the save must not bring in.
    const Case cases[] = {
        {"a view model that opens its pages in a dialog",
         ReplacedAll(amounts, "SingleStatTemplateMarkerPageMaker>", "SingleStatDialogTemplateMarkerPageMaker>"),
         "changed element */ov:PC *"},
        {"insert and delete operators of the detail page",
         Replaced(orders, detailUpdate,
                  "<ov:InsertOperator><ov:Caption><ov:Content>复制新增</ov:Content></ov:Caption></ov:InsertOperator>"
                  "<ov:UpdateOperator/><ov:DeleteOperator UseAjax=\"true\"><ov:Caption><ov:Content>作废"
                  "</ov:Content></ov:Caption></ov:DeleteOperator>\n" +
                      ownDetailOperators),
         "*ov:DetailOperators*"},
        {"a detail page holding only a delete operator",
         Replaced(orders, detailUpdate, "<ov:DeleteOperator UseAjax=\"true\"/>\n" + ownDetailOperators),
         "*ov:DetailOperators*"},
        {"a list set made only of operators the designer does not show",
         Spliced(customers, "<ov:InsertOperator IsDialog=\"false\"", "</ov:Operator>",
                 "<ov:InsertDetailOperator IsDialog=\"true\" DialogWidth=\"500\"><ov:Caption><ov:Content>加明细"
                 "</ov:Content></ov:Caption></ov:InsertDetailOperator>"),
         "*EmptyOperators*"},
        {"a detail table's list item",
         Spliced(orders, "<ov:Item Style=\"CDetailList\">", "</ov:Item>",
                 "<ov:Item Style=\"CDetailList\" Template=\"detail.ftl\"><ov:PageData><ov:NormalListData "
                 "OperatorPosition=\"Left\" TitleFormat=\"明细\" ShowTitle=\"false\" ShowMultiDelete=\"false\">"
                 "<ov:RowDisplay ContentType=\"Text\">{line_no}</ov:RowDisplay></ov:NormalListData></ov:PageData>"
                 "<ov:Script Type=\"Javascript\">detail.js</ov:Script></ov:Item>"),
         "removed *CDetailList*"},
        {"the metadata of each of two detail tables",
         Replaced(masterDetail, "ColumnCount=\"4\" DisableAutoDetailLink=\"true\">",
                  "ColumnCount=\"4\" DisableAutoDetailLink=\"true\" TableName=\"lines_t\">"),
         "*ov:Detail*/ov:SingleSchemaMetaData/@*"},
        {"the fields a detail table leaves out",
         Replaced(masterDetail, "DisableAutoDetailLink=\"true\">",
                  "DisableAutoDetailLink=\"true\"><ov:Except><ov:DelField NickName=\"qty\"/></ov:Except>"),
         "*ov:Except*"},
        {"the fields an older form of the main metadata leaves out",
         Replaced(ModuleFixture("form-view.xml"), "</ov:TableDesc>",
                  "</ov:TableDesc><ov:Except><ov:DelField NickName=\"cust\"/></ov:Except>"),
         "*ov:Except*"},
        {"the title of an older form of the main metadata", ModuleFixture("form-view.xml"), "*TableDesc*"},
        {"an owner data right's error message",
         Replaced(customers, "<ov:OrvexManagerDataRight IsDirect=\"false\" NickName=\"created\"/>",
                  "<ov:OwnerDataRight NickName=\"created\"><ov:ErrorMessage><ov:Content>无权查看</ov:Content>"
                  "</ov:ErrorMessage></ov:OwnerDataRight>"),
         "*ov:DataRight*"},
        {"what a form operator asks and the title of its window",
         Replaced(single, "</ov:KnContent>",
                  "</ov:KnContent><ov:ConfirmData><ov:Content>打开客户？</ov:Content></ov:ConfirmData>"
                  "<ov:DialogTitle NeedParse=\"false\" SQLInject=\"true\">客户</ov:DialogTitle>"),
         "*element *ov:KnVolumeOperator*/ov:*"},
        {"a workflow list's open mode and its keyword for all operators",
         Replaced(masterDetail, "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert Update\"/>",
                  "<ov:SimpleWorkflowListOperators IsDialog=\"true\" Operators=\"All\" WfPrefix=\"WF\"/>"),
         "*SimpleWorkflowListOperators*"},
        {"a workflow detail set's icon",
         Replaced(Replaced(masterDetail, "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert Update\"/>",
                           "<ov:SimpleWorkflowListOperators Operators=\"Insert Update\" WfPrefix=\"WF\"/>"),
                  "FilePropertyName=\"审批流程\"", "FilePropertyName=\"审批流程\" IconClass=\"icon-flow\""),
         "*SimpleWorkflowDetailOperators*"},
        {"a source without statistics", ReplacedAll(customers, "SingleDbStatSource", "SingleDbSource"),
         "*ov:SingleDbStatSource*"},
        {"a resolver naming its document without the volume",
         Replaced(orders,
                  "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" "
                  "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>",
                  "<ov:KnDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" FileName=\"qvd_orders\"/>"),
         "*KnDataXmlResolver*"},
        {"a filter without a condition",
         Replaced(orders, "SQLInject=\"true\">paid = 0 or order_date &gt;= '2026-01-01'</ov:FilterSql>",
                  "SQLInject=\"true\"/>"),
         "*ov:FilterSql*"},
        {"the title of a hidden operation column",
         Replaced(masterDetail, "OperatorPosition=\"None\" ShowMultiDelete",
                  "OperatorPosition=\"None\" OperationCaption=\"动作\" ShowMultiDelete"),
         "*@OperationCaption*"},
        {"pages that do not return first to where they came from",
         Replaced(Replaced(orders, "<ov:Item Style=\"List\"/>", "<ov:Item Style=\"List\" UseRetUrlFirst=\"false\"/>"),
                  "<ov:Item Style=\"Detail\"/>", "<ov:Item Style=\"Detail\" UseRetUrlFirst=\"false\"/>"),
         "changed attribute *@UseRetUrlFirst *"},
        {"an insert page that names its return page and takes the default settings",
         Replaced(single, "<ov:Item Style=\"Insert\" DestUrl=\"Detail\">",
                  "<ov:Item Style=\"Insert\" DestUrl=\"Detail\" UseDefaultConfig=\"true\" UseRetUrlFirst=\"true\">"),
         "changed attribute *@Use*"},
        {"the tree's detail operators",
         Replaced(tree, "<ov:SimpleDetailOperators IsDialog=\"false\"/>",
                  "<ov:SimpleTreeDetailOperators DisableRootDelete=\"true\" IsDialog=\"true\" LayerFieldName=\"lvl\">"
                  "<ov:Item><ov:UpdateTreeNodeOperator IsDialog=\"true\"/></ov:Item></ov:SimpleTreeDetailOperators>"),
         "*SimpleTreeDetailOperators*"},
        {"the total captions of a list without statistics",
         Replaced(customers, "<ov:NormalStatListData NoDataCaption=\"没有数据\"",
                  "<ov:NormalStatListData SubTotalCaption=\"小计\" TotalCaption=\"总计\" TotalPosition=\"Head\" "
                  "NoDataCaption=\"没有数据\""),
         "*Total*"},
        {"a detail table's list item in a form of one table",
         Replaced(customers, "<ov:Item Style=\"Detail\"/>\n\t\t\t\t\t</ov:SingleStatTemplateMarkerPageMaker>",
                  "<ov:Item Style=\"Detail\"/><ov:Item Style=\"CDetailList\" Template=\"lines.ftl\"><ov:PageData>"
                  "<ov:NormalListData TitleFormat=\"明细\"/></ov:PageData></ov:Item>"
                  "</ov:SingleStatTemplateMarkerPageMaker>"),
         "*CDetailList*"},
        {"a tree's standard detail operators",
         Replaced(
             tree, "<ov:SimpleDetailOperators IsDialog=\"false\"/>",
             "<ov:StandardOperators><ov:Right><ov:EmptyOperateRight/></ov:Right><ov:UpdateOperator IsDialog=\"true\">"
             "<ov:Caption><ov:Content>改名"
             "</ov:Content></ov:Caption></ov:UpdateOperator></ov:StandardOperators>"),
         "*ov:DetailOperators*"},
        {"a tree's workflow detail operators",
         Replaced(tree, "<ov:SimpleDetailOperators IsDialog=\"false\"/>",
                  "<ov:SimpleWorkflowDetailOperators WorkflowName=\"dept_flow\" IconClass=\"icon-flow\">"
                  "<ov:Caption><ov:Content>审批</ov:Content></ov:Caption></ov:SimpleWorkflowDetailOperators>"),
         "*ov:DetailOperators*"},
        {"a tree over the older form of its resolver",
         Replaced(tree,
                  "<ov:KnVolumeTreeDataXmlResolver TableName=\"dept\" AutoUpdateKey=\"true\" KnVolumeName=\"demo\"",
                  "<ov:KnTreeDataXmlResolver TableName=\"dept\" AutoUpdateKey=\"true\""),
         "*ov:Resolver*"},
        {"a tree over a list's resolver", ReplacedAll(tree, "KnVolumeTreeDataXmlResolver", "KnVolumeDataXmlResolver"),
         "*ov:Resolver*"},
        {"a tree over the older form of a list's resolver",
         Replaced(tree,
                  "<ov:KnVolumeTreeDataXmlResolver TableName=\"dept\" AutoUpdateKey=\"true\" KnVolumeName=\"demo\"",
                  "<ov:KnDataXmlResolver TableName=\"dept\" AutoUpdateKey=\"true\""),
         "*ov:Resolver*"},
        {"a tree over metadata of a main and a detail table",
         Spliced(tree, "<ov:SingleSchemaMetaData>", "</ov:SingleSchemaMetaData>",
                 "<ov:MasterDetailMetaData><ov:Master><ov:SingleSchemaMetaData ColumnCount=\"2\"><ov:Scheme>"
                 "<ov:KnVolumeLoomerDataXml KnVolumeName=\"demo\" FileName=\"demo___qvd_orders\"/></ov:Scheme>"
                 "</ov:SingleSchemaMetaData></ov:Master><ov:Detail ListStyle=\"Normal\"><ov:SingleSchemaMetaData>"
                 "<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"demo\" FileName=\"demo___qvd_order_lines\"/>"
                 "</ov:Scheme></ov:SingleSchemaMetaData></ov:Detail></ov:MasterDetailMetaData>"),
         "*ov:MetaData*"},
        {"a source of statistics stored under its base's name",
         StoredAsBase(orders, "MasterDetailDbStatSource", "MasterDetailDbSource"), "removed *ov:Source/*"},
        {"a source of statistics stored under the name of a kind the designer does not write",
         StoredAsBase(customers, "SingleDbStatSource", "SingleDbDeleteSource"), "removed *ov:Source/*"},
        {"a main table's source of statistics stored under its base's name",
         StoredAsBase(ExampleDocument("qvm_order_overview.xml"), "SingleDbStatDetailListSource",
                      "SingleDbDetailListSource"),
         "removed *ov:Source/*"},
        {"a source of several detail tables stored under its base's name",
         StoredAsBase(masterDetail, "MasterMultiDetailDbStatSource", "MasterMultiDetailDbSource"),
         "removed *ov:Source/*"},
        {"a tree's source stored under its base's name",
         StoredAsBase(tree, "SingleDbTreeSource", "SingleDbInsertSource"), "removed *ov:Source/*"},
    };
    // The check below treats additions unevenly: a difference that starts with "added attribute "
    // passes even when the pattern matches, while an added element, a removal or a change that
    // matches fails the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The operator kinds are settled on the loaded form before the save. The repeated save at
        // the end of the loop runs without this step, so the first save must already have written
        // kinds that load and save unchanged.
        const std::string saved =
            OpenAndSave(c.document, [](DevicesForm::CDevicesForm& form) { NormalizeOperatorKinds(form); });
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(c.document, saved, differences, error)) << error;
        // Defaults written out where the document left an attribute out are
        // the meant conversions' business; what was stored must stay.
        for (const std::string& difference : differences)
            EXPECT_FALSE(difference.rfind("added attribute ", 0) != 0 &&
                         saved_differences::GlobMatches(c.untouched, difference))
                << difference;
        // And the next save keeps what this one wrote.
        EXPECT_EQ(OpenAndSave(saved), saved);
    }
}

// A caption the user cleared comes back empty, not as the default.
TEST_F(UntouchedModuleSave, AClearedTreeCaptionStaysEmpty)
{
    // The two captions are cleared in different ways, one through its setter and one directly in
    // the field. Both must come out of the save as empty.
    const std::string saved = OpenAndSave(ModuleFixture("form-tree.xml"), [](DevicesForm::CDevicesForm& form) {
        form.m_MainTable.SetNewRootCaption(L"");
        form.m_MainTable.m_strNewChildCaption.Empty();
    });
    // The saved text is loaded into a second form, so the checks see what the document carries and
    // not what the edited form still held in memory.
    DevicesForm::CDevicesForm form;
    CModuleObject object;
    host.Attach(object, form);
    object.m_strXml = saved;
    ASSERT_TRUE(object.Load());
    EXPECT_EQ(form.m_MainTable.m_strNewRootCaption, CString(L"")) << saved;
    EXPECT_EQ(form.m_MainTable.m_strNewChildCaption, CString(L"")) << saved;
    // An empty caption must also survive a further load and save, without the default coming back
    // in the second round.
    EXPECT_EQ(OpenAndSave(saved), saved);
}

// A title held per language shows its text in the designer's language, so
// that the module saves untouched; a typed title replaces that text alone.
TEST_F(UntouchedModuleSave, ATitlePerLanguage)
{
    // The single text of the fixture's title becomes one text for each of two languages. The
    // Chinese one keeps the old wording, so the form is expected to show the same title as before.
    const std::string document =
        Replaced(ModuleFixture("form-tree.xml"), "<ov:Content>部门树</ov:Content>",
                 "<ov:Lang Culture=\"en-US\">Departments</ov:Lang><ov:Lang Culture=\"zh-CN\">部门树</ov:Lang>");
    DevicesForm::CDevicesForm form;
    // An empty result means that the document opened and passed the designer's check. The call
    // also fills `form`, which the next line reads.
    EXPECT_EQ(OpenAndCheck(document, form), L"");
    EXPECT_EQ(form.m_strTitle, CString(L"部门树"));

    const std::string saved = OpenAndSave(document);
    EXPECT_NE(saved.find("<ov:Lang Culture=\"zh-CN\">部门树</ov:Lang>"), std::string::npos) << saved;
    // The edit sets only the form's one title. The save has to put it into the zh-CN entry and
    // leave the en-US entry alone.
    const std::string renamed =
        OpenAndSave(document, [](DevicesForm::CDevicesForm& edited) { edited.m_strTitle = L"部门"; });
    EXPECT_NE(renamed.find("<ov:Lang Culture=\"en-US\">Departments</ov:Lang>"), std::string::npos) << renamed;
    // The end tag belongs to the search text: the old title 部门树 starts with the new one, 部门, and
    // would match without it.
    EXPECT_NE(renamed.find("<ov:Lang Culture=\"zh-CN\">部门</ov:Lang>"), std::string::npos) << renamed;
}

// An item read without saying whether its page takes the default settings
// still does not say after an untouched save: one naming its return page
// would otherwise be written as taking them.
TEST_F(UntouchedModuleSave, AnItemThatDoesNotSayWhetherItTakesTheDefaultSettings)
{
    const std::string document = ModuleFixture("form-single.xml");
    // Guards the test's premise. If the fixture's item ever stated more than its style and return
    // page, the check after the save would no longer show what it is meant to show.
    ASSERT_NE(document.find("<ov:Item Style=\"Insert\" DestUrl=\"Detail\">"), std::string::npos);
    const std::string saved = OpenAndSave(document);
    // Style and DestUrl must still stand side by side. An attribute written between them would
    // break the match.
    EXPECT_NE(saved.find("<ov:Item Style=\"Insert\" DestUrl=\"Detail\""), std::string::npos) << saved;
}

// A route's mobile page maker stored under the name of a desktop page maker,
// whose kind it extends, its own kind given by xsi:type, alone or with the
// lists' page data stored so too. It holds the mobile pages: the desktop
// pages stay as the desktop part holds them, the module saves without asking
// for a row layout, and the save writes each back under the name and kind it
// was stored with, changing no more than the save of the same module with
// each under its own name, and with a change of the user's alone beside that.
TEST_F(UntouchedModuleSave, AMobilePageMakerStoredUnderADesktopPageMakersName)
{
    const std::string mobileMaker = "SingleMobileStatTemplateMarkerPageMaker";
    // The type's name differs from the element's: it lacks "Stat" and ends in "Type". The element
    // also has no attributes. StoredAsBase handles neither, so this test builds its document step
    // by step.
    const std::string storedAs =
        "<ov:SingleTemplateMarkerPageMaker xsi:type=\"ov:SingleMobileTemplateMarkerPageMakerType\">";
    // Gives the list of differences as a value, so that two lists can be compared directly. As it
    // returns something, it can only use EXPECT; a failed comparison is reported and whatever was
    // found so far is returned.
    const auto differences = [](const std::string& read, const std::string& saved) {
        std::vector<std::string> found;
        std::string error;
        EXPECT_TRUE(saved_differences::Differences(read, saved, found, error)) << error;
        return found;
    };
    // Each document runs twice, first with the page maker alone stored under the other name and
    // then with the page data as well, so a failure in the second run only points to the page
    // data.
    const struct {
        const char* name;
        bool pageDataAsBase;
    } cases[] = {{"qvm_customers.xml", false},
                 {"qvm_order_amounts.xml", false},
                 {"qvm_customers.xml", true},
                 {"qvm_order_amounts.xml", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.pageDataAsBase ? ", page data stored as its base" : ""));
        const std::string plain = ExampleDocument(c.name);
        std::string document = Replaced(plain, "<ov:" + mobileMaker + ">", storedAs);
        document = Replaced(document, "</ov:" + mobileMaker + ">", "</ov:SingleTemplateMarkerPageMaker>");
        if (c.pageDataAsBase) {
            // Only the start of this element is renamed, as it closes itself. The mobile page data
            // below has content and an end tag, so both of its tags change.
            document =
                Replaced(document, "<ov:NormalStatListData ", "<ov:NormalListData xsi:type=\"ov:NormalStatListData\" ");
            document =
                Replaced(document, "<ov:MobileStatListData>", "<ov:MobileListData xsi:type=\"ov:MobileStatListData\">");
            document = Replaced(document, "</ov:MobileStatListData>", "</ov:MobileListData>");
        }
        // The documents use xsi:type only through the replacements above, so the prefix is
        // declared here along with them.
        document = Replaced(document, "xmlns:ov=\"urn:loomerlib:documents\"",
                            "xmlns:ov=\"urn:loomerlib:documents\" "
                            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");

        DevicesForm::CDevicesForm form;
        // The form must pass the check without a row layout being typed, and it stays filled for
        // the next line, which shows that the desktop list still holds its own caption.
        EXPECT_EQ(OpenAndCheck(document, form), L"");
        EXPECT_EQ(form.m_MainTable.m_PcList->GetNoDataCaption().str(), L"没有数据");

        // The differences of the save of the module as it is, named as they
        // are in the module with the objects stored under their bases' names.
        std::vector<std::pair<std::string, std::string>> renamed = {{mobileMaker, "SingleTemplateMarkerPageMaker"}};
        // The page data is renamed in the expected differences only when the document has it
        // renamed too. Otherwise the paths of the two lists would not agree.
        if (c.pageDataAsBase)
            renamed.insert(renamed.end(),
                           {{"NormalStatListData", "NormalListData"}, {"MobileStatListData", "MobileListData"}});
        // This is the yardstick: the changes a save makes anyway to the same module with each
        // object under its own name. The stored-as-base document may show these and no others.
        std::vector<std::string> plainSave = differences(plain, OpenAndSave(plain));
        for (std::string& difference : plainSave) {
            for (const auto& [own, base] : renamed) {
                // The slashes on both sides limit the match to a whole step of the path, so a
                // longer name that contains this one stays as it is.
                const std::string from = "/ov:" + own + "/";
                // The search resumes at the start of the replaced step and not behind it, because
                // its closing slash is also the opening slash of the next step. The loop ends, as
                // the new name never matches `from`.
                for (size_t at = difference.find(from); at != std::string::npos; at = difference.find(from, at))
                    difference.replace(at, from.size(), "/ov:" + base + "/");
            }
        }
        const std::string saved = OpenAndSave(document);
        EXPECT_NE(saved.find(storedAs), std::string::npos) << saved;
        // The lists are compared as they stand, so the differences must agree in number, wording
        // and order.
        EXPECT_EQ(differences(document, saved), plainSave);
        EXPECT_EQ(OpenAndSave(saved), saved);

        // The same document is saved once more with one change by the user, the mobile list's row
        // layout. This shows that an edit does not make the save fall back to another element
        // name.
        const std::string laidOut = OpenAndSave(
            document, [](DevicesForm::CDevicesForm& edited) { edited.m_MainTable.m_MobileList->SetRowLayout(L"{x}"); });
        EXPECT_NE(laidOut.find(storedAs), std::string::npos) << laidOut;
        int rowDisplays = 0;
        for (const std::string& difference : differences(document, laidOut)) {
            // Differences that an untouched save has as well are passed over. What remains must
            // come from the edit.
            if (std::find(plainSave.begin(), plainSave.end(), difference) != plainSave.end())
                continue;
            EXPECT_TRUE(
                saved_differences::GlobMatches("changed text */ov:Mobile/*/ov:RowDisplay \"*\" -> \"{x}\"", difference))
                << difference;
            ++rowDisplays;
        }
        // Without this count the loop would also pass when the typed layout was lost, since no
        // difference would be left to check.
        EXPECT_GT(rowDisplays, 0) << laidOut;
    }
}

// An optional text stored empty is written back empty, in an untouched save
// and in a save that edits the object holding it; a value the user types
// over it is written.
TEST_F(UntouchedModuleSave, AnEmptyValueReadStaysEmptyUntilTheUserTypesOne)
{
    using Edit = std::function<void(DevicesForm::CDevicesForm&)>;
    const std::string orders = ExampleDocument("qvm_orders.xml");
    const std::string customers = ExampleDocument("qvm_customers.xml");
    // The calls work from the inside out: both operators are set to open in a dialog, then both
    // items get an empty return page. An empty attribute is not the same as a missing one, and the
    // case checks that the save keeps them apart.
    const std::string popUp =
        Replaced(Replaced(Replaced(Replaced(customers, "<ov:InsertOperator IsDialog=\"false\"",
                                            "<ov:InsertOperator IsDialog=\"true\""),
                                   "<ov:UpdateOperator IsDialog=\"false\"/>", "<ov:UpdateOperator IsDialog=\"true\"/>"),
                          "<ov:Item Style=\"Insert\"/>", "<ov:Item Style=\"Insert\" DestUrl=\"\"/>"),
                 "<ov:Item Style=\"Update\"/>", "<ov:Item Style=\"Update\" DestUrl=\"\"/>");
    // Id and icon are both emptied while the position and the caption stay, so the operator still
    // has content that an edit can change.
    const std::string emptyOperator =
        Replaced(customers, "<ov:Operator Id=\"export\" Position=\"Global\" IconClass=\"icon-export\">",
                 "<ov:Operator Id=\"\" Position=\"Global\" IconClass=\"\">");
    // `at` throws when the list has no custom operator, so a document that loads without it fails
    // the test instead of reading past the end.
    const Edit typeCaption = [](DevicesForm::CDevicesForm& form) {
        form.m_MainTable.m_PcList->m_vecCustomOperators.at(0).m_strCaption = L"导出全部";
    };
    // An empty `edit` means an untouched save. `kept` and `written` work in opposite directions:
    // no difference may match the first, and for each pattern of the second at least one must.
    struct EmptyCase {
        const char* what;
        std::string document;
        Edit edit;
        std::vector<const char*> kept;    // no difference may match these
        std::vector<const char*> written; // a difference must match each
    };
    // Most of the cases come in pairs over the same document. The first save leaves the empty
    // value alone; the second either types over it or edits a neighbouring value of the same
    // object. The typed caption is the harder test, as that operator has to be written anew
    // without losing its empty id and icon.
    const EmptyCase cases[] = {
        {"the source's sort order",
         Replaced(customers, "OrderBy=\"name\"", "OrderBy=\"\""),
         nullptr,
         {"*@OrderBy*"},
         {}},
        {"the source's sort order, typed",
         Replaced(customers, "OrderBy=\"name\"", "OrderBy=\"\""),
         [](DevicesForm::CDevicesForm& form) { form.m_MainTable.SetOrderBy(L"id"); },
         {},
         {"changed attribute ov:Orvex/ov:Module/ov:Source/*/@OrderBy \"\" -> \"id\""}},
        {"a detail relation's name",
         Replaced(orders, "<ov:Relation Name=\"订单明细\"", "<ov:Relation Name=\"\""),
         nullptr,
         {"*ov:Relation*@Name*"},
         {}},
        {"the return page of a pop-up form's insert and update items", popUp, nullptr, {"*@DestUrl*"}, {}},
        {"a custom operator's id and icon",
         emptyOperator,
         nullptr,
         {"*ov:Operator*@Id*", "*ov:Operator*@IconClass*"},
         {}},
        {"a custom operator's id and icon, its caption typed",
         emptyOperator,
         typeCaption,
         {"*ov:Operator*@Id*", "*ov:Operator*@IconClass*"},
         {"changed text */ov:Operator*/ov:Caption/ov:Content \"导出\" -> \"导出全部\""}},
    };
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved = OpenAndSave(c.document, c.edit);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(saved_differences::Differences(c.document, saved, differences, error)) << error;
        for (const std::string& difference : differences)
            for (const char* kept : c.kept)
                EXPECT_FALSE(saved_differences::GlobMatches(kept, difference)) << difference;
        // A plain loop over the differences would pass when there are none, so each pattern asks
        // whether some difference matches it. A case with an empty list asks for nothing here.
        for (const char* written : c.written)
            EXPECT_TRUE(std::any_of(differences.begin(), differences.end(), [written](const std::string& difference) {
                return saved_differences::GlobMatches(written, difference);
            })) << written;
        // The second round runs without the edit. It has to give back the typed value as well as
        // the empty ones, now that both come from the saved text.
        EXPECT_EQ(OpenAndSave(saved), saved);
    }
}
