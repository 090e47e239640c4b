#pragma once
// The metadata panel at the top of the data-source page: the table-metadata
// document the main table rests on, two row-handling flags and, for the view
// model, the SQL of the view with the SQL builder behind "设置...".

#include <string>

#include "frame/DataCacheDialog.h"
#include "platform/ui/FlatIconButton.h"

class CDlgModuleMetadata : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2045;

    explicit CDlgModuleMetadata(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleMetadata() override;

    // Fills the panel from the main table.
    void Refresh();
    // False, after "元数据不能为空！", while no metadata document is shown.
    bool CheckData();
    // The fields of a table-metadata document text into the main table;
    // true only when every field has a display text.
    bool ParseMetaDataXml(const std::string& text);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelect();
    afx_msg void OnAutoKeyClicked();
    afx_msg void OnCommitDetailClicked();
    afx_msg void OnSqlChanged();
    afx_msg void OnSqlBuilder();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // The new document's fields, fetched from the host and read.
    void LoadFields(const CString& id);

    bool m_bReady = false;
    bool m_bAutoKey = true; // the designer's last choice, back when the form kind allows it
    int m_nShownKind = -1;  // the form kind the panel last showed
    CString m_strSql;
    CFlatIconButton m_btnHelp;
};
