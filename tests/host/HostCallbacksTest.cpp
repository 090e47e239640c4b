// The host's callbacks as the library calls them: records the library reads
// member by member, saves written to the document file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"
#include "frame/TableViewInfo.h"
#include "host/HostCallbacks.h"

namespace {

// Takes the name connections/demo.db off the database path by going up two levels:
// root/connections/demo.db gives root. The repository needs that root, because it looks for
// connections in the folder connections below it.
std::string ExampleRepository()
{
    return std::filesystem::path(LOOMER_EXAMPLE_DATABASE).parent_path().parent_path().string();
}

TEST(HostCallbacks, ColumnsReadAsTheLibraryReadsThem)
{
    host::HostSession session{host::Repository(ExampleRepository())};
    COVArrayT fields;
    CString error;
    ASSERT_TRUE(host::GetTableFields(&session, L"demo", L"orders", fields, error)) << error.ToUtf8();
    // An assertion and not an expectation: it ends the test when the count is wrong, so indexes 0
    // and 4 below are read only from a list of six.
    ASSERT_EQ(6, fields.GetCount());
    const auto* key = static_cast<const CHostFieldInfo*>(fields.GetAt(0));
    EXPECT_EQ(CString(L"order_no"), key->m_strName);
    EXPECT_EQ(CString(L"订单号"), GetRecordCaption(key));
    EXPECT_TRUE(key->m_bPrimaryKey);
    // The key column is no auto-increment column, so the two flags differ here and a mix-up
    // between them would show.
    EXPECT_FALSE(key->m_bAutoIncrement);
    const auto* paid = static_cast<const CHostFieldInfo*>(fields.GetAt(4));
    EXPECT_EQ(CString(L"是否付款"), paid->m_strCaption);
    // 7 is the code HostTypeOfDeclaredType gives a column declared BIT or BOOLEAN.
    EXPECT_EQ(7, paid->m_nHostType);
    EXPECT_TRUE(paid->m_bNullable);

    // Copies the library makes of the host's records keep their members.
    COVArrayT copy;
    copy.CopyFrom(fields, true);
    // The copy is read at the same index as the original, so this checks the order of the records
    // as well as their members.
    EXPECT_EQ(CString(L"是否付款"), static_cast<const CHostFieldInfo*>(copy.GetAt(4))->m_strCaption);
}

// The good calls come first and the failing ones after them, all with the same error text. The
// failing calls get an empty list of their own, so records left behind by a failure would be
// noticed.
TEST(HostCallbacks, ConnectionsTablesAndViewsAndTheirFailures)
{
    host::HostSession session{host::Repository(ExampleRepository())};
    COVArrayT connections;
    CString error;
    bool refresh = false;
    ASSERT_TRUE(host::ListDataConnections(&session, connections, error, &refresh));
    ASSERT_EQ(1, connections.GetCount());
    EXPECT_EQ(CString(L"demo"), GetRecordName(connections.GetAt(0)));

    COVArrayT tables;
    ASSERT_TRUE(host::ListTablesAndViews(&session, L"demo", tables, error, &refresh));
    ASSERT_EQ(4, tables.GetCount());
    // The view comes after the three tables, so index 3 is order_totals and 1 is the kind of a
    // view.
    EXPECT_EQ(1, static_cast<const CTableViewInfo*>(tables.GetAt(3))->m_nKind);

    COVArrayT none;
    // The name would step out of the connections folder. Repository::ConnectionPath turns such a
    // name into an empty path, and the callback has to report that as a failure with a text.
    EXPECT_FALSE(host::ListTablesAndViews(&session, L"../demo", none, error, &refresh));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(host::GetTableFields(&session, L"demo", L"missing", none, error));
    // The first argument is the context pointer the callbacks get their session from. A null one
    // must be answered with false, not followed.
    EXPECT_FALSE(host::ListDataConnections(nullptr, none, error, &refresh));
    EXPECT_EQ(0, none.GetCount());
}

TEST(HostCallbacks, TableRecordsCarryTheirOwnColumns)
{
    // The module designer's form: the host fills the listed record's own
    // field list, and copies of the record keep it.
    host::HostSession session{host::Repository(ExampleRepository())};
    COVArrayT tables;
    CString error;
    bool refresh = true;
    ASSERT_TRUE(host::ListTablesAndViews(&session, L"demo", tables, error, &refresh));
    // The first record is only a starting value, so that the pointer is set before the search. If
    // no record is named orders, the name assertion after the loop ends the test before any fields
    // are fetched.
    auto* orders = static_cast<CTableViewInfo*>(tables.GetAt(0));
    for (int i = 0; i < tables.GetCount(); ++i) {
        if (GetRecordName(tables.GetAt(i)) == CString(L"orders"))
            orders = static_cast<CTableViewInfo*>(tables.GetAt(i));
    }
    ASSERT_EQ(CString(L"orders"), orders->m_strName);
    // Listing alone leaves the field list empty, so the six fields counted below come from
    // GetTableViewFields.
    EXPECT_TRUE(orders->m_Fields.IsEmpty());
    // The record is passed by reference and still belongs to the list, so its fields are filled in
    // place and Clone below finds them there.
    ASSERT_TRUE(host::GetTableViewFields(&session, L"demo", *orders, error)) << error.ToUtf8();
    ASSERT_EQ(6, orders->m_Fields.GetCount());
    EXPECT_EQ(CString(L"order_no"), GetRecordName(orders->m_Fields.GetAt(0)));

    COVArrayT copy;
    copy.CopyFrom(tables, true);
    const auto* copied = static_cast<const CTableViewInfo*>(copy.GetAt(tables.GetCount() - 1));
    EXPECT_EQ(GetRecordName(tables.GetAt(tables.GetCount() - 1)), copied->m_strName);
    CHostRecord* clone = nullptr;
    // Clone hands back a new object through its out parameter, and the caller owns it, hence the
    // delete below.
    orders->Clone(&clone);
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(6, static_cast<CTableViewInfo*>(clone)->m_Fields.GetCount());
    // Different addresses show that the clone has field records of its own and does not merely
    // point at those of the listed record.
    EXPECT_NE(orders->m_Fields.GetAt(0), static_cast<CTableViewInfo*>(clone)->m_Fields.GetAt(0));
    delete clone;

    // One half of the name is wrong at a time: first an unknown table on a good connection, then a
    // known table on a connection that does not exist.
    CTableViewInfo missing(L"missing", CTableViewInfo::Table);
    EXPECT_FALSE(host::GetTableViewFields(&session, L"demo", missing, error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(host::GetTableViewFields(&session, L"nowhere", *orders, error));
}

TEST(HostCallbacks, NamesMetadataAndDataViews)
{
    host::HostSession session{host::Repository(ExampleRepository())};
    // The calls in this test take no connection name as an argument, so the session is given one
    // beforehand.
    session.connection = "demo";
    CString name;
    EXPECT_TRUE(host::GetObjectName(&session, L"qvd_orders", name));
    EXPECT_EQ(CString(L"销售订单"), name);
    EXPECT_FALSE(host::GetObjectName(&session, L"qvd_nothing", name));
    // Documents name others with their owner prefix.
    EXPECT_TRUE(host::GetObjectName(&session, L"demo___qvd_orders", name));
    EXPECT_EQ(CString(L"销售订单"), name);

    std::string xml;
    CString error;
    EXPECT_TRUE(host::FetchMetadataXml(&session, L"qvd_orders", xml, error));
    EXPECT_NE(std::string::npos, xml.find("ov:Table"));
    // Emptied so that the next search sees only what the second fetch brought, not the text of the
    // first.
    xml.clear();
    EXPECT_TRUE(host::FetchMetadataXml(&session, L"demo___qvd_orders", xml, error));
    EXPECT_NE(std::string::npos, xml.find("ov:Table"));
    // An id starting with qvct_ is refused with the owner prefix and, in the next call, without
    // it.
    EXPECT_FALSE(host::FetchMetadataXml(&session, L"demo___qvct_orders", xml, error));
    EXPECT_FALSE(host::FetchMetadataXml(&session, L"qvct_orders", xml, error));
    // The qvd_ prefix alone does not make an id good: the rest of this one holds path steps and
    // must be refused too.
    EXPECT_FALSE(host::FetchMetadataXml(&session, L"qvd_../../secret", xml, error));

    CStringArray columns;
    EXPECT_TRUE(host::GetDataViewColumns(&session, L"bdv_order_totals", columns));
    // Four is also the number of columns the catalogue reads from the view order_totals.
    EXPECT_EQ(4, columns.GetSize());
}

TEST(HostCallbacks, SavesWriteTheDocumentOrReportWhyNot)
{
    const std::string folder = std::filesystem::temp_directory_path() / "host-callbacks-save";
    // The folder has a fixed name, so whatever a broken-off earlier run left there is cleared
    // before it is made anew.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::HostSession session{host::Repository(folder)};
    session.documentPath = folder + "/qvct_a.xml";
    CString error;
    std::string xml = "<a/>";
    // A save answers 1 when it wrote the document and a negative number when it did not.
    EXPECT_EQ(1, host::SaveNamed(nullptr, &session, nullptr, L"", xml, error));
    std::ifstream in(session.documentPath);
    // The extra parentheses around the first iterator make this a variable. Without them C++ would
    // read the line as the declaration of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ("<a/>", text); // as the designer handed it over
    EXPECT_EQ(1, session.saves);

    // The folder missing is never created, so the file cannot be written there and the save must
    // come back with a text.
    session.documentPath = folder + "/missing/qvct_b.xml";
    EXPECT_GT(0, host::SavePlain(nullptr, &session, nullptr, xml, error));
    EXPECT_FALSE(error.IsEmpty());
    std::filesystem::remove_all(folder);
}

// Reads in binary, so comparisons are byte for byte. A file that cannot be opened gives an empty
// text, which differs from each text expected below.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A save is refused, the file untouched, when the file changed since the
// run read it or cannot be written; what the run saved itself is no change.
TEST(HostCallbacks, SaveRefusesAFileChangedSinceItWasReadOrReadOnly)
{
    const std::string folder = std::filesystem::temp_directory_path() / "host-callbacks-changed";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::HostSession session{host::Repository(folder)};
    session.documentPath = folder + "/qvct_a.xml";
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before RememberDocument looks at the file.
    std::ofstream(session.documentPath) << "<read/>";
    host::RememberDocument(session);
    CString error;
    EXPECT_EQ(1, host::SavePlain(nullptr, &session, nullptr, "<first/>", error));
    // Succeeds only if the first save also renewed what the session remembers. Otherwise the run
    // would take its own writing for a stranger's change.
    EXPECT_EQ(1, host::SavePlain(nullptr, &session, nullptr, "<second/>", error)) << error.ToUtf8();

    std::ofstream(session.documentPath) << "<another run's/>";
    EXPECT_GT(0, host::SavePlain(nullptr, &session, nullptr, "<third/>", error));
    // Said in the designer's language.
    EXPECT_EQ(CString(("保存失败：" + session.documentPath +
                       " 在读取之后被别人修改了，保存会撤销那些修改。没有保存：请重新打开文档再编辑。")
                          .c_str()),
              error);
    EXPECT_EQ("<another run's/>", FileText(session.documentPath));

    // A held save (a script's) is refused alike, at the callback.
    session.holdSaves = true;
    EXPECT_GT(0, host::SavePlain(nullptr, &session, nullptr, "<third/>", error));
    // The refusal comes before the holding: the refused text is not kept as a held save.
    EXPECT_FALSE(session.held);
    session.holdSaves = false;

    // Remembering again accepts the other run's text as the one read, so the next refusal can only
    // come from the file's permissions.
    host::RememberDocument(session);
    std::filesystem::permissions(session.documentPath, std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
    EXPECT_GT(0, host::SavePlain(nullptr, &session, nullptr, "<fourth/>", error));
    EXPECT_EQ(CString(("保存失败：无法写入 " + session.documentPath + "：文件是只读的").c_str()), error);
    EXPECT_EQ("<another run's/>", FileText(session.documentPath));
    // The refusals so far are the third text sent directly, the same text sent while saves were
    // held, and the fourth text.
    EXPECT_EQ(3, session.refused);

    // A new document another run created meanwhile is not replaced.
    session.documentPath = folder + "/qvct_new.xml";
    // Called while the file does not exist yet, so its absence is what is remembered and the
    // file's appearance counts as a change.
    host::RememberDocument(session);
    std::ofstream(session.documentPath) << "<made meanwhile/>";
    EXPECT_GT(0, host::SavePlain(nullptr, &session, nullptr, "<mine/>", error));
    EXPECT_EQ("<made meanwhile/>", FileText(session.documentPath));
    std::filesystem::remove_all(folder);
}

// SQLite's own text is the detail of a sentence in the host's words.
TEST(HostCallbacks, AConnectionThatIsNoDatabaseIsSaidInTheHostsWords)
{
    const std::string folder = std::filesystem::temp_directory_path() / "host-callbacks-bad-db";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/connections");
    // SQLite does not read a file's header when it opens it, so the fault shows at the first
    // query. That is why the messages below speak of reading, not of opening.
    std::ofstream(folder + "/connections/bad.db") << "no database at all, just some text of some length\n";
    host::HostSession session{host::Repository(folder)};
    session.connection = "bad";
    COVArrayT records;
    CString error;
    bool refresh = false;
    EXPECT_FALSE(host::ListTablesAndViews(&session, L"bad", records, error, &refresh));
    EXPECT_EQ(CString(L"无法读取数据连接“bad”的表和视图。\n（SQLite：file is not a database）"), error);
    // The error text still holds the first message. The exact comparison below shows that it is
    // replaced, not added to.
    EXPECT_FALSE(host::GetTableFields(&session, L"bad", L"orders", records, error));
    EXPECT_EQ(CString(L"无法读取数据连接“bad”中“orders”的字段。\n（SQLite：file is not a database）"), error);
    std::filesystem::remove_all(folder);
}

// A connection file that is no regular file is not opened (SQLite's open
// of a FIFO waits for a writer for good): the host says what it is.
TEST(HostCallbacks, AConnectionThatIsNoFileIsRefusedWithoutWaiting)
{
    const std::string folder = std::filesystem::temp_directory_path() / "host-callbacks-fifo-db";
    std::filesystem::remove_all(folder);
    // Makes connections along with a folder that bears a database's name. It must come before
    // mkfifo, which does not create the folders above its path.
    std::filesystem::create_directories(folder + "/connections/folder.db");
    ASSERT_EQ(0, mkfifo((folder + "/connections/a.db").c_str(), 0644));
    host::HostSession session{host::Repository(folder)};
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a", L"无法打开数据连接“a”：它是FIFO，不是数据库文件。"},
        {L"folder", L"无法打开数据连接“folder”：它是文件夹，不是数据库文件。"},
    };
    for (const auto& [connection, said] : cases) {
        COVArrayT records;
        CString error;
        bool refresh = false;
        EXPECT_FALSE(host::ListTablesAndViews(&session, connection, records, error, &refresh));
        EXPECT_EQ(CString(said), error);
        // Emptied so that the second check cannot pass on the message the first call left.
        error.Empty();
        EXPECT_FALSE(host::GetTableFields(&session, connection, L"orders", records, error));
        EXPECT_EQ(CString(said), error);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
