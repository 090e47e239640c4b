#include "designers/picklists/EasySearchDocument.h"

#include <cstdio>

#include "OVEasySearchH.h"
#include "designers/common/OwnerReferences.h"
#include "designers/common/SoapText.h"
#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/PickListFilter.h"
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

// The simple tree's scheme when it is a metadata document of an owner.
_ov__KnVolumeLoomerDataXml* VolumeScheme(const _ov__PoorDbTree* tree)
{
    if (!tree || !tree->TableScheme || tree->TableScheme->__union_TableSchemeExType != kVolumeSchemeCode)
        return nullptr;
    return tree->TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml;
}

// The metadata document the simple tree's scheme names, in whichever of
// the three kinds of metadata scheme it is written; null for another.
const std::wstring* SchemeFileName(const _ov__PoorDbTree* tree)
{
    if (!tree || !tree->TableScheme)
        return nullptr;
    const auto& scheme = tree->TableScheme->union_TableSchemeExType;
    switch (tree->TableScheme->__union_TableSchemeExType) {
    case SOAP_UNION_OVEasySearch__ov__union_TableSchemeExType_LoomerDataXml:
        return scheme.LoomerDataXml ? &scheme.LoomerDataXml->FileName : nullptr;
    case SOAP_UNION_OVEasySearch__ov__union_TableSchemeExType_KnLoomerDataXml:
        return scheme.KnLoomerDataXml ? &scheme.KnLoomerDataXml->FileName : nullptr;
    case kVolumeSchemeCode:
        return scheme.KnVolumeLoomerDataXml ? &scheme.KnVolumeLoomerDataXml->FileName : nullptr;
    default:
        return nullptr;
    }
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

// Every member of the list kind's part, from a list or standard tree to
// another.
void TakeListPart(struct soap* ctx, const ov__KnVolumeEasySearchType& from, ov__KnVolumeEasySearchType& to)
{
    to = from;
    to.soap = ctx;
}

// Every member of the part all kinds share.
void TakeBase(struct soap* ctx, const ov__BaseSchemaEasySearchType& from, ov__BaseSchemaEasySearchType& to)
{
    to = from;
    to.soap = ctx;
}

// A tree holds no sort and no filter condition of its own (its 高级设置
// hides both): what the list part took of them stays out of it, and a
// tree read keeps what it stored.
template <class Take, class Tree>
void TakeIntoTree(struct soap* ctx, const ov__KnVolumeEasySearchType& list, Tree& tree, Take take)
{
    wchar_t* const orderBy = tree.OrderBy;
    ov__JuelConfigItem* const filter = tree.FilterSql;
    take(ctx, list, tree);
    tree.OrderBy = orderBy;
    tree.FilterSql = filter;
}

// The older kinds on a metadata document: everything they share with the
// list goes over as it was; a count they did not carry is 15.
void TakeOlder(struct soap* ctx, const ov__KnEasySearchType& old, ov__KnVolumeEasySearchType& list)
{
    TakeBase(ctx, old, list);
    list.FileName = old.FileName;
    if (!list.TopCount)
        list.TopCount = NewCount(ctx, kDefaultTopCount);
}

// An older kind, list or tree, as the working list form; a tree's mode and
// leaf flag go into the page.
void TakeOlderKind(struct soap* ctx, _ov__Orvex* root, const ov__KnEasySearchType* old,
                   const _ov__KnTreeEasySearch* tree, EasySearchPageValues& page)
{
    ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
    if (!old || !list)
        return;
    TakeOlder(ctx, *old, *list);
    if (!tree)
        return;
    page.mode = EasySearchStandardTree;
    page.leafOnly = tree->OnlyLeafSelected && *tree->OnlyLeafSelected;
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

bool ConvertToListForm(struct soap* ctx, _ov__Orvex* root, EasySearchPageValues& page, EasySearchStored& stored)
{
    stored = EasySearchStored();
    __ov__union_Orvex* entry = FirstEasySearch(root);
    if (!entry) {
        NewListForm(ctx, root);
        return false;
    }
    switch (entry->__union_Orvex) {
    case kKnSelector: {
        // Stored where the older list is declared, an older tree (named by
        // its xsi:type) is still a tree.
        const ov__KnEasySearchType* old = entry->union_Orvex.KnEasySearch;
        TakeOlderKind(ctx, root, old, dynamic_cast<const _ov__KnTreeEasySearch*>(old), page);
        return true;
    }
    case kKnTreeSelector: {
        const _ov__KnTreeEasySearch* old = entry->union_Orvex.KnTreeEasySearch;
        TakeOlderKind(ctx, root, old, old, page);
        return true;
    }
    case kTreeSelector: {
        _ov__KnVolumeTreeEasySearch* old = entry->union_Orvex.KnVolumeTreeEasySearch;
        ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
        if (old && list) {
            TakeListPart(ctx, *old, *list);
            stored.tree = old;
            page.mode = EasySearchStandardTree;
            if (old->OnlyLeafSelected)
                page.leafOnly = *old->OnlyLeafSelected;
        }
        return false;
    }
    case kSimpleTreeSelector: {
        _ov__PoorTreeEasySearch* old = entry->union_Orvex.PoorTreeEasySearch;
        ov__KnVolumeEasySearchType* list = NewListForm(ctx, root);
        if (!old || !list)
            return false;
        TakeBase(ctx, *old, *list);
        stored.simpleTree = old;
        page.mode = EasySearchSimpleTree;
        if (old->OnlyLeafSelected)
            page.leafOnly = *old->OnlyLeafSelected;
        const _ov__PoorDbTree* tree = old->PoorDbTree;
        if (const std::wstring* fileName = SchemeFileName(tree))
            list->FileName = *fileName;
        if (const _ov__KnVolumeLoomerDataXml* scheme = VolumeScheme(tree))
            list->KnVolumeName = scheme->KnVolumeName;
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

namespace {

bool SameText(const std::wstring* stored, const CString& value)
{
    return Text(stored).Compare(value) == 0;
}

bool SameText(const wchar_t* stored, const CString& value)
{
    return Text(stored).Compare(value) == 0;
}

bool SameRight(const DataRightValues& read, const DataRightValues& page)
{
    constexpr int kSubordinateUsers = 3; // the one kind with the direct-subordinates flag
    // Only the kinds with a field hold one: the field the dialog still
    // shows after the user went back to no right, or to a kind it does not
    // offer, is none of the right's.
    return read.index == page.index && (read.index <= 0 || read.field.Compare(page.field) == 0) &&
           (read.index != kSubordinateUsers || read.direct == page.direct);
}

} // namespace

DataRightValues ReadListDataRight(const ov__KnVolumeEasySearchType& list)
{
    return ReadDataRight<EasySearchRights>(list.DataRight);
}

void WritePageValues(struct soap* ctx, ov__KnVolumeEasySearchType& list, const EasySearchPageValues& page,
                     const CString& volumeName, const std::optional<StoredSort>& sortAsRead)
{
    const std::wstring context = ContextOfConnection(page.connection, volumeName);
    if (!SameText(list.Context, CString(context)))
        list.Context = NewString(ctx, CString(context));
    if (!SameText(list.PyField, page.pyField))
        list.PyField = NewString(ctx, page.pyField);
    if (!SameFilter(list.FilterSql, page.filter, page.needParse, page.sqlInject)) {
        // The list form shares its members with the kind it was read from:
        // the change goes into a filter of its own, so that a tree read
        // keeps the one it stored.
        if (ov__JuelConfigItem* own = list.FilterSql ? soap_new_ov__JuelConfigItem(ctx, -1) : nullptr) {
            *own = *list.FilterSql;
            own->soap = ctx;
            list.FilterSql = own;
        }
        WriteFilter(ctx, list.FilterSql, page.filter, page.needParse, page.sqlInject, soap_new_ov__JuelConfigItem);
    }
    WriteSortText(ctx, list.OrderBy, sortAsRead, page.sort);
    // A count is always written; a stored one the user did not change is
    // written back as read, whatever it is.
    if (!list.TopCount)
        list.TopCount = NewCount(ctx, page.topCount);
    else
        *list.TopCount = page.topCount;
    if (!SameRight(ReadListDataRight(list), page.right))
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

// An empty text leaves out the member, but keeps one read empty as it was.
void SetOptionalText(struct soap* ctx, std::wstring*& member, const CString& text)
{
    if (text.IsEmpty()) {
        if (member && !member->empty())
            member = nullptr;
    } else if (!SameText(member, text))
        member = NewString(ctx, text);
}

void SetOptionalText(struct soap* ctx, wchar_t*& member, const CString& text)
{
    if (text.IsEmpty()) {
        if (member && *member)
            member = nullptr;
    } else if (!SameText(member, text))
        member = NewSoapWideText(ctx, text);
}

// The leaf flag: written when the tree holds one or the user set it.
void WriteLeafOnly(struct soap* ctx, bool*& flag, bool leafOnly)
{
    if (flag)
        *flag = leafOnly;
    else if (leafOnly)
        flag = NewFlag(ctx, true);
}

// The standard tree: the one read, updated in place, else a new one.
_ov__KnVolumeTreeEasySearch* StandardTree(struct soap* ctx, const ov__KnVolumeEasySearchType& list,
                                          const EasySearchPageValues& page, EasySearchStored& stored)
{
    _ov__KnVolumeTreeEasySearch* tree = stored.tree;
    const bool made = !tree;
    if (made)
        tree = soap_new__ov__KnVolumeTreeEasySearch(ctx);
    if (!tree)
        return nullptr;
    TakeIntoTree(ctx, list, *tree, TakeListPart);
    if (made)
        tree->OnlyLeafSelected = NewFlag(ctx, page.leafOnly);
    else
        WriteLeafOnly(ctx, tree->OnlyLeafSelected, page.leafOnly);
    stored.tree = tree;
    return tree;
}

// The simple tree's scheme on the list form's metadata: the one read when
// it names that metadata, as read whatever its kind, else a new one of the
// owner's kind.
void WriteScheme(struct soap* ctx, _ov__PoorDbTree& tree, const ov__KnVolumeEasySearchType& list,
                 const CString& volumeName)
{
    if (!tree.TableScheme)
        tree.TableScheme = soap_new_ov__TableSchemeExType(ctx);
    if (!tree.TableScheme)
        return;
    const std::wstring* fileName = SchemeFileName(&tree);
    _ov__KnVolumeLoomerDataXml* source = VolumeScheme(&tree);
    if (fileName && *fileName == list.FileName && !source)
        return;
    if (!source || source->FileName != list.FileName) {
        // Other metadata, or a scheme that names none: its table name and
        // the rest belong to what it named.
        source = soap_new__ov__KnVolumeLoomerDataXml(ctx);
        if (!source)
            return;
        source->FileName = list.FileName;
        source->KnVolumeName = list.KnVolumeName;
        tree.TableScheme->__union_TableSchemeExType = kVolumeSchemeCode;
        tree.TableScheme->union_TableSchemeExType.KnVolumeLoomerDataXml = source;
    }
    if (!volumeName.IsEmpty())
        source->KnVolumeName = KeptOwner(source->KnVolumeName, volumeName);
}

// The simple tree: the one read, updated in place (its tree's
// "RestrictDisplay" and data right stay as read), else a new one.
_ov__PoorTreeEasySearch* SimpleTree(struct soap* ctx, const ov__KnVolumeEasySearchType& list,
                                    const EasySearchPageValues& page, EasySearchStored& stored,
                                    const CString& volumeName)
{
    _ov__PoorTreeEasySearch* tree = stored.simpleTree;
    const bool made = !tree;
    if (made)
        tree = soap_new__ov__PoorTreeEasySearch(ctx);
    if (!tree)
        return nullptr;
    TakeIntoTree(ctx, list, *tree, TakeBase);
    if (!tree->PoorDbTree)
        tree->PoorDbTree = soap_new__ov__PoorDbTree(ctx);
    _ov__PoorDbTree* poor = tree->PoorDbTree;
    if (!poor)
        return nullptr;
    WriteScheme(ctx, *poor, list, volumeName);
    if (!poor->PoorDbTreeDefine)
        poor->PoorDbTreeDefine = soap_new_ov__PoorDbTreeType(ctx);
    ov__PoorDbTreeType* define = poor->PoorDbTreeDefine;
    if (!define)
        return nullptr;
    define->IdField = page.TreeText(TreeCode).str();
    define->ParentIdField = page.TreeText(TreeParent).str();
    define->NameField = page.TreeText(TreeDisplay).str();
    SetOptionalText(ctx, define->LeafField, page.TreeText(TreeLeafField));
    SetOptionalText(ctx, define->LeafValue, page.TreeText(TreeLeafValue));
    SetOptionalText(ctx, define->RootId, page.TreeText(TreeRootId));
    if (made)
        tree->OnlyLeafSelected = NewFlag(ctx, page.leafOnly);
    else
        WriteLeafOnly(ctx, tree->OnlyLeafSelected, page.leafOnly);
    stored.simpleTree = tree;
    return tree;
}

} // namespace

bool BuildStoredKind(struct soap* ctx, _ov__Orvex* root, const EasySearchPageValues& page, EasySearchStored& stored,
                     const CString& volumeName, const CString& name)
{
    ov__KnVolumeEasySearchType* list = EasySearchListForm(root);
    if (!list)
        return false;
    __ov__union_Orvex& entry = *FirstEasySearch(root);
    // The owner of the document the search rests on stays as read.
    if (!volumeName.IsEmpty())
        list->KnVolumeName = KeptOwner(list->KnVolumeName, volumeName);
    ApplyNames(ctx, *list, volumeName, name);
    if (page.mode == EasySearchList)
        return true;
    if (page.mode == EasySearchStandardTree) {
        _ov__KnVolumeTreeEasySearch* tree = StandardTree(ctx, *list, page, stored);
        if (!tree)
            return false;
        entry.__union_Orvex = kTreeSelector;
        entry.union_Orvex.KnVolumeTreeEasySearch = tree;
        return true;
    }
    _ov__PoorTreeEasySearch* tree = SimpleTree(ctx, *list, page, stored, volumeName);
    if (!tree)
        return false;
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
