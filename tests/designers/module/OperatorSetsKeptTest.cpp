// The operator sets of a module document, of whatever kind they were read
// (a simple set, a standard set holding operators the page does not show,
// a view model's or a detail table's set, a tree's detail operators), come
// back as read from a save that does not touch them; an edit of the
// operators changes what it changes and keeps the rest of the set as read.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModuleH.h"
#include "ModuleHost.h"
#include "TestFiles.h"
#include "designers/module/DataSourceEdits.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/OperatorRules.h"
#include "savediff/SavedDifferences.h"
#include "schema/SoapContext.h"

using namespace DevicesForm;
using module_testing::ModuleHost;
using module_testing::ReplacedElement;

namespace {

std::string Golden(const std::string& name)
{
    return designer_testing::ModuleFixture(("golden/" + name).c_str());
}

// The document opened as the designer opens it, `edit` (if any) applied to
// its form, and saved.
std::string OpenAndSave(const std::string& text, const std::function<void(CDevicesForm&)>& edit = nullptr)
{
    ModuleHost host;
    CDevicesForm form;
    form.m_strKnVolumeName = L"vol";
    return module_testing::OpenedAndSaved(host, form, text, edit);
}

// The document as the binding reads and writes it (with the defaults of
// required attributes written out).
std::string Rewritten(const std::string& text)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex* root = Module::soap_new__ov__Orvex(ctx, -1);
    EXPECT_EQ(loomer::schema::ReadFromString(ctx, text,
                                             [root](struct soap* s) { return Module::soap_read__ov__Orvex(s, root); }),
              SOAP_OK);
    std::string written;
    EXPECT_EQ(loomer::schema::WriteToString(ctx, written,
                                            [root](struct soap* s) { return Module::soap_write__ov__Orvex(s, root); }),
              SOAP_OK);
    return written;
}

// What the save changed in the document as the binding writes it, one line each.
std::vector<std::string> Changes(const std::string& read, const std::string& saved)
{
    std::vector<std::string> differences;
    std::string error;
    EXPECT_TRUE(saved_differences::Differences(Rewritten(read), saved, differences, error)) << error;
    return differences;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const char* const kRichReport =
    "<ov:KnVolumeReportOperator Id=\"print\" Position=\"Global\" IconClass=\"icon-export\" UseKey=\"true\" "
    "DialogWidth=\"800\" DialogHeight=\"600\"><ov:Caption><ov:Content>打印</ov:Content></ov:Caption>"
    "<ov:ReportContent KnVolumeName=\"vol\" FileName=\"qvr_order\" ShowParamPanel=\"true\" DirectMakeReport=\"true\" "
    "ShowToolbar=\"true\"><ov:WriteMode ReportMode=\"richReportMode\" SubmitType=\"richSubmitType\"/>"
    "<ov:Parameters><ov:Parameter Name=\"order_no\" Enable=\"richEnable\" Display=\"richDisplay\">{order_no}"
    "</ov:Parameter></ov:Parameters></ov:ReportContent></ov:KnVolumeReportOperator>";

const char* const kStandardHead = "<ov:StandardOperators><ov:Right><ov:SimpleListOperateRight/></ov:Right>"
                                  "<ov:InsertOperator IsDialog=\"false\" DialogWidth=\"800\" DialogHeight=\"600\"/>"
                                  "<ov:UpdateOperator IsDialog=\"false\"/>"
                                  "<ov:DeleteOperator><ov:ConfirmData><ov:Content>确定删除吗？</ov:Content>"
                                  "</ov:ConfirmData></ov:DeleteOperator>";

const char* const kTreeSet =
    "<ov:SimpleTreeDetailOperators DisableRootDelete=\"true\" IsDialog=\"true\" LayerFieldName=\"layer\">"
    "<ov:Item Position=\"After\" Button=\"Insert\"><ov:Operator Id=\"export\" Position=\"Global\">"
    "<ov:Caption><ov:Content>导出</ov:Content></ov:Caption></ov:Operator></ov:Item></ov:SimpleTreeDetailOperators>";

std::string Wrapped(const char* element, const std::string& set)
{
    return std::string("<") + element + ">" + set + "</" + element + ">";
}

struct KeptSet {
    const char* name;
    const char* golden;
    const char* element; // ov:Operators or ov:DetailOperators: its first one is replaced
    std::string set;     // what it holds instead
};

} // namespace

// Each document opened and saved without an edit: its operator sets and the
// rights in them come back as read.
TEST(OperatorSetsKept, AnUntouchedSaveKeepsEverySetAsRead)
{
    const std::string standard = kStandardHead;
    const std::vector<KeptSet> cases = {
        {"a simple list set", "single-table.xml", "ov:Operators",
         "<ov:SimpleListOperators Operators=\"All\" IsDialog=\"true\"/>"},
        {"a second insert operator", "single-table.xml", "ov:Operators",
         standard + "<ov:InsertOperator IconClass=\"icon-export\" IsDialog=\"true\" DialogWidth=\"800\" "
                    "DialogHeight=\"600\"><ov:Caption><ov:Content>客户</ov:Content></ov:Caption></ov:InsertOperator>"
                    "</ov:StandardOperators>"},
        {"a second delete operator", "single-table.xml", "ov:Operators",
         standard + "<ov:DeleteOperator UseAjax=\"true\"><ov:ConfirmData><ov:Content>客户</ov:Content>"
                    "</ov:ConfirmData></ov:DeleteOperator></ov:StandardOperators>"},
        {"a report operator's write mode and parameters as texts", "single-table.xml", "ov:Operators",
         standard + kRichReport + "</ov:StandardOperators>"},
        {"a field right whose items do not say whether they match empty values", "single-table.xml", "ov:Operators",
         "<ov:StandardOperators><ov:Right><ov:FieldOperateRight FieldName=\"no\"><ov:Item Value=\"1\">Update"
         "</ov:Item></ov:FieldOperateRight></ov:Right><ov:UpdateOperator IsDialog=\"false\"/>"
         "</ov:StandardOperators>"},
        {"a simple detail set", "single-table.xml", "ov:DetailOperators",
         "<ov:SimpleDetailOperators IsDialog=\"true\"/>"},
        {"a detail table's simple set", "master-detail.xml", "ov:Operators",
         "<ov:SimpleListOperators Operators=\"All\" IsDialog=\"true\"/>"},
        {"a view model's standard set", "view-model.xml", "ov:Operators",
         standard + kRichReport + "</ov:StandardOperators>"},
        {"a view model's tree detail set", "view-model.xml", "ov:DetailOperators", kTreeSet},
        {"a view model's template-form set", "view-model.xml", "ov:Operators",
         "<ov:KnSimpleDetailListOperators Operators=\"All\" FileName=\"qvd_customers\" DialogWidth=\"800\" "
         "DialogHeight=\"600\"/>"},
    };
    for (const KeptSet& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string open = std::string("<") + c.element + ">";
        const std::string close = std::string("</") + c.element + ">";
        const std::string read = ReplacedElement(Golden(c.golden), open, close, Wrapped(c.element, c.set));
        const std::vector<std::string> changes = Changes(read, OpenAndSave(read));
        for (const std::string& change : changes)
            EXPECT_FALSE(Has(change, "Operators")) << Joined(changes);
    }
}

namespace {

struct EditedSet {
    const char* name;
    std::string set; // the main list's ov:Operators holds it
    std::function<void(CDevicesForm&)> edit;
    std::vector<std::string> saved; // parts the saved set holds
    std::vector<std::string> gone;  // parts it no longer holds
};

ListOperationBoxes BoxesOf(CDevicesForm& form)
{
    const ListOperationValues values = ListOperationValuesOf(form);
    ListOperationBoxes boxes;
    boxes.enable = values.enabled;
    boxes.insert = values.insert;
    boxes.update = values.update;
    boxes.del = values.del;
    boxes.multiDelete = values.multiDelete;
    return boxes;
}

} // namespace

// An edit of the list's operators on a set of another kind than the
// designer writes: what stays representable stays in the set's kind, and
// what the user did not touch is written back as read.
TEST(OperatorSetsKept, AnEditChangesOnlyWhatItChanges)
{
    const std::string standard = kStandardHead;
    const std::string secondInsert = "<ov:InsertOperator IconClass=\"icon-export\" IsDialog=\"true\">"
                                     "<ov:Caption><ov:Content>客户</ov:Content></ov:Caption></ov:InsertOperator>";
    const std::vector<EditedSet> cases = {
        {"multi-delete cleared on a simple set",
         "<ov:SimpleListOperators Operators=\"All\" IsDialog=\"true\"/>",
         [](CDevicesForm& form) {
             ListOperationBoxes boxes = BoxesOf(form);
             boxes.multiDelete = !boxes.multiDelete;
             SaveListOperations(form, ListOperationValuesOf(form), boxes);
         },
         {"<ov:SimpleListOperators IsDialog=\"true\" Operators=\"All\"></ov:SimpleListOperators>"},
         {"StandardOperators"}},
        {"delete cleared on a simple set",
         "<ov:SimpleListOperators Operators=\"All\" IsDialog=\"true\"/>",
         [](CDevicesForm& form) {
             ListOperationBoxes boxes = BoxesOf(form);
             boxes.del = false;
             SaveListOperations(form, ListOperationValuesOf(form), boxes);
         },
         {"<ov:SimpleListOperators IsDialog=\"true\" Operators=\"Insert Update \"></ov:SimpleListOperators>"},
         {"StandardOperators"}},
        {"insert cleared on a simple set bound to a source",
         "<ov:SimpleDetailListOperators Source=\"orders_src\" DialogWidth=\"640\" Operators=\"Insert Update \"/>",
         [](CDevicesForm& form) {
             ListOperationBoxes boxes = BoxesOf(form);
             EXPECT_FALSE(boxes.del);
             boxes.insert = false;
             SaveListOperations(form, ListOperationValuesOf(form), boxes);
         },
         {"<ov:SimpleDetailListOperators Source=\"orders_src\" DialogWidth=\"640\" DialogHeight=\"-1\" "
          "Operators=\"Update \"></ov:SimpleDetailListOperators>"},
         {"StandardOperators"}},
        {"a custom operator added to a simple set",
         "<ov:SimpleListOperators Operators=\"Insert\" IsDialog=\"true\"/>",
         [](CDevicesForm& form) {
             CustomUrlSetting added;
             added.m_strCaption = L"导出";
             added.m_strId = L"export";
             added.m_nLinkKind = LinkToCustomUrl;
             form.m_MainTable.m_PcList->m_vecCustomOperators.push_back(added);
         },
         {"<ov:StandardOperators>", "<ov:InsertOperator IsDialog=\"true\"", "Id=\"export\""},
         {"SimpleListOperators", "<ov:UpdateOperator"}},
        {"the update caption typed beside a second insert operator",
         standard + secondInsert + "</ov:StandardOperators>",
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_EditOperator.m_strCaption = L"改"; },
         {"<ov:InsertOperator IsDialog=\"false\" DialogWidth=\"800\" DialogHeight=\"600\"></ov:InsertOperator>",
          "<ov:InsertOperator IsDialog=\"true\" DialogWidth=\"-1\" DialogHeight=\"-1\" IconClass=\"icon-export\">",
          "<ov:SimpleListOperateRight", "<ov:Content>改</ov:Content>", "<ov:Content>确定删除吗？</ov:Content>"},
         {}},
        {"the insert caption typed beside a report operator",
         standard + kRichReport + "</ov:StandardOperators>",
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_NewOperator.m_strCaption = L"加"; },
         {"ReportMode=\"richReportMode\"", "Enable=\"richEnable\"", "Display=\"richDisplay\"",
          "<ov:Content>加</ov:Content>"},
         {}},
        {"multi-delete cleared on a tree's set in the list",
         kTreeSet,
         [](CDevicesForm& form) {
             ListOperationBoxes boxes = BoxesOf(form);
             boxes.multiDelete = !boxes.multiDelete;
             SaveListOperations(form, ListOperationValuesOf(form), boxes);
         },
         {"LayerFieldName=\"layer\"", "DisableRootDelete=\"true\""},
         {"StandardOperators"}},
    };
    for (const EditedSet& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string read = ReplacedElement(Golden("single-table.xml"), "<ov:Operators>", "</ov:Operators>",
                                                 Wrapped("ov:Operators", c.set));
        const std::string saved = OpenAndSave(read, c.edit);
        const size_t from = saved.find("<ov:Operators>");
        const std::string set = saved.substr(from, saved.find("</ov:Operators>", from) - from);
        for (const std::string& part : c.saved)
            EXPECT_TRUE(Has(set, part)) << part << "\n" << set;
        for (const std::string& part : c.gone)
            EXPECT_FALSE(Has(set, part)) << part << "\n" << set;
    }
}

// The detail page's simple set stays one when the list's open mode, which
// it takes, changes; the page's update operator typed makes it standard.
TEST(OperatorSetsKept, ASimpleDetailSetFollowsTheOpenModeOrBecomesStandard)
{
    const std::string read =
        ReplacedElement(Golden("single-table.xml"), "<ov:DetailOperators>", "</ov:DetailOperators>",
                        "<ov:DetailOperators><ov:SimpleDetailOperators IsDialog=\"false\"/>"
                        "</ov:DetailOperators>");
    const std::string opened =
        OpenAndSave(read, [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_bIsDialog = true; });
    EXPECT_TRUE(Has(opened, "<ov:SimpleDetailOperators IsDialog=\"true\"></ov:SimpleDetailOperators>")) << opened;

    const std::string typed =
        OpenAndSave(read, [](CDevicesForm& form) { form.m_MainTable.m_PcDetail->m_EditOperator.m_strCaption = L"改"; });
    EXPECT_FALSE(Has(typed, "SimpleDetailOperators")) << typed;
    EXPECT_TRUE(Has(typed, "<ov:Content>改</ov:Content>")) << typed;
}

// A detail table's set of a kind its list does not write (a detail page's
// simple set) stays as read until the user changes the table's operations;
// then the operations he sees are written, not dropped.
TEST(OperatorSetsKept, ADetailTablesSetOfAnotherKindTakesTheOperationsTicked)
{
    const std::string read = ReplacedElement(Golden("master-detail.xml"), "<ov:Operators>", "</ov:Operators>",
                                             Wrapped("ov:Operators", "<ov:SimpleDetailOperators IsDialog=\"true\"/>"));
    const std::vector<std::string> untouched = Changes(read, OpenAndSave(read));
    for (const std::string& change : untouched)
        EXPECT_FALSE(Has(change, "Operators")) << Joined(untouched);

    const std::string ticked = OpenAndSave(read, [](CDevicesForm& form) {
        CPageList& list = *form.m_vecDetailTables.at(0).m_PcList;
        list.m_DeleteOperator.m_bEnabled = !list.m_DeleteOperator.m_bEnabled;
    });
    const size_t from = ticked.find("<ov:Detail ", ticked.find("<ov:Source>"));
    ASSERT_NE(from, std::string::npos) << ticked;
    const size_t to = ticked.find("</ov:Operators>", from);
    const std::string set = ticked.substr(from, to - from);
    EXPECT_FALSE(Has(set, "SimpleDetailOperators")) << set;
    EXPECT_TRUE(Has(set, "<ov:StandardOperators")) << set;
}

// The main list read with a set the list does not write, which its page
// shows as the regular operations: an untouched save keeps the set; the
// update operator renamed writes the standard set the page showed, with the
// new caption, not the set read unchanged.
TEST(OperatorSetsKept, AListSetShownAsTheRegularOperationsTakesARenamedOperator)
{
    const std::vector<std::pair<const char*, std::string>> sets = {
        {"a detail page's set", "<ov:SimpleDetailOperators IsDialog=\"true\"/>"},
        {"a workflow detail set", "<ov:SimpleWorkflowDetailOperators WorkflowName=\"dept_flow\">"
                                  "<ov:Caption><ov:Content>审批</ov:Content></ov:Caption>"
                                  "</ov:SimpleWorkflowDetailOperators>"},
        {"a tree's set", kTreeSet},
        {"open content", "<ext:Operators xmlns:ext=\"urn:example:ext\" Kind=\"other\"/>"},
    };
    for (const auto& [name, set] : sets) {
        const std::string read = ReplacedElement(Golden("single-table.xml"), "<ov:Operators>", "</ov:Operators>",
                                                 Wrapped("ov:Operators", set));
        const std::vector<std::string> untouched = Changes(read, OpenAndSave(read));
        for (const std::string& change : untouched)
            EXPECT_FALSE(Has(change, "Operators")) << name << "\n" << Joined(untouched);

        const std::string renamed = OpenAndSave(
            read, [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_EditOperator.m_strCaption = L"编辑"; });
        const size_t from = renamed.find("<ov:Operators>");
        ASSERT_NE(from, std::string::npos) << name << "\n" << renamed;
        const std::string written = renamed.substr(from, renamed.find("</ov:Operators>", from) - from);
        EXPECT_TRUE(Has(written, "<ov:StandardOperators")) << name << "\n" << written;
        EXPECT_TRUE(Has(written, "<ov:Content>编辑</ov:Content>")) << name << "\n" << written;
    }
}

// A view model read keeps its sets; a form the user makes a view model gets
// empty ones.
TEST(OperatorSetsKept, AFormMadeAViewModelHasNoOperations)
{
    const std::string made =
        OpenAndSave(Golden("single-table.xml"), [](CDevicesForm& form) { form.m_nFormKind = FormViewModel; });
    EXPECT_FALSE(Has(made, "StandardOperators")) << made;
    EXPECT_TRUE(Has(made, "<ov:EmptyOperators>")) << made;
}

// Only a change of the three standard operators' boxes, or the operations
// switched on, makes the list's operation kind the regular one.
TEST(OperatorSetsKept, TheOperationKindChangesWithTheOperatorsOnly)
{
    struct Case {
        const char* name;
        int kind;
        std::function<void(ListOperationBoxes&)> tick;
        int expected;
    };
    const std::vector<Case> cases = {
        {"multi-delete on a tree's set", 5, [](ListOperationBoxes& b) { b.multiDelete = !b.multiDelete; }, 5},
        {"multi-delete on no operations", ListNoOperations, [](ListOperationBoxes& b) { b.multiDelete = true; },
         ListNoOperations},
        {"delete on a tree's set", 5, [](ListOperationBoxes& b) { b.del = !b.del; }, ListRegularOperations},
        {"operations switched on over no operations", ListNoOperations, [](ListOperationBoxes& b) { b.enable = true; },
         ListRegularOperations},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDevicesForm form;
        form.m_MainTable.m_PcList->m_nOperatorsKind = c.kind;
        ListOperationBoxes boxes = BoxesOf(form);
        c.tick(boxes);
        SaveListOperations(form, ListOperationValuesOf(form), boxes);
        EXPECT_EQ(form.m_MainTable.m_PcList->m_nOperatorsKind, c.expected);
        EXPECT_EQ(MultiDeleteFlag(form), boxes.multiDelete);
    }
}

// The row rights are updated item by item: a right's member changed is
// written in the item it was read from, the other rights stay as read (no
// compare-null flag is added where none was stored), a right removed goes
// and one added is new, with every member written.
TEST(OperatorSetsKept, RowRightsAreUpdatedItemByItem)
{
    const std::string rights =
        "<ov:StandardOperators><ov:Right><ov:FieldOperateRight FieldName=\"paid\"><ov:Empty>Insert</ov:Empty>"
        "<ov:Item Value=\"0\">Update,Delete</ov:Item><ov:Item Value=\"1\">Update</ov:Item>"
        "<ov:Item Value=\"2\">Delete</ov:Item></ov:FieldOperateRight></ov:Right>"
        "<ov:InsertOperator IsDialog=\"false\" DialogWidth=\"800\" DialogHeight=\"600\"/>"
        "<ov:UpdateOperator IsDialog=\"false\"/><ov:DeleteOperator/></ov:StandardOperators>";
    const std::string read = ReplacedElement(Golden("single-table.xml"), "<ov:Operators>", "</ov:Operators>",
                                             Wrapped("ov:Operators", rights));
    using Rights = std::vector<DevicesForm::RowOperationRight>;
    struct Case {
        const char* name;
        std::function<void(Rights&)> edit;
        std::vector<std::string> saved; // the items saved
    };
    const std::vector<Case> cases = {
        {"a value typed",
         [](Rights& r) { r[1].m_strValue = L"9"; },
         {"<ov:Item Value=\"0\">Update,Delete</ov:Item>", "<ov:Item Value=\"9\">Update</ov:Item>",
          "<ov:Item Value=\"2\">Delete</ov:Item>"}},
        {"the compare-null flag ticked",
         [](Rights& r) { r[0].m_bContainsNull = true; },
         {"<ov:Item Value=\"0\" ContainsNull=\"true\">Update,Delete</ov:Item>",
          "<ov:Item Value=\"1\">Update</ov:Item>"}},
        {"the first right removed",
         [](Rights& r) { r.erase(r.begin()); },
         {"<ov:Item Value=\"1\">Update</ov:Item>", "<ov:Item Value=\"2\">Delete</ov:Item>"}},
        {"a right added",
         [](Rights& r) {
             DevicesForm::RowOperationRight added;
             added.m_strValue = L"3";
             added.m_strOperations = L"Update";
             r.push_back(added);
         },
         {"<ov:Item Value=\"2\">Delete</ov:Item>", "<ov:Item Value=\"3\" ContainsNull=\"false\">Update</ov:Item>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved =
            OpenAndSave(read, [&c](CDevicesForm& form) { c.edit(form.m_MainTable.m_PcList->m_vecRowRights); });
        for (const std::string& part : c.saved)
            EXPECT_TRUE(Has(saved, part)) << part << "\n" << saved;
        EXPECT_EQ(c.name == std::string("the first right removed"), !Has(saved, "Update,Delete")) << saved;
    }
}

namespace {

// The text with the first `from` from `start` on replaced by `to`.
std::string ReplacedFirst(std::string text, const std::string& from, const std::string& to, size_t start = 0)
{
    const size_t at = text.find(from, start);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

const char* const kExport = "<ov:Operator Id=\"export\" Position=\"Global\"><ov:Caption><ov:Content>导出</ov:Content>"
                            "</ov:Caption></ov:Operator>";

// The custom operator of the main list with this caption.
CustomUrlSetting& ListCustom(CDevicesForm& form, const wchar_t* caption)
{
    for (CustomUrlSetting& op : form.m_MainTable.m_PcList->m_vecCustomOperators)
        if (op.m_strCaption == caption)
            return op;
    throw std::runtime_error("no such custom operator");
}

} // namespace

// One operator's caption typed anew: that operator changes in its caption,
// what it was stored without stays absent, and the others stay where and
// as they were.
TEST(OperatorSetsKept, ACaptionTypedChangesThatCaptionAlone)
{
    const std::string golden = Golden("single-table.xml");
    const std::string dialogAttributes = " IsDialog=\"false\" DialogWidth=\"800\" DialogHeight=\"600\"";
    const std::string bareInsert =
        ReplacedFirst(golden, "<ov:InsertOperator" + dialogAttributes + ">", "<ov:InsertOperator>");
    const std::string bareDetailUpdate = ReplacedFirst(golden, "<ov:UpdateOperator" + dialogAttributes + ">",
                                                       "<ov:UpdateOperator>", golden.find("<ov:DetailOperators>"));
    const std::string withReport =
        ReplacedFirst(golden, "</ov:StandardOperators>", std::string(kRichReport) + "</ov:StandardOperators>");
    const std::string exportFirst =
        ReplacedFirst(golden, "<ov:InsertOperator", std::string(kExport) + "<ov:InsertOperator");
    const struct {
        const char* name;
        std::string read;
        std::function<void(CDevicesForm&)> edit;
        std::vector<std::string> saved; // in this order
    } cases[] = {
        {"the insert operator",
         bareInsert,
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_NewOperator.m_strCaption = L"新增"; },
         {"<ov:InsertOperator DialogWidth=\"-1\" DialogHeight=\"-1\"><ov:Caption><ov:Content>新增</ov:Content>"}},
        {"the detail page's update operator",
         bareDetailUpdate,
         [](CDevicesForm& form) { form.m_MainTable.m_PcDetail->m_EditOperator.m_strCaption = L"编辑"; },
         {"<ov:DetailOperators>",
          "<ov:UpdateOperator DialogWidth=\"-1\" DialogHeight=\"-1\"><ov:Caption><ov:Content>编辑</ov:Content>"}},
        {"the report operator",
         withReport,
         [](CDevicesForm& form) { ListCustom(form, L"打印").m_strCaption = L"打印订单"; },
         {"<ov:Content>打印订单</ov:Content>",
          "<ov:Parameter Name=\"order_no\" Enable=\"richEnable\" Display=\"richDisplay\">{order_no}"}},
        {"the update operator after a custom one",
         exportFirst,
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_EditOperator.m_strCaption = L"编辑"; },
         {"<ov:Content>导出</ov:Content>", "<ov:InsertOperator", "<ov:Content>编辑</ov:Content>",
          "<ov:DeleteOperator"}},
    };
    for (const auto& c : cases) {
        const std::string saved = std::regex_replace(OpenAndSave(c.read, c.edit), std::regex(">\\s+<"), "><");
        size_t at = 0;
        for (const std::string& part : c.saved) {
            at = saved.find(part, at);
            EXPECT_NE(at, std::string::npos) << c.name << ": " << part << "\n" << saved;
            if (at == std::string::npos)
                break;
        }
        // Nothing else of the operator sets changed.
        const std::string untouched = std::regex_replace(OpenAndSave(c.read), std::regex(">\\s+<"), "><");
        std::vector<std::string> changes = Changes(untouched, saved);
        EXPECT_LE(changes.size(), 2u) << c.name << "\n" << Joined(changes);
    }
}

// A standard operator stored twice: switched off, it goes with every entry of
// its kind, so that the document read again shows it off; the others stay.
TEST(OperatorSetsKept, AStandardOperatorStoredTwiceSwitchedOffGoesWithBothEntries)
{
    std::string document = designer_testing::ExampleDocument("qvm_customers.xml");
    for (const std::string element :
         {"<ov:InsertOperator IsDialog=\"false\" DialogWidth=\"800\" DialogHeight=\"600\"/>",
          "<ov:UpdateOperator IsDialog=\"false\"/>"}) {
        const size_t at = document.find(element);
        ASSERT_NE(at, std::string::npos) << element;
        document.insert(at, element);
    }
    const std::string deleteOperator = "<ov:DeleteOperator><ov:ConfirmData><ov:Content>x</ov:Content></ov:ConfirmData>"
                                       "</ov:DeleteOperator>";
    document.insert(document.find("<ov:Operator Id=\"export\""), deleteOperator);
    const struct {
        const char* what;
        CustomUrlSetting CPageList::*op;
    } cases[] = {
        {"insert", &CPageList::m_NewOperator},
        {"update", &CPageList::m_EditOperator},
        {"delete", &CPageList::m_DeleteOperator},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved =
            OpenAndSave(document, [&](CDevicesForm& form) { ((*form.m_MainTable.m_PcList).*c.op).m_bEnabled = false; });
        ModuleHost host;
        CDevicesForm reread;
        reread.m_strKnVolumeName = L"vol";
        module_testing::OpenedAndSaved(host, reread, saved, [&](CDevicesForm& form) {
            const CPageList& list = *form.m_MainTable.m_PcList;
            EXPECT_FALSE((list.*c.op).m_bEnabled);
            for (const auto& other : cases) {
                if (other.op != c.op)
                    EXPECT_TRUE((list.*other.op).m_bEnabled) << other.what;
            }
        });
    }
}

// An operator placed above the list joins the field right's operations
// there by its id; one stored without an id has none to give, so the
// operations there stay as read.
TEST(OperatorSetsKept, AnOperatorMadeGlobalJoinsTheOperationsAboveTheListByItsId)
{
    const std::string set =
        "<ov:StandardOperators><ov:Right><ov:FieldOperateRight FieldName=\"paid\"><ov:Empty>Insert</ov:Empty>"
        "<ov:Item Value=\"0\">Update,Delete</ov:Item></ov:FieldOperateRight></ov:Right>"
        "<ov:InsertOperator/><ov:UpdateOperator/><ov:DeleteOperator/>"
        "<ov:Operator Id=\"audit\"><ov:Caption><ov:Content>审核</ov:Content></ov:Caption>"
        "<ov:Content>audit.html</ov:Content></ov:Operator>"
        "<ov:KnVolumeReportOperator><ov:Caption><ov:Content>打印</ov:Content></ov:Caption>"
        "<ov:ReportContent KnVolumeName=\"vol\" FileName=\"qvr_order\"><ov:WriteMode/><ov:Parameters>"
        "<ov:Parameter Name=\"order_no\">{order_no}</ov:Parameter></ov:Parameters></ov:ReportContent>"
        "</ov:KnVolumeReportOperator>"
        "</ov:StandardOperators>";
    const std::string read =
        ReplacedElement(Golden("single-table.xml"), "<ov:Operators>", "</ov:Operators>", Wrapped("ov:Operators", set));
    const struct {
        const wchar_t* caption;
        const char* above; // the operations above the list saved
    } cases[] = {
        {L"审核", "<ov:Empty>Insert,audit</ov:Empty>"},
        {L"打印", "<ov:Empty>Insert</ov:Empty>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        const std::string saved =
            OpenAndSave(read, [&c](CDevicesForm& form) { ListCustom(form, c.caption).m_nPosition = 1; });
        EXPECT_TRUE(Has(saved, c.above)) << saved;
        EXPECT_TRUE(Has(saved, "Position=\"Global\"")) << saved;
    }
}

namespace {

// A page forbidden in 其他设置 as its OK applies it.
std::function<void(CDevicesForm&)> Forbidding(ForbiddenPages page)
{
    return [page](CDevicesForm& form) {
        const PageOperationFlags before = ForbiddenPagesOf(form.m_MainTable);
        SetForbiddenPages(form.m_MainTable, page, false);
        ResetRecords records;
        ApplyForbiddenPageChanges(form, before, ForbiddenPagesOf(form.m_MainTable), &records);
    };
}

// The list's operators in the order the set holds them, by element name.
std::vector<std::string> ListOperatorOrder(const std::string& text)
{
    const size_t from = text.find("<ov:Operators>");
    const std::string set = text.substr(from, text.find("</ov:Operators>", from) - from);
    static const std::regex element(R"(<ov:(InsertOperator|UpdateOperator|DeleteOperator|Operator)[ >/])");
    std::vector<std::string> order;
    for (auto it = std::sregex_iterator(set.begin(), set.end(), element); it != std::sregex_iterator(); ++it)
        order.push_back((*it)[1]);
    return order;
}

} // namespace

// A page forbidden takes its own operator out of a set that holds another
// entry the model does not show: the entries it leaves keep their order.
TEST(OperatorSetsKept, APageForbiddenMovesNoOperatorItLeaves)
{
    std::string document = designer_testing::ExampleDocument("qvm_customers.xml");
    const std::string secondDelete =
        "<ov:DeleteOperator><ov:ConfirmData><ov:Content>x</ov:Content></ov:ConfirmData></ov:DeleteOperator>";
    document.insert(document.find("<ov:Operator Id=\"export\""), secondDelete);
    const struct {
        const char* what;
        ForbiddenPages page;
        std::vector<std::string> order;
    } cases[] = {
        {"update", {false, true}, {"InsertOperator", "DeleteOperator", "DeleteOperator", "Operator"}},
        {"insert", {true}, {"UpdateOperator", "DeleteOperator", "DeleteOperator", "Operator"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ListOperatorOrder(OpenAndSave(document, Forbidding(c.page))), c.order);
    }
}

// A page forbidden whose operator the list did not hold, or holds only
// where the list does not show it, changes nothing but the forbidden pages:
// a simple set without operations stays one (the list keeps its operation
// column), and list settings of another kind stay as read.
TEST(OperatorSetsKept, APageForbiddenWithoutItsOperatorChangesOnlyTheForbiddenPages)
{
    const std::string customers = designer_testing::ExampleDocument("qvm_customers.xml");
    const std::string withoutOperations =
        ReplacedElement(ReplacedElement(customers, "<ov:StandardOperators>", "</ov:StandardOperators>",
                                        "<ov:SimpleListOperators IsDialog=\"false\" Operators=\"\"/>"),
                        "<ov:DetailOperators>", "</ov:DetailOperators>",
                        "<ov:DetailOperators><ov:EmptyOperators/></ov:DetailOperators>");
    const std::string withoutDelete = ReplacedElement(
        ReplacedElement(customers, "<ov:DeleteOperator>", "</ov:DeleteOperator>", ""), "<ov:NormalStatListData", "/>",
        "<ov:NormalDetailData DialogMode=\"true\" NormalCancelCaption=\"返回\" SpaceMode=\"Border\"/>");
    const struct {
        const char* what;
        const std::string& document;
        ForbiddenPages page;
    } cases[] = {
        {"insert, no operations", withoutOperations, {true}},
        {"update, no operations", withoutOperations, {false, true}},
        {"delete, no delete operator, settings of another kind", withoutDelete, {false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string untouched = OpenAndSave(c.document);
        std::vector<std::string> differences;
        std::string error;
        ASSERT_TRUE(
            saved_differences::Differences(untouched, OpenAndSave(c.document, Forbidding(c.page)), differences, error))
            << error;
        EXPECT_EQ(differences.size(), 1u) << Joined(differences);
        for (const std::string& difference : differences)
            EXPECT_TRUE(Has(difference, "/@DisablePage")) << difference;
    }
}

// The workflow started on a list that opens its pages in a dialog: the
// workflow's detail set, which names it, is saved, so that the document read
// again has the workflow on.
TEST(OperatorSetsKept, AWorkflowStartedInADialogKeepsItsDetailSet)
{
    std::string document =
        ReplacedElement(designer_testing::ExampleDocument("qvm_customers.xml"), "<ov:StandardOperators>",
                        "</ov:StandardOperators>", "<ov:SimpleListOperators IsDialog=\"true\" Operators=\"All\"/>");
    document = ReplacedElement(document, "<ov:DetailOperators>", "</ov:DetailOperators>", "");
    const std::string saved = OpenAndSave(document, [](CDevicesForm& form) {
        ResetRecords records;
        SwitchWorkflowOperators(form, true, records);
    });
    EXPECT_TRUE(Has(saved, "<ov:SimpleWorkflowDetailOperators")) << saved;
    ModuleHost host;
    CDevicesForm reread;
    reread.m_strKnVolumeName = L"vol";
    module_testing::OpenedAndSaved(host, reread, saved,
                                   [](CDevicesForm& form) { EXPECT_TRUE(IsWorkflowMode(form.m_MainTable)); });
}

// The update page read forbidden, its operators saved out of both sets (the
// detail page's set an empty one), allowed again: both operators come back.
TEST(OperatorSetsKept, APageAllowedAgainGetsItsOperatorsBackFromAnEmptySet)
{
    std::string document =
        ReplacedElement(designer_testing::ExampleDocument("qvm_customers.xml"), "<ov:UpdateOperator", "/>", "");
    document = ReplacedElement(document, "<ov:DetailOperators>", "</ov:DetailOperators>",
                               "<ov:DetailOperators><ov:EmptyOperators/></ov:DetailOperators>");
    document.replace(document.find("<ov:SingleDbStatSource "), 23, "<ov:SingleDbStatSource DisablePage=\"Update\" ");
    const std::string saved = OpenAndSave(document, Forbidding({}));
    const size_t detail = saved.find("<ov:DetailOperators>");
    ASSERT_NE(detail, std::string::npos) << saved;
    EXPECT_TRUE(Has(saved.substr(0, detail), "<ov:UpdateOperator")) << saved;
    EXPECT_TRUE(Has(saved.substr(detail), "<ov:UpdateOperator")) << saved;
}
