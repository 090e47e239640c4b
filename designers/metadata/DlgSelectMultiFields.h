#pragma once
// Ticking several fields of the table being designed (the fields that must
// not all be empty). The caller hands in the current choice as identifiers
// joined by ","; after OK it reads the chosen identifiers and captions,
// joined the same way: the identifiers handed in updated item by item (one
// no row shows is kept), the captions of the ticked rows in table order.

#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

namespace OVDataXml {
class _ov__Table;
}

class CDlgSelectMultiFields : public CDialog {
public:
    static constexpr unsigned IDD = 2019;

    explicit CDlgSelectMultiFields(CWnd* parent = nullptr);
    ~CDlgSelectMultiFields() override;

    void SetTable(const OVDataXml::_ov__Table* table) { m_pTable = table; }
    void SetSelectedNickNames(const CString& nickNames) { m_strNickNames = nickNames; }
    CString GetSelectedNickNames() const { return m_strNickNames; }
    CString GetSelectedDisplayNames() const { return m_strDisplayNames; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void FillList();

    CListCtrl m_list;
    const OVDataXml::_ov__Table* m_pTable = nullptr;
    CString m_strNickNames;
    CString m_strDisplayNames;
    // The identifier of each row (empty for a field without a plain caption).
    std::vector<CString> m_rowNickNames;
    // Whether each row was ticked when the dialog opened.
    std::vector<bool> m_shownChecks;
};

// The identifiers of a choice joined by ","; whether `nickName` is one of
// them (exact comparison).
bool IsInFieldList(const CString& list, const CString& nickName);
