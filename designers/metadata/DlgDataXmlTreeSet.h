#pragma once
// How the records of the table form a tree: the code, parent code, display,
// leaf and layer fields and the parent code of the root nodes. The caller
// hands in the fields to offer and the held setting and takes the setting
// back after OK.

#include <vector>

#include "designers/common/DetourRecords.h"
#include "designers/metadata/TableSettingsEdits.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDlgDataXmlTreeSet : public CDialogEx {
public:
    static constexpr unsigned IDD = 2085;

    explicit CDlgDataXmlTreeSet(CWnd* parent = nullptr);
    ~CDlgDataXmlTreeSet() override;

    void SetFields(std::vector<OfferedField> fields) { m_fields = std::move(fields); }
    void SetSetting(const TreeSetting& setting) { m_setting = setting; }
    // The setting as the document stored it when the run began: a list set
    // back to the entry that setting shows gives back its field, also one
    // the list cannot show.
    void SetReadSetting(const TreeSetting& read) { m_read = read; }
    const TreeSetting& GetSetting() const { return m_setting; }
    // The run's record of the root code a tree left without a field held:
    // OK without a field records it, and a field chosen again in a later
    // opening gives it back.
    void SetRootDetours(DetourRecords<CString>* records) { m_rootDetours = records; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnReset();
    afx_msg void OnHelp();
    afx_msg void OnFieldChanged(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    CString SelectedNickName(int list) const;
    CString NetField(int list) const;
    void ApplyRootState();

    std::vector<OfferedField> m_fields;
    TreeSetting m_setting;
    TreeSetting m_read;
    CComboBox m_lists[kTreeFieldCount];
    CComboBox m_comboSearchType;
    CEdit m_editRootId;
    // The entry each list and the text the root box showed when the dialog
    // opened, and the root code typed while the box is greyed.
    int m_shownIndex[kTreeFieldCount] = {};
    // The entry each list shows for the setting as read; -1 once reset.
    int m_readIndex[kTreeFieldCount] = {};
    CString m_shownRootId;
    CString m_heldRootId;
    DetourRecords<CString>* m_rootDetours = nullptr;
};
