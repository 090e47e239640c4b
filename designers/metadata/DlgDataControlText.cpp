/*
 * The field stores the id of its decoder, while the dialog shows the name the host gives for that
 * id. Opening goes through UpdateControls, which asks the host; picking and clearing change the
 * field first and then set the name box and the clear button themselves, without asking again.
 * SourceKind has to change together with the id.
 */
#include "designers/metadata/DlgDataControlText.h"

#include "designers/metadata/FieldControlEdits.h"
#include "frame/HostCallbacks.h"
#include "frame/TextFunctions.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_DECODER_NAME = 2004, IDC_PICK_DECODER = 2212, IDC_CLEAR_DECODER = 3008 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataControlText::IDD),
    L"控件高级设置",
    250,
    70,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_STATIC, L"数据解码", {7, 7, 236, 36}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"解码数据：", {14, 23, 40, 8}},
        {ControlClass::Edit, IDC_DECODER_NAME, L"", {56, 21, 100, 14}, WS_BORDER | ES_AUTOHSCROLL | ES_READONLY},
        {ControlClass::Button, IDC_PICK_DECODER, L"设置...", {160, 21, 38, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_CLEAR_DECODER, L"清空", {201, 21, 36, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {139, 50, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {193, 50, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControlText, CDataCacheDialog)
ON_BN_CLICKED(IDC_PICK_DECODER, &CDlgDataControlText::OnPickDecoder)
ON_BN_CLICKED(IDC_CLEAR_DECODER, &CDlgDataControlText::OnClearDecoder)
END_MESSAGE_MAP()

CDlgDataControlText::CDlgDataControlText(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgDataControlText::~CDlgDataControlText() = default;

BOOL CDlgDataControlText::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The button starts disabled and is enabled by UpdateControls only if the field turns out to
    // have a decoder with a name.
    GetDlgItem(IDC_CLEAR_DECODER)->EnableWindow(FALSE);
    UpdateControls();
    return TRUE;
}

void CDlgDataControlText::UpdateControls()
{
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // No field, or an id for which the host returns an empty name, gives an empty box and a
    // disabled clear button.
    const CString name = field ? HostObjectName(field->LabelDecoder) : CString();
    SetDlgItemText(IDC_DECODER_NAME, name);
    GetDlgItem(IDC_CLEAR_DECODER)->EnableWindow(!name.IsEmpty());
}

void CDlgDataControlText::OnPickDecoder()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    CString id;
    CString name;
    CString extra;
    // The current id goes in along with the two kinds that may be picked. When the call returns
    // false the field keeps its decoder.
    if (!PickHostObject(this, PickCodeTable | PickEasySearch, field->LabelDecoder, id, name, extra))
        return;
    field->LabelDecoder = id;
    // The picked object's kind decides: the host's kind text, or the id's
    // own kind when the host gives none.
    const bool codeTable = extra == L"qvct" || (extra.IsEmpty() && DocumentKindFromId(id) == DocumentKindCodeTable);
    // With extra L"qvct" the source is a code table whatever the id; with an empty extra the id
    // decides; any other text means a search picker, even if the id is of the code table kind.
    field->SourceKind = codeTable ? SourceCodeTable : SourceEasySearch;
    SetDlgItemText(IDC_DECODER_NAME, name);
    GetDlgItem(IDC_CLEAR_DECODER)->EnableWindow(TRUE);
}

void CDlgDataControlText::OnClearDecoder()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    // The ids and the kind are cleared together, so that no id is left naming a source while
    // SourceKind says there is none.
    field->LabelDecoder.Empty();
    field->CodeTable.Empty();
    field->EasySearch.Empty();
    field->SourceKind = SourceNone;
    SetDlgItemText(IDC_DECODER_NAME, L"");
    GetDlgItem(IDC_CLEAR_DECODER)->EnableWindow(FALSE);
}
