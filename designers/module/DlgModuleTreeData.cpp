/*
 * Lets the user pick the table-metadata document of the form's main table and switch two flags of
 * that table, editing the form in place. UpdateControls copies the table into the bound members
 * and from there to the controls; the click handlers go the other way, reading the controls and
 * storing into the table before they call MarkModified. OnSelect does more than store: it fetches
 * the chosen document and, where settings depend on fields, resets them.
 */
#include "designers/module/DlgModuleTreeData.h"

#include "designers/module/DataSourceEdits.h"
#include "designers/module/MetadataChoice.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_CAPTION = 2182, IDC_SELECT = 2007, IDC_AUTO_KEY = 2315, IDC_COMMIT_DETAIL = 2184, IDC_KIND = 2000 };

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    IDD_MODULE_TREE_DATA,
    L"",
    374,
    252,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"元数据:", {7, 10, 40, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {50, 8, 250, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_SELECT, L"选择...", {305, 8, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_AUTO_KEY, L"自动生成主键值", {50, 28, 80, 10}, kCheck},
        {ControlClass::Button, IDC_COMMIT_DETAIL, L"允许提交文本标签控件数据", {160, 28, 130, 10}, kCheck},
        // Kept from older layouts; never shown or filled.
        {ControlClass::Button, IDC_STATIC, L"详情页面操作", {7, 48, 358, 40}, BS_GROUPBOX | WS_HIDDEN},
        {ControlClass::Static, IDC_STATIC, L"操作类型：", {17, 66, 50, 8}, WS_HIDDEN},
        {ControlClass::ComboBox, IDC_KIND, L"", {70, 64, 120, 80}, CBS_DROPDOWNLIST | WS_HIDDEN},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleTreeData, CDataCacheDialog)
ON_BN_CLICKED(IDC_SELECT, &CDlgModuleTreeData::OnSelect)
ON_BN_CLICKED(IDC_AUTO_KEY, &CDlgModuleTreeData::OnAutoKeyClicked)
ON_BN_CLICKED(IDC_COMMIT_DETAIL, &CDlgModuleTreeData::OnCommitDetailClicked)
END_MESSAGE_MAP()

CDlgModuleTreeData::CDlgModuleTreeData(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_TREE_DATA.value, nullptr, form)
{
}

CDlgModuleTreeData::~CDlgModuleTreeData() = default;

void CDlgModuleTreeData::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CAPTION, m_strCaption);
    DDX_Check(dx, IDC_AUTO_KEY, m_nAutoKey);
    DDX_Check(dx, IDC_COMMIT_DETAIL, m_nCommitDetail);
}

BOOL CDlgModuleTreeData::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    EnableTabTexture(this);
    return TRUE;
}

// Filling the page does not count as an edit: the caption box has no change handler in the message
// map, and setting a check box from code sends no click.
void CDlgModuleTreeData::UpdateControls()
{
    const DevicesForm::CTable& table = m_pForm->m_MainTable;
    m_strCaption = ShownMetadataName(table.m_Meta);
    m_nAutoKey = table.m_bAutoUpdateKey;
    m_nCommitDetail = table.m_bCommitDetail;
    UpdateData(FALSE);
}

void CDlgModuleTreeData::OnSelect()
{
    // A tree's own settings name no field of its document: replacing it
    // asks nothing and resets nothing. Settings kept from another kind that
    // do name them are asked about and reset as the data-source page does,
    // so that they never come back naming fields the new document lacks.
    const bool fieldBound = HoldsFieldBoundSettings(*m_pForm);
    MetadataChoice choice;
    if (!ChooseMetadataDocument(*this, MB_ICONINFORMATION, choice, fieldBound))
        return;
    // Reads the boxes first because the UpdateData(FALSE) further down writes back all three bound
    // controls, not just the caption.
    UpdateData(TRUE);
    // Has to be taken before the name and caption are overwritten below; ResetAfterMetadataChange
    // gets it as the state from before the change.
    const MainMetadataValues before = MainMetadataValuesOf(*m_pForm);
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    table.m_Meta.m_strName = choice.id;
    table.m_Meta.m_strCaption = choice.name;
    CString error;
    // The choice stands even when the fetch fails. ClearMetadataFields then runs on the table's
    // metadata, so that fields of the earlier document are not left under the new one.
    if (!GetFormControl().FetchMetaData(choice.id, error))
        ClearMetadataFields(table.m_Meta);
    // Both conditions count: a first choice replaces nothing, and a replacement without
    // field-bound settings has nothing to reset.
    if (choice.replacing && fieldBound)
        ResetAfterMetadataChange(*m_pForm, before, RunResetRecords(), GetModuleObject()->HeldForm());
    m_strCaption = ShownMetadataName(table.m_Meta);
    UpdateData(FALSE);
    MarkModified(FALSE, TRUE);
}

void CDlgModuleTreeData::OnAutoKeyClicked()
{
    UpdateData(TRUE);
    m_pForm->m_MainTable.m_bAutoUpdateKey = m_nAutoKey != 0;
    MarkModified(TRUE, TRUE);
}

void CDlgModuleTreeData::OnCommitDetailClicked()
{
    UpdateData(TRUE);
    m_pForm->m_MainTable.m_bCommitDetail = m_nCommitDetail != 0;
    MarkModified(TRUE, TRUE);
}
