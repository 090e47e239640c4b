#pragma once
// The statement the SQL builder writes for a table or view: every column,
// one per line, qualified by the table's name.

#include <vector>

#include "platform/core/CString.h"

// The name as it may stand in a statement: a plain name (letters, digits and
// "_", not starting with a digit, not a reserved word) as it is; any other
// name in double quotes, a double quote inside it doubled.
CString QuoteSqlIdentifier(const CString& name);

// "SELECT \r\n", a line "    T.C, \r\n" per non-empty column (the last
// without its comma), "FROM \r\n" and "    T".
CString BuildSelectStatement(const CString& table, const std::vector<CString>& columns);
