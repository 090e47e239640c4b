// The module's data sources, operators, rights, relations, tab sheets,
// statistics and actions: what reads, how it is written back, what is
// refused, and the selector codes the module document object relies on.

#include <gtest/gtest.h>

#include "ModulePartsH.h"
#include "tests/schema/BindingCases.h"

using loomer::testing::BadCase;
using loomer::testing::CaseName;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectRoundTrip;
using loomer::testing::RootDocument;
using loomer::testing::Unindented;
using loomer::testing::WriteCase;

namespace {

using Root = ModuleParts::_ov__Orvex;

// The root holds one list for each part, so a case can give just the part it is about, or several
// side by side.
const loomer::testing::Binding<Root> kParts{ModuleParts::soap_read__ov__Orvex, ModuleParts::soap_write__ov__Orvex};

// The smallest resolver that the sources here accept. Many source kinds refuse to read without
// one, so cases about something else include it to get past that check.
const std::string kResolver = "<ov:Resolver><ov:RegResolver>r</ov:RegResolver></ov:Resolver>";

// `inner` is the markup of the source kind. An empty string gives a source with no kind, which is
// valid, while two kinds in one source are refused.
std::string Source(const std::string& inner)
{
    return "<ov:Source>" + inner + "</ov:Source>";
}

// Takes one operator set as markup. A second set inside the same element fails the read, so a test
// that needs two sets calls this twice and joins the results.
std::string Operators(const std::string& inner)
{
    return "<ov:Operators>" + inner + "</ov:Operators>";
}

// Nests a standard set inside ov:Operators. `inner` has to contain an ov:Right, because a standard
// set without one fails with SOAP_OCCURS; its place among the operators does not matter when
// reading.
std::string Standard(const std::string& inner)
{
    return Operators("<ov:StandardOperators>" + inner + "</ov:StandardOperators>");
}

// A message record with all five forms: the text and OA ones given, the
// others with their required parts empty.
std::string DingTalk(const std::string& text, const std::string& oa)
{
    // The order is text, link, image, file, OA, the same order in which the writer puts them out.
    // The three fixed forms are there because a message that lacks a form element is refused, even
    // when the case is only about the text or the OA form.
    return "<ov:DingTalkAction><ov:Message>" + text +
           "<ov:LinkMessage><ov:ShortAppName/><ov:MessageUrl/><ov:Image/><ov:Title/><ov:Text/></ov:LinkMessage>"
           "<ov:ImageMessage><ov:ShortAppName/><ov:Image Position=\"Xml\"/></ov:ImageMessage>"
           "<ov:FileMessage><ov:ShortAppName/><ov:File/></ov:FileMessage>" +
           oa + "</ov:Message></ov:DingTalkAction>";
}

// Neither element carries attributes, so the NeedParse="false" and SQLInject="true" expected in
// the output come from the defaults.
const std::string kText =
    "<ov:TextMessage><ov:ShortAppName>app</ov:ShortAppName><ov:Text>hi</ov:Text></ov:TextMessage>";

// An OA message whose body holds `forms` key-value forms.
std::string OAMessage(int forms)
{
    // With `forms` 0 the body stays empty, which still reads. Six forms are the most the body
    // takes, and seven fail with SOAP_OCCURS, so the cases use 0, 6 and 7.
    std::string body;
    for (int i = 0; i < forms; ++i)
        body += "<ov:Form><ov:Key/><ov:Value/></ov:Form>";
    return "<ov:OAMessage><ov:ShortAppName/><ov:MessageUrl/><ov:Head><ov:BgColor/></ov:Head><ov:Body>" + body +
           "</ov:Body></ov:OAMessage>";
}

// One fixture serves four instantiations: sources, operators, actions and link displays. A new
// group needs its own prefix, because GoogleTest tells instantiations of the same suite apart by
// it.
class ModuleWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ModuleWrite, WritesBackWhatItRead)
{
    // The case inputs are bare parts with no root element around them, and the expected texts are
    // fragments without indentation. Write new cases in the same form.
    ExpectRoundTrip(kParts, GetParam());
}

// A derived source writes its own attributes before those of its base. Child elements are
// regrouped by member: a ChildTable given before the Resolver is written after it, and OtoOTable
// comes before OtoMTable. Enumerations given by code come back by name, so UpdateMode "2" becomes
// "Merge" and NullValueProcess "1" becomes "ThrowException". Defaults appear even when the input
// lacks them, such as PageSize="15" on the file list source, Type="DetailValue" on a relation, and
// OpenValue="1" with CloseValue="0" on a switch value.
INSTANTIATE_TEST_SUITE_P(
    Sources, ModuleWrite,
    ::testing::Values(
        WriteCase{"single-table source: own attributes before the base's",
                  Source("<ov:SingleDbStatSource Context=\"demo___main\" PageSize=\"20\" SortQuery=\"1\">" + kResolver +
                         "<ov:Stat CalcMode=\"PerPage\"><ov:StatField NickName=\"amount\" Method=\"SUM\"/></ov:Stat>"
                         "</ov:SingleDbStatSource>"),
                  "<ov:SingleDbStatSource PageSize=\"20\" SortQuery=\"true\" Context=\"demo___main\"><ov:Resolver>"
                  "<ov:RegResolver>r</ov:RegResolver></ov:Resolver><ov:Stat CalcMode=\"PerPage\">"},
        WriteCase{"the SQL list source keeps its tag",
                  Source("<ov:SqlListSource PageSize=\"5\">" + kResolver + "</ov:SqlListSource>"),
                  "<ov:Source><ov:SqlListSource PageSize=\"5\"><ov:Resolver>"},
        WriteCase{"a foreign element in the source is kept as it came",
                  Source("<x:Future xmlns:x=\"urn:other\" k=\"v\"><x:In>t</x:In></x:Future>"),
                  "<ov:Source><x:Future xmlns:x=\"urn:other\" k=\"v\"><x:In>t</x:In></x:Future></ov:Source>"},
        // XML does not tell the empty form from a start and end tag with
        // nothing between them: both read as no kind, written in the empty
        // form.
        WriteCase{"no kind", Source(""), "<ov:Source/>"},
        WriteCase{"static source kept with its markup", Source("<ov:StaticSource><a b=\"1\">x</a></ov:StaticSource>"),
                  "<ov:StaticSource><a b=\"1\">x</a></ov:StaticSource>"},
        WriteCase{
            "master-detail source: attribute order and a full child table",
            Source("<ov:MasterDetailDbStatSource UseMetaData=\"true\" OrderBy=\"id\" SortQuery=\"false\" "
                   "PageSize=\"10\" Context=\"c\" SupportData=\"true\" DisablePage=\"None\"><ov:MasterResolver>"
                   "<ov:RegResolver>m</ov:RegResolver></ov:MasterResolver><ov:Detail UpdateMode=\"2\">" +
                   kResolver +
                   "<ov:Relation Type=\"MasterRelation\" Name=\"r\" Top=\"3\"><ov:MasterFields>id</ov:MasterFields>"
                   "<ov:DetailFields>order_id</ov:DetailFields><ov:ManyToMany TableName=\"link\" "
                   "MasterField=\"a\" DetailField=\"b\"/></ov:Relation></ov:Detail></ov:MasterDetailDbStatSource>"),
            "<ov:MasterDetailDbStatSource DisablePage=\"None\" SupportData=\"true\" Context=\"c\" PageSize=\"10\" "
            "SortQuery=\"false\" OrderBy=\"id\" UseMetaData=\"true\"><ov:MasterResolver><ov:RegResolver>m"
            "</ov:RegResolver></ov:MasterResolver><ov:Detail UpdateMode=\"Merge\"><ov:Resolver><ov:RegResolver>r"
            "</ov:RegResolver></ov:Resolver><ov:Relation Name=\"r\" Type=\"MasterRelation\" Top=\"3\">"
            "<ov:MasterFields>id</ov:MasterFields><ov:DetailFields>order_id</ov:DetailFields><ov:ManyToMany "
            "TableName=\"link\" MasterField=\"a\" DetailField=\"b\"></ov:ManyToMany></ov:Relation></ov:Detail>"},
        WriteCase{"several detail tables after the base's members",
                  Source("<ov:MasterMultiDetailDbStatSource PageSize=\"1\" Context=\"c\"><ov:ChildTable>" + kResolver +
                         "<ov:Relation><ov:MasterFields/><ov:DetailFields/></ov:Relation></ov:ChildTable>" + kResolver +
                         "<ov:ChildTable>" + kResolver +
                         "<ov:Relation><ov:MasterFields/><ov:DetailFields/></ov:Relation></ov:ChildTable>"
                         "</ov:MasterMultiDetailDbStatSource>"),
                  "<ov:MasterMultiDetailDbStatSource PageSize=\"1\" Context=\"c\"><ov:Resolver><ov:RegResolver>r"
                  "</ov:RegResolver></ov:Resolver><ov:ChildTable><ov:Resolver><ov:RegResolver>r</ov:RegResolver>"
                  "</ov:Resolver><ov:Relation Type=\"DetailValue\"><ov:MasterFields/><ov:DetailFields/></ov:Relation>"
                  "</ov:ChildTable><ov:ChildTable>"},
        WriteCase{"joined tables under their own tags",
                  Source("<ov:MultipleMixDbDetailSource FillDetailData=\"1\"><ov:MainResolver><ov:RegResolver>m"
                         "</ov:RegResolver></ov:MainResolver><ov:OtoMTable>" +
                         kResolver +
                         "<ov:Relation><ov:MasterFields/><ov:DetailFields/></ov:Relation></ov:OtoMTable><ov:OtoOTable "
                         "NoRecordHandler=\"EmptyRecord\">" +
                         kResolver +
                         "<ov:Relation><ov:MasterFields/><ov:DetailFields/></ov:Relation></ov:OtoOTable>"
                         "</ov:MultipleMixDbDetailSource>"),
                  "</ov:MainResolver><ov:OtoOTable NoRecordHandler=\"EmptyRecord\"><ov:Resolver>"},
        WriteCase{"a file list source with its default page size and parameter names kept as written",
                  Source("<ov:KnBDOListSource FileName=\"f\"><ov:SearchParameters><ov:Parameter NickName=\"n\">"
                         "<ov:ParamName>a<b/></ov:ParamName><ov:ParamName/></ov:Parameter></ov:SearchParameters>"
                         "</ov:KnBDOListSource>"),
                  "<ov:KnBDOListSource FileName=\"f\" PageSize=\"15\"><ov:SearchParameters><ov:Parameter "
                  "NickName=\"n\"><ov:ParamName>a<b/></ov:ParamName><ov:ParamName></ov:ParamName></ov:Parameter>"},
        WriteCase{
            "a switch value never set writes its defaults",
            Source("<ov:SwitchFieldSource>" + kResolver + "<ov:SwitchValue NickName=\"\"/></ov:SwitchFieldSource>"),
            "<ov:SwitchValue NickName=\"\" OpenValue=\"1\" CloseValue=\"0\"></ov:SwitchValue>"},
        WriteCase{
            "a composite source nests another",
            Source(
                "<ov:CompositeSource><ov:Item><ov:Condition "
                "SearchType=\"True\"/><ov:CompositeSource><ov:Item><ov:Condition SearchType=\"True\"/>"
                "<ov:EmptySource/></ov:Item></ov:CompositeSource></ov:Item><ov:Item><ov:Condition SearchType=\"True\"/>"
                "<ov:SqlStatSource>" +
                kResolver + "</ov:SqlStatSource></ov:Item></ov:CompositeSource>"),
            "<ov:CompositeSource><ov:Item><ov:Condition"},
        WriteCase{"an empty switch value by its code",
                  Source("<ov:SwitchFieldSource>" + kResolver +
                         "<ov:SwitchValue NickName=\"s\" NullValueProcess=\"1\"/></ov:SwitchFieldSource>"),
                  "NullValueProcess=\"ThrowException\""},
        WriteCase{"a code-table source pads with one character",
                  "<ov:StdCodeTableSource AutoPinyin=\"1\" TableName=\"t\"><ov:AutoKeyCreator PaddingChar=\"0\" "
                  "Length=\"6\"/></ov:StdCodeTableSource>",
                  "<ov:StdCodeTableSource TableName=\"t\" AutoPinyin=\"true\"><ov:AutoKeyCreator Length=\"6\" "
                  "PaddingChar=\"0\"></ov:AutoKeyCreator></ov:StdCodeTableSource>"},
        WriteCase{
            "tab sheets one by one, in document order",
            Source("<ov:DbListSource>" + kResolver +
                   "<ov:TabSheets><ov:TabSheet Id=\"a\"><ov:Caption><ov:Content>A</ov:Content></ov:Caption>"
                   "</ov:TabSheet><ov:TabSheet Id=\"b\"><ov:Caption/></ov:TabSheet><ov:TabSheet Id=\"c\">"
                   "<ov:Caption/><ov:Condition>x=1</ov:Condition></ov:TabSheet></ov:TabSheets></ov:DbListSource>"),
            "<ov:TabSheet Id=\"a\"><ov:Caption><ov:Content>A</ov:Content></ov:Caption></ov:TabSheet>"
            "<ov:TabSheet Id=\"b\"><ov:Caption/></ov:TabSheet><ov:TabSheet Id=\"c\"><ov:Caption/>"
            "<ov:Condition NeedParse=\"false\" SQLInject=\"true\">x=1</ov:Condition></ov:TabSheet>"},
        WriteCase{"tab sheets in the empty form",
                  Source("<ov:DbListSource>" + kResolver + "<ov:TabSheets/></ov:DbListSource>"),
                  "</ov:Resolver><ov:TabSheets/></ov:DbListSource>"}),
    CaseName());

// In a standard set the right is a member of its own and is written first, while the operators
// follow in document order. Only the first ov:Right fills that member; a second one joins the
// operators as open content, as does an unknown operator. Unknown attributes get no such
// treatment: other="ignored" does not appear in the output. An empty attribute such as Source=""
// is still written. Position "1" comes back as "Global", and a dialog size that was not given as
// "-1".
INSTANTIATE_TEST_SUITE_P(
    Operators, ModuleWrite,
    ::testing::Values(
        WriteCase{"an operator read without a dialog size writes -1",
                  Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:InsertOperator IconClass=\"i\"/>"
                           "<ov:Operator Id=\"x\"><ov:Caption/></ov:Operator>"),
                  "<ov:InsertOperator DialogWidth=\"-1\" DialogHeight=\"-1\" "
                  "IconClass=\"i\"></ov:InsertOperator><ov:Operator Id=\"x\" "
                  "DialogWidth=\"-1\" DialogHeight=\"-1\"><ov:Caption/></ov:Operator>"},
        WriteCase{
            "operators before the right are written after it",
            Standard("<ov:DeleteOperator UseAjax=\"1\"/><ov:Right><ov:SimpleListOperateRight "
                     "Operators=\"All\"/></ov:Right>"),
            "<ov:StandardOperators><ov:Right><ov:SimpleListOperateRight Operators=\"All\"></ov:SimpleListOperateRight>"
            "</ov:Right><ov:DeleteOperator UseAjax=\"true\"></ov:DeleteOperator></ov:StandardOperators>"},
        WriteCase{"a second right and an unknown operator become open content",
                  Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:Right><ov:RegOperateRight>n"
                           "</ov:RegOperateRight></ov:Right><ov:Future a=\"1\"/>"),
                  "<ov:Right><ov:EmptyOperateRight></ov:EmptyOperateRight></ov:Right><ov:Right><ov:RegOperateRight>n"
                  "</ov:RegOperateRight></ov:Right><ov:Future a=\"1\"/></ov:StandardOperators>"},
        WriteCase{
            "Kn operator parameters follow each other with no element around them",
            Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:KnOperator Position=\"1\"><ov:Caption/>"
                     "<ov:KnContent Style=\"s\" FileName=\"f\"><ov:Parameter Name=\"a\">1</ov:Parameter>"
                     "<ov:Parameter Name=\"b\">2</ov:Parameter><ov:Parameter Name=\"c\"/></ov:KnContent>"
                     "</ov:KnOperator>"),
            "<ov:KnOperator Position=\"Global\" DialogWidth=\"-1\" DialogHeight=\"-1\"><ov:Caption/><ov:KnContent "
            "Style=\"s\" FileName=\"f\"><ov:Parameter Name=\"a\">1</ov:Parameter><ov:Parameter Name=\"b\">2"
            "</ov:Parameter><ov:Parameter Name=\"c\"/></ov:KnContent></ov:KnOperator>"},
        WriteCase{
            "a report without write mode and parameters writes neither; the volume report always has "
            "its write mode",
            Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:KnReportOperator><ov:Caption/>"
                     "<ov:ReportContent FileName=\"r\"/></ov:KnReportOperator><ov:KnVolumeReportOperator>"
                     "<ov:Caption/><ov:ReportContent KnVolumeName=\"v\" FileName=\"r\"><ov:WriteMode/>"
                     "<ov:Parameters><ov:Parameter Name=\"p\" Enable=\"true\">7</ov:Parameter></ov:Parameters>"
                     "</ov:ReportContent></ov:KnVolumeReportOperator>"),
            "<ov:ReportContent FileName=\"r\"></ov:ReportContent></ov:KnReportOperator><ov:KnVolumeReportOperator "
            "DialogWidth=\"-1\" DialogHeight=\"-1\"><ov:Caption/><ov:ReportContent KnVolumeName=\"v\" "
            "FileName=\"r\"><ov:WriteMode></ov:WriteMode><ov:Parameters><ov:Parameter Name=\"p\" Enable=\"true\">7"
            "</ov:Parameter></ov:Parameters></ov:ReportContent></ov:KnVolumeReportOperator>"},
        WriteCase{"a field right keeps its items in document order",
                  Operators("<ov:StandardOperators><ov:Right><ov:FieldOperateRight FieldName=\"state\"><ov:Empty>"
                            "Insert,x</ov:Empty><ov:Item Value=\"0\" ContainsNull=\"1\">Update Delete </ov:Item>"
                            "<ov:Item Value=\"1\">Delete </ov:Item></ov:FieldOperateRight></ov:Right>"
                            "</ov:StandardOperators>"),
                  "<ov:FieldOperateRight FieldName=\"state\"><ov:Empty>Insert,x</ov:Empty><ov:Item Value=\"0\" "
                  "ContainsNull=\"true\">Update Delete </ov:Item><ov:Item Value=\"1\">Delete </ov:Item>"},
        WriteCase{
            "tree items write Position before Button",
            Operators("<ov:SimpleTreeDetailOperators IsDialog=\"0\" LayerFieldName=\"l\"><ov:Item Button=\"Insert\" "
                      "Position=\"After\"><ov:InsertChildTreeNodeOperator/></ov:Item><ov:Item/>"
                      "</ov:SimpleTreeDetailOperators>"),
            "<ov:SimpleTreeDetailOperators LayerFieldName=\"l\" IsDialog=\"false\"><ov:Item Position=\"After\" "
            "Button=\"Insert\"><ov:InsertChildTreeNodeOperator DialogWidth=\"-1\" DialogHeight=\"-1\">"
            "</ov:InsertChildTreeNodeOperator>"
            "</ov:Item><ov:Item/>"},
        WriteCase{"list sets write their own attributes, then Operators",
                  Operators("<ov:SimpleDetailListOperators Operators=\"All\" Source=\"\"/>"),
                  "<ov:SimpleDetailListOperators Source=\"\" DialogWidth=\"-1\" DialogHeight=\"-1\" "
                  "Operators=\"All\"></ov:SimpleDetailListOperators>"},
        WriteCase{"workflow detail operators: their own attributes first",
                  Operators("<ov:SimpleWorkflowDetailOperators WorkflowName=\"w\" WfPrefix=\"p\" IconClass=\"i\" "
                            "FilePropertyName=\"f\" other=\"ignored\"/>"),
                  "<ov:SimpleWorkflowDetailOperators FilePropertyName=\"f\" WfPrefix=\"p\" WorkflowName=\"w\" "
                  "IconClass=\"i\"></ov:SimpleWorkflowDetailOperators>"},
        WriteCase{"no operators", Operators("<ov:EmptyOperators/>"),
                  "<ov:Operators><ov:EmptyOperators></ov:EmptyOperators></ov:Operators>"},
        WriteCase{"an unknown operator set is kept", Operators("<ov:FutureOperators k=\"v\"/>"),
                  "<ov:Operators><ov:FutureOperators k=\"v\"/></ov:Operators>"}),
    CaseName());

// Actions keep their document order across kinds, and an unknown one keeps its place between them.
// A stored-procedure parameter without Kind and Type is written with Kind="Output" and
// Type="binary", as "y" shows, while "x" keeps "Input" and "int". The two OA cases cover both ends
// of the allowed range, no form and six forms.
INSTANTIATE_TEST_SUITE_P(
    Actions, ModuleWrite,
    ::testing::Values(
        WriteCase{"actions of every kind, in document order",
                  "<ov:UpdatedActions><ov:SqlAction>update t</ov:SqlAction><ov:RegUpdatedAction>a"
                  "</ov:RegUpdatedAction><ov:Future/><ov:StoredProc Name=\"p\"><ov:Param Name=\"x\" Kind=\"Input\" "
                  "Type=\"int\"><ov:Value>1</ov:Value></ov:Param><ov:Param Name=\"y\"><ov:Value/></ov:Param>"
                  "<ov:Param Name=\"z\"><ov:Value/></ov:Param></ov:StoredProc></ov:UpdatedActions>",
                  "<ov:UpdatedActions><ov:SqlAction NeedParse=\"false\" SQLInject=\"true\">update t</ov:SqlAction>"
                  "<ov:RegUpdatedAction>a</ov:RegUpdatedAction><ov:Future/><ov:StoredProc Name=\"p\"><ov:Param "
                  "Kind=\"Input\" Name=\"x\" Type=\"int\"><ov:Value NeedParse=\"false\" SQLInject=\"true\">1"
                  "</ov:Value></ov:Param><ov:Param Kind=\"Output\" Name=\"y\" Type=\"binary\">"},
        WriteCase{"a DingTalk message in its five forms",
                  "<ov:UpdatedActions>" + DingTalk(kText, OAMessage(0)) + "</ov:UpdatedActions>",
                  "<ov:DingTalkAction><ov:Message><ov:TextMessage><ov:ShortAppName NeedParse=\"false\" "
                  "SQLInject=\"true\">app</ov:ShortAppName><ov:Text NeedParse=\"false\" SQLInject=\"true\">hi"
                  "</ov:Text></ov:TextMessage><ov:LinkMessage><ov:ShortAppName NeedParse=\"false\" "
                  "SQLInject=\"true\"/>"},
        WriteCase{"an OA message of six forms",
                  "<ov:UpdatedActions>" + DingTalk(kText, OAMessage(6)) + "</ov:UpdatedActions>",
                  "<ov:Form><ov:Key NeedParse=\"false\" SQLInject=\"true\"/>"},
        WriteCase{"a DingTalk action in the empty form", "<ov:UpdatedActions><ov:DingTalkAction/></ov:UpdatedActions>",
                  "<ov:UpdatedActions><ov:DingTalkAction/></ov:UpdatedActions>"}),
    CaseName());

// The first display element takes the single display place. The second NormalDisplay therefore
// cannot be read as the display and ends up among the decorations, with its Align attribute
// untouched.
INSTANTIATE_TEST_SUITE_P(
    LinkDisplays, ModuleWrite,
    ::testing::Values(
        WriteCase{"a display with two decorations, in order",
                  "<ov:LinkDisplay><ov:StaticDisplay/><ov:HrefDisplay>u</ov:HrefDisplay><ov:FormatDisplay>f"
                  "</ov:FormatDisplay></ov:LinkDisplay>",
                  "<ov:LinkDisplay><ov:StaticDisplay"},
        WriteCase{"a second display element becomes a decoration kept as it came",
                  "<ov:LinkDisplay><ov:NormalDisplay/><ov:NormalDisplay Align=\"x\"/></ov:LinkDisplay>",
                  "<ov:NormalDisplay Align=\"x\"/></ov:LinkDisplay>"}),
    CaseName());

// Unlike the search tests, these cases also name the error code, so a read that fails for a
// different reason does not pass. A case that gives no code uses the default of BadCase.
class ModuleReject : public ::testing::TestWithParam<BadCase> {};

TEST_P(ModuleReject, FailsTheRead)
{
    // The part is wrapped in a root here, so that the failure comes from the part and not from a
    // missing root element.
    ExpectReadFails(kParts, RootDocument(GetParam().in), GetParam().code);
}

// The codes follow the kind of mistake. SOAP_OCCURS means a required element is missing or one
// occurs too often, and SOAP_TAG_MISMATCH that an element stands where it is not expected.
// SOAP_TYPE is a value that does not parse, SOAP_REQUIRED a missing attribute, SOAP_LENGTH a text
// of the wrong length. Several cases sit one step past an accepted one: PaddingChar "00" against
// "0", Position "2" against "1", seven forms against six. Open content takes only unknown names,
// so a known source with a bad PageSize is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleReject,
    ::testing::Values(
        BadCase{"a source without its resolver", Source("<ov:SingleDbStatSource/>"), SOAP_OCCURS},
        BadCase{"two sources in one", Source("<ov:EmptySource/><ov:EmptySource/>"), SOAP_TAG_MISMATCH},
        BadCase{"a named source malformed inside is not open content",
                Source("<ov:SingleDbStatSource PageSize=\"x\">" + kResolver + "</ov:SingleDbStatSource>"), SOAP_TYPE},
        BadCase{"a child a source does not expect",
                Source("<ov:SingleDbTreeSource>" + kResolver + "<ov:Stray/></ov:SingleDbTreeSource>"),
                SOAP_TAG_MISMATCH},
        BadCase{"a detail list without child tables",
                Source("<ov:DbDetailListSource>" + kResolver + "</ov:DbDetailListSource>"), SOAP_OCCURS},
        BadCase{"ov:ChildTable where the joined source takes ov:OtoMTable",
                Source("<ov:MultipleMixDbDetailSource><ov:MainResolver/><ov:ChildTable>" + kResolver +
                       "<ov:Relation><ov:MasterFields/><ov:DetailFields/></ov:Relation></ov:ChildTable>"
                       "</ov:MultipleMixDbDetailSource>"),
                SOAP_TAG_MISMATCH},
        BadCase{
            "a padding of two characters",
            "<ov:StdCodeTableSource TableName=\"t\"><ov:AutoKeyCreator PaddingChar=\"00\"/></ov:StdCodeTableSource>",
            SOAP_LENGTH},
        BadCase{"a statement text inside ov:Sql", Source("<ov:SqlSource><ov:Sql TableName=\"t\">select 1</ov:Sql>"
                                                         "</ov:SqlSource>")},
        BadCase{"statistics without fields",
                Source("<ov:SingleDbStatSource>" + kResolver + "<ov:Stat/></ov:SingleDbStatSource>"), SOAP_OCCURS},
        BadCase{"a code tab sheet after the tab sheets",
                Source("<ov:DbListSource>" + kResolver +
                       "<ov:TabSheets><ov:TabSheet Id=\"a\"><ov:Caption/></ov:TabSheet><ov:CodeTabSheet "
                       "CodeRegName=\"c\" NickName=\"n\"/></ov:TabSheets></ov:DbListSource>"),
                SOAP_TAG_MISMATCH},
        BadCase{"a relation without field lists",
                Source("<ov:MasterDetailDbSource><ov:MasterResolver/><ov:Detail>" + kResolver +
                       "<ov:Relation/></ov:Detail></ov:MasterDetailDbSource>"),
                SOAP_OCCURS},
        BadCase{"Position 2",
                Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:Operator Position=\"2\">"
                         "<ov:Caption/></ov:Operator>"),
                SOAP_TYPE},
        BadCase{"an operator without caption", Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:Operator/>"),
                SOAP_OCCURS},
        BadCase{"a standard set without right", Standard("<ov:InsertOperator/>"), SOAP_OCCURS},
        BadCase{"text in an empty right",
                Standard("<ov:Right><ov:EmptyOperateRight>x</ov:EmptyOperateRight></ov:Right>"), SOAP_TYPE},
        BadCase{"a field right without items", Standard("<ov:Right><ov:FieldOperateRight FieldName=\"f\"/></ov:Right>"),
                SOAP_OCCURS},
        BadCase{"a volume report without write mode",
                Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:KnVolumeReportOperator><ov:Caption/>"
                         "<ov:ReportContent KnVolumeName=\"v\" FileName=\"r\"/></ov:KnVolumeReportOperator>"),
                SOAP_OCCURS},
        BadCase{
            "another element among Kn parameters",
            Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:KnOperator><ov:Caption/><ov:KnContent "
                     "Style=\"s\" FileName=\"f\"><ov:Parameter Name=\"a\"/><ov:Other/></ov:KnContent></ov:KnOperator>"),
            SOAP_TAG_MISMATCH},
        BadCase{"two operator sets", Operators("<ov:EmptyOperators/><ov:EmptyOperators/>"), SOAP_TAG_MISMATCH},
        BadCase{"a stored-procedure parameter without name",
                "<ov:UpdatedActions><ov:StoredProc Name=\"p\"><ov:Param><ov:Value/></ov:Param></ov:StoredProc>"
                "</ov:UpdatedActions>",
                SOAP_REQUIRED},
        BadCase{"a DingTalk action with content but no message",
                "<ov:UpdatedActions><ov:DingTalkAction><ov:Other/></ov:DingTalkAction></ov:UpdatedActions>"},
        BadCase{"a message record missing a form",
                "<ov:UpdatedActions><ov:DingTalkAction><ov:Message/></ov:DingTalkAction></ov:UpdatedActions>",
                SOAP_OCCURS},
        BadCase{"seven forms in an OA message body",
                "<ov:UpdatedActions>" + DingTalk(kText, OAMessage(7)) + "</ov:UpdatedActions>", SOAP_OCCURS},
        BadCase{"a link display with decorations only",
                "<ov:LinkDisplay><ov:HrefDisplay>u</ov:HrefDisplay></ov:LinkDisplay>", SOAP_OCCURS}),
    CaseName());

// The codes the module document object reads and sets.

Root ReadRoot(loomer::schema::SoapContext& ctx, const std::string& body)
{
    Root root;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a Root. After a failed read the caller goes on with whatever was
    // filled in, so it should check sizes before it indexes.
    EXPECT_EQ(SOAP_OK, loomer::testing::Read(kParts, ctx.get(), RootDocument(body), root))
        << loomer::schema::ErrorText(ctx);
    // The lists hold pointers, so returning the root copies or moves the pointers and not the
    // objects. Those belong to the caller's `ctx`, which has to outlive the returned root.
    return root;
}

TEST(ModuleSelectors, SourceKindsReadAsTheirCodes)
{
    struct Row {
        const char* element;
        int code;
    };
    // All of these kinds read with nothing but a resolver inside, which lets one loop build every
    // document. The numbers are written out so that a renumbering in the schema shows up here.
    const Row rows[] = {{"DbListSource", 11},      {"SqlListSource", 33},      {"DbStatListSource", 23},
                        {"SqlStatListSource", 34}, {"SingleDbStatSource", 24}, {"SingleDbTreeSource", 26},
                        {"SqlStatSource", 38}};
    for (const Row& row : rows) {
        // A new context for each row keeps the error state and the objects of one read away from
        // the next.
        loomer::schema::SoapContext ctx;
        const std::string tag = std::string("ov:") + row.element;
        const Root root = ReadRoot(ctx, Source("<" + tag + ">" + kResolver + "</" + tag + ">"));
        // A wrong size ends the whole test, since the next line indexes the list. A wrong code
        // only marks its row as failed and the loop goes on.
        ASSERT_EQ(1u, root.Source.size()) << row.element;
        EXPECT_EQ(row.code, root.Source[0]->__union_SourceType) << row.element;
    }
}

TEST(ModuleSelectors, SqlStatSourceHasItsOwnClassInACompositeItem)
{
    loomer::schema::SoapContext ctx;
    // Two ov:Source elements are joined under one root. The first is a SqlStatSource directly in a
    // source; the second is a composite with one item that holds a SqlStatSource and one item that
    // holds a condition alone.
    const Root root =
        ReadRoot(ctx, Source("<ov:SqlStatSource PageSize=\"3\">" + kResolver + "</ov:SqlStatSource>") +
                          Source("<ov:CompositeSource><ov:Item><ov:Condition SearchType=\"True\"/><ov:SqlStatSource>" +
                                 kResolver +
                                 "</ov:SqlStatSource></ov:Item><ov:Item><ov:Condition SearchType=\"True\"/>"
                                 "</ov:Item></ov:CompositeSource>"));
    ASSERT_EQ(2u, root.Source.size());
    // The type is spelled out instead of `auto` so that the compiler checks it: if the union
    // member in the source had an unrelated class, this line would not compile.
    ModuleParts::_ov__SourceType_SqlStatSource* view = root.Source[0]->union_SourceType.SqlStatSource;
    ASSERT_NE(nullptr, view);
    // PageSize is held by pointer, the way gSOAP keeps an optional attribute, so the value has to
    // be dereferenced. The 3 comes from PageSize="3" in the first source.
    EXPECT_EQ(3u, *view->PageSize);
    const auto& items = root.Source[1]->union_SourceType.CompositeSource->Item;
    ASSERT_EQ(2u, items.size());
    // The item uses the same code for this kind as the source itself, 38 in the table of the test
    // above, although the two unions are separate.
    EXPECT_EQ(38, items[0].__union_CompositeSource_Item);
    EXPECT_NE(nullptr, items[0].union_CompositeSource_Item.SqlStatSource);
    // An item with a condition but no source has selector 0. Tab sheets and DingTalk actions use
    // -1 for the same situation, so code that looks for an empty choice has to know which union it
    // has.
    EXPECT_EQ(0, items[1].__union_CompositeSource_Item);
}

TEST(ModuleSelectors, OperatorsAndSetsReadAsTheirCodes)
{
    loomer::schema::SoapContext ctx;
    // The standard set and the empty set are siblings under the root, so they become entries 0 and
    // 1 of the Operators list.
    const Root root = ReadRoot(
        ctx, Standard("<ov:Right><ov:EmptyOperateRight/></ov:Right><ov:InsertOperator/><ov:UpdateOperator/>"
                      "<ov:DeleteOperator/><ov:Unknown/><ov:KnVolumeOperator><ov:Caption/><ov:KnContent Style=\"s\" "
                      "KnVolumeName=\"v\" FileName=\"f\"/></ov:KnVolumeOperator>") +
                 Operators("<ov:EmptyOperators/>"));
    ASSERT_EQ(2u, root.Operators.size());
    // Code 1 is the standard set and code 4, checked at the end, the empty one. The selector comes
    // first because the next line takes the pointer that belongs to it.
    EXPECT_EQ(1, root.Operators[0]->__union_OperateRightConfig);
    const ModuleParts::_ov__StandardOperators* set = root.Operators[0]->union_OperateRightConfig.StandardOperators;
    EXPECT_EQ(2, set->Right->__union_OperateRightType);
    // The codes follow the input order: insert, update and delete have 2, 3 and 4, the unknown
    // element kept as open content has 9, and the volume operator has 13.
    const int expected[] = {2, 3, 4, 9, 13};
    // The operators are a plain array with a separate count, so the size must be right before the
    // loop indexes it. The right is not counted, which is why six child elements give 5.
    ASSERT_EQ(5, set->__size_StandardOperators);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], set->__union_StandardOperators[i].__union_Operator) << i;
    // The input gives no dialog width, so "-1" is already in the object after the read and is not
    // added only on writing. Building a std::string from the iterators copies the text character
    // by character, so it compares with a plain literal whatever the member's own character type
    // is.
    EXPECT_EQ("-1", std::string(set->__union_StandardOperators[0].union_Operator.InsertOperator->DialogWidth.begin(),
                                set->__union_StandardOperators[0].union_Operator.InsertOperator->DialogWidth.end()));
    EXPECT_EQ(4, root.Operators[1]->__union_OperateRightConfig);
}

TEST(ModuleSelectors, TabSheetsAndDingTalkStartWithoutAlternative)
{
    loomer::schema::SoapContext ctx;
    // One document covers both choices, each in its empty form, so a single read is enough for the
    // two checks.
    const Root root = ReadRoot(ctx, Source("<ov:DbListSource>" + kResolver + "<ov:TabSheets/></ov:DbListSource>") +
                                        "<ov:UpdatedActions><ov:DingTalkAction/></ov:UpdatedActions>");
    // An element that is present but empty still creates its object, and -1 in the selector
    // records that no alternative was read. Code that handles the selector must allow for it
    // before it touches the union.
    EXPECT_EQ(-1, root.Source[0]->union_SourceType.DbListSource->TabSheets->__union_TabSheets);
    EXPECT_EQ(-1,
              root.UpdatedActions[0]->__union_UpdatedActions[0].union_Action.DingTalkAction->__union_DingTalkAction);
}

// Written from memory: a source whose resolver and relation were never set
// writes empty elements that read back.
TEST(ModuleBuilt, AbsentRequiredMembersAreWrittenEmpty)
{
    loomer::schema::SoapContext ctx;
    struct soap* soap = ctx.get();
    Root root;
    // `root` is a local object and not one made by a soap_new function, so it is set to its
    // defaults and tied to the context explicitly before it is used.
    root.soap_default(soap);
    // Objects made by the soap_new functions belong to the context and are released with it, so
    // nothing here is deleted by hand.
    auto* source = ModuleParts::soap_new_ov__SourceType(soap);
    auto* stat = ModuleParts::soap_new__ov__MasterDetailDbStatSource(soap);
    // The selector and the pointer have to be set together, because the writer picks the union
    // member by the selector. This constant is the one for the master-detail source, matching the
    // pointer on the next line.
    source->__union_SourceType = SOAP_UNION_ModuleParts__ov__union_SourceType_MasterDetailDbStatSource;
    source->union_SourceType.MasterDetailDbStatSource = stat;
    root.Source.push_back(source);
    // The helper returns the text it wrote. The indentation is removed so that the expected string
    // can be given in one run.
    const std::string written = Unindented(loomer::testing::ExpectWritesBack(kParts, soap, root));
    // Required elements appear even though nothing filled them: the resolvers and field lists in
    // the empty form, the relation with its default type. Optional attributes that were never set,
    // such as PageSize, are left out, so the source's start tag is bare.
    EXPECT_NE(std::string::npos,
              written.find("<ov:MasterDetailDbStatSource><ov:MasterResolver/><ov:Detail><ov:Resolver/><ov:Relation "
                           "Type=\"DetailValue\"><ov:MasterFields/><ov:DetailFields/></ov:Relation>"
                           "</ov:Detail></ov:MasterDetailDbStatSource>"))
        << written;
}

// A DingTalk message that holds only a text message is written with the
// other four forms as nil elements, and reads back with those four absent.
TEST(ModuleBuilt, DingTalkMessageWritesAbsentFormsAsNil)
{
    loomer::schema::SoapContext ctx;
    struct soap* soap = ctx.get();
    Root root;
    root.soap_default(soap);
    auto* message = ModuleParts::soap_new__ov__DingTalkAction_Message(soap);
    // This is the only form that is set; the pointers to the other four are left alone. Its two
    // texts stay empty as well, so the result also shows how an empty text is written.
    message->TextMessage = ModuleParts::soap_new__ov__TextMessage(soap);
    auto* action = ModuleParts::soap_new__ov__DingTalkAction(soap);
    // The message is put together from the inside out: message, action, action list, root. At each
    // union the selector and the pointer are set as a pair.
    action->__union_DingTalkAction = SOAP_UNION_ModuleParts__ov__union_DingTalkAction_Message;
    action->union_DingTalkAction.Message = message;
    auto* actions = ModuleParts::soap_new__ov__UpdatedActions(soap);
    // The count has to equal the number of entries allocated on the next line, here 1, because the
    // writer has only this count to tell where the array ends.
    actions->__size_UpdatedActions = 1;
    actions->__union_UpdatedActions = ModuleParts::soap_new___ov__union_UpdatedActions(soap, 1);
    actions->__union_UpdatedActions[0].__union_Action = SOAP_UNION_ModuleParts__ov__union_UpdatedActions_DingTalkAction;
    actions->__union_UpdatedActions[0].union_Action.DingTalkAction = action;
    root.UpdatedActions.push_back(actions);

    const std::string written = Unindented(loomer::testing::ExpectWritesBack(kParts, soap, root));
    // The absent forms cannot simply be left out, since a message that lacks a form element is
    // refused on reading. An element with xsi:nil="true" fills the place and still says that there
    // is no form. The text form has an object, so it is written in full with its default
    // attributes.
    EXPECT_NE(std::string::npos,
              written.find("<ov:Message><ov:TextMessage><ov:ShortAppName NeedParse=\"false\" SQLInject=\"true\"/>"
                           "<ov:Text NeedParse=\"false\" SQLInject=\"true\"/></ov:TextMessage>"
                           "<ov:LinkMessage xsi:nil=\"true\"/><ov:ImageMessage xsi:nil=\"true\"/>"
                           "<ov:FileMessage xsi:nil=\"true\"/><ov:OAMessage xsi:nil=\"true\"/></ov:Message>"))
        << written;
    // The second read gets its own context and root, so the checks below see only what the text
    // carries and nothing of the objects built above.
    loomer::schema::SoapContext again;
    Root reread;
    // `written` is already a complete document with its root, so it goes to the reader without
    // RootDocument around it.
    ASSERT_EQ(SOAP_OK, loomer::testing::Read(kParts, again.get(), written, reread)) << loomer::schema::ErrorText(again);
    ASSERT_EQ(1u, reread.UpdatedActions.size());
    const auto* read = reread.UpdatedActions[0]->__union_UpdatedActions[0].union_Action.DingTalkAction;
    // Both pointers are checked with ASSERT because each line below goes through them; a null one
    // ends the test here.
    ASSERT_TRUE(read && read->union_DingTalkAction.Message);
    // The text form comes back as an object although its texts were empty, which tells an empty
    // form from an absent one.
    EXPECT_TRUE(read->union_DingTalkAction.Message->TextMessage);
    // A nil element reads as a null pointer and not as a form with empty members, so writing the
    // message again would give nil elements once more.
    EXPECT_FALSE(read->union_DingTalkAction.Message->LinkMessage);
    EXPECT_FALSE(read->union_DingTalkAction.Message->ImageMessage);
    EXPECT_FALSE(read->union_DingTalkAction.Message->FileMessage);
    EXPECT_FALSE(read->union_DingTalkAction.Message->OAMessage);
}

} // namespace
