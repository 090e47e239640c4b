/*
 * Runs the upload page, which moves settings between its controls and the current field of the
 * form. UpdateControls goes from field to controls and remembers which format entry it showed; the
 * change handlers go from the page to the field and mark the designer modified. The handlers for
 * the combo boxes and the size box do nothing while m_bUpdating is set. The database fields take
 * another way, through a dialog whose names are compared with the field's afterwards.
 */
#include "designers/metadata/DlgDataXmlControlUpload.h"

#include "designers/metadata/DlgCtrDBConfig.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/SingleInstances.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_STORAGE = 2073, IDC_DATABASE_FIELDS = 2108, IDC_FILE_EXT = 2103, IDC_MAX_SIZE = 4008 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlControlUpload::IDD),
    L"",
    323,
    40,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"上传方式:", {9, 4, 46, 8}},
        {ControlClass::ComboBox, IDC_STORAGE, L"", {57, 2, 117, 80}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_DATABASE_FIELDS, L"数据库设置...", {182, 1, 70, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"文件格式:", {9, 23, 46, 8}},
        {ControlClass::ComboBox, IDC_FILE_EXT, L"", {57, 21, 117, 100}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"最大容量(MB):", {182, 23, 56, 8}},
        {ControlClass::Edit, IDC_MAX_SIZE, L"", {240, 21, 50, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Both places that fill the format list add these in order to an unsorted combo box, so entry 0 is
// "全部" and a stored format outside the list lands after the last one, at index 6.
const wchar_t* const kFileFormats[] = {L"全部", L".bmp,.jpg,.png",        L".txt",
                                       L".pdf", L".xls,.xlsx,.doc,.docx", L".ppt,.pptx"};

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlControlUpload, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_STORAGE, &CDlgDataXmlControlUpload::OnStorageChanged)
ON_CBN_SELCHANGE(IDC_FILE_EXT, &CDlgDataXmlControlUpload::OnFileExtChanged)
ON_EN_CHANGE(IDC_MAX_SIZE, &CDlgDataXmlControlUpload::OnMaxSizeChanged)
ON_BN_CLICKED(IDC_DATABASE_FIELDS, &CDlgDataXmlControlUpload::OnDatabaseFields)
END_MESSAGE_MAP()

CDlgDataXmlControlUpload::CDlgDataXmlControlUpload() : CDataCacheDialog(IDD, nullptr) {}

CDlgDataXmlControlUpload::~CDlgDataXmlControlUpload() = default;

void CDlgDataXmlControlUpload::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STORAGE, m_comboStorage);
    DDX_Control(dx, IDC_FILE_EXT, m_comboFileExt);
    DDX_CBIndex(dx, IDC_STORAGE, m_nStorage);
    DDX_CBString(dx, IDC_FILE_EXT, m_strFileExt);
    DDX_Text(dx, IDC_MAX_SIZE, m_strMaxSize);
}

BOOL CDlgDataXmlControlUpload::OnInitDialog()
{
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    m_comboStorage.AddString(L"数据库");
    m_comboStorage.AddString(L"硬盘");
    m_comboStorage.SetCurSel(0);
    for (const wchar_t* format : kFileFormats)
        m_comboFileExt.AddString(format);
    m_comboFileExt.SetCurSel(0);
    m_bUpdating = false;
    return TRUE;
}

void CDlgDataXmlControlUpload::UpdateControls()
{
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field || !GetSafeHwnd())
        return;
    // The database shows only when its flag stands alone. A field with both flags set, or with
    // neither, shows as disk (1).
    m_nStorage = field->UploadToDatabase && !field->UploadToDisk ? 0 : 1;
    m_strFileExt = field->FileExt;
    m_strMaxSize.Format(L"%d", field->MaxSize);
    m_bUpdating = true;
    UpdateData(FALSE);
    // This comes after UpdateData so that its selection is the one that stays. The index is read
    // only after the list has been rebuilt, as OnFileExtChanged compares later choices with it.
    ShowFileExt(field->FileExt);
    m_strShownFileExt = field->FileExt;
    m_nShownFileExt = m_comboFileExt.GetCurSel();
    m_bUpdating = false;
}

// The offered formats, and the stored one as an entry of its own when it is
// none of them, so that the field's own format shows.
void CDlgDataXmlControlUpload::ShowFileExt(const CString& stored)
{
    m_comboFileExt.ResetContent();
    for (const wchar_t* format : kFileFormats)
        m_comboFileExt.AddString(format);
    if (stored.IsEmpty()) {
        m_comboFileExt.SetCurSel(0);
        return;
    }
    // FindStringExact ignores case, so a stored ".PDF" selects the offered ".pdf" at index 3 and
    // adds no entry. The field's own spelling survives in m_strShownFileExt.
    int index = m_comboFileExt.FindStringExact(-1, stored);
    if (index < 0)
        index = m_comboFileExt.AddString(stored);
    m_comboFileExt.SetCurSel(index);
}

void CDlgDataXmlControlUpload::OnStorageChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    MarkModified(TRUE, TRUE);
    // The two flags are written as opposites, so exactly one is set afterwards, even if the field
    // came with both or neither.
    field->UploadToDatabase = m_nStorage == 0;
    field->UploadToDisk = m_nStorage != 0;
}

void CDlgDataXmlControlUpload::OnFileExtChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    MarkModified(TRUE, TRUE);
    // The entry the field showed with stands for the format it held (none
    // shows as "全部").
    const int index = m_comboFileExt.GetCurSel();
    // A field with no format shows entry 0. Choosing ".txt" (entry 2) stores that text, and going
    // back to entry 0 stores the empty format again, not the word "全部". If the field had come with
    // ".txt", entry 0 would store its own text.
    if (index >= 0)
        field->FileExt = index == m_nShownFileExt ? m_strShownFileExt : m_comboFileExt.GetLBText(index);
}

void CDlgDataXmlControlUpload::OnMaxSizeChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    MarkModified(TRUE, TRUE);
    field->MaxSize = LeadingDecimal(m_strMaxSize);
}

void CDlgDataXmlControlUpload::OnDatabaseFields()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    CDlgCtrDBConfig dialog;
    // The dialog knows the four names only by position: path, type, size, content. The list of
    // pointers below repeats this order, and a difference between the two would store a name in
    // the wrong setting.
    dialog.m_strNickNames[0] = field->ServerPathField;
    dialog.m_strNickNames[1] = field->MimeTypeField;
    dialog.m_strNickNames[2] = field->SizeField;
    dialog.m_strNickNames[3] = field->ContentField;
    if (dialog.DoModal() != IDOK)
        return;
    CString* stored[CDlgCtrDBConfig::kFieldCount] = {&field->ServerPathField, &field->MimeTypeField, &field->SizeField,
                                                     &field->ContentField};
    // Only a name the dialog changed is taken: the others stay as held.
    for (int i = 0; i < CDlgCtrDBConfig::kFieldCount; ++i) {
        // Confirming the dialog without a change leaves the designer's modified state alone, since
        // MarkModified runs only for a name that differs.
        if (*stored[i] == dialog.m_strNickNames[i])
            continue;
        MarkModified(TRUE, TRUE);
        *stored[i] = dialog.m_strNickNames[i];
    }
}
