/*
 * Ties each combo entry to a field by its order number, not its position, so the combo must be
 * filled before an order is selected or read back.
 */
#include "designers/module/MobilePageSupport.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Wnd.h"

void FillCollapseFields(CComboBox& combo, const DevicesForm::CTable& table)
{
    combo.ResetContent();
    for (const DevicesForm::CFieldItem& field : table.m_Meta.m_vecFields) {
        const int item = combo.AddString(field.DisplayName);
        // Going through unsigned avoids sign extension: order -1 is stored as 0xFFFFFFFF and the
        // cast back to int gives -1 again.
        combo.SetItemData(item, static_cast<DWORD_PTR>(static_cast<unsigned>(field.Order)));
    }
}

void SelectCollapseField(CComboBox& combo, int order)
{
    for (int item = 0; item < combo.GetCount(); ++item) {
        if (static_cast<int>(combo.GetItemData(item)) == order) {
            combo.SetCurSel(item);
            return;
        }
    }
    combo.SetCurSel(-1);
}

int SelectedCollapseField(const CComboBox& combo)
{
    const int item = combo.GetCurSel();
    return item < 0 ? -1 : static_cast<int>(combo.GetItemData(item));
}

void ShowCollapseControls(CWnd& page, bool show)
{
    for (int id : {5043, 5044, 2000}) {
        // A page lacking one of these controls is skipped.
        if (CWnd* control = page.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}
