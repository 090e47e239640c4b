#pragma once
// The easy-search designer: a search picker over one table-metadata
// document. The dialog reads the text into its own binding tree, edits the
// first child as the list form "ov:KnVolumeEasySearch" through its page,
// and on "保存" writes it as the stored kind the display mode asks for
// (list, standard tree or simple tree) and hands the text to the host.

#include <string>

#include "designers/picklists/DlgEasySearchKDX.h"
#include "designers/picklists/EasySearchDocument.h"
#include "designers/picklists/PickListDesigner.h"

class CDlgEasySearch : public CPickListDesigner {
public:
    static constexpr unsigned IDD = 2034;
    enum : int { IDC_KIND = 2134, IDC_SAVE = 2188, IDC_CLOSE = 2189, IDC_HELP_TOPIC = 5004 };

    struct Host {
        HostContext context = nullptr;
        HostValue value = nullptr;
        SaveNamedDocumentProc save = nullptr;
        ListDataConnectionsProc listConnections = nullptr;
        PickObjectProc pickObject = nullptr;
        GetObjectNameProc getObjectName = nullptr;
        FetchMetadataXmlProc fetchMetadata = nullptr;
    };

    CDlgEasySearch();

    // Keeps the text and reads it into the dialog's tree.
    void LoadXml(const std::string& text);
    // False for a text that did not read or a kind the designer does not
    // edit: the entry point shows those in the code view.
    bool CanShowDocument() const;
    // False for a text that did not read.
    bool IsReadable() const;

    void SetEditing(bool editing) { m_bEdit = editing; }
    void SetDocumentName(const CString& name) { m_strTitleName = name; }
    void SetVolumeName(const CString& name) { m_strVolumeName = name; }
    void SetEasySearchName(const CString& name) { m_strName = name; }
    void SetHost(const Host& host) { m_host = host; }
    void SetAlwaysSendId(bool always) { m_bAlwaysSendId = always; }

    // Checks, writes and hands the text to the host; true when it saved.
    bool SaveXml();
    bool CheckDocument();

    OVEasySearch::_ov__Orvex* GetRoot() const { return m_pRoot; }
    CDlgEasySearchKDX& Page() { return m_page; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    bool SaveDocument() override { return SaveXml(); }

    afx_msg void OnSave();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // Opening steps: the working form from the loaded tree, then the page.
    void BuildWorkingForm();
    void ShowPage();
    // After the host saved nothing: the working form anew from the text as
    // the host left it.
    void ReloadFrom(const std::string& text);

    OVEasySearch::_ov__Orvex* m_pRoot = nullptr;
    CDlgEasySearchKDX m_page;
    Host m_host;
    std::string m_strXml;
    int m_nReadResult = 0;
    bool m_bEdit = false;
    bool m_bAlwaysSendId = false;
    CString m_strTitleName;
    CString m_strVolumeName;
    CString m_strName;
    CString m_strLoadedId;
    EasySearchStored m_stored;
};
