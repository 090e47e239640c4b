/*
 * Reads the tables, views and columns of a SQLite file over a read-only connection. Both listing
 * functions take one path: OpenReadOnly has IsConnectionFile refuse what is not a regular file,
 * Prepare compiles a catalogue query, and its rows are stepped through until SQLite reports the
 * end or an error. ListColumns also fetches the stored CREATE statement, since captions exist only
 * as comments in that text, and CaptionsFromCreateStatement matches them to the column names
 * found. Nothing is kept between calls: each opens and closes its own connection.
 */
#include "host/SqliteCatalogue.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace host {

namespace {

std::string Upper(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for the negative values a
    // plain char can hold, as in UTF-8 text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

// What a file that is not a regular file is, in English and in Chinese.
void DescribeNotRegular(mode_t mode, std::string& english, std::string& chinese)
{
    if (S_ISFIFO(mode)) {
        english = "a FIFO";
        chinese = "FIFO";
    } else if (S_ISDIR(mode)) {
        english = "a folder";
        chinese = "文件夹";
    } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
        english = "a device";
        chinese = "设备";
    } else if (S_ISSOCK(mode)) {
        english = "a socket";
        chinese = "套接字";
    } else {
        english = "not a regular file";
        chinese = "非普通文件";
    }
}

Database OpenReadOnly(const std::string& path, std::string& error)
{
    std::string chinese;
    if (!IsConnectionFile(path, error, chinese))
        return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite can hand back a handle even when the open fails, so it is closed here; closing
        // null does nothing. The message is copied first because it belongs to the handle.
        sqlite3_close(db);
        return nullptr;
    }
    return Database(db);
}

Statement Prepare(sqlite3* db, const char* sql, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return nullptr;
    }
    return Statement(statement);
}

// A NULL column gives an empty string. The text is copied because SQLite's pointer is good only
// until the next step or the finalising of the statement.
std::string Text(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Bytes from 0x80 up count as identifier characters, so a column name in UTF-8 Chinese stays one
// word instead of being split at each byte.
bool IsIdentifierChar(unsigned char c)
{
    return std::isalnum(c) || c == '_' || c >= 0x80;
}

// The identifiers of a piece of SQL, quotes and brackets dropped.
std::vector<std::string> Identifiers(const std::string& code)
{
    std::vector<std::string> words;
    std::string word;
    for (unsigned char c : code) {
        if (IsIdentifierChar(c)) {
            word += static_cast<char>(c);
            continue;
        }
        if (!word.empty())
            words.push_back(word);
        word.clear();
    }
    // A word that runs to the end of the text has no separator after it to push it.
    if (!word.empty())
        words.push_back(word);
    return words;
}

// atoi stops at the first character that is no digit: "VARCHAR(100)" gives 100, "DECIMAL(10,2)"
// gives 10, and a type without a parenthesis gives 0.
int DeclaredLength(const std::string& declaredType)
{
    const size_t open = declaredType.find('(');
    if (open == std::string::npos)
        return 0;
    return std::atoi(declaredType.c_str() + open + 1);
}

// Returns the SQL text as SQLite stored it, line breaks and comments included, which the captions
// depend on. With no matching row the result is empty and both `view` and `error` stay as they
// were; ListColumns then supplies its own message.
std::string CreateStatementOf(sqlite3* db, const std::string& table, bool& view, std::string& error)
{
    Statement statement =
        Prepare(db, "SELECT sql, type FROM sqlite_master WHERE name = ?1 AND type IN ('table', 'view')", error);
    if (!statement)
        return std::string();
    sqlite3_bind_text(statement.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::string();
    view = Text(statement.get(), 1) == "view";
    return Text(statement.get(), 0);
}

} // namespace

bool IsConnectionFile(const std::string& database, std::string& english, std::string& chinese)
{
    // Looked at through a descriptor opened without waiting: a FIFO's open
    // returns at once so, and what is looked at is what was opened.
    const int fd = open(database.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    // A socket cannot be opened this way and a file may be unreadable, so a failed open falls back
    // to stat, which still tells the kind. An unreadable regular file therefore passes, and SQLite
    // reports the reason.
    const bool looked = fd >= 0 ? fstat(fd, &info) == 0 : stat(database.c_str(), &info) == 0;
    if (fd >= 0)
        close(fd);
    if (!looked || S_ISREG(info.st_mode))
        return true; // SQLite says what is wrong with a file it cannot open
    std::string kindEnglish;
    std::string kindChinese;
    DescribeNotRegular(info.st_mode, kindEnglish, kindChinese);
    english = database + " is " + kindEnglish + ", not a database file: nothing waits on it";
    chinese = "它是" + kindChinese + "，不是数据库文件";
    return false;
}

// The first match wins, so longer names are tested before the names they contain: "BIGINT" would
// otherwise stop at "INT" and give 2 instead of 8, and "DATETIME" at "DATE" and give 4 instead of
// 6. An empty type falls through to 1.
int HostTypeOfDeclaredType(const std::string& declaredType)
{
    const std::string type = Upper(declaredType);
    if (Contains(type, "BIGINT"))
        return 8;
    if (Contains(type, "INT"))
        return 2;
    if (Contains(type, "DATETIME") || Contains(type, "TIMESTAMP"))
        return 6;
    if (Contains(type, "DATE"))
        return 4;
    if (Contains(type, "BIT") || Contains(type, "BOOL"))
        return 7;
    if (Contains(type, "REAL") || Contains(type, "FLOA") || Contains(type, "DOUB") || Contains(type, "DEC") ||
        Contains(type, "NUMERIC"))
        return 3;
    if (Contains(type, "BLOB") || Contains(type, "BINARY"))
        return 99;
    return 1;
}

namespace {

// Where the line's comment ("-- ...") begins: the first "--" outside a
// quoted text or name ('...', "...", `...`, [...]); npos for none.
size_t CommentStart(const std::string& line)
{
    // The character that ends the quoted stretch being read, or 0 outside one. In `'a--b' -- note`
    // the first pair of dashes is passed over while this holds the single quote, and the second
    // pair is returned.
    char closing = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (closing) {
            if (c == closing)
                closing = 0; // a doubled quote closes and opens again
            continue;
        }
        if (c == '\'' || c == '"' || c == '`')
            closing = c;
        else if (c == '[')
            closing = ']';
        else if (c == '-' && i + 1 < line.size() && line[i + 1] == '-')
            return i;
    }
    return std::string::npos;
}

} // namespace

// Works line by line. In a table, "qty INT, -- Quantity" gives the words qty and INT, and the
// first is the column; in a view, "o.qty AS amount, -- Total" ends in amount, so the last is.
// Names must match `columns` exactly, which drops lines such as "PRIMARY KEY (id) -- key", whose
// first word is no column. If two lines name the same column, the later caption stays.
std::map<std::string, std::string> CaptionsFromCreateStatement(const std::string& sql, bool view,
                                                               const std::vector<std::string>& columns)
{
    std::map<std::string, std::string> captions;
    auto isColumn = [&](const std::string& name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    size_t start = 0;
    while (start < sql.size()) {
        size_t end = sql.find('\n', start);
        if (end == std::string::npos)
            end = sql.size();
        const std::string line = sql.substr(start, end - start);
        // For a last line without a line break this goes past the end of the text, which ends the
        // loop.
        start = end + 1;
        const size_t dashes = CommentStart(line);
        if (dashes == std::string::npos)
            continue;
        const std::string caption = Trim(line.substr(dashes + 2));
        const std::vector<std::string> words = Identifiers(line.substr(0, dashes));
        // A comment alone on its line has no identifier before it and names no column.
        if (caption.empty() || words.empty())
            continue;
        // A table's line starts with the column it defines; a view's select
        // item ends with the name (or alias) it gives its column.
        const std::string& name = view ? words.back() : words.front();
        if (isColumn(name))
            captions[name] = caption;
    }
    return captions;
}

bool ListTablesAndViews(const std::string& database, std::vector<CatalogueTable>& tables, std::string& error)
{
    // Declared before the statement so that it is destroyed after it: sqlite3_close refuses to
    // close a connection that still has an unfinalised statement.
    Database db = OpenReadOnly(database, error);
    if (!db)
        return false;
    // The underscore is escaped because LIKE takes a bare one for any character, which would also
    // hide a table named "sqlitex". Ordering by type puts tables before views.
    Statement statement = Prepare(db.get(),
                                  "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
                                  "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type, name",
                                  error);
    if (!statement)
        return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW)
        tables.push_back({Text(statement.get(), 0), Text(statement.get(), 1) == "view"});
    // The loop ends on any code but a row, so only SQLITE_DONE means the list is complete.
    if (step != SQLITE_DONE) {
        error = sqlite3_errmsg(db.get());
        return false;
    }
    return true;
}

bool ListColumns(const std::string& database, const std::string& table, std::vector<CatalogueColumn>& columns,
                 std::string& error)
{
    Database db = OpenReadOnly(database, error);
    if (!db)
        return false;
    bool view = false;
    const std::string create = CreateStatementOf(db.get(), table, view, error);
    if (create.empty()) {
        if (error.empty())
            error = "no table or view named " + table;
        return false;
    }
    // The table name is bound, never spliced into the statement.
    Statement statement =
        Prepare(db.get(), "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid", error);
    if (!statement)
        return false;
    sqlite3_bind_text(statement.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    const bool autoIncrementTable = Contains(Upper(create), "AUTOINCREMENT");
    // Rows are gathered here first, so a failure part-way leaves the caller's `columns` untouched;
    // on success they are appended to what it already holds.
    std::vector<CatalogueColumn> found;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        CatalogueColumn column;
        column.name = Text(statement.get(), 0);
        const std::string type = Text(statement.get(), 1);
        column.hostType = HostTypeOfDeclaredType(type);
        column.length = DeclaredLength(type);
        column.nullable = sqlite3_column_int(statement.get(), 2) == 0;
        // pk is the column's place in the primary key counted from 1, and 0 outside it, so each
        // column of a composite key passes.
        column.primaryKey = sqlite3_column_int(statement.get(), 3) > 0;
        // Only an INTEGER PRIMARY KEY can carry AUTOINCREMENT in SQLite.
        column.autoIncrement = autoIncrementTable && column.primaryKey && Upper(type) == "INTEGER";
        found.push_back(column);
    }
    if (step != SQLITE_DONE) {
        error = sqlite3_errmsg(db.get());
        return false;
    }
    // Captions are matched only after the rows are read, since the parser needs the full set of
    // names to tell column lines from others.
    std::vector<std::string> names;
    for (const CatalogueColumn& column : found)
        names.push_back(column.name);
    const std::map<std::string, std::string> captions = CaptionsFromCreateStatement(create, view, names);
    for (CatalogueColumn& column : found) {
        const auto caption = captions.find(column.name);
        if (caption != captions.end())
            column.caption = caption->second;
    }
    columns.insert(columns.end(), found.begin(), found.end());
    return true;
}

} // namespace host
