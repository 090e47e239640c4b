#pragma once
// A detail page.

#include "model/CustomUrlSetting.h"
#include "model/Page.h"

namespace DevicesForm {

// Operation modes of a detail page (m_nOperatorsKind).
enum DetailOperationMode { DetailRegularOperations = 1, DetailWorkflowOperations = 8 };

class CPageDetail : public CPage {
public:
    CPageDetail();

    void Reset();
    bool IsDefault();

    // As CPageList::SetOperatorList, over this page's custom operators.
    void SetOperatorList(CString text);

    int m_nSpaceMode = 0;             // "字段间隔样式": 0 "无", 1 "分割线", 2 "表格线"
    bool m_bIgnoreEmptyField = false; // "不显示空值"
    int m_nOperatorsKind = DetailRegularOperations;
    int m_nRowRightKind = 0; // 3: rights by field value
    CString m_strBackCaption = L"返回";
    CustomUrlSetting m_EditOperator;
    CustomUrlSettingList m_vecCustomOperators;
    CString m_strOperatorList;
    bool m_bShowImage = false; // mobile: "图片在指定区域显示"
    CString m_strTitleFormat;  // detail text, carried and copied with the page
    bool m_bDefault = false;   // result of the last IsDefault
};

} // namespace DevicesForm
