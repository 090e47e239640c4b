#pragma once
// The advanced tab of the table-metadata designer ("高级设置"): opens the
// settings dialog of the current field's control kind and the validation
// rules of the field. The main dialog hands it the field and tells it
// whether the document existed before this run. For the life of the main
// dialog it keeps, per field name, the validation kind chosen last, and
// moves or drops that entry when a field is renamed or removed.

#include <map>
#include <string>
#include <utility>

#include "frame/DataCacheDialog.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// Per field name: {flag, list index} of the validation kind chosen last.
using RememberedChoices = std::map<std::wstring, std::pair<int, int>>;

class CDlgDataXmlAdavced : public CDataCacheDialog {
public:
    static constexpr int IDC_CONTROL_SETTINGS = 5008;
    static constexpr int IDC_CONSTRAINTS = 5009;

    explicit CDlgDataXmlAdavced(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataXmlAdavced() override;

    // The field the tab edits, with its table and parsing context.
    void SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field);
    // 1 when the designer was opened on an existing document.
    void SetExistingDocument(int existing) { m_nExistingDocument = existing; }
    int GetExistingDocument() const { return m_nExistingDocument; }

    // Moves the tab's per-field entry from one field name to another, or
    // drops it (`remove`, with an empty new name). A rename onto a name that
    // has an entry keeps that entry.
    void RenameFieldEntry(const std::wstring& oldName, const std::wstring& newName, bool remove = false);
    const RememberedChoices& GetRememberedChoices() const { return m_choices; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnControlSettings();
    afx_msg void OnConstraints();

    DECLARE_MESSAGE_MAP()

    // Runs a control settings dialog on a private copy of the tab's form;
    // after OK marks the designer modified and takes the copy back.
    template <class Dialog> void RunOnCopy();

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
    int m_nExistingDocument = 0;
    RememberedChoices m_choices;
};
