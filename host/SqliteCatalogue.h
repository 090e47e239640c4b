#pragma once
// Tables, views and columns of a SQLite data connection, from SQLite's own
// catalogue. A column's caption is the trailing "-- comment" of the line
// that defines it in the CREATE statement.

#include <map>
#include <string>
#include <vector>

namespace host {

struct CatalogueTable {
    std::string name;
    bool view = false;
};

struct CatalogueColumn {
    std::string name;
    std::string caption; // may be empty
    bool primaryKey = false;
    bool autoIncrement = false;
    bool nullable = true;
    int length = 0; // the declared length, "VARCHAR(100)" → 100
    int hostType = 1;
};

// The host type codes of the columns: 2 int, 3 double, 4 Date, 6 DateTime,
// 7 bit, 8 long, 99 binary; 1 string for everything else.
int HostTypeOfDeclaredType(const std::string& declaredType);

// Column name → caption, from the "-- comment" ending each line of a CREATE
// TABLE or CREATE VIEW statement; `columns` are the names to look for.
std::map<std::string, std::string> CaptionsFromCreateStatement(const std::string& sql, bool view,
                                                               const std::vector<std::string>& columns);

// Whether the connection file at `database` may be opened: only a regular
// file holds a database (SQLite's open of a FIFO waits for a writer for
// good, and a device or folder is no database). False with what it is
// instead: in English with the path, in Chinese as a clause of the
// connection's ("它是FIFO，不是数据库文件").
bool IsConnectionFile(const std::string& database, std::string& english, std::string& chinese);

// Both read the database read-only (a connection file that is no regular
// file is not opened: see IsConnectionFile); false with SQLite's message in `error`.
bool ListTablesAndViews(const std::string& database, std::vector<CatalogueTable>& tables, std::string& error);
bool ListColumns(const std::string& database, const std::string& table, std::vector<CatalogueColumn>& columns,
                 std::string& error);

} // namespace host
