/*
 * Shows the main table's metadata document and row-handling flags, and writes the choices made on
 * them straight into the form. Refresh carries values from the form to the controls and adjusts
 * the key flag when the form kind has changed. OnSelect goes the other way: through LoadFields and
 * ParseMetaDataXml the chosen document's fields reach the table. m_bReady is false while the panel
 * fills its own controls, so that handlers testing it ignore the notifications this causes.
 * m_pForm is used unchecked, so it must be set before the window is created.
 */
#include "designers/module/DlgModuleMetadata.h"

#include "designers/common/TableMetadataParse.h"
#include "designers/module/DataSourceEdits.h"
#include "designers/module/DlgModuleMetaDataSql.h"
#include "designers/module/FormKindChange.h"
#include "designers/module/MetadataChoice.h"
#include "designers/module/ModuleObject.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_CAPTION = 2182,
    IDC_SELECT = 2007,
    IDC_AUTO_KEY = 2315,
    IDC_HELP_TOPIC = 5004,
    IDC_COMMIT_DETAIL = 2184,
    IDC_SQL_LABEL = 5077,
    IDC_SQL = 5076,
    IDC_SQL_BUILDER = 2008,
};

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The two check boxes and the SQL controls share the area from y 28 down. Refresh shows one group
// and hides the other by form kind, so a control added here needs a place in one of its two lists.
const DialogTemplate kTemplate{
    DialogId(CDlgModuleMetadata::IDD),
    L"",
    362,
    135,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"元数据:", {7, 10, 40, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {50, 8, 250, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_SELECT, L"选择...", {305, 8, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_AUTO_KEY, L"自动生成主键值", {50, 28, 80, 10}, kCheck},
        {ControlClass::Button, IDC_HELP_TOPIC, L"", {132, 25, 16, 16}},
        {ControlClass::Button, IDC_COMMIT_DETAIL, L"允许提交文本标签控件数据", {160, 28, 130, 10}, kCheck},
        {ControlClass::Static, IDC_SQL_LABEL, L"SQL:", {7, 30, 40, 8}},
        {ControlClass::Edit,
         IDC_SQL,
         L"",
         {50, 28, 250, 100},
         WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL},
        {ControlClass::Button, IDC_SQL_BUILDER, L"设置...", {305, 28, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The panel reads what the data-source page shows of a document: names,
// display texts, order, type and code-table kind of each field.
MetadataParseOptions PanelParseOptions()
{
    MetadataParseOptions options;
    options.clearBeforeRead = true;
    options.nickNames = MetadataParseOptions::EveryNickName;
    options.sourceKind = true;
    options.orderAndType = true;
    return options;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleMetadata, CDataCacheDialog)
ON_BN_CLICKED(IDC_SELECT, &CDlgModuleMetadata::OnSelect)
ON_BN_CLICKED(IDC_AUTO_KEY, &CDlgModuleMetadata::OnAutoKeyClicked)
ON_BN_CLICKED(IDC_COMMIT_DETAIL, &CDlgModuleMetadata::OnCommitDetailClicked)
ON_EN_CHANGE(IDC_SQL, &CDlgModuleMetadata::OnSqlChanged)
ON_BN_CLICKED(IDC_SQL_BUILDER, &CDlgModuleMetadata::OnSqlBuilder)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgModuleMetadata::OnHelp)
END_MESSAGE_MAP()

CDlgModuleMetadata::CDlgModuleMetadata(DevicesForm::CDevicesForm* form) : CDataCacheDialog(IDD, nullptr, form) {}

CDlgModuleMetadata::~CDlgModuleMetadata() = default;

void CDlgModuleMetadata::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
    DDX_Text(dx, IDC_SQL, m_strSql);
}

BOOL CDlgModuleMetadata::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_btnHelp.Setup(IDI_HELP);
    // These ticks stay as long as no document is chosen, because Refresh sets the boxes only for a
    // named one. OnSelect then takes the commit flag of the first document from the second box.
    CheckDlgButton(IDC_AUTO_KEY, BST_CHECKED);
    CheckDlgButton(IDC_COMMIT_DETAIL, BST_CHECKED);
    // Remembers the key flag as the form came with it, so that Refresh can bring it back after a
    // master-detail kind has replaced it.
    m_bAutoKey = m_pForm->m_MainTable.m_bAutoUpdateKey;
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModuleMetadata::Refresh()
{
    SetDlgItemText(IDC_CAPTION, L"");
    m_bReady = false;
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    // Switching to a master-detail form ticks the key, which such a form
    // always generates; the designer's choice comes back when the form kind
    // changes again. A module read as master-detail keeps what it holds,
    // also when it is master-detail again after another kind in the run.
    const bool masterDetail = m_pForm->m_nFormKind == DevicesForm::FormMasterDetail;
    GetDlgItem(IDC_AUTO_KEY)->EnableWindow(!masterDetail);
    // -1 marks the first showing, which leaves the form's key alone. Example: with the key
    // unticked on a single table, m_bAutoKey is false. A switch to master-detail sets the table's
    // flag through MasterDetailKey and leaves m_bAutoKey false; a later switch to a tree skips the
    // re-reading, since the kind last shown was master-detail, and puts false back.
    if (m_nShownKind != -1 && m_nShownKind != m_pForm->m_nFormKind) {
        // Another page (the tree's source page) edits the same key: from
        // one kind to another that does not force it, what the form holds
        // is the designer's choice.
        if (m_nShownKind != DevicesForm::FormMasterDetail && !masterDetail)
            m_bAutoKey = table.m_bAutoUpdateKey;
        const CModuleObject* document = GetModuleObject();
        table.m_bAutoUpdateKey = masterDetail ? MasterDetailKey(document ? document->HeldForm() : nullptr) : m_bAutoKey;
    }
    m_nShownKind = m_pForm->m_nFormKind;
    const bool view = m_pForm->m_nFormKind == DevicesForm::FormViewModel;
    for (int id : {IDC_AUTO_KEY, IDC_COMMIT_DETAIL, IDC_HELP_TOPIC})
        GetDlgItem(id)->ShowWindow(view ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_SQL_LABEL, IDC_SQL, IDC_SQL_BUILDER})
        GetDlgItem(id)->ShowWindow(view ? SW_SHOW : SW_HIDE);
    // Without a document the caption stays empty and both boxes keep the ticks they had.
    if (!table.m_Meta.m_strName.IsEmpty()) {
        SetDlgItemText(IDC_CAPTION, ShownMetadataName(table.m_Meta));
        CheckDlgButton(IDC_AUTO_KEY, table.m_bAutoUpdateKey ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_COMMIT_DETAIL, table.m_bCommitDetail ? BST_CHECKED : BST_UNCHECKED);
    }
    m_strSql = table.m_strViewSql;
    UpdateData(FALSE); // not ready yet: showing the SQL is no edit
    m_bReady = true;
}

bool CDlgModuleMetadata::CheckData()
{
    // The document chosen, not the name shown: the host may give none.
    if (!m_pForm->m_MainTable.m_Meta.m_strName.IsEmpty())
        return true;
    SystemMessageBox(this, L"元数据不能为空！", MB_ICONINFORMATION);
    return false;
}

void CDlgModuleMetadata::OnAutoKeyClicked()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    // Both copies are written: the table's flag is the current value, and m_bAutoKey is what
    // Refresh restores after a change of kind.
    m_bAutoKey = IsDlgButtonChecked(IDC_AUTO_KEY) == BST_CHECKED;
    m_pForm->m_MainTable.m_bAutoUpdateKey = m_bAutoKey;
}

void CDlgModuleMetadata::OnCommitDetailClicked()
{
    // No m_bReady test is needed here: CheckDlgButton sends no BN_CLICKED, so filling the panel
    // does not lead to this handler.
    MarkModified(TRUE, TRUE);
    m_pForm->m_MainTable.m_bCommitDetail = IsDlgButtonChecked(IDC_COMMIT_DETAIL) == BST_CHECKED;
}

void CDlgModuleMetadata::OnSqlChanged()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    m_pForm->m_MainTable.m_strViewSql = m_strSql;
}

void CDlgModuleMetadata::OnSqlBuilder()
{
    MarkModified(TRUE, TRUE);
    // Passing m_pForm makes the builder list the tables of this form's connection; without it the
    // builder would turn to the process-wide form.
    CDlgModuleMetaDataSql builder(this, m_pForm);
    builder.m_strSql = m_strSql;
    // Cancel leaves m_strSql and the table's SQL as they were, whatever was built in the dialog.
    if (builder.DoModal() != IDOK)
        return;
    m_strSql = builder.m_strSql;
    m_pForm->m_MainTable.m_strViewSql = m_strSql;
    m_bReady = false; // the builder's text is the model's already
    UpdateData(FALSE);
    m_bReady = true;
}

void CDlgModuleMetadata::OnHelp()
{
    OpenHelpTopic(L"qvm_AutoUpdateKey");
}

void CDlgModuleMetadata::OnSelect()
{
    MetadataChoice choice;
    if (!ChooseMetadataDocument(*this, MB_ICONWARNING, choice))
        return;
    MarkModified(TRUE, TRUE);
    // Taken before the title, name and fields are overwritten: ResetAfterMetadataChange needs the
    // old values, and the table no longer has them by then.
    const MainMetadataValues before = MainMetadataValuesOf(*m_pForm);
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    table.SetTitle(choice.name);
    table.m_Meta.m_strCaption = choice.name;
    table.m_Meta.m_strName = choice.id;
    SetDlgItemText(IDC_CAPTION, ShownMetadataName(table.m_Meta));
    table.m_bCommitDetail = IsDlgButtonChecked(IDC_COMMIT_DETAIL) == BST_CHECKED;
    LoadFields(choice.id);
    // Runs after LoadFields, so the reset meets the table with the new document in place. It also
    // runs when the load failed, since LoadFields reports failures to the user but not to this
    // method.
    if (choice.replacing) {
        ResetAfterMetadataChange(*m_pForm, before, RunResetRecords(), GetModuleObject()->HeldForm());
        // The reset worked on the same form, so the caption is written again from what the table
        // holds now.
        SetDlgItemText(IDC_CAPTION, ShownMetadataName(table.m_Meta));
    }
}

void CDlgModuleMetadata::LoadFields(const CString& id)
{
    std::string text;
    CString error;
    // The table already carries the new document's id. Clearing the fields on failure keeps those
    // of the previous document from standing under it.
    if (!FetchTableMetadata(*GetModuleObject(), id, text, error)) {
        ClearMetadataFields(m_pForm->m_MainTable.m_Meta);
        SystemMessageBox(this, error, MB_ICONERROR);
        return;
    }
    // Reached for an empty text as well as for an incomplete one. The user is told, but the choice
    // of document is not undone.
    if (!ParseMetaDataXml(text))
        SystemMessageBox(this, kParseMetadataFailedText, MB_ICONINFORMATION);
}

bool CDlgModuleMetadata::ParseMetaDataXml(const std::string& text)
{
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    // An empty text never reaches the parser, so the old fields are cleared here.
    if (text.empty()) {
        ClearMetadataFields(table.m_Meta);
        return false;
    }
    return ParseTableMetadata(text, table, PanelParseOptions()).complete;
}
