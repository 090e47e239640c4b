#pragma once
// The upload page of the field control page, shown while the field's
// control kind is upload: whether files go to database columns or to the
// server's disk, which file formats are taken and how large a file may be,
// and (through the database field dialog) which fields receive the file's
// path, type, size and content. Every change goes at once into the current
// field of the page's form and marks the designer modified.

#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

class CDlgDataXmlControlUpload : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2012;

    CDlgDataXmlControlUpload();
    ~CDlgDataXmlControlUpload() override;

    // The form whose current field the page edits (the control page's).
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }

    void UpdateControls() override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    int m_nStorage = 0; // 0 "数据库", 1 "硬盘"
    CString m_strFileExt;
    CString m_strMaxSize;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnStorageChanged();
    afx_msg void OnFileExtChanged();
    afx_msg void OnMaxSizeChanged();
    afx_msg void OnDatabaseFields();

    DECLARE_MESSAGE_MAP()

private:
    void ShowFileExt(const CString& stored);

    CComboBox m_comboStorage;
    CComboBox m_comboFileExt;
    // Set while the page fills its controls: their change notices are not
    // the user's.
    bool m_bUpdating = false;
    // The field's format as the page showed it and the entry that showed it.
    CString m_strShownFileExt;
    int m_nShownFileExt = -1;
};
