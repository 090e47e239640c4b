#include "designers/module/ModuleObject.h"

#include <algorithm>

#include "ModuleH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/RowField.h"
#include "designers/common/SoapText.h"
#include "designers/common/TableMetadataParse.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/TextFunctions.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using DevicesForm::CDevicesForm;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;

namespace {

// Every member of `root` back to its defaults, then the members the designer
// writes: version "1.0" and an ov:Module whose metadata, source and page
// maker exist with no alternative chosen.
void ResetRoot(struct soap* ctx, Module::_ov__Orvex& root)
{
    root.soap_default(ctx);
    root.version = L"1.0";
    root.Module = Module::soap_new__ov__Module(ctx);
    root.Module->MetaData = Module::soap_new_ov__MetaDataType(ctx);
    root.Module->Source = Module::soap_new_ov__SourceType(ctx);
    root.Module->PageMaker = Module::soap_new_ov__PageMakerType(ctx);
}

} // namespace

CModuleObject::CModuleObject() : m_ctx(loomer::schema::NewContext())
{
    m_pRoot = Module::soap_new__ov__Orvex(m_ctx);
    ResetRoot(m_ctx, *m_pRoot);
}

CModuleObject::~CModuleObject()
{
    loomer::schema::DeleteContext(m_ctx);
}

bool CModuleObject::ReadTree(const std::string& text)
{
    m_pRoot->soap_default(m_ctx);
    m_pRoot->version = L"1.0";
    const int rc = loomer::schema::ReadFromString(
        m_ctx, text, [this](struct soap* s) { return Module::soap_read__ov__Orvex(s, m_pRoot); });
    return rc == SOAP_OK && m_pRoot->Module != nullptr;
}

void CModuleObject::RenewTree()
{
    // An object that read no text takes the tree it holds at its first save
    // (a new document's, or one its caller filled) as read. Taken before
    // the context lets that tree go.
    const std::string& base = SaveBase([this](std::string& text) {
        return loomer::schema::WriteToString(m_ctx, text, [this](struct soap* ctx) {
                   return Module::soap_write__ov__Orvex(ctx, m_pRoot);
               }) == SOAP_OK;
    });
    // The tree of the last save goes with every object made in the context.
    soap_destroy(m_ctx);
    soap_end(m_ctx);
    m_pRoot = Module::soap_new__ov__Orvex(m_ctx);
    if (base.empty() || !ReadTree(base))
        ResetRoot(m_ctx, *m_pRoot);
}

bool CModuleObject::Load()
{
    // The reader's status decides: a document that fails after its
    // ov:Module was attached is as unreadable as one without it, since
    // converting the part that was read would lose the rest at the next save.
    auto read = [this] { return ReadTree(m_strXml); };
    m_pHeld.reset();
    m_resets.Clear();
    m_readings.BeginLoad();
    return RunLoad(read, [this] {
        ConvertModule(*m_pRoot->Module);
        m_pHeld = std::make_unique<CDevicesForm>(Form());
    });
}

const CTableDetail* CModuleObject::HeldDetail(const CTableDetail& table) const
{
    if (!m_pHeld || table.m_nReadIndex < 0)
        return nullptr;
    for (const CTableDetail& held : m_pHeld->m_vecDetailTables)
        if (held.m_nReadIndex == table.m_nReadIndex)
            return &held;
    return nullptr;
}

Module::_ov__Module* CModuleObject::GetModule() const
{
    return m_pRoot ? m_pRoot->Module : nullptr;
}

wchar_t* CModuleObject::NewSoapWideText(const CString& text) const
{
    return ::NewSoapWideText(m_ctx, text);
}

std::wstring* CModuleObject::NewSoapWString(const CString& text) const
{
    return ::NewSoapWString(m_ctx, Module::soap_new_std__wstring, text);
}

Module::ov__MultiLanguageType* CModuleObject::NewMultiLanguage(const CString& text) const
{
    if (text.IsEmpty())
        return nullptr;
    Module::ov__MultiLanguageType* value = Module::soap_new_ov__MultiLanguageType(m_ctx);
    value->__union_MultiLanguageType = kMultiLanguageContent;
    value->union_MultiLanguageType.Content = NewSoapContentText(m_ctx, text);
    return value;
}

void CModuleObject::WriteMultiLanguage(Module::ov__MultiLanguageType*& member, const CString& text) const
{
    WriteShownLanguageText(m_ctx, member, text, Module::soap_new_ov__MultiLanguageType);
}

Module::ov__JuelConfigItem* CModuleObject::NewJuelConfigItem(const DevicesForm::JuelValue& value) const
{
    if (value.Text.IsEmpty())
        return nullptr;
    return FillJuelConfigItem(value, Module::soap_new_ov__JuelConfigItem(m_ctx));
}

CDevicesForm& CModuleObject::Form() const
{
    return m_pForm ? *m_pForm : *GetDevicesForm();
}

CString CModuleObject::LookupObjectName(const CString& id) const
{
    CString name;
    if (id.IsEmpty() || !m_pfnGetObjectName)
        return name;
    // The workflow page trusts the answer; here an unknown id simply shows
    // whatever the host left in the name.
    DevicesForm::HostProcAs<GetObjectNameProc>(m_pfnGetObjectName)(m_pHostContext, id, name);
    return name;
}

void CModuleObject::LoadTableMetaData(const CString& name, CTable& table) const
{
    std::string text;
    CString error;
    if (FetchTableMetadata(*this, name, text, error))
        ReadTableMetaData(text, table);
}

bool ReadTableMetaData(const std::string& text, CTable& table)
{
    MetadataParseOptions options;
    options.listFallbackDisplayNames = true;
    options.nickNames = MetadataParseOptions::EveryNickName;
    options.orderAndType = true;
    return ParseTableMetadata(text, table, options).read;
}

bool CModuleObject::Validate(CString& message)
{
    const CDevicesForm& form = Form();
    const CTable& main = form.m_MainTable;
    auto fail = [&message](const wchar_t* text) {
        message = text;
        return false;
    };

    if (main.m_Meta.m_strName.IsEmpty())
        return fail(L"元数据不能为空。");

    const bool mobileChecked = main.m_bMobilePages && (form.m_nFormKind == DevicesForm::FormSingleTable ||
                                                       form.m_nFormKind == DevicesForm::FormViewModel);
    if (mobileChecked) {
        if (main.m_MobileList->m_strRowLayout.IsEmpty())
            return fail(L"移动列表页面明细行布局不能为空。");
        if (main.m_MobileInsert->m_strSaveCaption.IsEmpty())
            return fail(L"移动新增页面保存按钮名称不能为空。");
        if (main.m_MobileUpdate->m_strSaveCaption.IsEmpty())
            return fail(L"移动修改页面保存按钮名称不能为空。");
        auto collapseUnset = [](const DevicesForm::CPage& page) {
            return page.m_bCollapseLast && page.m_nCollapsePosition < 1;
        };
        if (collapseUnset(*main.m_MobileInsert))
            return fail(L"移动新增页面折叠位置不能为空。");
        if (collapseUnset(*main.m_MobileUpdate))
            return fail(L"移动修改页面折叠位置不能为空。");
        if (collapseUnset(*main.m_MobileDetail))
            return fail(L"移动详情页面折叠位置不能为空。");
    }

    switch (form.m_nFormKind) {
    case DevicesForm::FormMasterDetail:
    case DevicesForm::FormMasterOnly:
        if (form.m_vecDetailTables.empty())
            return fail(L"从表不能为空。");
        for (const CTableDetail& detail : form.m_vecDetailTables) {
            if (detail.m_Meta.m_strName.IsEmpty())
                return fail(L"从表元数据不能为空。");
            if (detail.GetTitle().IsEmpty())
                return fail(L"从表标题不能为空。");
            if (detail.m_bManyToMany) {
                if (detail.GetIndirectMasterField().IsEmpty() || detail.GetIndirectDetailField().IsEmpty() ||
                    detail.GetManyToManyMasterField().IsEmpty() || detail.GetManyToManyDetailField().IsEmpty() ||
                    detail.GetManyToManyTable().IsEmpty())
                    return fail(L"从表关联关系不能为空。");
                continue;
            }
            if (detail.GetMasterFields().IsEmpty() || detail.GetDetailFields().IsEmpty())
                return fail(L"从表关联关系不能为空。");
            CStringArray masterFields;
            CStringArray detailFields;
            SplitStringKeepEmpty(detail.GetMasterFields(), L",", masterFields);
            SplitStringKeepEmpty(detail.GetDetailFields(), L",", detailFields);
            if (masterFields.GetSize() != detailFields.GetSize())
                return fail(L"从表关联关系设置错误。");
        }
        return true;
    case DevicesForm::FormViewModel:
        if (main.GetViewSql().IsEmpty())
            return fail(L"视图模型SQL不能为空。");
        return true;
    default: // single table, tree, and kinds the designer does not know
        return true;
    }
}

CString BuildRelationText(const CTable& main, const CTableDetail& detail, bool manyToMany, int* unpaired)
{
    if (unpaired)
        *unpaired = 0;
    CString text;
    if (manyToMany) {
        const CString link = detail.GetManyToManyTable();
        text.Format(L"%s-%s.%s&%s.%s-%s", main.m_Meta.LabelToDisplay(detail.GetIndirectMasterField()).GetString(),
                    link.GetString(), detail.GetManyToManyMasterField().GetString(), link.GetString(),
                    detail.GetManyToManyDetailField().GetString(),
                    detail.m_Meta.LabelToDisplay(detail.GetIndirectDetailField()).GetString());
        return text;
    }
    CStringArray masterFields;
    CStringArray detailFields;
    if (!detail.GetMasterFields().IsEmpty())
        SplitStringKeepEmpty(detail.GetMasterFields(), L",", masterFields);
    if (!detail.GetDetailFields().IsEmpty())
        SplitStringKeepEmpty(detail.GetDetailFields(), L",", detailFields);
    // A relation read from a document may hold lists of different lengths:
    // only the pairs there are make the text; the rest is counted for the
    // caller, and the save check reports it.
    const int pairs = static_cast<int>(std::min(masterFields.GetSize(), detailFields.GetSize()));
    if (unpaired)
        *unpaired = static_cast<int>(std::max(masterFields.GetSize(), detailFields.GetSize())) - pairs;
    for (int i = 0; i < pairs; ++i) {
        if (i > 0)
            text += L",";
        // A stored field no field of the metadata has shows as stored, as
        // the relation's grid shows it.
        text += RowFieldText(main.m_Meta, masterFields[i]);
        text += L"-";
        text += RowFieldText(detail.m_Meta, detailFields[i]);
    }
    return text;
}
