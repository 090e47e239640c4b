#pragma once
// The main dialog of the table-metadata designer on a document, as the
// entry point runs it, with a save callback that keeps what it was given.

#include <string>

#include "PageFixture.h"
#include "designers/metadata/DlgDataXml.h"
#include "frame/res/Resource.h"

namespace metadata_pages_testing {

inline std::string g_savedXml;
inline int g_saves = 0;

inline int KeepSavedText(CWnd*, HostContext, HostValue, const CString&, std::string& xml, CString&)
{
    g_savedXml = xml;
    ++g_saves;
    return 1;
}

// Reads `text` into the document as the entry point does, saves going to
// g_savedXml: false where it does not read.
inline bool ReadForTheDesigner(const std::string& text)
{
    g_savedXml.clear();
    g_saves = 0;
    CDataXmlContext& context = *GetDataXmlContext();
    context.m_pfnSave = KeepSavedText;
    const bool read = context.LoadXml(text);
    CDataXml& document = *GetDataXml();
    document.SetForm(nullptr);
    document.m_strXml = text;
    document.Load();
    return read;
}

// The designer given the document read, as the entry point gives it.
inline void GiveTheDocumentRead(CDlgDataXml& designer, const std::string& text)
{
    CDataXmlContext& context = *GetDataXmlContext();
    designer.SetTitle(L"修改 订单");
    designer.SetXml(text);
    designer.SetExistingDocument(1, context.GetSoap(), context.GetRoot());
}

// Loads the text into the working context and the process-wide form, then
// runs the main dialog with `script`; its result. A dialog `given` by the
// caller binds the process-wide form when it is made, so the caller resets
// the form before making it (as the entry point does), and it is not reset
// here again.
inline intptr_t RunDesigner(const std::string& text, const platform::testing::ModalDriver::Script& script,
                            platform::testing::ModalDriver& driver, CDlgDataXml* given = nullptr)
{
    if (!given)
        ResetDevicesForm();
    if (!ReadForTheDesigner(text))
        return -1;
    CDlgDataXml own;
    CDlgDataXml& designer = given ? *given : own;
    GiveTheDocumentRead(designer, text);
    driver.Expect(IDD_DATA_XML, script);
    const intptr_t result = designer.DoModal();
    GetDataXmlContext()->m_pfnSave = nullptr;
    return result;
}

} // namespace metadata_pages_testing
