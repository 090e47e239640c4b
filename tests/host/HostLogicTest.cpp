// The host's repository, SQLite catalogue and kinds, without the library.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/DesignerKind.h"
#include "host/Repository.h"
#include "host/SqliteCatalogue.h"
#include "tests/host/RunsAtOnce.h"

namespace {

// A folder of its own for one test, removed with it.
class TemporaryFolder {
public:
    // mkdtemp writes the folder's name over the six X, so the pattern is a local array and not a
    // literal. The check is an expectation because GoogleTest's assertions return from the
    // function, which a constructor does not allow.
    TemporaryFolder()
    {
        char pattern[] = "/tmp/host-tests-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(nullptr, made);
        m_path = made ? made : "";
    }
    // The path is empty when the folder could not be made, and then nothing is removed. Tests
    // declare this object first, so it is destroyed last, after the streams and repositories that
    // use the folder.
    ~TemporaryFolder()
    {
        if (!m_path.empty())
            std::filesystem::remove_all(m_path);
    }
    // The reference is good only as long as the object lives, so the tests keep the folder in a
    // named variable.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

TEST(HostCatalogue, ColumnTypesMapToTheHostTypeCodes)
{
    // Case and a length in parentheses do not matter: int counts as INTEGER, VARCHAR(32) gives 1.
    // DATETIME gives 6 although it begins with DATE, which gives 4, so matching the first letters
    // alone would not do. A column without a declared type counts as text.
    const std::pair<const char*, int> cases[] = {
        {"INTEGER", 2},   {"int", 2},         {"BIGINT", 8},  {"DATE", 4},  {"DATETIME", 6},
        {"TIMESTAMP", 6}, {"BIT", 7},         {"BOOLEAN", 7}, {"REAL", 3},  {"DECIMAL(12,2)", 3},
        {"DOUBLE", 3},    {"VARCHAR(32)", 1}, {"TEXT", 1},    {"BLOB", 99}, {"", 1},
    };
    for (const auto& [type, code] : cases)
        EXPECT_EQ(code, host::HostTypeOfDeclaredType(type)) << type;
}

TEST(HostCatalogue, ExampleTableColumnsCarryTheirCommentsAsCaptions)
{
    std::vector<host::CatalogueColumn> columns;
    std::string error;
    ASSERT_TRUE(host::ListColumns(LOOMER_EXAMPLE_DATABASE, "customers", columns, error)) << error;
    // Ends the test on a wrong count, so the indexes below stay inside the list.
    ASSERT_EQ(4u, columns.size());
    EXPECT_EQ("id", columns[0].name);
    EXPECT_EQ("客户编号", columns[0].caption);
    EXPECT_TRUE(columns[0].primaryKey);
    EXPECT_TRUE(columns[0].autoIncrement);
    EXPECT_EQ(2, columns[0].hostType);
    EXPECT_EQ("客户名称", columns[1].caption);
    EXPECT_FALSE(columns[1].nullable);
    EXPECT_EQ(100, columns[1].length);
    EXPECT_TRUE(columns[2].nullable);
    // 6 is the code the mapping gives DATETIME and TIMESTAMP.
    EXPECT_EQ(6, columns[3].hostType);
}

TEST(HostCatalogue, ViewColumnsTakeTheCommentsOfTheirSelectItems)
{
    std::vector<host::CatalogueColumn> columns;
    std::string error;
    ASSERT_TRUE(host::ListColumns(LOOMER_EXAMPLE_DATABASE, "order_totals", columns, error)) << error;
    ASSERT_EQ(4u, columns.size());
    EXPECT_EQ("customer_name", columns[1].name);
    EXPECT_EQ("客户名称", columns[1].caption);
    EXPECT_EQ("金额", columns[3].caption);
    // The first column is not marked as a primary key when it is read through the view.
    EXPECT_FALSE(columns[0].primaryKey);
}

// A column's caption is the comment at the end of its line: "--" inside a
// quoted text or name begins none.
TEST(HostCatalogue, CaptionIsTheCommentOutsideQuotes)
{
    // In the second case the doubled quote stays inside the text, so the dashes after it begin no
    // comment. In the fourth the first dashes outside quotes begin the caption, and later ones
    // belong to it.
    const struct {
        const char* line;
        const char* caption;
    } cases[] = {
        {"memo TEXT DEFAULT '--', -- 备注", "备注"},
        {"memo TEXT DEFAULT 'it''s -- x', -- 备注", "备注"},
        {"memo TEXT DEFAULT \"--\" -- 备注", "备注"},
        {"memo TEXT, -- 备注 -- 二", "备注 -- 二"},
        {"memo TEXT DEFAULT '--'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The line under test becomes the second column, between id and the closing parenthesis,
        // so that a line break ends its comment as in a real statement.
        const std::string sql = std::string("CREATE TABLE t (\nid INTEGER,\n") + c.line + "\n)";
        const std::map<std::string, std::string> captions =
            host::CaptionsFromCreateStatement(sql, false, {"id", "memo"});
        // A column without a comment may be missing from the map or have an empty caption, and the
        // test takes both as the same.
        const auto found = captions.find("memo");
        EXPECT_EQ(c.caption, found == captions.end() ? std::string() : found->second);
    }
}

TEST(HostCatalogue, TablesAndViewsAreListedAndUnknownTablesFail)
{
    std::vector<host::CatalogueTable> tables;
    std::string error;
    ASSERT_TRUE(host::ListTablesAndViews(LOOMER_EXAMPLE_DATABASE, tables, error)) << error;
    ASSERT_EQ(4u, tables.size());
    EXPECT_EQ("customers", tables[0].name);
    EXPECT_FALSE(tables[0].view);
    EXPECT_EQ("order_totals", tables[3].name);
    EXPECT_TRUE(tables[3].view);

    std::vector<host::CatalogueColumn> columns;
    // The whole text, quote included, is one table name to look up. No table is called that, so
    // the call fails with a message.
    EXPECT_FALSE(host::ListColumns(LOOMER_EXAMPLE_DATABASE, "customers'); DROP TABLE orders; --", columns, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(host::ListColumns("/nonexistent/demo.db", "customers", columns, error));
}

TEST(HostRepository, SavesReplaceTheFileAtomicallyAndKeepNoTemporaryFile)
{
    const TemporaryFolder temporary;
    const std::string& folder = temporary.Path();
    const std::string path = folder + "/qvct_a.xml";
    host::FileError error;
    ASSERT_TRUE(host::WriteFileAtomically(path, "first", error)) << error.english;
    // The first write met no file and this one meets an existing file, so both ways through the
    // function are covered.
    ASSERT_TRUE(host::WriteFileAtomically(path, "second", error)) << error.english;
    std::string text;
    ASSERT_TRUE(host::ReadTextFile(path, text, error));
    EXPECT_EQ("second", text);
    // The ids are the file names without .xml, and two writes leave just one.
    EXPECT_EQ(std::vector<std::string>{"qvct_a"}, host::Repository(folder).DocumentIds());

    // The replaced file keeps its permissions.
    chmod(path.c_str(), 0640);
    // The mode was set to 0640 before this write. A writer that puts a new file in the old one's
    // place has to carry that mode over.
    ASSERT_TRUE(host::WriteFileAtomically(path, "third", error)) << error.english;
    struct stat info {};
    ASSERT_EQ(0, stat(path.c_str(), &info));
    // st_mode also holds the file type, and the mask 07777 leaves only the permission bits.
    EXPECT_EQ(0640u, info.st_mode & 07777);

    // A folder that cannot take the temporary file leaves the old file
    // alone, and says why in both languages.
    EXPECT_FALSE(host::WriteFileAtomically(folder + "/missing/qvct_b.xml", "x", error));
    // The English message carries the system's own wording, while the Chinese one needs a
    // translation of the same reason.
    EXPECT_NE(std::string::npos, error.english.find("No such file or directory")) << error.english;
    EXPECT_NE(std::string::npos, error.chinese.find("文件或文件夹不存在")) << error.chinese;
}

// A document whose name takes (nearly) all the room a folder gives a name
// saves: its temporary file's name is cut to fit beside it.
TEST(HostRepository, DocumentsWithTheLongestNamesSave)
{
    const TemporaryFolder temporary;
    for (const size_t length : {248u, 249u, 250u, 254u, 255u}) {
        // "qvd_", then letters and a Chinese character cut by the limit.
        std::string name = "qvd_" + std::string(length - 4 - 4 - 3, 'a') + "表" + ".xml";
        // Lengths count bytes: 4 for the prefix, 3 for the Chinese character in UTF-8 and 4 for
        // .xml. For 255 that leaves 244 letters, as 4 + 244 + 3 + 4 = 255.
        ASSERT_EQ(length, name.size());
        const std::string path = temporary.Path() + "/" + name;
        host::FileError error;
        EXPECT_TRUE(host::WriteFileAtomically(path, "first", error)) << length << ": " << error.english;
        EXPECT_TRUE(host::WriteFileAtomically(path, "second", error)) << length << ": " << error.english;
        std::string text;
        EXPECT_TRUE(host::ReadTextFile(path, text, error));
        EXPECT_EQ("second", text) << length;
        // The document goes after each length, so whatever the last check still finds in the
        // folder is a leftover of the writing.
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
}

// Runs creating one document at the same moment: exactly one creates it,
// each other is told it exists, and the file holds the one run's text.
TEST(HostRepository, CreatingAFileNeverReplacesOne)
{
    const TemporaryFolder temporary;
    const std::string path = temporary.Path() + "/qvct_new.xml";
    host::FileError error;
    // Stands for a document another run has already made. The temporary stream closes at once, so
    // the text is there when the creation is tried.
    std::ofstream(path) << "theirs";
    EXPECT_FALSE(host::CreateFileAtomically(path, "mine", error));
    EXPECT_EQ(path + " exists already", error.english);
    EXPECT_EQ(path + " 已经存在", error.chinese);
    std::string text;
    ASSERT_TRUE(host::ReadTextFile(path, text, error));
    EXPECT_EQ("theirs", text);

    constexpr int kRuns = 12;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        // The file of the round before, or the one written above, must go first, or no run could
        // create it.
        std::filesystem::remove(path);
        // RunAtOnce gives back one result per run, at the index of the run's number. Each run
        // writes its own number, so the text tells who won.
        const std::vector<bool> succeeded = RunAtOnce(kRuns, [&path](int run) {
            host::FileError failure;
            return host::CreateFileAtomically(path, "run " + std::to_string(run), failure);
        });
        const auto creations = std::count(succeeded.begin(), succeeded.end(), true);
        // The position of the first success is the number of the winning run: if run 7 created the
        // file, the text must be "run 7".
        const auto created = std::find(succeeded.begin(), succeeded.end(), true) - succeeded.begin();
        EXPECT_EQ(1, creations) << "round " << round;
        ASSERT_TRUE(host::ReadTextFile(path, text, error));
        EXPECT_EQ("run " + std::to_string(created), text);
    }
    EXPECT_EQ(std::vector<std::string>{"qvct_new"}, host::Repository(temporary.Path()).DocumentIds());
}

TEST(HostRepository, AFolderLockThatCannotBeTakenSaysWhyTheCallFailed)
{
    const TemporaryFolder temporary;
    host::FileError error;
    // The lock is a temporary and is gone at the end of the statement, so this only shows that an
    // ordinary folder can be locked.
    EXPECT_TRUE(host::FolderLock(temporary.Path()).Held(error));
    const std::string file = temporary.Path() + "/qvct_file.xml";
    std::ofstream(file) << "text";
    // Two different causes, a folder that does not exist and a path that is a regular file, so a
    // fixed error code would fail one of them.
    const struct {
        std::string folder;
        int code;
    } kCases[] = {{temporary.Path() + "/missing", ENOENT}, {file, ENOTDIR}};
    for (const auto& [folder, code] : kCases) {
        host::FileError failure;
        EXPECT_FALSE(host::FolderLock(folder).Held(failure));
        EXPECT_EQ("cannot lock the folder " + folder + ": " + std::strerror(code), failure.english);
        // rfind from position 0 yields 0 only if the message begins with this text. The translated
        // reason after the colon is left open.
        EXPECT_EQ(0u, failure.chinese.rfind("无法锁定文件夹 " + folder + "：", 0)) << failure.chinese;
    }
}

TEST(HostRepository, IndexNamesAndConnectionsAndIdsThatNameNoFile)
{
    const TemporaryFolder temporary;
    const std::string& folder = temporary.Path();
    {
        // The inner block closes the stream, so the lines are on disk before the repository reads
        // them. A line is an id, a tab and a name.
        std::ofstream index(folder + "/index.txt");
        index << "# names\nqvd_orders\t销售订单\nqvct_orders\t订单号\n";
    }
    mkdir((folder + "/connections").c_str(), 0755);
    // An empty file will do, since only the connection's name and path are asked for and nothing
    // opens it as a database.
    std::ofstream(folder + "/connections/demo.db") << "";
    const host::Repository repository(folder);
    EXPECT_EQ("销售订单", repository.DisplayName("qvd_orders"));
    EXPECT_EQ("", repository.DisplayName("qvd_missing"));
    std::string error;
    // The first call changes a line that exists and the next one adds an id. The qvct_orders line,
    // touched by neither, must read as before.
    ASSERT_TRUE(repository.SetDisplayName("qvd_orders", "订单", error)) << error;
    ASSERT_TRUE(repository.SetDisplayName("qves_new", "新查找", error)) << error;
    EXPECT_EQ("订单", repository.DisplayName("qvd_orders"));
    EXPECT_EQ("订单号", repository.DisplayName("qvct_orders"));
    EXPECT_EQ("新查找", repository.DisplayName("qves_new"));

    EXPECT_EQ(std::vector<std::string>{"demo"}, repository.Connections());
    EXPECT_EQ(folder + "/connections/demo.db", repository.ConnectionPath("demo"));
    // A name that would lead out of the folder gives an empty path, so callers have to check for
    // one before using it.
    EXPECT_EQ("", repository.ConnectionPath("../demo"));
    EXPECT_EQ("", repository.DocumentPath("../etc/passwd"));
    EXPECT_EQ("", repository.DocumentPath(""));
    EXPECT_EQ(folder + "/qvd_orders.xml", repository.DocumentPath("qvd_orders"));
}

// An index as a Windows editor writes it (a UTF-8 mark, CR LF): its first id
// is read without the mark, and a name set keeps the mark and every line end.
TEST(HostRepository, IndexWithMarkAndCrLfKeepsThemWhenANameIsSet)
{
    // In the third case the last line lacks its end. Before the new line is added it gets CR LF,
    // like the line above it, and the new line ends the same way.
    const struct {
        const char* name;
        std::string stored;
        const char* id; // set to "名"
        std::string written;
    } cases[] = {
        {"a name changed", "\xEF\xBB\xBFqvd_customers\t客户\r\nqvd_orders\t订单\r\n", "qvd_customers",
         "\xEF\xBB\xBFqvd_customers\t名\r\nqvd_orders\t订单\r\n"},
        {"a name added", "\xEF\xBB\xBFqvd_customers\t客户\r\nqvd_orders\t订单\r\n", "qvct_new",
         "\xEF\xBB\xBFqvd_customers\t客户\r\nqvd_orders\t订单\r\nqvct_new\t名\r\n"},
        {"the last line without its end", "qvd_customers\t客户\r\nqvd_orders\t订单", "qvct_new",
         "qvd_customers\t客户\r\nqvd_orders\t订单\r\nqvct_new\t名\r\n"},
        {"LF kept", "# names\nqvd_customers\t客户\n", "qvd_customers", "# names\nqvd_customers\t名\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TemporaryFolder temporary;
        const std::string index = temporary.Path() + "/index.txt";
        std::ofstream(index, std::ios::binary) << c.stored;
        const host::Repository repository(temporary.Path());
        // In two of the cases this id stands right behind the mark, and it would not be found if
        // the mark were read as part of it.
        EXPECT_EQ("客户", repository.DisplayName("qvd_customers"));
        std::string error;
        ASSERT_TRUE(repository.SetDisplayName(c.id, "名", error)) << error;
        std::ifstream file(index, std::ios::binary);
        EXPECT_EQ(c.written, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }
}

// Runs at the same moment each add their name to the index; none is lost.
// The children wait at one barrier, then all write at once, several rounds.
TEST(HostRepository, NamesSetAtTheSameMomentAreAllKept)
{
    const TemporaryFolder temporary;
    const host::Repository repository(temporary.Path());
    // 24 runs in 3 rounds make 72 ids, such as qvct_1_7 for run 7 of round 1, so no run overwrites
    // another's line.
    constexpr int kRuns = 24;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<bool> succeeded = RunAtOnce(kRuns, [&repository, round](int run) {
            std::string error;
            const std::string id = "qvct_" + std::to_string(round) + "_" + std::to_string(run);
            return repository.SetDisplayName(id, "名称" + std::to_string(run), error);
        });
        EXPECT_EQ(std::vector<bool>(kRuns, true), succeeded) << "round " << round;
    }
    // The names are read only after the last round, so a later round that drops the names of an
    // earlier one is noticed too.
    for (int round = 0; round < kRounds; ++round) {
        for (int run = 0; run < kRuns; ++run) {
            const std::string id = "qvct_" + std::to_string(round) + "_" + std::to_string(run);
            EXPECT_EQ("名称" + std::to_string(run), repository.DisplayName(id)) << id;
        }
    }
}

// An index that is no regular file is not waited on: a FIFO names nothing
// and takes no name; one that cannot be read is not replaced.
TEST(HostRepository, AnIndexThatIsNoFileNamesNothingAndIsNotReplaced)
{
    const TemporaryFolder temporary;
    const std::string index = temporary.Path() + "/index.txt";
    // The same object is used for the FIFO and for the regular file that follows, so the
    // repository must look at the index at each call and not keep what it saw first.
    const host::Repository repository(temporary.Path());
    ASSERT_EQ(0, mkfifo(index.c_str(), 0644));
    std::string error;
    EXPECT_EQ("", repository.DisplayName("qvd_orders"));
    // The check beforehand must give the same answer as the setting itself, here and for the
    // unreadable file below.
    EXPECT_FALSE(repository.CheckNameCanBeSet("qvd_orders", "订单", error));
    EXPECT_FALSE(repository.SetDisplayName("qvd_orders", "订单", error));
    EXPECT_NE(std::string::npos, error.find("is a FIFO")) << error;

    if (geteuid() == 0)
        return; // root reads a file whatever its mode
    // The FIFO must go first: opening it for writing would wait for a reader.
    unlink(index.c_str());
    std::ofstream(index) << "qvd_customers\t客户\n";
    // Mode 0200 lets the owner write but not read. A writer that took the unreadable index for an
    // empty one would lose the customer's line.
    chmod(index.c_str(), 0200);
    EXPECT_FALSE(repository.CheckNameCanBeSet("qvd_orders", "订单", error));
    EXPECT_FALSE(repository.SetDisplayName("qvd_orders", "订单", error));
    // Readable again, so that the checks below can see that the old line is still there and the
    // refused name is not.
    chmod(index.c_str(), 0644);
    EXPECT_EQ("客户", repository.DisplayName("qvd_customers"));
    EXPECT_EQ("", repository.DisplayName("qvd_orders"));
}

TEST(HostKinds, DocumentsAreDesignedByTheirIdPrefix)
{
    // The first case has a folder in front, so the prefix is looked for in the last part of the
    // path.
    const std::pair<const char*, int> cases[] = {
        {"repo/qvd_orders.xml", 4}, {"qvct_orders.xml", 5}, {"qves_x.xml", 6},     {"qvm_orders.xml", 0},
        {"qvwc_leave.xml", 1},      {"qvwr_leave.xml", 2},  {"qvwe_leave.xml", 3},
    };
    for (const auto& [file, kind] : cases) {
        const host::DesignerKindInfo* info = host::DesignerKindOfId(file);
        ASSERT_NE(nullptr, info) << file;
        EXPECT_EQ(kind, info->codeViewKind) << file;
    }
    EXPECT_EQ(nullptr, host::DesignerKindOfId("bdv_orders.xml"));
    // Here the prefix belongs to the folder and the file is orders.xml, so no kind is found.
    EXPECT_EQ(nullptr, host::DesignerKindOfId("qvd_dir/orders.xml"));
    EXPECT_EQ(host::DesignerKind::Module, host::DesignerKindNamed("module")->kind);
    EXPECT_EQ(nullptr, host::DesignerKindNamed("report"));
}

} // namespace
