#pragma once
// What the writers of the module document share: the selector numbers of the
// choices they write, and the values they put into the tree.
//
// Optional numbers, flags and enumerations are values allocated in the
// document's parsing context (freed with it). The setters take the member as
// the binding holds it, by value or by pointer, so a writer says what it
// writes and not how the member is held.

#include <stdsoap2.h>

#include <string>
#include <type_traits>

#include "platform/core/CString.h"

namespace DevicesForm {
class CPageDetail;
}

namespace ModuleSave {

// ov:MetaData
constexpr int kMetaSingleXml = 1;
constexpr int kMetaSingleKnXml = 4;
constexpr int kMetaSingleKnVolumeXml = 5;
constexpr int kMetaMasterDetail = 6;
constexpr int kMetaSingleDetailList = 7;
constexpr int kMetaMasterMultiDetail = 8;
constexpr int kMetaSingleSchema = 9;
// The single-table choice of a master or detail table.
constexpr int kSingleMetaXml = 1;
constexpr int kSingleMetaKnXml = 2;
constexpr int kSingleMetaSchema = 3;
// ov:Scheme
constexpr int kSchemeKnVolumeLoomerDataXml = 3;

// ov:Source
constexpr int kSourceSingleDbInsert = 9;
constexpr int kSourceSingleDbDelete = 10;
constexpr int kSourceDbList = 11;
constexpr int kSourceSingleDb = 15;
constexpr int kSourceMultipleDbDelete = 19;
constexpr int kSourceMasterDetailDb = 20;
constexpr int kSourceSingleDbDetailList = 21;
constexpr int kSourceDbStatList = 23;
constexpr int kSourceSingleDbStat = 24;
constexpr int kSourceMasterMultiDetailDb = 25;
constexpr int kSourceSingleDbTree = 26;
constexpr int kSourceMultipleMixDb = 28;
constexpr int kSourceSingleDbStatDetailList = 29;
constexpr int kSourceMasterDetailDbStat = 30;
constexpr int kSourceMasterMultiDetailDbStat = 31;
constexpr int kSourceSqlList = 33;
constexpr int kSourceSqlStatList = 34;
constexpr int kSourceSqlStat = 38;

// ov:Resolver
constexpr int kResolverKnDataXml = 5;
constexpr int kResolverKnVolumeDataXml = 6;
constexpr int kResolverKnTreeDataXml = 9;
constexpr int kResolverKnVolumeTreeDataXml = 10;
constexpr int kResolverSqlTable = 12;

// ov:DataRight
constexpr int kDataRightOwner = 2;
constexpr int kDataRightOwnerOrg = 3;
constexpr int kDataRightOrvexManager = 7;
constexpr int kDataRightOrvexUser = 8;
constexpr int kDataRightOrvexOrg = 9;

// ov:Operators and ov:DetailOperators (the model's operator kinds)
constexpr int kOperatorsStandard = 1;
constexpr int kOperatorsSimpleList = 2;
constexpr int kOperatorsSimpleDetail = 3;
constexpr int kOperatorsEmpty = 4;
constexpr int kOperatorsSimpleTreeDetail = 5;
constexpr int kOperatorsSimpleDetailList = 6;
constexpr int kOperatorsWorkflowList = 7;
constexpr int kOperatorsWorkflowDetail = 8;
constexpr int kOperatorsOther = 9; // an element of another vocabulary, kept as read
constexpr int kOperatorsKnDetailList = 10;
constexpr int kOperatorsKnVolumeDetailList = 11;

// ov:Right of a standard operator set (the model's row-right kinds)
constexpr int kRightSimpleList = 1;
constexpr int kRightEmpty = 2;
constexpr int kRightField = 3;

// One operator of a standard set.
constexpr int kOperatorCustom = 1;
constexpr int kOperatorInsert = 2;
constexpr int kOperatorUpdate = 3;
constexpr int kOperatorDelete = 4;
constexpr int kOperatorKnVolume = 13;
constexpr int kOperatorKnVolumeReport = 14;

// ov:PageMaker
constexpr int kMakerSingle = 14;
constexpr int kMakerSingleMobile = 15;
constexpr int kMakerSingleDialog = 16;
constexpr int kMakerClientRoute = 17;
constexpr int kMakerSingleStat = 19;
constexpr int kMakerSingleStatDialog = 20;
constexpr int kMakerSingleDetailList = 21;
constexpr int kMakerMasterDetail = 22;
constexpr int kMakerSingleTree = 23;
constexpr int kMakerMultipleStat = 24;
constexpr int kMakerSingleDetailListDialog = 25;
constexpr int kMakerSingleDetailListStat = 26;
constexpr int kMakerSingleDetailListStatDialog = 27;
constexpr int kMakerSingleMobileStat = 29;

// ov:PageData
constexpr int kPageNormalDetail = 1;
constexpr int kPageNormalEdit = 2;
constexpr int kPageNormalList = 3;
constexpr int kPageMobileEdit = 4;
constexpr int kPageMobileDetail = 5;
constexpr int kPageMobileList = 6;
constexpr int kPageNormalStatList = 7;
constexpr int kPageMobileStatList = 8;
constexpr int kPageNormalTree = 10;
constexpr int kPageNormalMultiEdit = 11;

// Enumeration codes the writers use.
constexpr int kOperatorPositionNone = 2;
constexpr int kContentTypeText = 1;
constexpr int kScriptTypeWhenAbsent = 1; // Css, as the reader takes an absent Type
constexpr int kUpdateModeMerge = 2;

// The alternative of a choice: the object it holds when it already holds
// this alternative, else a new one, which becomes the choice's alternative.
template <class T>
T* Alternative(struct soap* ctx, int& selector, T*& slot, int alternative, T* (*create)(struct soap*, int))
{
    if (selector != alternative || !slot) {
        slot = create(ctx, -1);
        selector = alternative;
    }
    return slot;
}

// The member itself, created when absent.
template <class T> T* Present(struct soap* ctx, T*& member, T* (*create)(struct soap*, int))
{
    if (!member)
        member = create(ctx, -1);
    return member;
}

// A value of a plain type (flag, number, enumeration) in the context.
template <class T> T* NewValue(struct soap* ctx, T value)
{
    static_assert(std::is_trivially_copyable<T>::value, "a plain value");
    T* stored = static_cast<T*>(soap_malloc(ctx, sizeof(T)));
    if (stored)
        *stored = value;
    return stored;
}

// A new value on every save.
template <class T, class V> void SetValue(struct soap*, T& member, V value)
{
    member = static_cast<T>(value);
}
template <class T, class V> void SetValue(struct soap* ctx, T*& member, V value)
{
    member = NewValue(ctx, static_cast<T>(value));
}

// The value object already there takes the value; a new one otherwise.
template <class T, class V> void ReuseValue(struct soap*, T& member, V value)
{
    member = static_cast<T>(value);
}
template <class T, class V> void ReuseValue(struct soap* ctx, T*& member, V value)
{
    if (member)
        *member = static_cast<T>(value);
    else
        member = NewValue(ctx, static_cast<T>(value));
}

// A member the document may leave out: written only when absent (defaults
// written out), a stored value stays.
template <class T, class V> void DefaultValue(struct soap* ctx, T*& member, V value)
{
    if (!member)
        member = NewValue(ctx, static_cast<T>(value));
}

// Whether the model's value differs from the one of the form the tree holds
// (always when there is none): what `get` gives of either, compared.
template <class Form, class Get> bool Changed(const Form* held, const Form& now, Get get)
{
    return !held || !(get(*held) == get(now));
}

// Texts. An optional text (held by pointer) is absent for an empty text,
// unless the member holds an empty text already (one read stored empty stays
// as read); an inline one takes the text as it is.
void SetText(struct soap* ctx, wchar_t*& member, const CString& text);
void SetText(struct soap* ctx, std::wstring*& member, const CString& text);
void SetText(struct soap* ctx, std::wstring& member, const CString& text);

} // namespace ModuleSave

namespace ModuleSave {

// Multi-language texts and expression items: CModuleObject::NewMultiLanguage
// and CModuleObject::NewJuelConfigItem.

// The operator keywords of the simple operator sets: "Insert ", "Update ",
// "Delete " for the enabled ones, in this order; "All" for all three when
// allowed; "None" for none.
CString OperatorKeywords(bool insert, bool update, bool remove, bool allowAll);

// A dialog size as the custom operators write it: "-1" for no size.
CString DialogSize(const CString& size);

// Whether the user changed the operators of the main table's detail page
// from those the tree holds (their kind, the update operator, the custom
// ones): a page read without operators keeps none until then.
bool DetailOperatorsChanged(const DevicesForm::CPageDetail& held, const DevicesForm::CPageDetail& now);

} // namespace ModuleSave
