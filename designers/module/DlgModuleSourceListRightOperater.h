#pragma once
// "操作符选择": the operations a row right may allow, ticked from the list
// handed in. Works on a private copy of the form model, bound to the main
// table's desktop list page or to that of the current detail table.
//
//   CDlgModuleSourceListRightOperater picker(this, form);
//   picker.SetMasterTable(true);
//   picker.m_strOperators = right.m_strOperations;
//   if (picker.DoModal() == IDOK) { picker.m_strOperators; picker.m_strCaptions; }

#include "frame/DataCacheDialog.h"
#include "platform/ui/ListCtrl.h"

class CDlgModuleSourceListRightOperater : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2095;
    static constexpr int IDC_OPERATIONS = 2005;

    CDlgModuleSourceListRightOperater(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceListRightOperater() override;

    void SetMasterTable(bool master) { m_bMaster = master; }

    CString m_strOperators; // ids joined with ",": in before the run, out after OK
    CString m_strCaptions;  // their captions, out after OK

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListCtrl m_list;
    bool m_bMaster = true;
};
