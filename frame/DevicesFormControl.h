#pragma once
// The form controller every designer dialog holds (CDataCacheDialog): bound
// to the dialog's form, it lets the host choose documents for the module
// designer and loads a chosen table-metadata document into the form. It
// reaches the host through the module document object's callbacks and host
// context, so it serves while a module designer run is open. No operation
// shows a message: each reports through its result and error text, and the
// calling page shows the text. Defined beside the module designer
// (designers/module), as the other designer runs are.

#include <string>

#include "model/DevicesForm.h"

class CWnd;

class CDevicesFormControl {
public:
    explicit CDevicesFormControl(DevicesForm::CDevicesForm* form = nullptr) : m_pForm(form) {}
    virtual ~CDevicesFormControl() = default;

    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }
    DevicesForm::CDevicesForm* GetForm() const { return m_pForm; }

    // The host's picker for the main table's metadata document. True when
    // one was chosen and accepted (the form is not changed: the caller
    // stores the id and name and fetches the document). False with an empty
    // error when the user or the host declined; with a text when the choice
    // is the metadata of a detail table of a master-detail form.
    bool SelectMetaData(CWnd* owner, CString& id, CString& name, CString& error);
    // The document from the host, into the main table (ParseMetaData).
    bool FetchMetaData(const CString& id, CString& error);
    // Replaces the main table's database table name, fields and display
    // names by those of the document (a field without a display text is
    // listed by its nick name). On failure they stay as they were: an empty
    // text fails without a text, an unreadable one with
    // "解析元数据失败，请检查元数据是否正常。".
    bool ParseMetaData(const std::string& text, CString& error);
    // The host's picker for the form the current detail table's list links
    // to; the choice is stored. Nothing happens without a current detail
    // table or when the user declines.
    void SelectDetailListForm(CWnd* owner);

private:
    DevicesForm::CDevicesForm* m_pForm = nullptr;
};
