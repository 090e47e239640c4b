#pragma once
// The form page of a link ("跨设备表单及参数"): the linked form, its page
// type and one parameter. Its owner creates it as a child (IDD), hands it
// the link setting and calls LoadSettings; every change goes straight into
// the setting. The custom-link dialog and the module designer's button
// dialog both place it.

#include "frame/HostCallbacks.h"
#include "frame/OVGridCtrl.h"
#include "model/CustomUrlSetting.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CDlgCustomUrlModule : public CDialogEx {
public:
    static constexpr unsigned IDD = 2179;
    static constexpr int IDC_GRID = 9179;

    // Takes the picker and host context of the module document object; an
    // owner of another designer gives its own with SetHostCallbacks.
    CDlgCustomUrlModule();
    ~CDlgCustomUrlModule() override;

    void SetHostCallbacks(PickObjectProc pick, HostContext context);
    void SetSetting(DevicesForm::CustomUrlSetting* setting) { m_pSetting = setting; }
    void LoadSettings();

    // The expression editor's context fields: tree mode (also the document
    // kind when 0 to 7) and table index.
    int m_nFieldTreeMode = 0;
    int m_nTableIndex = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnPickForm();
    afx_msg void OnPageTypeChanged();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::NamedValue& FirstParameter();

    DevicesForm::CustomUrlSetting* m_pSetting = nullptr;
    PickObjectProc m_pfnPick = nullptr;
    HostContext m_pHostContext = nullptr;
    COVGridCtrlImpl m_grid;
    CComboBox m_comboPageType;
};
