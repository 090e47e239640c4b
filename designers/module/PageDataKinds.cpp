/*
 * Matches an item's style against the page-data selectors accepted for it, separately for desktop
 * and mobile, and lets styles without a rule through.
 */
#include "designers/module/PageDataKinds.h"

namespace module_page_data {

using namespace ModuleSave;

bool PageDataFits(const std::wstring& style, int selector, bool desktop)
{
    if (selector == 0)
        return true;
    const bool list = style == L"List";
    const bool edit = style == L"Insert" || style == L"Update";
    const bool detail = style == L"Detail";
    if (!desktop) {
        if (list)
            return selector == kPageMobileList || selector == kPageMobileStatList;
        if (edit)
            return selector == kPageMobileEdit;
        if (detail)
            return selector == kPageMobileDetail;
        // A "CDetailList" style also ends here, so on mobile it fits with any selector.
        return true;
    }
    if (list)
        return selector == kPageNormalList || selector == kPageNormalStatList;
    if (edit)
        return selector == kPageNormalEdit || selector == kPageNormalMultiEdit;
    if (detail)
        return selector == kPageNormalDetail;
    // Found anywhere in the style, unlike the exact names above; kPageNormalStatList, which "List"
    // accepts, does not fit here.
    if (style.find(L"CDetailList") != std::wstring::npos)
        return selector == kPageNormalList;
    return true;
}

} // namespace module_page_data
