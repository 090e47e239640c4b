#pragma once
// The excluded-field picker: ticks, for the current table of a workflow
// designer, the fields the task's page leaves out, on a private copy of the
// form that the caller takes back after OK.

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
};

// Keeps the ticked fields (by position) as the table's excluded nick names
// and their display names, joined by ",", as its excluded-fields text.
void StoreExcludedFields(DevicesForm::CTableContent& table, const std::vector<bool>& ticked);
