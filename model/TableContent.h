#pragma once
// The business tables of the workflow documents.

#include <string>
#include <vector>

#include "model/NamedValue.h"
#include "model/Table.h"

namespace DevicesForm {

// A business table of a workflow-content document.
class CTableContent : public CTable {
public:
    int m_nLayout = 2;      // 2 "主表方式", 0 "表格方式"
    int m_nFieldSource = 0; // 0 fields of the detail page ("详情页面"), 1 of the list page ("列表页面")
    std::vector<CString> m_vecExcept; // nick names left out of the workflow table
    // The excluded names as the document held them: ticks set back to what
    // they showed give them back, names no field has among them.
    std::vector<CString> m_vecExceptRead;
    CString m_strTableText; // carried and copied with the table
    // The table's metadata element as read, when it is none the designers
    // edit (an element of another kind): written back as it was.
    std::string m_strOpenMetadata;
    // The title was typed as another table's and refused: it stays in the
    // table, and the save refuses it while another table still has it.
    bool m_bTitleRefused = false;
};

// A business table of a task edit-content (workflow-process) document.
class CTableProcess : public CTableContent {
public:
    CString m_strProcessText; // carried and copied with the table
    int m_nProcessLayout = 2; // 2 "主表方式", 1 "平铺方式", 0 "表格方式"
    int m_nEditMode = 1;      // 0 "新建页面", 1 "修改页面"
    NamedValueList m_vecDefaultValues;
};

// An added-information table of a workflow-process document.
class CTableProcAddedInfo : public CTableContent {
public:
    NamedValueList m_vecAssociationValues;
};

} // namespace DevicesForm
