#pragma once
// The checks every validation kind shares ("其他校验设置"): the value must
// be unique, and the fields that must not all be empty with this one,
// chosen in the multi-field picker. The page reads both back after OK.

#include "platform/ui/Dialog.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

class CDlgDataXmlConstraintsPublic : public CDialogEx {
public:
    static constexpr unsigned IDD = 2024;

    explicit CDlgDataXmlConstraintsPublic(CWnd* parent);
    ~CDlgDataXmlConstraintsPublic() override;

    void SetDocument(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field)
    {
        m_soap = ctx;
        m_pTable = table;
        m_pField = field;
    }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    int m_bUnique = 0;
    CString m_strOtherFields;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnUniqueClicked();
    afx_msg void OnChooseFields();

    DECLARE_MESSAGE_MAP()

private:
    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
    CString m_strCaptions;
};

// The captions of the table's fields whose nick name is one of the list's
// (whole names, table order), joined by ","; fields without one plain
// caption are left out.
CString CaptionsOfFieldList(const OVDataXml::_ov__Table* table, const CString& nickNames);
