#pragma once
// Adds a business table or an added-info table to the task edit-content:
// the user picks a table-metadata document through the host, a document
// already in the chosen list is refused, and the new table's fields are
// fetched and read.

#include <string>

#include "platform/core/CString.h"

class CWnd;
namespace DevicesForm {
class CDevicesForm;
class CTable;
} // namespace DevicesForm

class CWfProcessControl {
public:
    CWfProcessControl() = default;
    virtual ~CWfProcessControl() = default;

    // True when a table was added (the last of its list): a business table
    // when `business`, else an added-info table. False with an error text
    // to show, or with none when the user cancelled the choice.
    bool AddTable(CWnd* parent, CString& id, CString& name, CString& error, bool business);
    // The fields of metadata `id` into the last table of the chosen list.
    bool FetchTableFields(const CString& id, CString& error, bool business);
    bool ParseTableFields(const std::string& text, CString& error, bool business);

    DevicesForm::CDevicesForm* m_pForm = nullptr;

private:
    DevicesForm::CTable& LastTable(bool business);
    void RemoveLastTable(bool business);
};
