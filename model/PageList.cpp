/*
 * Keeps the defaults of a list page and answers questions about its operators. Reset and IsDefault
 * must agree on the settings: a value restored in one and compared in the other is what lets a
 * fresh page be recognised. Row rights store operation ids, and CaptionOfOperation turns these
 * into the captions that PruneRowOperationRights rebuilds. Custom operators are looked up by id
 * for captions, but by index for GetOperatorSettings.
 */
#include "model/PageList.h"

#include <tuple>

namespace DevicesForm {

namespace {

// Each standard operator needs its own caption, which is why it comes in as a parameter instead of
// being left to the operator's Reset.
void ResetStandardOperator(CustomUrlSetting& item, const wchar_t* caption)
{
    item.m_bEnabled = true;
    item.m_strCaption = caption;
    item.Reset();
}

// A standard operator compares its caption (which Reset leaves to the
// page) and its own defaults.
bool IsStandardOperatorDefault(const CustomUrlSetting& item, const CustomUrlSetting& fresh)
{
    return item.m_strCaption == fresh.m_strCaption && item.IsDefault();
}

// What IsDefault compares with a freshly reset page besides the operators
// and the lists, which it wants empty. The kept title format is left out.
auto ComparedSettings(const CPageList& p)
{
    // The tuple refers to the page's members without copying them, so it must not outlive the
    // page. A new setting that should keep a page from counting as empty has to be added here as
    // well as to Reset.
    return std::tie(p.m_strOperatorList, p.m_nOperatorsKind, p.m_nRowRightKind, p.m_strRowTitleField,
                    p.m_nSearchCheckBox, p.m_strNoDataCaption, p.m_bShowListHeader, p.m_nDetailOperatorPosition,
                    p.m_nOperatorPosition, p.m_nOperatorWidth, p.m_strOperationCaption, p.m_bShowHintInHead,
                    p.m_bSingleDelete, p.m_bMultiDelete, p.m_bShowPage, p.m_bAutoInsertQueryCondition,
                    p.m_strSubTotalCaption, p.m_nSubTotalPosition, p.m_strTotalCaption, p.m_nTotalPosition,
                    p.m_bAutoQuery, p.m_nRowOperatorStyle, p.m_strMenuCaption, p.m_strFixOperatorIds, p.m_strRowLayout,
                    p.m_strFormFile, p.m_strFormTitle, p.m_bDisableAutoDetailLink);
}

} // namespace

CPageList::CPageList()
{
    Reset();
}

void CPageList::Reset()
{
    CPage::Reset();
    ResetStandardOperator(m_NewOperator, kNewOperatorCaption);
    ResetStandardOperator(m_EditOperator, kEditOperatorCaption);
    ResetStandardOperator(m_DeleteOperator, kDeleteOperatorCaption);
    m_nRowRightKind = 2;
    // Workflow mode 7 is kept; modes 2, 4 and 11 fall back to 1.
    if (m_nOperatorsKind != ListWorkflowOperations)
        m_nOperatorsKind = ListRegularOperations;
    m_strRowTitleField.Empty();
    m_strOperatorList.Empty();
    m_strRowLayout.Empty();
    m_strFormFile.Empty();
    m_strFormTitle.Empty();
    m_vecCustomOperators.clear();
    m_vecRowRights.clear();
    m_nSearchCheckBox = 0;
    m_strNoDataCaption = L"无数据";
    m_bShowListHeader = true;
    m_nDetailOperatorPosition = 0;
    m_nOperatorPosition = 0;
    m_nOperatorWidth = 100;
    m_strOperationCaption = L"操作";
    m_bShowHintInHead = false;
    m_bSingleDelete = true;
    m_bMultiDelete = true;
    m_bShowPage = true;
    m_bAutoInsertQueryCondition = true;
    m_strSubTotalCaption = L"小计";
    m_nSubTotalPosition = 0;
    m_strTotalCaption = L"合计";
    m_nTotalPosition = 0;
    m_bAutoQuery = true;
    m_nRowOperatorStyle = 0;
    m_strMenuCaption = L"操作";
    m_strFixOperatorIds.Empty();
    // Both flags return to true, the state of a page not read from a document; IsDefault does not
    // compare them.
    m_bRowOperatorStyleStated = true;
    m_bMenuCaptionStated = true;
    m_bDisableAutoDetailLink = false;
}

bool CPageList::IsDefault()
{
    // Empty means "as Reset leaves it": a page nobody edited holds nothing
    // that discarding it would lose. A fresh page also runs the regular
    // operators, which Reset keeps from a workflow page.
    static const CPageList fresh;
    // Row rights and custom operators must be empty, whatever they contain. A page in workflow
    // mode fails on m_nOperatorsKind, 7 against the fresh page's 1, even when everything else is
    // as Reset leaves it.
    m_bDefault = IsBaseDefault() && IsStandardOperatorDefault(m_NewOperator, fresh.m_NewOperator) &&
                 IsStandardOperatorDefault(m_EditOperator, fresh.m_EditOperator) &&
                 IsStandardOperatorDefault(m_DeleteOperator, fresh.m_DeleteOperator) && m_vecCustomOperators.empty() &&
                 m_vecRowRights.empty() && ComparedSettings(*this) == ComparedSettings(fresh);
    return m_bDefault;
}

void CPageList::SetOperatorList(CString text)
{
    m_strOperatorList = text.IsEmpty() ? JoinOperatorCaptions(m_vecCustomOperators) : text;
}

// The two fixed ids are tested before the custom operators, so a custom operator with the id
// "Update" or "Delete" is not reached. Among custom operators with the same id the first one wins.
// An unknown id gives an empty text, which the caller takes as a removed operation.
CString CPageList::CaptionOfOperation(const CString& id) const
{
    if (id == L"Update")
        return ShownOperatorCaption(m_EditOperator, kEditOperatorCaption);
    if (id == L"Delete")
        return ShownOperatorCaption(m_DeleteOperator, kDeleteOperatorCaption);
    for (const CustomUrlSetting& item : m_vecCustomOperators) {
        if (item.m_strId == id)
            return item.m_strCaption;
    }
    return CString();
}

// With "Update,x1,Delete" where no operator x1 exists and the standard captions are unchanged, the
// captions become "修改,删除" while m_strOperations still holds all three ids. Running it again gives
// the same result, because it starts from the ids and not from the old captions.
void CPageList::PruneRowOperationRights()
{
    for (RowOperationRight& right : m_vecRowRights) {
        CString captions;
        CString id;
        // AfxExtractSubString returns false once the token index is past the last comma, which
        // ends the loop; an empty token between two commas does not end it.
        for (int token = 0; AfxExtractSubString(id, right.m_strOperations, token, L','); ++token) {
            // An empty token names no operation, not a custom operator without an id.
            const CString caption = id.IsEmpty() ? CString() : CaptionOfOperation(id);
            if (caption.IsEmpty())
                continue;
            // The comma depends on the text built so far, not on the token number, so skipped
            // tokens leave no leading or doubled comma.
            if (!captions.IsEmpty())
                captions += L",";
            captions += caption;
        }
        right.m_strOperationCaptions = captions;
    }
}

bool CPageList::GetOperatorSettings(size_t index, OperatorSettings& settings) const
{
    if (index >= m_vecCustomOperators.size())
        return false;
    const CustomUrlSetting& item = m_vecCustomOperators[index];
    // Only these seven members are assigned. The icon class, dialog title and dialog size stay as
    // the caller's record has them, so a reused record carries its earlier values along.
    settings.m_strCaption = item.m_strCaption;
    settings.m_strId = item.m_strId;
    settings.m_strTarget = item.m_strInfo;
    settings.m_Content = item.m_Content;
    settings.m_strConfirm = item.m_strConfirm;
    settings.m_bUseKey = item.m_bUseKey;
    settings.m_nPosition = item.m_nPosition;
    return true;
}

} // namespace DevicesForm
