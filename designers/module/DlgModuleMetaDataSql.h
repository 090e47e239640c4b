#pragma once
// The SQL builder behind the view SQL of the data-source page: the tables and
// views of the form's data connection in a tree, the SQL in an editor, and a
// SELECT over every column of a table that is double-clicked or dragged onto
// the editor. It returns the last statement it built, or the text it was
// given; what is typed into the editor is not returned (the page's own SQL box
// takes hand edits).
//
//   CDlgModuleMetaDataSql builder(this);
//   builder.m_strSql = sql;
//   if (builder.DoModal() == IDOK) sql = builder.m_strSql;

#include "frame/OVArrayT.h"
#include "frame/XTreeCtrl.h"
#include "platform/controls/SqlEditor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"

class CTableViewInfo;
namespace DevicesForm {
class CDevicesForm;
}

class CDlgModuleMetaDataSql : public CDialogEx {
public:
    static constexpr unsigned IDD = 2182;

    // The tables come from `form`'s data connection (the process-wide form
    // when none is given).
    explicit CDlgModuleMetaDataSql(CWnd* parent = nullptr, DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleMetaDataSql() override;

    CString m_strSql;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnFilterChanged();
    afx_msg void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnTreeDragEnd(WPARAM treeId, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CDevicesForm& Form() const;
    void ListTablesAndViews();
    void FillTree();
    void PlaceEditor();
    // Builds the statement over the columns of the item's table or view;
    // items without one (the root, the folders) do nothing.
    void GenerateStatement(HTREEITEM item);

    DevicesForm::CDevicesForm* m_pForm = nullptr;
    COVArrayT m_tables;
    CString m_strKeywords = L" and or not in Like";
    CImageList m_images;
    CString m_strFilter;
    CXTreeCtrl m_tree;
    CSqlEditorControl m_editor;
};
