#include "designers/workflow/WfCreatorObject.h"

#include "WfCreatorH.h"
#include "designers/common/SoapText.h"
#include "designers/common/TableMetadataParse.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using namespace WfCreator;
using DevicesForm::CDevicesForm;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;
using DevicesForm::JuelValue;
using DevicesForm::NamedValue;

namespace {

const wchar_t* const kDocumentVersion = L"1.0";
const wchar_t* const kMainKeysMissing = L"主表主键字段不能为空。";
const wchar_t* const kDetailKeysMissing = L"从表主键不能为空！";

ov__JuelConfigItem* NewItem(struct soap* ctx, bool needParse, bool sqlInject, const CString& text)
{
    ov__JuelConfigItem* item = soap_new_ov__JuelConfigItem(ctx);
    item->NeedParse = needParse;
    item->SQLInject = sqlInject;
    item->__item = text.str();
    return item;
}

std::wstring* NewString(struct soap* ctx, const CString& text)
{
    std::wstring* string = soap_new_std__wstring(ctx, -1);
    *string = text.str();
    return string;
}

CString Kept(const std::wstring* text)
{
    return text ? CString(*text) : CString();
}

// The metadata reference of a loaded business table, as the resolver
// alternatives that name one hold it; null for any other.
struct ResolverReference {
    const std::wstring* tableName = nullptr;
    bool autoUpdateKey = false;
    bool autoTrackField = false;
    const std::wstring* fileName = nullptr;
    bool older = false; // written as the older form, saved in the current one
};

bool ReferenceOf(const ov__ResolverType* resolver, ResolverReference& reference)
{
    if (!resolver)
        return false;
    if (resolver->__union_ResolverType == SOAP_UNION_WfCreator__ov__union_ResolverType_KnVolumeDataXmlResolver &&
        resolver->union_ResolverType.KnVolumeDataXmlResolver) {
        const ov__KnVolumeDataXmlResolverType& r = *resolver->union_ResolverType.KnVolumeDataXmlResolver;
        reference = {r.TableName, r.AutoUpdateKey, r.AutoTrackField, &r.FileName, false};
        return true;
    }
    if (resolver->__union_ResolverType == SOAP_UNION_WfCreator__ov__union_ResolverType_KnDataXmlResolver &&
        resolver->union_ResolverType.KnDataXmlResolver) {
        const ov__KnDataXmlResolverType& r = *resolver->union_ResolverType.KnDataXmlResolver;
        reference = {r.TableName, r.AutoUpdateKey, r.AutoTrackField, &r.FileName, true};
        return true;
    }
    return false;
}

} // namespace

CString ConnectionContext(const CString& ownerPrefix, const CString& connectionName)
{
    return ownerPrefix + kNamePrefixSeparator + connectionName;
}

bool ContextNamesConnection(const CString& context, const CString& ownerPrefix, const CString& connectionName)
{
    if (context.IsEmpty())
        return false;
    if (context == connectionName || context == ConnectionContext(ownerPrefix, connectionName))
        return true;
    const int marker = context.Find(L"___bdc");
    return marker >= 0 && context.Mid(marker + 3) == connectionName;
}

CWfCreatorObject::CWfCreatorObject() : m_soap(loomer::schema::NewContext())
{
    m_pRoot = soap_new__ov__Orvex(m_soap);
    m_pRoot->version = kDocumentVersion;
}

CWfCreatorObject::~CWfCreatorObject()
{
    loomer::schema::DeleteContext(m_soap);
}

CString CWfCreatorObject::GetObjectCaption(const CString& id) const
{
    CString caption;
    const auto getName = DevicesForm::HostProcAs<GetObjectNameProc>(m_pfnGetObjectName);
    if (getName)
        getName(m_pHostContext, id, caption); // only the text counts
    return caption;
}

// ---------------------------------------------------------------------------
// Save

std::string CWfCreatorObject::Save()
{
    const CDevicesForm& form = *GetDevicesForm();
    const CTable& main = form.m_MainTable;
    _ov__Creator* creator = soap_new__ov__Creator(m_soap);
    m_pRoot->Creator = creator;

    creator->RegName = m_strRegName.str();
    creator->FillMode = static_cast<ov__ov_USCOREFillMode>(main.m_nFillMode);
    if (m_bContextStated || !main.m_strContext.IsEmpty())
        creator->Context = NewString(m_soap, main.m_strContext);
    if (!main.m_WorkflowName.Text.IsEmpty()) {
        const JuelValue& name = main.m_WorkflowName;
        creator->WorkflowName = NewItem(m_soap, name.NeedParse, name.SQLInject, name.Text);
        if (!m_strWorkflowNameMacro.IsEmpty())
            creator->WorkflowName->EmptyMarco = NewString(m_soap, m_strWorkflowNameMacro);
    }

    auto addContent = [this, creator](const CTable& table, bool isMain) {
        _ov__Creator_Content content;
        content.IsMain = isMain;
        auto* reference = soap_new_ov__KnVolumeDataXmlResolverType(m_soap);
        reference->FileName = table.m_Meta.m_strName.str();
        reference->KnVolumeName = m_strKnVolumeName.str();
        reference->AutoUpdateKey = table.m_bAutoUpdateKey;
        reference->AutoTrackField = table.m_bAutoTrackField;
        const auto kept = m_tableNames.find(reference->FileName);
        if (kept != m_tableNames.end() && !kept->second.empty())
            reference->TableName = NewString(m_soap, kept->second);
        content.Resolver = soap_new_ov__ResolverType(m_soap);
        content.Resolver->__union_ResolverType = SOAP_UNION_WfCreator__ov__union_ResolverType_KnVolumeDataXmlResolver;
        content.Resolver->union_ResolverType.KnVolumeDataXmlResolver = reference;
        _ov__Creator_Content_Record record;
        for (const auto& [keyField, paramName] : table.m_vecKeyFields) {
            _ov__Creator_Content_Record_Key key;
            key.NickName = keyField.str();
            key.ParamName = paramName.str();
            record.Key.push_back(key);
        }
        content.Record.push_back(record);
        creator->Content.push_back(content);
    };
    addContent(main, true);
    for (const CTableDetail& detail : form.m_vecDetailTables)
        addContent(detail, false);

    for (const NamedValue& value : form.m_vecVariables) {
        _ov__ActivitiVariable* variable = soap_new__ov__ActivitiVariable(m_soap);
        variable->Name = value.Name.str();
        if (!value.Value.IsEmpty()) {
            variable->Value = NewItem(m_soap, value.NeedParse, value.SQLInject, value.Value);
            const auto macro = m_variableMacros.find(variable->Name);
            if (macro != m_variableMacros.end() && !macro->second.empty())
                variable->Value->EmptyMarco = NewString(m_soap, macro->second);
        }
        creator->ActivitiVariable.push_back(variable);
    }

    creator->Description = NewSoapWideText(m_soap, m_strDescription);
    if (!m_strAuthor.IsEmpty())
        creator->Author = NewString(m_soap, m_strAuthor);
    if (!m_strCreateDate.IsEmpty())
        creator->CreateDate = NewString(m_soap, m_strCreateDate);

    std::string text;
    const int written = loomer::schema::WriteToString(
        m_soap, text, [this](struct soap* ctx) { return soap_write__ov__Orvex(ctx, m_pRoot); });
    return FinishSave(written == SOAP_OK, text, loomer::schema::ErrorText(m_soap));
}

bool CWfCreatorObject::Validate(CString& message)
{
    const CDevicesForm& form = *GetDevicesForm();
    if (form.m_MainTable.m_vecKeyFields.empty()) {
        message = kMainKeysMissing;
        return false;
    }
    for (const CTableDetail& detail : form.m_vecDetailTables) {
        if (detail.m_vecKeyFields.empty()) {
            message = kDetailKeysMissing;
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Load

bool CWfCreatorObject::Load()
{
    auto read = [this] {
        const int result = loomer::schema::ReadFromString(
            m_soap, m_strXml, [this](struct soap* ctx) { return soap_read__ov__Orvex(ctx, m_pRoot); });
        return result == SOAP_OK && m_pRoot->Creator;
    };
    auto convert = [this] {
        // A fresh model, which the document fills.
        ResetDevicesForm();
        ReadCreator(*GetDevicesForm());
    };
    return RunLoad(read, convert);
}

void CWfCreatorObject::ReadCreator(CDevicesForm& form)
{
    const _ov__Creator& creator = *m_pRoot->Creator;
    if (creator.Description)
        m_strDescription = creator.Description;
    m_strAuthor = Kept(creator.Author);
    m_strCreateDate = Kept(creator.CreateDate);

    CTable& main = form.m_MainTable;
    main.m_nFillMode = static_cast<int>(creator.FillMode);
    m_bContextStated = creator.Context != nullptr;
    if (creator.Context)
        main.m_strContext = *creator.Context;
    if (const ov__JuelConfigItem* name = creator.WorkflowName) {
        m_strWorkflowNameMacro = Kept(name->EmptyMarco);
        main.m_WorkflowName.Text = name->__item;
        main.m_WorkflowName.NeedParse = name->NeedParse;
        main.m_WorkflowName.SQLInject = name->SQLInject;
    }

    for (const _ov__Creator_Content& content : creator.Content) {
        CTableDetail detail;
        CTable& table = content.IsMain ? main : detail;
        ResolverReference reference;
        if (ReferenceOf(content.Resolver, reference)) {
            if (reference.tableName)
                m_tableNames.emplace(*reference.fileName, *reference.tableName);
            table.m_bAutoUpdateKey = reference.autoUpdateKey;
            table.m_bAutoTrackField = reference.autoTrackField;
            table.m_Meta.m_strName = *reference.fileName;
            table.m_Meta.m_strCaption = GetObjectCaption(table.m_Meta.m_strName);
            ReadMetadata(table, table.m_Meta.m_strName);
            if (reference.older)
                form.m_bNeedsSave = true;
        }
        for (const _ov__Creator_Content_Record& record : content.Record) {
            for (const _ov__Creator_Content_Record_Key& key : record.Key)
                table.m_vecKeyFields.emplace_back(CString(key.NickName), CString(key.ParamName));
        }
        if (!content.IsMain)
            form.m_vecDetailTables.push_back(std::move(detail));
    }

    for (const _ov__ActivitiVariable* variable : creator.ActivitiVariable) {
        if (!variable || !variable->Value)
            continue;
        const ov__JuelConfigItem& value = *variable->Value;
        form.m_vecVariables.emplace_back(CString(variable->Name), value.NeedParse, value.SQLInject,
                                         CString(value.__item));
        if (value.EmptyMarco)
            m_variableMacros.emplace(variable->Name, *value.EmptyMarco);
    }
}

void CWfCreatorObject::ReadMetadata(CTable& table, const CString& id)
{
    std::string text;
    CString error;
    if (!FetchTableMetadata(*this, id, text, error))
        return; // the table keeps its name and caption, without fields
    ParseTableMetadata(text, table, MetadataParseOptions());
}
