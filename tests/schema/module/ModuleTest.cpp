// The module document: the root and its layout, the module element with its
// page maker, creator, redirector, logs and web pages, and the module's
// enumerations and flag lists, read and written back.

#include <gtest/gtest.h>

#include "ModuleH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::ExpectWritesBack;
using loomer::testing::OrvexDocument;
using loomer::testing::RoundTrip;
using loomer::testing::WriteCase;

namespace {

const Binding<Module::_ov__Orvex> kModule{Module::soap_read__ov__Orvex, Module::soap_write__ov__Orvex};

const std::string kTitle = "<ov:Title><ov:Content>t</ov:Content></ov:Title>";
const std::string kSource = "<ov:Source/>";

// A module with its required children and `children` after them.
std::string ModuleDocument(const std::string& children, const std::string& attributes = "")
{
    return OrvexDocument("<ov:Module" + attributes + ">" + kTitle + kSource + children + "</ov:Module>");
}

std::string PageMaker(const std::string& child)
{
    return ModuleDocument("<ov:PageMaker>" + child + "</ov:PageMaker>");
}

// Reads `xml`; the module it holds, or null.
Module::_ov__Module* Read(loomer::schema::SoapContext& ctx, Module::_ov__Orvex& root, const std::string& xml)
{
    const int rc = loomer::schema::ReadFromString(
        ctx, xml, [&](struct soap* s) { return Module::soap_read__ov__Orvex(s, &root); });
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
    root->Module->MetaData = Module::soap_new_ov__MetaDataType(ctx);
    root->Module->Source = Module::soap_new_ov__SourceType(ctx);
    root->Module->PageMaker = Module::soap_new_ov__PageMakerType(ctx);
    const std::string written = ExpectWritesBack(kModule, ctx, *root);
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

class ModuleWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ModuleWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kModule, GetParam().in, GetParam().out);
}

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
                  "\t\t</ov:WebPages>"}),
    loomer::testing::CaseName());

class ModuleRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ModuleRefuses, ReadFails)
{
    ExpectReadFails(kModule, GetParam().in, GetParam().code);
}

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
        BadCase{"log and logs", ModuleDocument("<ov:Log LogRegName=\"r\"/><ov:Logs/>"), SOAP_TAG_MISMATCH}),
    loomer::testing::CaseName());

TEST(ModuleDocument, UnknownPageMakerIsOpenContent)
{
    loomer::schema::SoapContext ctx;
    Module::_ov__Orvex root;
    const Module::_ov__Module* module = Read(ctx, root, PageMaker("<ov:RowPageMaker/>"));
    ASSERT_TRUE(module && module->PageMaker);
    EXPECT_EQ(28, module->PageMaker->__union_PageMakerType);
}

// Names or codes both ways; a name outside the list fails.
TEST(ModuleEnumerations, FlagLists)
{
    loomer::schema::SoapContext ctx;
    using Styles = Module::ov__ov_USCOREov_USCOREOperatePageStyleList;
    Styles styles{};
    ASSERT_EQ(SOAP_OK, Module::soap_s2ov__ov_USCOREov_USCOREOperatePageStyleList(ctx, "Insert Delete", &styles));
    EXPECT_EQ(5, styles);
    EXPECT_STREQ("Insert Delete",
                 Module::soap_ov__ov_USCOREov_USCOREOperatePageStyleList2s(ctx, static_cast<Styles>(5)));
    EXPECT_EQ(SOAP_TYPE, Module::soap_s2ov__ov_USCOREov_USCOREOperatePageStyleList(ctx, "Insert Post", &styles));
}

} // namespace
