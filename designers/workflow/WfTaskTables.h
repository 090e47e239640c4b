#pragma once
// The excluded fields of a workflow table as the content and edit-content
// documents hold them (an ov:Except of ov:DelField nick names), for either
// document's binding.

#include <utility>

#include "designers/common/TableMetadataParse.h"
#include "model/TableContent.h"

namespace DevicesForm {
class CXsdObject;
}

// How the task designers read a fetched table-metadata document: every
// field with its key flag and lookup kind, and both name lists one entry per
// field, a field without a display text named by its nick name (so that
// such a table can be added at all and the value dialog offers its fields).
// `picked`: the user just chose the document, and a text that cannot be
// read leaves no fields.
MetadataParseOptions TaskTableParseOptions(bool picked);

// The display names of the excluded nick names, joined by ","; a name no
// field has gives an empty entry.
CString ExcludedDisplayText(const DevicesForm::CTableContent& table);

// The excluded nick names of `except` (none when absent) and their display
// text into the table.
template <class Except> void ReadExcludedFields(const Except* except, DevicesForm::CTableContent& table)
{
    table.m_vecExcept.clear();
    if (except) {
        for (const auto* field : except->DelField) {
            if (field)
                table.m_vecExcept.push_back(CString(field->NickName));
        }
    }
    table.m_strTableText = ExcludedDisplayText(table);
}

// An ov:Except naming the table's excluded fields, made in the context by
// the binding's creators; null when the table excludes none.
template <class Except, class Field>
Except* NewExcludedFields(struct soap* ctx, const DevicesForm::CTableContent& table,
                          Except* (*newExcept)(struct soap*, int), Field* (*newField)(struct soap*, int))
{
    if (table.m_vecExcept.empty())
        return nullptr;
    Except* except = newExcept(ctx, -1);
    for (const CString& nick : table.m_vecExcept) {
        Field* field = newField(ctx, -1);
        field->NickName = nick.str();
        except->DelField.push_back(field);
    }
    return except;
}

// The entry at `index`; null past either end.
template <class Tables> auto* EntryAt(Tables& tables, int index)
{
    return index >= 0 && index < static_cast<int>(tables.size()) ? &tables[static_cast<size_t>(index)] : nullptr;
}

// The display name of a metadata document, through the host's get-name
// callback that `document` keeps; empty when the host has none or no name.
CString HostObjectName(const DevicesForm::CXsdObject& document, const CString& id);

// Removes the table at `selected` from the list; returns the row to select
// afterwards (the one before when the last row went, at least 0).
template <class Tables> int RemoveTableAt(Tables& tables, int selected)
{
    if (selected < 0 || selected >= static_cast<int>(tables.size()))
        return selected;
    const bool wasLast = selected == static_cast<int>(tables.size()) - 1;
    tables.erase(tables.begin() + selected);
    return wasLast && selected > 0 ? selected - 1 : selected;
}

// Swaps the table at `selected` with its neighbour `step` away; returns the
// row it moved to (unchanged when there is no neighbour).
template <class Tables> int MoveTableBy(Tables& tables, int selected, int step)
{
    const int target = selected + step;
    if (selected < 0 || target < 0 || target >= static_cast<int>(tables.size()) ||
        selected >= static_cast<int>(tables.size()))
        return selected;
    std::swap(tables[static_cast<size_t>(selected)], tables[static_cast<size_t>(target)]);
    return target;
}
