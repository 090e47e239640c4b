#pragma once
// The table-metadata designer's pages and dialogs as a user drives them: a
// document in the process-wide working context, a form filled from it, and
// a small window that holds a page the way the main dialog's tab does.

#include <string>

#include "MetadataXml.h"
#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

namespace metadata_pages_testing {

inline std::string Field(const std::string& name, const std::string& attributes = "DataType=\"string\"",
                         const std::string& children = "")
{
    return metadata_xml::FieldXml(name).Attributes(attributes).AfterControl(children);
}

inline std::string Document(const std::string& fields, const std::string& tableChildren = "")
{
    return metadata_xml::DocumentXml(fields).NameField("").TableChildren(tableChildren);
}

// The process-wide working context holds the document; the form is filled
// from it as a run of the designer does.
class DesignerDocument {
public:
    bool Open(const std::string& text)
    {
        form.m_strKnVolumeName = L"demo";
        CDataXmlContext& context = Context();
        const bool read = context.LoadXml(text);
        // The process-wide document object: what it attaches to the tree
        // lives in its own parsing context, as long as the library does.
        CDataXml& document = *GetDataXml();
        document.SetForm(&form);
        document.m_strXml = text;
        return document.Load() && read;
    }

    std::string Saved()
    {
        CDataXml& document = *GetDataXml();
        document.SetForm(&form);
        return document.Save();
    }

    static CDataXmlContext& Context() { return *GetDataXmlContext(); }
    OVDataXml::_ov__Table& Table() { return *Context().GetTable(); }
    OVDataXml::_ov__Field& ElementAt(size_t index) { return *Table().Field.at(index); }
    DevicesForm::CFieldItem& FieldAt(size_t index) { return form.m_MainTable.m_Meta.m_vecFields.at(index); }

    ~DesignerDocument() { GetDataXml()->SetForm(nullptr); }

    DevicesForm::CDevicesForm form;
};

// A captioned window holding one page, as the main dialog's tab holds it;
// the page's edits mark this window's caption.
constexpr unsigned kPageHostId = 9901;

class CPageHost : public CDialogEx {
public:
    CPageHost(CDialog& page, unsigned pageId) : CDialogEx(kPageHostId), m_page(page), m_pageId(pageId) {}

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        m_page.Create(m_pageId, this);
        m_page.ShowWindow(SW_SHOW);
        return TRUE;
    }

private:
    CDialog& m_page;
    unsigned m_pageId;
};

inline const DialogTemplateRegistration kPageHostRegistration(DialogTemplate{
    DialogId(kPageHostId),
    L"元数据设置",
    340,
    250,
    DialogKind::Popup,
    {{ControlClass::Button, IDCANCEL, L"取消", {280, 232, 50, 14}}}});

} // namespace metadata_pages_testing
