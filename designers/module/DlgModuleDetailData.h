#pragma once
// The settings page of one detail table, under the detail-tables page's tab
// strip: its table-metadata document, three table flags, the relation to
// the main table, the title and the edit style, and the dialogs of the
// relation, the list page's operations and display and the advanced data
// settings. It always shows the detail table at its current index, which
// follows the selected tab; its edits go straight into the form, the
// dialogs it opens work on a private copy taken back after OK.

#include "designers/module/DetailTableEdits.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlatIconButton.h"

class CTabStrip;

class CDlgModuleDetailData : public CDataCacheDialog {
public:
    explicit CDlgModuleDetailData(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleDetailData() override;

    // The strip whose tabs show the detail tables' titles.
    void SetTabStrip(CTabStrip* strip) { m_pTabStrip = strip; }

    // Shows the detail table at the current index.
    void UpdateControls() override;
    // Makes the detail table at `index` current and shows it; nothing for an
    // index outside the detail tables.
    void ShowDetail(int index);
    int GetIndex() const { return m_nIndex; }
    // The save's check of the titles the page refused and holds: false,
    // with its message and the table shown, while one is still taken by
    // another table; a held title no longer taken becomes the table's.
    bool CheckHeldTitles();
    // Puts the focus into the title edit, its text selected.
    void FocusTitle();

    enum : int {
        IDC_RELATION_TEXT = 2004,
        IDC_METADATA = 2005,
        IDC_TITLE = 2006,
        IDC_COMMIT_DETAIL = 2012,
        IDC_IS_FIX = 2013,
        IDC_DIRECT = 2018,
        IDC_INDIRECT = 2019,
        IDC_RELATION = 2212,
        IDC_PAGE_OPERATIONS = 2213,
        IDC_ADVANCED = 2214,
        IDC_PAGE_DISPLAY = 2215,
        IDC_HELP_TOPIC = 5004,
        IDC_SELECT_METADATA = 5007,
        IDC_LIST_STYLE = 5050,
        IDC_AUTO_UPDATE_KEY = 9011,
    };

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Escape do nothing on a page.
    void OnOK() override {}
    void OnCancel() override {}

    // Runs a settings dialog made on a private copy of this page's form.
    // After OK the designer is marked modified and the copy becomes the
    // form; true then.
    bool RunOnCopy(CDataCacheDialog& dialog);

    afx_msg void OnSelectMetaData();
    afx_msg void OnAutoUpdateKey();
    afx_msg void OnCommitDetail();
    afx_msg void OnIsFix();
    afx_msg void OnListStyle();
    afx_msg void OnDirectRelation();
    afx_msg void OnIndirectRelation();
    afx_msg void OnRelation();
    afx_msg void OnPageOperations();
    afx_msg void OnAdvanced();
    afx_msg void OnPageDisplay();
    afx_msg void OnHelp();
    afx_msg void OnTitleChanged();
    afx_msg void OnTitleKillFocus();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableDetail* Current();
    // The form's detail table at `m_nIndex` gets `title` on its tab.
    void SetTabText(const CString& title);
    // Fetches and reads the chosen document into the current table.
    void LoadFields(const CString& id, bool clearRelation, const DetailMetadataValues& before);
    void RelationToControls();
    // Whether the focus has just gone to one of the designer's own buttons
    // (确定, 应用, 取消, the source view), which check the held title.
    bool FocusGoesToDesignerButton() const;

    int m_nAutoUpdateKey = 1;
    int m_nCommitDetail = 1;
    int m_nIsFix = 0;
    int m_nListStyle = 0;
    int m_nRelationKind = 0;
    CString m_strRelation;
    CString m_strMetaData;
    CString m_strTitle;
    int m_nIndex = 0;
    // False while the page fills its own controls: those are no edits.
    bool m_bReady = false;

    CComboBox m_comboListStyle;
    CFlatIconButton m_btnHelp;
    CTabStrip* m_pTabStrip = nullptr;
};
