#include "frame/DlgViewCodeMode.h"

#include <cwctype>

#include "frame/CodeViewText.h"
#include "frame/DocumentObjects.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "model/XsdObject.h"
#include "platform/core/Utf.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/EditText.h"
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

const wchar_t* const kUndecodableText = L"文档中有按其编码读不出的字节（显示为“\uFFFD”）：修改会丢失它们，"
                                        L"因此代码只能查看，不能修改；确定将原样保留文档。";

void ShowCodeText(CWnd* owner, CEdit& edit, const std::string& stored)
{
    std::string decoded;
    bool lossy = false;
    SetEditTextUtf8(edit, DecodeStoredDocument(stored, decoded, &lossy) ? decoded : stored);
    if (!lossy)
        return;
    // What the box shows for the bytes it could not read is no text of the
    // user's: an edit would save it in their place. The text is shown, and
    // OK keeps the stored bytes as they are.
    edit.SetReadOnly(TRUE);
    SystemMessageBox(owner, kUndecodableText, MB_ICONWARNING);
}

CString NormaliseLineBreaks(const CString& text)
{
    CString result = text;
    result.Replace(L"\r\n", L"\n");
    result.Replace(L"\r", L"\n");
    result.Replace(L"\n", L"\r\n");
    return result;
}

namespace {

// Where the UTF-8 character that ends before `end` starts.
size_t CharacterStartBefore(const std::string& text, size_t end)
{
    size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

bool IsBlankCharacter(const std::string& text, size_t start, size_t end)
{
    const std::wstring wide = Utf8ToWideText(text.data() + start, end - start);
    return wide.size() == 1 && std::iswspace(static_cast<wint_t>(wide[0]));
}

// Drops blanks and line breaks at both ends, as CString::Trim does on the
// wide text.
void TrimUtf8(std::string& text)
{
    size_t end = text.size();
    while (end > 0) {
        const size_t start = CharacterStartBefore(text, end);
        if (!IsBlankCharacter(text, start, end))
            break;
        end = start;
    }
    text.resize(end);
    size_t start = 0;
    while (start < text.size()) {
        size_t next = start + 1;
        while (next < text.size() && next - start < 4 && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (!IsBlankCharacter(text, start, next))
            break;
        start = next;
    }
    text.erase(0, start);
}

} // namespace

bool TakeCodeText(CWnd* owner, const CEdit& edit, const std::string& given, std::string& xml)
{
    if (!IsEditTextModified(edit)) {
        // Nothing was typed: the text goes back as it came, in its own
        // encoding and with its own line breaks.
        if (given.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
            SystemMessageBox(owner, LoadResString(IDS_WRITE_XML_FAILED), MB_ICONINFORMATION);
            return false;
        }
        if (&xml != &given)
            xml = given;
        return true;
    }
    // Read as UTF-8 straight from the box: a large text is not held again
    // in wide form. With its length: a NUL the user typed or pasted is
    // saved, and the reader refuses it with its line, instead of the text
    // being cut there.
    std::string converted = GetEditTextUtf8(edit);
    TrimUtf8(converted);
    if (converted.empty()) {
        SystemMessageBox(owner, LoadResString(IDS_WRITE_XML_FAILED), MB_ICONINFORMATION);
        return false;
    }
    // Saved in UTF-8 whatever encoding a pasted declaration names.
    DeclareUtf8(converted);
    xml = std::move(converted);
    return true;
}

bool FilterCodeEditMessage(CEdit& edit, const MSG* msg)
{
    if (!msg->hwnd || msg->hwnd != edit.GetSafeHwnd())
        return false;
    const bool controlHeld = GetKeyState(VK_CONTROL) < 0;
    if (msg->message == WM_KEYDOWN && msg->wParam == 'A' && controlHeld && edit.IsWindowVisible() && edit.HasFocus()) {
        edit.SetSel(0, -1);
        edit.ScrollCaret();
    }
    return msg->message == WM_RBUTTONDOWN;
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
    // Tab-indented XML indents four characters a level.
    m_editCode.SetTabStops(16);
    ShowCodeText(this, m_editCode, *m_pXml);
    return TRUE;
}

void CDlgViewCodeMode::OnOK()
{
    if (!TakeCodeText(this, m_editCode, *m_pXml, m_strXml))
        return;
    m_pXml = &m_strXml;
    if (SaveThroughHost(
            this, true, m_strXml, m_readsBack, [this](CString& error) { return SaveXml(error); },
            EditsKeptIn::CodeView) > 0)
        EndDialog(IDOK);
}

int CDlgViewCodeMode::SaveXml(CString& error)
{
    switch (m_nMode) {
    case CodeViewModule:
    case CodeViewWfCreator:
    case CodeViewWfContent:
    case CodeViewWfProcess:
        return SaveThroughDocument(DocumentOfKind(m_nMode), error);
    case CodeViewTableMetadata:
    case CodeViewCodeTable:
    case CodeViewEasySearch: {
        if (!m_pfnSave)
            return RefuseSaveWithoutCallback(error);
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
        return RefuseSaveWithoutCallback(error);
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
    if (FilterCodeEditMessage(m_editCode, msg))
        return TRUE;
    return CDataCacheDialog::PreTranslateMessage(msg);
}
