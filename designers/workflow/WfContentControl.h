#pragma once
// Adds a business table to the task read-only content: the user picks a
// table-metadata document through the host, a document already used is
// refused, and the new table's fields are fetched and read.

#include <string>

#include "platform/core/CString.h"

class CWnd;
namespace DevicesForm {
class CDevicesForm;
}

class CWfContentControl {
public:
    CWfContentControl() = default;
    virtual ~CWfContentControl() = default;

    // True when a table was added (the last of the list). False with an
    // error text to show, or with none when the user cancelled the choice.
    bool AddTable(CWnd* dialog, CString& id, CString& name, CString& error);
    // The fields of metadata `id` into the last table.
    bool FetchMetaData(const CString& id, CString& error);
    bool ParseMetaData(const std::string& text, CString& error);

    DevicesForm::CDevicesForm* m_pForm = nullptr;
};
