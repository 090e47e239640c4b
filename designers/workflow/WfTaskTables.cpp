/*
 * Supplies the non-template helpers for workflow tables: display texts, the matching of edited
 * entries to the elements they were read from, and a small scanner for elements kept as raw XML
 * text. The matching works on indexes, where -1 means the entry has no element yet. The scanner
 * looks only at the first start tag and moves strictly forward, giving up at the first thing that
 * is not a quoted attribute.
 */
#include "designers/workflow/WfTaskTables.h"

#include <cstring>
#include <string>

#include "platform/core/Utf.h"

#include "designers/common/RowField.h"
#include "frame/HostCallbacks.h"
#include "model/XsdObject.h"

CString ExcludedDisplayText(const DevicesForm::CTableContent& table)
{
    CString text;
    for (const CString& nick : table.m_vecExcept)
        text += RowFieldText(table.m_Meta, nick) + L",";
    // Each name was added with a comma after it, so exactly one is surplus at the end: "A,B,"
    // becomes "A,B".
    if (!text.IsEmpty())
        text.Delete(text.GetLength() - 1);
    return text;
}

MetadataParseOptions TaskTableParseOptions(bool picked)
{
    MetadataParseOptions options;
    options.clearBeforeRead = picked;
    options.listFallbackDisplayNames = true;
    options.nickNames = MetadataParseOptions::EveryNickName;
    options.keyFlag = true;
    return options;
}

CString HostObjectName(const DevicesForm::CXsdObject& document, const CString& id)
{
    CString name;
    // Without a callback the name stays empty, which callers can treat like a document that has no
    // name.
    if (auto getName = DevicesForm::HostProcAs<GetObjectNameProc>(document.m_pfnGetObjectName))
        getName(document.m_pHostContext, id, name);
    return name;
}

std::vector<int> ReadPlacesByName(const std::vector<int>& reads, const std::vector<CString>& names,
                                  const std::vector<CString>& readNames)
{
    std::vector<int> places = reads;
    std::vector<bool> held(readNames.size(), false);
    // All places already held are marked before any name is looked up, so an added entry cannot
    // take an element that belongs to a later one. With reads {-1, 0} and the name A throughout,
    // two elements read give places {1, 0}.
    for (int read : reads) {
        if (read >= 0 && static_cast<size_t>(read) < held.size())
            held[static_cast<size_t>(read)] = true;
    }
    for (size_t entry = 0; entry < places.size() && entry < names.size(); ++entry) {
        // A place that is already set is returned unchanged, and an unnamed entry stays at -1
        // rather than matching an element whose name was blanked.
        if (places[entry] >= 0 || names[entry].IsEmpty())
            continue;
        for (size_t read = 0; read < readNames.size(); ++read) {
            if (!held[read] && readNames[read] == names[entry]) {
                // Marking the element here makes two added entries of the same name take different
                // elements, in list order.
                held[read] = true;
                places[entry] = static_cast<int>(read);
                break;
            }
        }
    }
    return places;
}

std::vector<int> ReadTablePlaces(const std::vector<const DevicesForm::CTable*>& tables,
                                 const std::vector<CString>& readNames)
{
    std::vector<int> reads;
    std::vector<CString> names;
    for (const DevicesForm::CTable* table : tables) {
        reads.push_back(table->m_nRead);
        names.push_back(table->m_Meta.m_strName);
    }
    return ReadPlacesByName(reads, names, readNames);
}

namespace {

bool IsXmlSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The end of the name starting at `at` in `xml`.
size_t NameEnd(const std::string& xml, size_t at)
{
    while (at < xml.size() && !IsXmlSpace(xml[at]) && xml[at] != '/' && xml[at] != '>' && xml[at] != '=')
        ++at;
    return at;
}

size_t SkipSpace(const std::string& xml, size_t at)
{
    while (at < xml.size() && IsXmlSpace(xml[at]))
        ++at;
    return at;
}

} // namespace

CString KeptElementName(const char* xml)
{
    const std::string text = xml ? xml : "";
    const size_t open = text.find('<');
    if (open == std::string::npos)
        return CString();
    // For "<ov:Other A="1"/>" the tag opens at 0 and the name ends at 9, so the 8 characters from
    // 1 are taken.
    const size_t end = NameEnd(text, open + 1);
    return CString(Utf8ToWideText(text.substr(open + 1, end - open - 1)));
}

bool KeptElementAttribute(const char* xml, const char* name, CString& value)
{
    const std::string text = xml ? xml : "";
    const size_t open = text.find('<');
    if (open == std::string::npos)
        return false;
    size_t at = NameEnd(text, open + 1);
    // Each pass consumes one name, equals sign and quoted value; the tag's end, the text's end or
    // a malformed attribute ends the search with false and leaves the value untouched.
    for (;;) {
        at = SkipSpace(text, at);
        if (at >= text.size() || text[at] == '/' || text[at] == '>')
            return false;
        const size_t nameEnd = NameEnd(text, at);
        const std::string attribute = text.substr(at, nameEnd - at);
        at = SkipSpace(text, nameEnd);
        if (at >= text.size() || text[at] != '=')
            return false;
        at = SkipSpace(text, at + 1);
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return false;
        // The closing quote must be the same character as the opening one, so a value may contain
        // the other quote, a slash or a ">".
        const size_t close = text.find(text[at], at + 1);
        if (close == std::string::npos)
            return false;
        if (attribute == name) {
            value = CString(Utf8ToWideText(text.substr(at + 1, close - at - 1)));
            return true;
        }
        at = close + 1;
    }
}

void ReadKeptElementFlag(const char* xml, const char* name, bool& flag)
{
    CString value;
    if (!KeptElementAttribute(xml, name, value))
        return;
    value.Trim();
    // The comparison is case-sensitive after trimming: " 1 " sets the flag, while "TRUE" leaves it
    // as it was.
    if (value == L"true" || value == L"1")
        flag = true;
    else if (value == L"false" || value == L"0")
        flag = false;
}
