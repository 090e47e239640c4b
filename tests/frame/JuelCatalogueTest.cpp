/*
 * Checks the reading of a function catalogue from XML, its filtering for one kind of document, the
 * paths derived from its names, and the insertion of expression text. Most tests parse the same
 * in-memory catalogue and pass it to SelectJuelFunctions, whose result drops classes left without
 * functions. Others write temporary files, because the declared encoding is checked on bytes read
 * from disk. Failures show up as a cleared loaded flag or an empty path, not as exceptions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "frame/ExpressionText.h"
#include "frame/JuelCatalogue.h"

namespace {

// The entries differ on purpose: one has all attributes, one just a name, two carry Show lists
// that differ by a blank, and four are the ones the exclusion modes act on. The Other element
// checks that siblings with a different tag are passed over.
const char kCatalogue[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<FuncConfig>
  <Class Name="日期">
    <Func Name="today" Value="${date.today()}" Description="today.rtf"/>
    <Func Name="addDays"/>
    <Func Name="moduleOnly" Show="Module,WfCreator"/>
    <Func Name="spaced" Show="Module, WfCreator"/>
  </Class>
  <Class Name="流程">
    <Func Name="instanceId"/>
    <Func Name="taskId"/>
    <Func Name="stepName"/>
    <Func Name="stepDisplayName"/>
  </Class>
  <Other Name="ignored"/>
</FuncConfig>
)";

// Flattens a selection into one list, with class names in brackets, so that a single comparison
// covers grouping, order and the absence of empty classes.
std::vector<std::wstring> Names(const std::vector<JuelShownClass>& classes)
{
    std::vector<std::wstring> names;
    for (const JuelShownClass& shownClass : classes) {
        names.push_back(L"[" + shownClass.name.str() + L"]");
        for (const JuelShownFunction& function : shownClass.functions)
            names.push_back(function.name.str());
    }
    return names;
}

TEST(JuelCatalogue, ReadsClassesAndFunctionsInFileOrder)
{
    const JuelCatalogue catalogue = ParseJuelCatalogue(kCatalogue);
    ASSERT_TRUE(catalogue.loaded);
    ASSERT_EQ(catalogue.classes.size(), 2u);
    EXPECT_EQ(catalogue.classes[0].name, L"日期");
    ASSERT_EQ(catalogue.classes[0].functions.size(), 4u);
    const JuelFunction& today = catalogue.classes[0].functions[0];
    EXPECT_EQ(today.name, L"today");
    EXPECT_EQ(today.value, L"${date.today()}");
    EXPECT_EQ(today.description, L"today.rtf");
    // The list is stored as written; it is split when a kind is tested against it.
    EXPECT_EQ(catalogue.classes[0].functions[2].show, L"Module,WfCreator");
}

TEST(JuelCatalogue, MissingValueAndDescriptionFollowTheName)
{
    const JuelCatalogue catalogue = ParseJuelCatalogue(kCatalogue);
    // The search text "add" leaves just addDays, which has neither Value nor Description. Its
    // value is therefore built as "${" + name + "()}" and its description file as name + ".rtf".
    const std::vector<JuelShownClass> shown = SelectJuelFunctions(catalogue, L"DataXml", 0, L"add");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].functions.size(), 1u);
    EXPECT_EQ(shown[0].functions[0].value, L"${addDays()}");
    EXPECT_EQ(shown[0].functions[0].descriptionFile, L"addDays.rtf");
}

TEST(JuelCatalogue, MissingOrMalformedFileGivesAnEmptyCatalogue)
{
    EXPECT_FALSE(ReadJuelCatalogue(L"/nonexistent/conf/JUELFunc.config").loaded);
    // The Func element is never closed. The class read before the error must not survive, so a
    // broken file gives no partial catalogue.
    const JuelCatalogue malformed = ParseJuelCatalogue("<FuncConfig><Class Name=\"a\"><Func Name=\"x\"></FuncConfig>");
    EXPECT_FALSE(malformed.loaded);
    EXPECT_TRUE(malformed.classes.empty());
    EXPECT_FALSE(ParseJuelCatalogue("").loaded);

    // Well-formed XML under another root still counts as loaded; it just has no classes. The
    // loaded flag therefore reports parsing, not content.
    const JuelCatalogue wrongRoot = ParseJuelCatalogue("<Functions><Class Name=\"a\"/></Functions>");
    EXPECT_TRUE(wrongRoot.loaded);
    EXPECT_TRUE(wrongRoot.classes.empty());
}

TEST(JuelCatalogue, ReadsAFileFromDisk)
{
    const std::string path = "/tmp/juel-catalogue-test.config";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(path) << kCatalogue;
    const JuelCatalogue catalogue = ReadJuelCatalogue(CString(path.c_str()));
    std::remove(path.c_str());
    EXPECT_TRUE(catalogue.loaded);
    EXPECT_EQ(catalogue.classes.size(), 2u);
}

// A catalogue is read in the encoding its declaration names: GB2312 and GBK
// as GB18030, which holds them, and GB18030 with a character beyond them;
// UTF-16 with its mark as before. Read from a file as the editor reads it.
TEST(JuelCatalogue, ReadsTheEncodingItsDeclarationNames)
{
    // Builds a small document around raw bytes. The declaration has to match the encoding of the
    // two strings, since they are pasted in unconverted.
    const auto catalogue = [](const std::string& encoding, const std::string& className, const std::string& today) {
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<FuncConfig><Class Name=\"" + className +
               "\"><Func Name=\"today\" Value=\"${today('" + today + "')}\"/></Class></FuncConfig>\n";
    };
    // 日期 and 今天 in GB2312; 𠮷 in GB18030.
    const std::string date = "\xC8\xD5\xC6\xDA";
    const std::string today = "\xBD\xF1\xCC\xEC";
    const std::string beyond = "\x95\x34\xB2\x35";
    // These two bytes are the little-endian byte order mark, so each unit below is written low
    // byte first.
    std::string utf16 = "\xFF\xFE";
    for (const wchar_t c : std::wstring(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><FuncConfig><Class Name=\"日期\">"
                                        L"<Func Name=\"today\" Value=\"${today('今天')}\"/></Class></FuncConfig>")) {
        // Splitting into two bytes is enough because each character in this text fits one 16-bit
        // unit; a character beyond U+FFFF would need a surrogate pair.
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const struct Case {
        std::string bytes;
        const wchar_t* className;
    } cases[] = {
        {catalogue("GB2312", date, today), L"日期"},
        {catalogue("gbk", date, today), L"日期"},
        {catalogue("GB18030", date + beyond, today), L"日期𠮷"},
        {catalogue("UTF-8", "日期", "今天"), L"日期"},
        {utf16, L"日期"},
    };
    const std::string path = ::testing::TempDir() + "juel-catalogue-encoded.config";
    for (const Case& test : cases) {
        // Binary mode keeps the bytes exact, and truncation removes the previous case, since all
        // cases share one path.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << test.bytes;
        const JuelCatalogue read = ReadJuelCatalogue(CString(path.c_str()));
        ASSERT_TRUE(read.loaded) << test.bytes;
        ASSERT_EQ(1u, read.classes.size());
        EXPECT_EQ(CString(test.className), read.classes[0].name) << test.bytes;
        ASSERT_EQ(1u, read.classes[0].functions.size());
        EXPECT_EQ(CString(L"${today('今天')}"), read.classes[0].functions[0].value) << test.bytes;
    }
    std::remove(path.c_str());
}

// An empty list shows the function for any kind; otherwise one comma-separated piece must equal
// the kind exactly. "Module, WfCreator" holds the piece " WfCreator" with its blank, so the kind
// WfCreator does not match.
TEST(JuelCatalogue, ShowListNamesKindsExactly)
{
    struct Case {
        const wchar_t* show;
        const wchar_t* kind;
        bool shown;
    };
    const Case cases[] = {
        {L"", L"DataXml", true},
        {L"Module,WfCreator", L"Module", true},
        {L"Module,WfCreator", L"WfCreator", true},
        {L"Module,WfCreator", L"DataXml", false},
        {L"Module,WfCreator", L"module", false},     // case-sensitive
        {L"Module, WfCreator", L"WfCreator", false}, // pieces are not trimmed
        {L"Module,", L"", true},                     // the empty piece names the empty kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsShownForKind(c.show, c.kind), c.shown) << c.show << " / " << c.kind;
}

TEST(JuelCatalogue, SelectionFollowsKindExclusionAndSearchText)
{
    // The kind filter runs on the Show lists: DataXml loses moduleOnly and spaced, while Module
    // keeps both because their first piece is exactly "Module".
    const JuelCatalogue catalogue = ParseJuelCatalogue(kCatalogue);
    struct Case {
        const wchar_t* kind;
        int exclusionMode;
        const wchar_t* searchText;
        std::vector<std::wstring> names;
    };
    // Mode 1 hides instanceId and taskId, mode 2 hides stepName and stepDisplayName, and mode 3
    // hides all four. The mode is compared as a whole number and not as bits: 7 contains both bits
    // of 3 yet hides nothing.
    const Case cases[] = {
        {L"DataXml",
         0,
         L"",
         {L"[日期]", L"today", L"addDays", L"[流程]", L"instanceId", L"taskId", L"stepName", L"stepDisplayName"}},
        {L"Module",
         0,
         L"",
         {L"[日期]", L"today", L"addDays", L"moduleOnly", L"spaced", L"[流程]", L"instanceId", L"taskId", L"stepName",
          L"stepDisplayName"}},
        {L"DataXml", 1, L"", {L"[日期]", L"today", L"addDays", L"[流程]", L"stepName", L"stepDisplayName"}},
        {L"DataXml", 2, L"", {L"[日期]", L"today", L"addDays", L"[流程]", L"instanceId", L"taskId"}},
        // Mode 3 hides all four, and the class left empty disappears.
        {L"DataXml", 3, L"", {L"[日期]", L"today", L"addDays"}},
        {L"DataXml",
         7,
         L"",
         {L"[日期]", L"today", L"addDays", L"[流程]", L"instanceId", L"taskId", L"stepName", L"stepDisplayName"}},
        // Search text, case ignored on both sides.
        {L"DataXml", 0, L"step", {L"[流程]", L"stepName", L"stepDisplayName"}},
        {L"DataXml", 0, L"DisplayN", {L"[流程]", L"stepDisplayName"}},
        {L"DataXml", 0, L"ADDDAYS", {L"[日期]", L"addDays"}},
        {L"DataXml", 0, L"nothing", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(SelectJuelFunctions(catalogue, c.kind, c.exclusionMode, c.searchText)), c.names)
            << c.kind << " mode " << c.exclusionMode << " search " << c.searchText;
    }
}

TEST(JuelCatalogue, DescriptionPathStaysInsideItsFolder)
{
    // Subfolders are allowed, so a slash alone does not make a name invalid.
    EXPECT_EQ(JuelDescriptionPath(L"/opt/host", L"today.rtf"), L"/opt/host/conf/JUELFunc/today.rtf");
    EXPECT_EQ(JuelDescriptionPath(L"/opt/host", L"date/today.rtf"), L"/opt/host/conf/JUELFunc/date/today.rtf");
    // An empty result is the refusal. It covers leading and inner "..", a final "..", an absolute
    // path, a backslash form and an empty name, so callers have to test for an empty path before
    // opening it.
    for (const wchar_t* name : {L"../secret", L"/etc/passwd", L"a/../../b", L"..\\x", L"a/..", L""})
        EXPECT_EQ(JuelDescriptionPath(L"/opt/host", name), L"") << name;
    EXPECT_EQ(JuelCatalogueFile(L"/opt/host"), L"/opt/host/conf/JUELFunc.config");
}

TEST(ExpressionText, InsertsAtThePositionAndReturnsThePlaceAfterIt)
{
    struct Case {
        const wchar_t* expression;
        int position;
        const wchar_t* result;
        int after;
    };
    // The returned place is the insertion point plus the inserted length: inserting "XY" at 1 in
    // "ab" gives 1 + 2 = 3. A negative position also means the end, so -1 gives 2 + 2 = 4.
    const Case cases[] = {
        {L"ab", 1, L"aXYb", 3},  {L"ab", 0, L"XYab", 2},
        {L"ab", 2, L"abXY", 4},  {L"ab", 9, L"abXY", 4}, // beyond the end counts as the end
        {L"ab", -1, L"abXY", 4}, {L"", 0, L"XY", 2},
    };
    for (const Case& c : cases) {
        CString expression = c.expression;
        EXPECT_EQ(InsertExpressionText(expression, c.position, L"XY"), c.after) << c.expression << c.position;
        EXPECT_EQ(expression, c.result);
    }
    CString expression = L"a";
    // One character was there and six are added, which makes 7.
    EXPECT_EQ(AppendExpressionText(expression, L"${x()}"), 7);
    EXPECT_EQ(expression, L"a${x()}");
}

} // namespace
