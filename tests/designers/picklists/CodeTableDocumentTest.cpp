// The rules behind the code-table designer's document: the connection a
// Context names and the Context a connection is written as, the filter's
// presence, and the id a save hands the host.

#include <gtest/gtest.h>

#include "OVCodeTableH.h"
#include "designers/picklists/CodeTableDocument.h"
#include "schema/SoapContext.h"

namespace {

// Checks three rules of the document as plain function calls, with no dialog. A stored Context is
// read into a connection, and that result is written back with the same volume; filter settings
// are written into a schema table; and a save's id argument is worked out from two ids and a flag.
struct ContextCase {
    const wchar_t* stored;
    const wchar_t* volume;
    const wchar_t* connection;
    const wchar_t* written;
};

// The way back need not give the stored text. Reading strips the prefix only if it equals the
// volume, and writing adds the volume to an unqualified name, so Main under V comes back as
// V___Main. An empty connection stays empty.
TEST(CodeTableDocument, ContextAndConnectionReadAndWriteBack)
{
    const ContextCase cases[] = {
        {L"V___bdcMain", L"V", L"bdcMain", L"V___bdcMain"},
        // Another owner's connection is kept as read.
        {L"W___bdcMain", L"V", L"W___bdcMain", L"W___bdcMain"},
        {L"Main", L"V", L"Main", L"V___Main"},
        {L"V___Main", L"V", L"Main", L"V___Main"},
        {L"W___Main", L"V", L"W___Main", L"W___Main"},
        // Without an owner prefix the connection is stored as it is.
        {L"Main", L"", L"Main", L"Main"},
        {L"V___bdcMain", L"", L"V___bdcMain", L"V___bdcMain"},
        {L"", L"V", L"", L""},
    };
    for (const ContextCase& c : cases) {
        const CString connection = ConnectionFromContext(c.stored, c.volume);
        EXPECT_EQ(CString(c.connection), connection) << c.stored;
        EXPECT_EQ(std::wstring(c.written), ContextOfConnection(connection, c.volume)) << c.stored;
    }
}

// Empty text with needParse false and sqlInject true is the one combination that leaves FilterSql
// null; changing either flag is enough to have it written with empty text.
TEST(CodeTableDocument, FilterIsWrittenOnlyWhenItSaysMoreThanTheDefaults)
{
    loomer::schema::SoapContext ctx;
    OVCodeTable::ov__KnVolumeDataXmlCodeTableType table;
    const struct {
        const wchar_t* filter;
        bool needParse;
        bool sqlInject;
        bool written;
    } cases[] = {
        {L"", false, true, false}, {L"", true, true, true}, {L"", false, false, true}, {L"a = 1", false, true, true}};
    for (const auto& c : cases) {
        MetadataCodeTableSettings settings;
        settings.filter = c.filter;
        settings.needParse = c.needParse;
        settings.sqlInject = c.sqlInject;
        WriteMetadataSettings(ctx, table, settings, L"V");
        // An assertion that stops the test, as the lines below dereference the pointer.
        ASSERT_EQ(c.written, table.FilterSql != nullptr) << c.filter << c.needParse << c.sqlInject;
        if (!table.FilterSql)
            continue;
        EXPECT_EQ(std::wstring(c.filter), table.FilterSql->__item);
        EXPECT_EQ(c.needParse, table.FilterSql->NeedParse);
        EXPECT_EQ(c.sqlInject, table.FilterSql->SQLInject);
    }
    // The settings never named a connection or a sort, and these stay null rather than becoming
    // empty attributes.
    EXPECT_EQ(nullptr, table.Context);
    EXPECT_EQ(nullptr, table.OrderBy);
}

// Without the flag the first id is sent only if it differs from the second, and case counts: qvd_B
// against qvd_b is sent. An empty first id gives an empty argument.
TEST(CodeTableDocument, SaveIdFollowsTheAlwaysSendFlag)
{
    EXPECT_EQ(CString(), SaveIdArgument(L"qvd_a", L"qvd_a", false));
    EXPECT_EQ(CString(L"qvd_b"), SaveIdArgument(L"qvd_b", L"qvd_a", false));
    EXPECT_EQ(CString(L"qvd_B"), SaveIdArgument(L"qvd_B", L"qvd_b", false));
    EXPECT_EQ(CString(L"qvd_a"), SaveIdArgument(L"qvd_a", L"qvd_a", true));
    EXPECT_EQ(CString(), SaveIdArgument(L"", L"qvd_a", false));
}

} // namespace
