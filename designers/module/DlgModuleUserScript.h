#pragma once
// One file reference of a page's user scripts ("自定义脚本设置"): its type
// (JavaScript or CSS) and its path on the server. The caller sets both,
// runs the dialog and reads them back after OK.

#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

class CDlgModuleUserScript : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2140;

    explicit CDlgModuleUserScript(CWnd* parent = nullptr, DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleUserScript() override;

    CString m_strPath;
    int m_nType = 1; // 0 JavaScript, 1 CSS

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox m_comboType;
};
