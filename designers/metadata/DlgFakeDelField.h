#pragma once
// The soft-delete setting of the table: the field that marks a record as
// deleted, the value written into it, and whether null is shown. The
// caller hands in the held setting and takes it back after OK.

#include <utility>
#include <vector>

#include "designers/common/DetourRecords.h"
#include "designers/metadata/TableSettingsEdits.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDlgFakeDelField : public CDialogEx {
public:
    static constexpr unsigned IDD = 2017;

    explicit CDlgFakeDelField(CWnd* parent = nullptr);
    ~CDlgFakeDelField() override;

    void SetTable(const OVDataXml::_ov__Table* table) { m_pTable = table; }
    void SetSetting(const SoftDeleteSetting& setting) { m_setting = setting; }
    // The setting as the document stored it when the run began: the empty
    // entry chosen again gives it back when its field is one the list
    // cannot show.
    void SetReadSetting(const SoftDeleteSetting& read) { m_read = read; }
    // Where the delete value and flag a field showed when the empty entry
    // cleared them are kept, for the run; the dialog keeps them itself when
    // none is given.
    void SetValueDetours(DetourRecords<std::pair<CString, bool>>* records) { m_valueDetours = records; }
    const SoftDeleteSetting& GetSetting() const { return m_setting; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFieldChanged();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    void EnableValue(bool enable);

    const OVDataXml::_ov__Table* m_pTable = nullptr;
    SoftDeleteSetting m_setting;
    SoftDeleteSetting m_read;
    std::vector<OfferedField> m_offered;
    // True when the setting as read names a field the list does not offer,
    // so that the empty entry shows it.
    bool ReadShowsAsEmptyEntry() const;
    // Shows the held value and flag as the dialog opened with them.
    void ShowHeld();

    // The entry selected when the dialog opened; above 0 when the held
    // field named a listed field.
    int m_openedIndex = 0;
    // The entry shown before the latest change of the field.
    int m_shownIndex = 0;
    // The delete value and flag a chosen field showed when the empty entry
    // cleared them: a field chosen again gives them back.
    DetourRecords<std::pair<CString, bool>> m_valueLeft;
    DetourRecords<std::pair<CString, bool>>* m_valueDetours = &m_valueLeft;

    CComboBox m_comboField;
    CEdit m_editValue;
    CButton m_checkAllowNull;
};
