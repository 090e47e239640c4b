/*
 * Finds, removes and reads the entries of a mixed script list on behalf of a grid that shows only
 * part of it. FileEntryIndex turns a grid row into a list index by counting file references, and
 * RemoveFileRows relies on it for each row it deletes. Importing takes two steps: ReadScriptFile
 * normalises a file's line ends, then MergeImportedScript joins the text to the editor's according
 * to the user's answer. Nothing is kept between calls.
 */
#include "designers/module/UserScriptEdits.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Utf.h"

using DevicesForm::PageItem;

bool IsScriptFile(const PageItem& entry)
{
    return entry.m_nType == ScriptJavascriptFile || entry.m_nType == ScriptCssFile;
}

int FileEntryIndex(const std::vector<PageItem>& scripts, long row)
{
    if (row < 1)
        return -1;
    long seen = 0;
    for (size_t i = 0; i < scripts.size(); ++i) {
        // The count goes up only on file references, since && skips ++seen for inline texts. With
        // types 2, 0, 3, 1, row 2 gives index 3.
        if (IsScriptFile(scripts[i]) && ++seen == row)
            return static_cast<int>(i);
    }
    return -1;
}

void RemoveFileRows(std::vector<PageItem>& scripts, long firstRow, long lastRow)
{
    // Working upwards keeps the lower row numbers valid, because an erase shifts only the rows
    // after it.
    for (long row = lastRow; row >= firstRow; --row) {
        const int index = FileEntryIndex(scripts, row);
        if (index >= 0)
            scripts.erase(scripts.begin() + index);
    }
}

int FirstScriptOfType(const std::vector<PageItem>& scripts, int type)
{
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].m_nType == type)
            return static_cast<int>(i);
    }
    return -1;
}

bool ReadScriptFile(const CString& path, CString& text)
{
    const std::filesystem::path name(path.ToUtf8());
    std::error_code error;
    if (std::filesystem::is_directory(name, error))
        return false;
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return false;
    std::string joined;
    joined.reserve(bytes.size() + bytes.size() / 16);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        // Only one "\r" directly before the "\n" is dropped, and a last line without a line end
        // gains one: "a\nb" becomes "a\r\nb\r\n".
        if (end > start && bytes[end - 1] == '\r')
            --end;
        joined.append(bytes, start, end - start);
        joined += "\r\n";
        start = next;
    }
    text = CString(Utf8ToWideText(joined));
    return true;
}

CString MergeImportedScript(const CString& current, const CString& imported, ImportAnswer answer)
{
    switch (answer) {
    case ImportAnswer::Replace:
        return imported;
    case ImportAnswer::Append:
        return current + L"\r\n" + imported;
    case ImportAnswer::Keep:
        break;
    }
    return current;
}
