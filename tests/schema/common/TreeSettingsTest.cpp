// Tree settings: the tree kinds, their fields, levels and data rights.

#include <gtest/gtest.h>

#include "TreeSettingsH.h"
#include "schema/SoapContext.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::WriteCase;

namespace {

// The generated reader and writer for this test root, paired so that one helper call can run both.
// The root holds a vector of ov:Tree and a vector of ov:TableTree, so a case may use either
// element, or several trees at once.
const loomer::testing::Binding<TreeSettings::_ov__Orvex> kTrees{TreeSettings::soap_read__ov__Orvex,
                                                                TreeSettings::soap_write__ov__Orvex};

// Wraps a case body in the ov:Orvex root. Case inputs below are therefore fragments that would not
// parse alone, and the wrapping happens in the test bodies, not in the case tables.
std::string Orvex(const std::string& body)
{
    return loomer::testing::Document("ov:Orvex", body);
}

// Puts the body inside one ov:Tree, where the child element decides the tree kind. The body should
// hold one kind: with two RegNameTree elements the read ends in SOAP_TAG_MISMATCH, as a case below
// shows.
std::string InTree(const std::string& body)
{
    return "<ov:Tree>" + body + "</ov:Tree>";
}

// A table scheme with one table, enough to satisfy the tree kinds that need a scheme.
const std::string kScheme = "<ov:TableScheme><ov:DbTableScheme TableName=\"T\"/></ov:TableScheme>";
// The level definition that goes inside a level tree. The name ov:LevelTree occurs at two depths:
// as the tree kind under ov:Tree, and as this element inside that kind or inside ov:Level0Tree.
const std::string kLevels =
    "<ov:LevelTree IdField=\"Code\"><ov:Level>2</ov:Level><ov:Level>4</ov:Level></ov:LevelTree>";

class TreeSettingsWrite : public ::testing::TestWithParam<WriteCase> {};

// Reads the wrapped input and checks the written text against the expected output. The
// expectations are fragments, most without the root, so a case pins down just the part it is
// about.
TEST_P(TreeSettingsWrite, WritesBackWhatItRead)
{
    ExpectWrites(kTrees, Orvex(GetParam().in), GetParam().out);
}

// Inputs often list attributes or children out of order, because the writer follows member order
// and not input order: the level-0 case gives levels before the scheme and expects the scheme
// first. Values come out in one normal form, so SearchType 1 becomes Id, 0 becomes ParentId, and
// RestrictDisplay 0 becomes false, while LeafValue 1 is text and stays 1. The tabs count depth:
// one for the tree, two for its kind, three for the kind's children.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeSettingsWrite,
    ::testing::Values(
        WriteCase{"tree without kind", "<ov:Tree/>", "\t<ov:Tree/>\n"},
        WriteCase{"table tree with three fields in order",
                  "<ov:TableTree NameField=\"Name\" IdField=\"Id\" ParentIdField=\"ParentId\"/>",
                  "<ov:TableTree IdField=\"Id\" ParentIdField=\"ParentId\" NameField=\"Name\"></ov:TableTree>"},
        WriteCase{"table tree with every field",
                  "<ov:TableTree SearchType=\"1\" RootId=\"0\" LayerField=\"L\" LeafField=\"F\" NameField=\"N\" "
                  "ParentIdField=\"P\" IdField=\"I\"/>",
                  "<ov:TableTree IdField=\"I\" ParentIdField=\"P\" NameField=\"N\" LeafField=\"F\" LayerField=\"L\" "
                  "RootId=\"0\" SearchType=\"Id\"></ov:TableTree>"},
        WriteCase{"search type by number zero", "<ov:TableTree SearchType=\"0\"/>",
                  "<ov:TableTree SearchType=\"ParentId\"></ov:TableTree>"},
        WriteCase{
            "normal tree written in member order",
            InTree("<ov:NormalDbTree><ov:DataRight><ov:OwnerDataRight NickName=\"n\"/></ov:DataRight>"
                   "<ov:DbTree IdField=\"I\"/>" +
                   kScheme + "</ov:NormalDbTree>"),
            "<ov:NormalDbTree>\n\t\t\t<ov:TableScheme>\n\t\t\t\t<ov:DbTableScheme TableName=\"T\"></ov:DbTableScheme>"
            "\n\t\t\t</ov:TableScheme>\n\t\t\t<ov:DbTree IdField=\"I\"></ov:DbTree>\n\t\t\t<ov:DataRight>"},
        WriteCase{"normal tree without data right",
                  InTree("<ov:NormalDbTree>" + kScheme + "<ov:DbTree/></ov:NormalDbTree>"),
                  "<ov:DbTree></ov:DbTree>\n\t\t</ov:NormalDbTree>"},
        WriteCase{"level tree", InTree("<ov:LevelTree>" + kScheme + kLevels + "</ov:LevelTree>"),
                  "<ov:LevelTree>\n\t\t\t<ov:TableScheme>"},
        WriteCase{
            "level-0 tree keeps its name", InTree("<ov:Level0Tree>" + kLevels + kScheme + "</ov:Level0Tree>"),
            "<ov:Level0Tree>\n\t\t\t<ov:TableScheme>\n\t\t\t\t<ov:DbTableScheme TableName=\"T\"></ov:DbTableScheme>"
            "\n\t\t\t</ov:TableScheme>\n\t\t\t<ov:LevelTree IdField=\"Code\">\n\t\t\t\t<ov:Level>2</ov:Level>"
            "\n\t\t\t\t<ov:Level>4</ov:Level>\n\t\t\t</ov:LevelTree>\n\t\t</ov:Level0Tree>"},
        WriteCase{
            "resolver tree",
            InTree("<ov:ResolverTree><ov:Resolver><ov:RegResolver>r</ov:RegResolver></ov:Resolver></ov:ResolverTree>"),
            "<ov:ResolverTree>\n\t\t\t<ov:Resolver>\n\t\t\t\t<ov:RegResolver>r</ov:RegResolver>"},
        WriteCase{"registered tree", InTree("<ov:RegNameTree>t</ov:RegNameTree>"),
                  "<ov:RegNameTree>t</ov:RegNameTree>"},
        WriteCase{"unknown tree kept as it came", InTree("<x:T xmlns:x=\"urn:other\"><x:Y/></x:T>"),
                  "<ov:Tree>\n\t\t<x:T xmlns:x=\"urn:other\"><x:Y/></x:T>\n\t</ov:Tree>"},
        WriteCase{
            "simple tree",
            InTree("<ov:PoorDbTree><ov:PoorDbTreeDefine RestrictDisplay=\"0\" LeafValue=\"1\" RootId=\"-1\" "
                   "LeafField=\"Leaf\" NameField=\"N\" ParentIdField=\"P\" IdField=\"I\"/><ov:TableScheme>"
                   "<ov:KnVolumeLoomerDataXml KnVolumeName=\"v\" FileName=\"f\"/></ov:TableScheme></ov:PoorDbTree>"),
            "<ov:PoorDbTreeDefine IdField=\"I\" ParentIdField=\"P\" NameField=\"N\" LeafField=\"Leaf\" RootId=\"-1\" "
            "LeafValue=\"1\" RestrictDisplay=\"false\"></ov:PoorDbTreeDefine>"},
        WriteCase{"simple tree with empty code fields",
                  InTree("<ov:PoorDbTree><ov:TableScheme/><ov:PoorDbTreeDefine IdField=\"\" ParentIdField=\"\" "
                         "NameField=\"\"/></ov:PoorDbTree>"),
                  "<ov:PoorDbTreeDefine IdField=\"\" ParentIdField=\"\" NameField=\"\"></ov:PoorDbTreeDefine>"}));

class TreeSettingsReject : public ::testing::TestWithParam<BadCase> {};

// Compares the exact error code and not just the failure, so a document refused for some other
// reason does not pass.
TEST_P(TreeSettingsReject, FailsTheRead)
{
    ExpectReadFails(kTrees, Orvex(GetParam().in), GetParam().code);
}

// The codes follow the kind of fault. A value that cannot be converted gives SOAP_TYPE, a missing
// attribute SOAP_REQUIRED, a missing element SOAP_OCCURS, and a surplus element SOAP_TAG_MISMATCH.
// Missing and empty differ: PoorDbTreeDefine without IdField is refused here, yet IdField="" is
// accepted in the write cases above.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeSettingsReject,
    ::testing::Values(
        BadCase{"search type outside its table", "<ov:TableTree SearchType=\"2\"/>", SOAP_TYPE},
        BadCase{"search type in another case", "<ov:TableTree SearchType=\"id\"/>", SOAP_TYPE},
        BadCase{"simple tree fields without code",
                InTree("<ov:PoorDbTree><ov:TableScheme/><ov:PoorDbTreeDefine ParentIdField=\"P\" NameField=\"N\"/>"
                       "</ov:PoorDbTree>"),
                SOAP_REQUIRED},
        BadCase{"simple tree fields in the empty form",
                InTree("<ov:PoorDbTree><ov:TableScheme/><ov:PoorDbTreeDefine/></ov:PoorDbTree>"), SOAP_REQUIRED},
        BadCase{"restrict display that is no boolean",
                InTree("<ov:PoorDbTree><ov:TableScheme/><ov:PoorDbTreeDefine IdField=\"I\" ParentIdField=\"P\" "
                       "NameField=\"N\" RestrictDisplay=\"2\"/></ov:PoorDbTree>"),
                SOAP_TYPE},
        BadCase{
            "level that is no unsigned number",
            InTree("<ov:LevelTree>" + kScheme + "<ov:LevelTree><ov:Level>-2</ov:Level></ov:LevelTree></ov:LevelTree>"),
            SOAP_TYPE},
        BadCase{"level tree without levels",
                InTree("<ov:LevelTree>" + kScheme + "<ov:LevelTree IdField=\"I\"/></ov:LevelTree>"), SOAP_OCCURS},
        BadCase{"level tree without level definition", InTree("<ov:LevelTree>" + kScheme + "</ov:LevelTree>"),
                SOAP_OCCURS},
        BadCase{"empty simple tree", InTree("<ov:PoorDbTree/>"), SOAP_OCCURS},
        BadCase{"normal tree without tree fields", InTree("<ov:NormalDbTree>" + kScheme + "</ov:NormalDbTree>"),
                SOAP_OCCURS},
        BadCase{"resolver tree without resolver", InTree("<ov:ResolverTree></ov:ResolverTree>"), SOAP_OCCURS},
        BadCase{"normal tree with a second table scheme",
                InTree("<ov:NormalDbTree>" + kScheme + kScheme + "<ov:DbTree/></ov:NormalDbTree>"), SOAP_TAG_MISMATCH},
        BadCase{"tree with two kinds", InTree("<ov:RegNameTree>a</ov:RegNameTree><ov:RegNameTree>b</ov:RegNameTree>"),
                SOAP_TAG_MISMATCH}));

TEST(TreeSettings, LevelZeroTreeReadsAsSelectorThree)
{
    loomer::schema::SoapContext ctx;
    TreeSettings::_ov__Orvex root;
    // Two trees, one with levels and one empty, so that the selector of a chosen kind and that of
    // no kind are seen in the same read.
    const std::string xml = Orvex(InTree("<ov:Level0Tree>" + kScheme + kLevels + "</ov:Level0Tree>") + "<ov:Tree/>");
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return TreeSettings::soap_read__ov__Orvex(s, &root); }));
    ASSERT_EQ(2u, root.Tree.size());
    // The selector is checked before the union is touched, since it alone tells which union member
    // is valid. Level0Tree is 3; the plain LevelTree, with the same children, is 2 in the last
    // test of this file.
    ASSERT_EQ(3, root.Tree[0]->__union_TreeConfigType);
    EXPECT_EQ((std::vector<unsigned int>{2, 4}), root.Tree[0]->union_TreeConfigType.Level0Tree->LevelTree.Level);
    // A tree with no kind has selector 0. The field lookup of the table-metadata document uses -1
    // for the same state, so the two must not be mixed up.
    EXPECT_EQ(0, root.Tree[1]->__union_TreeConfigType);
}

// Both kinds are left as created, with their child pointers unset. The reader refuses these kinds
// when their children are missing, so the writer has to put empty elements in their place.
TEST(TreeSettings, AbsentTreeFieldsAreWrittenSoThatTheyReadBack)
{
    loomer::schema::SoapContext ctx;
    TreeSettings::_ov__Orvex root;
    auto* normal = TreeSettings::soap_new__ov__NormalDbTree(ctx);
    auto* poor = TreeSettings::soap_new__ov__PoorDbTree(ctx);
    // Both trees are created before the first is appended, and they keep their list order, so
    // index 0 takes the normal tree and index 1 the simple one.
    for (auto* tree : {TreeSettings::soap_new_ov__TreeConfigType(ctx), TreeSettings::soap_new_ov__TreeConfigType(ctx)})
        root.Tree.push_back(tree);
    // The selector and the union member must be set together: 1 goes with NormalDbTree and 7 with
    // PoorDbTree.
    root.Tree[0]->__union_TreeConfigType = 1;
    root.Tree[0]->union_TreeConfigType.NormalDbTree = normal;
    root.Tree[1]->__union_TreeConfigType = 7;
    root.Tree[1]->union_TreeConfigType.PoorDbTree = poor;

    const std::string written = loomer::testing::ExpectWritesBack(kTrees, ctx, root);
    EXPECT_NE(std::string::npos,
              written.find("<ov:NormalDbTree>\n\t\t\t<ov:TableScheme/>\n\t\t\t<ov:DbTree></ov:DbTree>"))
        << written;
    // The three code attributes have to appear even when empty. A bare PoorDbTreeDefine element
    // would fail to read with SOAP_REQUIRED.
    EXPECT_NE(
        std::string::npos,
        written.find("<ov:PoorDbTreeDefine IdField=\"\" ParentIdField=\"\" NameField=\"\"></ov:PoorDbTreeDefine>"))
        << written;
}

// What the easy-search designer builds for its simple tree.
TEST(TreeSettings, BuiltSimpleTreeReadsBack)
{
    loomer::schema::SoapContext ctx;
    TreeSettings::_ov__Orvex root;
    auto* volume = TreeSettings::soap_new__ov__KnVolumeLoomerDataXml(ctx);
    volume->KnVolumeName = L"sales";
    volume->FileName = L"qvd_dept";
    auto* scheme = TreeSettings::soap_new_ov__TableSchemeExType(ctx);
    // Selector 3 of the table scheme's own union goes with KnVolumeLoomerDataXml, set on the next
    // line.
    scheme->__union_TableSchemeExType = 3;
    scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = volume;
    auto* fields = TreeSettings::soap_new_ov__PoorDbTreeType(ctx);
    fields->IdField = L"Id";
    fields->ParentIdField = L"ParentId";
    fields->NameField = L"Name";
    // The sum is -2147483648, the lowest signed 32-bit value. RootId holds text, so the sign and
    // all ten digits must reach the document unchanged.
    fields->RootId = loomer::schema::NewDecimalText(ctx, -2147483647LL - 1);
    // Text outside ASCII, to show that wide characters survive the way to the written document and
    // back.
    fields->LeafValue = loomer::schema::NewWideText(ctx, L"是");
    auto* poor = TreeSettings::soap_new__ov__PoorDbTree(ctx);
    poor->TableScheme = scheme;
    poor->PoorDbTreeDefine = fields;
    auto* tree = TreeSettings::soap_new_ov__TreeConfigType(ctx);
    tree->__union_TreeConfigType = 7;
    tree->union_TreeConfigType.PoorDbTree = poor;
    root.Tree.push_back(tree);

    const std::string written = loomer::testing::ExpectWritesBack(kTrees, ctx, root);
    EXPECT_NE(std::string::npos, written.find("RootId=\"-2147483648\" LeafValue=\"是\"")) << written;
}

// The writer must refuse what the reader would refuse, with the same codes: SOAP_TYPE for a search
// type of 2, SOAP_OCCURS for a level tree without levels.
TEST(TreeSettings, UnreadableValuesFailTheWrite)
{
    loomer::schema::SoapContext ctx;
    TreeSettings::_ov__Orvex root;
    auto* fields = TreeSettings::soap_new_ov__DbTreeType(ctx);
    // An optional attribute is a pointer, and null means absent, so a value needs storage of its
    // own, taken here from the context.
    fields->SearchType = static_cast<TreeSettings::ov__DbTreeType_SearchType*>(soap_malloc(ctx, sizeof(int)));
    *fields->SearchType = static_cast<TreeSettings::ov__DbTreeType_SearchType>(2);
    root.TableTree.push_back(fields);
    loomer::testing::ExpectWriteFails(kTrees, ctx, root, SOAP_TYPE);

    // Removes the bad search type first; otherwise the second write could fail on it again and say
    // nothing about the level tree.
    root.TableTree.clear();
    auto* level = TreeSettings::soap_new_ov__LevelTreeType(ctx);
    auto* tree = TreeSettings::soap_new_ov__TreeConfigType(ctx);
    // The level tree is left as created and so has no levels, the gap that the reject cases above
    // also report as SOAP_OCCURS.
    tree->__union_TreeConfigType = 2;
    tree->union_TreeConfigType.LevelTree = level;
    root.Tree.push_back(tree);
    loomer::testing::ExpectWriteFails(kTrees, ctx, root, SOAP_OCCURS);
}

} // namespace
