#pragma once
// The table-metadata source view: the document's XML text in a large edit,
// changed and saved through the host's save callback without any check. The
// designer shows it when it cannot read a document and after "查看源码".

#include <string>

#include "frame/SystemMessage.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

constexpr int IDC_DATA_VIEW_CODE_EDIT = 2277;

class CDlgDataViewCode : public CDialogEx {
public:
    CDlgDataViewCode();
    ~CDlgDataViewCode() override;

    // UTF-8 XML.
    void SetXml(const std::string& xml) { m_strXml = xml; }
    const std::string& GetXml() const { return m_strXml; }
    // The text shown is what the designer wrote: its OK saves only a text
    // `readsBack` reads, as the designer's own save does (the code view's
    // check, frame/DlgViewCodeMode.h).
    void CheckReadsBack(ReadBackCheck readsBack) { m_readsBack = std::move(readsBack); }
    void SetTitle(const CString& title) { m_strTitle = title; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    // Saves through the working context's save callback; ends with IDOK only
    // when the host saved the text.
    void OnOK() override;

    CEdit m_editCode;
    std::string m_strXml;
    ReadBackCheck m_readsBack;
    CString m_strTitle;
};
