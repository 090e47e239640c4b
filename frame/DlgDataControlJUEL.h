#pragma once
// The expression editor: a JUEL expression in a rich-edit box, with two trees
// to insert from, the catalogue of functions (conf/JUELFunc.config below the
// host program's folder) and the context objects (the fields of the form's
// tables, or the names the caller hands in). The caller sets the expression
// and what to offer, runs the dialog and reads the expression after IDOK.

#include "frame/JuelCatalogue.h"
#include "frame/XTreeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/TabCtrl.h"

class CDataExchange;

namespace DevicesForm {
class CDevicesForm;
}

class CDlgDataControlJUEL : public CDialogEx {
public:
    // `displayNames` and `names` list the context fields when there is no form.
    CDlgDataControlJUEL(DevicesForm::CDevicesForm* form, CStringArray* displayNames, CStringArray* names,
                        CWnd* parent = nullptr);
    ~CDlgDataControlJUEL() override;

    // The document-kind name the catalogue's `Show` lists are matched with:
    // 0 "DataXml", 1 "Module", 2 "CodeTable", 3 "EasySearch", 4 "WfCreator",
    // 5 "WfProcess", 6 "WfContent", 7 "WfProcess". Other codes change nothing.
    void SetDocumentKind(int code);
    CString GetDocumentKindName() const { return m_strDocumentKindName; }

    // The folder below which "conf/" is looked for; the host program's folder
    // unless set (tests point it elsewhere).
    void SetConfigFolder(const CString& folder) { m_strConfigFolder = folder; }

    CString m_strExpression;     // in before the run, out after IDOK
    int m_nInsertPos = 0;        // where a field is inserted; follows the caret
    CString m_strDescription;    // the text of the selected function's description
    CString m_strSearch;         // the search text
    int m_nDocumentKind = 0;     // which context objects: 0 table metadata, 1 module, 4 workflow creator, 5 process
    bool m_bShowContext = true;  // the tab "上下文对象"
    int m_nTableIndex = -1;      // -1 main table; 0.. a module's detail table; -2 all tables of a workflow creator
    int m_nExcludeMode = 0;      // 1 hides "instanceId", "taskId"; 2 "stepName", "stepDisplayName"; 3 all four
    bool m_bShowDecoded = false; // also offer decoded values of code-table and easy-search fields

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter does nothing; the dialog ends through its own OK button.
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnConfirm();
    afx_msg void OnFind();
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnFunctionClick(NMHDR* header, LRESULT* result);
    afx_msg void OnFunctionDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnContextClick(NMHDR* header, LRESULT* result);
    afx_msg void OnContextDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnExpressionChanged();
    afx_msg void OnExpressionInput(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnCaretMoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeDragEnd(WPARAM treeId, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void PlaceTrees();
    void ShowTab(int tab);
    void FillFunctionTree(const CString& searchText);
    void FillContextTree(const CString& searchText);
    void ShowDescription(const CString& fileName);
    // The text a node of either tree inserts; empty for a root or heading.
    CString FunctionValueOf(HTREEITEM item) const;
    CString ContextExpressionOf(HTREEITEM item) const;
    void AppendToExpression(const CString& text);
    void InsertIntoExpression(const CString& text);
    void ReadExpressionBox();
    void RefreshExpressionBox();
    void TakeCaretAsInsertPosition();

    JuelCatalogue m_catalogue;
    DevicesForm::CDevicesForm* m_pForm = nullptr;
    CStringArray* m_pDisplayNames = nullptr;
    CStringArray* m_pNames = nullptr;
    CStringArray m_arrValues;             // per function node, by item data - 1
    CStringArray m_arrDescriptionFiles;   // likewise
    CStringArray m_arrContextExpressions; // per field node, by item data - 1
    CString m_strDocumentKindName;        // empty until SetDocumentKind
    CString m_strConfigFolder;
    CString m_strExpressionOnEntry; // given back when the editor is cancelled

    CTabCtrl m_tab;
    CXTreeCtrl m_functionTree;
    CXTreeCtrl m_contextTree;
    CRichEditCtrl m_expressionBox;
    CRichEditCtrl m_descriptionBox;
    CImageList m_images;
};
