#pragma once
// The list page of a table: its operators, row rights and list options.

#include <vector>

#include "model/CustomUrlSetting.h"
#include "model/Page.h"

namespace DevicesForm {

// Operation modes of a list page (m_nOperatorsKind).
enum ListOperationMode {
    ListRegularOperations = 1, // "常规操作": the three standard operators
    ListSimpleOperators = 2,
    ListNoOperations = 4, // "无任何操作"
    ListWorkflowOperations = 7,
    ListCustomOperations = 11, // "自定义操作"
};

// Rights mode by field value (m_nRowRightKind).
constexpr int RowRightsByFieldValue = 3;

// One row operation right of a list page.
struct RowOperationRight {
    // Held as a flag: a value given as a number counts as set when it is not
    // zero, whatever its low byte.
    bool m_bContainsNull = false;
    CString m_strValue;             // value of the row field the right holds for ("字段值")
    CString m_strOperations;        // comma list: "Update", "Delete", custom operator ids
    CString m_strOperationCaptions; // rebuilt from the ids; shown, never written
    // The place of the item it was read from in the field right read; -1
    // for a right the user added.
    int m_nReadIndex = -1;
};

// A flat operator record: the button and the window it opens.
struct CDialogOperator {
    CString m_strCaption;
    CString m_strIconClass;
    JuelValue m_DialogTitle; // text with its two expression flags
    CString m_strDialogWidth = L"800";
    CString m_strDialogHeight = L"600";
};

// The flat form of one custom operator, as the operation column lists it.
struct CUserOperator : CDialogOperator {
    CString m_strId;
    CString m_strTarget; // empty, "Dialog" or "_blank"
    JuelValue m_Content; // the link address with its two expression flags
    CString m_strConfirm;
    bool m_bUseKey = false;
    int m_nPosition = 0; // 0 in the row, 1 global
};

// What the module designer's operator dialogs take from a custom operator.
using OperatorSettings = CUserOperator;

// The captions of the standard operators of a fresh page.
constexpr const wchar_t* kNewOperatorCaption = L"新建";
constexpr const wchar_t* kEditOperatorCaption = L"修改";
constexpr const wchar_t* kDeleteOperatorCaption = L"删除";
// A standard operator's caption as the designer shows it: a document may
// store the operator without one, and it then goes by `standard`.
inline CString ShownOperatorCaption(const CustomUrlSetting& item, const wchar_t* standard)
{
    return item.m_strCaption.IsEmpty() ? CString(standard) : item.m_strCaption;
}
// The caption a standard operator takes when the user types `typed`: the
// caption of the operator as read (`read`, if any) when that shows as
// typed, so that a caption typed back is stored as it was read.
inline CString TypedOperatorCaption(const CString& typed, const CustomUrlSetting* read, const wchar_t* standard)
{
    return read && ShownOperatorCaption(*read, standard) == typed ? read->m_strCaption : typed;
}

class CPageList : public CPage {
public:
    CPageList();

    void Reset();
    bool IsDefault();

    // A non-empty text is kept as it is; an empty one becomes the custom
    // operators' captions joined by ",".
    void SetOperatorList(CString text);
    CString GetRowTitleField() const { return m_strRowTitleField; }
    void SetRowTitleField(CString text) { m_strRowTitleField = text; }
    void SetRowOperationRights(std::vector<RowOperationRight> rights) { m_vecRowRights = std::move(rights); }
    CString GetNoDataCaption() const { return m_strNoDataCaption; }
    void SetNoDataCaption(CString text) { m_strNoDataCaption = text; }
    void SetOperationCaption(CString text) { m_strOperationCaption = text; }
    void SetRowLayout(CString text) { m_strRowLayout = text; }
    CString GetFormFile() const { return m_strFormFile; }
    CString GetFormTitle() const { return m_strFormTitle; }

    // Rebuilds every right's captions from its operation ids, so that they
    // follow operators renamed since; ids of removed operators drop out of
    // the captions but stay in the ids.
    void PruneRowOperationRights();
    // Copies the custom operator at the index (caption, id, target, link
    // address, confirmation, add-key flag, position; the other members keep
    // their defaults); false and nothing copied when there is none there.
    bool GetOperatorSettings(size_t index, OperatorSettings& settings) const;

    CustomUrlSetting m_NewOperator;
    CustomUrlSetting m_EditOperator;
    CustomUrlSetting m_DeleteOperator;
    CustomUrlSettingList m_vecCustomOperators; // "自定义按钮"
    CString m_strOperatorList;
    int m_nOperatorsKind = ListRegularOperations; // ListOperationMode
    int m_nRowRightKind = 2;
    CString m_strRowTitleField; // nick name of the field the row rights test
    std::vector<RowOperationRight> m_vecRowRights;
    int m_nSearchCheckBox = 0;
    CString m_strNoDataCaption = L"无数据";
    bool m_bShowListHeader = true;
    // Operator column of the plain list, with m_bSingleDelete.
    int m_nDetailOperatorPosition = 0;
    // Operator column of the statistics list, with m_bMultiDelete.
    int m_nOperatorPosition = 0;
    int m_nOperatorWidth = 100;              // 10 to 500
    CString m_strOperationCaption = L"操作"; // "操作栏列标题"
    bool m_bShowHintInHead = false;
    bool m_bSingleDelete = true; // ShowMultiDelete of the plain list
    bool m_bMultiDelete = true;  // ShowMultiDelete of the statistics list
    bool m_bShowPage = true;
    bool m_bAutoInsertQueryCondition = true;
    CString m_strTitleFormat; // kept from a loaded document
    CString m_strSubTotalCaption = L"小计";
    int m_nSubTotalPosition = 0;
    CString m_strTotalCaption = L"合计";
    int m_nTotalPosition = 0;
    bool m_bAutoQuery = true;
    int m_nRowOperatorStyle = 0; // 0 "Tile", 1 "Menu", 2 "Mixture"
    CString m_strMenuCaption = L"操作";
    CString m_strFixOperatorIds;
    // False for a row-operator style read without its Style or without its
    // MenuCaption: while the value stays what the absence reads as, the save
    // leaves the attribute out again, as the document had it.
    bool m_bRowOperatorStyleStated = true;
    bool m_bMenuCaptionStated = true;
    CString m_strRowLayout; // mobile list: "明细行布局"
    CString m_strFormFile;
    CString m_strFormTitle;
    bool m_bDisableAutoDetailLink = false; // "禁用查看详情页面的链接"
    bool m_bDefault = false;               // result of the last IsDefault

private:
    CString CaptionOfOperation(const CString& id) const;
};

} // namespace DevicesForm
