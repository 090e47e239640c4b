#pragma once
// The module designer's navigation strip: one item per page, under two
// headings, on the left of the main dialog. A click on an item sends the
// page-switch message (2024) with the item's page number to the main dialog;
// the dialog sets which items the form kind uses and which one is selected.
// A skin without one of the named controls leaves that control out of every
// operation.

#include "platform/controls/NavigationStrip.h"

// Menu kinds of SetMenuState.
enum ModuleMenuKind : unsigned {
    MenuSingleTable = 0,
    MenuMasterDetail = 1,
    MenuTree = 2,
    MenuViewModel = 3,
};

// The item of a page (1 to 8), its index being the page number less one;
// null for any other page.
const wchar_t* NavigationItemOfPage(int page);
// Whether the control `name` ("menuHead1", "btnSource", ...) is shown for
// a menu kind (0 to 3) and the three switches.
bool IsMenuControlShown(unsigned kind, const CString& name, bool mobile, bool operations, bool workflow);

class CDlgModuleDui : public CNavigationStrip {
public:
    // The strip as a visible child of `parent` at `rect`, from the skin
    // "menu.xml" in the folder "skin" beside the library (the built-in
    // layout when there is none).
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    // Shows the controls of a menu kind and selects its first item: the
    // tree data source for a tree, else the data source. A kind above 3
    // changes nothing.
    void SetMenuState(unsigned kind, int mobile, int operations, int workflow);
    // Selects the item of an index (page number less one); an index outside
    // 1 to 7 selects the data source. Selecting sends no page switch.
    void SelectItem(int index);
    bool IsItemSelected(int index) const;
    // 2 when the operations item is selected, else 3 when the desktop pages
    // item is, else -1.
    int GetSelectedItem() const;
};
