#pragma once
// The business-table page ("业务表设置") of the workflow-creator designer:
// the process name with its two expression flags, the fill mode, the main
// table's metadata and key field, and the doors to the main table's key
// settings (CDlgWfCreatorContentMaster) and to the detail tables
// (CDlgWfCreatorContentDetail). It edits its host's model in place; both
// texts of every main-table key pair hold the same nick name.

#include <vector>

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "designers/workflow/WfCreatorControl.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

class CDlgWfCreatorContent : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2129;
    enum : int {
        IDC_KEY_FIELD = 2000,
        IDC_FILL_MODE = 2001,
        IDC_SELECT_METADATA = 2007,
        IDC_NEED_PARSE = 2009,
        IDC_SQL_INJECT = 2010,
        IDC_MASTER_SETTINGS = 2011,
        IDC_DETAIL_SETTINGS = 2012,
        IDC_METADATA_CAPTION = 2182,
        IDC_PROCESS_NAME = 2219,
        IDC_FORMULA = 4008,
    };

    explicit CDlgWfCreatorContent(CWnd* parent = nullptr, DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgWfCreatorContent() override;

    // Fills every control from the model.
    void UpdateControls() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    CString m_strProcessName;
    int m_bNeedParse = FALSE;
    int m_bSQLInject = TRUE;
    CString m_strMetadataCaption;
    CString m_strKeyField;
    int m_nFillModeIndex = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnProcessNameChanged();
    afx_msg void OnNeedParse();
    afx_msg void OnSQLInject();
    afx_msg void OnFormula();
    afx_msg void OnFillModeChanged();
    afx_msg void OnKeyFieldChanged();
    afx_msg void OnSelectMetadata();
    afx_msg void OnMasterSettings();
    afx_msg void OnDetailSettings();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTable& MainTable() const;
    void FillKeyFieldList();
    void AddKeyFieldItem(size_t field);
    // Selects the main key's entry: a stored key no field of the metadata
    // has shows an entry of its own, and so does the field the key was read
    // naming. That one is found from the key itself (as its document object
    // read it), so it goes with the key: a key deleted or moved in the key
    // settings, or made anew with other metadata, brings no entry of the
    // key read.
    void ShowKeyField();
    void ShowFillMode();
    // Data exchange to the controls without their change handlers running.
    void ShowMembers();
    // Reads the chosen document into the main table; false after telling
    // the user why it could not.
    bool ReadMainMetadata(const CString& id);

    CComboBox m_comboKeyField;
    CComboBox m_comboFillMode;
    // The fill mode as read and the entry that showed it: a mode the combo
    // does not offer stays until another entry is picked.
    ComboReadValues m_fillModeRead;
    // The key names the key combo's own entries stand for, after the
    // entries of the fields: an entry's data is its place in the fields,
    // then in these.
    std::vector<CString> m_keyStored;
    CWfCreatorControl m_control;
    // What each choice of other main metadata took, for the metadata chosen
    // back.
    DetourRecords<CWfCreatorControl::MainMetadataValues> m_metadataDetours;
    CWfCreatorControl::ParamRecords m_paramDetours;
    bool m_bReady = false;
};
