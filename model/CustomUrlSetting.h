#pragma once
// A link on a displayed value (form, report or custom address), and every
// operator button of a page.

#include <optional>
#include <vector>

#include "model/JuelValue.h"
#include "model/NamedValue.h"

namespace DevicesForm {

// Link kinds of m_nLinkKind.
enum LinkKind { LinkToForm = 0, LinkToReport = 1, LinkToCustomUrl = 2 };

class CustomUrlSetting {
public:
    CustomUrlSetting();

    // Restores the button and report defaults; identity, captions, targets
    // and parameters stay as they are.
    void Reset();
    // True when every member that Reset sets holds its reset value.
    bool IsDefault() const;
    // A number no operator made before in this process holds.
    static int NewIdentity();

    bool m_bEnabled = true;             // the operator is offered
    bool m_bIsDialog = false;           // the target opens in a dialog window
    CString m_strDialogWidth = L"800";  // pixels; "0" means maximised
    CString m_strDialogHeight = L"600"; // pixels; "0" means maximised
    CString m_strIconClass;             // CSS classes of the icon ("自定义图标")
    CString m_strId;                    // operator id of a custom operator
    int m_nPosition = 0;                // 0 in the row ("行内"), 1 global ("全局")
    CString m_strInfo;                  // open target: empty (current window), "Dialog" or "_blank"
    bool m_bUseKey = false;             // append the record's key to the URL
    CString m_strCaption;               // "名称"; must not be empty
    JuelValue m_Content;                // address of a custom link ("链接地址")
    CString m_strConfirm;               // question asked before running ("询问信息")
    JuelValue m_DialogTitle;            // title of the window the operator opens
    int m_nLinkKind = LinkToForm;       // LinkKind
    CString m_strFormFile;              // id of the linked form
    CString m_strFormTitle;             // display name of the linked form
    CString m_strReportFile;            // id of the linked report
    CString m_strReportTitle;           // display name of the linked report
    CString m_strStyle = L"List";       // page of the linked form: "List", "Insert", "Update", "Detail", "Custom"
    bool m_bDirectMakeReport = true;    // "直接使用以下参数设置值进行查询"
    bool m_bShowParamPanel = false;     // "显示参数区域"
    bool m_bShowToolbar = false;        // "显示工具栏"
    int m_nReportMode = 1;              // 1 "普通模式", 0 "填报模式", 99 "参数区域显示"
    int m_nSubmitType = 0;              // index of the submit method ("提交方式")
    bool m_bSubmitVerify = false;       // "提交前完整校验"
    bool m_bAutoRefresh = false;        // "提交后自动刷新"
    int m_nReportKind = 0;              // report kind from the host; selects the submit methods offered
    NamedValueList m_vecFormParams;     // parameters passed to the linked form
    NamedValueList m_vecReportParams;   // parameters passed to the linked report
    int m_nWriteMode = 0;               // the host's report flag: 1 writes the report's submit settings
    // The place of the operator in the set read, -1 for one the user added:
    // the save updates the operator read for it, and then records the place
    // it wrote the operator in. No setting, so not compared.
    mutable int m_nReadIndex = -1;
    // Which operator this is: made with the operator, carried by its
    // copies (a dialog's private copy stands for the operator it copies),
    // never shared by two operators made apart, whatever their ids. What a
    // run keeps for an operator is found by it. Not a setting, so not
    // compared.
    int m_nIdentity = NewIdentity();
    // The direct-query choice each state of the parameter area held when
    // the user last left that state in this run (the report page turns
    // direct query on with the area hidden): the area set back gives its
    // choice back, also in a later opening. Not saved, so not compared.
    std::optional<bool> m_bDirectWithParamPanel;
    std::optional<bool> m_bDirectWithoutParamPanel;
};

// Member-wise: two settings are equal when every member is, both lists included.
bool operator==(const CustomUrlSetting& a, const CustomUrlSetting& b);
inline bool operator!=(const CustomUrlSetting& a, const CustomUrlSetting& b)
{
    return !(a == b);
}

using CustomUrlSettingList = std::vector<CustomUrlSetting>;

// The captions in order, joined by "," with no trailing separator.
CString JoinOperatorCaptions(const CustomUrlSettingList& operators);

// How an operator's target (m_strInfo) opens what it links to: "Dialog" in
// a pop-up window, "_blank" in a new one, any other in the current window.
enum OpenMode { OpenCurrent = 0, OpenPopup = 1, OpenNewWindow = 2 };
OpenMode OpenModeOfTarget(const CString& target);

} // namespace DevicesForm
