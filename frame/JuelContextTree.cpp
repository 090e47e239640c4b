/*
 * Builds the tree of field expressions that the expression editor offers. BuildJuelContextTree
 * chooses between two sources: a form, whose document kind and table index decide which tables
 * appear and through which row expression they are read, or a plain pair of name lists. TableNode
 * does the shared work for form tables, filtering the fields and wrapping each nick name in the
 * table's patterns. Folder nodes carry an empty expression, field nodes the finished one.
 */
#include "frame/JuelContextTree.h"

#include "frame/JuelCatalogue.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;

namespace {

const wchar_t kFieldsRoot[] = L"字段";
const wchar_t kValuesHeading[] = L"字段值";
const wchar_t kDecodedHeading[] = L"字段解码值";

// The expressions of one table's fields: the text before and after the
// field's nick name. Kept apart rather than as format patterns, so that a
// table name holding "%" is inserted as written.
struct Pattern {
    CString before;
    CString after;
};

// The plain and the decoded way of reading a field from one row source.
struct FieldPatterns {
    Pattern value;
    Pattern decoded;
};

const FieldPatterns kRowPatterns{{L"${row.getValue(\"", L"\")}"}, {L"${row.getDecoderValue(\"", L"\")}"}};
const FieldPatterns kMainRowPatterns{{L"${mainRow.getValue(\"", L"\")}"}, {L"${mainRow.getDecoderValue(\"", L"\")}"}};

// For table "T1" and field "F1" the value pattern fills to
// ${dataSet.getRow("T1",0).getValue("F1")}. The row index is fixed at 0.
FieldPatterns DataSetPatterns(const CString& tableName)
{
    const CString row = L"${dataSet.getRow(\"" + tableName + L"\",0).";
    return {{row + L"getValue(\"", L"\")}"}, {row + L"getDecoderValue(\"", L"\")}"}};
}

CString Fill(const Pattern& pattern, const CString& nickName)
{
    return pattern.before + nickName + pattern.after;
}

CString FieldText(const CString& name, const CString& displayName)
{
    CString text;
    text.Format(L"%s(%s)", name, displayName);
    return text;
}

// Fields of other source kinds get no entry in the decoded folder, even when that folder is shown.
bool HasDecoder(const CFieldItem& field)
{
    return field.SourceKind == 1 || field.SourceKind == 2;
}

// An empty caption falls back to the metadata's name.
CString MetadataTitle(const CTable& table)
{
    return table.m_Meta.m_strCaption.IsEmpty() ? table.m_Meta.m_strName : table.m_Meta.m_strCaption;
}

// Returns a root with a values folder and, if decodedValues is set, a decoded folder after it.
// Both folders stay in place when the search leaves them empty, unlike the classes of the function
// catalogue, which are dropped.
JuelContextNode TableNode(const CString& rootText, const CTable& table, const FieldPatterns& patterns,
                          bool decodedValues, const CString& searchText)
{
    JuelContextNode root{rootText, CString(), JuelImageFolder, {}};
    JuelContextNode values{kValuesHeading, CString(), JuelImageFolder, {}};
    JuelContextNode decoded{kDecodedHeading, CString(), JuelImageFolder, {}};
    for (const CFieldItem& field : table.m_Meta.m_vecFields) {
        // Only the display name is searched here, although the node's text also shows the nick
        // name.
        if (!MatchesSearchText(field.DisplayName, searchText))
            continue;
        const CString text = FieldText(field.NickName, field.DisplayName);
        values.children.push_back({text, Fill(patterns.value, field.NickName), JuelImageField, {}});
        if (decodedValues && HasDecoder(field))
            decoded.children.push_back({text, Fill(patterns.decoded, field.NickName), JuelImageField, {}});
    }
    root.children.push_back(std::move(values));
    if (decodedValues)
        root.children.push_back(std::move(decoded));
    return root;
}

std::vector<JuelContextNode> FormContextTree(const JuelContextSource& source, const CString& searchText)
{
    // The form must not be null; BuildJuelContextTree tests it before calling.
    const CDevicesForm& form = *source.form;
    const bool decoded = source.decodedValues;
    std::vector<JuelContextNode> roots;
    switch (source.documentKind) {
    case 0:
        roots.push_back(TableNode(kFieldsRoot, form.m_MainTable, kRowPatterns, decoded, searchText));
        break;
    case 1: {
        // For kind 1 a negative index means the main table, and 0 upward picks a detail table.
        // Either one is read through "row".
        if (source.tableIndex < 0) {
            roots.push_back(TableNode(kFieldsRoot, form.m_MainTable, kRowPatterns, decoded, searchText));
            break;
        }
        // An index past the detail tables offers no fields rather than failing the editor.
        const auto index = static_cast<size_t>(source.tableIndex);
        if (index < form.m_vecDetailTables.size())
            roots.push_back(TableNode(kFieldsRoot, form.m_vecDetailTables[index], kRowPatterns, decoded, searchText));
        break;
    }
    case 4:
        // For kind 4 only the index -2 lists all tables, each under its own title: the main table
        // through "mainRow", the detail tables through row 0 of their data set. Any other index
        // gives the main table alone under the general heading.
        if (source.tableIndex != -2) {
            roots.push_back(TableNode(kFieldsRoot, form.m_MainTable, kMainRowPatterns, decoded, searchText));
            break;
        }
        roots.push_back(
            TableNode(MetadataTitle(form.m_MainTable), form.m_MainTable, kMainRowPatterns, decoded, searchText));
        for (const CTableDetail& detail : form.m_vecDetailTables) {
            roots.push_back(TableNode(MetadataTitle(detail), detail, DataSetPatterns(detail.m_strDbTableName), decoded,
                                      searchText));
        }
        break;
    case 5:
        // Kind 5 lists process tables only, so a form without them gives an empty tree.
        for (const CTableProcess& process : form.m_vecProcessTables) {
            roots.push_back(TableNode(MetadataTitle(process), process, DataSetPatterns(process.m_strDbTableName),
                                      decoded, searchText));
        }
        break;
    default:
        break;
    }
    return roots;
}

std::vector<JuelContextNode> NameListContextTree(const JuelContextSource& source, const CString& searchText)
{
    JuelContextNode root{kFieldsRoot, CString(), JuelImageFolder, {}};
    const int displayCount = source.displayNames ? source.displayNames->GetSize() : 0;
    const int nameCount = source.names ? source.names->GetSize() : 0;
    // A null list counts as empty, and lists of unequal length are paired up to the shorter one: 3
    // display names and 2 names give at most 2 nodes.
    for (int i = 0; i < displayCount && i < nameCount; ++i) {
        const CString& name = source.names->GetAt(i);
        const CString text = FieldText(name, source.displayNames->GetAt(i));
        // The search covers the combined "name(display name)" text, so either part can match.
        if (!MatchesSearchText(text, searchText))
            continue;
        root.children.push_back({text, Fill(kRowPatterns.value, name), JuelImageField, {}});
    }
    // The root is returned even without children. Fields hang directly below it, with no value or
    // decoded folders between.
    return {root};
}

} // namespace

std::vector<JuelContextNode> BuildJuelContextTree(const JuelContextSource& source, const CString& searchText)
{
    // A form takes precedence: when it is set, the name lists are ignored.
    if (source.form)
        return FormContextTree(source, searchText);
    return NameListContextTree(source, searchText);
}
