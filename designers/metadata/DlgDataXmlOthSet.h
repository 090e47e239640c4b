#pragma once
// The table settings no field tab covers: the description, the soft-delete
// setting and the tree setting. The two settings are chosen in their own
// dialogs; what the user changed reaches the document on this dialog's OK.

#include "designers/metadata/TableSettingsEdits.h"
#include "frame/SelectAllEdit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"

struct soap;

namespace OVDataXml {
class _ov__Orvex;
class _ov__Table;
} // namespace OVDataXml

class CDlgDataXmlOthSet : public CDialogEx {
public:
    static constexpr unsigned IDD = 2150;

    explicit CDlgDataXmlOthSet(CWnd* parent = nullptr);
    ~CDlgDataXmlOthSet() override;

    void SetDocument(struct soap* ctx, OVDataXml::_ov__Orvex* root, OVDataXml::_ov__Table* table);
    const OtherTableSettings& GetSettings() const { return m_settings; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSoftDelete();
    afx_msg void OnTree();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // The settings dialogs need fields to offer; false after saying so.
    bool HasFields();
    // The settings as the document stored them when the run began (as this
    // dialog opened on them for a new document).
    OtherTableSettings ReadSettings() const;

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Orvex* m_pRoot = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OtherTableSettings m_read; // as the dialog opened on them
    OtherTableSettings m_settings;

    CSelectAllEdit m_editDescription;
    CButton m_btnHelp;
};
