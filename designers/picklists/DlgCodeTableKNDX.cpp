/*
 * Runs the child page on which a table-metadata document is chosen for a code table. The chosen id
 * and its owner go into the tree at once, while the other settings wait in m_settings until
 * WriteToDocument is called. LoadFromDocument fills those settings and fetches the field names,
 * and OnAdvanced passes both to a modal dialog and takes the settings back on OK. SetDocument and
 * SetHost have to come before the load.
 */
#include "designers/picklists/DlgCodeTableKNDX.h"

#include "OVCodeTableH.h"
#include "designers/picklists/DlgCodeTable.h"
#include "designers/picklists/DlgCodeTableKNDXAdv.h"
#include "designers/picklists/MetadataFields.h"
#include "frame/SystemMessage.h"
#include "frame/TextFunctions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Page = CDlgCodeTableKNDX;

const DialogTemplate kTemplate{
    DialogId(Page::IDD),
    L"",
    300,
    92,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"元数据:", {10, 12, 44, 8}},
        {ControlClass::Edit, Page::IDC_METADATA_NAME, L"", {56, 10, 180, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, Page::IDC_PICK_METADATA, L"选择...", {240, 10, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"高级设置", {10, 32, 280, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"设置过滤条件、排序方式", {20, 46, 150, 8}},
        {ControlClass::Button, Page::IDC_ADVANCED, L"设置...", {230, 43, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"功能描述:", {10, 74, 44, 8}, WS_HIDDEN},
        {ControlClass::Edit, Page::IDC_DESCRIPTION, L"", {56, 72, 234, 14}, WS_BORDER | WS_HIDDEN},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgCodeTableKNDX, CDialogEx)
ON_BN_CLICKED(IDC_PICK_METADATA, &CDlgCodeTableKNDX::OnPick)
ON_BN_CLICKED(IDC_ADVANCED, &CDlgCodeTableKNDX::OnAdvanced)
END_MESSAGE_MAP()

CDlgCodeTableKNDX::CDlgCodeTableKNDX() : CDialogEx(DialogId(IDD)) {}

CDlgCodeTableKNDX::~CDlgCodeTableKNDX() = default;

void CDlgCodeTableKNDX::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_METADATA_NAME, m_editName);
}

BOOL CDlgCodeTableKNDX::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_editName.SetWindowText(L"");
    GetDlgItem(IDC_DESCRIPTION)->SetWindowText(L"");
    return TRUE;
}

BOOL CDlgCodeTableKNDX::PreTranslateMessage(MSG* msg)
{
    // The name box offers no context menu.
    if (msg->message == WM_RBUTTONDOWN && msg->hwnd == m_editName.GetSafeHwnd())
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgCodeTableKNDX::LoadFromDocument()
{
    m_bLoading = true;
    if (m_pSoap && m_pRoot) {
        m_editName.SetWindowText(L"");
        if (const auto* table = MetadataCodeTable(m_pRoot)) {
            const CString id(table->FileName);
            if (m_host.getObjectName) {
                CString name;
                m_host.getObjectName(m_host.context, id, name);
                m_editName.SetWindowText(name);
            }
            if (!id.IsEmpty())
                FetchFields(id);
            // Reads the stored settings into the held ones, so held changes that should survive a
            // reload need WriteToDocument first.
            LoadMetadataSettings(*table, m_settings);
            // Set on the first load only. Later loads leave it alone, so WriteToDocument can pass
            // on the original sort even after OrderBy was rewritten.
            if (!m_readSort)
                m_readSort = SortAsStored(table->OrderBy);
        }
    }
    m_bLoading = false;
}

void CDlgCodeTableKNDX::WriteToDocument()
{
    if (!m_pSoap)
        return;
    // A tree without a metadata code table has nothing to receive the settings, so the call then
    // does nothing.
    if (auto* table = MetadataCodeTable(m_pRoot))
        WriteMetadataSettings(m_pSoap, *table, m_settings, m_strVolumeName, m_readSort);
}

void CDlgCodeTableKNDX::FetchFields(const CString& id)
{
    // Emptied before the checks, so an id of another kind leaves no field names of the previous
    // document behind.
    m_displayNames.RemoveAll();
    m_nickNames.RemoveAll();
    if (DocumentKindFromId(id) != DocumentKindTableMetadata || !MetadataCodeTable(m_pRoot))
        return;
    std::string text;
    FetchMetadataFields(this, m_host, id, text, m_displayNames, m_nickNames);
}

void CDlgCodeTableKNDX::OnPick()
{
    if (!m_host.context || !m_host.pickObject || !m_host.getObjectName)
        return;
    auto* table = MetadataCodeTable(m_pRoot);
    const CString current = table ? CString(table->FileName) : CString();
    CString id;
    CString name;
    CString extra;
    if (!m_host.pickObject(this, m_host.context, PickTableMetadata, current, id, name, extra))
        return;
    // The same document chosen again keeps its owner and does not count as a change.
    if (table && id.Compare(current) == 0)
        return;
    if (table) {
        // Taken before the tree changes. Leaving M1 with owner P for M2 files P under M1; M2, not
        // visited before, gets an empty owner, and choosing M1 again brings P back.
        if (!current.IsEmpty())
            m_ownerDetours.Take(current, table->KnVolumeName);
        // Chosen back, the document keeps the owner it had.
        const std::wstring* taken = m_ownerDetours.TakenFrom(id);
        const std::wstring owner = taken ? *taken : std::wstring();
        // Another document, of the owner the host hands over.
        table->FileName = id.str();
        table->KnVolumeName = owner;
    }
    // Only the field names follow the new document: the held connection, filter and sort stay as
    // they are.
    FetchFields(id);
    m_editName.SetWindowText(name);
    MarkParentModified();
}

void CDlgCodeTableKNDX::OnAdvanced()
{
    CDlgCodeTableKNDXAdv advanced(this);
    advanced.SetHost(m_host.context, m_host.listConnections);
    advanced.SetSettings(m_settings);
    // Without a connection read so far this is empty, and the dialog then remembers no extra entry
    // for it.
    advanced.SetReadConnection(m_readConnection.value_or(CString()));
    advanced.SetFieldLists(m_displayNames, m_nickNames);
    // The values above must be set before this call, because the dialog shows them as it opens.
    // Any result but OK leaves m_settings unchanged.
    if (advanced.DoModal() != IDOK)
        return;
    m_settings = advanced.GetSettings();
    MarkParentModified();
}

void CDlgCodeTableKNDX::MarkParentModified()
{
    if (auto* owner = dynamic_cast<CDlgCodeTable*>(GetParent()))
        owner->SetModified(true);
}
