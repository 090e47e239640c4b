#pragma once
// What the mobile pages share: the field list of their collapse-position
// combos and the controls that go with it.

#include "model/DevicesForm.h"

class CComboBox;
class CWnd;

// One entry per field of the table, in field order: its display name, with
// its order number as item data.
void FillCollapseFields(CComboBox& combo, const DevicesForm::CTable& table);
// Selects the entry whose order number is `order`; no selection when none
// has it.
void SelectCollapseField(CComboBox& combo, int order);
// The order number of the selected entry; -1 without a selection.
int SelectedCollapseField(const CComboBox& combo);

// Shows or hides a page's collapse-position label, note and combo (5043,
// 5044, 2000), which are shown only while folding is on.
void ShowCollapseControls(CWnd& page, bool show);
