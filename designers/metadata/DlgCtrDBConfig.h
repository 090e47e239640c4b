#pragma once
// Which fields of the table receive an uploaded file's path, type, size and
// content ("数据库设置"). The caller presets the four stored nick names; each
// list shows the field of that nick name, a stored name no field has as
// written, none for an empty one. After OK the caller reads the four chosen
// nick names. Four different fields are required; a list the user did not
// change gives back its preset.

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CDlgCtrDBConfig : public CDialogEx {
public:
    static constexpr unsigned IDD = 2029;
    // Path, type, size and content field, in this order.
    static constexpr int kFieldCount = 4;

    explicit CDlgCtrDBConfig(CWnd* parent = nullptr);
    ~CDlgCtrDBConfig() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The captions shown, and the nick names they stand for.
    CString m_strTexts[kFieldCount];
    CString m_strNickNames[kFieldCount];

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFieldChanged();

    DECLARE_MESSAGE_MAP()

private:
    void SelectStored(CComboBox& combo, const CString& nickName);
    void TakeChoices();
    // Whether the user left the combo on another entry than it opened on.
    bool Changed(int combo) const;

    CComboBox m_combos[kFieldCount];
    // The nick names preset and the entries the combos opened on: a combo
    // the user did not change gives back its preset.
    CString m_strPresets[kFieldCount];
    int m_nOpenedOn[kFieldCount] = {-1, -1, -1, -1};
};
