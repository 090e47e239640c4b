#pragma once
// The size of the window a detail link opens ("窗口设置"): two texts,
// preset by the opener and read back after OK; "0" means the largest size.

#include "platform/ui/Dialog.h"

class CDlgDisplayHrefDlgConfig : public CDialogEx {
public:
    static constexpr unsigned IDD = 2084;

    explicit CDlgDisplayHrefDlgConfig(CWnd* parent = nullptr);
    ~CDlgDisplayHrefDlgConfig() override;

    CString m_strWidth;
    CString m_strHeight;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
