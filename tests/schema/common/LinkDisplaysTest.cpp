// Link displays: a required display alternative followed by decorations, in
// the three forms the documents have (module and workflow content, table
// metadata, workflow creator and process).

#include <gtest/gtest.h>

#include "DisplaysH.h"
#include "LinkDisplaysDatadocH.h"
#include "LinkDisplaysWorkflowH.h"
#include "tests/schema/BindingCases.h"

using namespace loomer::testing;

namespace {

// Exercises link displays through three bindings of the same idea, each with its own set of
// decorations or parameters. InDisplay wraps test content in the elements that surround it in a
// document, and the two tables run that content through kModule, once for what is written back and
// once for the error code of a refused read. The later tests look at the numeric tags in the
// objects, build a link display by hand, and then show where the workflow and datadoc bindings
// part from the module one.
const Binding<Displays::_ov__Orvex> kModule{Displays::soap_read__ov__Orvex, Displays::soap_write__ov__Orvex};
const Binding<LinkDisplaysDatadoc::_ov__Orvex> kDatadoc{LinkDisplaysDatadoc::soap_read__ov__Orvex,
                                                        LinkDisplaysDatadoc::soap_write__ov__Orvex};
const Binding<LinkDisplaysWorkflow::_ov__Orvex> kWorkflow{LinkDisplaysWorkflow::soap_read__ov__Orvex,
                                                          LinkDisplaysWorkflow::soap_write__ov__Orvex};

// A link display inside a list display, where the documents hold it.
std::string InDisplay(const std::string& linkDisplayContent)
{
    // The content is placed between a start and an end tag, so an empty argument gives an element
    // without children and not the self-closed form. The refuse table spells out the self-closed
    // form by hand to cover both.
    return "<ov:Display><ov:LinkDisplay>" + linkDisplayContent + "</ov:LinkDisplay></ov:Display>";
}

// Written just as the binding writes it, with its attribute order and explicit end tags, so the
// same string can serve as input and as expected output. Its two parameters are counted in a later
// test.
const std::string kFormLink =
    "<ov:KnHrefDisplay Target=\"_blank\"><ov:KnContent Style=\"List\" KnVolumeName=\"v\" FileName=\"f\">"
    "<ov:Parameter Name=\"a\">1</ov:Parameter><ov:Parameter Name=\"b\">2</ov:Parameter></ov:KnContent>"
    "</ov:KnHrefDisplay>";

class LinkDisplaysWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(LinkDisplaysWrite, WritesBackWhatItRead)
{
    ExpectRoundTrip(kModule, GetParam());
}

// The display alternative is held apart from the decorations, so it is written first wherever it
// stood, while the decorations keep their order, repeats included: Italic, link, Bold. Style="1"
// comes back as "Italic" and NeedParse="1" as "true". Elements that match no slot, such as Glow or
// a second display alternative, are kept as open content among the decorations. Open content is
// written back as it came, hence the self-closed NormalDisplay at the end of that row.
INSTANTIATE_TEST_SUITE_P(
    Module, LinkDisplaysWrite,
    ::testing::Values(
        WriteCase{"display alternative written first",
                  InDisplay("<ov:HtmlColorDisplay Color=\"#ff0000\"/><ov:StaticDisplay>t</ov:StaticDisplay>"),
                  "<ov:LinkDisplay><ov:StaticDisplay>t</ov:StaticDisplay>"
                  "<ov:HtmlColorDisplay Color=\"#ff0000\"></ov:HtmlColorDisplay></ov:LinkDisplay>"},
        WriteCase{"decorations in list order",
                  InDisplay("<ov:HtmlFontStyleDisplay Style=\"1\"/><ov:NormalDisplay/>"
                            "<ov:HrefDisplay Target=\"_blank\" Base=\"b\">http://x/?a=1&amp;b=2</ov:HrefDisplay>"
                            "<ov:HtmlFontStyleDisplay Style=\"Bold\"/>"
                            "<ov:HtmlClassDisplay Style=\"s\" ElementType=\"Div\"/>"
                            "<ov:FormatDisplay NeedParse=\"1\">${v}</ov:FormatDisplay>"
                            "<ov:AppendHintDisplay Position=\"End\" Seperator=\"-\"/>"
                            "<ov:RetUrlDisplay Mode=\"Dialog\">r</ov:RetUrlDisplay>"),
                  "<ov:LinkDisplay><ov:NormalDisplay></ov:NormalDisplay>"
                  "<ov:HtmlFontStyleDisplay Style=\"Italic\"></ov:HtmlFontStyleDisplay>"
                  "<ov:HrefDisplay Base=\"b\" Target=\"_blank\">http://x/?a=1&amp;b=2</ov:HrefDisplay>"
                  "<ov:HtmlFontStyleDisplay Style=\"Bold\"></ov:HtmlFontStyleDisplay>"
                  "<ov:HtmlClassDisplay ElementType=\"Div\" Style=\"s\"></ov:HtmlClassDisplay>"
                  "<ov:FormatDisplay NeedParse=\"true\" SQLInject=\"true\">${v}</ov:FormatDisplay>"
                  "<ov:AppendHintDisplay Position=\"End\" Seperator=\"-\"></ov:AppendHintDisplay>"
                  "<ov:RetUrlDisplay Mode=\"Dialog\">r</ov:RetUrlDisplay>"
                  "</ov:LinkDisplay>"},
        WriteCase{"form link with its parameters", InDisplay("<ov:DateDisplay/>" + kFormLink),
                  "<ov:KnHrefDisplay Target=\"_blank\"><ov:KnContent Style=\"List\" KnVolumeName=\"v\" FileName=\"f\">"
                  "<ov:Parameter Name=\"a\">1</ov:Parameter><ov:Parameter Name=\"b\">2</ov:Parameter></ov:KnContent>"
                  "</ov:KnHrefDisplay>"},
        WriteCase{"report link with an empty write mode",
                  InDisplay("<ov:DateDisplay/><ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"v\" "
                            "FileName=\"r\" ShowToolbar=\"0\"><ov:Parameters><ov:Parameter Enable=\"true\"/>"
                            "</ov:Parameters><ov:WriteMode/></ov:ReportContent></ov:KnReportHrefDisplay>"),
                  "<ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"v\" FileName=\"r\" ShowToolbar=\"false\">"
                  "<ov:WriteMode></ov:WriteMode><ov:Parameters><ov:Parameter Enable=\"true\"></ov:Parameter>"
                  "</ov:Parameters></ov:ReportContent></ov:KnReportHrefDisplay>"},
        WriteCase{"second display alternative kept as open content in its place",
                  InDisplay("<ov:StaticDisplay>a</ov:StaticDisplay><ov:HtmlColorDisplay Color=\"\"/>"
                            "<ov:NormalDisplay EscapeString=\"true\"/>"),
                  "<ov:LinkDisplay><ov:StaticDisplay>a</ov:StaticDisplay>"
                  "<ov:HtmlColorDisplay Color=\"\"></ov:HtmlColorDisplay>"
                  "<ov:NormalDisplay EscapeString=\"true\"/></ov:LinkDisplay>"},
        WriteCase{"unknown decoration kept as open content",
                  InDisplay("<ov:DateDisplay/><ov:Glow Size=\"3\">x</ov:Glow>"),
                  "<ov:DateDisplay></ov:DateDisplay><ov:Glow Size=\"3\">x</ov:Glow></ov:LinkDisplay>"}));

class LinkDisplaysRefuse : public ::testing::TestWithParam<BadCase> {};

TEST_P(LinkDisplaysRefuse, FailsTheRead)
{
    EXPECT_EQ(GetParam().code, ReadError(kModule, GetParam().in));
}

// A link display without its alternative gives SOAP_OCCURS, however many decorations it has. Most
// of the other rows put a DateDisplay first so that this rule is met and the fault under test is
// the one reported. Text where child elements or nothing may stand gives SOAP_END_TAG, because the
// reader is looking for the closing tag by then; that covers loose text after the DateDisplay and
// the value "x" in a module's report parameter.
INSTANTIATE_TEST_SUITE_P(
    Module, LinkDisplaysRefuse,
    ::testing::Values(
        BadCase{"decorations only", InDisplay("<ov:HtmlColorDisplay Color=\"#000000\"/>"), SOAP_OCCURS},
        BadCase{"empty link display", "<ov:Display><ov:LinkDisplay/></ov:Display>", SOAP_OCCURS},
        BadCase{"link display with no children", InDisplay(""), SOAP_OCCURS},
        BadCase{"colour without its value", InDisplay("<ov:DateDisplay/><ov:HtmlColorDisplay/>"), SOAP_REQUIRED},
        BadCase{"font style without its style", InDisplay("<ov:DateDisplay/><ov:HtmlFontStyleDisplay/>"),
                SOAP_REQUIRED},
        BadCase{"font style out of range", InDisplay("<ov:DateDisplay/><ov:HtmlFontStyleDisplay Style=\"4\"/>"),
                SOAP_TYPE},
        BadCase{"form link without content", InDisplay("<ov:DateDisplay/><ov:KnHrefDisplay/>"), SOAP_OCCURS},
        BadCase{"form link content without file name",
                InDisplay("<ov:DateDisplay/><ov:KnHrefDisplay><ov:KnContent Style=\"List\" KnVolumeName=\"v\"/>"
                          "</ov:KnHrefDisplay>"),
                SOAP_REQUIRED},
        BadCase{"report content without write mode",
                InDisplay("<ov:DateDisplay/><ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"v\" "
                          "FileName=\"r\"><ov:Parameters/></ov:ReportContent></ov:KnReportHrefDisplay>"),
                SOAP_OCCURS},
        BadCase{"report parameter with a value in a module",
                InDisplay("<ov:DateDisplay/><ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"v\" "
                          "FileName=\"r\"><ov:WriteMode/><ov:Parameters><ov:Parameter Enable=\"true\">x"
                          "</ov:Parameter></ov:Parameters></ov:ReportContent></ov:KnReportHrefDisplay>"),
                SOAP_END_TAG},
        BadCase{"text between the children", InDisplay("<ov:DateDisplay/>text"), SOAP_END_TAG}));

// Pins the tag numbers behind the union members, which code that switches on them depends on and
// which a change to the order of the alternatives in the schema would shift.
TEST(LinkDisplays, ReadsTheAlternativeAndTheDecorationsWithTheirCodes)
{
    loomer::schema::SoapContext ctx;
    Displays::_ov__Orvex root;
    // The colour is put before the static display on purpose: the alternative has to be found
    // although a decoration comes first.
    const std::string xml = Document(
        "ov:Orvex", InDisplay("<ov:HtmlColorDisplay Color=\"#ff0000\"/><ov:StaticDisplay>t</ov:StaticDisplay>" +
                              kFormLink + "<ov:Glow/>"));
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return Displays::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    const Displays::_ov__LinkDisplay& link = *root.Display.at(0)->LinkDisplay;
    // Tag 1 is the StaticDisplay, which does not count among the decorations below.
    EXPECT_EQ(1, link.__union_LinkDisplay);
    // Three decorations remain: the colour, the form link and Glow. The assertion guards the
    // indexing that follows, since the decorations are a bare array with a separate size and no
    // bounds check.
    ASSERT_EQ(3, link.__size_LinkDisplay_);
    // Tag 2 is the colour and tag 8 the form link, in the order they were read.
    EXPECT_EQ(2, link.__union_LinkDisplay_[0].__union_Decoration);
    EXPECT_EQ(8, link.__union_LinkDisplay_[1].__union_Decoration);
    ASSERT_EQ(2u, link.__union_LinkDisplay_[1].union_Decoration.KnHrefDisplay->KnContent.__size_KnContent_sequence);
    // Glow is no known decoration, so it lands in the open content alternative, which has tag 10
    // in this binding.
    EXPECT_EQ(10, link.__union_LinkDisplay_[2].__union_Decoration);
}

// Builds the structure field by field, as code without a source document would, and checks which
// parts have to be set and which may stay at their defaults.
TEST(LinkDisplays, WritesWhatADesignerBuilds)
{
    loomer::schema::SoapContext ctx;
    Displays::_ov__LinkDisplay* link = Displays::soap_new__ov__LinkDisplay(ctx);
    ASSERT_NE(nullptr, link);
    // The empty markers differ: -1 for the display alternative, 0 for a decoration entry further
    // down. Code that tests for "nothing chosen" has to use the right one.
    EXPECT_EQ(-1, link->__union_LinkDisplay) << "a new link display has no display alternative";

    // The constant is named after the union of FieldDisplayType, yet it is used for the link
    // display too, as both number this alternative alike.
    link->__union_LinkDisplay = SOAP_UNION_Displays__ov__union_FieldDisplayType_NormalDisplay;
    link->union_LinkDisplay.NormalDisplay = Displays::soap_new__ov__NormalDisplay(ctx);
    // Size and array have to agree, since the writer has just this count to tell where the entries
    // end.
    link->__size_LinkDisplay_ = 3;
    link->__union_LinkDisplay_ = Displays::soap_new___ov__union_LinkDisplay_(ctx, 3);
    link->__union_LinkDisplay_[0].__union_Decoration = SOAP_UNION_Displays__ov__union_LinkDisplay__HtmlFontStyleDisplay;
    // Style is not set, so the "Bold" in the expected text is the default of a new font style.
    link->__union_LinkDisplay_[0].union_Decoration.HtmlFontStyleDisplay =
        Displays::soap_new__ov__HtmlFontStyleDisplay(ctx);
    // The middle entry stays empty on purpose, to see how the writer treats a gap in the array.
    EXPECT_EQ(0, link->__union_LinkDisplay_[1].__union_Decoration) << "a new entry holds no decoration";
    link->__union_LinkDisplay_[2].__union_Decoration = SOAP_UNION_Displays__ov__union_LinkDisplay__RetUrlDisplay;
    link->__union_LinkDisplay_[2].union_Decoration.RetUrlDisplay = Displays::soap_new__ov__RetUrlDisplay(ctx);

    Displays::ov__FieldDisplayType* display = Displays::soap_new_ov__FieldDisplayType(ctx);
    display->LinkDisplay = link;
    Displays::_ov__Orvex root;
    root.Display.push_back(display);
    std::string out;
    ASSERT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, out, [&](soap* s) { return Displays::soap_write__ov__Orvex(s, &root); }));
    // The gap leaves no trace: the font style is followed directly by the RetUrlDisplay, so an
    // unused entry need not be removed before writing.
    EXPECT_NE(std::string::npos,
              Unindented(out).find("<ov:LinkDisplay><ov:NormalDisplay></ov:NormalDisplay>"
                                   "<ov:HtmlFontStyleDisplay Style=\"Bold\"></ov:HtmlFontStyleDisplay>"
                                   "<ov:RetUrlDisplay/></ov:LinkDisplay>"))
        << out;
}

// An empty decoration is passed over, but an absent display alternative is an error, with the same
// SOAP_OCCURS that reading such a document gives.
TEST(LinkDisplays, WithoutDisplayAlternativeFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    Displays::ov__FieldDisplayType* display = Displays::soap_new_ov__FieldDisplayType(ctx);
    // The new link display keeps its tag of -1, which is the state the writer refuses.
    display->LinkDisplay = Displays::soap_new__ov__LinkDisplay(ctx);
    Displays::_ov__Orvex root;
    root.Display.push_back(display);
    std::string out;
    EXPECT_EQ(SOAP_OCCURS, loomer::schema::WriteToString(
                               ctx, out, [&](soap* s) { return Displays::soap_write__ov__Orvex(s, &root); }));
}

TEST(LinkDisplays, WorkflowCreatorKeepsAFormLinkAsOpenContent)
{
    // The workflow binding does not know the form link as a decoration, so it has to survive as
    // open content. The expected text is kFormLink itself, unchanged, which would catch a lost
    // parameter or attribute.
    ExpectRoundTrip(kWorkflow, WriteCase{"form link", InDisplay("<ov:DateDisplay/>" + kFormLink),
                                         "<ov:DateDisplay></ov:DateDisplay>" + kFormLink + "</ov:LinkDisplay>"});

    // The round trip alone cannot tell a known decoration from open content, as both give the same
    // text here, so the object is read and its tag examined.
    loomer::schema::SoapContext ctx;
    LinkDisplaysWorkflow::_ov__Orvex root;
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, Document("ov:Orvex", InDisplay("<ov:DateDisplay/>" + kFormLink)),
                           [&](soap* s) { return LinkDisplaysWorkflow::soap_read__ov__Orvex(s, &root); }));
    const LinkDisplaysWorkflow::_ov__LinkDisplay& link = *root.Display.at(0)->LinkDisplay;
    // One entry, not two, because the DateDisplay is the display alternative and is held outside
    // the array.
    ASSERT_EQ(1, link.__size_LinkDisplay_);
    // The number 8 means the form link in the module binding, where open content is 10. Tags must
    // therefore be compared within one binding and not carried over to another.
    EXPECT_EQ(8, link.__union_LinkDisplay_[0].__union_Decoration) << "open content is the eighth alternative there";
}

// The datadoc binding accepts text in a report parameter and demands a name, where the module
// binding refuses the text with SOAP_END_TAG.
TEST(LinkDisplays, TableMetadataReportParameterHasANameAndAValue)
{
    // Display is placed before Name so that the expected text, with Name first, also shows the
    // attribute order of the writer.
    const std::string report =
        "<ov:DateDisplay/><ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"v\" FileName=\"r\">"
        "<ov:WriteMode ReportMode=\"1\"/><ov:Parameters><ov:Parameter Display=\"false\" Name=\"p\">值</ov:Parameter>"
        "</ov:Parameters></ov:ReportContent></ov:KnReportHrefDisplay>";
    ExpectRoundTrip(kDatadoc, WriteCase{"report parameter", InDisplay(report),
                                        "<ov:Parameter Name=\"p\" Display=\"false\">值</ov:Parameter>"});
    // Differs from the text above in the parameter, which has a value but no name, so the error
    // can be put down to the absent Name; WriteMode without attributes is accepted in the module
    // table as well.
    const std::string unnamed =
        "<ov:DateDisplay/><ov:KnReportHrefDisplay><ov:ReportContent KnVolumeName=\"v\" FileName=\"r\">"
        "<ov:WriteMode/><ov:Parameters><ov:Parameter>值</ov:Parameter></ov:Parameters></ov:ReportContent>"
        "</ov:KnReportHrefDisplay>";
    EXPECT_EQ(SOAP_REQUIRED, ReadError(kDatadoc, InDisplay(unnamed)));
}

} // namespace
