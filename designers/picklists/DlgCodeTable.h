#pragma once
// The code-table designer: a pick list whose entries come from a
// table-metadata document ("元数据", kind 7 of the document) or from a data
// view ("数据视图", kind 8). The dialog reads the text into its own binding
// tree, shows the page of the document's kind over it, and on "保存"
// validates, writes the tree and hands the text to the host.

#include <string>

#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/DlgCodeTableBD.h"
#include "designers/picklists/DlgCodeTableKNDX.h"
#include "designers/picklists/PickListDesigner.h"

class CDlgCodeTable : public CPickListDesigner {
public:
    static constexpr unsigned IDD = 2036;
    enum : int { IDC_KIND = 2123, IDC_SAVE = 2156, IDC_CLOSE = 2157, IDC_HELP_TOPIC = 5004 };

    // What the entry point hands over besides the text.
    struct Host {
        HostContext context = nullptr;
        HostValue value = nullptr;
        SaveNamedDocumentProc save = nullptr;
        ListDataConnectionsProc listConnections = nullptr;
        ListTablesAndViewsProc unused = nullptr; // stored, never called
        PickObjectProc pickObject = nullptr;
        GetObjectNameProc getObjectName = nullptr;
        GetDataViewColumnsProc getDataViewColumns = nullptr;
        FetchMetadataXmlProc fetchMetadata = nullptr;
    };

    CDlgCodeTable();

    // Keeps the text and reads it into the dialog's tree.
    void LoadXml(const std::string& text);
    // False for a text that did not read, or a document of a kind the
    // designer does not edit: the entry point shows those in the code view.
    bool CanShowDocument() const;
    // False for a text that did not read.
    bool IsReadable() const;

    void SetEditing(int editing) { m_nEdit = editing; }
    void SetDocumentName(const CString& name) { m_strDocumentName = name; }
    void SetVolumeName(const CString& name) { m_strVolumeName = name; }
    void SetCodeTableName(const CString& name) { m_strCodeTableName = name; }
    void SetHost(const Host& host) { m_host = host; }
    void SetAlwaysSendId(bool always) { m_bAlwaysSendId = always; }

    // The checks before a save; false after showing what is missing.
    bool Validate();
    // Validates, writes and hands the text to the host; true when the host
    // saved it.
    bool Save();

    struct soap* GetSoap() const { return m_pSoap; }
    OVCodeTable::_ov__Orvex* GetRoot() const { return m_pRoot; }
    int GetCurrentKind() const { return m_nCurrentKind; }
    CDlgCodeTableKNDX& MetadataPage() { return m_pageMetadata; }
    CDlgCodeTableBD& DataViewPage() { return m_pageDataView; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnKindChanged();
    bool SaveDocument() override { return Save(); }

    afx_msg void OnSave();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    void CreatePages();
    void SelectPageFromDocument();
    void SetKind(int kind);
    void ShowPage(int kind);
    // The source id of the code table of a loaded document; empty for a new one.
    CString GetDocumentId() const;

    OVCodeTable::_ov__Orvex* m_pRoot = nullptr;
    CDlgCodeTableBD m_pageDataView;
    CDlgCodeTableKNDX m_pageMetadata;
    Host m_host;
    int m_nEdit = 0;
    std::string m_strXml;
    int m_nReadResult = 0;
    bool m_bReload = true;
    CString m_strCodeTableName;
    int m_nCurrentKind = CodeTableOnMetadata;
    CString m_strDocumentName;
    CString m_strConnectionName;
    CString m_strVolumeName;
    CString m_strLoadedId;
    bool m_bAlwaysSendId = false;
    // The code table of the kind the user switched away from, brought back
    // whole when the user switches back.
    CodeTableKinds m_kept;
};
