#pragma once
// The user scripts of a page ("配置用户自定义文件"): the script and style-sheet
// files on the server that the page references, one grid row each, and at
// most one inline style-sheet and one inline script text. The caller fills
// m_vecScripts from a page record before the run and copies it back after
// OK.

#include <vector>

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "model/Page.h"

class CDlgModuleUserScripts : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2083;
    enum : int { IDC_GRID = 9179 };

    explicit CDlgModuleUserScripts(CWnd* parent, DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleUserScripts() override;

    std::vector<DevicesForm::PageItem> m_vecScripts;

    // What the page settings do with their "自定义脚本设置..." button: runs
    // the dialog on `scripts`, which takes the edited list on OK (true).
    static bool Edit(CWnd* parent, DevicesForm::CDevicesForm* form, std::vector<DevicesForm::PageItem>& scripts);

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnEditCss();
    afx_msg void OnEditJavascript();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    void FillGrid();
    void WriteRow(long row, const DevicesForm::PageItem& entry);
    // Runs the text editor on the first inline entry of the type, or on a
    // new one that OK appends.
    void EditInline(int type, int mode);

    COVGridCtrlImpl m_grid;
};
