// Basic value types: texts per language, expression items, settings,
// conditions, scripts and the shared enumerations, read and written back.

#include <gtest/gtest.h>

#include "BasicTypesH.h"
#include "BasicTypesWfProcessH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::Document;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::WriteCase;

namespace {

// Ties the case tables and tests below to two generated bindings that share the root name ov:Orvex
// but live in separate namespaces. Table rows hold only the inside of the root; Orvex() wraps
// them, and the RoundTrip.h helpers read, write and reread the result through the function pair
// given here. Further down, tests build or inspect the objects directly, for states that text
// alone can't show or produce. Each binding must pair the reader and writer of the same namespace,
// because both work on that namespace's root class.
const Binding<BasicTypes::_ov__Orvex> kBasic{BasicTypes::soap_read__ov__Orvex, BasicTypes::soap_write__ov__Orvex};
// The second binding exists for the script kinds: its table is narrower than the one behind
// kBasic, so the same ov:Script text can pass in one and fail in the other.
const Binding<BasicTypesWfProcess::_ov__Orvex> kProcess{BasicTypesWfProcess::soap_read__ov__Orvex,
                                                        BasicTypesWfProcess::soap_write__ov__Orvex};

// Wraps a body in a root without a version attribute. Document() declares the ov prefix there, so
// a body may use it freely, while any other prefix, such as x in the extension rows, has to be
// declared inside the body itself.
std::string Orvex(const std::string& body)
{
    return Document("ov:Orvex", body);
}

class BasicTypesWrite : public ::testing::TestWithParam<WriteCase> {};

// The expected text is searched for as a substring, so a row may name one element out of the
// document, but its tabs, line breaks and attribute order must match exactly. The helper also
// rereads the written text and demands an identical second write.
TEST_P(BasicTypesWrite, WritesBackWhatItRead)
{
    ExpectWrites(kBasic, Orvex(GetParam().in), GetParam().out);
}

// Rows show what the writer normalizes. Attributes come out in a fixed order whatever the input
// order, booleans given as 0 or 1 become false or true, and enumeration numbers become names:
// Result 3 is written as Fail, GZip 2 as SystemConfiged. SearchType keeps order and repeats in the
// short rows, so " Post  Style Post " gives "Post Style Post", but the row with nine names comes
// back as the set "Post Style True". The empty expression row stops before the closing bracket, so
// it accepts either form of empty element.
INSTANTIATE_TEST_SUITE_P(
    Cases, BasicTypesWrite,
    ::testing::Values(
        WriteCase{"bare expression item gets both flags", "<ov:FilterSql>a = 1</ov:FilterSql>",
                  "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\">a = 1</ov:FilterSql>"},
        WriteCase{"empty expression item", "<ov:FilterSql/>", "<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\""},
        WriteCase{"expression flags as numbers",
                  "<ov:FilterSql SQLInject=\"0\" NeedParse=\"1\" EmptyMarco=\"m\">x</ov:FilterSql>",
                  "<ov:FilterSql NeedParse=\"true\" SQLInject=\"false\" EmptyMarco=\"m\">x</ov:FilterSql>"},
        WriteCase{"custom url writes its own attribute first",
                  "<ov:CustomUrl UseKeyData=\"1\">http://a/?b=1&amp;c=2</ov:CustomUrl>",
                  "<ov:CustomUrl UseKeyData=\"true\" NeedParse=\"false\" "
                  "SQLInject=\"true\">http://a/?b=1&amp;c=2</ov:CustomUrl>"},
        WriteCase{"text in one alternative", "<ov:Caption><ov:Content>标题</ov:Content></ov:Caption>",
                  "<ov:Caption>\n\t\t<ov:Content>标题</ov:Content>\n\t</ov:Caption>"},
        WriteCase{
            "text in two languages",
            "<ov:Caption><ov:Lang Culture=\"zh-CN\">标题</ov:Lang><ov:Lang Culture=\"en\">Title</ov:Lang></ov:Caption>",
            "<ov:Caption>\n\t\t<ov:Lang Culture=\"zh-CN\">标题</ov:Lang>\n\t\t<ov:Lang "
            "Culture=\"en\">Title</ov:Lang>\n\t</ov:Caption>"},
        WriteCase{"text without alternative stays in the empty form", "<ov:Caption/>", "<ov:Caption/>"},
        WriteCase{"soft delete in attribute order",
                  "<ov:FakeDeleteInfo AllowNull=\"0\" Value=\"1\" FieldName=\"Deleted\"/>",
                  "<ov:FakeDeleteInfo FieldName=\"Deleted\" Value=\"1\" AllowNull=\"false\"></ov:FakeDeleteInfo>"},
        WriteCase{
            "extension content kept as it came",
            "<ov:Extension><x:Any xmlns:x=\"urn:other\" a=\"1\"><x:In>文本</x:In></x:Any><ov:More/></ov:Extension>",
            "<x:Any xmlns:x=\"urn:other\" a=\"1\"><x:In>文本</x:In></x:Any>"},
        WriteCase{
            "extension content between blanks and line breaks",
            "<ov:Extension>\n  <x:Any xmlns:x=\"urn:other\"/>\n  <x:B xmlns:x=\"urn:other\">b</x:B>\n</ov:Extension>",
            "<x:B xmlns:x=\"urn:other\">b</x:B>"},
        WriteCase{"time span", "<ov:ActiveTime SystemConfiged=\"true\" Span=\"10\"/>",
                  "<ov:ActiveTime Span=\"10\" SystemConfiged=\"true\"></ov:ActiveTime>"},
        WriteCase{"read settings", "<ov:ReadSettings Encoding=\"utf-8\" ReadRoot=\"1\"/>",
                  "<ov:ReadSettings ReadRoot=\"true\" Encoding=\"utf-8\"></ov:ReadSettings>"},
        WriteCase{"write settings", "<ov:WriteSettings CloseInput=\"0\" OmitHead=\"1\" Encoding=\"gbk\"/>",
                  "<ov:WriteSettings Encoding=\"gbk\" OmitHead=\"true\" CloseInput=\"false\"></ov:WriteSettings>"},
        WriteCase{"action result by number", "<ov:ActionResult Result=\"3\" Message=\"m\"/>",
                  "<ov:ActionResult Result=\"Fail\" Message=\"m\"></ov:ActionResult>"},
        WriteCase{"default action result is written", "<ov:ActionResult Result=\"Success\" Message=\"\"/>",
                  "<ov:ActionResult Result=\"Success\" Message=\"\"></ov:ActionResult>"},
        WriteCase{
            "query strings of a split list are joined",
            "<ov:Condition SearchType=\"Post\"><ov:QueryString Name=\"a\" Value=\"1\"/>"
            "<ov:QueryString Name=\"b\" Value=\"2\"/></ov:Condition>",
            "<ov:Condition SearchType=\"Post\">\n\t\t<ov:QueryString Name=\"a\" Value=\"1\"></ov:QueryString>\n\t\t"
            "<ov:QueryString Name=\"b\" Value=\"2\"></ov:QueryString>\n\t</ov:Condition>"},
        WriteCase{
            "search type keeps every name apart, in the order read",
            "<ov:Condition SearchType=\"True Style QueryString StyleStartsWith Post\" IsPost=\"1\"/>",
            "<ov:Condition SearchType=\"True Style QueryString StyleStartsWith Post\" IsPost=\"true\"></ov:Condition>"},
        WriteCase{"search type in the order read", "<ov:Condition SearchType=\"Style Post\"/>",
                  "<ov:Condition SearchType=\"Style Post\"></ov:Condition>"},
        WriteCase{"search type with a name twice", "<ov:Condition SearchType=\" Post  Style Post \"/>",
                  "<ov:Condition SearchType=\"Post Style Post\"></ov:Condition>"},
        WriteCase{"search type of nine names keeps its set",
                  "<ov:Condition SearchType=\"True Post True Post True Post True Post Style\"/>",
                  "<ov:Condition SearchType=\"Post Style True\"></ov:Condition>"},
        WriteCase{"search type StyleStartsWith alone", "<ov:Condition SearchType=\"StyleStartsWith\"/>",
                  "<ov:Condition SearchType=\"StyleStartsWith\"></ov:Condition>"},
        WriteCase{"empty search type", "<ov:Condition SearchType=\"\"/>",
                  "<ov:Condition SearchType=\"\"></ov:Condition>"},
        WriteCase{"output condition", "<ov:OutputCondition StartsWith=\"s\" OutputType=\"4\" SearchType=\"any text\"/>",
                  "<ov:OutputCondition SearchType=\"any text\" OutputType=\"DataSet\" "
                  "StartsWith=\"s\"></ov:OutputCondition>"},
        WriteCase{"marker element", "<ov:CurrentDate/>", "<ov:CurrentDate></ov:CurrentDate>"},
        WriteCase{"marker element as number", "<ov:CurrentDate>0</ov:CurrentDate>",
                  "<ov:CurrentDate></ov:CurrentDate>"},
        WriteCase{"data type names are case-sensitive", "<ov:DataType>int</ov:DataType><ov:GZip>2</ov:GZip>",
                  "<ov:DataType>int</ov:DataType>\n\t<ov:GZip>SystemConfiged</ov:GZip>"},
        WriteCase{"file position and json type",
                  "<ov:Position>AbsolutePath</ov:Position><ov:JsonDataType>1</ov:JsonDataType>",
                  "<ov:Position>AbsolutePath</ov:Position>\n\t<ov:JsonDataType>Object</ov:JsonDataType>"},
        WriteCase{
            "script kinds of the module",
            "<ov:Script Type=\"DirectCss\" UseAppPath=\"1\">a.css</ov:Script><ov:Script>b.js</ov:Script>",
            "<ov:Script Type=\"DirectCss\" UseAppPath=\"true\">a.css</ov:Script>\n\t<ov:Script>b.js</ov:Script>"}));

class BasicTypesReject : public ::testing::TestWithParam<BadCase> {};

// Every row names its error code, which matters: with SOAP_OK the helper would accept a failure of
// any kind, and a row could pass for the wrong reason, such as a misspelt tag.
TEST_P(BasicTypesReject, FailsTheRead)
{
    ExpectReadFails(kBasic, Orvex(GetParam().in), GetParam().code);
}

// Several rows sit just past a value the write table accepts: Result 3 reads and 4 does not, GZip
// 2 reads and 3 does not, the marker element takes 0 but not 1. SearchType of ov:Condition takes
// names only, so "1" is a type error there, although numbers work for the other enumerations. A
// missing required attribute gives SOAP_REQUIRED, while a present but unusable one gives
// SOAP_TYPE. Caption is a choice, so a second alternative after the first is an unexpected tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, BasicTypesReject,
    ::testing::Values(
        BadCase{"text whose first child is neither alternative", "<ov:Caption><ov:Text>t</ov:Text></ov:Caption>",
                SOAP_TAG_MISMATCH},
        BadCase{"text with both alternatives",
                "<ov:Caption><ov:Content>a</ov:Content><ov:Lang Culture=\"en\">b</ov:Lang></ov:Caption>",
                SOAP_TAG_MISMATCH},
        BadCase{"language without culture", "<ov:Caption><ov:Lang>b</ov:Lang></ov:Caption>", SOAP_REQUIRED},
        BadCase{"expression flag that is no boolean", "<ov:FilterSql NeedParse=\"yes\">x</ov:FilterSql>", SOAP_TYPE},
        BadCase{"soft delete without field", "<ov:FakeDeleteInfo Value=\"1\"/>", SOAP_REQUIRED},
        BadCase{"soft delete without value", "<ov:FakeDeleteInfo FieldName=\"f\"/>", SOAP_REQUIRED},
        BadCase{"time with a child", "<ov:ActiveTime><ov:X/></ov:ActiveTime>", SOAP_TAG_MISMATCH},
        BadCase{"system-configured that is no boolean", "<ov:ActiveTime SystemConfiged=\"2\"/>", SOAP_TYPE},
        BadCase{"action result without message", "<ov:ActionResult Result=\"Error\"/>", SOAP_REQUIRED},
        BadCase{"action result outside its table", "<ov:ActionResult Result=\"4\" Message=\"\"/>", SOAP_TYPE},
        BadCase{"action result in another case", "<ov:ActionResult Result=\"success\" Message=\"\"/>", SOAP_TYPE},
        BadCase{"condition without search type", "<ov:Condition/>", SOAP_REQUIRED},
        BadCase{"search type with an unknown name", "<ov:Condition SearchType=\"Post Bogus\"/>", SOAP_TYPE},
        BadCase{"search type as a number", "<ov:Condition SearchType=\"1\"/>", SOAP_TYPE},
        BadCase{"query string without value",
                "<ov:Condition SearchType=\"\"><ov:QueryString Name=\"a\"/></ov:Condition>", SOAP_REQUIRED},
        BadCase{"is-post that is no boolean", "<ov:Condition SearchType=\"\" IsPost=\"on\"/>", SOAP_TYPE},
        BadCase{"output type outside its table", "<ov:OutputCondition SearchType=\"\" OutputType=\"6\"/>", SOAP_TYPE},
        BadCase{"marker element with text", "<ov:CurrentDate>x</ov:CurrentDate>", SOAP_TYPE},
        BadCase{"marker element with another number", "<ov:CurrentDate>1</ov:CurrentDate>", SOAP_TYPE},
        BadCase{"data type in another case", "<ov:DataType>Int</ov:DataType>", SOAP_TYPE},
        BadCase{"config type outside its table", "<ov:GZip>3</ov:GZip>", SOAP_TYPE}));

// Looks at the objects after the read instead of the written text, so a culture and its text are
// checked as separate fields and in document order.
TEST(BasicTypes, TextPerLanguageKeepsEveryCulture)
{
    loomer::schema::SoapContext ctx;
    BasicTypes::_ov__Orvex root;
    const std::string xml = Orvex(
        "<ov:Caption><ov:Lang Culture=\"zh-CN\">标题</ov:Lang><ov:Lang Culture=\"en\">Title</ov:Lang></ov:Caption>");
    // The root is a local object, but gSOAP allocates what its pointers lead to from the context,
    // so ctx has to live as long as root is used.
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return BasicTypes::soap_read__ov__Orvex(s, &root); }));
    // Fatal assertions from here to the size check, because each later line dereferences or
    // indexes what the previous one established.
    ASSERT_NE(nullptr, root.Caption);
    // The discriminant tells which union member is valid; reading Lang is only meaningful once it
    // names the Lang alternative.
    ASSERT_EQ(SOAP_UNION_BasicTypes__ov__union_MultiLanguageType_Lang, root.Caption->__union_MultiLanguageType);
    const auto& langs = *root.Caption->union_MultiLanguageType.Lang;
    ASSERT_EQ(2u, langs.size());
    EXPECT_EQ(L"zh-CN", langs[0].Culture);
    EXPECT_EQ(L"标题", langs[0].__item);
    EXPECT_EQ(L"en", langs[1].Culture);
    EXPECT_EQ(L"Title", langs[1].__item);
}

// Defaults have to hold for objects made in code, where no reader fills in missing attributes.
TEST(BasicTypes, NewValuesHoldTheirDefaults)
{
    loomer::schema::SoapContext ctx;
    const auto* text = BasicTypes::soap_new_ov__MultiLanguageType(ctx);
    // A discriminant of -1 means that no alternative is chosen, which the writer turns into the
    // empty element.
    EXPECT_EQ(-1, text->__union_MultiLanguageType);
    // The same value is expected from plain construction without a context, so an object made on
    // the stack does not start out claiming an alternative it lacks.
    EXPECT_EQ(-1, BasicTypes::ov__MultiLanguageType().__union_MultiLanguageType);
    const auto* juel = BasicTypes::soap_new_ov__JuelConfigItem(ctx);
    EXPECT_FALSE(juel->NeedParse);
    EXPECT_TRUE(juel->SQLInject);
    // Null stands for an absent attribute. The two flags are plain values and are always written,
    // which is why the bare expression row expects both of them and no EmptyMarco.
    EXPECT_EQ(nullptr, juel->EmptyMarco);
    EXPECT_EQ(BasicTypes::ov__ActionResult__Success, BasicTypes::soap_new_ov__ActionResultType(ctx)->Result);
}

// Both objects are left exactly as created. ExpectWritesBack reads the result again, so the
// untouched Condition must be written with its SearchType attribute even when that is empty: the
// reader refuses a condition without one.
TEST(BasicTypes, TextWithoutAlternativeIsWrittenInTheEmptyForm)
{
    loomer::schema::SoapContext ctx;
    BasicTypes::_ov__Orvex root;
    root.Caption = BasicTypes::soap_new_ov__MultiLanguageType(ctx);
    root.Condition = BasicTypes::soap_new_ov__NormalConditionType(ctx);
    const std::string written = loomer::testing::ExpectWritesBack(kBasic, ctx, root);
    EXPECT_NE(std::string::npos, written.find("<ov:Caption/>")) << written;
}

TEST(BasicTypes, EmptyListOfTextsIsWrittenInTheEmptyForm)
{
    loomer::schema::SoapContext ctx;
    BasicTypes::_ov__Orvex root;
    root.Caption = BasicTypes::soap_new_ov__MultiLanguageType(ctx);
    // Here an alternative is chosen but holds no entries, unlike the -1 case above. With no
    // ov:Lang element to write, both states give the same text, so XML cannot tell them apart
    // after a reread.
    root.Caption->__union_MultiLanguageType = SOAP_UNION_BasicTypes__ov__union_MultiLanguageType_Lang;
    // The union holds a pointer to the list, so choosing the alternative is not enough; the vector
    // itself must be created too, here in the context.
    root.Caption->union_MultiLanguageType.Lang =
        BasicTypes::soap_new_std__vectorTemplateOf_ov__MultiLanguageType_Lang(ctx);
    const std::string written = loomer::testing::ExpectWritesBack(kBasic, ctx, root);
    EXPECT_NE(std::string::npos, written.find("<ov:Caption/>")) << written;
}

// A reader never yields such a code, but code that fills the object can. The write has to stop
// with SOAP_TYPE instead of producing a document that would not read back.
TEST(BasicTypes, EnumerationCodeOutsideItsTableFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    BasicTypes::_ov__Orvex root;
    // DataType is optional and therefore a pointer. soap_malloc returns raw memory without a
    // value, so the next line must set it before the write.
    root.DataType = static_cast<BasicTypes::ov__TkDataType*>(soap_malloc(ctx, sizeof(BasicTypes::ov__TkDataType)));
    *root.DataType = static_cast<BasicTypes::ov__TkDataType>(17);
    loomer::testing::ExpectWriteFails(kBasic, ctx, root, SOAP_TYPE);
}

TEST(BasicTypes, ProcessDocumentKnowsOnlyTwoScriptKinds)
{
    // The number 1 is read through this binding's own table and comes back as the name Css.
    ExpectWrites(kProcess, Orvex("<ov:Script Type=\"1\">a.css</ov:Script>"),
                 "<ov:Script Type=\"Css\">a.css</ov:Script>");
    // Kinds are tried both by name and by number, since either spelling could let one through.
    // DirectCss is accepted by kBasic in the write table, so its refusal here shows that the two
    // tables stay separate.
    for (const char* kind : {"DirectJavascript", "DirectCss", "2", "3"})
        ExpectReadFails(kProcess, Orvex(std::string("<ov:Script Type=\"") + kind + "\">a</ov:Script>"), SOAP_TYPE);
}

// The writing side of the rule above: 3 is refused when read, and an object carrying it must not
// be written either.
TEST(BasicTypes, ProcessScriptKindOutsideItsTableFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    BasicTypesWfProcess::_ov__Orvex root;
    auto* script = BasicTypesWfProcess::soap_new_ov__UserScriptType(ctx);
    script->Type = static_cast<BasicTypesWfProcess::ov__ScriptType*>(soap_malloc(ctx, sizeof(int)));
    *script->Type = static_cast<BasicTypesWfProcess::ov__ScriptType>(3);
    // Script is a list of pointers, so the entry is only referenced; the object stays in the
    // context that created it.
    root.Script.push_back(script);
    loomer::testing::ExpectWriteFails(kProcess, ctx, root, SOAP_TYPE);
}

} // namespace
