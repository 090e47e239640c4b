#pragma once
// Grids that show fields by display name hold, per row, the field the row
// names: two fields may share a display name, and a row confirmed
// unchanged must keep the one it held.

#include <vector>

#include "model/TableMeta.h"
#include "platform/core/CString.h"

// The field a row holds after its cell shows `text`: the field it held
// while the text still shows that one (two fields may share a display
// name; a stored field no field of the metadata has shows as stored), else
// the first field with that display name (empty when none).
inline CString RowField(const DevicesForm::CTableMeta& meta, const CString& held, const CString& text)
{
    const bool unlisted = !held.IsEmpty() && meta.LabelToDisplay(held).IsEmpty();
    return meta.LabelToDisplay(held) == text || (unlisted && held == text) ? held : meta.DisplayToLabel(text);
}

// The field a row holds after its list cell, filled with RowFieldChoices,
// shows `text`: as RowField, where a text no field shows is the entry
// standing for a stored field, which names itself.
inline CString ChosenRowField(const DevicesForm::CTableMeta& meta, const CString& held, const CString& text)
{
    const CString field = RowField(meta, held, text);
    if (!field.IsEmpty() || text.IsEmpty() || !meta.DisplayToLabel(text).IsEmpty())
        return field;
    return text;
}

// What a row's cell shows for the field it holds: the field's display name,
// or, for a stored field no field of the metadata has, the stored name.
inline CString RowFieldText(const DevicesForm::CTableMeta& meta, const CString& held)
{
    const CString shown = meta.LabelToDisplay(held);
    return shown.IsEmpty() ? held : shown;
}

// The entries of a row's field list: the display names, then an entry
// standing for the stored field the row holds where no field has it, so
// that it can be chosen back.
inline CStringArray RowFieldChoices(const DevicesForm::CTableMeta& meta, const CString& held)
{
    CStringArray choices;
    for (int i = 0; i < meta.m_DisplayNames.GetSize(); ++i)
        choices.Add(meta.m_DisplayNames[i]);
    if (!held.IsEmpty() && meta.LabelToDisplay(held).IsEmpty())
        choices.Add(held);
    return choices;
}

// The same, where the row's stored field as read may differ from the one
// it holds now (the run chose another in an earlier opening or before the
// grid was filled again): each of the two no field has keeps an entry of
// its own, so that the one read can still be chosen back.
inline CStringArray RowFieldChoices(const DevicesForm::CTableMeta& meta, const CString& held, const CString& read)
{
    CStringArray choices = RowFieldChoices(meta, held);
    if (!read.IsEmpty() && read != held && meta.LabelToDisplay(read).IsEmpty())
        choices.Add(read);
    return choices;
}

// The entries of a row's field list where the grid offers only some of the
// fields (`offered`, display names): those, then an entry standing for the
// field the row holds where they do not show it (a stored field no field of
// the metadata has shows as stored, one the list leaves out by its display
// name), so that it can be chosen back.
inline CStringArray RowFieldChoices(const CStringArray& offered, const DevicesForm::CTableMeta& meta,
                                    const CString& held)
{
    CStringArray choices;
    choices.Copy(offered);
    const CString shown = RowFieldText(meta, held);
    bool listed = shown.IsEmpty();
    for (int i = 0; !listed && i < offered.GetSize(); ++i)
        listed = offered[i] == shown;
    if (!listed)
        choices.Add(shown);
    return choices;
}

// The fields held by a grid's data rows, kept in step with the rows as
// they are added and deleted (row 1 is the first entry).
class RowFields {
public:
    void Clear() { m_fields.clear(); }
    void Append(const CString& field) { m_fields.push_back(field); }
    void Remove(long row)
    {
        if (row >= 1 && static_cast<size_t>(row) <= m_fields.size())
            m_fields.erase(m_fields.begin() + (row - 1));
    }
    // The field the row was filled from (empty for a row the user added).
    CString Held(long row) const
    {
        const bool held = row >= 1 && static_cast<size_t>(row) <= m_fields.size();
        return held ? m_fields[static_cast<size_t>(row - 1)] : CString();
    }
    // The field the row holds while its cell shows `text`.
    CString Field(const DevicesForm::CTableMeta& meta, long row, const CString& text) const
    {
        return RowField(meta, Held(row), text);
    }

private:
    std::vector<CString> m_fields;
};
