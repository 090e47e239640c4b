#pragma once
// The advanced tab of the table-metadata designer ("高级设置"): the current
// field's control settings, validation rules and other per-field settings.
// The main dialog hands it the field and tells it whether the document
// existed before this run.
//
// The page's controls come with the advanced tab itself; until then it is
// an empty page.

#include <string>

#include "frame/DataCacheDialog.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

class CDlgDataXmlAdavced : public CDataCacheDialog {
public:
    explicit CDlgDataXmlAdavced(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataXmlAdavced() override;

    // The field the tab edits, with its table and parsing context.
    void SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field);
    // 1 when the designer was opened on an existing document.
    void SetExistingDocument(int existing) { m_nExistingDocument = existing; }
    int GetExistingDocument() const { return m_nExistingDocument; }

    // Moves the tab's per-field entry from one field name to another, or
    // drops it (`remove`, with an empty new name).
    void RenameFieldEntry(const std::wstring& oldName, const std::wstring& newName, bool remove = false);

protected:
    void OnOK() override {}
    void OnCancel() override {}

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;
    int m_nExistingDocument = 0;
};
