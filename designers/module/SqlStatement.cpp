/*
 * Writes the SELECT text for a table, passing each name through QuoteSqlIdentifier. A name stays
 * bare only if all its characters are allowed, it does not begin with a digit and it is not a
 * reserved word.
 */
#include "designers/module/SqlStatement.h"

#include <cwctype>

namespace {

// Words that would end or change the statement when left bare.
const wchar_t* const kReservedWords[] = {
    L"ALL",   L"AND",      L"AS",     L"ASC",   L"BETWEEN", L"BY",     L"CASE",    L"CREATE", L"CROSS",  L"DELETE",
    L"DESC",  L"DISTINCT", L"DROP",   L"ELSE",  L"END",     L"EXISTS", L"FROM",    L"FULL",   L"GROUP",  L"HAVING",
    L"IN",    L"INNER",    L"INSERT", L"INTO",  L"IS",      L"JOIN",   L"KEY",     L"LEFT",   L"LIKE",   L"LIMIT",
    L"NOT",   L"NULL",     L"ON",     L"OR",    L"ORDER",   L"OUTER",  L"PRIMARY", L"RIGHT",  L"SELECT", L"SET",
    L"TABLE", L"THEN",     L"TO",     L"UNION", L"UPDATE",  L"USER",   L"VALUES",  L"VIEW",   L"WHEN",   L"WHERE",
};

bool IsReservedWord(const CString& name)
{
    for (const wchar_t* word : kReservedWords) {
        if (name.CompareNoCase(word) == 0)
            return true;
    }
    return false;
}

// ASCII letters, digits and "_", and Chinese characters: column names in
// Chinese are common and stand bare in every statement the hosts run.
bool IsNameCharacter(wchar_t c)
{
    // The locale-dependent test is kept to ASCII; an accented letter such as U+00E9 fails both
    // tests, so its name is quoted.
    if (c < 0x80)
        return c == L'_' || std::iswalnum(c);
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

bool IsPlainIdentifier(const CString& name)
{
    // An empty name is refused before GetAt(0) reads its first character.
    if (name.IsEmpty() || (name.GetAt(0) < 0x80 && std::iswdigit(name.GetAt(0))))
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (!IsNameCharacter(name.GetAt(i)))
            return false;
    }
    return !IsReservedWord(name);
}

} // namespace

CString QuoteSqlIdentifier(const CString& name)
{
    if (IsPlainIdentifier(name))
        return name;
    CString quoted = name;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b".
    quoted.Replace(L"\"", L"\"\"");
    return L"\"" + quoted + L"\"";
}

CString BuildSelectStatement(const CString& table, const std::vector<CString>& columns)
{
    const CString qualifier = QuoteSqlIdentifier(table);
    CString text = L"SELECT \r\n";
    bool anyColumn = false;
    for (const CString& column : columns) {
        if (column.IsEmpty())
            continue;
        text += L"    " + qualifier + L"." + QuoteSqlIdentifier(column) + L", \r\n";
        anyColumn = true;
    }
    // The text ends in comma, space, CR, LF, so the comma is at length - 4. Without a column the
    // same index would hit the T of SELECT, hence the flag.
    if (anyColumn)
        text.Delete(text.GetLength() - 4, 1); // the last line's comma: ", \r\n" becomes " \r\n"
    text += L"FROM \r\n    " + qualifier;
    return text;
}
