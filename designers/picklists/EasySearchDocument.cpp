#include "designers/picklists/EasySearchDocument.h"

#include <cstdio>

#include "OVEasySearchH.h"
#include "designers/common/SoapText.h"
#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/PickListRoot.h"
#include "schema/SoapContext.h"

using namespace OVEasySearch;

namespace {

constexpr int kKnSelector = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnEasySearch;
constexpr int kListSelector = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeEasySearch;
constexpr int kKnTreeSelector = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnTreeEasySearch;
constexpr int kTreeSelector = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeTreeEasySearch;
constexpr int kSimpleTreeSelector = SOAP_UNION_OVEasySearch__ov__union_Orvex_PoorTreeEasySearch;
constexpr int kVolumeSchemeCode = SOAP_UNION_OVEasySearch__ov__union_TableSchemeExType_KnVolumeLoomerDataXml;
constexpr int kEmptyRightCode = 5;
constexpr unsigned kDefaultTopCount = 15;

struct EasySearchRights {
    using Right = ov__DataRightType;
    using Owner = ov__ov_USCOREtk_USCOREOwnerRightType;
    using Manager = _ov__OrvexManagerDataRight;
    static Right* NewRight(soap* s) { return soap_new_ov__DataRightType(s); }
    static Owner* NewOwner(soap* s) { return soap_new_ov__ov_USCOREtk_USCOREOwnerRightType(s); }
    static Manager* NewManager(soap* s) { return soap_new__ov__OrvexManagerDataRight(s); }
    static bool* NewBool(soap* s) { return soap_new_bool(s); }
};

CString Text(const std::wstring* text)
{
    return text ? CString(*text) : CString();
}

CString Text(const wchar_t* text)
{
    return text ? CString(text) : CString();
}

std::wstring* NewString(struct soap* ctx, const CString& text)
{
    return NewSoapWString(ctx, soap_new_std__wstring, text);
}

void SetString(struct soap* ctx, std::wstring*& member, const std::wstring& text)
{
    if (!member)
        member = soap_new_std__wstring(ctx);
    if (member)
        *member = text;
}

unsigned* NewCount(struct soap* ctx, unsigned value)
{
    unsigned* count = soap_new_unsignedInt(ctx);
    if (count)
        *count = value;
    return count;
}

bool* NewFlag(struct soap* ctx, bool value)
{
    bool* flag = soap_new_bool(ctx);
    if (flag)
        *flag = value;
    return flag;
}

// The first child becomes a new empty list form.
ov__KnVolumeEasySearchType* NewListForm(struct soap* ctx, _ov__Orvex* root)
{
    if (!FirstEasySearch(root)) {
        __ov__union_Orvex* entries = soap_new___ov__union_Orvex(ctx, 1);
        if (!entries)
            return nullptr;
        root->__union_Orvex = entries;
        root->__size_Orvex = 1;
    }
    ov__KnVolumeEasySearchType* list = soap_new_ov__KnVolumeEasySearchType(ctx);
    __ov__union_Orvex& entry = *FirstEasySearch(root);
    entry.__union_Orvex = kListSelector;
    entry.union_Orvex.KnVolumeEasySearch = list;
    return list;
}

// What every kind shares: the connection, the short-code field, the count
// and the data right, as conversions C and D carry them.
void TakeShared(struct soap* ctx, const ov__BaseSchemaEasySearchType& from, ov__KnVolumeEasySearchType& list)
{
    if (from.Context && !from.Context->empty())
        list.Context = NewString(ctx, CString(*from.Context));
    if (from.PyField && !from.PyField->empty())
        list.PyField = NewString(ctx, CString(*from.PyField));
    list.TopCount = NewCount(ctx, from.TopCount ? *from.TopCount : kDefaultTopCount);
    list.DataRight = from.DataRight;
}

// Conversions A and B: the older kinds on a metadata document.
void TakeOlder(struct soap* ctx, const ov__KnEasySearchType& old, ov__KnVolumeEasySearchType& list)
{
    TakeShared(ctx, old, list);
    list.FileName = old.FileName;
    if (old.OrderBy)
        list.OrderBy = soap_wstrdup(ctx, old.OrderBy);
    ov__JuelConfigItem* filter = soap_new_ov__JuelConfigItem(ctx);
    if (filter) {
        filter->soap_default(ctx);
        if (old.FilterSql)
            filter->__item = old.FilterSql->__item;
    }
    list.FilterSql = filter;
}

} // namespace

_ov__Orvex* NewEasySearchRoot(struct soap* ctx)
{
    return VersionedRoot(soap_new__ov__Orvex(ctx));
}

__ov__union_Orvex* FirstEasySearch(_ov__Orvex* root)
{
    return FirstRootEntry(root);
}

ov__KnVolumeEasySearchType* EasySearchListForm(_ov__Orvex* root)
{
    __ov__union_Orvex* entry = FirstEasySearch(root);
    if (!entry || entry->__union_Orvex != kListSelector)
        return nullptr;
    return entry->union_Orvex.KnVolumeEasySearch;
}

bool IsDesignableEasySearch(_ov__Orvex* root)
{
    if (!root)
        return false;
    const __ov__union_Orvex* entry = FirstEasySearch(root);
    if (!entry)
        return true;
    switch (entry->__union_Orvex) {
    case kKnSelector:
    case kListSelector:
    case kKnTreeSelector:
    case kTreeSelector:
    case kSimpleTreeSelector:
        // Every alternative is one pointer.
        return entry->union_Orvex.KnEasySearch != nullptr;
    default:
        return false;
    }
}

EasySearchKept ReadKeptValues(_ov__Orvex* root)
{
    EasySearchKept kept;
    const __ov__union_Orvex* entry = FirstEasySearch(root);
    if (!entry)
        return kept;
    const ov__BaseSchemaEasySearchType* search = nullptr;
    switch (entry->__union_Orvex) {
    case kListSelector:
        search = entry->union_Orvex.KnVolumeEasySearch;
        break;
    case kTreeSelector:
        search = entry->union_Orvex.KnVolumeTreeEasySearch;
        break;
    case kSimpleTreeSelector:
        if (const _ov__PoorTreeEasySearch* tree = entry->union_Orvex.PoorTreeEasySearch) {
            search = tree;
            const _ov__PoorDbTree* poor = tree->PoorDbTree;
            if (poor && poor->TableScheme && poor->TableScheme->__union_TableSchemeExType == kVolumeSchemeCode &&
                poor->TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml) {
                const _ov__KnVolumeLoomerDataXml& scheme =
                    *poor->TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml;
                kept.schemeFileName = CString(scheme.FileName);
                kept.schemeTableName = Text(scheme.TableName);
            }
        }
        break;
    default:
        break;
    }
    if (!search)
        return kept;
    kept.present = true;
    kept.description = Text(search->Description);
    kept.nameExpression = Text(search->NameExpression);
    kept.displayNameExpression = Text(search->DisplayNameExpression);
    kept.idField = Text(search->IdField);
    kept.nameField = Text(search->NameField);
    kept.searchMethod = Text(search->SearchMethod);
    if (search->FilterSql)
        kept.emptyMarco = Text(search->FilterSql->EmptyMarco);
    kept.dependency = search->CacheDependency;
    if (search->DataRight && search->DataRight->__union_DataRightType == kEmptyRightCode)
        kept.emptyRight = search->DataRight->union_DataRightType.EmptyDataRight;
    return kept;
}

bool ConvertToListForm(struct soap* ctx, _ov__Orvex* root, EasySearchPageValues& page)
{
    __ov__union_Orvex* entry = FirstEasySearch(root);
    if (!entry) {
        NewListForm(ctx, root);
        return false;
    }
    switch (entry->__union_Orvex) {
    case kKnSelector: {
        const ov__KnEasySearchType* old = entry->union_Orvex.KnEasySearch;
        ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
        if (old && list)
            TakeOlder(ctx, *old, *list);
        return true;
    }
    case kKnTreeSelector: {
        const _ov__KnTreeEasySearch* old = entry->union_Orvex.KnTreeEasySearch;
        ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
        if (old && list) {
            TakeOlder(ctx, *old, *list);
            page.mode = EasySearchStandardTree;
            page.leafOnly = old->OnlyLeafSelected && *old->OnlyLeafSelected;
        }
        return true;
    }
    case kTreeSelector: {
        const _ov__KnVolumeTreeEasySearch* old = entry->union_Orvex.KnVolumeTreeEasySearch;
        ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
        if (old && list) {
            TakeShared(ctx, *old, *list);
            list->FileName = old->FileName;
            list->KnVolumeName = old->KnVolumeName;
            list->RegName = old->RegName;
            page.mode = EasySearchStandardTree;
            if (old->OnlyLeafSelected)
                page.leafOnly = *old->OnlyLeafSelected;
        }
        return false;
    }
    case kSimpleTreeSelector: {
        const _ov__PoorTreeEasySearch* old = entry->union_Orvex.PoorTreeEasySearch;
        ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
        if (!old || !list)
            return false;
        TakeShared(ctx, *old, *list);
        list->RegName = old->RegName;
        page.mode = EasySearchSimpleTree;
        if (old->OnlyLeafSelected)
            page.leafOnly = *old->OnlyLeafSelected;
        const _ov__PoorDbTree* tree = old->PoorDbTree;
        if (tree && tree->TableScheme && tree->TableScheme->__union_TableSchemeExType == kVolumeSchemeCode &&
            tree->TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml) {
            list->FileName = tree->TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml->FileName;
            list->KnVolumeName = tree->TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml->KnVolumeName;
        }
        if (tree && tree->PoorDbTreeDefine) {
            const ov__PoorDbTreeType& define = *tree->PoorDbTreeDefine;
            page.treeTexts = {CString(define.IdField), CString(define.ParentIdField), CString(define.NameField),
                              Text(define.LeafField),  Text(define.LeafValue),        Text(define.RootId)};
        }
        return false;
    }
    case kListSelector:
        return false;
    default:
        NewListForm(ctx, root);
        return false;
    }
}

DataRightValues ReadListDataRight(const ov__KnVolumeEasySearchType& list)
{
    return ReadDataRight<EasySearchRights>(list.DataRight);
}

void WritePageValues(struct soap* ctx, ov__KnVolumeEasySearchType& list, const EasySearchPageValues& page,
                     const CString& volumeName)
{
    list.Context = nullptr;
    if (!volumeName.IsEmpty() && !page.connection.IsEmpty())
        list.Context = NewString(ctx, CString(ContextOfConnection(page.connection, volumeName)));
    list.PyField = NewString(ctx, page.pyField);
    list.FilterSql = nullptr;
    if (!page.filter.IsEmpty() || page.needParse || !page.sqlInject) {
        ov__JuelConfigItem* filter = soap_new_ov__JuelConfigItem(ctx);
        if (filter) {
            filter->soap_default(ctx);
            filter->__item = page.filter.str();
            filter->NeedParse = page.needParse;
            filter->SQLInject = page.sqlInject;
        }
        list.FilterSql = filter;
    }
    list.OrderBy = NewSoapWideText(ctx, page.sort);
    if (!list.TopCount)
        list.TopCount = NewCount(ctx, kDefaultTopCount);
    if (list.TopCount)
        *list.TopCount = static_cast<unsigned>(page.topCount > 0 ? page.topCount : kDefaultTopCount);
    WriteDataRight<EasySearchRights>(ctx, list.DataRight, page.right);
}

namespace {

template <class Search>
void ApplyNames(struct soap* ctx, Search& search, const CString& volumeName, const CString& name)
{
    if (!name.IsEmpty())
        search.RegName = RegisteredName(volumeName, name, L"___qves_");
    SetString(ctx, search.CreateDate, TodayText());
    SetString(ctx, search.Author, kDesignerAuthor);
}

void SetKeptText(struct soap* ctx, std::wstring*& member, const CString& kept)
{
    member = kept.IsEmpty() ? nullptr : NewString(ctx, kept);
}

// The kept values, for every kind written. A kept
// "ov:EmptyDataRight" stands only where the user set no data right.
void ApplyKept(struct soap* ctx, ov__BaseSchemaEasySearchType& search, const EasySearchKept& kept,
               const EasySearchPageValues& page)
{
    if (!kept.present)
        return;
    if (!kept.description.IsEmpty())
        search.Description = NewSoapWideText(ctx, kept.description);
    if (!kept.nameExpression.IsEmpty())
        search.NameExpression = NewSoapWideText(ctx, kept.nameExpression);
    if (!kept.displayNameExpression.IsEmpty())
        search.DisplayNameExpression = NewSoapWideText(ctx, kept.displayNameExpression);
    SetKeptText(ctx, search.IdField, kept.idField);
    SetKeptText(ctx, search.NameField, kept.nameField);
    SetKeptText(ctx, search.SearchMethod, kept.searchMethod);
    if (!kept.emptyMarco.IsEmpty()) {
        if (!search.FilterSql) {
            search.FilterSql = soap_new_ov__JuelConfigItem(ctx);
            if (search.FilterSql)
                search.FilterSql->soap_default(ctx);
        }
        if (search.FilterSql)
            search.FilterSql->EmptyMarco = NewString(ctx, kept.emptyMarco);
    }
    if (kept.dependency)
        search.CacheDependency = kept.dependency;
    if (kept.emptyRight && page.right.index <= 0) {
        ov__DataRightType* right = soap_new_ov__DataRightType(ctx);
        if (right) {
            right->__union_DataRightType = kEmptyRightCode;
            right->union_DataRightType.EmptyDataRight = kept.emptyRight;
        }
        search.DataRight = right;
    }
}

} // namespace

bool BuildStoredKind(struct soap* ctx, _ov__Orvex* root, const EasySearchPageValues& page, const EasySearchKept& kept,
                     const CString& volumeName, const CString& name)
{
    ov__KnVolumeEasySearchType* list = EasySearchListForm(root);
    if (!list)
        return false;
    __ov__union_Orvex& entry = *FirstEasySearch(root);
    if (page.mode == EasySearchList) {
        if (!volumeName.IsEmpty())
            list->KnVolumeName = volumeName.str();
        ApplyNames(ctx, *list, volumeName, name);
        ApplyKept(ctx, *list, kept, page);
        return true;
    }
    if (page.mode == EasySearchStandardTree) {
        _ov__KnVolumeTreeEasySearch* tree = soap_new__ov__KnVolumeTreeEasySearch(ctx);
        if (!tree)
            return false;
        tree->Context = list->Context;
        tree->FileName = list->FileName;
        tree->KnVolumeName = volumeName.IsEmpty() ? list->KnVolumeName : volumeName.str();
        tree->RegName = list->RegName;
        tree->OnlyLeafSelected = NewFlag(ctx, page.leafOnly);
        tree->PyField = list->PyField;
        tree->TopCount = NewCount(ctx, list->TopCount ? *list->TopCount : kDefaultTopCount);
        tree->DataRight = list->DataRight;
        ApplyNames(ctx, *tree, volumeName, name);
        ApplyKept(ctx, *tree, kept, page);
        entry.__union_Orvex = kTreeSelector;
        entry.union_Orvex.KnVolumeTreeEasySearch = tree;
        return true;
    }
    _ov__PoorTreeEasySearch* tree = soap_new__ov__PoorTreeEasySearch(ctx);
    _ov__PoorDbTree* poor = soap_new__ov__PoorDbTree(ctx);
    ov__TableSchemeExType* scheme = soap_new_ov__TableSchemeExType(ctx);
    _ov__KnVolumeLoomerDataXml* source = soap_new__ov__KnVolumeLoomerDataXml(ctx);
    ov__PoorDbTreeType* define = soap_new_ov__PoorDbTreeType(ctx);
    if (!tree || !poor || !scheme || !source || !define)
        return false;
    tree->Context = list->Context;
    tree->RegName = list->RegName;
    source->FileName = list->FileName;
    source->KnVolumeName = volumeName.IsEmpty() ? list->KnVolumeName : volumeName.str();
    scheme->__union_TableSchemeExType = kVolumeSchemeCode;
    scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = source;
    define->IdField = page.TreeText(TreeCode).str();
    define->ParentIdField = page.TreeText(TreeParent).str();
    define->NameField = page.TreeText(TreeDisplay).str();
    define->LeafField = NewString(ctx, page.TreeText(TreeLeafField));
    define->LeafValue = NewSoapWideText(ctx, page.TreeText(TreeLeafValue));
    define->RootId = NewSoapWideText(ctx, page.TreeText(TreeRootId));
    poor->TableScheme = scheme;
    poor->PoorDbTreeDefine = define;
    tree->PoorDbTree = poor;
    tree->OnlyLeafSelected = NewFlag(ctx, page.leafOnly);
    tree->PyField = list->PyField;
    tree->TopCount = NewCount(ctx, list->TopCount ? *list->TopCount : kDefaultTopCount);
    tree->DataRight = list->DataRight;
    if (!kept.schemeTableName.IsEmpty() && kept.schemeFileName.Compare(CString(source->FileName)) == 0)
        source->TableName = NewString(ctx, kept.schemeTableName);
    ApplyNames(ctx, *tree, volumeName, name);
    ApplyKept(ctx, *tree, kept, page);
    entry.__union_Orvex = kSimpleTreeSelector;
    entry.union_Orvex.PoorTreeEasySearch = tree;
    return true;
}

void RestoreListForm(_ov__Orvex* root, ov__KnVolumeEasySearchType* list)
{
    __ov__union_Orvex* entry = FirstEasySearch(root);
    if (!entry || !list)
        return;
    entry->__union_Orvex = kListSelector;
    entry->union_Orvex.KnVolumeEasySearch = list;
}

int ReadEasySearchText(struct soap* ctx, _ov__Orvex* root, const std::string& text)
{
    return loomer::schema::ReadFromString(ctx, text, [root](struct soap* s) { return soap_read__ov__Orvex(s, root); });
}

bool WriteEasySearchText(struct soap* ctx, _ov__Orvex* root, std::string& text)
{
    const int rc =
        loomer::schema::WriteToString(ctx, text, [root](struct soap* s) { return soap_write__ov__Orvex(s, root); });
    if (rc == SOAP_OK)
        return true;
    std::fputs("Error writing xml.\n", stderr);
    loomer::schema::PrintFault(ctx);
    return false;
}
