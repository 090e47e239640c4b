/*
 * Carries an easy-search text from loading to the host and back. LoadXml fills the binding tree,
 * OnInitDialog turns it into the list form and shows the page over it, and SaveXml lets the page
 * write its values into the tree before checking, serializing and handing over the text. Dialog
 * and page work on the same m_pSoap and m_pRoot, so after ReloadFrom replaces them the page must
 * get the new pointers, which it does through BuildWorkingForm and ShowPage. LoadXml belongs
 * before the dialog opens, because opening builds the form from whatever the tree holds then.
 */
#include "designers/picklists/DlgEasySearch.h"

#include "OVEasySearchH.h"
#include "designers/picklists/CodeTableDocument.h"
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

using Dlg = CDlgEasySearch;

// The space between the kind list and the button row holds no controls here; ShowPage puts the
// child page there.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"新建 EasySearch",
    320,
    280,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"数据类型:", {10, 12, 40, 8}},
        {ControlClass::ComboBox, Dlg::IDC_KIND, L"", {52, 10, 120, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SAVE, L"保存", {154, 258, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_CLOSE, L"取消", {208, 258, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_HELP_TOPIC, L"帮助", {262, 258, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Each entry pairs an index into the page's tree texts with its message. The order must match
// kTreeFieldLists, because CheckDocument uses one counter for both arrays.
const struct {
    int index;
    const wchar_t* message;
} kTreeFieldChecks[] = {
    {TreeCode, L"树设置编码字段不能为空！"},
    {TreeParent, L"树设置父编码字段不能为空！"},
    {TreeDisplay, L"树设置显示字段不能为空！"},
};
const int kTreeFieldLists[] = {CDlgEasySearchKDX::IDC_CODE_FIELD, CDlgEasySearchKDX::IDC_PARENT_FIELD,
                               CDlgEasySearchKDX::IDC_DISPLAY_FIELD};

} // namespace

BEGIN_MESSAGE_MAP(CDlgEasySearch, CPickListDesigner)
ON_BN_CLICKED(IDC_SAVE, &CDlgEasySearch::OnSave)
ON_BN_CLICKED(IDC_CLOSE, &CDlgEasySearch::OnCloseButton)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgEasySearch::OnHelp)
END_MESSAGE_MAP()

CDlgEasySearch::CDlgEasySearch() : CPickListDesigner(IDD)
{
    // Gives the dialog a tree to edit even when no text is loaded.
    m_pRoot = NewEasySearchRoot(m_pSoap);
}

void CDlgEasySearch::LoadXml(const std::string& text)
{
    m_strXml = text;
    // The result is kept rather than acted on here, so the caller can ask IsReadable or
    // CanShowDocument before opening the dialog.
    m_nReadResult = ReadEasySearchText(m_pSoap, m_pRoot, text);
    if (m_pRoot && m_pRoot->version.empty())
        m_pRoot->version = L"1.0";
}

bool CDlgEasySearch::IsReadable() const
{
    return m_nReadResult == SOAP_OK;
}

bool CDlgEasySearch::CanShowDocument() const
{
    // Stricter than IsReadable: a text may read well and still hold a kind that has to go
    // elsewhere.
    return m_nReadResult == SOAP_OK && IsDesignableEasySearch(m_pRoot);
}

void CDlgEasySearch::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_KIND, m_comboKind);
}

BOOL CDlgEasySearch::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    if (m_bEdit) {
        CString caption;
        caption.Format(LoadResString(IDS_TITLE_EDIT), m_strTitleName.GetString());
        SetWindowText(caption);
    }
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_KIND_METADATA)), 0);
    m_comboKind.SetCurSel(0);
    m_page.Create(DialogId(CDlgEasySearchKDX::IDD), this);
    // Hidden until ShowPage has filled it and moved it into place.
    m_page.ShowWindow(SW_HIDE);
    m_page.SetVolumeName(m_strVolumeName);
    BuildWorkingForm();
    return TRUE;
}

void CDlgEasySearch::BuildWorkingForm()
{
    // A conversion that reports true counts as a change even before the user touches anything.
    if (ConvertToListForm(m_pSoap, m_pRoot, m_page.Values(), m_stored))
        SetModified(true);
    const auto* list = EasySearchListForm(m_pRoot);
    m_strLoadedId = m_bEdit && list ? CString(list->FileName) : CString();
    ShowPage();
}

void CDlgEasySearch::ShowPage()
{
    const CRect area = PageArea(IDC_SAVE);
    // Document and host must be set first, because LoadFromDocument reads the tree and calls the
    // host for connections, names and fields.
    m_page.SetDocument(m_pSoap, m_pRoot);
    m_page.SetHost(CDlgEasySearchKDX::Host{m_host.context, m_host.listConnections, m_host.pickObject,
                                           m_host.getObjectName, m_host.fetchMetadata});
    m_page.LoadFromDocument();
    m_page.MoveWindow(&area);
    m_page.ShowWindow(SW_SHOW);
}

bool CDlgEasySearch::CheckDocument()
{
    // The connection and metadata checks read the tree, not the controls, so the page must have
    // written its values before this runs.
    const auto* list = EasySearchListForm(m_pRoot);
    if (!list) {
        SystemMessageBox(this, LoadResString(IDS_UNKNOWN_KIND), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!list->Context || list->Context->empty()) {
        SystemMessageBox(this, LoadResString(IDS_NO_CONNECTION_SET), MB_OK | MB_ICONERROR);
        return false;
    }
    if (list->FileName.empty()) {
        SystemMessageBox(this, LoadResString(IDS_NO_METADATA_SET), MB_OK | MB_ICONERROR);
        if (CWnd* pick = m_page.GetDlgItem(CDlgEasySearchKDX::IDC_PICK_METADATA))
            pick->SetFocus();
        return false;
    }
    const EasySearchPageValues& values = m_page.Values();
    // Only the simple tree names its own fields; the list and the standard tree are complete at
    // this point.
    if (values.mode != EasySearchSimpleTree)
        return true;
    for (size_t i = 0; i < sizeof kTreeFieldChecks / sizeof kTreeFieldChecks[0]; ++i) {
        if (!values.TreeText(kTreeFieldChecks[i].index).IsEmpty())
            continue;
        SystemMessageBox(this, kTreeFieldChecks[i].message, MB_OK | MB_ICONERROR);
        m_page.DropDownList(kTreeFieldLists[i]);
        return false;
    }
    return true;
}

bool CDlgEasySearch::SaveXml()
{
    // Runs before anything is written, so a refused mode leaves the tree as it was.
    if (!m_page.CheckTreeMode())
        return false;
    m_page.WriteToDocument();
    if (!CheckDocument())
        return false;
    // This pointer is taken before BuildStoredKind works on the root and is what RestoreListForm
    // gets afterwards.
    OVEasySearch::ov__KnVolumeEasySearchType* list = EasySearchListForm(m_pRoot);
    CString id;
    if (m_bEdit && !list->FileName.empty())
        id = SaveIdArgument(CString(list->FileName), m_strLoadedId, m_bAlwaysSendId);
    std::string text;
    const bool built = BuildStoredKind(m_pSoap, m_pRoot, m_page.Values(), m_stored, m_strVolumeName, m_strName);
    const bool written = built && WriteEasySearchText(m_pSoap, m_pRoot, text);
    // The working form stays the list whatever the host does with the text,
    // so that the next save starts from what the user sees.
    RestoreListForm(m_pRoot, list);
    if (!written) {
        SystemMessageBox(this, LoadResString(IDS_WRITE_XML_FAILED), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!m_host.save)
        return false;
    // A positive result means saved and closes the dialog through OnSave. Zero rebuilds the form
    // from the text, and a negative result leaves the form as it is.
    const int result = HandToHost(m_host.save, m_host.context, m_host.value, id, text, SavedKind::EasySearch);
    if (result == 0)
        ReloadFrom(text);
    return result > 0;
}

void CDlgEasySearch::ReloadFrom(const std::string& text)
{
    // From here until ShowPage runs again the page still holds the old pointers, so nothing may
    // call into it for the document in between.
    loomer::schema::DeleteContext(m_pSoap);
    m_pSoap = loomer::schema::NewContext();
    m_pRoot = NewEasySearchRoot(m_pSoap);
    LoadXml(text);
    if (!CanShowDocument()) {
        // The host left a text the designer cannot edit: an empty list
        // form rather than half a document.
        m_pRoot = NewEasySearchRoot(m_pSoap);
    }
    // LoadFromDocument skips members the document lacks, so without this reset an old filter or
    // count would survive into the reloaded form.
    m_page.Values() = EasySearchPageValues();
    BuildWorkingForm();
}

void CDlgEasySearch::OnSave()
{
    if (SaveXml())
        EndDialog(IDOK);
}

void CDlgEasySearch::OnHelp()
{
    OpenHelpTopic(L"Easysearch");
}
