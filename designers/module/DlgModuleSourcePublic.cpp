/*
 * Opens two settings dialogs for the form's main table from a child page. The data right handler
 * feeds single values into its dialog and writes the answer into the table, while the advanced
 * handler replaces the whole form with the dialog's edited one. Both change the form and mark it
 * modified only after OK. The advanced handler also compares the forbidden pages from before and
 * after, so that operators follow the change.
 */
#include "designers/module/DlgModuleSourcePublic.h"

#include "designers/metadata/DlgLoomerLibDataRight.h"
#include "designers/module/DataSourceEdits.h"
#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleAdv.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_LIST_GROUP = 1000,
    IDC_DETAIL_GROUP = 1003,
    IDC_RIGHT_GROUP = 1004,
    IDC_RIGHT_NOTE = 1005,
    IDC_ADVANCED_GROUP = 1006,
    IDC_ADVANCED_NOTE = 1007,
    IDC_DATA_RIGHT = 2008,
    IDC_ADVANCED = 2009,
    IDC_DETAIL_OPERATIONS = 2010,
    IDC_LIST_OPERATIONS = 3007,
};

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourcePublic::IDD),
    L"",
    372,
    191,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_RIGHT_GROUP, L"数据权限", {7, 4, 358, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_RIGHT_NOTE, L"当前用户、当前组织、当前用户和所有下属等权限", {17, 22, 260, 8}},
        {ControlClass::Button, IDC_DATA_RIGHT, L"设置...", {305, 19, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_ADVANCED_GROUP, L"高级设置", {7, 50, 358, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_ADVANCED_NOTE, L"过滤条件、列表排序等", {17, 68, 260, 8}},
        {ControlClass::Button, IDC_ADVANCED, L"设置...", {305, 65, 50, 14}, WS_TABSTOP},
        // Kept from older layouts; never shown.
        {ControlClass::Button, IDC_LIST_GROUP, L"列表页面操作", {7, 96, 358, 40}, BS_GROUPBOX | WS_HIDDEN},
        {ControlClass::Button, IDC_LIST_OPERATIONS, L"设置...", {305, 111, 50, 14}, WS_HIDDEN},
        {ControlClass::Button, IDC_DETAIL_GROUP, L"详情页面操作", {7, 142, 358, 40}, BS_GROUPBOX | WS_HIDDEN},
        {ControlClass::Button, IDC_DETAIL_OPERATIONS, L"设置...", {305, 157, 50, 14}, WS_HIDDEN},
    }};
// Must stay below kTemplate: objects in one source file are initialised in the order of their
// definitions, and this one takes the template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// Only the two visible buttons have handlers here; the hidden list and detail buttons have none.
BEGIN_MESSAGE_MAP(CDlgModuleSourcePublic, CDataCacheDialog)
ON_BN_CLICKED(IDC_DATA_RIGHT, &CDlgModuleSourcePublic::OnDataRight)
ON_BN_CLICKED(IDC_ADVANCED, &CDlgModuleSourcePublic::OnAdvanced)
END_MESSAGE_MAP()

CDlgModuleSourcePublic::CDlgModuleSourcePublic(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form)
{
}

CDlgModuleSourcePublic::~CDlgModuleSourcePublic() = default;

void CDlgModuleSourcePublic::OnDataRight()
{
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    // A data right needs metadata to refer to, so a table without a metadata name stops here with
    // a message and nothing is marked modified.
    if (table.m_Meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_SELECT_METADATA_FIRST), MB_ICONERROR);
        return;
    }
    CDlgLoomerLibDataRight dialog(this, m_pForm, true);
    dialog.m_nRightKind = DataRightIndexOfTable(table);
    dialog.m_strRightField = table.m_strDataRightNickName;
    dialog.m_bDirect = table.m_bDataRightIsDirect;
    // The field the run read, on the same metadata, stays on offer.
    const CModuleObject* document = GetModuleObject();
    const DevicesForm::CDevicesForm* read = document ? document->HeldForm() : nullptr;
    // The field as read is offered only while the table still has the metadata name it was read
    // with; after a change of metadata it would belong to another table.
    if (read && read->m_MainTable.m_Meta.m_strName == table.m_Meta.m_strName)
        dialog.m_strReadField = read->m_MainTable.m_strDataRightNickName;
    if (dialog.DoModal() != IDOK)
        return;
    MarkModified(TRUE, TRUE);
    // The main table as read goes along even when its metadata name differs from the current one;
    // it is null only when no read form is held.
    ApplyDataRightChoice(table, dialog.m_nRightKind, dialog.m_strRightField, dialog.m_bDirect,
                         read ? &read->m_MainTable : nullptr);
}

void CDlgModuleSourcePublic::OnAdvanced()
{
    // Taken before the dialog runs, because the Copy below overwrites the main table these flags
    // come from; read later, they would equal the new ones and no change would show.
    const PageOperationFlags before = ForbiddenPagesOf(m_pForm->m_MainTable);
    CDlgModuleAdv dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    MarkModified(TRUE, TRUE);
    m_pForm->Copy(*dialog.GetEditedForm());
    // Pages forbidden here lose their operators as in the other settings.
    for (CWnd* window = GetParent(); window; window = window->GetParent()) {
        // The nearest enclosing designer does the follow-up itself, and the handler ends there so
        // the change is not applied a second time below.
        if (auto* designer = dynamic_cast<CDlgModule*>(window)) {
            designer->FollowForbiddenPages(before);
            return;
        }
    }
    // Reached only when no parent window is a CDlgModule: the same before and after comparison is
    // then applied to the form directly.
    ApplyForbiddenPageChanges(*m_pForm, before, ForbiddenPagesOf(m_pForm->m_MainTable), RunResetRecords());
}
