#pragma once
// The SQL builder behind the view SQL of the data-source page: the tables and
// views of the form's data connection in a tree, the SQL in an editor, and a
// SELECT over every column of a table that is double-clicked or dragged onto
// the editor. It returns what the editor shows at OK: the text it was given,
// the last statement it built, or what was typed over either.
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
    void OnOK() override;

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
    // The text last put into the editor: the editor hands back only what was
    // typed over it, so that a text left alone returns as given.
    CString m_strPut;
};
