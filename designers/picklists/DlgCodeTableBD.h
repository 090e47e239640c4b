#pragma once
// The code-table page for a code table on a data view: the view chosen
// with "选择..." and its code and display columns, written into the
// document as they are chosen.

#include <string>

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "frame/HostCallbacks.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

struct soap;

namespace OVCodeTable {
class _ov__Orvex;
}

class CDlgCodeTableBD : public CDialogEx {
public:
    static constexpr unsigned IDD = 2030;
    enum : int {
        IDC_VIEW_NAME = 2148,
        IDC_PICK_VIEW = 2149,
        IDC_CODE_FIELD = 2147,
        IDC_DISPLAY_FIELD = 2001,
        IDC_DESCRIPTION = 2146,
    };

    struct Host {
        HostContext context = nullptr;
        PickObjectProc pickObject = nullptr;
        GetObjectNameProc getObjectName = nullptr;
        GetDataViewColumnsProc getDataViewColumns = nullptr;
    };

    CDlgCodeTableBD();
    ~CDlgCodeTableBD() override;

    void SetDocument(struct soap* ctx, OVCodeTable::_ov__Orvex* root)
    {
        m_pSoap = ctx;
        m_pRoot = root;
    }
    void SetHost(const Host& host) { m_host = host; }

    // Refreshes the page from the document.
    void LoadFromDocument();
    // Asks the host for the view's columns and fills both lists.
    void FillColumns(const CString& id);
    // Opens the drop-down list of one of the two column lists.
    void DropDownList(int id);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnPick();
    afx_msg void OnCodeFieldChanged();
    afx_msg void OnDisplayFieldChanged();

    DECLARE_MESSAGE_MAP()

private:
    void ClearControls();
    void MarkParentModified();
    // Shows the column `value` in `list`. A stored column the list lacks
    // keeps an entry of its own when `keepStored`; else the first column
    // is selected and `value` takes it. True when `value` changed.
    bool SelectColumn(CComboBox& list, int comboId, const CString& view, std::wstring& value, bool keepStored);

    struct soap* m_pSoap = nullptr;
    OVCodeTable::_ov__Orvex* m_pRoot = nullptr;
    Host m_host;
    bool m_bLoading = true;
    // What choosing another view replaces: the owner and both columns, as
    // they stood when the page left a view; chosen back, the view brings
    // them back.
    struct TakenView {
        std::wstring owner;
        std::wstring valueField;
        std::wstring nameField;
    };
    DetourRecords<TakenView> m_detours;
    // The columns as read, and the entries standing for stored columns the
    // view does not list.
    ComboReadValues m_columnsRead;

    CEdit m_editName;
    CComboBox m_comboCode;
    CComboBox m_comboDisplay;
};
