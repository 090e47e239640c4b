#include "designers/module/ModuleObject.h"

#include <algorithm>

#include "OVDataXmlH.h"
#include "designers/common/ExpressionItems.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/TextFunctions.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using DevicesForm::CDevicesForm;
using DevicesForm::CFieldItem;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;

CModuleObject::CModuleObject() : m_ctx(loomer::schema::NewContext()) {}

CModuleObject::~CModuleObject()
{
    loomer::schema::DeleteContext(m_ctx);
}

bool CModuleObject::Load()
{
    // Until the module binding reads the text, the document is kept as it
    // came and the model keeps its defaults.
    return true;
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
    if (!m_pfnFetchMetadata)
        return;
    std::string text;
    CString error;
    if (!DevicesForm::HostProcAs<FetchMetadataXmlProc>(m_pfnFetchMetadata)(m_pHostContext, name, text, error))
        return;
    ReadTableMetaData(text, table);
}

bool ReadTableMetaData(const std::string& text, CTable& table)
{
    using namespace OVDataXml;
    loomer::schema::SoapContext ctx;
    _ov__Orvex* root = soap_new__ov__Orvex(ctx);
    if (!root || text.empty())
        return false;
    root->version = L"1.0";
    const int rc =
        loomer::schema::ReadFromString(ctx, text, [root](struct soap* s) { return soap_read__ov__Orvex(s, root); });
    const _ov__Table* source = rc == SOAP_OK ? root->Table : nullptr;
    if (!source || source->Field.empty())
        return false;

    DevicesForm::CTableMeta& meta = table.m_Meta;
    table.m_strDbTableName = CString(source->TableName);
    meta.m_vecFields.clear();
    meta.m_DisplayNames.RemoveAll();
    meta.m_NickNames.RemoveAll();
    for (const _ov__Field* element : source->Field) {
        if (!element)
            continue;
        const CString nickName(element->NickName);
        // A field without a plain display name shows its nick name, in the
        // field and in the arrays alike, so that index i names field i
        // everywhere.
        CString displayName = GetMultiLanguageText(element->DisplayName);
        if (displayName.IsEmpty())
            displayName = nickName;
        CFieldItem field(CString(element->FieldName), nickName, displayName);
        if (element->Control)
            field.Order = static_cast<int>(element->Control->Order);
        field.DataType = static_cast<int>(element->DataType);
        const int lookup = element->__union_Field;
        field.SourceKind = lookup == DevicesForm::LookupCodeTable || lookup == DevicesForm::LookupEasySearch
                               ? lookup
                               : DevicesForm::LookupNone;
        meta.m_vecFields.push_back(std::move(field));
        meta.m_DisplayNames.Add(displayName);
        meta.m_NickNames.Add(nickName);
    }
    return true;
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
        if (main.m_MobileList.m_strRowLayout.IsEmpty())
            return fail(L"移动列表页面明细行布局不能为空。");
        if (main.m_MobileInsert.m_strSaveCaption.IsEmpty())
            return fail(L"移动新增页面保存按钮名称不能为空。");
        if (main.m_MobileUpdate.m_strSaveCaption.IsEmpty())
            return fail(L"移动修改页面保存按钮名称不能为空。");
        auto collapseUnset = [](const DevicesForm::CPage& page) {
            return page.m_bCollapseLast && page.m_nCollapsePosition < 1;
        };
        if (collapseUnset(main.m_MobileInsert))
            return fail(L"移动新增页面折叠位置不能为空。");
        if (collapseUnset(main.m_MobileUpdate))
            return fail(L"移动修改页面折叠位置不能为空。");
        if (collapseUnset(main.m_MobileDetail))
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
        text += main.m_Meta.LabelToDisplay(masterFields[i]);
        text += L"-";
        text += detail.m_Meta.LabelToDisplay(detailFields[i]);
    }
    return text;
}
