#pragma once
// The excluded-field picker: ticks, for the current table of a workflow
// designer, the fields the task's page leaves out, on a private copy of the
// form that the caller takes back after OK.

#include <vector>

#include "frame/DataCacheDialog.h"
#include "platform/ui/CheckListBox.h"

namespace DevicesForm {
class CTableContent;
}

class CDlgWfContentExcept : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2145;
    enum : int { IDC_FIELDS = 5001 };

    CDlgWfContentExcept(CWnd* parent, DevicesForm::CDevicesForm* form);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Off: the content table at the form's current index; on: the
    // edit-content designer's business table there.
    bool m_bBusinessTable = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableContent& CurrentTable();

    CCheckListBox m_listFields;
    // Whether the items are the table's fields (else its excluded names as
    // stored), and which were ticked when the picker opened.
    bool m_bFieldItems = true;
    std::vector<bool> m_vecTickedAtOpen;
};

// Applies the picker's ticks to the table's excluded names, name by name:
// a name stays in its place while an item of it is ticked and goes when
// none is; a field newly ticked is added at the end. With `fieldItems` item
// i is field i, and a name no field has goes too; without, item i is the
// stored name i. The excluded-fields text follows the names.
void ApplyExcludedTicks(DevicesForm::CTableContent& table, const std::vector<bool>& ticked, bool fieldItems);
