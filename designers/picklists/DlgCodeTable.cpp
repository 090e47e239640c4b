/*
 * Runs the code-table dialog: a kind box on top and one of two child pages below it, both working
 * on the same document tree. The caller loads the text and sets names and host before the dialog
 * opens; initialisation then converts older kinds, creates both pages and shows the one that fits
 * the document. m_bReload tells ShowPage to bind the page to the tree and load it again, not just
 * show it. The metadata page keeps its settings to itself until WriteToDocument, which therefore
 * runs before a change of kind and before a save. Save validates, names, serialises and hands the
 * text to the host.
 */
#include "designers/picklists/DlgCodeTable.h"

#include "OVCodeTableH.h"
#include "designers/picklists/PickListShared.h"
#include "frame/Help.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "schema/SoapContext.h"

namespace {

using Dlg = CDlgCodeTable;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"新建 CodeTable",
    305,
    199,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"数据类型:", {10, 12, 40, 8}},
        {ControlClass::ComboBox, Dlg::IDC_KIND, L"", {52, 10, 120, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SAVE, L"保存", {139, 178, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_CLOSE, L"取消", {193, 178, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_HELP_TOPIC, L"帮助", {247, 178, 50, 14}, WS_TABSTOP},
    }};
// Has to stay below kTemplate: objects at namespace level in one source file are initialised in
// the order they are defined.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgCodeTable, CPickListDesigner)
ON_CBN_SELCHANGE(IDC_KIND, &CDlgCodeTable::OnKindChanged)
ON_BN_CLICKED(IDC_SAVE, &CDlgCodeTable::OnSave)
ON_BN_CLICKED(IDC_CLOSE, &CDlgCodeTable::OnCloseButton)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgCodeTable::OnHelp)
END_MESSAGE_MAP()

CDlgCodeTable::CDlgCodeTable() : CPickListDesigner(IDD)
{
    m_pRoot = NewCodeTableRoot(m_pSoap);
}

void CDlgCodeTable::LoadXml(const std::string& text)
{
    m_strXml = text;
    m_nReadResult = ReadCodeTableText(m_pSoap, m_pRoot, text);
    if (!m_pRoot)
        m_pRoot = NewCodeTableRoot(m_pSoap);
}

bool CDlgCodeTable::IsReadable() const
{
    return m_nReadResult == SOAP_OK;
}

bool CDlgCodeTable::CanShowDocument() const
{
    // The kind is judged only after a successful read, so a partly read tree never decides it.
    return m_nReadResult == SOAP_OK && IsDesignableCodeTable(m_pRoot);
}

void CDlgCodeTable::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_KIND, m_comboKind);
}

BOOL CDlgCodeTable::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    if (m_nEdit == 1) {
        CString caption;
        caption.Format(LoadResString(IDS_TITLE_EDIT), m_strDocumentName.GetString());
        SetWindowText(caption);
    }
    // Must come before the pages are filled. SetKind calls EnsureCodeTableKind, which does not
    // know the older kinds and would put an empty table in place of an unconverted one.
    if (ConvertOlderCodeTable(m_pSoap, m_pRoot))
        SetModified(true);
    CreatePages();
    SelectPageFromDocument();
    return TRUE;
}

void CDlgCodeTable::CreatePages()
{
    // The order of these two lines matters: SetKind selects by position using the kind's number,
    // so metadata has to be item 0 and data view item 1.
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_KIND_METADATA)), CodeTableOnMetadata);
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_KIND_DATA_VIEW)), CodeTableOnDataView);
    m_pageMetadata.Create(DialogId(CDlgCodeTableKNDX::IDD), this);
    m_pageMetadata.ShowWindow(SW_HIDE);
    m_pageMetadata.SetVolumeName(m_strVolumeName);
    m_pageDataView.Create(DialogId(CDlgCodeTableBD::IDD), this);
    m_pageDataView.ShowWindow(SW_HIDE);
}

void CDlgCodeTable::SelectPageFromDocument()
{
    m_bReload = true;
    if (const OVCodeTable::__ov__union_Orvex* entry = FirstCodeTable(m_pRoot)) {
        // Taken before the user can pick another source, as Save compares against it to decide
        // whether an id is sent.
        m_strLoadedId = GetDocumentId();
        const auto* metadata = MetadataCodeTable(m_pRoot);
        if (m_nEdit == 1 && metadata && metadata->Context) {
            // With volume name "V", a stored "Main" is shown as "Main" but would be saved as
            // "V___Main", so the document opens as modified. A stored "V___Main" comes back the
            // same and does not.
            m_strConnectionName = ConnectionFromContext(*metadata->Context, m_strVolumeName);
            // A Context that the next save would write otherwise shows as a
            // change at once.
            if (ContextOfConnection(m_strConnectionName, m_strVolumeName) != *metadata->Context)
                SetModified(true);
        }
        const int kind = entry->__union_Orvex == SOAP_UNION_OVCodeTable__ov__union_Orvex_KnVolumeBDOCodeTable
                             ? CodeTableOnDataView
                             : CodeTableOnMetadata;
        SetKind(kind);
        // The connection goes to the page before ShowPage, which makes the page load itself from
        // the document.
        m_pageMetadata.SetConnection(m_strConnectionName);
        ShowPage(kind);
    } else {
        // A root without a child, as in a new document, starts as an empty metadata code table.
        m_comboKind.SetCurSel(0);
        EnsureCodeTableKind(m_pSoap, m_pRoot, CodeTableOnMetadata);
        m_nCurrentKind = CodeTableOnMetadata;
        ShowPage(CodeTableOnMetadata);
    }
    m_bReload = false;
}

void CDlgCodeTable::SetKind(int kind)
{
    m_comboKind.SetCurSel(kind);
    EnsureCodeTableKind(m_pSoap, m_pRoot, kind);
    m_nCurrentKind = kind;
}

void CDlgCodeTable::ShowPage(int kind)
{
    m_pageMetadata.ShowWindow(SW_HIDE);
    m_pageDataView.ShowWindow(SW_HIDE);
    // Both pages are placed in the same area, so the one not chosen has to stay hidden.
    const CRect area = PageArea(IDC_SAVE);

    if (kind == CodeTableOnMetadata) {
        // Skipped when the page is only shown again, so settings not yet written to the document
        // are not overwritten by a load.
        if (m_bReload) {
            m_pageMetadata.SetDocument(m_pSoap, m_pRoot);
            m_pageMetadata.SetHost(CDlgCodeTableKNDX::Host{m_host.context, m_host.listConnections, m_host.pickObject,
                                                           m_host.getObjectName, m_host.fetchMetadata});
            m_pageMetadata.LoadFromDocument();
        }
        m_pageMetadata.MoveWindow(&area);
        m_pageMetadata.ShowWindow(SW_SHOW);
    } else if (kind == CodeTableOnDataView) {
        if (m_bReload) {
            m_pageDataView.SetDocument(m_pSoap, m_pRoot);
            m_pageDataView.SetHost(CDlgCodeTableBD::Host{m_host.context, m_host.pickObject, m_host.getObjectName,
                                                         m_host.getDataViewColumns});
            m_pageDataView.LoadFromDocument();
        }
        m_pageDataView.MoveWindow(&area);
        m_pageDataView.ShowWindow(SW_SHOW);
    }
}

void CDlgCodeTable::OnKindChanged()
{
    const int item = m_comboKind.GetCurSel();
    if (item < 0)
        return;
    const int kind = static_cast<int>(m_comboKind.GetItemData(item));
    // Choosing the current kind again must not mark the document as modified.
    if (kind == m_nCurrentKind)
        return;
    // The switch puts a different object into the tree, so the page shown next has to load from
    // it.
    m_bReload = true;
    // The page holds its settings until a save; the code table the user
    // leaves takes them along, so that switching back shows them again.
    if (m_nCurrentKind == CodeTableOnMetadata && m_pageMetadata.GetSafeHwnd())
        m_pageMetadata.WriteToDocument();
    if (SwitchCodeTableKind(m_pSoap, m_pRoot, kind, m_kept)) {
        m_nCurrentKind = kind;
        ShowPage(kind);
    }
    SetModified(true);
    m_bReload = false;
}

CString CDlgCodeTable::GetDocumentId() const
{
    // A new document reports no id even after a source was picked, so its save sends an empty one,
    // with m_bAlwaysSendId set as well.
    if (m_nEdit != 1)
        return CString();
    return CodeTableFileName(m_pRoot);
}

bool CDlgCodeTable::Validate()
{
    const OVCodeTable::__ov__union_Orvex* entry = FirstCodeTable(m_pRoot);
    if (!m_pSoap || !entry)
        return false;
    const auto* metadata = MetadataCodeTable(m_pRoot);
    const auto* dataView = DataViewCodeTable(m_pRoot);
    if (!metadata && !dataView) {
        SystemMessageBox(this, LoadResString(IDS_UNKNOWN_KIND), MB_OK | MB_ICONERROR);
        return false;
    }
    // A metadata code table needs only its source, while a data view also needs both fields
    // chosen.
    if (metadata && metadata->FileName.empty()) {
        SystemMessageBox(this, LoadResString(IDS_NO_METADATA_SET), MB_OK | MB_ICONERROR);
        if (CWnd* pick = m_pageMetadata.GetDlgItem(CDlgCodeTableKNDX::IDC_PICK_METADATA))
            pick->SetFocus();
        return false;
    }
    if (!dataView)
        return true;
    if (dataView->FileName.empty()) {
        SystemMessageBox(this, LoadResString(IDS_NO_DATA_VIEW_SET), MB_OK | MB_ICONERROR);
        if (CWnd* pick = m_pageDataView.GetDlgItem(CDlgCodeTableBD::IDC_PICK_VIEW))
            pick->SetFocus();
        return false;
    }
    const struct {
        const std::wstring& value;
        StringId message;
        int list;
    } required[] = {
        {dataView->ValueField, IDS_CODE_FIELD_EMPTY, CDlgCodeTableBD::IDC_CODE_FIELD},
        {dataView->NameField, IDS_DISPLAY_FIELD_EMPTY, CDlgCodeTableBD::IDC_DISPLAY_FIELD},
    };
    // Stops at the first empty field, code before display, and opens its list so that the user can
    // choose at once.
    for (const auto& field : required) {
        if (!field.value.empty())
            continue;
        SystemMessageBox(this, LoadResString(field.message), MB_OK | MB_ICONERROR);
        if (m_pageDataView.GetSafeHwnd())
            m_pageDataView.DropDownList(field.list);
        return false;
    }
    return true;
}

bool CDlgCodeTable::Save()
{
    // Validation comes first, so a refused save leaves names, date and settings in the tree as
    // they were.
    if (!Validate())
        return false;
    ApplyCodeTableNames(m_pSoap, m_pRoot, m_strVolumeName, m_strCodeTableName);
    // Without this the text would lack the page's connection, filter and sort. The window check
    // covers a page that was never created.
    if (m_nCurrentKind == CodeTableOnMetadata && m_pageMetadata.GetSafeHwnd())
        m_pageMetadata.WriteToDocument();
    std::string text;
    if (!WriteCodeTableText(m_pSoap, m_pRoot, text)) {
        SystemMessageBox(this, LoadResString(IDS_WRITE_XML_FAILED), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const CString id = SaveIdArgument(GetDocumentId(), m_strLoadedId, m_bAlwaysSendId);
    // Only a positive answer from the host counts as saved.
    return HandToHost(m_host.save, m_host.context, m_host.value, id, text, SavedKind::CodeTable) > 0;
}

void CDlgCodeTable::OnSave()
{
    // After a failed save the dialog stays open with the user's edits.
    if (Save())
        EndDialog(IDOK);
}

void CDlgCodeTable::OnHelp()
{
    OpenHelpTopic(L"CodeTable");
}
