#pragma once
// A table of the form: its metadata, source, resolver, statistics, tree and
// workflow settings, and its eight pages (desktop and mobile).

#include <memory>
#include <utility>
#include <vector>

#include "model/JuelValue.h"
#include "model/PageDetail.h"
#include "model/PageEdit.h"
#include "model/PageHolder.h"
#include "model/PageList.h"
#include "model/TableMeta.h"

namespace DevicesForm {

// One statistics field of a list.
struct StatField {
    CString m_strNickName;
    int m_nMethod = 0; // 0 "SUM", 1 "AVG", 2 "CNT", 3 "MAX", 4 "MIN"
};

// Fill modes of a workflow business table.
enum FillMode { FillNone = 0, FillMainOnly = 1, FillAll = 2 };

// A key of a workflow business table: its key field and the parameter (a
// main-table field) that supplies its value, both by nick name.
struct KeyField {
    KeyField() = default;
    KeyField(const CString& nickName, const CString& paramName) : NickName(nickName), ParamName(paramName) {}

    CString NickName;
    CString ParamName;
    // The key of its document this one was read from, as its document
    // object counts them (across the table's records); -1 for a key the user
    // added. An edit of the names keeps it: the key stays where it was read.
    int Read = -1;

    // Which key this is, made with the key and shared by its copies (a
    // dialog's private copy stands for the key it copies): what a run keeps
    // for a key, read or added, is found by it, whatever the key names or
    // wherever it stands now.
    const std::shared_ptr<const int>& Identity();

private:
    std::shared_ptr<const int> m_pIdentity = std::make_shared<const int>(0);
};

// Two keys naming the same fields; where each was read is not compared.
inline bool operator==(const KeyField& a, const KeyField& b)
{
    return a.NickName == b.NickName && a.ParamName == b.ParamName;
}
inline bool operator!=(const KeyField& a, const KeyField& b)
{
    return !(a == b);
}

using KeyFieldList = std::vector<KeyField>;

class CTable {
public:
    CTable();
    virtual ~CTable() = default;
    CTable(const CTable&) = default;
    CTable& operator=(const CTable&) = default;
    CTable(CTable&&) noexcept = default;
    CTable& operator=(CTable&&) noexcept = default;

    // Restores the defaults. Names, titles, the workflow definition, the
    // schema and resolver table names, the fake-delete settings, the key-field
    // list and the table flag stay as they are.
    void Reset();
    // True when the table holds nothing beyond what Reset leaves; stores the
    // result in m_bEmpty.
    bool IsDefault();

    // True when the desktop list page or the desktop detail page runs the
    // workflow operators (the workflow is on when both do).
    bool HasWorkflowOperators() const;

    CString GetSearchCtrlMethod() const { return m_strSearchCtrlMethod; }
    CString GetSchemaTableName() const { return m_strSchemaTableName; }
    CString GetResolverTableName() const { return m_strResolverTableName; }
    // The metadata document the source's resolver names: the one read from
    // the resolver while the table keeps the metadata it was read with,
    // else the table's metadata.
    CString GetResolverFileName() const;
    // Takes the document a resolver read names. A table whose metadata
    // names none takes it as its metadata; one whose metadata names another
    // keeps its own (its fields are that document's) and remembers the
    // resolver's for the save.
    void ReadResolverFileName(const CString& name);
    void SetResolverTableName(CString text) { m_strResolverTableName = text; }
    CString GetOrderBy() const { return m_strOrderBy; }
    void SetOrderBy(CString text) { m_strOrderBy = text; }
    CString GetDisablePage() const { return m_strDisablePage; }
    void SetDisablePage(CString text) { m_strDisablePage = text; }
    void SetNewRootCaption(CString text) { m_strNewRootCaption = text; }
    CString GetViewSql() const { return m_strViewSql; }
    void SetWorkflowDefinition(JuelValue value) { m_WorkflowName = value; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(CString text) { m_strTitle = text; }
    CString GetContext() const { return m_strContext; }

    CTableMeta m_Meta;
    int m_nColumnCount = 3;      // layout columns of insert, update and detail pages (1 to 4)
    bool m_bCommitDetail = true; // "允许提交文本标签控件数据"
    int m_nJsonDataType = -1;    // -1 not set (not written), 0 Array, 1 Object
    CString m_strSearchCtrlMethod;
    CString m_strSchemaTableName;
    bool m_bAutoUpdateKey = true; // "自动生成主键值"
    bool m_bAutoTrackField = false;
    CString m_strResolverTableName;
    CString m_strResolverFileName;     // a resolver's document other than the metadata's, as read
    CString m_strResolverReadWith;     // the metadata name it was read with
    int m_nDataRightKind = 0;          // see DataRightKindFromIndex
    CString m_strDataRightNickName;    // "权限字段"
    bool m_bDataRightIsDirect = false; // "是否直属下属"
    JuelValue m_FilterSql;             // "过滤条件"
    int m_nStatCalcMode = 1;           // 0 "First", 1 "Last", 2 "PerPage"
    bool m_bUseSubTotal = true;        // "显示小计"
    std::vector<StatField> m_vecStatFields;
    int m_nPageSize = 10;
    CString m_strOrderBy;
    CString m_strDisablePage; // "Insert", "Update", "Detail", "List", "Delete" tokens, or "None"
    bool m_bSortQuery = true;
    bool m_bSupportData = false; // set when a data right is chosen
    bool m_bUseMetaData = true;
    bool m_bFillDetailData = false;
    bool m_bShowNewRootButton = false; // "显示新建根节点按钮"
    bool m_bShowUpDownButton = true;   // "显示上移、下移按钮"
    CString m_strNewRootCaption = L"新建根节点";
    CString m_strNewChildCaption = L"新建子节点";
    JuelValue m_WorkflowName;               // the workflow definition picked through the host
    CString m_strFilePropertyName;          // display name of that definition ("流程定义名称")
    CString m_strWorkflowCaption = L"发起"; // "流程按钮名称"
    CString m_strWfPrefix;                  // "前缀"
    KeyFieldList m_vecKeyFields;            // the keys of a workflow business table
    int m_nFillMode = FillAll;              // "业务表填充模式:"
    CString m_strDbTableName;               // TableName of the table-metadata document
    CString m_strNameField;                 // NameField of the table-metadata document
    CString m_strTitle;                     // TableDesc; required for detail tables
    CString m_strFakeDeleteField;
    CString m_strFakeDeleteValue;
    bool m_bTableFlag = false; // carried and copied with the table
    // The element of its document this table was read from, as its document
    // object counts them: a save updates that element in place. -1 for a
    // table the user added.
    int m_nRead = -1;
    bool m_bEmpty = false; // result of the last IsDefault
    // The pages are made when first changed: most tables of a large form
    // keep every page as it stands.
    PageHolder<CPageList> m_PcList;
    PageHolder<CPageEdit> m_PcInsert;
    PageHolder<CPageEdit> m_PcUpdate;
    PageHolder<CPageDetail> m_PcDetail;
    bool m_bMobilePages = false; // "生成移动端页面"
    PageHolder<CPageList> m_MobileList;
    PageHolder<CPageEdit> m_MobileInsert;
    PageHolder<CPageEdit> m_MobileUpdate;
    PageHolder<CPageDetail> m_MobileDetail{MobileDetailStandard()};
    CString m_strContext; // owner prefix, "___" and the connection id
    CString m_strViewSql; // required for a view-model form

    // Which table this is, made with the table and shared by its copies (a
    // dialog's private copy stands for the table it copies, also where only
    // its parts are copied back): what a run keeps for a table is found by
    // it, whatever the table is named or wherever it stands now.
    const std::shared_ptr<const int>& Identity();

private:
    std::shared_ptr<const int> m_pIdentity;
    // What Reset restores besides the pages.
    void ResetSettings();
    // A fresh mobile detail page: it leaves empty fields out.
    static const CPageDetail& MobileDetailStandard();
};

} // namespace DevicesForm
