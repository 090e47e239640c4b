#pragma once
// An insert or update page.

#include "model/JuelValue.h"
#include "model/Page.h"

namespace DevicesForm {

class CPageEdit : public CPage {
public:
    CPageEdit();

    void Reset();
    bool IsDefault();

    void SetReturnPage(CString name) { m_strReturnPage = name; }

    bool m_bStayAfterSave = false;      // no page after saving (popup windows)
    CString m_strBackCaption = L"返回"; // "返回按钮标题"
    CString m_strSaveCaption = L"保存"; // "保存按钮名称"
    CString m_strAlertMessage;          // shown after saving ("提示信息")
    JuelValue m_CustomReturnUrl;        // opened after saving, when it has a text
    CString m_strReturnPage;            // "List", "Detail", "Update", "Insert", "Custom" or empty
    bool m_bEditDetails = true;         // UseTabStyle: "编辑时Tab方式显示"
    bool m_bDefault = false;            // result of the last IsDefault
};

} // namespace DevicesForm
