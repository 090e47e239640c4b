/*
 * Holds the decisions of the custom-link dialog: which choices a report allows, how a link is
 * merged after editing, and what blocks OK. These functions work on the settings passed in and
 * keep no state between calls. When a report is picked, its kind limits the submit methods and its
 * parameter names rebuild the parameter list; at the end the edited link is netted against the one
 * first given. Two helpers at the end do touch windows, building a page's grid and running the
 * expression editor.
 */
#include "designers/metadata/CustomUrlEdits.h"

#include <algorithm>
#include <iterator>

#include "designers/common/NetChange.h"
#include "frame/DlgDataControlJUEL.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"

using DevicesForm::CustomUrlSetting;
using DevicesForm::NamedValue;

namespace {

// SubmitMethodsOffered picks entries by position, so each entry's place must stay equal to its
// number.
const SubmitMethod kSubmitMethods[] = {{0, L"智能"}, {1, L"新增"}, {2, L"修改"}, {3, L"删除"}};
const wchar_t* const kPageTypes[] = {L"List", L"Insert", L"Update", L"Detail"};

} // namespace

std::vector<SubmitMethod> SubmitMethodsOffered(int reportKind)
{
    switch (reportKind) {
    case 0:
    case 4:
        return {kSubmitMethods[0]};
    case 2:
    case 5:
        return {kSubmitMethods[0], kSubmitMethods[2]};
    case 1:
    case 3:
        return {kSubmitMethods[0], kSubmitMethods[1], kSubmitMethods[2]};
    default:
        return {std::begin(kSubmitMethods), std::end(kSubmitMethods)};
    }
}

int FitSubmitMethod(int stored, int reportKind)
{
    // A stored 3 survives for an unknown report kind (-1), where all four methods are offered, but
    // becomes 0 for kind 2, which offers 0 and 2.
    const std::vector<SubmitMethod> offered = SubmitMethodsOffered(reportKind);
    const bool kept =
        std::any_of(offered.begin(), offered.end(), [stored](const SubmitMethod& m) { return m.kind == stored; });
    return kept ? stored : 0;
}

CString PageTypeOfIndex(int index)
{
    // An index outside the list, such as the -1 of a list without a selection, falls back to
    // "List".
    if (index < 0 || index >= static_cast<int>(std::size(kPageTypes)))
        return kPageTypes[0];
    return kPageTypes[index];
}

int IndexOfPageType(const CString& pageType, int current)
{
    for (int i = 0; i < static_cast<int>(std::size(kPageTypes)); ++i) {
        if (pageType == kPageTypes[i])
            return i;
    }
    return current;
}

void ApplyReportParameters(CustomUrlSetting& setting, const CStringArray& names)
{
    // Built beside the old list, because each lookup still searches the old one; parameters whose
    // names are no longer returned are dropped by the final move.
    DevicesForm::NamedValueList parameters;
    for (int i = 0; i < names.GetSize(); ++i) {
        const auto held = std::find_if(setting.m_vecReportParams.begin(), setting.m_vecReportParams.end(),
                                       [&](const NamedValue& value) { return value.Name == names[i]; });
        if (held != setting.m_vecReportParams.end())
            parameters.push_back(*held);
        else
            parameters.emplace_back(names[i], false, true, CString());
    }
    setting.m_vecReportParams = std::move(parameters);
}

CustomUrlSetting NetLinkSetting(const CustomUrlSetting& given, const CustomUrlSetting& shown,
                                const CustomUrlSetting& final)
{
    using S = CustomUrlSetting;
    // The members passed to the next call are the ones netted against `given` and `shown`; a
    // member added to the setting has to be added there to take part.
    CustomUrlSetting result = final;
    ApplyNetMembers(result, given, shown, final, &S::m_bEnabled, &S::m_bIsDialog, &S::m_strDialogWidth,
                    &S::m_strDialogHeight, &S::m_strIconClass, &S::m_strId, &S::m_nPosition, &S::m_strInfo,
                    &S::m_bUseKey, &S::m_strCaption, &S::m_Content, &S::m_strConfirm, &S::m_DialogTitle,
                    &S::m_nLinkKind, &S::m_strFormFile, &S::m_strFormTitle, &S::m_strReportFile, &S::m_strReportTitle,
                    &S::m_strStyle, &S::m_bDirectMakeReport, &S::m_bShowParamPanel, &S::m_bShowToolbar,
                    &S::m_nReportMode, &S::m_nSubmitType, &S::m_bSubmitVerify, &S::m_bAutoRefresh, &S::m_nReportKind,
                    &S::m_vecFormParams, &S::m_vecReportParams, &S::m_nWriteMode);
    // Another report brings its own parameters, kind and submit methods.
    if (result.m_strReportFile != given.m_strReportFile) {
        // Netting member by member could mix two reports. Say the given kind is -1, loading showed
        // 2 and the new report is also 2: shown and final agree, so the old report's -1 would come
        // back.
        result.m_vecReportParams = final.m_vecReportParams;
        result.m_nReportKind = final.m_nReportKind;
        result.m_nWriteMode = final.m_nWriteMode;
        result.m_nSubmitType = final.m_nSubmitType;
    }
    return result;
}

CString CheckLinkSetting(const CustomUrlSetting& setting)
{
    // Only the target of the chosen link kind is checked; a file left over from another kind
    // neither blocks OK nor satisfies it.
    switch (setting.m_nLinkKind) {
    case DevicesForm::LinkToCustomUrl:
        return setting.m_Content.Text.IsEmpty() ? LoadResString(IDS_LINK_ADDRESS_REQUIRED) : CString();
    case DevicesForm::LinkToForm:
        return setting.m_strFormFile.IsEmpty() ? CString(L"请选择表单文件。") : CString();
    case DevicesForm::LinkToReport:
        return setting.m_strReportFile.IsEmpty() ? CString(L"请选择报表文件。") : CString();
    default:
        return CString();
    }
}

void CreateLinkGrid(CWnd& page, COVGridCtrl& grid, int placeholderId, UINT gridId,
                    const std::vector<LinkGridColumn>& columns)
{
    // The placeholder's rectangle in the dialog template decides the grid's place and size, so it
    // must be a control of `page`.
    CWnd* place = page.GetDlgItem(placeholderId);
    CRect rect;
    place->GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, &page, gridId);
    grid.Initialize(0);
    grid.SetColumnCount(static_cast<long>(columns.size()));
    // The single row is the header, so data rows added later start at row 1.
    grid.SetRowCount(1);
    for (long column = 0; column < static_cast<long>(columns.size()); ++column) {
        grid.SetCellText(0, column, columns[column].header);
        grid.SetColumnWidth(column, columns[column].width);
    }
}

bool RunExpressionEditor(DevicesForm::CDevicesForm* form, CWnd* parent, int treeMode, int tableIndex,
                         CString& expression)
{
    CDlgDataControlJUEL editor(form, nullptr, nullptr, parent);
    editor.m_nDocumentKind = treeMode;
    editor.m_nTableIndex = tableIndex;
    if (treeMode >= 0 && treeMode <= 7)
        editor.SetDocumentKind(treeMode);
    editor.m_strExpression = expression;
    // The editor works on its own copy, so cancelling leaves the caller's expression as it was.
    if (editor.DoModal() != IDOK)
        return false;
    expression = editor.m_strExpression;
    return true;
}
