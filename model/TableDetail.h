#pragma once
// A detail (child) table of a master-detail form and its relation to the
// main table.

#include "model/Table.h"

namespace DevicesForm {

class CTableDetail : public CTable {
public:
    // A new detail table offers no list operations and no operator column.
    CTableDetail();

    // The list page's new, edit and delete operators: enabled, no icon, 800 by 600.
    void ResetOperators();

    CString GetRelationName() const { return m_strRelationName; }
    CString GetMasterFields() const { return m_strMasterFields; }
    CString GetDetailFields() const { return m_strDetailFields; }
    CString GetManyToManyTable() const { return m_strManyToManyTable; }
    CString GetManyToManyMasterField() const { return m_strManyToManyMasterField; }
    CString GetManyToManyDetailField() const { return m_strManyToManyDetailField; }
    CString GetManyToManyText() const { return m_strManyToManyText; }
    void SetManyToManyText(CString text) { m_strManyToManyText = text; }
    CString GetIndirectMasterField() const { return m_strIndirectMasterField; }
    CString GetIndirectDetailField() const { return m_strIndirectDetailField; }

    CString m_strRelationName;
    // Top of the relation: taken from a loaded document and written back;
    // a table created in the designer writes 0.
    int m_nTop = 0;
    // Type of the relation: 0 DetailValue, 1 DetailRelation, 2 MasterValue,
    // 3 MasterRelation, 4 OnlyFill. The designer has no control for it: a
    // loaded relation keeps its own, a table created here is MasterRelation.
    int m_nRelationType = 3;
    int m_nListStyle = 0;       // 0 "列表展示", 1 "平铺展示"
    bool m_bIsFix = false;      // "不允许增加、删除多条记录，只允许修改"
    CString m_strMasterFields;  // main-table nick names joined by ","
    CString m_strDetailFields;  // detail-table nick names joined by ","
    CString m_strRelationText;  // emptied when the metadata is chosen again
    bool m_bManyToMany = false; // false "直接关联", true "间接关联"
    CString m_strManyToManyTable;
    CString m_strManyToManyMasterField;
    CString m_strManyToManyDetailField;
    CString m_strManyToManyText; // shown as "%s-%s.%s&%s.%s-%s"
    CString m_strIndirectMasterField;
    CString m_strIndirectDetailField;
    // The place of the detail table among those of the document read, -1
    // for one the user added: the save updates the elements read for it,
    // and then records the place it wrote the table in.
    mutable int m_nReadIndex = -1;
    // A title the user typed and the designer refused (another table has
    // it): held, never written, until it is corrected; the save refuses
    // while it is held. The table keeps its title meanwhile.
    bool m_bTitleRefused = false;
    CString m_strRefusedTitle;
};

} // namespace DevicesForm
