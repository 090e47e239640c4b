#pragma once
// The settings of one desktop page of the main table, the insert, update
// or detail page: title bar, save button, the page shown after saving, the
// popup window's size, empty values and field spacing, user scripts.
// The desktop pages tab holds three of them, tells each which page it
// serves before showing it, and lets it load itself. Every change goes
// into the form at once, each control writing its own value only.

#include "frame/DataCacheDialog.h"

class CDlgModulePagePCEdtDetail : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2072;
    // Page kinds, the codes of the page keywords.
    enum Kind { KindNone = -1, KindDetail = 3, KindInsert = 4, KindUpdate = 7 };

    enum : int {
        IDC_SHOW_TITLE = 2246,
        IDC_SAVE_CAPTION = 2244,
        IDC_SAVE_CAPTION_LABEL = 2261,
        IDC_AFTER_SAVE_GROUP = 2263,
        IDC_AFTER_SAVE = 2242,
        IDC_AFTER_SAVE_LABEL = 2260,
        IDC_HINT = 2008,
        IDC_HINT_LABEL = 2248,
        IDC_URL = 2243,
        IDC_URL_LABEL = 2247,
        IDC_SIZE_GROUP = 5034,
        IDC_WIDTH_LABEL = 5035,
        IDC_WIDTH = 2004,
        IDC_WIDTH_NOTE = 5036,
        IDC_HEIGHT_LABEL = 5037,
        IDC_HEIGHT = 2005,
        IDC_HEIGHT_NOTE = 5038,
        IDC_HIDE_EMPTY = 2259,
        IDC_SPACING_LABEL = 5042,
        IDC_SPACING = 2000,
        IDC_SCRIPTS = 2007,
        IDC_BACK_CAPTION_LABEL = 2262,
        IDC_BACK_CAPTION = 2245,
    };

    explicit CDlgModulePagePCEdtDetail(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModulePagePCEdtDetail() override;

    // Set by the tab before LoadPage.
    void SetPageKind(int kind) { m_nPageKind = kind; }
    int GetPageKind() const { return m_nPageKind; }
    void SetOpenMode(int mode) { m_nOpenMode = mode; }
    void SetDialogSizeShown(bool shown) { m_bDialogSize = shown; }

    void LoadPage();
    // False after showing what the page's settings break.
    bool CheckData();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnAfterSaveChanged();
    afx_msg void OnUrlChanged();
    afx_msg void OnHintChanged();
    afx_msg void OnSaveCaptionChanged();
    afx_msg void OnShowTitleClicked();
    afx_msg void OnHideEmptyClicked();
    afx_msg void OnSpacingChanged();
    afx_msg void OnWidthChanged();
    afx_msg void OnHeightChanged();
    afx_msg void OnWidthKillFocus();
    afx_msg void OnHeightKillFocus();
    afx_msg void OnScripts();

    DECLARE_MESSAGE_MAP()

private:
    bool IsEditPage() const { return m_nPageKind == KindInsert || m_nPageKind == KindUpdate; }
    DevicesForm::CPageEdit& EditRecord();
    // The insert or update page as the document holds it; null for a new one.
    const DevicesForm::CPageEdit* HeldEditRecord() const;
    DevicesForm::CPage* PageRecord();
    // The list operator whose window the page sets: New for the insert
    // page, Edit for the update page.
    DevicesForm::CustomUrlSetting& SizeRecord();
    void ShowUrlField();
    void LayOutDetail();
    void SizeTyped(int id, int& member, bool width);
    void SizeLeft(int id, int& member, bool width);

    int m_nPageKind = KindNone;
    int m_nOpenMode = -1;
    int m_nAfterSave = 0;
    CString m_strUrl;
    CString m_strHint;
    CString m_strSaveCaption;
    int m_nHideEmpty = 0;
    int m_nShowTitle = 1;
    int m_nSpacing = 0;
    int m_nWidth = 800;
    int m_nHeight = 600;
    // The window size's texts as the page loaded them: the number each
    // showed, typed back, keeps its text (a stored "-1" shows the default).
    CString m_strWidthLoaded;
    CString m_strHeightLoaded;
    bool m_bDialogSize = false;
    bool m_bReady = false;
};
