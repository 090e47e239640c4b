#include "frame/DlgViewCodeMode.h"

#include "frame/DocumentObjects.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "model/XsdObject.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

const DialogTemplate kTemplate{
    IDD_VIEW_CODE_MODE,
    L"",
    629,
    415,
    DialogKind::Popup,
    {
        {ControlClass::Edit,
         IDC_EDIT_CODE,
         L"",
         {7, 7, 615, 381},
         ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {518, 394, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {572, 394, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

DevicesForm::CXsdObject* DocumentOfMode(int mode)
{
    switch (mode) {
    case CodeViewModule:
        return GetModuleDocument();
    case CodeViewWfCreator:
        return GetWfCreatorDocument();
    case CodeViewWfContent:
        return GetWfContentDocument();
    case CodeViewWfProcess:
        return GetWfProcessDocument();
    default:
        return nullptr;
    }
}

// The kind the workflow form of the save callback receives.
int WorkflowSaveKindOfMode(int mode)
{
    switch (mode) {
    case CodeViewWfCreator:
        return WorkflowSaveCreator;
    case CodeViewWfContent:
        return WorkflowSaveContent;
    default:
        return WorkflowSaveProcess;
    }
}

} // namespace

CString NormaliseLineBreaks(const CString& text)
{
    CString result = text;
    result.Replace(L"\r\n", L"\n");
    result.Replace(L"\r", L"\n");
    result.Replace(L"\n", L"\r\n");
    return result;
}

CDlgViewCodeMode::CDlgViewCodeMode() : CDataCacheDialog(IDD_VIEW_CODE_MODE.value, nullptr) {}

CDlgViewCodeMode::~CDlgViewCodeMode() = default;

void CDlgViewCodeMode::SetSaveTarget(HostContext context, SaveNamedDocumentProc save, HostValue value,
                                     const CString& name)
{
    m_pHostContext = context;
    m_pfnSave = save;
    m_pHostValue = value;
    m_strSaveName = name;
}

bool CDlgViewCodeMode::IsKnownMode(int mode)
{
    return mode >= CodeViewModule && mode <= CodeViewEasySearch;
}

void CDlgViewCodeMode::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_CODE, m_editCode);
}

BOOL CDlgViewCodeMode::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // Ill-formed bytes arrive as replacement characters: the text is shown
    // rather than refused, and the user sees where it was damaged.
    const CString text = NormaliseLineBreaks(CString(Utf8ToWide(m_strXml)));
    m_editCode.SetWindowText(text);
    return TRUE;
}

void CDlgViewCodeMode::OnOK()
{
    CString text = m_editCode.GetWindowText();
    text.Trim();
    const CString writeFailed = LoadResString(IDS_WRITE_XML_FAILED);
    if (text.IsEmpty()) {
        SystemMessageBox(this, writeFailed, MB_ICONINFORMATION);
        return;
    }
    m_strXml = WideToUtf8(text);
    if (m_strXml.empty()) {
        SystemMessageBox(this, writeFailed, MB_ICONINFORMATION);
        return;
    }
    CString error;
    const int result = SaveXml(error);
    if (result > 0) {
        EndDialog(IDOK);
        return;
    }
    if (result < 0)
        SystemMessageBox(this, error, MB_ICONINFORMATION);
}

int CDlgViewCodeMode::SaveXml(CString& error)
{
    switch (m_nMode) {
    case CodeViewModule:
    case CodeViewWfCreator:
    case CodeViewWfContent:
    case CodeViewWfProcess:
        return SaveThroughDocument(DocumentOfMode(m_nMode), error);
    case CodeViewTableMetadata:
    case CodeViewCodeTable:
    case CodeViewEasySearch: {
        if (!m_pfnSave)
            return -1;
        const CString name = m_nMode == CodeViewTableMetadata ? m_strSaveName : CString();
        return m_pfnSave(this, m_pHostContext, m_pHostValue, name, m_strXml, error);
    }
    default:
        return -1;
    }
}

int CDlgViewCodeMode::SaveThroughDocument(DevicesForm::CXsdObject* document, CString& error)
{
    if (!document || !document->m_pfnSave)
        return -1;
    if (m_nMode == CodeViewModule) {
        auto save = DevicesForm::HostProcAs<SaveDocumentProc>(document->m_pfnSave);
        return save(this, document->m_pHostContext, document->m_pHostValue, m_strXml, error);
    }
    auto save = DevicesForm::HostProcAs<SaveWorkflowDocumentProc>(document->m_pfnSave);
    int kind = WorkflowSaveKindOfMode(m_nMode);
    return save(this, document->m_pHostContext, document->m_pHostValue, m_strXml, error, &kind);
}

BOOL CDlgViewCodeMode::PreTranslateMessage(MSG* msg)
{
    if (msg->hwnd && msg->hwnd == m_editCode.GetSafeHwnd()) {
        const bool controlHeld = GetKeyState(VK_CONTROL) < 0;
        if (msg->message == WM_KEYDOWN && msg->wParam == 'A' && controlHeld && m_editCode.IsWindowVisible() &&
            m_editCode.HasFocus()) {
            m_editCode.SetSel(0, -1);
            m_editCode.ScrollCaret();
        }
        if (msg->message == WM_RBUTTONDOWN)
            return TRUE;
    }
    return CDataCacheDialog::PreTranslateMessage(msg);
}
