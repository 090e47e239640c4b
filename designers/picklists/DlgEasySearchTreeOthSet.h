#pragma once
// The further settings of a simple-tree easy search: the leaf field, the
// value that marks a leaf and the parent code of the root nodes.

#include <optional>

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDlgEasySearchTreeOthSet : public CDialogEx {
public:
    static constexpr unsigned IDD = 2176;
    enum : int { IDC_LEAF_FIELD = 2000, IDC_LEAF_VALUE = 2004, IDC_ROOT_ID = 2005 };

    explicit CDlgEasySearchTreeOthSet(CWnd* parent = nullptr);
    ~CDlgEasySearchTreeOthSet() override;

    void SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames);
    // The leaf field and value as the document held them when the run began:
    // the entry that shows that field gives them back, also a field the list
    // cannot show and a value an earlier opening of the run filled in.
    void SetRead(const CString& leafField, const CString& leafValue);
    // The leaf value each leaf field held when the run last left it, kept by
    // the caller for the whole run: a leaf field chosen back brings its own
    // value back, typed or filled in. The opening works on a copy, and OK
    // writes it back.
    void SetLeafValueRecords(DetourRecords<CString>* records);

    CString m_strLeafField;
    CString m_strLeafValue;
    CString m_strRootId;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnLeafFieldChanged();
    afx_msg void OnLeafValueChanged();
    afx_msg void OnRootIdChanged();

    DECLARE_MESSAGE_MAP()

private:
    CStringArray m_displayNames;
    CStringArray m_nickNames;
    void SetLeafValueText(const CString& text);

    bool m_bLoading = true;
    // As given and as shown on opening: the entry shown, chosen again, gives
    // back the leaf field given.
    CString m_givenLeafField;
    CString m_givenLeafValue;
    int m_nShownLeafField = -1;
    // The leaf value before choosing a leaf field filled it in.
    std::optional<CString> m_leafValueBeforeFilled;
    std::optional<CString> m_readLeafField;
    CString m_readLeafValue;
    DetourRecords<CString>* m_runLeafValues = nullptr;
    DetourRecords<CString> m_leafValues;
    int m_nReadLeafField = -1; // the entry that shows the leaf field as read
    // A leaf field given or read that the list does not offer has an entry
    // of its own, shown as the stored name.
    ComboReadValues m_leafFieldRead;
    CComboBox m_comboLeafField;
    CEdit m_editLeafValue;
    CEdit m_editRootId;
};
