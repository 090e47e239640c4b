// Metadata kinds: each reads, is written back in member order, and what is
// written reads again to the same text.

#include <gtest/gtest.h>

#include <functional>

#include "metadataH.h"
#include "tests/schema/BindingCases.h"

namespace {

using loomer::testing::WriteCase;
using namespace metadata;

// Shared by all the suites below: the read function comes first, the write function second. Both
// work on the root element ov:Orvex, so a kind under test is reached as a member of that root
// (root.MetaData, root.Single, root.Detail and so on) and not read on its own.
const loomer::testing::Binding<_ov__Orvex> kBinding{soap_read__ov__Orvex, soap_write__ov__Orvex};

// A parameter holds a test name, the input and the text expected after writing. The expected text
// may be only a piece of the output: NoMetaData gives "<ov:MetaData><ov:NoMetaData>" with no end
// tags, which no complete document could equal. A case can therefore pin just the part it is
// about.
class MetadataRoundTrip : public ::testing::TestWithParam<WriteCase> {};

// The cases pin more than order, because values also come back in one spelling. In SingleXml,
// CommitDetail="1" is written as "true" and JsonDataType="1" as "Object", while DataXml moves from
// fourth attribute to first. In Multiple, the Master given third is written first and its
// ListStyle="0" becomes "None", but the two OtoOTable entries keep their order, None before Card.
// Entries of one list are thus grouped by member and not sorted.
TEST_P(MetadataRoundTrip, WritesBackInMemberOrderAndRereads)
{
    // The comparison lives in the helper, so a new kind is covered by adding a WriteCase to the
    // list. The expectation has to use the writer's spelling: a typed element that is empty
    // appears as "<ov:Extend></ov:Extend>", while an element kept as literal keeps its short form,
    // as "<ov:Condition x="2"/>" does.
    loomer::testing::ExpectRoundTrip(kBinding, GetParam());
}

// Inputs give attributes and children out of order where the order matters;
// the expectation is the written text with its indentation taken out.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, MetadataRoundTrip,
    ::testing::Values(
        WriteCase{"SingleXml",
                  "<ov:MetaData><ov:SingleXmlMetaData CommitDetail=\"1\" JsonDataType=\"1\" TableName=\"t\" "
                  "DataXml=\"qvd_a\" ColumnCount=\"4\" SearchCtrlMethod=\"m\" DisableAutoDetailLink=\"false\"/>"
                  "</ov:MetaData>",
                  "<ov:MetaData><ov:SingleXmlMetaData DataXml=\"qvd_a\" DisableAutoDetailLink=\"false\" "
                  "ColumnCount=\"4\" CommitDetail=\"true\" TableName=\"t\" SearchCtrlMethod=\"m\" "
                  "JsonDataType=\"Object\"></ov:SingleXmlMetaData></ov:MetaData>"},
        WriteCase{"SingleXmlWithEmptyDataXml", "<ov:MetaData><ov:SingleXmlMetaData DataXml=\"\"/></ov:MetaData>",
                  "<ov:SingleXmlMetaData DataXml=\"\"></ov:SingleXmlMetaData>"},
        WriteCase{"Composite",
                  "<ov:MetaData><ov:CompositeMetaData>"
                  "<ov:Item><ov:Condition SearchType=\"Post\"/><ov:SingleXmlMetaData DataXml=\"a\"/></ov:Item>"
                  "<ov:Item><ov:CompositeMetaData><ov:Item><ov:SingleXmlMetaData DataXml=\"n\"/><ov:Condition "
                  "SearchType=\"Post\"/></ov:Item>"
                  "</ov:CompositeMetaData><ov:Condition SearchType=\"Post\"/></ov:Item>"
                  "<ov:Item><ov:Condition SearchType=\"Post\"/></ov:Item>"
                  "</ov:CompositeMetaData></ov:MetaData>",
                  "<ov:CompositeMetaData>"
                  "<ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition><ov:SingleXmlMetaData "
                  "DataXml=\"a\"></ov:SingleXmlMetaData>"
                  "</ov:Item>"
                  "<ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition><ov:CompositeMetaData><ov:Item>"
                  "<ov:Condition SearchType=\"Post\"></ov:Condition><ov:SingleXmlMetaData "
                  "DataXml=\"n\"></ov:SingleXmlMetaData></ov:Item>"
                  "</ov:CompositeMetaData></ov:Item>"
                  "<ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition></ov:Item>"
                  "</ov:CompositeMetaData>"},
        WriteCase{"CompositeItemTakesASecondConditionAsLiteral",
                  "<ov:MetaData><ov:CompositeMetaData><ov:Item><ov:Condition SearchType=\"Post\"/>"
                  "<ov:Condition x=\"2\"/></ov:Item></ov:CompositeMetaData></ov:MetaData>",
                  "<ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition><ov:Condition x=\"2\"/></ov:Item>"},
        WriteCase{"NoMetaData", "<ov:MetaData><ov:NoMetaData/></ov:MetaData>", "<ov:MetaData><ov:NoMetaData>"},
        WriteCase{
            "SingleKnXml",
            "<ov:MetaData><ov:SingleKnXmlMetaData TableName=\"t\" FileName=\"f.xml\" "
            "DisableAutoDetailLink=\"true\" CommitDetail=\"0\"><ov:Except><ov:DelField NickName=\"x\"/></ov:Except>"
            "<ov:TableDesc/>"
            "</ov:SingleKnXmlMetaData></ov:MetaData>",
            "<ov:SingleKnXmlMetaData DisableAutoDetailLink=\"true\" FileName=\"f.xml\" "
            "CommitDetail=\"false\" TableName=\"t\"><ov:TableDesc/><ov:Except><ov:DelField NickName=\"x\">"
            "</ov:DelField></ov:Except>"
            "</ov:SingleKnXmlMetaData>"},
        WriteCase{"SingleKnVolumeXml",
                  "<ov:MetaData><ov:SingleKnVolumeXmlMetaData FileName=\"f\" KnVolumeName=\"v\" "
                  "ColumnCount=\"1\"><ov:Except><ov:DelField NickName=\"y\"/></ov:Except><ov:TableDesc/>"
                  "</ov:SingleKnVolumeXmlMetaData></ov:MetaData>",
                  "<ov:SingleKnVolumeXmlMetaData KnVolumeName=\"v\" FileName=\"f\" ColumnCount=\"1\">"
                  "<ov:TableDesc/><ov:Except><ov:DelField NickName=\"y\"></ov:DelField></ov:Except>"
                  "</ov:SingleKnVolumeXmlMetaData>"},
        WriteCase{"MasterDetail",
                  "<ov:MetaData><ov:MasterDetailMetaData>"
                  "<ov:Detail ListStyle=\"1\" IsFix=\"true\"><ov:SingleSchemaMetaData><ov:Scheme/>"
                  "</ov:SingleSchemaMetaData></ov:Detail>"
                  "<ov:Master><ov:SingleXmlMetaData DataXml=\"m\"/></ov:Master>"
                  "</ov:MasterDetailMetaData></ov:MetaData>",
                  "<ov:MasterDetailMetaData><ov:Master><ov:SingleXmlMetaData DataXml=\"m\"></ov:SingleXmlMetaData>"
                  "</ov:Master><ov:Detail IsFix=\"true\" ListStyle=\"Normal\"><ov:SingleSchemaMetaData>"
                  "<ov:Scheme/></ov:SingleSchemaMetaData></ov:Detail></ov:MasterDetailMetaData>"},
        WriteCase{"DetailWithoutChild",
                  "<ov:MetaData><ov:MasterDetailMetaData><ov:Master/><ov:Detail ListStyle=\"Table\"/>"
                  "</ov:MasterDetailMetaData></ov:MetaData>",
                  "<ov:Detail ListStyle=\"Table\"></ov:Detail>"},
        WriteCase{"SingleDetailList",
                  "<ov:MetaData><ov:SingleDetailListMetaData><ov:Detail ListStyle=\"Table\"/>"
                  "<ov:Main/><ov:Detail ListStyle=\"Normal\"/></ov:SingleDetailListMetaData></ov:MetaData>",
                  "<ov:SingleDetailListMetaData><ov:Main/><ov:Detail ListStyle=\"Table\"></ov:Detail>"
                  "<ov:Detail ListStyle=\"Normal\"></ov:Detail></ov:SingleDetailListMetaData>"},
        WriteCase{"MasterMultiDetailKeepsDetailOrder",
                  "<ov:MetaData><ov:MasterMultiDetailMetaData>"
                  "<ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData DataXml=\"1\"/></ov:Detail>"
                  "<ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData DataXml=\"2\"/></ov:Detail>"
                  "<ov:Master/>"
                  "<ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData DataXml=\"3\"/></ov:Detail>"
                  "</ov:MasterMultiDetailMetaData></ov:MetaData>",
                  "<ov:MasterMultiDetailMetaData><ov:Master/>"
                  "<ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData DataXml=\"1\"></ov:SingleXmlMetaData>"
                  "</ov:Detail><ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData DataXml=\"2\">"
                  "</ov:SingleXmlMetaData></ov:Detail><ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData "
                  "DataXml=\"3\"></ov:SingleXmlMetaData></ov:Detail></ov:MasterMultiDetailMetaData>"},
        WriteCase{"SingleSchema",
                  "<ov:MetaData><ov:SingleSchemaMetaData JsonDataType=\"Array\" ColumnCount=\"3\" "
                  "DisableAutoDetailLink=\"1\"><ov:Scheme/><ov:TableDesc/></ov:SingleSchemaMetaData>"
                  "</ov:MetaData>",
                  "<ov:SingleSchemaMetaData DisableAutoDetailLink=\"true\" ColumnCount=\"3\" "
                  "JsonDataType=\"Array\"><ov:TableDesc/><ov:Scheme/>"
                  "</ov:SingleSchemaMetaData>"},
        WriteCase{"UnknownKindIsKeptAsLiteral",
                  "<ov:MetaData><ov:FutureMetaData a=\"1\"><ov:Inner>文本</ov:Inner></ov:FutureMetaData>"
                  "</ov:MetaData>",
                  "<ov:MetaData><ov:FutureMetaData a=\"1\"><ov:Inner>文本</ov:Inner></ov:FutureMetaData>"
                  "</ov:MetaData>"},
        WriteCase{"Union",
                  "<ov:MetaData><ov:UnionMetaData><ov:Detail UnionKeyNickName=\"k\"/><ov:Master/><ov:Detail/>"
                  "</ov:UnionMetaData></ov:MetaData>",
                  "<ov:UnionMetaData><ov:Master/><ov:Detail UnionKeyNickName=\"k\"></ov:Detail>"
                  "<ov:Detail></ov:Detail></ov:UnionMetaData>"},
        WriteCase{"MultipleWithOnlyItsMaster",
                  "<ov:MetaData><ov:MultipleMetaData><ov:Master ListStyle=\"Card\"/></ov:MultipleMetaData>"
                  "</ov:MetaData>",
                  "<ov:MetaData><ov:MultipleMetaData><ov:Master ListStyle=\"Card\"></ov:Master>"
                  "</ov:MultipleMetaData></ov:MetaData>"},
        WriteCase{"Multiple",
                  "<ov:MetaData><ov:MultipleMetaData><ov:OtoMTable ListStyle=\"Normal\"/>"
                  "<ov:OtoOTable ListStyle=\"None\"/><ov:Master ListStyle=\"0\"/><ov:OtoOTable "
                  "ListStyle=\"Card\"/></ov:MultipleMetaData></ov:MetaData>",
                  "<ov:MultipleMetaData><ov:Master ListStyle=\"None\"></ov:Master>"
                  "<ov:OtoOTable ListStyle=\"None\"></ov:OtoOTable><ov:OtoOTable ListStyle=\"Card\">"
                  "</ov:OtoOTable><ov:OtoMTable ListStyle=\"Normal\"></ov:OtoMTable></ov:MultipleMetaData>"},
        WriteCase{"Combine",
                  "<ov:MetaData><ov:CombineMetaData TableName=\"\"><ov:Extend/><ov:Master/><ov:Extend/>"
                  "</ov:CombineMetaData></ov:MetaData>",
                  "<ov:CombineMetaData TableName=\"\"><ov:Master/><ov:Extend></ov:Extend>"
                  "<ov:Extend></ov:Extend></ov:CombineMetaData>"},
        WriteCase{
            "CompositeItemKinds",
            "<ov:MetaData><ov:CompositeMetaData><ov:Item><ov:Condition "
            "SearchType=\"Post\"/><ov:UnionMetaData><ov:Master/>"
            "<ov:Detail/></ov:UnionMetaData></ov:Item><ov:Item><ov:Condition SearchType=\"Post\"/><ov:MultipleMetaData>"
            "<ov:Master ListStyle=\"Card\"/></ov:MultipleMetaData></ov:Item><ov:Item><ov:Condition "
            "SearchType=\"Post\"/>"
            "<ov:CombineMetaData TableName=\"c\"><ov:Master/><ov:Extend/></ov:CombineMetaData></ov:Item>"
            "</ov:CompositeMetaData></ov:MetaData>",
            "<ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition><ov:UnionMetaData><ov:Master/><ov:Detail>"
            "</ov:Detail></ov:UnionMetaData></ov:Item><ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition>"
            "<ov:MultipleMetaData><ov:Master ListStyle=\"Card\"></ov:Master></ov:MultipleMetaData>"
            "</ov:Item><ov:Item><ov:Condition SearchType=\"Post\"></ov:Condition><ov:CombineMetaData TableName=\"c\">"
            "<ov:Master/><ov:Extend></ov:Extend></ov:CombineMetaData></ov:Item>"},
        WriteCase{"EmptyMetaDataIsKeptEmpty", "<ov:MetaData/>", "<ov:MetaData/>"},
        WriteCase{"SingleClass",
                  "<ov:SingleClassMetaData TableName=\"t\" CommitDetail=\"true\" ClassRegName=\"c\" "
                  "ColumnCount=\"2\"/>",
                  "<ov:SingleClassMetaData ClassRegName=\"c\" ColumnCount=\"2\" CommitDetail=\"true\" "
                  "TableName=\"t\"></ov:SingleClassMetaData>"},
        WriteCase{"StdCodeTable",
                  "<ov:StdCodeTableMetaData UseQueryString=\"0\" PyCaption=\"拼音\" ShowPy=\"1\" ShowSort=\"0\" "
                  "ShowCodeValue=\"1\" TableName=\"codes\"/>",
                  "<ov:StdCodeTableMetaData TableName=\"codes\" ShowCodeValue=\"true\" ShowSort=\"false\" "
                  "ShowPy=\"true\" PyCaption=\"拼音\" UseQueryString=\"false\"></ov:StdCodeTableMetaData>"},
        WriteCase{"MultipleMD",
                  "<ov:MultipleMDMetaData><ov:Detail ListStyle=\"Table\"/><ov:Master Main=\"1\"/><ov:Master/>"
                  "</ov:MultipleMDMetaData>",
                  "<ov:MultipleMDMetaData><ov:Master Main=\"true\"></ov:Master><ov:Master></ov:Master>"
                  "<ov:Detail ListStyle=\"Table\"></ov:Detail></ov:MultipleMDMetaData>"},
        WriteCase{"Query",
                  "<ov:QueryMetaData><ov:Result><ov:SingleKnXmlMetaData FileName=\"r\"/></ov:Result>"
                  "<ov:Condition><ov:Other/></ov:Condition></ov:QueryMetaData>",
                  "<ov:QueryMetaData><ov:Condition><ov:Other/></ov:Condition><ov:Result>"
                  "<ov:SingleKnXmlMetaData FileName=\"r\"></ov:SingleKnXmlMetaData></ov:Result>"
                  "</ov:QueryMetaData>"},
        WriteCase{"SingleTableChoiceCodes",
                  "<ov:Single><ov:SingleSchemaMetaData><ov:Scheme/></ov:SingleSchemaMetaData></ov:Single>"
                  "<ov:Detail ListStyle=\"Normal\"><ov:AnyKind/></ov:Detail>",
                  "<ov:Single><ov:SingleSchemaMetaData><ov:Scheme/></ov:SingleSchemaMetaData>"
                  "</ov:Single><ov:Detail ListStyle=\"Normal\"><ov:AnyKind/></ov:Detail>"}),
    loomer::testing::CaseWhat());

// The codes the designers store and read.
TEST(MetadataChoice, ReadsTheSelectorCodesOfEachKind)
{
    // One row pairs a child of ov:MetaData with the value the selector must have after reading it.
    struct Code {
        const char* element;
        // Written as a plain number and not as the generated SOAP_UNION constant. If the choice is
        // reordered and the constants are renumbered, this test fails, whereas tests that use the
        // constants on both sides would still pass.
        int code;
    };
    // Codes 1 to 13 each appear, and 2 appears twice. Code 10 is the catch-all for an element that
    // names no known kind, and it sits in the middle: Union, Multiple and Combine follow it as 11
    // to 13. Each element carries just enough content to be accepted, for instance DataXml for
    // code 1 or one Detail for code 6. In the row with two conditions the second one is taken
    // inside the item, so the outer selector stays 2.
    const Code codes[] = {
        {"<ov:SingleXmlMetaData DataXml=\"a\"/>", 1},
        {"<ov:CompositeMetaData><ov:Item><ov:Condition SearchType=\"Post\"/></ov:Item></ov:CompositeMetaData>", 2},
        {"<ov:NoMetaData/>", 3},
        {"<ov:SingleKnXmlMetaData FileName=\"f\"/>", 4},
        {"<ov:SingleKnVolumeXmlMetaData KnVolumeName=\"v\" FileName=\"f\"/>", 5},
        {"<ov:MasterDetailMetaData><ov:Master/><ov:Detail ListStyle=\"Table\"/></ov:MasterDetailMetaData>", 6},
        {"<ov:SingleDetailListMetaData><ov:Main/><ov:Detail ListStyle=\"Table\"/></ov:SingleDetailListMetaData>", 7},
        {"<ov:MasterMultiDetailMetaData><ov:Master/><ov:Detail ListStyle=\"Table\"/></ov:MasterMultiDetailMetaData>",
         8},
        {"<ov:SingleSchemaMetaData><ov:Scheme/></ov:SingleSchemaMetaData>", 9},
        {"<ov:Anything/>", 10},
        // A second condition is no condition any more: the item's choice takes it.
        {"<ov:CompositeMetaData><ov:Item><ov:Condition SearchType=\"Post\"/><ov:Condition "
         "SearchType=\"Post\"/></ov:Item></ov:CompositeMetaData>",
         2},
        {"<ov:UnionMetaData><ov:Master/><ov:Detail/></ov:UnionMetaData>", 11},
        {"<ov:MultipleMetaData><ov:Master ListStyle=\"None\"/></ov:MultipleMetaData>", 12},
        {"<ov:CombineMetaData TableName=\"t\"><ov:Master/><ov:Extend/></ov:CombineMetaData>", 13},
    };
    // The loop runs inside a single test, so the element is streamed into the failure messages to
    // tell which row went wrong.
    for (const Code& c : codes) {
        // A new context for each row keeps the error state and the allocated objects of one read
        // away from the next. It is declared before root because what root points to belongs to
        // the context, and locals are destroyed in reverse order, root first.
        loomer::schema::SoapContext ctx;
        _ov__Orvex root;
        // A failed read ends the whole test, so later rows are not tried, while a wrong code
        // further down is only recorded and the loop goes on. The std::string around the opening
        // tag is needed because two plain character pointers can't be joined with +. The error
        // text is built only when the assertion fails.
        ASSERT_EQ(SOAP_OK,
                  loomer::testing::Read(kBinding, ctx,
                                        loomer::testing::Document("ov:Orvex", std::string("<ov:MetaData>") + c.element +
                                                                                  "</ov:MetaData>"),
                                        root))
            << c.element << ": " << loomer::schema::ErrorText(ctx);
        // Stops before the selector is read through a null pointer, which would crash the test
        // program instead of reporting a failure.
        ASSERT_NE(nullptr, root.MetaData);
        // The selector is the only record of which union member was filled, so code that reads the
        // tree has to look at it before touching the union.
        EXPECT_EQ(c.code, root.MetaData->__union_MetaDataType) << c.element;
    }
}

// A parameter is a name and an input without an expected text, since a refused document leaves
// nothing to write.
class MetadataRejects : public ::testing::TestWithParam<loomer::testing::BadCase> {};

// Where it can, a case differs in one point from an input that is accepted elsewhere in these
// tests, so the failure can be traced to that point. NoMetaData and Anything each read well alone,
// as codes 3 and 10; TwoKinds fails because both stand in one ov:MetaData.
TEST_P(MetadataRejects, FailsTheRead)
{
    // Goes through the same binding as the accepting tests, so a rule relaxed in the reader for
    // one kind shows up here as a read that unexpectedly succeeds.
    loomer::testing::ExpectReadFails(kBinding, GetParam());
}

// Some limits show only when cases are compared. ColumnCount runs from 1 to 4, as 0 and 5 both
// fail. Booleans take "1" and "true" but not "True". ListStyle differs by element: Card is good
// for the Master of MultipleMetaData but not for a top-level Detail, which accepts Normal and
// Table. A known kind with bad content, such as MasterDetailMetaData without its Detail, must fail
// and not fall back to the literal that keeps unknown elements under code 10.
INSTANTIATE_TEST_SUITE_P(
    Strict, MetadataRejects,
    ::testing::Values(
        loomer::testing::BadCase{"TwoKinds", "<ov:MetaData><ov:NoMetaData/><ov:Anything/></ov:MetaData>"},
        loomer::testing::BadCase{"TextInsteadOfAKind", "<ov:MetaData>text</ov:MetaData>"},
        loomer::testing::BadCase{"DataXmlMissing", "<ov:MetaData><ov:SingleXmlMetaData/></ov:MetaData>"},
        loomer::testing::BadCase{"FileNameMissing",
                                 "<ov:MetaData><ov:SingleKnVolumeXmlMetaData KnVolumeName=\"v\"/></ov:MetaData>"},
        loomer::testing::BadCase{"ClassRegNameMissing", "<ov:SingleClassMetaData/>"},
        loomer::testing::BadCase{"StdCodeTableNameMissing", "<ov:StdCodeTableMetaData ShowPy=\"true\"/>"},
        loomer::testing::BadCase{"ColumnCountAboveFour",
                                 "<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"5\"/></ov:MetaData>"},
        loomer::testing::BadCase{"ColumnCountZero",
                                 "<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"0\"/></ov:MetaData>"},
        loomer::testing::BadCase{"BooleanThatIsNot",
                                 "<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" CommitDetail=\"True\"/>"
                                 "</ov:MetaData>"},
        loomer::testing::BadCase{"ListStyleMissing", "<ov:Detail/>"},
        loomer::testing::BadCase{"ListStyleUnknown", "<ov:Detail ListStyle=\"Card\"/>"},
        loomer::testing::BadCase{"ListStyleCodeOutOfRange", "<ov:Detail ListStyle=\"2\"/>"},
        loomer::testing::BadCase{"SchemeMissing", "<ov:MetaData><ov:SingleSchemaMetaData/></ov:MetaData>"},
        loomer::testing::BadCase{"ForeignChildInAKind",
                                 "<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\"><ov:Bogus/></ov:SingleXmlMetaData>"
                                 "</ov:MetaData>"},
        loomer::testing::BadCase{"NamedKindThatFailsIsNoLiteral",
                                 "<ov:MetaData><ov:MasterDetailMetaData><ov:Master/></ov:MasterDetailMetaData>"
                                 "</ov:MetaData>"},
        loomer::testing::BadCase{"CompositeItemWithoutCondition",
                                 "<ov:MetaData><ov:CompositeMetaData><ov:Item><ov:Anything/></ov:Item>"
                                 "</ov:CompositeMetaData></ov:MetaData>"},
        loomer::testing::BadCase{"CombineWithoutTableName",
                                 "<ov:MetaData><ov:CombineMetaData><ov:Master/><ov:Extend/></ov:CombineMetaData>"
                                 "</ov:MetaData>"},
        loomer::testing::BadCase{"ExtendWithAChild",
                                 "<ov:MetaData><ov:CombineMetaData TableName=\"t\"><ov:Master/><ov:Extend><ov:X/>"
                                 "</ov:Extend></ov:CombineMetaData></ov:MetaData>"},
        loomer::testing::BadCase{"MultipleWithoutMaster", "<ov:MetaData><ov:MultipleMetaData/></ov:MetaData>"},
        loomer::testing::BadCase{"QueryConditionWithTwoKinds",
                                 "<ov:QueryMetaData><ov:Condition><ov:A/><ov:B/></ov:Condition><ov:Result/>"
                                 "</ov:QueryMetaData>"},
        loomer::testing::BadCase{"QueryWithoutResult",
                                 "<ov:QueryMetaData><ov:Condition SearchType=\"Post\"/></ov:QueryMetaData>"}),
    loomer::testing::CaseWhat());

// A master or detail kind stored where a plain single-table kind is declared
// is written with its type name; reading it back keeps its kind and its
// attributes. Nothing else carries a type name.
TEST(MetadataDerivedKind, KeepsTheKindStoredInAPlainPlace)
{
    // Owns every object made below with soap_new_ functions, so nothing is deleted by hand, and it
    // has to live until the tree has been written.
    loomer::schema::SoapContext ctx;
    _ov__Orvex root;
    // Stored further down in root.Single, whose declared type is the plain single-table kind that
    // this type derives from.
    auto* detail = soap_new_ov__DetailMetaDataType(ctx);
    // An optional attribute is held through a pointer, and null means it is absent. It needs its
    // own allocation from the context before a value can be set. Without this line the next one
    // would write through null.
    detail->IsFix = soap_new_bool(ctx);
    *detail->IsFix = true;
    detail->ListStyle = ov__DetailMetaDataType_ListStyle__Normal;
    // From here on the static type no longer tells that this is a detail. The writer has to find
    // out from the object itself and record it in the text, otherwise IsFix and ListStyle would be
    // lost on the way back.
    root.Single = detail;
    // Only Master is filled in. Detail is left as allocated, and a check below relies on what the
    // writer supplies for it.
    auto* md = soap_new__ov__MasterDetailMetaData(ctx);
    auto* master = soap_new_ov__MasterMetaDataType(ctx);
    // Card is a style the master type has, while a top-level Detail with "Card" is refused.
    // Finding it again after the reread shows that the master type was restored and not the detail
    // type.
    master->ListStyle = ov__MasterMetaDataType_ListStyle__Card;
    md->Master = master;
    root.MetaData = soap_new_ov__MetaDataType(ctx);
    // The selector and the union member set on the next line must name the same kind. The compiler
    // does not link the two, and the writer follows the selector when it picks the pointer.
    root.MetaData->__union_MetaDataType = SOAP_UNION_metadata__ov__union_MetaDataType_MasterDetailMetaData;
    root.MetaData->union_MetaDataType.MasterDetailMetaData = md;

    // Keeps the first text, the tree read from it and the text written from that tree. The
    // pointers taken from r.reread below are used only while r is still in scope.
    const auto r = loomer::testing::WriteThenRead(kBinding, root);
    ASSERT_TRUE(r.rereadOk) << r.rereadError << "\n" << r.written;
    // Compares the whole text of both passes, so a loss in a member that the checks below don't
    // look at still fails the test.
    EXPECT_EQ(r.written, r.rewritten);
    // The whole start tag is matched, which also fixes the order: the type name first, then the
    // attributes in member order, with the enum written by name.
    EXPECT_NE(std::string::npos,
              r.written.find("<ov:Single xsi:type=\"ov:DetailMetaDataType\" IsFix=\"true\" ListStyle=\"Normal\">"))
        << r.written;
    EXPECT_NE(std::string::npos, r.written.find("<ov:Master xsi:type=\"ov:MasterMetaDataType\" ListStyle=\"Card\">"))
        << r.written;
    // The tag has no xsi:type because the stored type of this Detail is the declared one, so a
    // name would add nothing. ListStyle="Table" appears although the test never set it, and the
    // ">" right after it shows that the unset IsFix was left out.
    EXPECT_NE(std::string::npos, r.written.find("<ov:Detail ListStyle=\"Table\">")) << r.written;

    // The cast gives null if the reader built the plain declared type, so the result answers
    // whether the type name was honoured, and only then can the detail's own members be checked.
    const auto* readDetail = dynamic_cast<const ov__DetailMetaDataType*>(r.reread->Single);
    ASSERT_NE(nullptr, readDetail);
    // Tells an attribute that was dropped, which leaves the pointer null, from one that came back
    // with the wrong value, which the next line checks.
    ASSERT_NE(nullptr, readDetail->IsFix);
    EXPECT_TRUE(*readDetail->IsFix);
    EXPECT_EQ(ov__DetailMetaDataType_ListStyle__Normal, readDetail->ListStyle);
    // The same question for a place deeper in the tree, reached through the union, where Master is
    // again declared as the plain kind.
    const auto* readMaster = dynamic_cast<const ov__MasterMetaDataType*>(
        r.reread->MetaData->union_MetaDataType.MasterDetailMetaData->Master);
    ASSERT_NE(nullptr, readMaster);
    EXPECT_EQ(ov__MasterMetaDataType_ListStyle__Card, readMaster->ListStyle);
}

// The counterpart of the test above: with no xsi:type in the input the reader must build the
// declared type and not guess a derived one.
TEST(MetadataDerivedKind, PlainKindStaysPlain)
{
    loomer::schema::SoapContext ctx;
    _ov__Orvex root;
    // The input carries an attribute that is not part of either derived kind's checks above, and
    // the read must still succeed with it present.
    ASSERT_EQ(SOAP_OK, loomer::testing::Read(kBinding, ctx,
                                             loomer::testing::Document("ov:Orvex", "<ov:Single Other=\"x\"/>"), root));
    ASSERT_NE(nullptr, root.Single);
    // Both casts must give null. Checking only one would let a plain element turn into the other
    // derived kind unnoticed.
    EXPECT_EQ(nullptr, dynamic_cast<const ov__DetailMetaDataType*>(root.Single));
    EXPECT_EQ(nullptr, dynamic_cast<const ov__MasterMetaDataType*>(root.Single));
}

using IncompleteTree = loomer::testing::IncompleteTree<_ov__Orvex>;

// Works from the other end than the reject cases: the parameter is a function that builds a tree
// in memory, together with a name and the text to look for in the output. Cases that pass nullptr
// as text name none.
class MetadataWhatWeWriteWeRead : public ::testing::TestWithParam<IncompleteTree> {};

// The trees lack parts or hold values that the reader insists on, and what is written from them
// must still be readable. MultipleMetaData shows the difference: as input without a Master it is
// refused, but a tree without one is written with a Master whose ListStyle is "None", and that
// reads.
TEST_P(MetadataWhatWeWriteWeRead, ReadsBack)
{
    loomer::testing::ExpectTreeReadsBack(kBinding, GetParam());
}

// Puts one kind into root.MetaData. Kind is deduced from both the member pointer and the object,
// so storing an object in a union member of another type does not compile. The code is a plain int
// and gets no such check: the caller must pass the SOAP_UNION constant that belongs to the same
// member.
template <class Kind>
void SetMetaData(struct soap* ctx, _ov__Orvex& root, int code, Kind* _ov__union_MetaDataType::*member, Kind* kind)
{
    // A new choice object replaces whatever root.MetaData pointed to. It belongs to the context,
    // as does the kind passed in, so neither may be used after the context is gone.
    root.MetaData = soap_new_ov__MetaDataType(ctx);
    root.MetaData->__union_MetaDataType = code;
    // The member pointer selects the union field at run time, which lets one function serve all
    // the kinds.
    root.MetaData->union_MetaDataType.*member = kind;
}

// The trees fall into three groups: a choice or element with no object behind it, a kind whose
// list of children is empty, and a value outside its range. For the first group the expected text
// mostly shows an empty or default element standing in for the missing part. The names become test
// names through the last argument, so they must be unique and contain only characters that gtest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Incomplete, MetadataWhatWeWriteWeRead,
    ::testing::Values(
        IncompleteTree{"NoKind",
                       [](struct soap* ctx, _ov__Orvex& root) { root.MetaData = soap_new_ov__MetaDataType(ctx); },
                       "<ov:MetaData/>"},
        IncompleteTree{"KindCodeWithoutObject",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // Built by hand because SetMetaData can't deduce Kind from a bare
                           // nullptr argument.
                           root.MetaData = soap_new_ov__MetaDataType(ctx);
                           root.MetaData->__union_MetaDataType =
                               SOAP_UNION_metadata__ov__union_MetaDataType_SingleSchemaMetaData;
                           // The selector now names a kind that has no object. The expected output
                           // is "<ov:MetaData/>", the same as for a tree with no kind chosen at
                           // all, so the selector alone does not produce an element.
                           root.MetaData->union_MetaDataType.SingleSchemaMetaData = nullptr;
                       },
                       "<ov:MetaData/>"},
        IncompleteTree{"PlainSingleWithoutKind",
                       [](struct soap* ctx, _ov__Orvex& root) { root.Single = soap_new_ov__SingleMetaDataType(ctx); },
                       "<ov:Single/>"},
        IncompleteTree{"MasterDetailWithoutTables",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // Neither Master nor Detail is set. Both must still be written, since
                           // the reader refuses this kind when Detail is missing. The default
                           // Detail carries ListStyle="Table" for the same reason: the attribute
                           // is required there.
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_MasterDetailMetaData,
                                       &_ov__union_MetaDataType::MasterDetailMetaData,
                                       soap_new__ov__MasterDetailMetaData(ctx));
                       },
                       "<ov:MasterDetailMetaData><ov:Master/><ov:Detail ListStyle=\"Table\"></ov:Detail>"
                       "</ov:MasterDetailMetaData>"},
        IncompleteTree{"MasterMultiDetailWithoutDetails",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // Master is filled in so that the empty list of details is the only
                           // thing missing from this tree.
                           auto* kind = soap_new__ov__MasterMultiDetailMetaData(ctx);
                           kind->Master = soap_new_ov__SingleMetaDataType(ctx);
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_MasterMultiDetailMetaData,
                                       &_ov__union_MetaDataType::MasterMultiDetailMetaData, kind);
                       },
                       nullptr},
        IncompleteTree{"DetailListWithoutDetails",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // Here both the Main element and the details are left unset, unlike the
                           // case above, where only the list is empty.
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_SingleDetailListMetaData,
                                       &_ov__union_MetaDataType::SingleDetailListMetaData,
                                       soap_new__ov__SingleDetailListMetaData(ctx));
                       },
                       nullptr},
        IncompleteTree{"CompositeWithoutItems",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // The kind is stored with an empty Item list. The next composite case,
                           // further down, has an item but no condition in it.
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_CompositeMetaData,
                                       &_ov__union_MetaDataType::CompositeMetaData,
                                       soap_new__ov__CompositeMetaData(ctx));
                       },
                       nullptr},
        IncompleteTree{"UnionWithoutDetails",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_UnionMetaData,
                                       &_ov__union_MetaDataType::UnionMetaData,
                                       soap_new__ov__MetaDataType_UnionMetaData(ctx));
                       },
                       nullptr},
        IncompleteTree{"MultipleWithoutMaster",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // Expects a Master with ListStyle="None", the smallest content that the
                           // choice test reads as code 12.
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_MultipleMetaData,
                                       &_ov__union_MetaDataType::MultipleMetaData,
                                       soap_new__ov__MetaDataType_MultipleMetaData(ctx));
                       },
                       "<ov:MultipleMetaData><ov:Master ListStyle=\"None\"></ov:Master></ov:MultipleMetaData>"},
        IncompleteTree{"CombineWithoutExtensions",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           // TableName is not set either. The reader needs the attribute to be
                           // present but takes an empty value, as the Combine round trip with
                           // TableName="" shows.
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_CombineMetaData,
                                       &_ov__union_MetaDataType::CombineMetaData,
                                       soap_new__ov__MetaDataType_CombineMetaData(ctx));
                       },
                       nullptr},
        IncompleteTree{
            "MultipleMDWithoutEntries",
            [](struct soap* ctx, _ov__Orvex& root) { root.MultipleMDMetaData = soap_new__ov__MultipleMDMetaData(ctx); },
            nullptr},
        IncompleteTree{"CompositeItemWithoutCondition",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           auto* kind = soap_new__ov__CompositeMetaData(ctx);
                           // Adds one default item with no condition and no kind. The reader
                           // refuses an item without a condition, so one has to be written. The
                           // expected text stops right after "<ov:Condition" and leaves the
                           // attributes that follow open.
                           kind->Item.emplace_back();
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_CompositeMetaData,
                                       &_ov__union_MetaDataType::CompositeMetaData, kind);
                       },
                       "<ov:CompositeMetaData><ov:Item><ov:Condition"},
        IncompleteTree{"ColumnCountOutOfRange",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           auto* kind = soap_new__ov__SingleXmlMetaData(ctx);
                           // The memory is raw and comes without a constructor, so it holds no
                           // defined value until the assignment below. It belongs to the context
                           // and must not be freed separately. The value 5 is one above the
                           // highest count the reader accepts, and the tree can hold it because
                           // the range is not part of the C++ type.
                           kind->ColumnCount = static_cast<ov__ov_USCORE_USCOREColumnCountType*>(
                               soap_malloc(ctx, sizeof(ov__ov_USCORE_USCOREColumnCountType)));
                           *kind->ColumnCount = 5;
                           SetMetaData(ctx, root, SOAP_UNION_metadata__ov__union_MetaDataType_SingleXmlMetaData,
                                       &_ov__union_MetaDataType::SingleXmlMetaData, kind);
                       },
                       nullptr},
        IncompleteTree{"ListStyleOutOfRange",
                       [](struct soap* ctx, _ov__Orvex& root) {
                           root.Detail = soap_new_ov__DetailMetaDataType(ctx);
                           // The cast stores a number that names no ListStyle, which a plain
                           // assignment to the enum would not allow. The reader already refuses
                           // the code 2 as out of range, so writing the 7 as it stands would give
                           // text that can't be read back.
                           root.Detail->ListStyle = static_cast<ov__DetailMetaDataType_ListStyle>(7);
                       },
                       nullptr},
        IncompleteTree{
            "QueryWithoutKinds",
            [](struct soap* ctx, _ov__Orvex& root) { root.QueryMetaData = soap_new__ov__QueryMetaData(ctx); },
            "<ov:QueryMetaData><ov:Condition/><ov:Result/></ov:QueryMetaData>"}),
    [](const ::testing::TestParamInfo<IncompleteTree>& info) { return std::string(info.param.name); });

} // namespace
