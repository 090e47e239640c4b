/*
 * Gives an operator its defaults, its identity and its comparisons. The constructor and IsDefault
 * both rely on Reset, so the default values are decided there, while equality goes through
 * Members, which covers a wider set of fields. A new setting has to be considered in each of these
 * places.
 */
#include "model/CustomUrlSetting.h"

#include <atomic>
#include <tuple>

namespace DevicesForm {

CustomUrlSetting::CustomUrlSetting()
{
    Reset();
}

int CustomUrlSetting::NewIdentity()
{
    // Atomic, so that operators made on different threads still get different numbers; the first
    // is 1.
    static std::atomic<int> next{0};
    return ++next;
}

void CustomUrlSetting::Reset()
{
    m_bEnabled = true;
    m_bIsDialog = false;
    m_strDialogWidth = L"800";
    m_strDialogHeight = L"600";
    m_strIconClass.Empty();
    m_nPosition = 0;
    m_bUseKey = false;
    m_nLinkKind = LinkToForm;
    m_strStyle = L"List";
    m_bDirectMakeReport = true;
    m_bShowParamPanel = false;
    m_bShowToolbar = false;
    m_nReportMode = 1;
    m_nSubmitType = 0;
    m_bSubmitVerify = false;
    m_bAutoRefresh = false;
    m_nReportKind = 0;
    m_nWriteMode = 0;
}

bool CustomUrlSetting::IsDefault() const
{
    // Starting from a copy leaves what Reset does not touch, such as captions, targets and
    // parameters, out of the question. Copying also carries the identity over instead of using up
    // a new number.
    CustomUrlSetting reset = *this;
    reset.Reset();
    return m_bEnabled == reset.m_bEnabled && m_bIsDialog == reset.m_bIsDialog &&
           m_strDialogWidth == reset.m_strDialogWidth && m_strDialogHeight == reset.m_strDialogHeight &&
           m_strIconClass == reset.m_strIconClass && m_nPosition == reset.m_nPosition && m_bUseKey == reset.m_bUseKey &&
           m_nLinkKind == reset.m_nLinkKind && m_strStyle == reset.m_strStyle &&
           m_bDirectMakeReport == reset.m_bDirectMakeReport && m_bShowParamPanel == reset.m_bShowParamPanel &&
           m_bShowToolbar == reset.m_bShowToolbar && m_nReportMode == reset.m_nReportMode &&
           m_nSubmitType == reset.m_nSubmitType && m_bSubmitVerify == reset.m_bSubmitVerify &&
           m_bAutoRefresh == reset.m_bAutoRefresh && m_nReportKind == reset.m_nReportKind &&
           m_nWriteMode == reset.m_nWriteMode;
}

namespace {

// A tuple of references, valid only while `s` lives. A field left out is ignored by ==, as the
// read index, the identity and the two remembered direct-query choices are.
auto Members(const CustomUrlSetting& s)
{
    return std::tie(s.m_bEnabled, s.m_bIsDialog, s.m_strDialogWidth, s.m_strDialogHeight, s.m_strIconClass, s.m_strId,
                    s.m_nPosition, s.m_strInfo, s.m_bUseKey, s.m_strCaption, s.m_Content, s.m_strConfirm,
                    s.m_DialogTitle, s.m_nLinkKind, s.m_strFormFile, s.m_strFormTitle, s.m_strReportFile,
                    s.m_strReportTitle, s.m_strStyle, s.m_bDirectMakeReport, s.m_bShowParamPanel, s.m_bShowToolbar,
                    s.m_nReportMode, s.m_nSubmitType, s.m_bSubmitVerify, s.m_bAutoRefresh, s.m_nReportKind,
                    s.m_vecFormParams, s.m_vecReportParams, s.m_nWriteMode);
}

} // namespace

bool operator==(const CustomUrlSetting& a, const CustomUrlSetting& b)
{
    return Members(a) == Members(b);
}

// An empty caption still keeps its comma: "Add", "" and "Edit" give "Add,,Edit". An empty list
// gives an empty string.
CString JoinOperatorCaptions(const CustomUrlSettingList& operators)
{
    CString joined;
    for (size_t i = 0; i < operators.size(); ++i) {
        if (i > 0)
            joined += L",";
        joined += operators[i].m_strCaption;
    }
    return joined;
}

// The match is exact and case-sensitive, so "dialog" opens in the current window, as an empty
// target does.
OpenMode OpenModeOfTarget(const CString& target)
{
    if (target == L"_blank")
        return OpenNewWindow;
    return target == L"Dialog" ? OpenPopup : OpenCurrent;
}

} // namespace DevicesForm
