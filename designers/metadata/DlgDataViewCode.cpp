/*
 * Shows a document's XML as plain text in one multiline edit and passes the edited text to the
 * host's save callback. A caller sets the text, the title and the read-back check first;
 * OnInitDialog puts the text on screen, and OnOK takes it back, saves it and stores it in
 * m_strXml. The dialog closes through OnOK after a positive save result, so GetXml then returns
 * the text that was saved.
 */
#include "designers/metadata/DlgDataViewCode.h"

#include "designers/metadata/DataXmlContext.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/EditText.h"
#include "platform/ui/MessageBox.h"

namespace {

const DialogTemplate kTemplate{
    IDD_DATA_VIEW_CODE,
    L"Dialog",
    635,
    410,
    DialogKind::Popup,
    {
        {ControlClass::Edit,
         IDC_DATA_VIEW_CODE_EDIT,
         L"",
         {7, 7, 621, 377},
         WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {519, 389, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {578, 389, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgDataViewCode::CDlgDataViewCode() : CDialogEx(IDD_DATA_VIEW_CODE) {}

CDlgDataViewCode::~CDlgDataViewCode() = default;

void CDlgDataViewCode::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_DATA_VIEW_CODE_EDIT, m_editCode);
}

BOOL CDlgDataViewCode::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetWindowText(m_strTitle);
    // Tab-indented XML indents four characters a level.
    m_editCode.SetTabStops(16);
    ShowCodeText(this, m_editCode, m_strXml);
    return TRUE;
}

void CDlgDataViewCode::OnOK()
{
    std::string xml;
    // False here ends the attempt before the host is asked, with the dialog still open.
    if (!TakeCodeText(this, m_editCode, m_strXml, xml))
        return;
    CDataXmlContext* context = GetDataXmlContext();
    const auto callHost = [&](CString& error) {
        return context->m_pfnSave(this, context->m_pHostContext, context->m_pHostValue, context->m_strConnectionName,
                                  xml, error);
    };
    const int result =
        SaveThroughHost(this, context->m_pfnSave != nullptr, xml, m_readsBack, callHost, EditsKeptIn::CodeView);
    // Zero and negative results alike leave the dialog open, with m_strXml not yet replaced.
    if (result <= 0)
        return;
    m_strXml = xml;
    CDialogEx::OnOK();
}

BOOL CDlgDataViewCode::PreTranslateMessage(MSG* msg)
{
    // The filter sees a message before the dialog's own key handling does, and one it takes goes
    // no further.
    if (FilterCodeEditMessage(m_editCode, msg))
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}
