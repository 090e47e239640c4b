#pragma once
// The rules behind the custom-link dialog and its pages, without windows:
// which submit methods a report offers, page types by list position, the
// parameters a report brings, and the checks before the dialog closes.

#include <vector>

#include "frame/OVGridCtrl.h"

#include "model/CustomUrlSetting.h"
#include "platform/core/CString.h"

class CWnd;

namespace DevicesForm {
class CDevicesForm;
}

// A submit method ("提交方式"): its number and caption.
struct SubmitMethod {
    int kind;
    const wchar_t* caption;
};

// The submit methods a report offers, by the kind its host reports:
// 0 and 4 "智能"; 2 and 5 "智能", "修改"; 1 and 3 "智能", "新增", "修改";
// any other "智能", "新增", "修改", "删除".
std::vector<SubmitMethod> SubmitMethodsOffered(int reportKind);
// A report whose kind the host has not told: every method is offered.
constexpr int kReportKindUnknown = -1;
// The stored method when the report offers it, else 0 ("智能").
int FitSubmitMethod(int stored, int reportKind);

// Page types of a linked form by list position: "List", "Insert",
// "Update", "Detail".
CString PageTypeOfIndex(int index);
// The position of a page type; `current` for a text that is none of them.
int IndexOfPageType(const CString& pageType, int current);

// The report's parameters become exactly the names the host returned, in
// its order. A name that was there before keeps its value and flags; a new
// one is enabled, not shown in the parameter area, with an empty value.
void ApplyReportParameters(DevicesForm::CustomUrlSetting& setting, const CStringArray& names);

// What the custom-link dialog hands back: the link it was `given`, changed
// in each member where the user left it (`final`) other than the dialog
// showed it once its pages had loaded (`shown`): what the loading took from
// the host (the report's parameters, its kind) counts only where the user
// changed it, or picked another report.
DevicesForm::CustomUrlSetting NetLinkSetting(const DevicesForm::CustomUrlSetting& given,
                                             const DevicesForm::CustomUrlSetting& shown,
                                             const DevicesForm::CustomUrlSetting& final);

// The message OK shows for an incomplete link, or an empty text.
CString CheckLinkSetting(const DevicesForm::CustomUrlSetting& setting);

// A column of a link page's grid: its header and width in pixels.
struct LinkGridColumn {
    const wchar_t* header;
    long width;
};

// Lays the page's grid over its hidden placeholder: the columns with their
// headers in row 0, no data row.
void CreateLinkGrid(CWnd& page, COVGridCtrl& grid, int placeholderId, UINT gridId,
                    const std::vector<LinkGridColumn>& columns);

// Runs the expression editor on `expression` over the form's fields (the
// tree mode also names the document kind when it is 0 to 7). True, with the
// edited expression, after OK.
bool RunExpressionEditor(DevicesForm::CDevicesForm* form, CWnd* parent, int treeMode, int tableIndex,
                         CString& expression);
