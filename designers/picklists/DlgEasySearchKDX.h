#pragma once
// The easy-search page: the data connection, the table metadata the search
// is based on, how the drop-down panel shows the items and, for the simple
// tree, its fields. Its buttons open the advanced settings and the tree
// settings. The page keeps its values and writes them into the designer's
// working form when the designer saves.

#include <optional>
#include <string>
#include <utility>

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "designers/picklists/EasySearchDocument.h"
#include "designers/picklists/MetadataFields.h"
#include "frame/HostCallbacks.h"
#include "frame/OVArrayT.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDC;

class CDlgEasySearchKDX : public CDialogEx {
public:
    static constexpr unsigned IDD = 2035;
    enum : int {
        IDC_CONNECTION = 2135,
        IDC_METADATA_NAME = 2124,
        IDC_PICK_METADATA = 2125,
        IDC_MODE = 2000,
        IDC_TREE_GROUP = 5063,
        IDC_LEAF_ONLY = 2011,
        IDC_CODE_LABEL = 5064,
        IDC_CODE_FIELD = 2001,
        IDC_PARENT_LABEL = 5065,
        IDC_PARENT_FIELD = 2002,
        IDC_DISPLAY_LABEL = 5066,
        IDC_DISPLAY_FIELD = 2003,
        IDC_TREE_SETTINGS = 5007,
        IDC_ADVANCED_GROUP = 5071,
        IDC_ADVANCED_TEXT = 5072,
        IDC_ADVANCED = 5004,
        IDC_NO_TREE_WARNING = 5073,
    };

    using Host = PickListMetadataHost;

    CDlgEasySearchKDX();
    ~CDlgEasySearchKDX() override;

    void SetDocument(struct soap* ctx, OVEasySearch::_ov__Orvex* root)
    {
        m_pSoap = ctx;
        m_pRoot = root;
    }
    void SetHost(const Host& host) { m_host = host; }
    void SetVolumeName(const CString& volumeName) { m_strVolumeName = volumeName; }
    EasySearchPageValues& Values() { return m_values; }
    const EasySearchPageValues& Values() const { return m_values; }
    bool MetadataHasTree() const { return m_bHasTree; }

    // Reloads the page from the working form.
    void LoadFromDocument();
    // False, after its message, for a standard tree on metadata without one.
    bool CheckTreeMode();
    // Writes the page's values into the working form.
    void WriteToDocument();
    // Opens the list of a tree field (2001 to 2003).
    void DropDownList(int id);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnConnectionChanged();
    afx_msg void OnPick();
    afx_msg void OnModeChanged();
    afx_msg void OnLeafOnlyClicked();
    afx_msg void OnTreeFieldChanged(UINT id);
    afx_msg void OnTreeSettings();
    afx_msg void OnAdvanced();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    void ListConnections();
    void SelectConnection();
    void LoadFields(const CString& id);
    void FillTreeLists(bool reset);
    void ApplyModeLayout();
    void ShowNoTreeWarning();
    void MarkParentModified();

    struct soap* m_pSoap = nullptr;
    OVEasySearch::_ov__Orvex* m_pRoot = nullptr;
    Host m_host;
    CString m_strVolumeName;
    COVArrayT m_connections;
    CString m_strMetadataId;
    CStringArray m_displayNames;
    CStringArray m_nickNames;
    bool m_bHasTree = false;
    bool m_bLoading = false;
    EasySearchPageValues m_values;
    // The short-code field of the document as the run first read it.
    std::optional<CString> m_readPyField;
    // The data right's field as read: one no field of the metadata has
    // keeps an entry of its own in every opening of the run.
    std::optional<CString> m_readRightField;
    // The sort as the run first read it.
    std::optional<StoredSort> m_readSort;
    // The tree's leaf field and value as the run first read them.
    std::optional<std::pair<CString, CString>> m_readLeaf;
    // The leaf value each leaf field held when the run's tree settings left it.
    DetourRecords<CString> m_leafValues;
    // What choosing other metadata clears, as it stood when the choice left
    // a metadata document: chosen back, that document brings them back.
    struct TakenMetadata {
        CString id;
        CString name;
        std::wstring owner;
        wchar_t* orderBy = nullptr;
        unsigned* topCount = nullptr;
        EasySearchPageValues values;
    };
    TakenMetadata TakeMetadata(const OVEasySearch::ov__KnVolumeEasySearchType& list) const;
    void GiveBackMetadata(OVEasySearch::ov__KnVolumeEasySearchType& list, const TakenMetadata& taken);
    // The members of TakenMetadata choosing other metadata resets.
    static DetourTable<TakenMetadata> MetadataResets();
    // Kept for the reading the page shows; its pointers are into that reading.
    DetourRecords<TakenMetadata> m_detours;

    CComboBox m_comboConnection;
    // The connection as read: one the host does not list has an entry of
    // its own, which gives it back.
    ComboReadValues m_connectionRead;
    CEdit m_editName;
    CComboBox m_comboMode;
    CButton m_checkLeafOnly;
    CComboBox m_treeLists[3];
};
