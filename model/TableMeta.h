#pragma once
// The metadata of a table: the document it is based on, its fields and the
// field the field pages edit.

#include "model/FieldItem.h"

namespace DevicesForm {

class CTableMeta {
public:
    CTableMeta();

    // Empties names, fields and both name arrays; kind 4.
    void Reset();

    void SetCurrentFieldName(CString name) { m_strCurrentFieldName = name; }
    // Makes the field at `index` the current one, whatever its name (two
    // fields may share a name while the user corrects it); -1 goes back to
    // finding it by the current-field name.
    void SetCurrentFieldIndex(int index) { m_nCurrentField = index; }
    // The field at the current index, else the field whose name is the
    // current-field name; null when none is.
    CFieldItem* GetCurrentField();
    const CFieldItem* GetCurrentField() const;
    // The first field with that name; null when none has it.
    CFieldItem* FindField(const CString& name);
    const CFieldItem* FindField(const CString& name) const;

    // Nick name of the first field with that display name; empty when none.
    CString DisplayToLabel(const CString& text) const;
    // Display name of the first field with that nick name; empty when none.
    CString LabelToDisplay(const CString& text) const;

    bool IsEmpty();

    CString m_strName;    // id of the metadata document the table is based on
    CString m_strCaption; // its display name
    int m_nKind = 4;      // metadata kind
    FieldList m_vecFields;
    // Names collected while parsing a metadata document. Every copy of the
    // metadata owns its arrays: a private copy edited and dropped leaves the
    // original's arrays as they were.
    CStringArray m_DisplayNames;
    CStringArray m_NickNames;
    CString m_strCurrentFieldName;
    int m_nCurrentField = -1;
    bool m_bEmpty = false; // result of the last IsEmpty
};

} // namespace DevicesForm
