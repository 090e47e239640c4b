#pragma once
// The template wizard ("模板向导") of the mobile list page: the templates of
// the library's template configuration in a tree, a preview of the chosen
// one, a field of the main table for each of its placeholders; after OK the
// caller takes the finished row HTML (GetHtml).
//
// The preview picture is read when the choice changes, not while painting:
// a picture that cannot be read is reported once, and painting only draws.

#include <set>

#include "designers/module/ModuleTemplates.h"
#include "frame/DataCacheDialog.h"
#include "platform/core/Sync.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TreeCtrl.h"

enum : int {
    IDC_TEMPLATE_PICTURE_FIELD = 2000,
    IDC_TEMPLATE_TITLE_FIELD = 2001,
    IDC_TEMPLATE_SUBTITLE_FIELD = 2002,
    IDC_TEMPLATE_TIME_FIELD = 2003,
    IDC_TEMPLATE_ARROW = 2009,
    IDC_TEMPLATE_TREE = 2301,
    IDC_TEMPLATE_PICTURE_LABEL = 2302,
    IDC_TEMPLATE_TITLE_LABEL = 2303,
    IDC_TEMPLATE_SUBTITLE_LABEL = 2304,
    IDC_TEMPLATE_TIME_LABEL = 2305,
    IDC_TEMPLATE_PREVIEW = 2311,
};

class CDlgModuleTemplateSel : public CDataCacheDialog {
public:
    // On a private copy of `form`, whose main table's fields fill the lists.
    CDlgModuleTemplateSel(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleTemplateSel() override;

    // Copies of the main table's two field-name lists.
    void SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames);
    // The folder the configuration and the pictures are found below (with a
    // trailing "/"); the library's own folder unless set.
    void SetLibraryFolder(const CString& folder) { m_strLibraryFolder = folder; }
    // The finished row HTML; empty without a template.
    CString GetHtml();

    // What the dialog holds now, for its owner's checks.
    const ModuleTemplate* GetCurrentTemplate() const { return m_pTemplate; }
    const CString& GetPicturePath() const { return m_strPicturePath; }
    bool IsPreviewLoaded() const { return m_picture.IsLoaded(); }
    const TemplateRows& GetShownRows() const { return m_rows; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTemplateSelected(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnFieldChanged();
    afx_msg void OnArrowClicked();
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void ReadTemplates();
    void FillTree();
    void FillFieldLists();
    void LayoutFieldRows();
    void ApplyFieldChoices();
    bool CheckFields();
    void SetPicturePath(const CString& path);
    // Reads the current picture; a failure is reported once per path.
    void LoadPreview();
    CRect PreviewRect() const;

    CTreeCtrl m_tree;
    CComboBox m_comboFields[TemplateRowCount];
    ModuleTemplateFolders m_folders;
    const ModuleTemplate* m_pTemplate = nullptr;
    TemplateRows m_rows; // the rows shown for the current template
    CString m_strLibraryFolder;
    CString m_strHtml;
    CString m_strPicturePath;
    CString m_strLoadedPath;
    std::set<CString> m_reportedPaths;
    CPicture m_picture;
    bool m_bArrow = false;
    bool m_bInitializing = true;
    CCriticalSection m_pictureLock;
    CStringArray m_DisplayNames;
    CStringArray m_NickNames;
    // Where the first row's label and list sit in the template.
    CRect m_firstLabel;
    CRect m_firstList;
};
