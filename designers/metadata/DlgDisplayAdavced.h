#pragma once
// The advanced display settings of one page of the current field
// ("高级设置"): the HTML element around the value with its CSS class and
// style, and a display format expression.

#include "frame/DataCacheDialog.h"

namespace DevicesForm {
class CDispay;
}

class CDlgDisplayAdavced : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2063;

    CDlgDisplayAdavced(CWnd* parent, int page, DevicesForm::CDevicesForm* form, bool copy);
    ~CDlgDisplayAdavced() override;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnElementChanged();
    afx_msg void OnTextChanged();
    afx_msg void OnNeedParseClicked();
    afx_msg void OnSqlInjectClicked();
    afx_msg void OnFormula();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CDispay* Record() const;
    void EnableCssBoxes(bool enable);

    const int m_nPage;
    bool m_bLoading = false;
};
