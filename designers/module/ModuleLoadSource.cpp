// The data source of a module document into the form model: the source
// alternative decides the form kind; the source's settings, resolver, data
// right, filter and statistics go to the main table, its operators to the
// list and detail pages, and its child tables to the detail tables the
// metadata made.

#include <cwchar>
#include <string>

#include "ModuleH.h"
#include "designers/common/DataRightFlags.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/module/ModuleLoadParts.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/SourceOfItsKind.h"
#include "frame/TextFunctions.h"
#include "model/DevicesForm.h"

using namespace Module;
using namespace module_load;
using DevicesForm::CDevicesForm;
using DevicesForm::CPage;
using DevicesForm::CPageDetail;
using DevicesForm::CPageList;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;
using DevicesForm::CustomUrlSetting;
using DevicesForm::RowOperationRight;
using DevicesForm::StatField;

namespace {

// Selectors of the choices read here.
enum SourceKind {
    SourceSingleDb = 15,
    SourceMasterDetailDb = 20,
    SourceSingleDbDetailList = 21,
    SourceSingleDbStat = 24,
    SourceMasterMultiDetailDb = 25,
    SourceSingleDbTree = 26,
    SourceSingleDbStatDetailList = 29,
    SourceMasterDetailDbStat = 30,
    SourceMasterMultiDetailDbStat = 31,
    SourceSqlStat = 38,
};

enum ResolverKind {
    ResolverKnDataXml = 5,
    ResolverKnVolumeDataXml = 6,
    ResolverKnTreeDataXml = 9,
    ResolverKnVolumeTreeDataXml = 10,
    ResolverSqlTable = 12,
};

enum DataRightKind { RightOwner = 2, RightOwnerOrg = 3, RightManager = 7, RightUser = 8, RightOrg = 9 };

enum OperatorConfigKind {
    OperatorsStandard = 1,
    OperatorsSimpleList = 2,
    OperatorsSimpleDetail = 3,
    OperatorsEmpty = 4,
    OperatorsSimpleDetailList = 6,
    OperatorsSimpleWorkflowList = 7,
    OperatorsSimpleWorkflowDetail = 8,
    OperatorsKnSimpleDetailList = 10,
    OperatorsKnVolumeSimpleDetailList = 11,
    OperatorsOpenContent = 9, // an element of a kind this version does not know
};
enum OperateRightKind { RightSimpleList = 1, RightAll = 2, RightField = 3 };
enum OperatorKind {
    OperatorCustom = 1,
    OperatorInsert = 2,
    OperatorUpdate = 3,
    OperatorDelete = 4,
    OperatorKn = 11,
    OperatorKnReport = 12,
    OperatorKnVolume = 13,
    OperatorKnVolumeReport = 14,
};

// "true" and nothing else.
bool IsTrueText(const std::wstring* text)
{
    return text && *text == L"true";
}

// A decimal text as an integer; what does not start with a number gives 0.
int TextToInt(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

class CSourceLoader {
public:
    CSourceLoader(CModuleObject& object, CDevicesForm& form) : m_object(object), m_form(form) {}

    void ReadSource(const ov__SourceType& stored)
    {
        // A source stored under its base's name reads as its own kind.
        const ov__SourceType source = module_source::SourceOfItsKind(stored);
        const auto& choice = source.union_SourceType;
        switch (source.__union_SourceType) {
        case SourceSingleDb:
            m_form.m_nFormKind = DevicesForm::FormSingleTable;
            if (choice.SingleDbSource)
                ReadListSource(*choice.SingleDbSource, choice.SingleDbSource->Resolver);
            break;
        case SourceSingleDbStat:
            m_form.m_nFormKind = DevicesForm::FormSingleTable;
            if (const _ov__SingleDbStatSource* s = choice.SingleDbStatSource) {
                ReadListSource(*s, s->Resolver);
                ReadStat(s->Stat);
            }
            break;
        case SourceMasterDetailDb:
            m_form.m_nFormKind = DevicesForm::FormMasterDetail;
            if (const ov__MasterDetailDbSourceType* s = choice.MasterDetailDbSource) {
                ReadListSource(*s, s->MasterResolver);
                ReadChildTable(s->Detail, 0);
            }
            break;
        case SourceMasterDetailDbStat:
            m_form.m_nFormKind = DevicesForm::FormMasterDetail;
            if (const _ov__MasterDetailDbStatSource* s = choice.MasterDetailDbStatSource) {
                ReadListSource(*s, s->MasterResolver);
                ReadStat(s->Stat);
                ReadChildTable(s->Detail, 0);
            }
            break;
        case SourceMasterMultiDetailDb:
            m_form.m_nFormKind = DevicesForm::FormMasterDetail;
            if (const ov__MasterMultiDetailDbSourceType* s = choice.MasterMultiDetailDbSource) {
                ReadListSource(*s, s->Resolver);
                ReadChildTables(s->ChildTable);
            }
            break;
        case SourceMasterMultiDetailDbStat:
            m_form.m_nFormKind = DevicesForm::FormMasterDetail;
            if (const _ov__MasterMultiDetailDbStatSource* s = choice.MasterMultiDetailDbStatSource) {
                ReadListSource(*s, s->Resolver);
                ReadStat(s->Stat);
                ReadChildTables(s->ChildTable);
            }
            break;
        case SourceSingleDbDetailList:
            m_form.m_nFormKind = DevicesForm::FormMasterOnly;
            if (const ov__SingleDbDetailListSourceType* s = choice.SingleDbDetailListSource) {
                ReadListSource(*s, s->Resolver);
                CopyIf(s->FillDetailData, Main().m_bFillDetailData);
                ReadChildTables(s->ChildTable);
            }
            break;
        case SourceSingleDbStatDetailList:
            m_form.m_nFormKind = DevicesForm::FormMasterOnly;
            if (const _ov__SingleDbStatDetailListSource* s = choice.SingleDbStatDetailListSource) {
                ReadListSource(*s, s->Resolver);
                CopyIf(s->FillDetailData, Main().m_bFillDetailData);
                ReadStat(s->Stat);
                ReadChildTables(s->ChildTable);
            }
            break;
        case SourceSingleDbTree:
            m_form.m_nFormKind = DevicesForm::FormTree;
            if (const _ov__SingleDbTreeSource* s = choice.SingleDbTreeSource) {
                ReadContext(s->Context);
                CopyIf(s->SupportData, Main().m_bSupportData);
                CopyIf(s->UseMetaData, Main().m_bUseMetaData);
                ReadMainResolver(s->Resolver);
                ReadDetailOperators(s->DetailOperators);
            }
            break;
        case SourceSqlStat:
            m_form.m_nFormKind = DevicesForm::FormViewModel;
            if (const _ov__SourceType_SqlStatSource* s = choice.SqlStatSource) {
                ReadContext(s->Context);
                CopyTextIf(s->OrderBy, Main().m_strOrderBy);
                CopyIf(s->PageSize, Main().m_nPageSize);
                CopyIf(s->SortQuery, Main().m_bSortQuery);
                CopyIf(s->SupportData, Main().m_bSupportData);
                CopyIf(s->UseMetaData, Main().m_bUseMetaData);
                ReadMainResolver(s->Resolver);
                ReadDataRight(s->DataRight);
                ReadFilter(s->FilterSql, Main());
                ReadStat(s->Stat);
            }
            break;
        case 0: // an empty ov:Source: nothing chosen yet, as in a new document
            break;
        default:
            Unsupported();
            break;
        }
    }

private:
    CTable& Main() { return m_form.m_MainTable; }
    void Unsupported() { m_object.m_bUnsupportedNodes = true; }

    void ReadContext(const std::wstring* context)
    {
        if (context)
            m_form.SetConnectionName(StripNamePrefix(*context, m_form));
    }

    // The members every listed source of the designer has, with its main
    // resolver (named ov:Resolver or ov:MasterResolver).
    template <class Source> void ReadListSource(const Source& s, const ov__ResolverType* resolver)
    {
        CTable& main = Main();
        ReadContext(s.Context);
        if (s.DisablePage)
            main.SetDisablePage(CString(*s.DisablePage));
        if (s.OrderBy)
            main.SetOrderBy(CString(*s.OrderBy));
        CopyIf(s.PageSize, main.m_nPageSize);
        CopyIf(s.SortQuery, main.m_bSortQuery);
        CopyIf(s.SupportData, main.m_bSupportData);
        CopyIf(s.UseMetaData, main.m_bUseMetaData);
        ReadMainResolver(resolver);
        ReadDataRight(s.DataRight);
        ReadFilter(s.FilterSql, main);
        // A list stored without operators offers none, as a detail page
        // stored without them: the save keeps the set left out while the
        // user leaves the list's operations so.
        if (s.Operators)
            ReadListOperators(*s.Operators, main);
        else
            main.m_PcList->m_nOperatorsKind = OperatorsEmpty;
        ReadDetailOperators(s.DetailOperators);
    }

    template <class Resolver> static void ReadKnResolver(const Resolver& r, CTable& table)
    {
        table.m_bAutoTrackField = r.AutoTrackField;
        table.m_bAutoUpdateKey = r.AutoUpdateKey;
        if (r.TableName)
            table.SetResolverTableName(CString(*r.TableName));
        table.ReadResolverFileName(CString(r.FileName));
    }

    // A resolver's file names the table's metadata only where the metadata
    // named none: the fields shown are those of the metadata's document.
    void ReadMainResolver(const ov__ResolverType* resolver)
    {
        if (!resolver)
            return;
        const auto& choice = resolver->union_ResolverType;
        switch (resolver->__union_ResolverType) {
        case ResolverKnDataXml:
            if (choice.KnDataXmlResolver)
                ReadKnResolver(*choice.KnDataXmlResolver, Main());
            break;
        case ResolverKnTreeDataXml:
            if (choice.KnTreeDataXmlResolver)
                ReadKnResolver(*choice.KnTreeDataXmlResolver, Main());
            break;
        case ResolverKnVolumeDataXml:
            if (choice.KnVolumeDataXmlResolver)
                ReadKnResolver(*choice.KnVolumeDataXmlResolver, Main());
            break;
        case ResolverKnVolumeTreeDataXml:
            if (choice.KnVolumeTreeDataXmlResolver)
                ReadKnResolver(*choice.KnVolumeTreeDataXmlResolver, Main());
            break;
        case ResolverSqlTable:
            if (const _ov__SqlTableResolver* sql = choice.SqlTableResolver) {
                const ov__TableSchemeExType* scheme = sql->Scheme;
                if (scheme && scheme->__union_TableSchemeExType == kSchemeKnVolume &&
                    scheme->union_TableSchemeExType.KnVolumeLoomerDataXml) {
                    const _ov__KnVolumeLoomerDataXml& xml = *scheme->union_TableSchemeExType.KnVolumeLoomerDataXml;
                    if (xml.TableName)
                        Main().SetResolverTableName(CString(*xml.TableName));
                    Main().ReadResolverFileName(CString(xml.FileName));
                }
                // A scheme of another kind names nothing the designer reads;
                // the save keeps it as read.
                Main().m_strViewSql = CString(sql->Sql);
            }
            break;
        default:
            // No resolver, or one of another kind or of one this version does
            // not know: nothing to read; the save keeps it as read until the
            // user changes what the designer writes there.
            break;
        }
    }

    void ReadDetailResolver(const ov__ResolverType* resolver, CTableDetail& detail)
    {
        if (!resolver)
            return;
        const auto& choice = resolver->union_ResolverType;
        if (resolver->__union_ResolverType == ResolverKnDataXml && choice.KnDataXmlResolver)
            ReadKnResolver(*choice.KnDataXmlResolver, detail);
        else if (resolver->__union_ResolverType == ResolverKnVolumeDataXml && choice.KnVolumeDataXmlResolver)
            ReadKnResolver(*choice.KnVolumeDataXmlResolver, detail);
        // A resolver of another kind is kept as read by the save.
    }

    void ReadDataRight(const ov__DataRightType* right)
    {
        if (!right)
            return;
        CTable& main = Main();
        const int kind = right->__union_DataRightType;
        const auto& choice = right->union_DataRightType;
        main.m_nDataRightKind = kind;
        main.m_strDataRightNickName.Empty();
        main.m_bDataRightIsDirect = false;
        const ov__ov_USCOREtk_USCOREOwnerRightType* owner = nullptr;
        switch (kind) {
        case RightOwner:
            owner = choice.OwnerDataRight;
            break;
        case RightOwnerOrg:
            owner = choice.OwnerOrgDataRight;
            break;
        case RightUser:
            owner = choice.OrvexUserDataRight;
            break;
        case RightOrg:
            owner = choice.OrvexOrgDataRight;
            break;
        case RightManager:
            if (const _ov__OrvexManagerDataRight* manager = choice.OrvexManagerDataRight) {
                owner = manager;
                main.m_bDataRightIsDirect = ReadIsDirect(manager->IsDirect);
            }
            break;
        default:
            break;
        }
        if (owner)
            main.m_strDataRightNickName = CString(owner->NickName);
    }

    static void ReadFilter(const ov__JuelConfigItem* filter, CTable& table)
    {
        if (filter)
            table.m_FilterSql = ReadJuelConfigItem(filter);
    }

    void ReadStat(const _ov__Stat* stat)
    {
        if (!stat)
            return;
        CTable& main = Main();
        CopyIf(stat->CalcMode, main.m_nStatCalcMode);
        CopyIf(stat->UseSubTotal, main.m_bUseSubTotal);
        for (const _ov__Stat_StatField& field : stat->StatField) {
            StatField item;
            item.m_strNickName = CString(field.NickName);
            CopyIf(field.Method, item.m_nMethod);
            main.m_vecStatFields.push_back(item);
        }
    }

    // ---- Detail tables ---------------------------------------------------------

    template <class Child> void ReadChildTables(const std::vector<Child*>& children)
    {
        for (size_t i = 0; i < children.size(); ++i)
            ReadChildTable(children[i], i);
    }

    // A child table without a detail table of the metadata to go with it
    // has no place in the model and is left out.
    void ReadChildTable(const ov__ov_USCORE_USCOREtk_USCOREChildTableType* child, size_t index)
    {
        if (!child || index >= m_form.m_vecDetailTables.size())
            return;
        CTableDetail& detail = m_form.m_vecDetailTables[index];
        ReadDetailResolver(child->Resolver, detail);
        if (child->Relation)
            ReadRelation(*child->Relation, detail);
        if (child->Operators)
            ReadListOperators(*child->Operators, detail);
    }

    void ReadRelation(const _ov__Relation& relation, CTableDetail& detail)
    {
        ReadFilter(relation.FilterSql, detail);
        if (relation.OrderBy)
            detail.SetOrderBy(CString(*relation.OrderBy));
        if (const _ov__Relation_ManyToMany* link = relation.ManyToMany) {
            detail.m_bManyToMany = true;
            detail.m_strManyToManyTable = CString(link->TableName);
            detail.m_strManyToManyMasterField = CString(link->MasterField);
            detail.m_strManyToManyDetailField = CString(link->DetailField);
            detail.m_strIndirectMasterField = CString(relation.MasterFields);
            detail.m_strIndirectDetailField = CString(relation.DetailFields);
            detail.SetManyToManyText(BuildRelationText(Main(), detail, true));
        } else {
            detail.m_strMasterFields = CString(relation.MasterFields);
            detail.m_strDetailFields = CString(relation.DetailFields);
            // Lists of different lengths give the pairs there are; the save
            // check reports the rest.
            detail.m_strRelationText = BuildRelationText(Main(), detail, false);
        }
        CopyTextIf(relation.Name, detail.m_strRelationName);
        CopyIf(relation.Top, detail.m_nTop);
        detail.m_nRelationType = static_cast<int>(relation.Type);
    }

    // ---- Operators -------------------------------------------------------------

    template <class Operators> void ReadKnDetailList(const Operators& operators, CPageList& page)
    {
        ReadOperatorTokens(operators.Operators, page);
        page.m_strFormFile = CString(operators.FileName);
        page.m_strFormTitle = m_object.LookupObjectName(page.m_strFormFile);
        if (operators.DialogWidth != L"-1")
            page.m_NewOperator.m_strDialogWidth = CString(operators.DialogWidth);
        if (operators.DialogHeight != L"-1")
            page.m_NewOperator.m_strDialogHeight = CString(operators.DialogHeight);
    }

    // The list operators of a table (the main table or a detail table).
    void ReadListOperators(const ov__OperateRightConfig& config, CTable& table)
    {
        CPageList& page = *table.m_PcList;
        const auto& choice = config.union_OperateRightConfig;
        page.m_nOperatorsKind = config.__union_OperateRightConfig;
        switch (config.__union_OperateRightConfig) {
        case OperatorsStandard:
            if (choice.StandardOperators)
                ReadStandardListOperators(*choice.StandardOperators, page);
            break;
        case OperatorsSimpleList:
            page.m_nOperatorsKind = OperatorsStandard;
            if (const ov__ov_USCOREov_USCORESimpleListOperatorsType* simple = choice.SimpleListOperators) {
                ReadOperatorTokens(simple->Operators, page);
                CopyIf(simple->IsDialog, page.m_bIsDialog);
            }
            break;
        case OperatorsSimpleDetailList:
            // Shown as the operations its text names, like a simple list
            // set: the defaults would show operations it does not grant.
            page.m_nOperatorsKind = OperatorsStandard;
            if (choice.SimpleDetailListOperators)
                ReadOperatorTokens(choice.SimpleDetailListOperators->Operators, page);
            break;
        case OperatorsSimpleWorkflowList:
            if (const _ov__SimpleWorkflowListOperators* workflow = choice.SimpleWorkflowListOperators) {
                ReadOperatorTokens(workflow->Operators, page);
                CopyTextIf(workflow->WfPrefix, table.m_strWfPrefix);
            }
            break;
        case OperatorsKnSimpleDetailList:
            m_form.m_bNeedsSave = true;
            if (choice.KnSimpleDetailListOperators)
                ReadKnDetailList(*choice.KnSimpleDetailListOperators, page);
            break;
        case OperatorsKnVolumeSimpleDetailList:
            if (choice.KnVolumeSimpleDetailListOperators)
                ReadKnDetailList(*choice.KnVolumeSimpleDetailListOperators, page);
            break;
        default:
            // A set of a kind this version does not know, among others, is
            // kept as read by the save.
            break;
        }
    }

    // The row right of a list's standard set; ov:FieldOperateRight replaces
    // the list page's row operation rights.
    static void ReadRight(const ov__OperateRightType* right, CPageList& rightsPage)
    {
        if (!right)
            return;
        rightsPage.m_nRowRightKind = right->__union_OperateRightType;
        if (rightsPage.m_nRowRightKind != RightField || !right->union_OperateRightType.FieldOperateRight)
            return;
        const ov__FieldOperateRightType& field = *right->union_OperateRightType.FieldOperateRight;
        rightsPage.SetRowTitleField(CString(field.FieldName));
        std::vector<RowOperationRight> rights;
        for (const _ov__FieldOperateRightType_Item& item : field.Item) {
            RowOperationRight entry;
            entry.m_nReadIndex = static_cast<int>(rights.size());
            CopyIf(item.ContainsNull, entry.m_bContainsNull);
            entry.m_strValue = CString(item.Value);
            entry.m_strOperations = CString(item.__item);
            rights.push_back(entry);
        }
        rightsPage.SetRowOperationRights(std::move(rights));
    }

    void ReadStandardListOperators(const _ov__StandardOperators& operators, CPageList& page)
    {
        ReadRight(operators.Right, page);
        if (page.m_nRowRightKind == RightSimpleList)
            page.m_nRowRightKind = RightAll;
        page.m_vecCustomOperators.clear();
        page.m_nOtherOperators = 0;
        page.m_NewOperator.m_bEnabled = false;
        page.m_EditOperator.m_bEnabled = false;
        page.m_DeleteOperator.m_bEnabled = false;
        for (int i = 0; i < operators.__size_StandardOperators; ++i) {
            const __ov__union_StandardOperators& entry = operators.__union_StandardOperators[i];
            const auto& choice = entry.union_Operator;
            // The page shows the first operator of each standard kind; a
            // second one is kept as read, as the save keeps it.
            switch (entry.__union_Operator) {
            case OperatorInsert:
                if (page.m_NewOperator.m_bEnabled)
                    ++page.m_nOtherOperators;
                else if (choice.InsertOperator)
                    ReadDialogOperator(*choice.InsertOperator, page.m_NewOperator, &page);
                break;
            case OperatorUpdate:
                if (page.m_EditOperator.m_bEnabled)
                    ++page.m_nOtherOperators;
                else if (choice.UpdateOperator)
                    ReadDialogOperator(*choice.UpdateOperator, page.m_EditOperator, &page);
                break;
            case OperatorDelete:
                if (page.m_DeleteOperator.m_bEnabled) {
                    ++page.m_nOtherOperators;
                } else if (const _ov__DeleteOperator* remove = choice.DeleteOperator) {
                    page.m_DeleteOperator.m_bEnabled = true;
                    page.m_DeleteOperator.m_strCaption = GetShownLanguageText(remove->Caption);
                    if (remove->ConfirmData)
                        page.m_DeleteOperator.m_strConfirm = GetShownLanguageText(remove->ConfirmData);
                }
                break;
            default:
                if (!ReadCustomOperator(entry.__union_Operator, choice, i, page.m_vecCustomOperators))
                    ++page.m_nOtherOperators;
                break;
            }
        }
        page.SetOperatorList(CString());
    }

    void ReadDetailOperators(const ov__OperateRightConfig* config)
    {
        CPageDetail& page = *Main().m_PcDetail;
        // A detail page stored without operators has none: not even the
        // update operator a new form starts with.
        if (!config) {
            page.m_nOperatorsKind = OperatorsEmpty;
            page.m_EditOperator.m_bEnabled = false;
            return;
        }
        const auto& choice = config->union_OperateRightConfig;
        page.m_nOperatorsKind = config->__union_OperateRightConfig;
        switch (config->__union_OperateRightConfig) {
        case OperatorsStandard:
            if (const _ov__StandardOperators* operators = choice.StandardOperators) {
                // The detail page's right is its own: the list's row rights
                // stay those of the list's operators (the save keeps the
                // detail page's right as read).
                if (operators->Right)
                    page.m_nRowRightKind = operators->Right->__union_OperateRightType;
                page.m_EditOperator.m_bEnabled = false;
                page.m_vecCustomOperators.clear();
                page.m_nOtherOperators = 0;
                // The detail page shows its update operator and the custom
                // ones; insert, delete and the rest are kept as read.
                for (int i = 0; i < operators->__size_StandardOperators; ++i) {
                    const __ov__union_StandardOperators& entry = operators->__union_StandardOperators[i];
                    const auto& item = entry.union_Operator;
                    if (entry.__union_Operator == OperatorUpdate && item.UpdateOperator &&
                        !page.m_EditOperator.m_bEnabled)
                        ReadDialogOperator(*item.UpdateOperator, page.m_EditOperator, nullptr);
                    else if (entry.__union_Operator == OperatorInsert || entry.__union_Operator == OperatorDelete ||
                             !ReadCustomOperator(entry.__union_Operator, item, i, page.m_vecCustomOperators))
                        ++page.m_nOtherOperators;
                }
            }
            break;
        case OperatorsSimpleDetail:
            page.m_nOperatorsKind = OperatorsStandard;
            if (choice.SimpleDetailOperators)
                CopyIf(choice.SimpleDetailOperators->IsDialog, page.m_bIsDialog);
            break;
        case OperatorsSimpleWorkflowDetail:
            if (const _ov__SimpleWorkflowDetailOperators* workflow = choice.SimpleWorkflowDetailOperators) {
                CTable& main = Main();
                main.m_strWorkflowCaption = GetShownLanguageText(workflow->Caption);
                main.m_WorkflowName.Text = CString(workflow->WorkflowName);
                CopyTextIf(workflow->FilePropertyName, main.m_strFilePropertyName);
                CopyTextIf(workflow->WfPrefix, main.m_strWfPrefix);
            }
            break;
        default:
            break;
        }
    }

    // An insert or update operator; `page` (a list page) takes its dialog flag too.
    static void ReadDialogOperator(const ov__ov_USCOREov_USCOREDialogOperator& source, CustomUrlSetting& target,
                                   CPage* page)
    {
        // An operator stored without a caption has none: the model's default
        // caption would be written into the document at the next save.
        target.m_bEnabled = true;
        target.m_strCaption = GetShownLanguageText(source.Caption);
        if (source.IsDialog) {
            target.m_bIsDialog = *source.IsDialog;
            if (page)
                page->m_bIsDialog = *source.IsDialog;
        }
        target.m_strDialogHeight = CString(source.DialogHeight);
        target.m_strDialogWidth = CString(source.DialogWidth);
        CopyTextIf(source.IconClass, target.m_strIconClass);
    }

    // What every custom operator carries.
    template <class Operator> static void ReadCommonOperator(const Operator& source, CustomUrlSetting& target)
    {
        target.m_strCaption = GetShownLanguageText(source.Caption);
        CopyTextIf(source.DialogHeight, target.m_strDialogHeight);
        CopyTextIf(source.DialogWidth, target.m_strDialogWidth);
        CopyTextIf(source.IconClass, target.m_strIconClass);
        CopyTextIf(source.Id, target.m_strId);
        CopyIf(source.Position, target.m_nPosition);
        CopyIf(source.UseKey, target.m_bUseKey);
        CopyTextIf(source.Info, target.m_strInfo);
        target.m_DialogTitle = ReadJuelConfigItem(source.DialogTitle);
    }

    // A custom operator of the set read into the list, with its place in the
    // set; false for an entry the page does not show.
    template <class Choice>
    bool ReadCustomOperator(int kind, const Choice& choice, int index, DevicesForm::CustomUrlSettingList& list)
    {
        CustomUrlSetting item;
        item.m_nReadIndex = index;
        switch (kind) {
        case OperatorCustom:
            if (!choice.Operator)
                return false;
            ReadCommonOperator(*choice.Operator, item);
            item.m_nLinkKind = DevicesForm::LinkToCustomUrl;
            item.m_strConfirm = GetShownLanguageText(choice.Operator->ConfirmData);
            item.m_Content = ReadJuelConfigItem(choice.Operator->Content);
            break;
        case OperatorKnVolume:
            if (!choice.KnVolumeOperator)
                return false;
            ReadKnVolumeOperator(*choice.KnVolumeOperator, item);
            break;
        case OperatorKnVolumeReport:
            if (!choice.KnVolumeReportOperator)
                return false;
            ReadKnVolumeReportOperator(*choice.KnVolumeReportOperator, item);
            break;
        default:
            // Among them operators of a single document's own files, which the
            // designer has no record for: counted as the page's other
            // operators, which the save keeps as read.
            return false;
        }
        list.push_back(std::move(item));
        return true;
    }

    void ReadKnVolumeOperator(const _ov__KnVolumeOperator& source, CustomUrlSetting& item)
    {
        ReadCommonOperator(source, item);
        item.m_nLinkKind = DevicesForm::LinkToForm;
        const _ov__KnVolumeOperator_KnContent& content = source.KnContent;
        item.m_strFormFile = CString(content.FileName);
        item.m_strFormTitle = m_object.LookupObjectName(item.m_strFormFile);
        item.m_strStyle = CString(content.Style);
        for (int i = 0; i < content.__size_KnContent_sequence; ++i) {
            const ov__KnParameterType* parameter = content.__KnContent_sequence[i].Parameter;
            if (parameter)
                item.m_vecFormParams.emplace_back(CString(parameter->Name), true, true, CString(parameter->__item));
        }
    }

    void ReadKnVolumeReportOperator(const _ov__KnVolumeReportOperator& source, CustomUrlSetting& item)
    {
        ReadCommonOperator(source, item);
        item.m_nLinkKind = DevicesForm::LinkToReport;
        const _ov__KnVolumeReportOperator_ReportContent& content = source.ReportContent;
        item.m_strReportFile = CString(content.FileName);
        item.m_strReportTitle = m_object.LookupObjectName(item.m_strReportFile);
        CopyIf(content.DirectMakeReport, item.m_bDirectMakeReport);
        CopyIf(content.ShowParamPanel, item.m_bShowParamPanel);
        CopyIf(content.ShowToolbar, item.m_bShowToolbar);
        const _ov__KnVolumeReportOperator_ReportContent_WriteMode& mode = content.WriteMode;
        if (mode.ReportMode)
            item.m_nReportMode = TextToInt(*mode.ReportMode);
        if (mode.SubmitType)
            item.m_nSubmitType = TextToInt(*mode.SubmitType);
        if (mode.SubmitVerify)
            item.m_bSubmitVerify = IsTrueText(mode.SubmitVerify);
        if (mode.AutoRefresh)
            item.m_bAutoRefresh = IsTrueText(mode.AutoRefresh);
        if (mode.ReportMode || mode.SubmitType || mode.SubmitVerify || mode.AutoRefresh)
            item.m_nWriteMode = 1;
        if (!content.Parameters)
            return;
        const auto& parameters = *content.Parameters;
        for (int i = 0; i < parameters.__size_Parameters_sequence; ++i) {
            const auto* parameter = parameters.__Parameters_sequence[i].Parameter;
            if (!parameter)
                continue;
            // A report parameter's first flag is its display flag, the second
            // its enable flag, as the save path writes them.
            item.m_vecReportParams.emplace_back(CString(parameter->Name), IsTrueText(parameter->Display),
                                                IsTrueText(parameter->Enable), CString(parameter->__item));
        }
    }

    CModuleObject& m_object;
    CDevicesForm& m_form;
};

} // namespace

namespace module_load {

// The Operators text of a simple operator set: New, Edit and Delete
// switched on by their keywords, in order.
void ReadOperatorTokens(const std::wstring* text, CPageList& page)
{
    if (!text)
        return;
    CustomUrlSetting* const all[] = {&page.m_NewOperator, &page.m_EditOperator, &page.m_DeleteOperator};
    for (CustomUrlSetting* item : all)
        item->m_bEnabled = false;
    CStringArray pieces;
    SplitStringKeepEmpty(CString(*text), L" ", pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        const CString& piece = pieces[i];
        if (piece == L"All" || piece == L"None") {
            for (CustomUrlSetting* item : all)
                item->m_bEnabled = piece == L"All";
        } else if (piece == L"Insert") {
            page.m_NewOperator.m_bEnabled = true;
        } else if (piece == L"Update") {
            page.m_EditOperator.m_bEnabled = true;
        } else if (piece == L"Delete") {
            page.m_DeleteOperator.m_bEnabled = true;
        }
    }
}

void ReadSource(CModuleObject& object, CDevicesForm& form, const ov__SourceType& source)
{
    CSourceLoader(object, form).ReadSource(source);
}

} // namespace module_load
