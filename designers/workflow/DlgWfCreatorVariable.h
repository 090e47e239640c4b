#pragma once
// The variables page ("变量设置") of the workflow designers: the process
// variables of the form model in a grid, added, edited (in
// CDlgWfCreatorVariableConfig) and deleted here. It edits its host's model
// in place; the host checks the variables as a whole when it saves.

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"

class CDlgWfCreatorVariable : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2130;
    enum : int { IDC_ADD = 2007, IDC_DELETE = 2173, IDC_GRID_PLACE = 2177, IDC_GRID = 9179 };
    // Document kinds handed to the variable dialog's expression editor.
    enum : int { KindWfCreator = 4, KindWfProcess = 5 };

    explicit CDlgWfCreatorVariable(CWnd* parent = nullptr, DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgWfCreatorVariable() override;

    void SetDocumentKind(int kind) { m_nDocumentKind = kind; }
    int GetDocumentKind() const { return m_nDocumentKind; }

    // Refills the grid from the model's variables.
    void UpdateControls() override;

    BOOL OnInitDialog() override;
    // A page: Enter and Escape do nothing.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    void AppendRow();
    void ShowVariable(long row);
    // Runs the variable dialog on a copy of the model for variable `index`;
    // on OK the copy becomes the model and the document is marked modified.
    bool EditVariable(int index);

    COVGridCtrlImpl m_grid;
    long m_nSelectedRow = 0;
    int m_nDocumentKind = KindWfCreator;
};
