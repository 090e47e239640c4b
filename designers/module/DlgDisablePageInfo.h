#pragma once
// The notice a module designer page shows in place of a page the form
// forbids: one line of red text saying that the page needs no settings.

#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"

enum : int { IDC_DISABLE_PAGE_TEXT = 5046 };

class CDlgDisablePageInfo : public CDialogEx {
public:
    CDlgDisablePageInfo();

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()
};
