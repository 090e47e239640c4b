#pragma once
// The code-table page for a code table on a table-metadata document: the
// metadata chosen with "选择..." goes into the document at once; the
// connection, filter and sort of the advanced settings are held here and
// written into the document when the code-table dialog saves.

#include <optional>
#include <string>

#include "designers/common/DetourRecords.h"
#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/MetadataFields.h"
#include "frame/HostCallbacks.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDlgCodeTableKNDX : public CDialogEx {
public:
    static constexpr unsigned IDD = 2032;
    enum : int { IDC_METADATA_NAME = 2141, IDC_PICK_METADATA = 2142, IDC_DESCRIPTION = 2145, IDC_ADVANCED = 5004 };

    using Host = PickListMetadataHost;

    CDlgCodeTableKNDX();
    ~CDlgCodeTableKNDX() override;

    // Handed over by the code-table dialog before each reload.
    void SetDocument(struct soap* ctx, OVCodeTable::_ov__Orvex* root)
    {
        m_pSoap = ctx;
        m_pRoot = root;
    }
    void SetHost(const Host& host) { m_host = host; }
    void SetVolumeName(const CString& volumeName) { m_strVolumeName = volumeName; }
    void SetConnection(const CString& connection)
    {
        m_settings.connection = connection;
        if (!m_readConnection)
            m_readConnection = connection;
    }
    const MetadataCodeTableSettings& GetSettings() const { return m_settings; }
    const CStringArray& GetDisplayNames() const { return m_displayNames; }

    // Refreshes the page from the document.
    void LoadFromDocument();
    // Writes the held settings into the document's code table.
    void WriteToDocument();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // A page has no OK or Cancel of its own.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnPick();
    afx_msg void OnAdvanced();

    DECLARE_MESSAGE_MAP()

private:
    void FetchFields(const CString& id);
    void MarkParentModified();

    struct soap* m_pSoap = nullptr;
    OVCodeTable::_ov__Orvex* m_pRoot = nullptr;
    bool m_bLoading = true;
    Host m_host;
    MetadataCodeTableSettings m_settings;
    // The connection as the run first read it.
    std::optional<CString> m_readConnection;
    // The sort as the run first read it.
    std::optional<StoredSort> m_readSort;
    CString m_strVolumeName;
    CStringArray m_displayNames;
    CStringArray m_nickNames;
    // The owner of each metadata document the page left: chosen back, the
    // document keeps the owner it had.
    DetourRecords<std::wstring> m_ownerDetours;

    CEdit m_editName;
};
