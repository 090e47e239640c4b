#pragma once
// The data right of a list ("数据权限设置"): whether the platform shows only
// the rows that belong to the current user, organisation or subordinates,
// and which field holds the owner. The dialog edits three values only; its
// callers (the easy-search and module designers) convert them to and from
// their own documents (DataRightBinding.h).
//
//   CDlgLoomerLibDataRight dialog(this, form, true); // or (this) with lists
//   dialog.m_nRightKind = ...; dialog.m_strRightField = ...; dialog.m_bDirect = ...;
//   if (dialog.DoModal() == IDOK) ... read the three values ...

#include <vector>

#include "designers/common/ComboReadValues.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

class CDlgLoomerLibDataRight : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2069;

    // A caller with a form model passes it (the fields of its main table are
    // offered); a caller without one passes none and fills the two lists.
    explicit CDlgLoomerLibDataRight(CWnd* parent = nullptr, DevicesForm::CDevicesForm* form = nullptr,
                                    bool copy = false);
    ~CDlgLoomerLibDataRight() override;

    // In before the run, out after IDOK: the list index of the kind (-1
    // unset, 0 "不控制" to 5), the owner field's nick name and "是否直属下属".
    int m_nRightKind = -1;
    CString m_strRightField;
    bool m_bDirect = true;
    // A caption for a data right the caller read of a kind the list does
    // not offer: the list shows it as its last entry (selected while the
    // kind is -1), and OK on it gives -1 back, so that the caller keeps
    // that right as it is.
    CString m_strOtherKind;
    // The field as the caller's run read it, when it differs from the field
    // handed in: a field the list does not offer keeps an entry, so that it
    // can be chosen back.
    CString m_strReadField;
    // The fields of a caller without form model: captions and nick names.
    CStringArray m_arrFieldCaptions;
    CStringArray m_arrFieldValues;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnKindChanged();
    afx_msg void OnFieldChanged();
    afx_msg void OnDirectClicked();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    void ShowKind(int kind);
    // Lists the fields and selects the one of m_strRightField; a field the
    // list does not offer shows as an entry standing for it, and none
    // given takes the first.
    void FillFields();
    // The field the field list shows chosen; empty when none.
    CString ShownField() const;

    // Set when the caller handed in a form model of its own: only then are
    // its fields offered. Without one the process-wide model may hold the
    // fields of whatever document an earlier run edited.
    bool m_bCallerForm = false;
    // The nick names behind the entries of the field list, in list order.
    std::vector<CString> m_arrFieldsOffered;
    // The field handed in, where the list does not offer it: its own entry
    // keeps it, and gives it back when chosen again.
    ComboReadValues m_fieldRead;
    int m_nOtherKindItem = -1;
    // The right as handed in and as the dialog showed it once open (the
    // field as its list showed it).
    struct Right {
        int kind = -1;
        CString field;
        bool direct = true;
    };
    Right m_given;
    Right m_shown;
    CComboBox m_comboKind;
    CComboBox m_comboField;
    CButton m_checkDirect;
};
