#pragma once
// The general tab of the table-metadata designer ("常规设置"): the name,
// identifier, display name, data type, length and key flags of the field
// chosen in the main dialog's list. The main dialog hands it the field,
// loads it, and points at its edits when a check fails.
//
// The page's controls and handlers come with the tab itself; until then it
// is an empty page that keeps the flags the main dialog reads and sets.

#include "frame/DataCacheDialog.h"

struct soap;
class CDlgDataXml;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

class CDlgDataNormal : public CDataCacheDialog {
public:
    explicit CDlgDataNormal(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataNormal() override;

    // The field the tab edits, with its table and the parsing context new
    // values are made in; null for none (every handler then does nothing).
    void SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field);
    OVDataXml::_ov__Field* GetCurrentField() const { return m_pField; }

    // Empties the controls, with the updating flag set.
    void ClearControls();
    // Fills the controls from the current field.
    void LoadField();

    // Point at an entry: select the edit's text and give it the focus, or
    // open the data-type list.
    void FocusFieldName();
    void FocusNickName();
    void FocusDisplayName();
    void DropDownDataType();

    // The main dialog, set after the tab is created.
    CDlgDataXml* m_pMainDialog = nullptr;
    // While set, the change handlers return at once; the main dialog sets
    // it while it moves the focus and when it closes.
    int m_nUpdating = 1;
    // Set while the tab's last own check of a text entry failed: the main
    // dialog's checks then do not report the same problem again.
    bool m_bInputError = false;
    // While set, the tab's own checks show no message (set when the main
    // dialog begins to close; nothing clears it).
    bool m_bQuiet = false;

protected:
    BOOL OnInitDialog() override;
    // Enter and Escape inside the tab do nothing.
    void OnOK() override {}
    void OnCancel() override {}

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
};
