// Every document binding on the faults a stored document may hold: a nil
// element reads as absent where the member may be absent and is refused
// elsewhere; a document that does not read is refused with a sentence that
// names the element at fault and what it lacks or has too much, at that
// element's line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModuleH.h"
#include "OVCodeTableH.h"
#include "OVDataXmlH.h"
#include "OVEasySearchH.h"
#include "WfContentH.h"
#include "WfCreatorH.h"
#include "WfProcessH.h"
#include "schema/SoapContext.h"
#include "tests/schema/Formatter.h"

namespace {

using loomer::schema::ErrorText;
using loomer::schema::LastReadLine;
using loomer::schema::ReadFromString;
using loomer::schema::SoapContext;
using loomer::schema::WriteToString;

// Runs stored documents of seven bindings through a read and a write and checks the text made, or
// the line, sentence and sometimes code of a refusal. Helpers such as Metadata, CodeTable and
// ModuleText place each fragment on a fixed line, and the line numbers in the case tables rest on
// that layout. ExpectReadsAsWithout compares a document with a plainer one that must give the same
// text, while ExpectRefused checks a refusal. Each table row points at one of these constants to
// choose its binding, and each call of one starts with a fresh context and root.
const FormatFn kTableMetadata = Formatter(OVDataXml::soap_read__ov__Orvex, OVDataXml::soap_write__ov__Orvex);
const FormatFn kCodeTable = Formatter(OVCodeTable::soap_read__ov__Orvex, OVCodeTable::soap_write__ov__Orvex);
const FormatFn kEasySearch = Formatter(OVEasySearch::soap_read__ov__Orvex, OVEasySearch::soap_write__ov__Orvex);
const FormatFn kModule = Formatter(Module::soap_read__ov__Orvex, Module::soap_write__ov__Orvex);
const FormatFn kWfCreator = Formatter(WfCreator::soap_read__ov__Orvex, WfCreator::soap_write__ov__Orvex);
const FormatFn kWfContent = Formatter(WfContent::soap_read__ov__Orvex, WfContent::soap_write__ov__Orvex);
const FormatFn kWfProcess = Formatter(WfProcess::soap_read__ov__Orvex, WfProcess::soap_write__ov__Orvex);

// The root on line 2, `lines` after it one a line.
std::string Document(const std::vector<std::string>& lines)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"1.0\">";
    // An empty entry still takes up a line, which keeps later fragments in place when an optional
    // one is left out. An entry with line breaks of its own pushes down what follows.
    for (const std::string& line : lines)
        text += "\n" + line;
    return text + "\n</ov:Orvex>\n";
}

// Table metadata: the field on line 4, `inField` on line 7, inside the
// field, `control` on line 8 and `afterField` on line 10, after the field.
std::string Metadata(const std::string& inField, const std::string& afterField = "",
                     const std::string& control = "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>")
{
    return Document({"<ov:Table TableName=\"t\"><ov:TableDesc><ov:Content>t</ov:Content></ov:TableDesc>",
                     "<ov:Field DataType=\"string\">", "<ov:FieldName>f</ov:FieldName><ov:NickName>f</ov:NickName>",
                     "<ov:DisplayName><ov:Content>d</ov:Content></ov:DisplayName>", inField, control, "</ov:Field>",
                     afterField, "</ov:Table>"});
}

// A code table: `filter` on line 4, `dependency` inside the cache
// dependency on line 5.
std::string CodeTable(const std::string& filter, const std::string& dependency = "<ov:DayChange/>",
                      const std::string& attributes = " KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\"")
{
    return Document({"<ov:KnVolumeDataXmlCodeTable" + attributes + ">", filter,
                     "<ov:CacheDependency>" + dependency + "</ov:CacheDependency>", "</ov:KnVolumeDataXmlCodeTable>"});
}

std::string EasySearch(const std::string& filter, const std::string& dependency = "<ov:DayChange/>",
                       const std::string& attributes = " KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\" "
                                                       "IdField=\"id\" NameField=\"n\"")
{
    return Document({"<ov:KnVolumeEasySearch" + attributes + ">", filter,
                     "<ov:CacheDependency>" + dependency + "</ov:CacheDependency>", "</ov:KnVolumeEasySearch>"});
}

// A module: its title on line 3, `source` (the source's content) on line 4,
// `children` on line 5.
std::string ModuleText(const std::string& children, const std::string& source = "",
                       const std::string& title = "<ov:Title><ov:Content>t</ov:Content></ov:Title>")
{
    // The parameters are not in document order: `children` comes first but is written last, and
    // `title` comes last but is written first. An empty `title` leaves the element out altogether,
    // which is how the missing title is tested.
    return Document({"<ov:Module>" + title, "<ov:Source>" + source + "</ov:Source>", children, "</ov:Module>"});
}

// Goes into the sources built below, so that the fault or type under test is the only thing
// unusual about them.
const std::string kResolver = "<ov:Resolver><ov:RegResolver>r</ov:RegResolver></ov:Resolver>";
const std::string kText =
    "<ov:TextMessage><ov:ShortAppName>app</ov:ShortAppName><ov:Text>hi</ov:Text></ov:TextMessage>";
// A message must name its four unused forms as nil. With the text message alone it is refused
// because it lacks an element, as one of the cases below shows.
const std::string kFourNil = "<ov:LinkMessage xsi:nil=\"true\"/><ov:ImageMessage xsi:nil=\"true\"/>"
                             "<ov:FileMessage xsi:nil=\"true\"/><ov:OAMessage xsi:nil=\"true\"/>";

// An edit source whose one action is a DingTalk message holding `forms`.
std::string DingTalkSource(const std::string& forms)
{
    return "<ov:SingleDbEditSource>" + kResolver + "<ov:UpdatedActions><ov:DingTalkAction><ov:Message>" + forms +
           "</ov:Message></ov:DingTalkAction></ov:UpdatedActions></ov:SingleDbEditSource>";
}

// A workflow creator on line 3: its name on line 4, `children` on line 6.
std::string Creator(const std::string& children, const std::string& name = "<ov:WorkflowName/>")
{
    return Document({"<ov:Creator RegName=\"r\">", name,
                     "<ov:Content><ov:Resolver/><ov:Record><ov:Key NickName=\"n\" ParamName=\"p\"/></ov:Record>"
                     "</ov:Content>",
                     children, "</ov:Creator>"});
}

// What the writer made of a document with a nil element is what it makes
// of the same document without it, and it settles under `format`.
void ExpectReadsAsWithout(const FormatFn& format, const std::string& given, const std::string& plain)
{
    // The ASSERTs here leave only this helper. A caller looping over cases goes on to its next
    // row, so one run shows all the rows that fail.
    const Formatted read = format(given);
    ASSERT_TRUE(read.ok) << read.text << " (line " << read.line << ")\n" << given;
    const Formatted expected = format(plain);
    ASSERT_TRUE(expected.ok) << expected.text << "\n" << plain;
    // Comparing the written texts avoids walking the objects of each binding, and a value lost or
    // added on either side shows up as a difference.
    EXPECT_EQ(expected.text, read.text);
    // Formats the result once more: text that still changed on a second pass would mean that
    // saving a document untouched alters it.
    const Formatted twice = format(read.text);
    ASSERT_TRUE(twice.ok) << twice.text << "\n" << read.text;
    EXPECT_EQ(read.text, twice.text);
}

size_t CountOf(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    // Moves on by one character after a hit, so overlapping hits count as well: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// `given` is refused at `line` with a message holding every one of `says`.
void ExpectRefused(const FormatFn& format, const std::string& given, int line, const std::vector<std::string>& says)
{
    const Formatted read = format(given);
    // A failed write also leaves ok false, but then the line stays 0, and the line check below
    // tells it apart from a refused read.
    ASSERT_FALSE(read.ok) << read.text;
    EXPECT_EQ(line, read.line) << read.text;
    for (const std::string& piece : says)
        EXPECT_NE(std::string::npos, read.text.find(piece)) << "expected \"" << piece << "\" in: " << read.text;
    // The sentence is for the person who wrote the document, so gSOAP's own wording must not show
    // through.
    EXPECT_EQ(std::string::npos, read.text.find("SOAP")) << read.text;
}

// One row for ExpectReadsAsWithout: `given` is the document under test and `plain` the one it has
// to equal once both are written.
struct AbsentCase {
    const char* what;
    // Points at one of the constants at the top, which outlive every row.
    const FormatFn* format;
    std::string given;
    std::string plain;
};

TEST(NilElements, ReadAsAbsentWhereTheMemberMayBeAbsent)
{
    // xsi:nil counts with "1" as with "true", and blanks inside a nil element are not content. The
    // last row is the opposite case: with "false" the element is an ordinary one, and its text x
    // must be kept.
    const std::vector<AbsentCase> cases = {
        {"table metadata: a field's length", &kTableMetadata, Metadata("<ov:Length xsi:nil=\"true\"/>"), Metadata("")},
        {"table metadata: blanks in a nil element", &kTableMetadata,
         Metadata("<ov:Length xsi:nil=\"1\">\n </ov:Length>"), Metadata("")},
        {"code table: its filter", &kCodeTable, CodeTable("<ov:FilterSql xsi:nil=\"true\"/>"), CodeTable("")},
        {"easy search: its filter", &kEasySearch, EasySearch("<ov:FilterSql xsi:nil=\"true\"/>"), EasySearch("")},
        {"module: its page maker", &kModule, ModuleText("<ov:PageMaker xsi:nil=\"true\"/>"), ModuleText("")},
        {"module: an edit source's update mode given, its actions nil", &kModule,
         ModuleText("", "<ov:SingleDbEditSource>" + kResolver +
                            "<ov:UpdatedActions xsi:nil=\"true\"/></ov:SingleDbEditSource>"),
         ModuleText("", "<ov:SingleDbEditSource>" + kResolver + "</ov:SingleDbEditSource>")},
        {"task content: its page maker", &kWfContent, Document({"<ov:PageMaker xsi:nil=\"true\"/>"}), Document({})},
        {"task edit content: its fill mode and page maker", &kWfProcess,
         Document({"<ov:FillMode xsi:nil=\"true\"/>", "<ov:PageMaker xsi:nil=\"true\"/>"}), Document({})},
        {"a nil element that says false is an element", &kCodeTable,
         CodeTable("<ov:FilterSql xsi:nil=\"false\">x</ov:FilterSql>"), CodeTable("<ov:FilterSql>x</ov:FilterSql>")},
    };
    for (const AbsentCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectReadsAsWithout(*c.format, c.given, c.plain);
    }
}

// One row for ExpectRefused. Pieces of the sentence are enough, so a row can pin the part that
// matters and leave the rest of the wording free.
struct RefusedCase {
    const char* what;
    const FormatFn* format;
    std::string given;
    // Counted from 1 over the whole document, the XML declaration included where there is one.
    int line;
    std::vector<std::string> says;
};

TEST(NilElements, AreRefusedWhereAValueIsRequired)
{
    const std::vector<RefusedCase> cases = {
        {"table metadata: a nil field among the fields",
         &kTableMetadata,
         Metadata("", "<ov:Field xsi:nil=\"true\"/>"),
         10,
         {"<ov:Field>", "nil", "required"}},
        {"table metadata: a nil alternative of the lookup",
         &kTableMetadata,
         Metadata("<ov:CodeTable xsi:nil=\"true\"/>"),
         7,
         {"<ov:CodeTable>", "nil", "required"}},
        {"table metadata: a required control that is nil",
         &kTableMetadata,
         Metadata("", "", "<ov:Control xsi:nil=\"true\"/>"),
         4,
         {"the element <ov:Control> of <ov:Field> is nil (xsi:nil), but it is required"}},
        {"table metadata: nil with text",
         &kTableMetadata,
         Metadata("<ov:Length xsi:nil=\"true\">5</ov:Length>"),
         7,
         {"<ov:Length>", "nil", "text"}},
        {"table metadata: nil with an element",
         &kTableMetadata,
         Metadata("<ov:Hint xsi:nil=\"true\"><ov:Content>h</ov:Content></ov:Hint>"),
         7,
         {"<ov:Hint>", "nil", "<ov:Content>"}},
        {"table metadata: nil with an attribute",
         &kTableMetadata,
         Metadata("<ov:Layout xsi:nil=\"true\" Width=\"3\"/>"),
         7,
         {"<ov:Layout>", "nil", "attribute Width"}},
        {"code table: a nil dependency",
         &kCodeTable,
         CodeTable("", "<ov:DayChange xsi:nil=\"true\"/>"),
         5,
         {"<ov:DayChange>", "nil"}},
        {"easy search: a nil dependency",
         &kEasySearch,
         EasySearch("", "<ov:TimeSpan xsi:nil=\"true\"/>"),
         5,
         {"<ov:TimeSpan>", "nil"}},
        {"module: a nil title",
         &kModule,
         ModuleText("", "", "<ov:Title xsi:nil=\"true\"/>"),
         3,
         {"the element <ov:Title> of <ov:Module> is nil (xsi:nil), but it is required"}},
        {"module: a nil source kind",
         &kModule,
         ModuleText("", "<ov:SingleDbEditSource xsi:nil=\"true\"/>"),
         4,
         {"<ov:SingleDbEditSource>", "nil"}},
        {"module: a DingTalk message without its four other forms",
         &kModule,
         ModuleText("", DingTalkSource(kText)),
         4,
         {"<ov:Message>", "lacks an element"}},
        {"workflow creator: a nil variable",
         &kWfCreator,
         Creator("<ov:ActivitiVariable xsi:nil=\"true\"/>"),
         6,
         {"<ov:ActivitiVariable>", "nil"}},
        {"workflow creator: a nil name",
         &kWfCreator,
         Creator("", "<ov:WorkflowName xsi:nil=\"true\"/>"),
         3,
         {"the element <ov:WorkflowName> of <ov:Creator> is nil (xsi:nil), but it is required"}},
        {"task content: a nil table",
         &kWfContent,
         Document({"<ov:Table xsi:nil=\"true\"/>"}),
         3,
         {"<ov:Table>", "nil"}},
        {"task edit content: a nil variable",
         &kWfProcess,
         Document({"<ov:ActivitiVariable xsi:nil=\"true\"/>"}),
         3,
         {"<ov:ActivitiVariable>", "nil"}},
        {"a nil root",
         &kCodeTable,
         "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:nil=\"true\"/>",
         1,
         {"<ov:Orvex>", "nil"}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
}

// A DingTalk message of one text message, written as the module stores it:
// the four other forms nil. It reads with those four absent, is written the
// same way, and settles under `format`.
TEST(NilElements, DingTalkMessageOfOneTextMessage)
{
    const std::string module = ModuleText("", DingTalkSource(kText + kFourNil));
    const Formatted read = kModule(module);
    ASSERT_TRUE(read.ok) << read.text;
    // The absent forms have to be written as nil again and not left out, because a message without
    // them would be refused at the next read.
    for (const char* form : {"LinkMessage", "ImageMessage", "FileMessage", "OAMessage"})
        EXPECT_NE(std::string::npos, read.text.find(std::string("<ov:") + form + " xsi:nil=\"true\"/>")) << read.text;
    // No separate check of ok is needed: if the second read failed, its text would be an error
    // sentence and differ.
    EXPECT_EQ(read.text, kModule(read.text).text);

    // Reads the module a second time into an object of its own, because Formatter gives back only
    // text. The pointers show that a nil form is really absent and not present but empty.
    SoapContext ctx;
    Module::_ov__Orvex root;
    ASSERT_EQ(SOAP_OK,
              ReadFromString(ctx, module, [&](struct soap* s) { return Module::soap_read__ov__Orvex(s, &root); }))
        << ErrorText(ctx);
    // ASSERT, since the next line goes through both pointers.
    ASSERT_TRUE(root.Module && root.Module->Source);
    const auto* source = root.Module->Source->union_SourceType.SingleDbEditSource;
    ASSERT_TRUE(source && source->UpdatedActions);
    // The actions are an array with a separate count; the count must be 1 before element 0 is
    // looked at.
    ASSERT_EQ(1, source->UpdatedActions->__size_UpdatedActions);
    const auto* action = source->UpdatedActions->__union_UpdatedActions[0].union_Action.DingTalkAction;
    ASSERT_TRUE(action);
    const auto* message = action->union_DingTalkAction.Message;
    ASSERT_TRUE(message);
    // Only the text form may be set. The four others are null pointers, which is what the writer
    // turned into nil elements above.
    EXPECT_TRUE(message->TextMessage);
    EXPECT_FALSE(message->LinkMessage);
    EXPECT_FALSE(message->ImageMessage);
    EXPECT_FALSE(message->FileMessage);
    EXPECT_FALSE(message->OAMessage);
}

// One document per kind of fault and binding: the sentence names the
// element at fault and what is wrong with it, at that element's line.
TEST(ReadFaults, SayWhatIsWrongWithWhichElement)
{
    const std::vector<RefusedCase> cases = {
        // An element a type does not take.
        {"table metadata: an unexpected element",
         &kTableMetadata,
         Metadata("<ov:Stat/>"),
         7,
         {"<ov:Field> does not take the element <ov:Stat>"}},
        {"code table: an unexpected element",
         &kCodeTable,
         CodeTable("<ov:Stat/>"),
         4,
         {"<ov:KnVolumeDataXmlCodeTable> does not take the element <ov:Stat>"}},
        {"easy search: an unexpected element",
         &kEasySearch,
         EasySearch("<ov:Stat/>"),
         4,
         {"<ov:KnVolumeEasySearch> does not take the element <ov:Stat>"}},
        {"module: an unexpected element",
         &kModule,
         ModuleText("<ov:Stat/>"),
         5,
         {"<ov:Module> does not take the element <ov:Stat>"}},
        {"workflow creator: an unexpected element",
         &kWfCreator,
         Creator("<ov:Stat/>"),
         6,
         {"<ov:Creator> does not take the element <ov:Stat>"}},
        {"task content: an unexpected element",
         &kWfContent,
         Document({"<ov:PageMaker/>", "<ov:Stat/>"}),
         4,
         {"<ov:Orvex> does not take the element <ov:Stat>"}},
        {"task edit content: an unexpected element",
         &kWfProcess,
         Document({"<ov:Stat/>"}),
         3,
         {"<ov:Orvex> does not take the element <ov:Stat>"}},
        // A second alternative where a choice takes one.
        {"code table: a second dependency",
         &kCodeTable,
         CodeTable("", "<ov:DayChange/>\n<ov:DayChange/>"),
         6,
         {"<ov:CacheDependency> does not take the element <ov:DayChange>", "second alternative"}},
        {"module: a second source kind",
         &kModule,
         ModuleText("", "<ov:SingleDbEditSource>" + kResolver + "</ov:SingleDbEditSource>\n<ov:Other/>"),
         5,
         {"<ov:Source> does not take the element <ov:Other>"}},
        // An element inside an element of text only.
        {"code table: an element in the filter",
         &kCodeTable,
         CodeTable("<ov:FilterSql>manager\n<ov:Stat>x</ov:Stat></ov:FilterSql>"),
         5,
         {"the element <ov:FilterSql> holds text only, but has the element <ov:Stat>"}},
        {"easy search: an element in the filter",
         &kEasySearch,
         EasySearch("<ov:FilterSql><ov:Stat/></ov:FilterSql>"),
         4,
         {"<ov:FilterSql> holds text only"}},
        {"workflow creator: an element in a variable's value",
         &kWfCreator,
         Creator("<ov:ActivitiVariable Name=\"a\"><ov:Value>m<ov:Stat/></ov:Value></ov:ActivitiVariable>"),
         6,
         {"<ov:Value> holds text only"}},
        {"task edit content: an element in the fill mode",
         &kWfProcess,
         Document({"<ov:FillMode>All<ov:Stat/></ov:FillMode>"}),
         3,
         {"<ov:FillMode> holds text only"}},
        {"module: an element in a title's text",
         &kModule,
         ModuleText("", "", "<ov:Title><ov:Content>t<ov:Stat>x</ov:Stat></ov:Content></ov:Title>"),
         3,
         {"the element <ov:Content> holds text only, but has the element <ov:Stat>"}},
        // Comments and instructions may hold '<' and '>' as written.
        {"module: an element in a title's text before a comment with markup",
         &kModule,
         ModuleText("", "", "<ov:Title><ov:Content>t<ov:Stat/><!-- a <b> --></ov:Content></ov:Title>"),
         3,
         {"the element <ov:Content> holds text only, but has the element <ov:Stat>"}},
        {"module: an element in a title's text before a comment with a '<'",
         &kModule,
         ModuleText("", "", "<ov:Title><ov:Content>t<ov:Stat/><!-- a < b --></ov:Content></ov:Title>"),
         3,
         {"the element <ov:Content> holds text only, but has the element <ov:Stat>"}},
        {"module: an element in a title's text before an instruction with a '<'",
         &kModule,
         ModuleText("", "", "<ov:Title><ov:Content>t<ov:Stat/><?pi a<b?></ov:Content></ov:Title>"),
         3,
         {"the element <ov:Content> holds text only, but has the element <ov:Stat>"}},
        {"table metadata: an element in the table's description",
         &kTableMetadata,
         Document({"<ov:Table TableName=\"t\"><ov:TableDesc><ov:Content>t<ov:b/></ov:Content></ov:TableDesc>",
                   "</ov:Table>"}),
         3,
         {"<ov:Content> holds text only"}},
        {"module: an element in a registered data right",
         &kModule,
         ModuleText("", "<ov:SingleDbDeleteSource>" + kResolver +
                            "<ov:DataRight><ov:RegDataRight>r\n<ov:Stat/></ov:RegDataRight></ov:DataRight>"
                            "</ov:SingleDbDeleteSource>"),
         5,
         {"<ov:RegDataRight> holds text only"}},
        {"table metadata: an element in a number",
         &kTableMetadata,
         Metadata("<ov:Length>5<ov:Stat/></ov:Length>"),
         7,
         {"<ov:Length> holds text only"}},
        // A required element missing.
        {"table metadata: a field without its control",
         &kTableMetadata,
         Metadata("", "", ""),
         4,
         {"the element <ov:Field> lacks the element <ov:Control>, which it requires"}},
        {"module: a module without its title",
         &kModule,
         ModuleText("", "", ""),
         3,
         {"the element <ov:Module> lacks the element <ov:Title>"}},
        {"workflow creator: a creator without its name",
         &kWfCreator,
         Creator("", ""),
         3,
         {"the element <ov:Creator> lacks the element <ov:WorkflowName>"}},
        // A required attribute missing.
        {"table metadata: a field without its data type",
         &kTableMetadata,
         Metadata("", "<ov:Field><ov:FieldName>g</ov:FieldName></ov:Field>"),
         10,
         {"the element <ov:Field> lacks the attribute DataType, which it requires"}},
        {"code table: no file name",
         &kCodeTable,
         CodeTable("", "<ov:DayChange/>", " KnVolumeName=\"k\" RegName=\"r\""),
         3,
         {"the element <ov:KnVolumeDataXmlCodeTable> lacks the attribute FileName"}},
        {"easy search: no file name",
         &kEasySearch,
         EasySearch("", "<ov:DayChange/>", " KnVolumeName=\"k\" RegName=\"r\" IdField=\"id\" NameField=\"n\""),
         3,
         {"the element <ov:KnVolumeEasySearch> lacks the attribute FileName"}},
        {"workflow creator: no registration name",
         &kWfCreator,
         Document({"<ov:Creator>", "<ov:WorkflowName/>", "</ov:Creator>"}),
         3,
         {"the element <ov:Creator> lacks the attribute RegName"}},
        {"task content: a table without its action",
         &kWfContent,
         Document({"<ov:Table ListStyle=\"Table\"/>"}),
         3,
         {"the element <ov:Table> lacks the attribute Action"}},
        // A value outside its enumeration or range.
        {"table metadata: a data type outside its list",
         &kTableMetadata,
         Metadata("", "<ov:Field DataType=\"Int\"><ov:FieldName>g</ov:FieldName></ov:Field>"),
         10,
         {"the attribute DataType=\"Int\" of the element <ov:Field> is not one of its names"}},
        {"table metadata: a length that is not a number",
         &kTableMetadata,
         Metadata("<ov:Length>five</ov:Length>"),
         7,
         {"the text \"five\" of the element <ov:Length> is not a number"}},
        {"task content: an action outside its list",
         &kWfContent,
         Document({"<ov:Table ListStyle=\"Table\" Action=\"2\"/>"}),
         3,
         {"the attribute Action=\"2\" of the element <ov:Table> is not one of its names"}},
        {"task edit content: a fill mode outside its list",
         &kWfProcess,
         Document({"<ov:FillMode>3</ov:FillMode>"}),
         3,
         {"the text \"3\" of the element <ov:FillMode> is not one of its names"}},
    };
    // The trace names the row, since all rows share the same assertions and a bare failure would
    // not say which binding or fault it was.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
}

// What the reader met and why it refuses it, with gSOAP's error code: an
// xsi:type that is not the element's type nor one derived from it (the type
// error), a text held by value that is nil (the nil error), and a required
// child named however the element is written.
TEST(ReadFaults, TypesNilValuesAndMissingChildrenAreNamed)
{
    // Adds the error code to a refusal, for faults where the kind of error matters as well as the
    // sentence.
    struct CodedCase {
        RefusedCase refused;
        int code;
    };
    // The table that holds this has only one TableResolver, while its type has more than one place
    // such an element can fill. The expected sentence therefore says that the one present was
    // taken for another.
    const std::string resolver = "<ov:TableResolver><ov:RegResolver>r</ov:RegResolver></ov:TableResolver>";
    // Left open on purpose: the row that uses it adds the nil nick name and the end tag.
    const std::string field = "<ov:Field DataType=\"string\"><ov:FieldName>g</ov:FieldName>";
    // Types come first, with SOAP_TYPE: a known type of another place, the right local name in a
    // foreign namespace, and a name nobody declares are refused alike. Nil names give SOAP_NULL,
    // and missing children give SOAP_OCCURS, also for an element written in the empty form. The
    // row for the empty module leaves the child's name open, so it does not depend on which
    // missing child is named first.
    const std::vector<CodedCase> cases = {
        {{"table metadata: a caption of a type of another place",
          &kTableMetadata,
          Document({"<ov:Table TableName=\"t\"><ov:TableDesc xsi:type=\"ov:LayoutType\" Layout=\"PerLine\">"
                    "<ov:Content>t</ov:Content></ov:TableDesc></ov:Table>"}),
          3,
          {"the element <ov:TableDesc> has xsi:type=\"ov:LayoutType\", which is neither its type nor one derived "
           "from it"}},
         SOAP_TYPE},
        {{"table metadata: a hint of the extension's type",
          &kTableMetadata,
          Metadata("<ov:Hint xsi:type=\"ov:FieldExtensionType\"><ov:Content>h</ov:Content></ov:Hint>"),
          7,
          {"<ov:Hint> has xsi:type=\"ov:FieldExtensionType\""}},
         SOAP_TYPE},
        {{"table metadata: a type of another namespace",
          &kTableMetadata,
          Metadata("<ov:Hint xmlns:f=\"urn:foreign\" xsi:type=\"f:HintDataType\"><ov:Content>h</ov:Content></ov:Hint>"),
          7,
          {"<ov:Hint> has xsi:type=\"f:HintDataType\""}},
         SOAP_TYPE},
        {{"module: a type nobody declares",
          &kModule,
          ModuleText("", "", "<ov:Title xsi:type=\"ov:NoSuchType\"><ov:Content>t</ov:Content></ov:Title>"),
          3,
          {"<ov:Title> has xsi:type=\"ov:NoSuchType\""}},
         SOAP_TYPE},
        {{"table metadata: a nil field name",
          &kTableMetadata,
          Metadata("", "<ov:Field DataType=\"string\"><ov:FieldName xsi:nil=\"true\"/></ov:Field>"),
          10,
          {"the element <ov:FieldName> is nil (xsi:nil) where a value is required"}},
         SOAP_NULL},
        {{"table metadata: a nil nick name",
          &kTableMetadata,
          Metadata("", field + "<ov:NickName xsi:nil=\"1\"></ov:NickName></ov:Field>"),
          10,
          {"the element <ov:NickName> is nil"}},
         SOAP_NULL},
        {{"table metadata: a field in the empty form",
          &kTableMetadata,
          Metadata("", "<ov:Field DataType=\"string\"/>"),
          10,
          {"the element <ov:Field> lacks the element <ov:FieldName>, which it requires"}},
         SOAP_OCCURS},
        {{"module: a module in the empty form",
          &kModule,
          Document({"<ov:Module/>"}),
          3,
          {"the element <ov:Module> lacks the element <ov:"}},
         SOAP_OCCURS},
        {{"task edit content: a table without its metadata",
          &kWfProcess,
          Document({"<ov:Table ListStyle=\"Table\" Action=\"Insert\">" + resolver + "</ov:Table>"}),
          3,
          {"the element <ov:Table> lacks the element <ov:TableResolver>, which it requires: the one it holds was "
           "taken for another of its elements"}},
         SOAP_OCCURS},
    };
    for (const CodedCase& c : cases) {
        SCOPED_TRACE(c.refused.what);
        ExpectRefused(*c.refused.format, c.refused.given, c.refused.line, c.refused.says);
        // Formats again because ExpectRefused gives nothing back. Each call starts from a fresh
        // context, so the outcome is the same.
        EXPECT_EQ(c.code, (*c.refused.format)(c.refused.given).code);
        // That wording belongs to a required member left empty by nil, as in the NilElements
        // cases. A text held by value has its own sentence, "is nil (xsi:nil) where a value is
        // required", and the two must not be mixed up.
        EXPECT_EQ(std::string::npos, (*c.refused.format)(c.refused.given).text.find("nil (xsi:nil), but"));
    }
}

// A derived kind given by xsi:type where its base is declared keeps what it
// adds: it is written with its type, reads back as the same kind, and
// settles under `format`, in every binding whose documents hold such a place.
TEST(ReadFaults, DerivedKindGivenByTypeKeepsItsOwnMembers)
{
    // `given` has an element whose xsi:type names a derived kind, and `kept` lists what of that
    // kind must survive the write.
    struct DerivedCase {
        const char* what;
        const FormatFn* format;
        std::string given;
        std::vector<std::string> kept; // in what the writer made of it
    };
    // The type's name is spelled as the binding writes it, and the matching `kept` piece expects
    // the same spelling back.
    const std::string childTable = "<ov:ChildTable xsi:type=\"ov:ov__tk_FullChildTableType\" UpdateMode=\"Merge\">" +
                                   kResolver +
                                   "<ov:Relation><ov:MasterFields>id</ov:MasterFields>"
                                   "<ov:DetailFields>pid</ov:DetailFields></ov:Relation></ov:ChildTable>";
    // Most pieces stop before the tag's closing bracket, so the writer may add further attributes.
    // The pieces hold the xsi:type together with an attribute given beside it, such as UpdateMode:
    // had the element been read as its base, the type and what it adds would be gone from the
    // text.
    const std::vector<DerivedCase> cases = {
        {"module: an edit source where a delete source is declared",
         &kModule,
         ModuleText("", "<ov:SingleDbDeleteSource xsi:type=\"ov:SingleDbEditSource\" UpdateMode=\"Merge\">" +
                            kResolver +
                            "<ov:UpdatedActions><ov:SqlAction>delete</ov:SqlAction></ov:UpdatedActions>"
                            "</ov:SingleDbDeleteSource>"),
         {"<ov:SingleDbDeleteSource xsi:type=\"ov:SingleDbEditSource\" UpdateMode=\"Merge\">",
          ">delete</ov:SqlAction>"}},
        {"module: a merged child table where a plain one is declared",
         &kModule,
         ModuleText("", "<ov:SingleDbDetailListSource>" + kResolver + childTable + "</ov:SingleDbDetailListSource>"),
         {"<ov:ChildTable xsi:type=\"ov:ov__tk_FullChildTableType\" UpdateMode=\"Merge\">"}},
        {"module: an update value where an expression is declared",
         &kModule,
         ModuleText("", "<ov:SimpleResolverSource>" + kResolver +
                            "<ov:FilterSql xsi:type=\"ov:UpdatingType\" UpdateKind=\"Insert\">a=1</ov:FilterSql>"
                            "</ov:SimpleResolverSource>"),
         {"<ov:FilterSql xsi:type=\"ov:UpdatingType\" UpdateKind=\"Insert\""}},
        {"module: a hint where a text is declared",
         &kModule,
         ModuleText("", "",
                    "<ov:Title xsi:type=\"ov:HintDataType\" Position=\"Front\"><ov:Content>t</ov:Content></ov:Title>"),
         {"<ov:Title xsi:type=\"ov:HintDataType\" Position=\"Front\">"}},
        {"table metadata: an update value where a default value is declared",
         &kTableMetadata,
         Metadata("<ov:Edit><ov:DefaultValue xsi:type=\"ov:UpdatingType\" UpdateKind=\"Update\">x</ov:DefaultValue>"
                  "</ov:Edit>"),
         {"<ov:DefaultValue xsi:type=\"ov:UpdatingType\" UpdateKind=\"Update\""}},
        {"easy search: a manager's right where an owner's is declared",
         &kEasySearch,
         EasySearch("<ov:DataRight><ov:OwnerDataRight xsi:type=\"ov:OrvexManagerDataRight\" IsDirect=\"true\" "
                    "NickName=\"n\"/></ov:DataRight>"),
         {"<ov:OwnerDataRight xsi:type=\"ov:OrvexManagerDataRight\" IsDirect=\"true\" NickName=\"n\""}},
        {"workflow creator: an update value where the name's expression is declared",
         &kWfCreator,
         Creator("", "<ov:WorkflowName xsi:type=\"ov:UpdatingType\" UpdateKind=\"Insert\">w</ov:WorkflowName>"),
         {"<ov:WorkflowName xsi:type=\"ov:UpdatingType\" UpdateKind=\"Insert\""}},
        {"task content: a named template output in a region",
         &kWfContent,
         Document({"<ov:PageMaker><ov:PageData><ov:NormalDetailData>"
                   "<ov:Header xsi:type=\"ov:FreeMarkerField\" NickName=\"n\" ContentType=\"Text\">h</ov:Header>"
                   "</ov:NormalDetailData></ov:PageData></ov:PageMaker>"}),
         {"<ov:Header xsi:type=\"ov:FreeMarkerField\" NickName=\"n\" ContentType=\"Text\">h</ov:Header>"}},
        {"task edit content: an update value where a key's value is declared",
         &kWfProcess,
         Document({"<ov:Content><ov:Resolver/><ov:Record><ov:Key NickName=\"n\">"
                   "<ov:Value xsi:type=\"ov:UpdatingType\" UpdateKind=\"Insert\">v</ov:Value>"
                   "</ov:Key></ov:Record></ov:Content>"}),
         {"<ov:Value xsi:type=\"ov:UpdatingType\" UpdateKind=\"Insert\""}},
    };
    for (const DerivedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Formatted read = (*c.format)(c.given);
        // Ends the test at the first document that does not read, since its text would be an error
        // and each search below would fail as well.
        ASSERT_TRUE(read.ok) << read.text << " (line " << read.line << ")\n" << c.given;
        for (const std::string& piece : c.kept)
            EXPECT_NE(std::string::npos, read.text.find(piece)) << "expected \"" << piece << "\" in:\n" << read.text;
        // The written form has to be readable as the derived kind too, or the type would last for
        // one save only.
        const Formatted twice = (*c.format)(read.text);
        ASSERT_TRUE(twice.ok) << twice.text << "\n" << read.text;
        EXPECT_EQ(read.text, twice.text);
    }
}

// A number, a boolean or a name is the value and nothing around it, in an
// attribute and in an element's text alike: text or blanks after it, and
// blanks before it, fail with the type error and name the value.
TEST(ReadFaults, TextAfterANumberOrANameIsRefused)
{
    const auto withControl = [](const std::string& attributes) {
        return Metadata("", "", "<ov:Control " + attributes + " DefaultShow=\"All\"/>");
    };
    const auto metaData = [](const std::string& attributes) {
        return ModuleText("<ov:MetaData><ov:SingleSchemaMetaData" + attributes +
                          "><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"l\" FileName=\"q\"/></ov:Scheme>"
                          "</ov:SingleSchemaMetaData></ov:MetaData>");
    };
    // The line end in the data type is written as a character reference, because XML turns a
    // literal line break in an attribute into a space. The sentence quotes it back as &#xA;, which
    // keeps the message on one line. Rows whose text has a line end or a tab check only the words
    // after the quoted value.
    const std::vector<RefusedCase> refused = {
        {"a number and a blank",
         &kTableMetadata,
         withControl("Control=\"Text\" Order=\"10 \""),
         8,
         {"the attribute Order=\"10 \" of the element <ov:Control> is not a number"}},
        {"a name and a blank",
         &kTableMetadata,
         withControl("Control=\"Text \" Order=\"10\""),
         8,
         {"the attribute Control=\"Text \" of the element <ov:Control> is not one of its names"}},
        {"a data type and a line end",
         &kTableMetadata,
         Metadata("", "<ov:Field DataType=\"string&#10;\"><ov:FieldName>g</ov:FieldName></ov:Field>"),
         10,
         {"the attribute DataType=\"string&#xA;\" of the element <ov:Field> is not one of its names"}},
        {"a column count and a blank",
         &kModule,
         metaData(" ColumnCount=\"3 \""),
         5,
         {"the attribute ColumnCount=\"3 \" of the element <ov:SingleSchemaMetaData>"}},
        {"a blank and a number",
         &kTableMetadata,
         withControl("Control=\"Text\" Order=\" 10\""),
         8,
         {"the attribute Order=\" 10\" of the element <ov:Control> is not a number"}},
        {"a boolean and a blank",
         &kTableMetadata,
         Metadata("", "<ov:Field DataType=\"string\" IsKey=\"true \"><ov:FieldName>g</ov:FieldName><ov:NickName>g"
                      "</ov:NickName><ov:DisplayName><ov:Content>g</ov:Content></ov:DisplayName><ov:Control "
                      "Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/></ov:Field>"),
         10,
         {"the attribute IsKey=\"true \" of the element <ov:Field> is not true, false"}},
        {"a number in a text and a blank",
         &kTableMetadata,
         Metadata("<ov:Length>50 </ov:Length>"),
         7,
         {"the text \"50 \" of the element <ov:Length> is not a number"}},
        {"a line end and a number in a text",
         &kTableMetadata,
         Metadata("<ov:Length>\n50</ov:Length>"),
         7,
         {"of the element <ov:Length> is not a number"}},
        {"a blank and a name in a text",
         &kWfProcess,
         Document({"<ov:FillMode> All</ov:FillMode>"}),
         3,
         {"the text \" All\" of the element <ov:FillMode> is not one of its names"}},
        {"a name and a tab in a text",
         &kWfProcess,
         Document({"<ov:FillMode>All\t</ov:FillMode>"}),
         3,
         {"of the element <ov:FillMode> is not one of its names"}},
    };
    for (const RefusedCase& c : refused) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
    // The same document stands on both sides, so this only shows that it reads and settles. It
    // proves that the refusal of "3 " above comes from the blank and not from the rest of the
    // fixture.
    ExpectReadsAsWithout(kModule, metaData(" ColumnCount=\"3\""), metaData(" ColumnCount=\"3\""));
}

// A reference reads as the element it refers to, its attributes included:
// it is written in full, as if it had been written there.
TEST(Readers, AReferenceReadsAsTheElementItRefersTo)
{
    // Builds a second field called g, with its layout and control passed in, so that they can be
    // given either as references or in full.
    const auto field = [](const std::string& name, const std::string& inField, const std::string& control) {
        return "<ov:Field DataType=\"string\"><ov:FieldName>" + name + "</ov:FieldName><ov:NickName>" + name +
               "</ov:NickName><ov:DisplayName><ov:Content>" + name + "</ov:Content></ov:DisplayName>" + inField +
               control + "</ov:Field>";
    };
    const std::string control = "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>";
    const std::string layout = "<ov:Layout Layout=\"PerLine\" UnitNum=\"2\"/>";
    const std::string referring = Metadata("<ov:Layout id=\"L\" Layout=\"PerLine\" UnitNum=\"2\"/>",
                                           field("g", "<ov:Layout href=\"#L\"/>", "<ov:Control href=\"#k\"/>"),
                                           "<ov:Control id=\"k\" Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>");
    // The same two fields with layout and control spelled out in each. The ids are gone as well,
    // so the comparison also shows that they are not written back.
    const std::string plain = Metadata(layout, field("g", layout, control), control);
    const Formatted read = kTableMetadata(referring);
    ASSERT_TRUE(read.ok) << read.text << " (line " << read.line << ")";
    const Formatted expected = kTableMetadata(plain);
    ASSERT_TRUE(expected.ok) << expected.text;
    EXPECT_EQ(expected.text, read.text);
    // Equal texts alone would not prove much if the layout were lost on both sides. Two hits mean
    // one layout for each field, with the attribute carried over by the reference.
    EXPECT_EQ(2u, CountOf(read.text, "UnitNum=\"2\"")) << read.text;
    EXPECT_EQ(read.text, kTableMetadata(read.text).text);
}

// A document that binds the documents' namespace under another prefix, or
// as the default namespace, reads alike, the kind its xsi:type names too.
TEST(Readers, ATypeNameReadsUnderThePrefixItIsWrittenWith)
{
    // Written with the ov prefix, which the root still binds. It can therefore go unchanged into
    // the variants that only add another prefix.
    const std::string body = kResolver + "<ov:UpdatedActions><ov:SqlAction>delete</ov:SqlAction></ov:UpdatedActions>";
    const std::string plain =
        ModuleText("", "<ov:SingleDbDeleteSource xsi:type=\"ov:SingleDbEditSource\" UpdateMode=\"Merge\">" + body +
                           "</ov:SingleDbDeleteSource>");
    const Formatted expected = kModule(plain);
    ASSERT_TRUE(expected.ok) << expected.text;
    // Makes sure that the expected text has the derived kind's own attribute. Otherwise the
    // variants could agree with it while all of them had lost the type.
    ASSERT_NE(std::string::npos, expected.text.find("UpdateMode=\"Merge\"")) << expected.text;
    // The first variant uses q for the element and its type, the second has no prefix at all, so
    // the type's name falls to the default namespace, and the third uses t only inside the
    // xsi:type value. The prefix in that value must be looked up in the scope of the element, not
    // compared as text.
    const std::vector<std::string> given = {
        ModuleText("", "<q:SingleDbDeleteSource xmlns:q=\"urn:loomerlib:documents\" xsi:type=\"q:SingleDbEditSource\" "
                       "UpdateMode=\"Merge\">" +
                           body + "</q:SingleDbDeleteSource>"),
        ModuleText("", "<SingleDbDeleteSource xmlns=\"urn:loomerlib:documents\" xsi:type=\"SingleDbEditSource\" "
                       "UpdateMode=\"Merge\"><Resolver><RegResolver>r</RegResolver></Resolver><UpdatedActions>"
                       "<SqlAction>delete</SqlAction></UpdatedActions></SingleDbDeleteSource>"),
        ModuleText("", "<ov:SingleDbDeleteSource xmlns:t=\"urn:loomerlib:documents\" xsi:type=\"t:SingleDbEditSource\" "
                       "UpdateMode=\"Merge\">" +
                           body + "</ov:SingleDbDeleteSource>"),
    };
    for (const std::string& text : given) {
        const Formatted read = kModule(text);
        ASSERT_TRUE(read.ok) << read.text << "\n" << text;
        EXPECT_EQ(expected.text, read.text) << text;
    }
}

// An element whose content is one choice, holding only blanks (as an
// indentation tool writes it), reads as the same element written empty.
TEST(Readers, AChoiceHolderOfBlanksReadsAsAnEmptyOne)
{
    // Mixes both kinds of line end with tabs, so that no single kind of blank is treated as the
    // only one.
    const std::string blanks = "\n\t\t\r\n\t";
    // Puts the content inside a data right, whose own content is a choice, within a delete source
    // that is otherwise complete.
    const auto deleteSource = [](const std::string& dataRight) {
        return "<ov:SingleDbDeleteSource>" + kResolver + "<ov:DataRight>" + dataRight +
               "</ov:DataRight></ov:SingleDbDeleteSource>";
    };
    // `what` must occur in the text: replace throws std::out_of_range when find gives npos.
    const auto replaced = [](std::string text, const std::string& what, const std::string& with) {
        return text.replace(text.find(what), what.size(), with);
    };
    // Swaps the display name of the default metadata for one with other content; the string
    // searched for has to match Metadata's spelling exactly.
    const auto displayName = [&](const std::string& content) {
        return replaced(Metadata(""), "<ov:DisplayName><ov:Content>d</ov:Content></ov:DisplayName>",
                        "<ov:DisplayName>" + content + "</ov:DisplayName>");
    };
    const auto tableDesc = [&](const std::string& content) {
        return replaced(Metadata(""), "<ov:TableDesc><ov:Content>t</ov:Content></ov:TableDesc>",
                        "<ov:TableDesc>" + content + "</ov:TableDesc>");
    };
    // In each pair the two documents differ only in the blanks. The empty form must itself read,
    // since ExpectReadsAsWithout requires that of both. So an empty title is accepted here,
    // although a module without a title element is refused.
    const std::vector<AbsentCase> cases = {
        {"a data right", &kModule, ModuleText("", deleteSource(blanks)), ModuleText("", deleteSource(""))},
        {"a source", &kModule, ModuleText("", blanks), ModuleText("", "")},
        {"a title", &kModule, ModuleText("", "", "<ov:Title>" + blanks + "</ov:Title>"),
         ModuleText("", "", "<ov:Title></ov:Title>")},
        {"a meta data", &kModule, ModuleText("<ov:MetaData>" + blanks + "</ov:MetaData>"),
         ModuleText("<ov:MetaData></ov:MetaData>")},
        {"a display name", &kTableMetadata, displayName(blanks), displayName("")},
        {"a table's description", &kTableMetadata, tableDesc(blanks), tableDesc("")},
    };
    for (const AbsentCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectReadsAsWithout(*c.format, c.given, c.plain);
    }
}

// Stray text in an element that takes elements only is named with the
// element that holds it and the text's own line.
TEST(ReadFaults, StrayTextNamesItsElementAndLine)
{
    ExpectRefused(kTableMetadata, Metadata("<ov:Edit>\n\n<ov:DefaultValue>x</ov:DefaultValue>\nword\n</ov:Edit>"), 10,
                  {"the element <ov:Edit> holds text, but it takes elements only"});
}

// What is wrong is said of the attribute or the value at fault, and a
// required attribute that is missing is named.
TEST(ReadFaults, SayWhichAttributeOrValue)
{
    // The added fields have no control, which a field requires, yet the sentence speaks of the
    // attribute: a bad or missing attribute is reported before missing children. The Precision row
    // has a good IsKey before it, to show that a valid optional attribute does not end the checks.
    const std::vector<RefusedCase> cases = {
        {"a control kind outside its list",
         &kTableMetadata,
         Metadata("", "", "<ov:Control Control=\"TextBox\" Order=\"10\" DefaultShow=\"All\"/>"),
         8,
         {"the attribute Control=\"TextBox\" of the element <ov:Control> is not one of its names"}},
        {"a field without its data type",
         &kTableMetadata,
         Metadata("", "<ov:Field><ov:FieldName>g</ov:FieldName></ov:Field>"),
         10,
         {"the element <ov:Field> lacks the attribute DataType"}},
        // Optional attributes, converted only when they are there.
        {"a key flag that is not a boolean",
         &kTableMetadata,
         Metadata("", "<ov:Field DataType=\"string\" IsKey=\"yes\"><ov:FieldName>g</ov:FieldName></ov:Field>"),
         10,
         {"the attribute IsKey=\"yes\" of the element <ov:Field> is not true, false"}},
        {"a precision that is not a number",
         &kTableMetadata,
         Metadata("", "<ov:Field DataType=\"string\" IsKey=\"true\" Precision=\"ten\"><ov:FieldName>g</ov:FieldName>"
                      "</ov:Field>"),
         10,
         {"the attribute Precision=\"ten\" of the element <ov:Field> is not a number"}},
        {"a fill mode outside its list",
         &kWfProcess,
         Document({"<ov:FillMode>3x</ov:FillMode>"}),
         3,
         {"the text \"3x\" of the element <ov:FillMode> is not one of its names"}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
}

// An empty value, a number outside the range of its type, a missing choice
// and an element of another namespace are named as the other faults are.
TEST(ReadFaults, EmptyValuesRangesChoicesAndNamespacesAreNamed)
{
    // The field has only its name and would be refused for its missing control as well. The
    // attribute is at fault first, so each row sees the sentence about its attribute.
    const auto field = [](const std::string& attributes) {
        return Metadata("",
                        "<ov:Field DataType=\"string\"" + attributes + "><ov:FieldName>g</ov:FieldName></ov:Field>");
    };
    const auto metaData = [](const std::string& attributes) {
        return ModuleText("<ov:MetaData><ov:SingleSchemaMetaData" + attributes +
                          "><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"l\" FileName=\"q\"/></ov:Scheme>"
                          "</ov:SingleSchemaMetaData></ov:MetaData>");
    };
    const auto table = [](const std::string& description) {
        return Document({"<ov:Table TableName=\"t\">", description, "</ov:Table>"});
    };
    // An empty value gets the sentence of a wrong one and is never read as zero, false or absent.
    // ColumnCount is tried at 0 and at 5, both outside its range, while 3 reads in another test.
    // Where a prefix is bound to a foreign namespace the sentence adds the namespace, because
    // <ov:TableDesc> alone would look like the element the table does take.
    const std::vector<RefusedCase> cases = {
        {"an empty number",
         &kTableMetadata,
         field(" Precision=\"\""),
         10,
         {"the attribute Precision=\"\" of the element <ov:Field> is not a number"}},
        {"an empty boolean",
         &kTableMetadata,
         field(" IsKey=\"\""),
         10,
         {"the attribute IsKey=\"\" of the element <ov:Field> is not true, false"}},
        {"an empty name",
         &kTableMetadata,
         Metadata("", "", "<ov:Control Control=\"\" Order=\"10\" DefaultShow=\"All\"/>"),
         8,
         {"the attribute Control=\"\" of the element <ov:Control> is not one of its names"}},
        {"a column count above its range",
         &kModule,
         metaData(" ColumnCount=\"5\""),
         5,
         {"the attribute ColumnCount=\"5\" of the element <ov:SingleSchemaMetaData> is outside the range of numbers "
          "its type allows"}},
        {"a column count below its range",
         &kModule,
         metaData(" ColumnCount=\"0\""),
         5,
         {"the attribute ColumnCount=\"0\" of the element <ov:SingleSchemaMetaData> is outside the range"}},
        {"an empty column count",
         &kModule,
         metaData(" ColumnCount=\"\""),
         5,
         {"the attribute ColumnCount=\"\" of the element <ov:SingleSchemaMetaData> is not a number"}},
        {"an empty decimal bound",
         &kTableMetadata,
         Metadata("<ov:Constraints><ov:DoubleRange HighValue=\"\"/></ov:Constraints>"),
         7,
         {"the attribute HighValue=\"\" of the element <ov:DoubleRange> is not a decimal number"}},
        {"a decimal bound with a comma",
         &kTableMetadata,
         Metadata("<ov:Constraints><ov:DoubleRange LowValue=\"0,5\"/></ov:Constraints>"),
         7,
         {"the attribute LowValue=\"0,5\" of the element <ov:DoubleRange> is not a decimal number"}},
        {"an empty length",
         &kTableMetadata,
         Metadata("<ov:Length></ov:Length>"),
         7,
         {"the empty text of the element <ov:Length> is not a number"}},
        {"a length in the empty form",
         &kTableMetadata,
         Metadata("<ov:Length/>"),
         7,
         {"the empty text of the element <ov:Length> is not a number"}},
        {"an empty fill mode",
         &kWfProcess,
         Document({"<ov:FillMode></ov:FillMode>"}),
         3,
         {"the empty text of the element <ov:FillMode> is not one of its names"}},
        {"a hint without its text",
         &kTableMetadata,
         Metadata("<ov:Hint Position=\"Front\"/>"),
         7,
         {"the element <ov:Hint> lacks the element of its choice, <ov:Content> or <ov:Lang>, which it requires"}},
        {"a link display without its display",
         &kTableMetadata,
         Metadata("<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay/></ov:ListDisplay></ov:ListDetail>"),
         7,
         {"the element <ov:LinkDisplay> lacks the element of its choice, which it requires"}},
        {"the documents' prefix bound to another namespace",
         &kTableMetadata,
         table("<ov:TableDesc xmlns:ov=\"urn:other\"><ov:Content>t</ov:Content></ov:TableDesc>"),
         4,
         {"<ov:Table> does not take the element <ov:TableDesc> of the namespace urn:other here"}},
        {"another namespace as the default one",
         &kTableMetadata,
         table("<TableDesc xmlns=\"urn:other\"><Content>t</Content></TableDesc>"),
         4,
         {"<ov:Table> does not take the element <TableDesc> of the namespace urn:other here"}},
        {"an element of no namespace",
         &kTableMetadata,
         table("<TableDesc/>"),
         4,
         {"<ov:Table> does not take the element <TableDesc> of no namespace here"}},
        {"an element of another namespace in a text",
         &kCodeTable,
         CodeTable("<ov:FilterSql>a<f:b xmlns:f=\"urn:f\"/></ov:FilterSql>"),
         4,
         {"the element <ov:FilterSql> holds text only, but has the element <f:b> of the namespace urn:f"}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
        // Formats once more to get at the sentence itself, for two checks that hold for each row
        // of this table.
        const Formatted read = (*c.format)(c.given);
        // Each of these faults has a sentence of its own that names the attribute, so a vague "an
        // attribute of" would mean a fallback was used.
        EXPECT_EQ(std::string::npos, read.text.find("an attribute of")) << read.text;
        // The generated C++ names contain "ov_" where the document has "ov:". Finding it would
        // mean that a name of the binding got into the sentence.
        EXPECT_EQ(std::string::npos, read.text.find("ov_")) << read.text;
    }
}

} // namespace

namespace {

// `text` with each of `changes` (what, with what) made once.
std::string Changed(std::string text, const std::vector<std::pair<std::string, std::string>>& changes)
{
    // The changes are made in order, each on the result of the one before and only at the first
    // hit, so a later change can also match text that an earlier one put in.
    for (const auto& [what, with] : changes) {
        const size_t at = text.find(what);
        // Reports a piece that is not there as a failure. Without this a test would go on with the
        // unchanged document and might pass without testing anything.
        EXPECT_NE(std::string::npos, at) << what;
        if (at != std::string::npos)
            text.replace(at, what.size(), with);
    }
    return text;
}

const std::string kDescription = "<ov:TableDesc><ov:Content>t</ov:Content></ov:TableDesc>";
const std::string kDisplayName = "<ov:DisplayName><ov:Content>d</ov:Content></ov:DisplayName>";

} // namespace

// A reference to an element that refers on in turn reads as the element the
// chain ends at; a loop of references, a reference to its own element or to
// one that holds it, and an id given twice are refused at their line.
TEST(ReadFaults, ReferencesAreFollowedToTheirContentAndLoopsAndTwiceGivenIdsRefused)
{
    const std::string chain =
        Changed(Metadata("<ov:Hint href=\"#b\"/>"),
                {{kDescription, "<ov:TableDesc id=\"a\"><ov:Content>订单号</ov:Content></ov:TableDesc>"},
                 {kDisplayName, "<ov:DisplayName id=\"b\" href=\"#a\"/>"}});
    // All three elements hold the text in full. Non-ASCII text also shows that copying by
    // reference keeps the encoding intact.
    const std::string plain =
        Changed(Metadata("<ov:Hint><ov:Content>订单号</ov:Content></ov:Hint>"),
                {{kDescription, "<ov:TableDesc><ov:Content>订单号</ov:Content></ov:TableDesc>"},
                 {kDisplayName, "<ov:DisplayName><ov:Content>订单号</ov:Content></ov:DisplayName>"}});
    ExpectReadsAsWithout(kTableMetadata, chain, plain);

    const std::vector<RefusedCase> refused = {
        {"a loop of two references",
         &kTableMetadata,
         Changed(Metadata("<ov:Hint id=\"y\" href=\"#x\"/>"),
                 {{kDisplayName, "<ov:DisplayName id=\"x\" href=\"#y\"/>"}}),
         6,
         {"the reference \"#y\" leads through other references back to one of them, in a loop"}},
        {"a reference to its own element",
         &kTableMetadata,
         Changed(Metadata(""), {{kDisplayName, "<ov:DisplayName id=\"s\" href=\"#s\"/>"}}),
         6,
         {"the reference \"#s\" refers to its own element"}},
        {"a reference to an element that holds it",
         &kTableMetadata,
         Changed(Metadata(""), {{kDisplayName, "<ov:DisplayName id=\"h\"><ov:Content href=\"#h\"/></ov:DisplayName>"}}),
         6,
         {"the reference \"#h\" refers to an element that holds it"}},
        {"an id given twice",
         &kTableMetadata,
         Changed(Metadata(""),
                 {{kDescription, "<ov:TableDesc id=\"d\"><ov:Content>t</ov:Content></ov:TableDesc>"},
                  {kDisplayName, "<ov:DisplayName id=\"d\"><ov:Content>d</ov:Content></ov:DisplayName>"}}),
         6,
         {"the id \"d\" is also the id of the element of line 3"}},
        // The refusal comes while the start tag is read: what follows the
        // id in it is not read after the parse has stopped.
        {"an id given twice, before other attributes",
         &kTableMetadata,
         Changed(Metadata(""), {{kDescription, "<ov:TableDesc id=\"d\"><ov:Content>t</ov:Content></ov:TableDesc>"},
                                {kDisplayName, "<ov:DisplayName id=\"d\" href=\"#e\" Note=\"after the id\"/>"}}),
         6,
         {"the id \"d\" is also the id of the element of line 3"}},
    };
    for (const RefusedCase& c : refused) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
}

// Well-formed documents that read: open content whose prefixes the reader
// renames beside ones that already have the new name, and an element with
// the attributes by which a SOAP message addresses its receivers, which a
// document's elements do not declare.
TEST(ReadFaults, RenamedPrefixesAndSoapReceiversRead)
{
    // Begins with a space, so that it can be appended directly to an element's name or to its
    // attributes.
    const std::string soap = " xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"";
    // The exact start tag in Metadata; both the search and the replacements rely on it.
    const std::string field = "<ov:Field DataType=\"string\">";
    // The expected text is that of the plain document, so the SOAP attributes must be accepted
    // without leaving a trace in what is written.
    ExpectReadsAsWithout(
        kTableMetadata,
        Changed(Metadata(""), {{field, "<ov:Field DataType=\"string\"" + soap +
                                           " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""
                                           " SOAP-ENV:actor=\"urn:other\">"}}),
        Metadata(""));
    // Splits the two attributes over two elements. The blank after "<ov:Table" in the search keeps
    // it from matching a longer name such as TableDesc.
    ExpectReadsAsWithout(
        kTableMetadata,
        Changed(Metadata(""), {{field, "<ov:Field DataType=\"string\"" + soap + " SOAP-ENV:actor=\"urn:other\">"},
                               {"<ov:Table ", "<ov:Table" + soap + " SOAP-ENV:encodingStyle=\"urn:e\" "}}),
        Metadata(""));

    // Each content binds a familiar prefix to another namespace beside the same prefix with an
    // underscore added. If ov were simply renamed to ov_, the attributes ov:a and ov_:a would
    // become the same name on one element, which is not well-formed.
    const struct {
        const char* what;
        std::string content;
    } open[] = {
        {"ov_ beside ov", "<ov:Rule xmlns:ov=\"urn:a\" xmlns:ov_=\"urn:b\"><ov_:In ov:a=\"1\" ov_:a=\"2\"/></ov:Rule>"},
        {"xsi_ beside xsi",
         "<xsi:Rule xmlns:xsi=\"urn:a\" xmlns:xsi_=\"urn:b\"><xsi_:In xsi:a=\"1\" xsi_:a=\"2\"/></xsi:Rule>"},
        {"ov__ beside ov_ and ov", "<ov_:Rule xmlns:ov_=\"urn:a\" xmlns:ov__=\"urn:b\" xmlns:ov=\"urn:c\"><ov__:In/>"
                                   "<ov:In/></ov_:Rule>"},
    };
    for (const auto& c : open) {
        SCOPED_TRACE(c.what);
        const Formatted read = kCodeTable(CodeTable("", c.content));
        ASSERT_TRUE(read.ok) << read.text;
        // The result is compared with its own second pass and not with the input, because the
        // prefixes may be renamed on the way. Reading it again shows that the renamed names are
        // still well-formed and stable.
        const Formatted twice = kCodeTable(read.text);
        ASSERT_TRUE(twice.ok) << twice.text << "\n" << read.text;
        EXPECT_EQ(read.text, twice.text);
    }
    // A fault inside such content names its elements as the document does.
    ExpectRefused(kTableMetadata, Metadata("<ov_:Length xmlns:ov_=\"urn:b\"/>"), 7,
                  {"does not take the element <ov_:Length> of the namespace urn:b"});
}

// An xsi:type on an element of a simple type, on a marker and on the root
// names the element's own type or one derived from it; another is refused.
TEST(ReadFaults, AnXsiTypeThatIsNotTheElementsTypeIsRefused)
{
    // Added to the root's start tag without a line break, so the line numbers of Metadata still
    // hold.
    const std::string xsd = " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
    const std::string names = "<ov:FieldName>f</ov:FieldName><ov:NickName>f</ov:NickName>";
    const std::vector<RefusedCase> refused = {
        {"a text",
         &kTableMetadata,
         Changed(Metadata(""), {{kDisplayName, "<ov:DisplayName><ov:Content xsi:type=\"ov:NoSuchType\">d</ov:Content>"
                                               "</ov:DisplayName>"}}),
         6,
         {"the element <ov:Content> has xsi:type=\"ov:NoSuchType\", which is neither its type nor one derived from "
          "it"}},
        {"a name",
         &kTableMetadata,
         Changed(Metadata(""), {{names, "<ov:FieldName xsi:type=\"ov:NoSuchType\">f</ov:FieldName>"
                                        "<ov:NickName>f</ov:NickName>"}}),
         5,
         {"the element <ov:FieldName> has xsi:type=\"ov:NoSuchType\""}},
        {"a nickname",
         &kTableMetadata,
         Changed(Metadata(""), {{names, "<ov:FieldName>f</ov:FieldName>"
                                        "<ov:NickName xsi:type=\"ov:NoSuchType\">f</ov:NickName>"}}),
         5,
         {"the element <ov:NickName> has xsi:type=\"ov:NoSuchType\""}},
        {"a number",
         &kTableMetadata,
         Metadata("<ov:Length xsi:type=\"ov:NoSuchType\">5</ov:Length>"),
         7,
         {"the element <ov:Length> has xsi:type=\"ov:NoSuchType\""}},
        {"a number typed as a wider number",
         &kTableMetadata,
         Changed(Metadata("<ov:Length xsi:type=\"xsd:long\">5</ov:Length>"), {{"<ov:Orvex ", "<ov:Orvex" + xsd + " "}}),
         7,
         {"the element <ov:Length> has xsi:type=\"xsd:long\""}},
        {"a marker",
         &kTableMetadata,
         Changed(Metadata("<ov:Constraints><ov:Email xsi:type=\"xsd:string\"/></ov:Constraints>"),
                 {{"<ov:Orvex ", "<ov:Orvex" + xsd + " "}}),
         7,
         {"the element <ov:Email> has xsi:type=\"xsd:string\""}},
        {"the root",
         &kTableMetadata,
         Changed(Metadata(""), {{"<ov:Orvex ", "<ov:Orvex xsi:type=\"xsd:string\"" + xsd + " "}}),
         2,
         {"the element <ov:Orvex> has xsi:type=\"xsd:string\""}},
    };
    for (const RefusedCase& c : refused) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
    // The element's own type, and a schema type derived from it, are read.
    const std::string typed =
        Changed(Metadata("<ov:Length xsi:type=\"xsd:unsignedShort\">5</ov:Length>"),
                {{"<ov:Orvex ", "<ov:Orvex" + xsd + " "},
                 {kDisplayName, "<ov:DisplayName><ov:Content xsi:type=\"xsd:string\">d</ov:Content></ov:DisplayName>"},
                 {names, "<ov:FieldName xsi:type=\"xsd:NCName\">f</ov:FieldName><ov:NickName>f</ov:NickName>"}});
    // xsd:unsignedShort narrows the unsigned types and xsd:NCName is derived from xsd:string, so
    // both are allowed. The text has to equal that of the untyped document, which means that these
    // types are checked and then not written back.
    ExpectReadsAsWithout(kTableMetadata, typed, Metadata("<ov:Length>5</ov:Length>"));
}

// A decimal bound is written as xsd:double writes a number: hexadecimal and
// the other spellings of infinity and not-a-number are refused like "0,5";
// INF, -INF and NaN, and a point without digits on one side, are read.
TEST(ReadFaults, DecimalsTakeTheFormsOfTheSchemaDoubleOnly)
{
    const auto bound = [](const std::string& value) {
        return Metadata("<ov:Constraints><ov:DoubleRange LowValue=\"" + value + "\"/></ov:Constraints>");
    };
    // Most of these are forms that C's strtod takes in whole or in part: it reads 0x10 as 16,
    // accepts inf and nan in any case, and reads the 1 of "1e". The schema's form has to be
    // checked apart from the conversion. The lone point has no digit at all.
    for (const char* value : {"0x10", "0x1p3", "Infinity", "inf", "nan", "-inf", "+Infinity", "1e", "."}) {
        SCOPED_TRACE(value);
        ExpectRefused(kTableMetadata, bound(value), 7,
                      {"the attribute LowValue=\"" + std::string(value) +
                       "\" of the element <ov:DoubleRange> is not a decimal number"});
    }
    // What is written is the number in its shortest form and not the text given: ".5" becomes
    // "0.5", "5." becomes "5", and "-1.5E2" becomes "-150", as that size is written without an
    // exponent.
    for (const auto& [value, written] : std::vector<std::pair<std::string, std::string>>{
             {"INF", "INF"}, {"-INF", "-INF"}, {"NaN", "NaN"}, {".5", "0.5"}, {"5.", "5"}, {"-1.5E2", "-150"}}) {
        SCOPED_TRACE(value);
        const Formatted read = kTableMetadata(bound(value));
        ASSERT_TRUE(read.ok) << read.text;
        EXPECT_NE(std::string::npos, read.text.find("LowValue=\"" + written + "\"")) << read.text;
    }
    // Hexadecimal is refused for whole numbers as well; here only the refusal counts, not its
    // wording.
    const Formatted integral =
        kTableMetadata(Metadata("<ov:Constraints><ov:IntRange HighValue=\"0x10\"/></ov:Constraints>"));
    EXPECT_FALSE(integral.ok) << integral.text;
}

// The sentences of a refused read say what is wrong with the value: a whole
// number too large for its type is outside its range, a value with line
// breaks is quoted on one line, and a value too long to read says so.
TEST(ReadFaults, ValuesAtFaultAreNamedForWhatIsWrongWithThem)
{
    // 4294967296 is one more than the largest 32-bit unsigned number. Both it and -1 are whole
    // numbers in form, so the sentence must speak of the range and not say that they are not
    // numbers. In the last row each line break is quoted as &#xA;, including the one at the end.
    const std::vector<RefusedCase> refused = {
        {"an unsigned number too large",
         &kTableMetadata,
         Changed(Metadata(""),
                 {{"<ov:Field DataType=\"string\">", "<ov:Field DataType=\"string\" Precision=\"4294967296\">"}}),
         4,
         {"the attribute Precision=\"4294967296\" of the element <ov:Field> is outside the range of numbers its type "
          "allows"}},
        {"an unsigned number below zero",
         &kTableMetadata,
         Metadata("<ov:Length>-1</ov:Length>"),
         7,
         {"the text \"-1\" of the element <ov:Length> is outside the range"}},
        {"a text with line breaks",
         &kTableMetadata,
         Metadata("<ov:Length>5\n6\n</ov:Length>"),
         7,
         {"the text \"5&#xA;6&#xA;\" of the element <ov:Length> is not a number"}},
    };
    for (const RefusedCase& c : refused) {
        SCOPED_TRACE(c.what);
        ExpectRefused(*c.format, c.given, c.line, c.says);
    }
    // Here the break is in the middle of the value. The message must not contain a raw one, so
    // that it can be shown on a single line.
    const Formatted read = kTableMetadata(Metadata("<ov:Length>5\n6</ov:Length>"));
    EXPECT_EQ(std::string::npos, read.text.find('\n')) << read.text;
}
