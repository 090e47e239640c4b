#pragma once
// "其他设置": whether the form starts a workflow, whether a master-detail
// form edits its master table only, and which pages and operations are
// forbidden (not on a tree form). It edits the caller's form directly; the
// forbidden pages are written on OK, the two results are for the caller to
// apply.

#include "designers/module/ResetRecords.h"
#include "frame/DataCacheDialog.h"

class CDlgModuleOther : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2168;

    // `records`, when given (the run's), keep across openings what the user
    // chose for the detail page while a workflow forbids choosing it.
    CDlgModuleOther(CWnd* parent, DevicesForm::CDevicesForm* form, ResetRecords* records = nullptr);
    ~CDlgModuleOther() override;

    // Read by the caller after OK.
    bool m_bStartWorkflow = false;
    bool m_bMasterOnly = false;
    // Set by OK when the forbidden pages changed.
    bool m_bPagesChanged = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnWorkflowClicked();
    afx_msg void OnMasterOnlyClicked();
    afx_msg void OnPageClicked();

    DECLARE_MESSAGE_MAP()

private:
    // A tree's document has no place for forbidden pages: a page ticked
    // there would be lost on save, while its consequences on the tree's
    // operations would be kept.
    bool PagesEditable() const;
    // The detail page cannot be forbidden while a workflow starts from it:
    // its box shows it allowed, and, the workflow cleared, what the user
    // chose for it.
    void FollowWorkflow();
    void EnableDetail();

    bool m_bReady = false;
    int m_nWorkflow = 0;
    int m_nMasterOnly = 0;
    int m_nList = 0;
    int m_nInsert = 0;
    int m_nUpdate = 0;
    int m_nDetail = 0;
    int m_nDelete = 0;
    int m_nDetailChosen = 0;
    ResetRecords* m_pRecords = nullptr;
};
