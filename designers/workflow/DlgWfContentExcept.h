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
    // The name each item stands for (a field's, or a stored name no field
    // has), and which were ticked when the picker opened.
    std::vector<CString> m_vecItemNames;
    std::vector<bool> m_vecTickedAtOpen;
};

// The names the picker lists for the table: its fields' names in field
// order, then each excluded name no field has, as the run read them and as
// they are now, so that a name cleared can be ticked back.
std::vector<CString> ExcludedItemNames(const DevicesForm::CTableContent& table);

// Applies the picker's ticks (item i stands for `items[i]`) to the table's
// excluded names, name by name: a name stays in its place while an item of
// it is ticked and goes when none is; a name newly ticked is added at the
// end; the ticks of the names as read give them back as read. The
// excluded-fields text follows the names.
void ApplyExcludedTicks(DevicesForm::CTableContent& table, const std::vector<CString>& items,
                        const std::vector<bool>& ticked);
