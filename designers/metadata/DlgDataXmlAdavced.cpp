/*
 * Opens one of two kinds of modal settings dialog for the field the designer is on, and takes over
 * the result only after OK. Control settings are chosen by the ControlType of the form model's
 * current field and edited on a copy of that model. Validation rules are edited in the document's
 * own field, reached through the pointers SetCurrentField stored. The two routes find the field
 * separately, so the form model and those pointers must be moved to a new field together.
 */
#include "designers/metadata/DlgDataXmlAdavced.h"

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DlgControlEasySearch.h"
#include "designers/metadata/DlgDataControlCheckbox.h"
#include "designers/metadata/DlgDataControlCombo.h"
#include "designers/metadata/DlgDataControlHint.h"
#include "designers/metadata/DlgDataControlReadonly.h"
#include "designers/metadata/DlgDataControlText.h"
#include "designers/metadata/DlgDataXmlConstraints.h"
#include "designers/metadata/DlgDataXmlControlUploadA.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{
    IDD_DATA_XML_ADVANCED,
    L"",
    323,
    251,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_STATIC, L"控件高级设置", {7, 7, 309, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"提示信息、是否只读、关联、级联、数据解码等", {16, 24, 220, 8}},
        {ControlClass::Button, CDlgDataXmlAdavced::IDC_CONTROL_SETTINGS, L"设置...", {256, 21, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"校验设置", {7, 55, 309, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"设置数据回写时的校验规则等", {16, 72, 220, 8}},
        {ControlClass::Button, CDlgDataXmlAdavced::IDC_CONSTRAINTS, L"设置...", {256, 69, 50, 14}, WS_TABSTOP},
    }};
// Has to stay below kTemplate: objects in one source file are initialised in order, and the
// registration takes the finished template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// The main dialog uses 5008 and 5009 as well, for its add and remove buttons. These two buttons
// are children of this page, so their clicks arrive here.
BEGIN_MESSAGE_MAP(CDlgDataXmlAdavced, CDataCacheDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(CDlgDataXmlAdavced::IDC_CONTROL_SETTINGS, &CDlgDataXmlAdavced::OnControlSettings)
ON_BN_CLICKED(CDlgDataXmlAdavced::IDC_CONSTRAINTS, &CDlgDataXmlAdavced::OnConstraints)
END_MESSAGE_MAP()

CDlgDataXmlAdavced::CDlgDataXmlAdavced(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_DATA_XML_ADVANCED.value, nullptr, form)
{
}

CDlgDataXmlAdavced::~CDlgDataXmlAdavced() = default;

BOOL CDlgDataXmlAdavced::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    EnableTabTexture(this);
    return TRUE;
}

// Keeps the pointers without owning them, so they must be set again before the field or table they
// point to goes away.
void CDlgDataXmlAdavced::SetCurrentField(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field)
{
    m_soap = ctx;
    m_pTable = table;
    m_pField = field;
}

void CDlgDataXmlAdavced::OnShowWindow(BOOL show, UINT /*status*/)
{
    if (!show)
        return;
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // Without a current field the button stays enabled, and OnControlSettings then returns without
    // opening anything.
    GetDlgItem(IDC_CONTROL_SETTINGS)->EnableWindow(!field || field->ControlType != KindHidden);
}

template <class Dialog> void CDlgDataXmlAdavced::RunOnCopy()
{
    Dialog dialog(this, m_pForm);
    if (DoModalInRun(dialog) != IDOK)
        return;
    MarkModified(TRUE, TRUE);
    // Copies into the existing form object, so m_pForm keeps its address.
    m_pForm->Copy(*dialog.GetEditedForm());
}

void CDlgDataXmlAdavced::OnControlSettings()
{
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    switch (ControlSettingsDialogFor(field->ControlType)) {
    case ControlSettingsDialog::Hint:
        RunOnCopy<CDlgDataControlHint>();
        break;
    case ControlSettingsDialog::Label:
        RunOnCopy<CDlgDataControlText>();
        break;
    case ControlSettingsDialog::Combo:
        RunOnCopy<CDlgDataControlCombo>();
        break;
    case ControlSettingsDialog::CheckBox:
        RunOnCopy<CDlgDataControlCheckbox>();
        break;
    case ControlSettingsDialog::EasySearch:
        // On a copy as the others: Cancel leaves the field as it was.
        RunOnCopy<CDlgControlEasySearch>();
        break;
    case ControlSettingsDialog::ReadOnly:
        RunOnCopy<CDlgDataControlReadonly>();
        break;
    case ControlSettingsDialog::Upload:
        RunOnCopy<CDlgDataXmlControlUploadA>();
        break;
    case ControlSettingsDialog::None:
        break;
    }
}

void CDlgDataXmlAdavced::OnConstraints()
{
    CDlgDataXmlConstraints dialog(this);
    dialog.SetDocument(m_soap, m_pTable, m_pField);
    dialog.SetExistingDocument(m_nExistingDocument);
    // The dialog changes its map as soon as another kind is picked, so it gets a copy, and Cancel
    // drops those changes.
    dialog.m_choices = m_choices;
    if (DoModalInRun(dialog) != IDOK)
        return;
    m_choices = dialog.m_choices;
    MarkModified(TRUE, TRUE);
}

void CDlgDataXmlAdavced::RenameFieldEntry(const std::wstring& oldName, const std::wstring& newName, bool remove)
{
    if (oldName.empty() || m_choices.empty())
        return;
    if (!remove && (newName.empty() || newName == oldName))
        return;
    const auto entry = m_choices.find(oldName);
    if (entry == m_choices.end())
        return;
    // Taken before the erase, which invalidates the iterator.
    const std::pair<int, int> choice = entry->second;
    m_choices.erase(entry);
    // With {1, 2} under "a", a rename to "b" leaves {1, 2} under "b". If "b" already holds {1, 0},
    // emplace changes nothing and the {1, 2} is gone.
    if (!remove)
        m_choices.emplace(newName, choice);
}
