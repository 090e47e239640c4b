// The module document: the root and its layout, the module element with its
// page maker, creator, redirector, logs and web pages, and the module's
// enumerations and flag lists, read and written back.

#include <gtest/gtest.h>

#include "ModuleH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWriteFails;
using loomer::testing::ExpectWrites;
using loomer::testing::ExpectWritesBack;
using loomer::testing::OrvexDocument;
using loomer::testing::RoundTrip;
using loomer::testing::WriteCase;

namespace {

// Every Expect helper below that reads or writes a whole document takes this reader and writer
// pair, so one root type is tested in both directions. The Read function calls the same reader
// directly, because it has to hand back the module.
const Binding<Module::_ov__Orvex> kModule{Module::soap_read__ov__Orvex, Module::soap_write__ov__Orvex};

// Title and source go into each module that ModuleDocument builds, so a refusal case built on it
// fails for the children it adds and not for a missing source. A module without a source is
// refused with SOAP_OCCURS.
const std::string kTitle = "<ov:Title><ov:Content>t</ov:Content></ov:Title>";
const std::string kSource = "<ov:Source/>";

// A module with its required children and `children` after them.
std::string ModuleDocument(const std::string& children, const std::string& attributes = "")
{
    // The attributes are pasted straight after the element name, so a caller must pass them with a
    // leading space, as in " ShowSource=\"1\"". The children follow the source even where the
    // writer places them earlier, as it does with MetaData; the reader accepts that order.
    return OrvexDocument("<ov:Module" + attributes + ">" + kTitle + kSource + children + "</ov:Module>");
}

std::string PageMaker(const std::string& child)
{
    // The text is wrapped as it stands, so a case can pass two elements to break the rule of one
    // kind per page maker.
    return ModuleDocument("<ov:PageMaker>" + child + "</ov:PageMaker>");
}

// Reads `xml`; the module it holds, or null.
Module::_ov__Module* Read(loomer::schema::SoapContext& ctx, Module::_ov__Orvex& root, const std::string& xml)
{
    // The reader fills the caller's root, and the returned pointer is just root.Module. Callers
    // keep the context and the root alive while they use it; nothing here is deleted by hand.
    const int rc = loomer::schema::ReadFromString(
        ctx, xml, [&](struct soap* s) { return Module::soap_read__ov__Orvex(s, &root); });
    // A failed read is recorded but does not stop the test, so the function can still return null.
    // Callers therefore assert on the pointer before they follow it.
    EXPECT_EQ(SOAP_OK, rc) << loomer::schema::ErrorText(ctx) << "\n" << xml;
    return root.Module;
}

// A new module as the designer starts it: metadata, source and page maker
// present with nothing chosen, no title.
TEST(ModuleDocument, NewModuleHasTheLayout)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex* root = Module::soap_new__ov__Orvex(ctx);
    root->version = L"1.0";
    root->Module = Module::soap_new__ov__Module(ctx);
    // Minus one in a union tag means that no element of that choice has been picked. Both tags are
    // checked before anything is assigned, because a writer that found a stray tag would follow a
    // union member nobody set.
    EXPECT_EQ(-1, root->Module->__union_Module);
    EXPECT_EQ(-1, root->Module->__union_Module_);
    // The three objects are created empty and their own choices stay unpicked. The title is
    // deliberately left unset, yet the expected text below has an empty Title element.
    root->Module->MetaData = Module::soap_new_ov__MetaDataType(ctx);
    root->Module->Source = Module::soap_new_ov__SourceType(ctx);
    root->Module->PageMaker = Module::soap_new_ov__PageMakerType(ctx);
    const std::string written = ExpectWritesBack(kModule, ctx, *root);
    // The whole text is compared, not a fragment, which fixes the prolog, the namespaces, the tab
    // indentation, the child order Title, MetaData, Source, PageMaker, and the short form of empty
    // elements. A change to any of these in the writer shows up here.
    EXPECT_EQ(std::string(loomer::testing::kProlog) + "<ov:Orvex " + loomer::testing::kRootNamespaces +
                  " version=\"1.0\">\n"
                  "\t<ov:Module>\n"
                  "\t\t<ov:Title/>\n"
                  "\t\t<ov:MetaData/>\n"
                  "\t\t<ov:Source/>\n"
                  "\t\t<ov:PageMaker/>\n"
                  "\t</ov:Module>\n"
                  "</ov:Orvex>",
              written);
}

// Each parameter holds a case name, the document to read, and the text expected in what is
// written. The expected text is a fragment, so a case pins only the part it is about.
class ModuleWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ModuleWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kModule, GetParam().in, GetParam().out);
}

// The expected text often differs from the input because the writer normalises. Disposition "1"
// comes out as "Inline", DataType "1" as "Json" and CheckSubmit "1" as "true"; an absent
// UseRetUrlFirst is written as "true". Children take the writer's order: WebPages read before Log
// is written after it, and PC goes before Pad. Elements kept as open content, such as
// RowPageMaker, keep their markup unchanged. Tabs in the fragments follow the nesting depth, so
// wrapping an element in another level changes them.
INSTANTIATE_TEST_SUITE_P(
    Document, ModuleWrites,
    ::testing::Values(
        WriteCase{"another version kept",
                  OrvexDocument("<ov:Module>" + kTitle + kSource + "</ov:Module>", "ov:Orvex", "version=\"2.0\""),
                  "version=\"2.0\">"},
        WriteCase{"unknown page maker kept", PageMaker("<ov:RowPageMaker a=\"1\"><ov:X>y</ov:X></ov:RowPageMaker>"),
                  "\t\t<ov:PageMaker>\n\t\t\t<ov:RowPageMaker a=\"1\"><ov:X>y</ov:X></ov:RowPageMaker>\n"
                  "\t\t</ov:PageMaker>"},
        WriteCase{"file page maker disposition by number", PageMaker("<ov:WebFilePageMaker Disposition=\"1\"/>"),
                  "<ov:WebFilePageMaker Disposition=\"Inline\"></ov:WebFilePageMaker>"},
        WriteCase{"data-set creator keeps its markup",
                  ModuleDocument("<ov:PostObjectCreator><ov:XmlPostDataSetCreator><a b=\"1\">t</a>"
                                 "</ov:XmlPostDataSetCreator></ov:PostObjectCreator>"),
                  "<ov:XmlPostDataSetCreator><a b=\"1\">t</a></ov:XmlPostDataSetCreator>"},
        WriteCase{"module attributes and choices",
                  ModuleDocument("<ov:WebPages><ov:WebPage Style=\"s\" CheckSubmit=\"1\"/></ov:WebPages>"
                                 "<ov:Log LogRegName=\"r\"><ov:SimpleLog/></ov:Log>",
                                 " ShowSource=\"1\""),
                  "\t\t<ov:Log LogRegName=\"r\">\n\t\t\t<ov:SimpleLog></ov:SimpleLog>\n\t\t</ov:Log>\n"
                  "\t\t<ov:WebPages>\n\t\t\t<ov:WebPage Style=\"s\" CheckSubmit=\"true\"></ov:WebPage>\n"
                  "\t\t</ov:WebPages>"},
        WriteCase{"root of another name", OrvexDocument("<ov:Module>" + kTitle + kSource + "</ov:Module>", "ov:Other"),
                  "<ov:Orvex "},
        WriteCase{"page maker without a kind", ModuleDocument("<ov:PageMaker></ov:PageMaker>"), "<ov:PageMaker/>"},
        WriteCase{"item pages: defaulted and absent switches",
                  PageMaker("<ov:SingleTemplateMarkerPageMaker><ov:Item Style=\"Detail\"><ov:RetUrl Style=\"r\"/>"
                            "<ov:PageData><ov:NormalDetailData/></ov:PageData></ov:Item>"
                            "</ov:SingleTemplateMarkerPageMaker>"),
                  "<ov:Item Style=\"Detail\" UseRetUrlFirst=\"true\">\n\t\t\t\t\t<ov:PageData>\n"
                  "\t\t\t\t\t\t<ov:NormalDetailData ShowTitle=\"true\" IgnoreEmptyField=\"true\">"
                  "</ov:NormalDetailData>\n\t\t\t\t\t</ov:PageData>\n"
                  "\t\t\t\t\t<ov:RetUrl Style=\"r\"></ov:RetUrl>"},
        WriteCase{"post template: own attributes before the template",
                  PageMaker("<ov:PostTemplateMarkerPageMaker Template=\"t\" DataType=\"1\"/>"),
                  "<ov:PostTemplateMarkerPageMaker DataType=\"Json\" UseRetUrlFirst=\"true\" Template=\"t\">"},
        WriteCase{"expression page maker",
                  PageMaker("<ov:JuelPageMaker ContentType=\"c\" Encoding=\"e\">x</ov:JuelPageMaker>"),
                  "<ov:JuelPageMaker Encoding=\"e\" ContentType=\"c\" NeedParse=\"false\" SQLInject=\"true\">x"
                  "</ov:JuelPageMaker>"},
        WriteCase{"client route writes its desktop page maker",
                  PageMaker("<ov:ClientRoutePageMaker><ov:Pad><ov:RowPageMaker/></ov:Pad><ov:PC/>"
                            "</ov:ClientRoutePageMaker>"),
                  "<ov:ClientRoutePageMaker>\n\t\t\t\t<ov:PC/>\n\t\t\t\t<ov:Pad>\n"
                  "\t\t\t\t\t<ov:RowPageMaker/>\n\t\t\t\t</ov:Pad>"},
        WriteCase{"redirector marker", ModuleDocument("<ov:Redirector><ov:OutputRedirector/></ov:Redirector>"),
                  "<ov:OutputRedirector></ov:OutputRedirector>"},
        WriteCase{"search types as read",
                  ModuleDocument("<ov:PostObjectCreator><ov:CompositeCreator><ov:Item>"
                                 "<ov:Condition SearchType=\"QueryString Post\"/><ov:NoPostObjectCreator/></ov:Item>"
                                 "<ov:Item><ov:Condition SearchType=\"Style\"/></ov:Item>"
                                 "</ov:CompositeCreator></ov:PostObjectCreator>"),
                  "<ov:Condition SearchType=\"QueryString Post\"></ov:Condition>\n"
                  "\t\t\t\t\t<ov:NoPostObjectCreator></ov:NoPostObjectCreator>\n\t\t\t\t</ov:Item>\n"
                  "\t\t\t\t<ov:Item>\n\t\t\t\t\t<ov:Condition SearchType=\"Style\"></ov:Condition>"},
        WriteCase{"column count at its bound",
                  ModuleDocument("<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"4\"/></ov:MetaData>"),
                  "ColumnCount=\"4\""}),
    loomer::testing::CaseName());

class ModuleRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ModuleRefuses, ReadFails)
{
    // The exact code matters as well as the failure, since it shows which rule refused the
    // document.
    ExpectReadFails(kModule, GetParam().in, GetParam().code);
}

// The codes follow the kind of rule broken. SOAP_TAG_MISMATCH is for an element with no place
// where it stands, SOAP_OCCURS for a missing child element, SOAP_REQUIRED for a missing attribute,
// and SOAP_TYPE for a value that cannot be converted. SOAP_LENGTH is for a number outside its
// range: ColumnCount 0 and 5 give it, while -1 already fails conversion with SOAP_TYPE. A page
// maker with a known name does not fall back to open content when its inside is wrong, so
// SourceOutputPageMaker with a foreign child is refused.
INSTANTIATE_TEST_SUITE_P(
    Document, ModuleRefuses,
    ::testing::Values(
        BadCase{"second module",
                OrvexDocument("<ov:Module>" + kTitle + kSource + "</ov:Module><ov:Module>" + kTitle + kSource +
                              "</ov:Module>"),
                SOAP_TAG_MISMATCH},
        BadCase{"no version", OrvexDocument("<ov:Module>" + kTitle + kSource + "</ov:Module>", "ov:Orvex", ""),
                SOAP_REQUIRED},
        BadCase{"no module", OrvexDocument(""), SOAP_OCCURS},
        BadCase{"module without a source", OrvexDocument("<ov:Module>" + kTitle + "</ov:Module>"), SOAP_OCCURS},
        BadCase{"disposition in lower case", PageMaker("<ov:WebFilePageMaker Disposition=\"inline\"/>"), SOAP_TYPE},
        BadCase{"disposition beyond its codes", PageMaker("<ov:WebFilePageMaker Disposition=\"2\"/>"), SOAP_TYPE},
        BadCase{"negative disposition", PageMaker("<ov:WebFilePageMaker Disposition=\"-1\"/>"), SOAP_TYPE},
        BadCase{"log and logs", ModuleDocument("<ov:Log LogRegName=\"r\"/><ov:Logs/>"), SOAP_TAG_MISMATCH},
        BadCase{"text before the module", OrvexDocument("x<ov:Module>" + kTitle + kSource + "</ov:Module>"), SOAP_OK},
        BadCase{"module in another namespace",
                OrvexDocument("<m:Module xmlns:m=\"urn:other\">" + kTitle + kSource + "</m:Module>"),
                SOAP_TAG_MISMATCH},
        BadCase{"two page makers", PageMaker("<ov:ExceptionMarkerPageMaker/><ov:RowPageMaker/>"), SOAP_TAG_MISMATCH},
        BadCase{"named page maker broken inside is no open content",
                PageMaker("<ov:SourceOutputPageMaker><ov:X/></ov:SourceOutputPageMaker>"), SOAP_TAG_MISMATCH},
        BadCase{"mobile page maker without its row", PageMaker("<ov:SingleMobileTemplateMarkerPageMaker/>"),
                SOAP_OCCURS},
        BadCase{"client route without its desktop page maker", PageMaker("<ov:ClientRoutePageMaker/>"), SOAP_OCCURS},
        BadCase{"composite page maker without items", PageMaker("<ov:CompositePageMaker/>"), SOAP_OCCURS},
        BadCase{"free-marker page maker without its file", PageMaker("<ov:FreeMarkerPageMaker/>"), SOAP_REQUIRED},
        BadCase{"page item without its style",
                PageMaker("<ov:SingleTemplateMarkerPageMaker><ov:Item/></ov:SingleTemplateMarkerPageMaker>"),
                SOAP_REQUIRED},
        BadCase{"detail page space mode",
                PageMaker("<ov:SingleTemplateMarkerPageMaker><ov:Item Style=\"Detail\">"
                          "<ov:PageData><ov:NormalDetailData SpaceMode=\"3\"/></ov:PageData>"
                          "</ov:Item></ov:SingleTemplateMarkerPageMaker>"),
                SOAP_TYPE},
        BadCase{"redirector without its address", ModuleDocument("<ov:Redirector><ov:UrlRedirector/></ov:Redirector>"),
                SOAP_REQUIRED},
        BadCase{"creator item without its condition",
                ModuleDocument("<ov:PostObjectCreator><ov:CompositeCreator><ov:Item/></ov:CompositeCreator>"
                               "</ov:PostObjectCreator>"),
                SOAP_OCCURS},
        BadCase{"search type with a name outside the list",
                ModuleDocument("<ov:PostObjectCreator><ov:CompositeCreator><ov:Item>"
                               "<ov:Condition SearchType=\"Post Get\"/></ov:Item></ov:CompositeCreator>"
                               "</ov:PostObjectCreator>"),
                SOAP_TYPE},
        BadCase{"column count above four",
                ModuleDocument("<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"5\"/></ov:MetaData>"),
                SOAP_LENGTH},
        BadCase{"column count zero",
                ModuleDocument("<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"0\"/></ov:MetaData>"),
                SOAP_LENGTH},
        BadCase{"negative column count",
                ModuleDocument("<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"-1\"/></ov:MetaData>"),
                SOAP_TYPE},
        BadCase{"logs without items", ModuleDocument("<ov:Logs/>"), SOAP_OCCURS},
        BadCase{"web pages without pages", ModuleDocument("<ov:WebPages/>"), SOAP_OCCURS},
        BadCase{"log without its name", ModuleDocument("<ov:Log/>"), SOAP_REQUIRED}),
    loomer::testing::CaseName());

// The pair is the child element to put in the page maker and the union tag expected after reading.
class PageMakerCodes : public ::testing::TestWithParam<std::pair<const char*, int>> {};

// The code tells the element apart where kinds share one type; open content
// comes last.
TEST_P(PageMakerCodes, ElementGivesTheCode)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex root;
    const Module::_ov__Module* module = Read(ctx, root, PageMaker(GetParam().first));
    // Both pointers are checked before the tag is read, because Read returns null after a failed
    // read without ending the test.
    ASSERT_TRUE(module && module->PageMaker);
    EXPECT_EQ(GetParam().second, module->PageMaker->__union_PageMakerType);
}

// The tags are written as plain numbers, so renumbering these choices in the generated types fails
// here instead of passing unnoticed. The mobile kind carries a RowDisplay child; the similar
// SingleMobileTemplateMarkerPageMaker is refused with SOAP_OCCURS when empty. No name generator is
// given, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Choice, PageMakerCodes,
    ::testing::Values(
        std::make_pair("<ov:RowPageMaker/>", 28), std::make_pair("<ov:RegPageMaker>r</ov:RegPageMaker>", 6),
        std::make_pair("<ov:SingleDialogTemplateMarkerPageMaker/>", 16),
        std::make_pair("<ov:SingleMobileStatTemplateMarkerPageMaker><ov:RowDisplay ContentType=\"TemplateFile\"/>"
                       "</ov:SingleMobileStatTemplateMarkerPageMaker>",
                       29),
        std::make_pair("<ov:ExceptionMarkerPageMaker/>", 18)));

// The designer tests the module pointer alone: it is set only when the
// module was read completely.
TEST(ModuleDocument, ModuleFailingInsideIsNotKept)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex root;
    // The reader is called directly because Read would report the expected failure as an error.
    // Title and source come first in the document and are read well, so the failure happens when
    // the module is already partly filled.
    const int rc = loomer::schema::ReadFromString(ctx, PageMaker("<ov:FreeMarkerPageMaker/>"), [&](struct soap* s) {
        return Module::soap_read__ov__Orvex(s, &root);
    });
    // The missing attribute sits two levels below the root's child, and its code must come up
    // through the page maker and the module unchanged.
    EXPECT_EQ(SOAP_REQUIRED, rc);
    EXPECT_EQ(nullptr, root.Module);
}

// An object reached twice is written in full at both places, without ids.
TEST(ModuleDocument, SharedObjectsAreWrittenWithoutIds)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex root;
    Module::_ov__Module* module =
        Read(ctx, root, ModuleDocument("<ov:WebPages><ov:WebPage Style=\"s\"/></ov:WebPages>"));
    // Tag 2 means that the web pages member of the union is the valid one. It has to be checked
    // before the next statement, since reading another member of a union would yield a meaningless
    // pointer.
    ASSERT_TRUE(module && module->__union_Module_ == 2);
    std::vector<Module::ov__WebPageType*>& pages = module->union_Module_.WebPages->WebPage;
    // The list now holds the same pointer twice. A serializer that tracks shared objects would
    // write the second as a reference to the first, which is what the checks below rule out.
    pages.push_back(pages[0]);
    module->PostObjectCreator = Module::soap_new_ov__PostCreatorType(ctx);
    const std::string written = ExpectWritesBack(kModule, ctx, root);
    // The leading space keeps the search from matching longer attribute names that merely end in
    // "id".
    EXPECT_EQ(std::string::npos, written.find(" id=")) << written;
    EXPECT_EQ(std::string::npos, written.find(" href=")) << written;
    EXPECT_EQ(std::string::npos, written.find("xsi:type")) << written;
    // The first and last positions differ only if the text occurs at least twice. One occurrence
    // gives the same position for both, and none gives npos for both, so either case fails the
    // check.
    EXPECT_NE(written.find("<ov:WebPage Style=\"s\">"), written.rfind("<ov:WebPage Style=\"s\">")) << written;
}

// What the reader would refuse fails the write.
TEST(ModuleDocument, ValuesTheReaderRefusesFailTheWrite)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex root;
    // The document must carry the Disposition attribute, because the value is then changed through
    // the pointer that reading it sets.
    Module::_ov__Module* module = Read(ctx, root, PageMaker("<ov:WebFilePageMaker Disposition=\"Inline\"/>"));
    ASSERT_TRUE(module && module->PageMaker);
    *module->PageMaker->union_PageMakerType.WebFilePageMaker->Disposition =
        static_cast<Module::ov__WebFilePageMaker_Disposition>(7);
    // The value 7 has no name to write. The reader refuses codes from 2 upwards with SOAP_TYPE,
    // and the writer must fail with the same code.
    ExpectWriteFails(kModule, ctx, root, SOAP_TYPE);

    // The same context is used again after the failed write, so the error left by that write must
    // not spoil the read that follows.
    Module::_ov__Orvex other;
    // ColumnCount starts at 4, the highest value allowed, so that the document reads well; raising
    // it to 5 then breaks only the upper bound.
    module = Read(ctx, other,
                  ModuleDocument("<ov:MetaData><ov:SingleXmlMetaData DataXml=\"a\" ColumnCount=\"4\"/>"
                                 "</ov:MetaData>"));
    ASSERT_TRUE(module && module->MetaData);
    *module->MetaData->union_MetaDataType.SingleXmlMetaData->ColumnCount = 5;
    ExpectWriteFails(kModule, ctx, other, SOAP_LENGTH);
}

// A name, or a code within the table; the name in another case, a code
// beyond the table and a negative one fail. Written by name.
TEST(ModuleEnumerations, NameOrCode)
{
    loomer::schema::SoapContext ctx;
    // Both spellings must give the same value. The variable starts at Row, so a converter that
    // reports success without storing anything fails the second check.
    for (const char* text : {"Global", "1"}) {
        Module::ov__KnOperator_Position position = Module::ov__KnOperator_Position__Row;
        EXPECT_EQ(SOAP_OK, Module::soap_s2ov__KnOperator_Position(ctx, text, &position)) << text;
        EXPECT_EQ(Module::ov__KnOperator_Position__Global, position) << text;
    }
    // Code 2 is the first one beyond the table, as 1 is still accepted above. Names are compared
    // with their case, so "global" is not taken for "Global".
    for (const char* text : {"global", "2", "-1"}) {
        Module::ov__KnOperator_Position position = Module::ov__KnOperator_Position__Row;
        EXPECT_EQ(SOAP_TYPE, Module::soap_s2ov__KnOperator_Position(ctx, text, &position)) << text;
    }
    EXPECT_STREQ("Global", Module::soap_ov__KnOperator_Position2s(ctx, Module::ov__KnOperator_Position__Global));
    // The variable starts at SUM so that the change to CNT can be seen.
    Module::ov__Stat_StatField_Method method = Module::ov__Stat_StatField_Method__SUM;
    EXPECT_EQ(SOAP_OK, Module::soap_s2ov__Stat_StatField_Method(ctx, "CNT", &method));
    EXPECT_EQ(Module::ov__Stat_StatField_Method__CNT, method);
    EXPECT_EQ(SOAP_TYPE, Module::soap_s2ov__Stat_StatField_Method(ctx, "cnt", &method));
}

// Names or codes both ways; a name outside the list fails.
TEST(ModuleEnumerations, FlagLists)
{
    loomer::schema::SoapContext ctx;
    using Styles = Module::ov__ov_USCOREov_USCOREOperatePageStyleList;
    // The list starts at zero, with no flag set, so the bits checked below can only come from the
    // conversion.
    Styles styles{};
    ASSERT_EQ(SOAP_OK, Module::soap_s2ov__ov_USCOREov_USCOREOperatePageStyleList(ctx, "Insert Delete", &styles));
    // Each name in the list has its own bit, and the two together give 1 + 4 = 5.
    EXPECT_EQ(5, styles);
    // The cast is needed because 5 is a combination of flags. Writing it must give back both
    // names, separated by a single space.
    EXPECT_STREQ("Insert Delete",
                 Module::soap_ov__ov_USCOREov_USCOREOperatePageStyleList2s(ctx, static_cast<Styles>(5)));
    // One unknown name refuses the whole list, even though Insert before it is valid. Post is
    // accepted by SearchType, but it does not belong to this list.
    EXPECT_EQ(SOAP_TYPE, Module::soap_s2ov__ov_USCOREov_USCOREOperatePageStyleList(ctx, "Insert Post", &styles));
}

} // namespace
