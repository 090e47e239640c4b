/*
 * Decides which items of the navigation strip a form kind shows and which one is selected.
 * SetMenuState asks IsMenuControlShown about each name in kControls, while selection goes through
 * ItemOfIndex into kItems. Pages count from 1 and indexes from 0, and the order of kItems ties the
 * two together, so reordering that table changes what both numbers lead to.
 */
#include "designers/module/DlgModuleDui.h"

#include "frame/LoomerLibApp.h"

namespace {

// The items by index (page number less one).
const wchar_t* const kItems[] = {L"btnSource", L"btnAction",     L"btnPcPage",     L"btnMobiPage",
                                 L"btnDetail", L"btnTreeSource", L"btnTreePcPage", L"btnWF"};
const wchar_t* const kControls[] = {L"menuHead1",   L"menuHead2", L"btnSource",     L"btnAction",     L"btnPcPage",
                                    L"btnMobiPage", L"btnWF",     L"btnTreeSource", L"btnTreePcPage", L"btnDetail"};

// Where `index` leads: its item, the data source for an index outside 1 to 7.
const wchar_t* ItemOfIndex(int index)
{
    // Index 2 gives btnPcPage, as page 3 does in NavigationItemOfPage; 0, -1 and 8 fall back to
    // btnSource.
    return index >= 1 && index <= 7 ? kItems[index] : kItems[0];
}

} // namespace

const wchar_t* NavigationItemOfPage(int page)
{
    return page >= 1 && page <= 8 ? kItems[page - 1] : nullptr;
}

bool IsMenuControlShown(unsigned kind, const CString& name, bool mobile, bool operations, bool workflow)
{
    const bool masterDetail = kind == MenuMasterDetail;
    const bool tree = kind == MenuTree;
    if (name == L"menuHead1" || name == L"menuHead2" || name == L"btnDetail")
        return masterDetail;
    if (name == L"btnSource" || name == L"btnPcPage")
        return !tree;
    // A view model (kind 3) hides this item even with the operations switch on.
    if (name == L"btnAction")
        return operations && (kind == MenuSingleTable || masterDetail);
    if (name == L"btnMobiPage")
        return mobile && (kind == MenuSingleTable || kind == MenuViewModel);
    if (name == L"btnWF")
        return workflow && !tree;
    if (name == L"btnTreeSource" || name == L"btnTreePcPage")
        return tree;
    return false;
}

BOOL CDlgModuleDui::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CNavigationStrip::Create(rect, parent, id, DefaultSkinFile(CLoomerLibApp::ModuleAddress()));
}

void CDlgModuleDui::SetMenuState(unsigned kind, int mobile, int operations, int workflow)
{
    if (kind > MenuViewModel)
        return;
    for (const wchar_t* control : kControls)
        ShowControl(control, IsMenuControlShown(kind, control, mobile != 0, operations != 0, workflow != 0));
    // The qualified call reaches the base version that takes a name, which SelectItem(int) of this
    // class hides. The item selected is one that the loop has just shown for this kind.
    CNavigationStrip::SelectItem(kind == MenuTree ? L"btnTreeSource" : L"btnSource");
}

void CDlgModuleDui::SelectItem(int index)
{
    CNavigationStrip::SelectItem(ItemOfIndex(index));
}

bool CDlgModuleDui::IsItemSelected(int index) const
{
    return CNavigationStrip::IsItemSelected(ItemOfIndex(index));
}

int CDlgModuleDui::GetSelectedItem() const
{
    // The results 2 and 3 are page numbers, not the indexes SelectItem takes: btnAction is page 2
    // but index 1.
    if (CNavigationStrip::IsItemSelected(L"btnAction"))
        return 2;
    if (CNavigationStrip::IsItemSelected(L"btnPcPage"))
        return 3;
    return -1;
}
