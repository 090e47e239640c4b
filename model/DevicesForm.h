#pragma once
// The form every designer dialog edits: its main table, detail and workflow
// tables and form-wide settings. Copies are independent deep copies.

#include <vector>

#include "model/NamedValue.h"
#include "model/Table.h"
#include "model/TableContent.h"
#include "model/TableDetail.h"

namespace DevicesForm {

// Form kinds (m_nFormKind).
enum FormKind {
    FormSingleTable = 0,  // "单表模型"
    FormMasterDetail = 1, // "主从模型"
    FormMasterOnly = 2,   // "主从模型（仅维护主表）"
    FormTree = 3,         // "树模型"
    FormViewModel = 4,    // "视图模型"
};

class CDevicesForm {
public:
    CDevicesForm();
    virtual ~CDevicesForm() = default;
    CDevicesForm(const CDevicesForm&) = default;
    CDevicesForm& operator=(const CDevicesForm&) = default;
    CDevicesForm(CDevicesForm&&) noexcept = default;
    CDevicesForm& operator=(CDevicesForm&&) noexcept = default;

    // Current index 0, main table reset, detail and added-information tables
    // removed, changed-on-load off. Title, kind, connection, volume name,
    // content and process tables and variables stay.
    void ResetForm();
    // Takes over every member of the source (a dialog's private copy).
    void Copy(const CDevicesForm& source);

    // Checked access: an index at or past the end raises
    // "invalid vector<T> subscript" and changes nothing.
    CTableDetail& GetDetailTable(unsigned index);
    CTableDetail& GetCurrentDetailTable();
    CTableContent& GetContentTable(unsigned index);
    CTableProcess& GetCurrentProcessTable();
    CTableProcAddedInfo& GetCurrentAddedInfoTable();

    CString GetConnectionName() const { return m_strConnectionName; }
    void SetConnectionName(CString name) { m_strConnectionName = name; }
    CString GetConnectionTitle() const { return m_strConnectionTitle; }
    CString GetKnVolumeName() const { return m_strKnVolumeName; }

    // True when the main table holds nothing and there are no detail tables;
    // stores the result in m_bEmpty.
    bool IsEmpty();

    CString m_strTitle; // "页面标题:"
    CTable m_MainTable;
    std::vector<CTableDetail> m_vecDetailTables; // in tab order
    int m_nFormKind = FormSingleTable;           // FormKind
    CString m_strConnectionName;
    CString m_strConnectionTitle;
    int m_nCurrentIndex = 0; // the detail, content, process or added-information table shown
    std::vector<CTableContent> m_vecContentTables;
    std::vector<CTableProcess> m_vecProcessTables;
    NamedValueList m_vecVariables; // workflow variables
    CString m_strKnVolumeName;     // owner prefix of registration names
    bool m_bNeedsSave = false;     // loading adjusted the document
    bool m_bEmpty = true;          // result of the last IsEmpty
    std::vector<CTableProcAddedInfo> m_vecAddedInfoTables;
};

} // namespace DevicesForm
