// Page data of the module and the two workflow documents: each page kind
// reads, is written back in member order, and what is written reads again to
// the same text.

#include <gtest/gtest.h>

#include <functional>

#include "pagedataH.h"
#include "pagedatacontentH.h"
#include "pagedataprocessH.h"
#include "tests/schema/BindingCases.h"

namespace {

using loomer::testing::BadCase;
using loomer::testing::WriteCase;

// A Binding pairs the read and write functions generated for one root type, so the shared helpers
// can run the same case against any of the three documents. The namespaces matter: pagedata,
// pagedatacontent and pagedataprocess each declare their own _ov__Orvex, and objects of one cannot
// be put into a tree of another.
const loomer::testing::Binding<pagedata::_ov__Orvex> kModule{pagedata::soap_read__ov__Orvex,
                                                             pagedata::soap_write__ov__Orvex};
// The workflow content document gives the same selector codes as the module, as the table
// kPageKinds expects, but it has its own types and so needs its own binding.
const loomer::testing::Binding<pagedatacontent::_ov__Orvex> kContent{pagedatacontent::soap_read__ov__Orvex,
                                                                     pagedatacontent::soap_write__ov__Orvex};
// The process document numbers the later page kinds differently and reads fewer of them. A case
// copied here from the module suite may therefore need another expected text, or belong among the
// rejects.
const loomer::testing::Binding<pagedataprocess::_ov__Orvex> kProcess{pagedataprocess::soap_read__ov__Orvex,
                                                                     pagedataprocess::soap_write__ov__Orvex};

// Wraps one page kind in its holder element: "<ov:Other/>" becomes
// "<ov:PageData><ov:Other/></ov:PageData>". The root element is not added here; ReadCode does that
// with RootDocument. Because the result is a plain string, calls can be joined with + to give a
// document several PageData siblings.
std::string InPageData(const std::string& kind)
{
    return "<ov:PageData>" + kind + "</ov:PageData>";
}

// The fixture holds no state and only gives the parameterized suite its name. A WriteCase is a
// test name, the XML to read and the text expected after writing. That text may be a fragment:
// StatFieldWithAutomaticDisplayOnly gives just the FieldDisplay element, without the page around
// it.
class ModulePageData : public ::testing::TestWithParam<WriteCase> {};

// Inputs deliberately list attributes and children out of order, so a writer that merely echoed
// the input would not match the expected text.
TEST_P(ModulePageData, WritesBackInMemberOrderAndRereads)
{
    loomer::testing::ExpectRoundTrip(kModule, GetParam());
}

// Expected texts show three effects besides order. Unset members with a default appear, such as
// OperatorWidth="100". Numeric forms turn into names: SearchCheckBox="3" becomes CheckBoxExactly,
// ContentType="0" TemplateFile, ShowPage="0" false. Repeated children are gathered but keep their
// relative order: f1 and f2, split by a Query in the input, come out next to each other. In kinds
// that extend another, the added attributes come before the inherited ones, as AutoQuery does
// before NoDataCaption. An unknown kind is expected back with its text unchanged.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ModulePageData,
    ::testing::Values(
        WriteCase{"NormalListDataWritesItsSevenDefaults", InPageData("<ov:NormalListData/>"),
                  InPageData("<ov:NormalListData NoDataCaption=\"无数据\" OperationCaption=\"操作\" "
                             "ShowListHeader=\"true\" OperatorWidth=\"100\" ShowTitle=\"true\" "
                             "ShowMultiDelete=\"true\" ShowPage=\"true\"></ov:NormalListData>")},
        WriteCase{"NormalListDataInMemberOrder",
                  InPageData("<ov:NormalListData AutoInsertQueryCondition=\"1\" ShowPage=\"0\" "
                             "ShowMultiDelete=\"false\" TitleFormat=\"{t}\" ShowHintInHead=\"true\" "
                             "ShowTitle=\"false\" SearchCheckBox=\"3\" OperatorWidth=\"120\" "
                             "OperatorPosition=\"Right\" ShowListHeader=\"false\" OperationCaption=\"\" "
                             "NoDataCaption=\"空\">"
                             "<ov:RowOperatorStyle FixOperatorIds=\"a,b\" MenuCaption=\"更多\" Style=\"2\"/>"
                             "<ov:RowOperator ContentType=\"Text\">op</ov:RowOperator>"
                             "<ov:FreeMarkerField ContentType=\"StaticText\" NickName=\"f1\">x</ov:FreeMarkerField>"
                             "<ov:Query ContentType=\"TemplateFile\">q.ftl</ov:Query>"
                             "<ov:Header ContentType=\"Text\">h</ov:Header>"
                             "<ov:FreeMarkerField NickName=\"f2\" ContentType=\"0\"/>"
                             "<ov:RowDisplay ContentType=\"1\">row</ov:RowDisplay>"
                             "<ov:ListHeader ContentType=\"Text\">lh</ov:ListHeader>"
                             "<ov:ListWidth ContentType=\"Text\">lw</ov:ListWidth>"
                             "<ov:TabSheet ContentType=\"Text\">ts</ov:TabSheet>"
                             "<ov:Footer ContentType=\"Text\">f</ov:Footer>"
                             "<ov:Main ContentType=\"Text\">m</ov:Main>"
                             "</ov:NormalListData>"),
                  InPageData("<ov:NormalListData NoDataCaption=\"空\" OperationCaption=\"\" "
                             "ShowListHeader=\"false\" OperatorPosition=\"Right\" OperatorWidth=\"120\" "
                             "SearchCheckBox=\"CheckBoxExactly\" ShowTitle=\"false\" ShowHintInHead=\"true\" "
                             "TitleFormat=\"{t}\" ShowMultiDelete=\"false\" ShowPage=\"false\" "
                             "AutoInsertQueryCondition=\"true\">"
                             "<ov:Header ContentType=\"Text\">h</ov:Header>"
                             "<ov:Main ContentType=\"Text\">m</ov:Main>"
                             "<ov:Footer ContentType=\"Text\">f</ov:Footer>"
                             "<ov:FreeMarkerField NickName=\"f1\" ContentType=\"StaticText\">x</ov:FreeMarkerField>"
                             "<ov:FreeMarkerField NickName=\"f2\" ContentType=\"TemplateFile\"/>"
                             "<ov:Query ContentType=\"TemplateFile\">q.ftl</ov:Query>"
                             "<ov:TabSheet ContentType=\"Text\">ts</ov:TabSheet>"
                             "<ov:ListWidth ContentType=\"Text\">lw</ov:ListWidth>"
                             "<ov:ListHeader ContentType=\"Text\">lh</ov:ListHeader>"
                             "<ov:RowDisplay ContentType=\"Text\">row</ov:RowDisplay>"
                             "<ov:RowOperator ContentType=\"Text\">op</ov:RowOperator>"
                             "<ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"a,b\">"
                             "</ov:RowOperatorStyle></ov:NormalListData>")},
        WriteCase{"NormalEditDataWritesItsTwoDefaults", InPageData("<ov:NormalEditData/>"),
                  InPageData("<ov:NormalEditData ShowTitle=\"true\" CollapseLast=\"false\"></ov:NormalEditData>")},
        WriteCase{"MobileEditDataWithControlGroup",
                  InPageData("<ov:MobileEditData CollapseBaseOrder=\"3\" CollapseLast=\"1\" EditFormat=\"e\" "
                             "InsertFormat=\"i\" FormAction=\"a\" SaveButtonCaption=\"保存\">"
                             "<ov:ControlGroup><ov:GroupSection IsCollaspe=\"true\" Order=\"2\"><ov:Caption/>"
                             "</ov:GroupSection><ov:GroupSection Order=\"1\"><ov:Caption/></ov:GroupSection>"
                             "</ov:ControlGroup><ov:Buttons ContentType=\"Text\">b</ov:Buttons>"
                             "</ov:MobileEditData>"),
                  InPageData("<ov:MobileEditData SaveButtonCaption=\"保存\" FormAction=\"a\" InsertFormat=\"i\" "
                             "EditFormat=\"e\" CollapseLast=\"true\" CollapseBaseOrder=\"3\">"
                             "<ov:Buttons ContentType=\"Text\">b</ov:Buttons><ov:ControlGroup>"
                             "<ov:GroupSection Order=\"2\" IsCollaspe=\"true\"><ov:Caption/>"
                             "</ov:GroupSection><ov:GroupSection Order=\"1\"><ov:Caption/>"
                             "</ov:GroupSection></ov:ControlGroup></ov:MobileEditData>")},
        WriteCase{"MobileDetailDataWritesItsDefaultsDerivedFirst", InPageData("<ov:MobileDetailData/>"),
                  InPageData("<ov:MobileDetailData CollapseLast=\"false\" IgnoreEmptyField=\"true\">"
                             "</ov:MobileDetailData>")},
        WriteCase{"MobileDetailData",
                  InPageData("<ov:MobileDetailData IgnoreEmptyField=\"false\" TitleFormat=\"t\" "
                             "CollapseBaseOrder=\"1\" ShowImage=\"true\"><ov:ControlGroup><ov:GroupSection "
                             "Order=\"0\"><ov:Caption/></ov:GroupSection></ov:ControlGroup>"
                             "<ov:Image ContentType=\"Text\">img</ov:Image><ov:Main ContentType=\"Text\">m</ov:Main>"
                             "</ov:MobileDetailData>"),
                  InPageData("<ov:MobileDetailData ShowImage=\"true\" CollapseLast=\"false\" "
                             "CollapseBaseOrder=\"1\" TitleFormat=\"t\" IgnoreEmptyField=\"false\">"
                             "<ov:Main ContentType=\"Text\">m</ov:Main><ov:Image ContentType=\"Text\">img</ov:Image>"
                             "<ov:ControlGroup><ov:GroupSection Order=\"0\"><ov:Caption/>"
                             "</ov:GroupSection></ov:ControlGroup></ov:MobileDetailData>")},
        WriteCase{"MobileListData",
                  InPageData("<ov:MobileListData ShowDeleteButton=\"0\" Direction=\"Head\">"
                             "<ov:RowDisplay ContentType=\"Text\">行</ov:RowDisplay></ov:MobileListData>"),
                  InPageData("<ov:MobileListData NoDataCaption=\"无数据\" Direction=\"Head\" "
                             "ShowDeleteButton=\"false\"><ov:RowDisplay ContentType=\"Text\">行</ov:RowDisplay>"
                             "</ov:MobileListData>")},
        WriteCase{"NormalStatListData",
                  InPageData("<ov:NormalStatListData AutoQuery=\"true\" TotalPosition=\"1\" TotalCaption=\"合计\" "
                             "SubTotalPosition=\"Foot\" SubTotalCaption=\"小计\" OperatorPosition=\"None\">"
                             "<ov:FieldDisplay NickName=\"a\"><ov:AutoDisplay/><ov:DoubleDisplay Format=\"0.00\"/>"
                             "</ov:FieldDisplay><ov:RowDisplay ContentType=\"Text\">r</ov:RowDisplay>"
                             "<ov:FieldDisplay NickName=\"b\"><ov:RegDisplay>reg</ov:RegDisplay></ov:FieldDisplay>"
                             "</ov:NormalStatListData>"),
                  InPageData("<ov:NormalStatListData SubTotalCaption=\"小计\" SubTotalPosition=\"Foot\" "
                             "TotalCaption=\"合计\" TotalPosition=\"Head\" AutoQuery=\"true\" "
                             "NoDataCaption=\"无数据\" OperationCaption=\"操作\" ShowListHeader=\"true\" "
                             "OperatorPosition=\"None\" OperatorWidth=\"100\" ShowTitle=\"true\" "
                             "ShowMultiDelete=\"true\" ShowPage=\"true\">"
                             "<ov:RowDisplay ContentType=\"Text\">r</ov:RowDisplay>"
                             "<ov:FieldDisplay NickName=\"a\"><ov:DoubleDisplay Format=\"0.00\"></ov:DoubleDisplay>"
                             "<ov:AutoDisplay></ov:AutoDisplay></ov:FieldDisplay>"
                             "<ov:FieldDisplay NickName=\"b\"><ov:RegDisplay>reg</ov:RegDisplay></ov:FieldDisplay>"
                             "</ov:NormalStatListData>")},
        WriteCase{"StatFieldWithAutomaticDisplayOnly",
                  InPageData("<ov:NormalStatListData><ov:FieldDisplay NickName=\"a\"><ov:AutoDisplay/>"
                             "</ov:FieldDisplay></ov:NormalStatListData>"),
                  "<ov:FieldDisplay NickName=\"a\"><ov:AutoDisplay></ov:AutoDisplay></ov:FieldDisplay>"},
        WriteCase{"MobileStatListData",
                  InPageData("<ov:MobileStatListData AutoInsertQueryCondition=\"false\" AutoQuery=\"true\">"
                             "<ov:RowDisplay ContentType=\"Text\">${row}</ov:RowDisplay></ov:MobileStatListData>"),
                  InPageData("<ov:MobileStatListData AutoQuery=\"true\" AutoInsertQueryCondition=\"false\" "
                             "NoDataCaption=\"无数据\" ShowDeleteButton=\"true\">"
                             "<ov:RowDisplay ContentType=\"Text\">${row}</ov:RowDisplay></ov:MobileStatListData>")},
        WriteCase{"UnknownKindIsKeptAsLiteral",
                  InPageData("<ov:NewerListData Mode=\"x\"><ov:Part>文</ov:Part></ov:NewerListData>"),
                  InPageData("<ov:NewerListData Mode=\"x\"><ov:Part>文</ov:Part></ov:NewerListData>")},
        WriteCase{"NormalTreeData",
                  InPageData("<ov:NormalTreeData DefaultNewRootCaption=\"根\" DefaultNewChildCaption=\"子\" "
                             "ShowUpDownButton=\"0\" ShowNewRootButton=\"1\"/>"),
                  InPageData("<ov:NormalTreeData ShowNewRootButton=\"true\" ShowUpDownButton=\"false\" "
                             "DefaultNewChildCaption=\"子\" DefaultNewRootCaption=\"根\"></ov:NormalTreeData>")},
        WriteCase{"NormalMultiEditDataInMemberOrder",
                  InPageData("<ov:NormalMultiEditData CollapseBaseOrder=\"2\" CollapseLast=\"true\" "
                             "EditFormat=\"e\" InsertFormat=\"i\" FormAction=\"f\" SaveButtonCaption=\"s\" "
                             "ContainerType=\"Container\" DialogCancelCaption=\"dc\" NormalCancelCaption=\"nc\" "
                             "ShowTitle=\"false\" DialogMode=\"true\" UseTabStyle=\"true\">"
                             "<ov:TableData OnRowDeleted=\"d\" OnRowAdded=\"a\" TableName=\"t1\">"
                             "<ov:ControlGroup><ov:GroupSection Order=\"1\"><ov:Caption/></ov:GroupSection>"
                             "</ov:ControlGroup><ov:RowDisplay ContentType=\"Text\">r</ov:RowDisplay>"
                             "<ov:FreeMarkerField NickName=\"n\" ContentType=\"Text\">v</ov:FreeMarkerField>"
                             "</ov:TableData>"
                             "<ov:ControlGroup><ov:GroupSection Order=\"1\"><ov:Caption/></ov:GroupSection>"
                             "</ov:ControlGroup>"
                             "<ov:Buttons ContentType=\"Text\">b</ov:Buttons>"
                             "<ov:FreeMarkerField NickName=\"x\" ContentType=\"Text\"/>"
                             "<ov:Footer ContentType=\"Text\">f</ov:Footer>"
                             "<ov:TableData TableName=\"t2\"/>"
                             "<ov:Main ContentType=\"Text\">m</ov:Main>"
                             "<ov:Header ContentType=\"Text\">h</ov:Header>"
                             "</ov:NormalMultiEditData>"),
                  InPageData("<ov:NormalMultiEditData UseTabStyle=\"true\" DialogMode=\"true\" "
                             "ShowTitle=\"false\" NormalCancelCaption=\"nc\" DialogCancelCaption=\"dc\" "
                             "ContainerType=\"Container\" SaveButtonCaption=\"s\" FormAction=\"f\" "
                             "InsertFormat=\"i\" EditFormat=\"e\" CollapseLast=\"true\" CollapseBaseOrder=\"2\">"
                             "<ov:Header ContentType=\"Text\">h</ov:Header>"
                             "<ov:Main ContentType=\"Text\">m</ov:Main>"
                             "<ov:Footer ContentType=\"Text\">f</ov:Footer>"
                             "<ov:FreeMarkerField NickName=\"x\" ContentType=\"Text\"/>"
                             "<ov:Buttons ContentType=\"Text\">b</ov:Buttons>"
                             "<ov:ControlGroup><ov:GroupSection Order=\"1\"><ov:Caption/>"
                             "</ov:GroupSection></ov:ControlGroup>"
                             "<ov:TableData TableName=\"t1\" OnRowAdded=\"a\" OnRowDeleted=\"d\">"
                             "<ov:FreeMarkerField NickName=\"n\" ContentType=\"Text\">v</ov:FreeMarkerField>"
                             "<ov:RowDisplay ContentType=\"Text\">r</ov:RowDisplay>"
                             "<ov:ControlGroup><ov:GroupSection Order=\"1\"><ov:Caption/>"
                             "</ov:GroupSection></ov:ControlGroup></ov:TableData>"
                             "<ov:TableData TableName=\"t2\"></ov:TableData></ov:NormalMultiEditData>")},
        WriteCase{"NormalDetailDataWritesItsDefaults", InPageData("<ov:NormalDetailData/>"),
                  InPageData("<ov:NormalDetailData ShowTitle=\"true\" IgnoreEmptyField=\"true\">"
                             "</ov:NormalDetailData>")},
        WriteCase{"NormalDetailDataInMemberOrder",
                  InPageData("<ov:NormalDetailData IgnoreEmptyField=\"0\" TitleFormat=\"t\" SpaceMode=\"2\" "
                             "DialogCancelCaption=\"dc\" NormalCancelCaption=\"nc\" DialogMode=\"false\">"
                             "<ov:ControlGroup><ov:GroupSection Order=\"3\"><ov:Caption/></ov:GroupSection>"
                             "</ov:ControlGroup><ov:Buttons ContentType=\"Text\">b</ov:Buttons>"
                             "<ov:AdditionData ContentType=\"Text\">a</ov:AdditionData>"
                             "<ov:Header ContentType=\"Text\">h</ov:Header></ov:NormalDetailData>"),
                  InPageData("<ov:NormalDetailData DialogMode=\"false\" NormalCancelCaption=\"nc\" "
                             "DialogCancelCaption=\"dc\" ShowTitle=\"true\" SpaceMode=\"Border\" "
                             "TitleFormat=\"t\" IgnoreEmptyField=\"false\">"
                             "<ov:Header ContentType=\"Text\">h</ov:Header>"
                             "<ov:AdditionData ContentType=\"Text\">a</ov:AdditionData>"
                             "<ov:Buttons ContentType=\"Text\">b</ov:Buttons>"
                             "<ov:ControlGroup><ov:GroupSection Order=\"3\"><ov:Caption/>"
                             "</ov:GroupSection></ov:ControlGroup></ov:NormalDetailData>")},
        WriteCase{"EmptyPageDataIsKeptEmpty", "<ov:PageData/>", "<ov:PageData/>"},
        WriteCase{"MarkerElementPageDataBeforeScripts",
                  "<ov:Marker><ov:Script/><ov:PageData><ov:NormalTreeData/></ov:PageData><ov:Script/>"
                  "</ov:Marker>",
                  "<ov:Marker><ov:PageData><ov:NormalTreeData></ov:NormalTreeData></ov:PageData>"
                  "<ov:Script/><ov:Script/></ov:Marker>"}),
    loomer::testing::CaseWhat());

// The selector codes the designers store, per document: the workflow process
// document has no mobile statistics list, so its codes after 7 differ.
struct PageKind {
    // The XML of a single page, placed into PageData by ReadCode. It must be complete enough to be
    // read: the two mobile lists carry a RowDisplay because the reader rejects them without one.
    const char* element;
    int module;  // also the workflow content code
    // In this document 8 is the code for literal XML, which is 9 in the module. The kinds after it
    // move down by one as well, so NormalTreeData is 9 here and 10 there.
    int process; // -1: the process document does not read it at all
};

// Rows follow the module codes from 1 to 11. "<ov:Other/>" stands for a kind no document knows, so
// its row pins the code of the literal choice. A new page kind needs a row here with its code in
// both numberings.
const PageKind kPageKinds[] = {
    {"<ov:NormalDetailData/>", 1, 1},
    {"<ov:NormalEditData/>", 2, 2},
    {"<ov:NormalListData/>", 3, 3},
    {"<ov:MobileEditData/>", 4, 4},
    {"<ov:MobileDetailData/>", 5, 5},
    {"<ov:MobileListData><ov:RowDisplay ContentType=\"Text\"/></ov:MobileListData>", 6, 6},
    {"<ov:NormalStatListData/>", 7, 7},
    {"<ov:MobileStatListData><ov:RowDisplay ContentType=\"Text\"/></ov:MobileStatListData>", 8, 8},
    {"<ov:Other/>", 9, 8},
    {"<ov:NormalTreeData/>", 10, 9},
    {"<ov:NormalMultiEditData/>", 11, 10},
};

// Reads a document with a single page and returns the selector code the reader stored for it. It
// is a template because each document has its own root type; the compiler deduces Root from the
// binding.
template <class Root> int ReadCode(const loomer::testing::Binding<Root>& binding, const char* element)
{
    // A fresh context for each call keeps the error state of one read away from the next. It is
    // declared before root because the objects the reader attaches to root are allocated in the
    // context, so those pointers are good only while it lives.
    loomer::schema::SoapContext ctx;
    Root root;
    const std::string doc = loomer::testing::RootDocument(InPageData(element));
    // EXPECT is used because gtest's ASSERT macros return without a value and so cannot be used in
    // a function that returns int. After a failed read the function carries on, which is why the
    // size is checked before indexing.
    EXPECT_EQ(SOAP_OK, loomer::testing::Read(binding, ctx, doc, root))
        << element << ": " << loomer::schema::ErrorText(ctx);
    // A result of -1 cannot be confused with a real code: the kinds count from 1, and 0 marks a
    // PageData without any kind.
    if (root.PageData.size() != 1)
        return -1;
    // The selector says which union member is valid, so the code alone shows how the reader
    // classified the element.
    return root.PageData[0]->__union_PageDataType;
}

TEST(PageDataChoice, ReadsTheSelectorCodesOfEachDocument)
{
    // Every element is read by all three documents. The checks do not stop the loop, so one run
    // reports every row that disagrees, and the message names the document and the element.
    for (const PageKind& kind : kPageKinds) {
        EXPECT_EQ(kind.module, ReadCode(kModule, kind.element)) << "module " << kind.element;
        EXPECT_EQ(kind.module, ReadCode(kContent, kind.element)) << "content " << kind.element;
        // For MobileStatListData both columns hold 8 with different meanings: the module has read
        // a typed page, the process document has kept a literal. The number cannot tell these
        // apart; the case MobileStatListDataIsALiteralHere covers the process side by its text.
        EXPECT_EQ(kind.process, ReadCode(kProcess, kind.element)) << "process " << kind.element;
    }
}

// What a workflow process designer builds with its codes is written under the
// right element and reads back with the same code.
TEST(PageDataChoice, ProcessCodesWriteTheirOwnKinds)
{
    // The tree is built by hand rather than read, so the test covers the writer's use of the codes
    // on its own before the text is read again.
    loomer::schema::SoapContext ctx;
    pagedataprocess::_ov__Orvex root;
    // Adds one PageData with the given selector and lets the caller fill the union. The setter
    // parameter is auto because each lambda has its own type. Code and union member must belong
    // together, since the writer goes by the code to decide which member to use.
    auto add = [&](int code, auto setter) {
        // Allocated in ctx, so the context owns it and root.PageData only holds the pointer.
        // Nothing here may delete it.
        auto* data = pagedataprocess::soap_new_ov__PageDataType(ctx);
        data->__union_PageDataType = code;
        setter(data->union_PageDataType);
        root.PageData.push_back(data);
    };
    // The constant comes from the process document. The module constant for the same kind has
    // another value, 10 instead of 9, and 10 means NormalMultiEditData here.
    add(SOAP_UNION_pagedataprocess__ov__union_PageDataType_NormalTreeData,
        [&](auto& u) { u.NormalTreeData = pagedataprocess::soap_new__ov__NormalTreeData(ctx); });
    add(SOAP_UNION_pagedataprocess__ov__union_PageDataType_NormalMultiEditData,
        [&](auto& u) { u.NormalMultiEditData = pagedataprocess::soap_new__ov__NormalMultiEditData(ctx); });
    // The literal choice takes ready-made XML text in place of an object. The cast is needed
    // because the member is a non-const char pointer. A string literal lives as long as the
    // program, so it needs no allocation in ctx, but nothing may write through the pointer.
    add(SOAP_UNION_pagedataprocess__ov__union_PageDataType___any,
        [&](auto& u) { u.__any = const_cast<char*>("<ov:Kept a=\"1\"/>"); });
    // These three checks pin the generated constants to the numbers that stored data uses. The
    // enumerator names alone would still compile if the kinds were reordered and their numbers
    // shifted.
    EXPECT_EQ(9, root.PageData[0]->__union_PageDataType);
    EXPECT_EQ(10, root.PageData[1]->__union_PageDataType);
    EXPECT_EQ(8, root.PageData[2]->__union_PageDataType);

    // Writes the tree, reads the text into a new tree and writes that one again. The result holds
    // both texts and the reread root, so the codes can be compared after the full trip.
    const auto r = loomer::testing::WriteThenRead(kProcess, root);
    // Fatal on purpose: r.reread is dereferenced below and is only worth looking at once the
    // second read has succeeded.
    ASSERT_TRUE(r.rereadOk) << r.rereadError << "\n" << r.written;
    // Equal texts show that nothing the writer puts out is lost or changed by reading it. They do
    // not show that the text is right, so its content is checked separately below.
    EXPECT_EQ(r.written, r.rewritten);
    // The expected string has no white space between elements, so the comparison needs the text
    // without its indentation. The failure messages print r.written as it was.
    const std::string text = loomer::testing::Unindented(r.written);
    // One contiguous search string checks the order of the three pages, the element name of each,
    // and that nothing stands between them.
    EXPECT_NE(std::string::npos,
              text.find("<ov:PageData><ov:NormalTreeData></ov:NormalTreeData></ov:PageData><ov:PageData>"
                        "<ov:NormalMultiEditData></ov:NormalMultiEditData>"
                        "</ov:PageData><ov:PageData><ov:Kept a=\"1\"/></ov:PageData>"))
        << r.written;
    // The size check is fatal because the lines below index three entries.
    ASSERT_EQ(3u, r.reread->PageData.size());
    EXPECT_EQ(9, r.reread->PageData[0]->__union_PageDataType);
    EXPECT_EQ(10, r.reread->PageData[1]->__union_PageDataType);
    EXPECT_EQ(8, r.reread->PageData[2]->__union_PageDataType);
}

// A separate suite from ModulePageData, because the process document has its own root type and
// writes other defaults for some of the same pages.
class ProcessPageData : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProcessPageData, WritesBackInMemberOrderAndRereads)
{
    loomer::testing::ExpectRoundTrip(kProcess, GetParam());
}

// These cases pin where the process document parts from the module. An edit page with
// ShowTitle="0" is written with that flag alone, while the module adds CollapseLast="false". The
// detail page still writes ShowTitle="true" and IgnoreEmptyField="true" when they are not given.
// EditAndDetailPagesWriteOnlyTheFlagsTheyHold joins three PageData elements, so it also checks
// that siblings stay in order.
INSTANTIATE_TEST_SUITE_P(
    WorkflowProcess, ProcessPageData,
    ::testing::Values(
        WriteCase{"MobileStatListDataIsALiteralHere",
                  InPageData("<ov:MobileStatListData><ov:RowDisplay ContentType=\"Text\"/></ov:MobileStatListData>"),
                  InPageData("<ov:MobileStatListData><ov:RowDisplay ContentType=\"Text\"/>"
                             "</ov:MobileStatListData>")},
        WriteCase{"MobileListData",
                  InPageData("<ov:MobileListData TitleFormat=\"t\" Direction=\"0\"><ov:Footer ContentType=\"Text\">"
                             "f</ov:Footer><ov:RowDisplay ContentType=\"Text\">r</ov:RowDisplay>"
                             "</ov:MobileListData>"),
                  InPageData("<ov:MobileListData NoDataCaption=\"无数据\" Direction=\"Foot\" TitleFormat=\"t\" "
                             "ShowDeleteButton=\"true\"><ov:Footer ContentType=\"Text\">f</ov:Footer>"
                             "<ov:RowDisplay ContentType=\"Text\">r</ov:RowDisplay></ov:MobileListData>")},
        WriteCase{"NormalDetailData",
                  InPageData("<ov:NormalDetailData SpaceMode=\"Line\"><ov:Buttons ContentType=\"Text\">b"
                             "</ov:Buttons></ov:NormalDetailData>"),
                  InPageData("<ov:NormalDetailData ShowTitle=\"true\" SpaceMode=\"Line\" "
                             "IgnoreEmptyField=\"true\"><ov:Buttons ContentType=\"Text\">b</ov:Buttons>"
                             "</ov:NormalDetailData>")},
        WriteCase{"EditAndDetailPagesWriteOnlyTheFlagsTheyHold",
                  InPageData("<ov:NormalEditData ShowTitle=\"0\"/>") + InPageData("<ov:MobileDetailData/>") +
                      InPageData("<ov:MobileEditData CollapseLast=\"1\"/>"),
                  InPageData("<ov:NormalEditData ShowTitle=\"false\"></ov:NormalEditData>") +
                      InPageData("<ov:MobileDetailData IgnoreEmptyField=\"true\"></ov:MobileDetailData>") +
                      InPageData("<ov:MobileEditData CollapseLast=\"true\"></ov:MobileEditData>")},
        WriteCase{"PageMakerEditPage",
                  "<ov:MakerPageData><ov:NormalMultiEditData UseTabStyle=\"false\"><ov:TableData TableName=\"d\"/>"
                  "</ov:NormalMultiEditData></ov:MakerPageData>",
                  "<ov:MakerPageData><ov:NormalMultiEditData UseTabStyle=\"false\"><ov:TableData TableName=\"d\">"
                  "</ov:TableData>"
                  "</ov:NormalMultiEditData></ov:MakerPageData>"}),
    loomer::testing::CaseWhat());

// The content document reads control groups in a detail page, which the process document rejects
// in DetailPageWithControlGroup. MakerPageData holds the page directly, without the selector code
// that PageData carries.
TEST(ContentPageData, PageMakerHoldsOneDetailPageWithControlGroups)
{
    // One case does not need a parameterized suite, so the WriteCase is built in place. ShowTitle
    // and IgnoreEmptyField are not in the input; the expected text has them because the writer
    // puts out their defaults.
    loomer::testing::ExpectRoundTrip(
        kContent, WriteCase{"PageMakerDetailPage",
                            "<ov:MakerPageData><ov:NormalDetailData SpaceMode=\"None\"><ov:ControlGroup>"
                            "<ov:GroupSection Order=\"1\"><ov:Caption/></ov:GroupSection></ov:ControlGroup>"
                            "</ov:NormalDetailData></ov:MakerPageData>",
                            "<ov:MakerPageData><ov:NormalDetailData ShowTitle=\"true\" SpaceMode=\"None\" "
                            "IgnoreEmptyField=\"true\"><ov:ControlGroup><ov:GroupSection Order=\"1\">"
                            "<ov:Caption/></ov:GroupSection></ov:ControlGroup></ov:NormalDetailData>"
                            "</ov:MakerPageData>"});
}

// A BadCase has a name and a document but no expected text, since the read itself has to fail.
class ModulePageDataRejects : public ::testing::TestWithParam<BadCase> {};

// Strictness is part of the contract: input that breaks the schema must give an error, not a tree
// with some of its parts silently dropped.
TEST_P(ModulePageDataRejects, FailsTheRead)
{
    loomer::testing::ExpectReadFails(kModule, GetParam());
}

// Several cases sit right beside input that ModulePageData accepts: SearchCheckBox="4" fails while
// "3" reads as CheckBoxExactly, and a FreeMarkerField without NickName fails while one with it
// reads. NamedKindThatFailsIsNoLiteral guards the literal choice: a known page kind with a bad
// attribute, ShowPage="yes", must fail and not fall through to being kept as raw XML, which would
// hide the error. TwoPageKinds shows that a PageData takes at most one page.
INSTANTIATE_TEST_SUITE_P(
    Strict, ModulePageDataRejects,
    ::testing::Values(
        BadCase{"TwoPageKinds", InPageData("<ov:NormalTreeData/><ov:NormalTreeData/>")},
        BadCase{"ContentTypeMissing", InPageData("<ov:NormalListData><ov:Header>h</ov:Header></ov:NormalListData>")},
        BadCase{"ContentTypeUnknown",
                InPageData("<ov:NormalListData><ov:Header ContentType=\"Html\">h</ov:Header></ov:NormalListData>")},
        BadCase{"NickNameMissing",
                InPageData("<ov:NormalListData><ov:FreeMarkerField ContentType=\"Text\"/></ov:NormalListData>")},
        BadCase{"FieldDisplayNickNameMissing",
                InPageData("<ov:NormalStatListData><ov:FieldDisplay/></ov:NormalStatListData>")},
        BadCase{"FieldDisplayWithTwoDisplays",
                InPageData("<ov:NormalStatListData><ov:FieldDisplay NickName=\"a\"><ov:DateDisplay/><ov:TimeDisplay/>"
                           "</ov:FieldDisplay></ov:NormalStatListData>")},
        BadCase{"TableNameMissing", InPageData("<ov:NormalMultiEditData><ov:TableData/></ov:NormalMultiEditData>")},
        BadCase{"OrderMissing",
                InPageData("<ov:MobileEditData><ov:ControlGroup><ov:GroupSection><ov:Caption/></ov:GroupSection>"
                           "</ov:ControlGroup></ov:MobileEditData>")},
        BadCase{"OrderNotANumber",
                InPageData("<ov:MobileEditData><ov:ControlGroup><ov:GroupSection Order=\"x\"><ov:Caption/>"
                           "</ov:GroupSection></ov:ControlGroup></ov:MobileEditData>")},
        BadCase{"CaptionMissing",
                InPageData("<ov:MobileEditData><ov:ControlGroup><ov:GroupSection Order=\"1\"/></ov:ControlGroup>"
                           "</ov:MobileEditData>")},
        BadCase{"OperatorPositionUnknown", InPageData("<ov:NormalListData OperatorPosition=\"Middle\"/>")},
        BadCase{"SearchCheckBoxOutOfRange", InPageData("<ov:NormalListData SearchCheckBox=\"4\"/>")},
        BadCase{"OperatorWidthNegative", InPageData("<ov:NormalListData OperatorWidth=\"-1\"/>")},
        BadCase{"RowOperatorStyleUnknown",
                InPageData("<ov:NormalListData><ov:RowOperatorStyle Style=\"Grid\"/></ov:NormalListData>")},
        BadCase{"RowOperatorStyleWithChild",
                InPageData("<ov:NormalListData><ov:RowOperatorStyle><ov:X/></ov:RowOperatorStyle>"
                           "</ov:NormalListData>")},
        BadCase{"DirectionUnknown", InPageData("<ov:NormalStatListData TotalPosition=\"Middle\"/>")},
        BadCase{"ContainerTypeUnknown", InPageData("<ov:NormalEditData ContainerType=\"Box\"/>")},
        BadCase{"SpaceModeUnknown", InPageData("<ov:NormalDetailData SpaceMode=\"Wide\"/>")},
        BadCase{"CollapseBaseOrderNotANumber", InPageData("<ov:MobileDetailData CollapseBaseOrder=\"a\"/>")},
        BadCase{"MobileListWithoutRowDisplay", InPageData("<ov:MobileListData/>")},
        BadCase{"MobileStatListWithoutRowDisplay",
                InPageData("<ov:MobileStatListData><ov:Header ContentType=\"Text\"/></ov:MobileStatListData>")},
        BadCase{"TreePageWithChild", InPageData("<ov:NormalTreeData><ov:Header ContentType=\"Text\"/>"
                                                "</ov:NormalTreeData>")},
        BadCase{"NamedKindThatFailsIsNoLiteral", InPageData("<ov:NormalListData ShowPage=\"yes\"/>")},
        BadCase{"ForeignChildInAPage", InPageData("<ov:NormalEditData><ov:Query ContentType=\"Text\"/>"
                                                  "</ov:NormalEditData>")}),
    loomer::testing::CaseWhat());

// The process document needs its own rejects because it refuses pages the module reads, above all
// those with control groups.
class ProcessPageDataRejects : public ::testing::TestWithParam<BadCase> {};

// If the process document ever learns to read control groups, the first three cases of this suite
// have to move to ProcessPageData with an expected text.
TEST_P(ProcessPageDataRejects, FailsTheRead)
{
    loomer::testing::ExpectReadFails(kProcess, GetParam());
}

// What the module writes with control groups, the process document cannot
// read; without them it can (see ProcessPageData).
INSTANTIATE_TEST_SUITE_P(
    WorkflowProcess, ProcessPageDataRejects,
    ::testing::Values(
        BadCase{"EditPageWithControlGroup",
                InPageData("<ov:NormalEditData><ov:ControlGroup><ov:GroupSection Order=\"1\"><ov:Caption/>"
                           "</ov:GroupSection></ov:ControlGroup></ov:NormalEditData>")},
        BadCase{"DetailPageWithControlGroup",
                InPageData("<ov:NormalDetailData><ov:ControlGroup/></ov:NormalDetailData>")},
        BadCase{"TableDataWithControlGroup",
                InPageData("<ov:NormalMultiEditData><ov:TableData TableName=\"t\"><ov:ControlGroup/></ov:TableData>"
                           "</ov:NormalMultiEditData>")},
        BadCase{"MobileListWithoutRowDisplay", InPageData("<ov:MobileListData/>")},
        BadCase{"PageMakerWithoutItsEditPage", "<ov:MakerPageData></ov:MakerPageData>"}),
    loomer::testing::CaseWhat());

using IncompleteTree = loomer::testing::IncompleteTree<pagedata::_ov__Orvex>;

// An IncompleteTree has a name, a function that builds a tree with required parts left out, and
// the text expected in the output, or nullptr when no particular text is asked for.
class ModulePageDataWhatWeWriteWeRead : public ::testing::TestWithParam<IncompleteTree> {};

// The reader rejects pages that lack required parts, so the writer has to fill the gaps itself.
// MobileStatListData shows this: read without a RowDisplay it fails, but a tree without one is
// written with an empty RowDisplay and can be read again.
TEST_P(ModulePageDataWhatWeWriteWeRead, ReadsBack)
{
    loomer::testing::ExpectTreeReadsBack(kModule, GetParam());
}

// Appends one PageData with the given selector and returns it, so the caller can set the union
// member in the same expression. The caller must set the member that belongs to the code; code 0
// selects no kind and needs none. The object belongs to ctx, and root only points to it.
pagedata::ov__PageDataType* AddPageData(struct soap* ctx, pagedata::_ov__Orvex& root, int code)
{
    auto* data = pagedata::soap_new_ov__PageDataType(ctx);
    data->__union_PageDataType = code;
    // The entry is in the tree before the caller sets its union member. That works because root
    // stores the pointer, so a change made through the returned pointer is seen in the tree as
    // well.
    root.PageData.push_back(data);
    return data;
}

// The gaps are filled in different ways. A PageData without a usable page is written as an empty
// element, while a required child or attribute is written with a default, such as Order="0". The
// last argument turns each case's name into its test name, so names must be unique in this list
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Incomplete, ModulePageDataWhatWeWriteWeRead,
    ::testing::Values(
        IncompleteTree{"NoPageKind", [](struct soap* ctx, pagedata::_ov__Orvex& root) { AddPageData(ctx, root, 0); },
                       "<ov:PageData/>"},
        IncompleteTree{"PageKindCodeWithoutObject",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           // The selector names a kind but the pointer is null. The writer must
                           // check the pointer as well as the code; the expected output is the
                           // same empty element as for code 0.
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_NormalListData)
                               ->union_PageDataType.NormalListData = nullptr;
                       },
                       "<ov:PageData/>"},
        IncompleteTree{"MobileStatListWithoutRowDisplay",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           // The page object exists but its RowDisplay is left unset. The expected
                           // text has a RowDisplay with ContentType="TemplateFile", because the
                           // reader demands both the element and that attribute.
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_MobileStatListData)
                               ->union_PageDataType.MobileStatListData =
                               pagedata::soap_new__ov__MobileStatListData(ctx);
                       },
                       "<ov:MobileStatListData NoDataCaption=\"无数据\" ShowDeleteButton=\"true\">"
                       "<ov:RowDisplay ContentType=\"TemplateFile\"/></ov:MobileStatListData>"},
        IncompleteTree{"ControlGroupWithoutSections",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           // The edit page is finished before AddPageData links it into the tree.
                           // Both orders would work, since only pointers are stored.
                           auto* edit = pagedata::soap_new_ov__MobileEditDataType(ctx);
                           // The group exists but holds no sections. The nullptr in this case
                           // means that no particular output is asked for, only that it reads
                           // back.
                           edit->ControlGroup = pagedata::soap_new__ov__ControlGroup(ctx);
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_MobileEditData)
                               ->union_PageDataType.MobileEditData = edit;
                       },
                       nullptr},
        IncompleteTree{"SectionWithoutCaption",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           auto* edit = pagedata::soap_new_ov__MobileEditDataType(ctx);
                           edit->ControlGroup = pagedata::soap_new__ov__ControlGroup(ctx);
                           // Adds a default-constructed section, with neither Order nor Caption
                           // set. The expected text shows what the writer makes of it: Order="0"
                           // and an empty Caption, both of which the reader requires.
                           edit->ControlGroup->GroupSection.emplace_back();
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_MobileEditData)
                               ->union_PageDataType.MobileEditData = edit;
                       },
                       "<ov:GroupSection Order=\"0\"><ov:Caption/></ov:GroupSection>"}),
    [](const ::testing::TestParamInfo<IncompleteTree>& info) { return std::string(info.param.name); });

// The workflow page makers' holders write an absent page as an empty element,
// which reads back as a page with its defaults.
TEST(WorkflowPageMakerPageData, AbsentPageReadsBackWithItsDefaults)
{
    // Both documents are built in the same context, so the objects of the two trees live until the
    // end of the test.
    loomer::schema::SoapContext ctx;
    pagedataprocess::_ov__Orvex process;
    // Only the holder is created and its page stays unset. The process document rejects an empty
    // MakerPageData, see PageMakerWithoutItsEditPage, so writing the holder alone would give text
    // that cannot be read again.
    process.MakerPageData = pagedataprocess::soap_new__ov__Orvex_PageMaker_PageData(ctx);
    const auto p = loomer::testing::WriteThenRead(kProcess, process);
    ASSERT_TRUE(p.rereadOk) << p.rereadError << "\n" << p.written;
    // The page was absent before writing and is present after reading, so this trip does not keep
    // the difference between no page and a page with nothing set. The check is fatal because the
    // next line uses the pointer.
    ASSERT_NE(nullptr, p.reread->MakerPageData->NormalMultiEditData);
    // ShowTitle is an optional pointer here, and null means that the attribute was not given. The
    // process document leaves it that way, whereas the module writes ShowTitle="true" for an empty
    // edit page.
    EXPECT_EQ(nullptr, p.reread->MakerPageData->NormalMultiEditData->ShowTitle) << "absent: the title shows";

    pagedatacontent::_ov__Orvex content;
    // The same check for the content document, whose page maker holds a detail page in place of a
    // multi-edit page.
    content.MakerPageData = pagedatacontent::soap_new__ov__BaseWfPageMakerType_PageData(ctx);
    const auto c = loomer::testing::WriteThenRead(kContent, content);
    ASSERT_TRUE(c.rereadOk) << c.rereadError << "\n" << c.written;
    ASSERT_NE(nullptr, c.reread->MakerPageData->NormalDetailData);
    // The attribute has a default of true, so an empty element still gives a page that ignores
    // empty fields.
    EXPECT_TRUE(c.reread->MakerPageData->NormalDetailData->IgnoreEmptyField);
}

} // namespace

namespace {

// A derived page kind stored where its base is declared is written with its
// type name and reads back as that kind, with what it adds to the base.
struct DerivedInPlace {
    // Serves as the test name through the generator at the end of the list, so it must be unique
    // there and contain only letters, digits and underscores.
    const char* name;
    // Fills an empty root, allocating from the given context. std::function lets lambdas of
    // different types sit in one parameter list.
    std::function<void(struct soap*, pagedata::_ov__Orvex&)> build;
    const char* written; // the start of the element as written
    // Tells whether the reread tree still holds the derived object together with the data it adds.
    // It indexes PageData[0], so it may only run after a successful read.
    std::function<bool(const pagedata::_ov__Orvex&)> keptKind;
};

// gtest finds this overload through the argument's namespace, so it has to stay in the same one as
// DerivedInPlace. Without it a failing case would be printed as raw bytes, since the struct has no
// stream operator.
void PrintTo(const DerivedInPlace& c, std::ostream* os)
{
    *os << c.name;
}

// The element name alone cannot tell the reader which class to create, because it is the name of
// the base kind. These tests check that the xsi:type attribute carries that information across.
class ModulePageDataDerivedKind : public ::testing::TestWithParam<DerivedInPlace> {};

TEST_P(ModulePageDataDerivedKind, ReadsBackAsThatKind)
{
    // The context must outlive root and the reread tree, whose pointers lead to objects allocated
    // in it.
    loomer::schema::SoapContext ctx;
    pagedata::_ov__Orvex root;
    // The context converts to the struct soap pointer that the build functions take.
    GetParam().build(ctx, root);
    const auto r = loomer::testing::WriteThenRead(kModule, root);
    // The write result is checked first, so that a writer error is reported as such and not as a
    // failed reread of incomplete text.
    ASSERT_TRUE(r.writeOk) << r.writeError;
    ASSERT_TRUE(r.rereadOk) << r.rereadError << "\n" << r.written;
    EXPECT_EQ(r.written, r.rewritten);
    // The search text starts at the element name and runs into the first attribute after xsi:type,
    // so it also pins the position of the type name ahead of the page's own attributes.
    EXPECT_NE(std::string::npos, loomer::testing::Unindented(r.written).find(GetParam().written)) << r.written;
    // Equal texts would not be enough here: the predicate looks at the object itself and proves
    // that its C++ type is the derived one.
    EXPECT_TRUE(GetParam().keptKind(*r.reread)) << r.written;
}

// Each case puts a derived object behind a base pointer, under the selector code of the base. Each
// also sets one member that only the derived kind has, because a reader that built the base object
// would lose exactly that.
INSTANTIATE_TEST_SUITE_P(
    BaseDeclared, ModulePageDataDerivedKind,
    ::testing::Values(
        DerivedInPlace{"StatListInListPlace",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           auto* stat = pagedata::soap_new__ov__NormalStatListData(ctx);
                           // FieldDisplay is what the statistics list adds to the normal list. One
                           // entry with a name is enough to see whether it survives.
                           stat->FieldDisplay.emplace_back();
                           stat->FieldDisplay.back().NickName = L"f";
                           // The code says NormalListData although the object is a
                           // NormalStatListData. The pointer converts to its base without a cast,
                           // so only the object's dynamic type still tells the writer what it
                           // holds.
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_NormalListData)
                               ->union_PageDataType.NormalListData = stat;
                       },
                       "<ov:NormalListData xsi:type=\"ov:NormalStatListData\" NoDataCaption=",
                       [](const pagedata::_ov__Orvex& root) {
                           // The union member is declared as the base kind, so dynamic_cast asks
                           // for the real type. It gives null if the reader created a plain
                           // NormalListData.
                           auto* stat = dynamic_cast<const pagedata::_ov__NormalStatListData*>(
                               root.PageData[0]->union_PageDataType.NormalListData);
                           // The null test comes first and stops the evaluation, so a lost type
                           // makes the predicate false and not a crash. The size is tested before
                           // the first entry is read for the same reason.
                           return stat && stat->FieldDisplay.size() == 1 && stat->FieldDisplay[0].NickName == L"f";
                       }},
        DerivedInPlace{"MultiEditInEditPlace",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           auto* multi = pagedata::soap_new__ov__NormalMultiEditData(ctx);
                           // TableData exists in the multi-edit page but not in the plain edit
                           // page. The reader requires its TableName, so the entry gets one on the
                           // next line.
                           multi->TableData.emplace_back();
                           multi->TableData.back().TableName = L"t";
                           // NormalMultiEditData also has a selector code of its own, under which
                           // it is written with its own element name. Stored under the code of the
                           // base, it needs the type name instead.
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_NormalEditData)
                               ->union_PageDataType.NormalEditData = multi;
                       },
                       "<ov:NormalEditData xsi:type=\"ov:NormalMultiEditData\" ShowTitle=",
                       [](const pagedata::_ov__Orvex& root) {
                           auto* multi = dynamic_cast<const pagedata::_ov__NormalMultiEditData*>(
                               root.PageData[0]->union_PageDataType.NormalEditData);
                           return multi && multi->TableData.size() == 1 && multi->TableData[0].TableName == L"t";
                       }},
        DerivedInPlace{"MultiDetailInDetailPlace",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           // This kind has no row in kPageKinds; here it is placed under the code
                           // of the detail page, with its type name to identify it.
                           auto* multi = pagedata::soap_new__ov__NormalMultiDetailData(ctx);
                           multi->TableData.emplace_back();
                           multi->TableData.back().TableName = L"d";
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_NormalDetailData)
                               ->union_PageDataType.NormalDetailData = multi;
                       },
                       "<ov:NormalDetailData xsi:type=\"ov:NormalMultiDetailData\" ShowTitle=",
                       [](const pagedata::_ov__Orvex& root) {
                           // As in the other cases, null here means that the type name was not
                           // honoured and a plain detail page was created.
                           auto* multi = dynamic_cast<const pagedata::_ov__NormalMultiDetailData*>(
                               root.PageData[0]->union_PageDataType.NormalDetailData);
                           return multi && multi->TableData.size() == 1 && multi->TableData[0].TableName == L"d";
                       }},
        DerivedInPlace{"StatMobileListInMobileListPlace",
                       [](struct soap* ctx, pagedata::_ov__Orvex& root) {
                           auto* stat = pagedata::soap_new__ov__MobileStatListData(ctx);
                           // AutoQuery is an optional attribute held by pointer, so the value
                           // needs its own bool, allocated in the context like the page that
                           // points to it.
                           stat->AutoQuery = pagedata::soap_new_bool(ctx);
                           *stat->AutoQuery = true;
                           // A mobile list needs a RowDisplay to be read. Setting one keeps this
                           // case about the type name alone and leaves the writer's substitute to
                           // MobileStatListWithoutRowDisplay.
                           stat->RowDisplay = pagedata::soap_new_ov__MarkerOutputDataType(ctx);
                           // AutoQuery belongs to the derived kind, and derived attributes are
                           // written before inherited ones. That is why the expected text has it
                           // directly after the type name, where the other cases start with a
                           // default such as NoDataCaption.
                           AddPageData(ctx, root, SOAP_UNION_pagedata__ov__union_PageDataType_MobileListData)
                               ->union_PageDataType.MobileListData = stat;
                       },
                       "<ov:MobileListData xsi:type=\"ov:MobileStatListData\" AutoQuery=\"true\"",
                       [](const pagedata::_ov__Orvex& root) {
                           auto* stat = dynamic_cast<const pagedata::_ov__MobileStatListData*>(
                               root.PageData[0]->union_PageDataType.MobileListData);
                           // Three steps in a fixed order: the type was kept, the attribute is
                           // present, and its value is true. Dropping the middle test would
                           // dereference null if the attribute were lost.
                           return stat && stat->AutoQuery && *stat->AutoQuery;
                       }}),
    [](const ::testing::TestParamInfo<DerivedInPlace>& info) { return std::string(info.param.name); });

// Only a derived kind carries a type name.
TEST(ModulePageDataDerivedKind, PlainKindsCarryNoTypeName)
{
    // Both pages are of kinds that other pages derive from, NormalStatListData and
    // NormalMultiEditData among them. These are the places where a writer comparing declared and
    // actual type could add a type name by mistake.
    const loomer::testing::RoundTripResult r = loomer::testing::RoundTrip(
        kModule, loomer::testing::RootDocument(InPageData("<ov:NormalListData><ov:Header ContentType=\"Text\"/>"
                                                          "</ov:NormalListData>") +
                                               InPageData("<ov:NormalEditData/>")));
    // Fatal, because after a failed read an absent type name in the written text would prove
    // nothing.
    ASSERT_TRUE(r.readOk) << r.readError;
    // The whole text is searched, so the check also covers the Header inside the list page and not
    // just the two page elements.
    EXPECT_EQ(std::string::npos, r.written.find("xsi:type")) << r.written;
}

} // namespace
