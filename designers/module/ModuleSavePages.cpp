// The save path of the module document: the page makers and their items, one
// item per page, found by its style. An item found is updated in place, so
// that what the designer does not model of it (templates, buttons, control
// groups, return addresses) stays; a missing item is appended.

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "designers/common/ExpressionItems.h"
#include "designers/module/DataSourceEdits.h"
#include "designers/module/DesktopPageRules.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/ModuleSaveSupport.h"
#include "designers/module/PageDataKinds.h"
#include "designers/module/PageDataOfItsKind.h"
#include "designers/module/PageMakerOfItsKind.h"
#include "model/DevicesForm.h"

#include "ModuleH.h"

using namespace Module;
using namespace ModuleSave;
using namespace module_page_data;
using DevicesForm::CDevicesForm;
using DevicesForm::CPage;
using DevicesForm::CPageDetail;
using DevicesForm::CPageEdit;
using DevicesForm::CPageList;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;

namespace {

using Item = _ov__CompositeMarkerPageMakerType_Item;
using Items = std::vector<Item>;
using ItemWriter = Item* (CModuleObject::*)(Item*);

const wchar_t* const kDetailListStyle = L"CDetailList";

// The name of the list item of the detail table at place `index`:
// "CDetailList" for the first, "CDetailListN" for the one at place N, or,
// where another item of the page maker (`taken`) has that name, the next
// number none has. The reader pairs the items with the tables by their
// order, so a number only has to be unique.
std::wstring DetailListStyle(const std::vector<std::wstring>& taken, size_t index)
{
    auto free = [&taken](const std::wstring& style) {
        return std::find(taken.begin(), taken.end(), style) == taken.end();
    };
    if (index == 0 && free(kDetailListStyle))
        return kDetailListStyle;
    for (size_t number = std::max<size_t>(index, 1);; ++number) {
        const std::wstring style = kDetailListStyle + std::to_wstring(number);
        if (free(style))
            return style;
    }
}

// The page data of the alternative a writer writes: the object the choice
// holds when it holds this alternative, or holds it under its base's name
// (where it stays); else a new one carrying every member it shares with the
// page data of another kind the choice held.
template <class T>
T* PageDataOf(struct soap* ctx, ov__PageDataType& choice, T*& slot, int alternative, T* (*create)(struct soap*, int))
{
    if (T* held = StoredAsBase<T>(choice, alternative))
        return held;
    const ov__PageDataType seen = PageDataOfItsKind(choice);
    return AlternativeCarrying(ctx, choice.__union_PageDataType, slot, alternative, create, [&seen](T& made) {
        VisitPageData(seen, [&made](const auto& held) { CarryPageData(held, made); });
    });
}

// Whether the item keeps the page data it holds as read: settings of another
// kind than the page's, which the writer would carry into its own, while the
// user leaves what the page writes there as the tree holds it.
bool KeepsPageData(const Item& item, bool desktop, bool settingsChanged)
{
    return !settingsChanged && item.PageData && !PageDataFits(item.Style, item.PageData->__union_PageDataType, desktop);
}

// Page data of another kind than the page's that has a member the page
// writes holds a change of that member alone: the member is written into it
// and the data keeps its kind and every other member. `write(data)` writes
// the member into data of a kind that has it (`WritesMember`); whether the
// item held such data.
#define LOOMER_PAGE_MEMBER_WRITER(name)                                                                                \
    template <class T, class V>                                                                                        \
    auto Write##name(struct soap* ctx, T& data, V value, int)->decltype(SetValue(ctx, data.name, value), bool())       \
    {                                                                                                                  \
        SetValue(ctx, data.name, value);                                                                               \
        return true;                                                                                                   \
    }                                                                                                                  \
    template <class T, class V> bool Write##name(struct soap*, T&, V, long)                                            \
    {                                                                                                                  \
        return false;                                                                                                  \
    }
LOOMER_PAGE_MEMBER_WRITER(ShowTitle)
LOOMER_PAGE_MEMBER_WRITER(IgnoreEmptyField)
LOOMER_PAGE_MEMBER_WRITER(ShowMultiDelete)
#undef LOOMER_PAGE_MEMBER_WRITER

template <class Write> bool WrittenIntoDataOfAnotherKind(Item& item, bool desktop, Write write)
{
    if (!item.PageData || PageDataFits(item.Style, item.PageData->__union_PageDataType, desktop))
        return false;
    bool written = false;
    // The choice holds its object by a pointer to a modifiable object.
    VisitPageData(*item.PageData, [&written, &write](const auto& held) {
        using Held = std::remove_const_t<std::remove_reference_t<decltype(held)>>;
        written = write(const_cast<Held&>(held));
    });
    return written;
}

// What the writers write into the page data of each page, to tell whether
// the user changed it.
auto ListColumnSettings(const CPageList& list)
{
    return std::make_tuple(list.GetNoDataCaption(), list.m_strOperationCaption, list.m_bShowListHeader,
                           list.m_nOperatorWidth, list.m_bShowPage, list.m_nRowOperatorStyle, list.m_strMenuCaption,
                           list.m_strFixOperatorIds, list.m_bRowOperatorStyleStated, list.m_bMenuCaptionStated);
}

auto PcListSettingsBeyondTitleAndMultiDelete(const CDevicesForm& form)
{
    const CTable& main = form.m_MainTable;
    const CPageList& list = *main.m_PcList;
    const int kind = form.m_nFormKind;
    return std::make_tuple(kind, ListColumnSettings(list), main.m_bUseSubTotal, list.m_strSubTotalCaption,
                           list.m_nSubTotalPosition, list.m_strTotalCaption, list.m_nTotalPosition,
                           ListOffersOperations(form), OperatorPositionOf(list, kind), list.m_nSearchCheckBox,
                           list.m_bShowHintInHead, list.m_bAutoQuery, list.m_bAutoInsertQueryCondition);
}

auto PcListSettingsBeyondTitle(const CDevicesForm& form)
{
    return std::tuple_cat(PcListSettingsBeyondTitleAndMultiDelete(form),
                          std::make_tuple(MultiDeleteOf(*form.m_MainTable.m_PcList, form.m_nFormKind)));
}

// Whether the list's multiple delete went off only because the delete page
// was forbidden in this run, which takes the list's delete with it: no
// setting of the list the user typed.
bool MultiDeleteFollowedTheDelete(const CDevicesForm* held, const CDevicesForm& form)
{
    if (!held || held->m_nFormKind != form.m_nFormKind)
        return false;
    const CPageList& was = *held->m_MainTable.m_PcList;
    const CPageList& is = *form.m_MainTable.m_PcList;
    // The delete page forbidden takes the multiple delete also from a list
    // whose delete operator was already off.
    const bool deleteForbidden = !ForbiddenPagesFromText(held->m_MainTable.GetDisablePage()).del &&
                                 ForbiddenPagesFromText(form.m_MainTable.GetDisablePage()).del;
    return MultiDeleteOf(was, form.m_nFormKind) && !MultiDeleteOf(is, form.m_nFormKind) &&
           ((was.m_DeleteOperator.m_bEnabled && !is.m_DeleteOperator.m_bEnabled) || deleteForbidden);
}

auto PcListSettings(const CDevicesForm& form)
{
    return std::tuple_cat(PcListSettingsBeyondTitle(form), std::make_tuple(form.m_MainTable.m_PcList->m_bShowTitle));
}

// Whether the list's totals are written where they were not: statistics
// given to a list read without any. The last statistic taken out leaves the
// totals as the page holds them, so that alone is no setting of the list.
bool StatisticsGivenToTheList(const CDevicesForm* held, const CDevicesForm& form)
{
    return !held || (held->m_MainTable.m_vecStatFields.empty() && !form.m_MainTable.m_vecStatFields.empty());
}

bool PcListChanged(const CDevicesForm* held, const CDevicesForm& form)
{
    return Changed(held, form, PcListSettings) || StatisticsGivenToTheList(held, form);
}

auto DetailListSettings(const CPageList& list)
{
    return std::make_tuple(ListColumnSettings(list), list.m_nDetailOperatorPosition);
}

auto EditSettingsBeyondTitle(const CPageEdit& page)
{
    return std::make_tuple(page.m_strSaveCaption, page.m_bEditDetails);
}

auto EditSettings(const CPageEdit& page)
{
    return std::tuple_cat(std::make_tuple(page.m_bShowTitle), EditSettingsBeyondTitle(page));
}

auto PcDetailSettings(const CPageDetail& page)
{
    return std::make_tuple(page.m_bShowTitle, page.m_bIgnoreEmptyField, page.m_nSpaceMode);
}

auto MobileListSettings(const CDevicesForm& form)
{
    const CPageList& list = *form.m_MainTable.m_MobileList;
    return std::make_tuple(form.m_nFormKind, list.GetNoDataCaption(), list.m_bSingleDelete, list.m_strRowLayout,
                           list.m_bAutoQuery, list.m_bAutoInsertQueryCondition);
}

auto MobileEditSettings(const CPageEdit& page)
{
    return std::make_tuple(page.m_strSaveCaption, page.m_bCollapseLast, page.m_nCollapsePosition);
}

auto MobileDetailSettingsBeyondEmptyFields(const CPageDetail& page)
{
    return std::make_tuple(page.m_bShowImage, page.m_bCollapseLast, page.m_nCollapsePosition);
}

auto MobileDetailSettings(const CPageDetail& page)
{
    return std::tuple_cat(std::make_tuple(page.m_bIgnoreEmptyField), MobileDetailSettingsBeyondEmptyFields(page));
}

// Whether the user changed the form's kind, which decides the kind of the
// edit pages' settings.
bool FormKindChanged(const CModuleObject& object)
{
    return Changed(object.HeldForm(), object.Form(), [](const CDevicesForm& form) { return form.m_nFormKind; });
}

// The start of every page writer: the item (new when none is given), its
// style and its page data. The model holds no return settings of a list or
// detail page: those read stay (an item read without saying whether it
// takes the default settings still does not say), a new item returns first
// to where it came from (its default) and takes the default settings.
Item* BeginItem(struct soap* ctx, Item* item, const wchar_t* style)
{
    if (!item) {
        item = soap_new__ov__CompositeMarkerPageMakerType_Item(ctx, -1);
        item->UseDefaultConfig = NewValue(ctx, true);
    }
    item->Style = style;
    if (!item->PageData)
        item->PageData = soap_new_ov__PageDataType(ctx, -1);
    return item;
}

// The page's user scripts in place of those of the item. A script the item
// holds with the same file is updated in place (the first not yet taken),
// so that what its element holds beyond the model (a comment before it)
// stays with it; the others are new.
void WriteScripts(struct soap* ctx, Item& item, const CPage& page)
{
    std::vector<ov__UserScriptType*> held = std::move(item.Script);
    item.Script.clear();
    for (const DevicesForm::PageItem& script : page.m_vecScripts) {
        const std::wstring path = script.m_strPath.str();
        const auto same =
            std::find_if(held.begin(), held.end(), [&](const ov__UserScriptType* h) { return h && h->__item == path; });
        ov__UserScriptType* element = same != held.end() ? *same : soap_new_ov__UserScriptType(ctx, -1);
        if (same != held.end())
            *same = nullptr;
        element->Type = nullptr;
        if (script.m_bTypeStated || script.m_nType != kScriptTypeWhenAbsent)
            SetValue(ctx, element->Type, script.m_nType);
        element->__item = path;
        element->UseAppPath = nullptr;
        if (script.m_nUseAppPath == 0)
            element->UseAppPath = NewValue(ctx, false);
        else if (script.m_bUseAppPathStated)
            element->UseAppPath = NewValue(ctx, true);
        item.Script.push_back(element);
    }
}

// The return settings of an edit page: back to where the page came from
// unless a return page is named. They follow the return page the user
// chose; while it stays as the tree holds it (`held`), they stay as read.
Item* BeginEditItem(struct soap* ctx, Item* item, const wchar_t* style, const CPageEdit& page, const CPageEdit* held)
{
    const bool fresh = item == nullptr;
    item = BeginItem(ctx, item, style);
    if (fresh || !held || held->m_strReturnPage != page.m_strReturnPage) {
        const bool useDefault = page.m_strReturnPage.IsEmpty();
        item->UseRetUrlFirst = useDefault;
        ReuseValue(ctx, item->UseDefaultConfig, useDefault);
    }
    SetText(ctx, item->DestUrl, page.m_strReturnPage);
    return item;
}

// The custom return address of an edit page, into the address the item
// holds (so that its other settings stay); an empty one leaves the item's.
void WriteCustomReturnUrl(struct soap* ctx, Item& item, const DevicesForm::JuelValue& url)
{
    if (url.Text.IsEmpty())
        return;
    if (!item.CustomUrl)
        item.CustomUrl = soap_new_ov__CustomUrlType(ctx, -1);
    FillJuelConfigItem(url, static_cast<ov__JuelConfigItem*>(item.CustomUrl));
}

// The row-operator style of a list with an operator column, into the one
// the page data holds (so that a comment before it stays with it), or a new
// one. A style or menu caption the document left out stays out while it is
// what the absence reads as.
_ov__NormalListDataType_RowOperatorStyle*
RowOperatorStyleOf(struct soap* ctx, _ov__NormalListDataType_RowOperatorStyle* held, const CPageList& list)
{
    static const CPageList fresh;
    auto* style = held ? held : soap_new__ov__NormalListDataType_RowOperatorStyle(ctx, -1);
    style->Style = nullptr;
    style->MenuCaption = nullptr;
    if (list.m_bRowOperatorStyleStated || list.m_nRowOperatorStyle != fresh.m_nRowOperatorStyle)
        SetValue(ctx, style->Style, list.m_nRowOperatorStyle);
    if (list.m_bMenuCaptionStated || list.m_strMenuCaption != fresh.m_strMenuCaption)
        SetText(ctx, style->MenuCaption, list.m_strMenuCaption);
    SetText(ctx, style->FixOperatorIds, list.m_strFixOperatorIds);
    return style;
}

// Whether the mobile list's row layout is as the tree holds it.
bool RowLayoutAsRead(const CModuleObject& object)
{
    const CDevicesForm* held = object.HeldForm();
    return held &&
           held->m_MainTable.m_MobileList->m_strRowLayout == object.Form().m_MainTable.m_MobileList->m_strRowLayout;
}

// A row template: the one read stays, its kind (a template file, static
// text) and content, while the user leaves the row layout as read; else it
// holds the layout as text.
void WriteRowTemplate(struct soap* ctx, ov__MarkerOutputDataType*& display, const CString& layout, bool asRead)
{
    if (display && asRead)
        return;
    if (!display)
        display = soap_new_ov__MarkerOutputDataType(ctx, -1);
    SetValue(ctx, display->ContentType, kContentTypeText);
    display->__item = layout.str();
}

Items::iterator FindItem(Items& items, const wchar_t* style)
{
    return std::find_if(items.begin(), items.end(), [style](const Item& item) { return item.Style == style; });
}

// The first item of the style is updated; without one, a new one is appended.
void WriteItem(CModuleObject& object, Items& items, const wchar_t* style, ItemWriter writer)
{
    auto found = FindItem(items, style);
    if (found != items.end())
        (object.*writer)(&*found);
    else
        items.push_back(*(object.*writer)(nullptr));
}

void RemoveItem(Items& items, const wchar_t* style)
{
    auto found = FindItem(items, style);
    if (found != items.end())
        items.erase(found);
}

// The pages of the main table: List, Insert, Update, Detail (the view model
// has no insert and update pages).
void WritePageItems(CModuleObject& object, Items& items, bool mobile)
{
    const bool viewModel = object.Form().m_nFormKind == DevicesForm::FormViewModel;
    WriteItem(object, items, L"List", mobile ? &CModuleObject::SaveMobileListItem : &CModuleObject::SavePcListItem);
    if (viewModel) {
        // A view model has no insert and update pages: the items of a form
        // the user made a view model go; a view model read keeps those it
        // holds (their settings and templates), which it does not show.
        const CDevicesForm* held = object.HeldForm();
        if (!held || held->m_nFormKind != DevicesForm::FormViewModel) {
            RemoveItem(items, L"Insert");
            RemoveItem(items, L"Update");
        }
    } else {
        WriteItem(object, items, L"Insert",
                  mobile ? &CModuleObject::SaveMobileInsertItem : &CModuleObject::SavePcInsertItem);
        WriteItem(object, items, L"Update",
                  mobile ? &CModuleObject::SaveMobileUpdateItem : &CModuleObject::SavePcUpdateItem);
    }
    WriteItem(object, items, L"Detail",
              mobile ? &CModuleObject::SaveMobileDetailItem : &CModuleObject::SavePcDetailItem);
}

// The desktop page maker held by a page-maker choice, for the selectors that
// hold one (a mobile one stored under a desktop page maker's name is none).
ov__SingleMarkerPageMakerType* DesktopPageMaker(int selector, _ov__union_PageMakerType& alternative)
{
    // The dialog detail-list maker is none this save writes; a mobile page
    // maker is no desktop one: written under a desktop element, its row
    // template would make the document unreadable.
    if (selector == kMakerSingleDetailListDialog || module_page_maker::MobileStoredAsDesktop(selector, alternative))
        return nullptr;
    return module_page_maker::MarkerPageMakerHeld(selector, alternative);
}

ov__SingleMobileTemplateMarkerPageMakerType* MobilePageMaker(int selector, _ov__union_PageMakerType& alternative)
{
    switch (selector) {
    case kMakerSingleMobile:
        return alternative.SingleMobileTemplateMarkerPageMaker;
    case kMakerSingleMobileStat:
        return alternative.SingleMobileStatTemplateMarkerPageMaker;
    default:
        return module_page_maker::MobileStoredAsDesktop(selector, alternative);
    }
}

// The client-route page maker the choice holds and those nested in its
// desktop part, outermost first; none when the choice holds no route.
std::vector<_ov__ClientRoutePageMaker*> RouteChain(int selector, _ov__union_PageMakerType& alternative)
{
    std::vector<_ov__ClientRoutePageMaker*> routes;
    _ov__ClientRoutePageMaker* route = selector == kMakerClientRoute ? alternative.ClientRoutePageMaker : nullptr;
    while (route) {
        routes.push_back(route);
        const _ov__ClientRoutePageMaker_PC& pc = route->PC;
        route = pc.__union_PageMakerType == kMakerClientRoute ? pc.union_PageMakerType.ClientRoutePageMaker : nullptr;
    }
    return routes;
}

void SetDesktopPageMaker(int& selector, _ov__union_PageMakerType& alternative, int code,
                         ov__SingleMarkerPageMakerType* maker)
{
    switch (code) {
    case kMakerSingleStat:
        alternative.SingleStatTemplateMarkerPageMaker = maker;
        break;
    case kMakerSingleStatDialog:
        alternative.SingleStatDialogTemplateMarkerPageMaker = maker;
        break;
    case kMakerMultipleStat:
        alternative.MultipleStatTemplateMarkerPageMaker = maker;
        break;
    case kMakerSingleDetailListStat:
        alternative.SingleDetailListStatTemplateMarkerPageMaker = maker;
        break;
    case kMakerSingleDetailListStatDialog:
        alternative.SingleDetailListStatDialogTemplateMarkerPageMaker = maker;
        break;
    default:
        return;
    }
    selector = code;
}

ov__SingleTreeMarkerPageMakerType* TreeMakerOf(int selector, _ov__union_PageMakerType& alternative)
{
    return selector == kMakerSingleTree ? alternative.SingleTreeTemplateMarkerPageMaker : nullptr;
}

void SetTreePageMaker(int& selector, _ov__union_PageMakerType& alternative, ov__SingleTreeMarkerPageMakerType* maker)
{
    selector = kMakerSingleTree;
    alternative.SingleTreeTemplateMarkerPageMaker = maker;
}

// Whether the page maker read keeps its kind: the user kept the form's kind
// (not a tree, whose page maker is its own) and the way its list opens the
// pages, which the desktop page maker's kind says.
bool KeepsPageMakerKind(const CModuleObject& object)
{
    const CDevicesForm& form = object.Form();
    const CDevicesForm* held = object.HeldForm();
    return form.m_nFormKind != DevicesForm::FormTree && held && held->m_nFormKind == form.m_nFormKind &&
           held->m_MainTable.m_PcList->m_bIsDialog == form.m_MainTable.m_PcList->m_bIsDialog;
}

// The single table's own desktop page makers, its older forms among them,
// which its route holds.
bool IsSingleTablesPageMaker(int selector)
{
    return selector == kMakerSingle || selector == kMakerSingleDialog || selector == kMakerSingleStat ||
           selector == kMakerSingleStatDialog;
}

// Whether a route's desktop part keeps the page maker read while the user
// keeps what its kind follows: a desktop page maker of another form kind (a
// master-detail's, a detail list's), its items written in place, or a mobile
// page maker, which holds the mobile pages while the user keeps them on.
bool KeepsRouteDesktopPart(bool keepsKind, _ov__ClientRoutePageMaker_PC& pc,
                           const ov__SingleMobileTemplateMarkerPageMakerType* mobile, bool mobilePages,
                           bool desktopPagesAsRead)
{
    if (!keepsKind)
        return false;
    const int selector = pc.__union_PageMakerType;
    if (DesktopPageMaker(selector, pc.union_PageMakerType))
        return !IsSingleTablesPageMaker(selector);
    // A mobile page maker has no place for the desktop pages: once the user
    // changes one, the part takes the single table's own page maker.
    const ov__SingleMobileTemplateMarkerPageMakerType* held = MobilePageMaker(selector, pc.union_PageMakerType);
    return held && (held != mobile || mobilePages) && desktopPagesAsRead;
}

// What the writers write of a page into its item besides its settings: its
// scripts and, for an edit page, its message and where it returns to.
const std::vector<DevicesForm::PageItem>& Scripts(const CPage& page)
{
    return page.m_vecScripts;
}

auto EditItemSettings(const CPageEdit& page)
{
    return std::tuple_cat(EditSettings(page), std::tie(page.m_vecScripts, page.m_strAlertMessage, page.m_strReturnPage,
                                                       page.m_CustomReturnUrl));
}

auto PcDetailItemSettings(const CPageDetail& page)
{
    return std::tuple_cat(PcDetailSettings(page), std::tie(page.m_vecScripts));
}

// Whether the main table's desktop pages hold what the form was read with:
// what their items would be written with.
bool DesktopPagesAsRead(const CModuleObject& object)
{
    const CDevicesForm* held = object.HeldForm();
    if (!held)
        return false;
    const CTable& was = held->m_MainTable;
    const CTable& is = object.Form().m_MainTable;
    return !PcListChanged(held, object.Form()) && !Changed(&*was.m_PcList, *is.m_PcList, Scripts) &&
           !Changed(&*was.m_PcInsert, *is.m_PcInsert, EditItemSettings) &&
           !Changed(&*was.m_PcUpdate, *is.m_PcUpdate, EditItemSettings) &&
           !Changed(&*was.m_PcDetail, *is.m_PcDetail, PcDetailItemSettings);
}

// Whether the detail tables are those read, in their order, their list pages
// holding what they were read with.
bool DetailListsAsRead(const CModuleObject& object)
{
    const CDevicesForm* held = object.HeldForm();
    const std::vector<CTableDetail>& tables = object.Form().m_vecDetailTables;
    if (!held || held->m_vecDetailTables.size() != tables.size())
        return false;
    for (size_t at = 0; at < tables.size(); ++at) {
        const CTableDetail* was = object.HeldDetail(tables[at]);
        if (tables[at].m_nReadIndex != static_cast<int>(at) || !was ||
            Changed(&*was->m_PcList, *tables[at].m_PcList, DetailListSettings))
            return false;
    }
    return true;
}

// A page-maker choice: the whole page maker, or a part of a route.
struct MakerSlot {
    int& selector;
    _ov__union_PageMakerType& alternative;
};

// Where the desktop pages' page maker stands: the desktop part of the
// innermost route, else the whole page maker.
MakerSlot DesktopPart(MakerSlot whole, const std::vector<_ov__ClientRoutePageMaker*>& routes)
{
    if (routes.empty())
        return whole;
    _ov__ClientRoutePageMaker_PC& pc = routes.back()->PC;
    return {pc.__union_PageMakerType, pc.union_PageMakerType};
}

// Where the page maker of a form with detail tables goes when it replaces
// the one read: into the innermost desktop part of a route read, the route
// and its mobile part staying. A mobile page maker read there, or as the
// whole page maker, moves to a route's mobile part, so that the mobile pages
// it holds stay; `mobilePartRead` says a route already has one.
MakerSlot DesktopPlace(struct soap* ctx, MakerSlot whole, const std::vector<_ov__ClientRoutePageMaker*>& routes,
                       bool mobilePartRead)
{
    const MakerSlot place = DesktopPart(whole, routes);
    if (mobilePartRead || !MobilePageMaker(place.selector, place.alternative))
        return place;
    _ov__ClientRoutePageMaker* route = routes.empty() ? soap_new__ov__ClientRoutePageMaker(ctx, -1) : routes.back();
    route->Mobile = soap_new__ov__ClientRoutePageMaker_Mobile(ctx, -1);
    route->Mobile->__union_PageMakerType = place.selector;
    route->Mobile->union_PageMakerType = place.alternative;
    if (routes.empty()) {
        whole.selector = kMakerClientRoute;
        whole.alternative.ClientRoutePageMaker = route;
    }
    return {route->PC.__union_PageMakerType, route->PC.union_PageMakerType};
}

// Whether the tree page's settings are as the tree holds them.
bool TreeSettingsAsRead(const CTable& held, const CTable& now)
{
    return held.m_bShowNewRootButton == now.m_bShowNewRootButton &&
           held.m_bShowUpDownButton == now.m_bShowUpDownButton && held.m_strNewRootCaption == now.m_strNewRootCaption &&
           held.m_strNewChildCaption == now.m_strNewChildCaption;
}

} // namespace

void CModuleObject::SavePageMakers()
{
    const CDevicesForm& form = Form();
    const CTable& main = form.m_MainTable;
    _ov__Module* module = m_pRoot->Module;
    // A document read without a page maker keeps none while the save puts
    // no page maker into it (a tree whose settings stay as read): an empty
    // one would read back as a page maker the designer does not implement.
    struct LeftOutWhenEmpty {
        _ov__Module& module;
        const bool read;
        ~LeftOutWhenEmpty()
        {
            if (!read && module.PageMaker && module.PageMaker->__union_PageMakerType == 0)
                module.PageMaker = nullptr;
        }
    } const leftOut{*module, module->PageMaker != nullptr};
    if (!module->PageMaker)
        module->PageMaker = soap_new_ov__PageMakerType(m_ctx, -1);
    ov__PageMakerType& choice = *module->PageMaker;
    int& selector = choice.__union_PageMakerType;
    auto& alternative = choice.union_PageMakerType;

    // The page makers to reuse. A mobile page maker found where a desktop
    // one belongs (the whole page maker, or the desktop part) holds the
    // mobile pages the load read from it: it is kept as the mobile one.
    // A route nested in the desktop part of another is walked down: the
    // innermost holds the desktop pages, the first with a mobile part the
    // mobile ones, and every route keeps its place.
    ov__SingleMobileTemplateMarkerPageMakerType* mobile = nullptr;
    const std::vector<_ov__ClientRoutePageMaker*> routes = RouteChain(selector, alternative);
    _ov__ClientRoutePageMaker* mobileRoute = nullptr;
    for (_ov__ClientRoutePageMaker* route : routes) {
        if (!mobile && route->Mobile) {
            mobile = MobilePageMaker(route->Mobile->__union_PageMakerType, route->Mobile->union_PageMakerType);
            mobileRoute = mobile ? route : nullptr;
        }
    }
    const MakerSlot desktopPart = DesktopPart({selector, alternative}, routes);
    ov__SingleMarkerPageMakerType* desktop = DesktopPageMaker(desktopPart.selector, desktopPart.alternative);
    if (!mobile)
        mobile = MobilePageMaker(desktopPart.selector, desktopPart.alternative);
    const int kind = form.m_nFormKind;
    // A desktop page maker read in a route's mobile part (the parts holding
    // each other's page maker) holds the desktop pages the load read: it is
    // the one updated, so that what the designer does not show of it stays.
    for (_ov__ClientRoutePageMaker* route : routes) {
        if (desktop || kind == DevicesForm::FormTree)
            break;
        if (route->Mobile)
            desktop = DesktopPageMaker(route->Mobile->__union_PageMakerType, route->Mobile->union_PageMakerType);
    }
    // The pages read from the page maker of another form kind are carried
    // into the one this kind writes: a tree's items into a desktop page
    // maker, a desktop page maker's into a tree's.
    ov__SingleTreeMarkerPageMakerType* heldTree = TreeMakerOf(selector, alternative);
    // A tree page maker holding the desktop pages of a form of another kind
    // stays, with its tree settings, while the user keeps the form's kind
    // and the way its list opens the pages: its items are the pages.
    ov__SingleTreeMarkerPageMakerType* placedTree = TreeMakerOf(desktopPart.selector, desktopPart.alternative);
    const bool keepsKind = KeepsPageMakerKind(*this);
    ov__SingleTreeMarkerPageMakerType* keptTree = keepsKind ? placedTree : nullptr;
    const ov__SingleMarkerPageMakerType* heldDesktop = desktop;
    if (!desktop) {
        desktop = soap_new_ov__SingleMarkerPageMakerType(m_ctx, -1);
        if (placedTree)
            desktop->Item = placedTree->Item;
    }
    if (!mobile)
        mobile = soap_new_ov__SingleMobileTemplateMarkerPageMakerType(m_ctx, -1);
    Items& desktopItems = keptTree ? keptTree->Item : desktop->Item;
    // The detail tables' list items read, in document order (the order of
    // the detail tables' read places); they are written again after the
    // main pages, each updated for the table it was read for.
    std::vector<Item> detailLists;
    if (kind != DevicesForm::FormTree) {
        Items& items = desktopItems;
        auto isDetailList = [](const Item& item) { return item.Style.find(kDetailListStyle) != std::wstring::npos; };
        std::copy_if(items.begin(), items.end(), std::back_inserter(detailLists), isDetailList);
        items.erase(std::remove_if(items.begin(), items.end(), isDetailList), items.end());
        WritePageItems(*this, items, false);
    }
    std::vector<bool> taken(detailLists.size(), false);
    auto detailListOf = [&detailLists, &taken](const CTableDetail& table) -> Item* {
        const int at = table.m_nReadIndex;
        if (at < 0 || static_cast<size_t>(at) >= detailLists.size() || taken[static_cast<size_t>(at)])
            return nullptr;
        taken[static_cast<size_t>(at)] = true;
        return &detailLists[static_cast<size_t>(at)];
    };

    switch (kind) {
    case DevicesForm::FormSingleTable:
    case DevicesForm::FormViewModel: {
        // The route read is updated, so that what it holds besides the
        // desktop and mobile pages (the tablet pages) stays.
        _ov__ClientRoutePageMaker* outer =
            routes.empty() ? soap_new__ov__ClientRoutePageMaker(m_ctx, -1) : routes.front();
        _ov__ClientRoutePageMaker* inner = routes.empty() ? outer : routes.back();
        // Detail tables' list items read with a form of one table, which
        // shows none, stay as read while the user keeps the form's kind.
        if (HeldForm() && HeldForm()->m_nFormKind == kind)
            desktopItems.insert(desktopItems.end(), detailLists.begin(), detailLists.end());
        // A tree page maker, or the desktop page maker of another form kind,
        // read as the whole page maker stays so until the form has mobile
        // pages, which only a route holds.
        const bool otherKinds = keepsKind && heldDesktop && !IsSingleTablesPageMaker(selector);
        if ((keptTree || otherKinds) && routes.empty() && !main.m_bMobilePages)
            return;
        // A mobile page maker read as the whole page maker holds the mobile
        // pages and no desktop ones: it stays, its items written in place,
        // while the user keeps the mobile pages and leaves the desktop pages
        // as read; an edit of one moves it into a route's mobile part.
        if (keepsKind && routes.empty() && MobilePageMaker(selector, alternative) == mobile && main.m_bMobilePages &&
            DesktopPagesAsRead(*this)) {
            WritePageItems(*this, mobile->Item, true);
            WriteRowTemplate(m_ctx, mobile->RowDisplay, main.m_MobileList->m_strRowLayout, RowLayoutAsRead(*this));
            return;
        }
        const bool keepsPc = !keptTree && KeepsRouteDesktopPart(keepsKind, inner->PC, mobile, main.m_bMobilePages,
                                                                DesktopPagesAsRead(*this));
        // A mobile page maker kept in the desktop part holds the mobile pages
        // there: the route gets no mobile part of its own.
        const bool mobileInPc =
            keepsPc && MobilePageMaker(inner->PC.__union_PageMakerType, inner->PC.union_PageMakerType) == mobile;
        // The mobile part of another route than the one the mobile pages
        // are written to (a route nested in the desktop part of one with a
        // mobile part of its own) stays as read while the form has mobile
        // pages; without them no route has a mobile part.
        _ov__ClientRoutePageMaker* mobileTarget =
            main.m_bMobilePages && !mobileInPc ? (mobileRoute ? mobileRoute : inner) : nullptr;
        // A mobile part holding the mobile page maker under a desktop page
        // maker's name stays as read, so that it keeps that name.
        _ov__ClientRoutePageMaker_Mobile* keptMobilePart =
            mobileTarget && mobileTarget == mobileRoute &&
                    module_page_maker::MobileStoredAsDesktop(mobileRoute->Mobile->__union_PageMakerType,
                                                             mobileRoute->Mobile->union_PageMakerType) == mobile
                ? mobileRoute->Mobile
                : nullptr;
        // The mobile part read where the mobile pages are written is the
        // one updated, so that what it holds besides them (an id open
        // content names) stays.
        _ov__ClientRoutePageMaker_Mobile* readMobilePart =
            mobileTarget && mobileTarget == mobileRoute ? mobileRoute->Mobile : nullptr;
        for (_ov__ClientRoutePageMaker* route : routes) {
            if (!main.m_bMobilePages || route == mobileTarget)
                route->Mobile = nullptr;
        }
        if (main.m_bMobilePages) {
            WritePageItems(*this, mobile->Item, true);
            WriteRowTemplate(m_ctx, mobile->RowDisplay, main.m_MobileList->m_strRowLayout, RowLayoutAsRead(*this));
        }
        if (keptMobilePart) {
            mobileTarget->Mobile = keptMobilePart;
        } else if (mobileTarget) {
            mobileTarget->Mobile =
                readMobilePart ? readMobilePart : soap_new__ov__ClientRoutePageMaker_Mobile(m_ctx, -1);
            mobileTarget->Mobile->__union_PageMakerType = kMakerSingleMobileStat;
            mobileTarget->Mobile->union_PageMakerType.SingleMobileStatTemplateMarkerPageMaker = mobile;
        }
        if (keptTree)
            SetTreePageMaker(inner->PC.__union_PageMakerType, inner->PC.union_PageMakerType, keptTree);
        else if (!keepsPc)
            SetDesktopPageMaker(inner->PC.__union_PageMakerType, inner->PC.union_PageMakerType,
                                main.m_PcList->m_bIsDialog ? kMakerSingleStatDialog : kMakerSingleStat, desktop);
        selector = kMakerClientRoute;
        alternative.ClientRoutePageMaker = outer;
        return;
    }
    case DevicesForm::FormMasterDetail:
    case DevicesForm::FormMasterOnly: {
        // Items read beyond the detail tables read (a list for a child table
        // the metadata does not describe) stay as read, after the tables'
        // own; the item of a table the user deleted goes.
        std::vector<Item> beyond;
        if (HeldForm()) {
            const size_t read = HeldForm()->m_vecDetailTables.size();
            for (size_t at = read; at < detailLists.size(); ++at)
                beyond.push_back(detailLists[at]);
        }
        // The item of a table still at the place it was read from keeps its
        // name; that of a table added, or moved by a move or a deletion, is
        // named after its place, with a name no other item has.
        std::vector<Item*> readItems;
        std::vector<std::wstring> styles;
        for (size_t i = 0; i < form.m_vecDetailTables.size(); ++i) {
            const CTableDetail& table = form.m_vecDetailTables[i];
            readItems.push_back(detailListOf(table));
            if (readItems.back() && table.m_nReadIndex == static_cast<int>(i))
                styles.push_back(readItems.back()->Style);
        }
        for (const Item& item : beyond)
            styles.push_back(item.Style);
        for (size_t i = 0; i < form.m_vecDetailTables.size(); ++i) {
            const CTableDetail& table = form.m_vecDetailTables[i];
            const bool inPlace = readItems[i] && table.m_nReadIndex == static_cast<int>(i);
            const std::wstring style = inPlace ? readItems[i]->Style : DetailListStyle(styles, i);
            if (!inPlace)
                styles.push_back(style);
            desktopItems.push_back(*SaveDetailListItem(table, style, readItems[i]));
        }
        desktopItems.insert(desktopItems.end(), beyond.begin(), beyond.end());
        // The page maker read keeps its kind and place (a route, with its
        // mobile part) while the user keeps what its kind follows.
        if (keepsKind && heldDesktop)
            return;
        // A mobile page maker read as the whole page maker holds no desktop
        // pages: it stays as read while the user leaves them and the detail
        // tables' lists as read.
        if (keepsKind && routes.empty() && MobilePageMaker(selector, alternative) && DesktopPagesAsRead(*this) &&
            DetailListsAsRead(*this))
            return;
        {
            const MakerSlot place = DesktopPlace(m_ctx, {selector, alternative}, routes, mobileRoute != nullptr);
            if (keptTree)
                SetTreePageMaker(place.selector, place.alternative, keptTree);
            else if (kind == DevicesForm::FormMasterDetail)
                SetDesktopPageMaker(place.selector, place.alternative, kMakerMultipleStat, desktop);
            else
                SetDesktopPageMaker(place.selector, place.alternative,
                                    main.m_PcList->m_bIsDialog ? kMakerSingleDetailListStatDialog
                                                               : kMakerSingleDetailListStat,
                                    desktop);
        }
        return;
    }
    case DevicesForm::FormTree: {
        const bool heldTreeForm = HeldForm() && HeldForm()->m_nFormKind == kind;
        // A tree read with a page maker of another kind keeps it as read
        // until the user changes a tree setting, which only a tree page
        // maker holds: one with the desktop items then takes a route's
        // desktop part, the route and its mobile part staying.
        if (!heldTree && !placedTree && heldTreeForm) {
            if (TreeSettingsAsRead(HeldForm()->m_MainTable, main))
                return;
            if (!routes.empty() && heldDesktop) {
                placedTree = soap_new_ov__SingleTreeMarkerPageMakerType(m_ctx, -1);
                placedTree->Item = heldDesktop->Item;
                SetTreePageMaker(desktopPart.selector, desktopPart.alternative, placedTree);
            }
        }
        // A tree page maker read in a route's desktop part stays there, the
        // route with it, while the user keeps the form a tree; a form made a
        // tree takes it, with its items, as its page maker.
        const bool routeKept = placedTree && heldTreeForm;
        ov__SingleTreeMarkerPageMakerType* tree = heldTree ? heldTree : routeKept ? placedTree : nullptr;
        if (!tree) {
            tree = placedTree ? placedTree : soap_new_ov__SingleTreeMarkerPageMakerType(m_ctx, -1);
            if (!placedTree && heldDesktop)
                tree->Item = heldDesktop->Item;
            // A mobile page maker read where the tree's goes (the whole page
            // maker, a route's desktop part) moves to a route's mobile part
            // with the mobile pages it holds, the tree taking the desktop part.
            const MakerSlot whole{selector, alternative};
            const MakerSlot place = MobilePageMaker(desktopPart.selector, desktopPart.alternative)
                                        ? DesktopPlace(m_ctx, whole, routes, mobileRoute != nullptr)
                                        : whole;
            SetTreePageMaker(place.selector, place.alternative, tree);
        }
        SetValue(m_ctx, tree->ShowNewRootButton, main.m_bShowNewRootButton);
        SetValue(m_ctx, tree->ShowUpDownButton, main.m_bShowUpDownButton);
        // A caption read stays while the user leaves it; one the user
        // cleared is written empty, since left out it would read as the
        // default caption.
        const CDevicesForm* held = HeldForm();
        auto caption = [this, held](std::wstring*& member, CString CTable::*text) {
            const CString& now = Form().m_MainTable.*text;
            if (member && held && held->m_MainTable.*text == now)
                return;
            member = soap_new_std__wstring(m_ctx, -1);
            *member = now.str();
        };
        caption(tree->DefaultNewRootCaption, &CTable::m_strNewRootCaption);
        caption(tree->DefaultNewChildCaption, &CTable::m_strNewChildCaption);
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------------------
// Desktop items

Item* CModuleObject::SavePcListItem(Item* item)
{
    const CDevicesForm& form = Form();
    const CTable& main = form.m_MainTable;
    const CPageList& list = *main.m_PcList;
    item = BeginItem(m_ctx, item, L"List");
    WriteScripts(m_ctx, *item, list);
    if (KeepsPageData(*item, true, PcListChanged(HeldForm(), form)))
        return item;
    // Settings of another kind hold a change of the title alone, and the
    // multiple delete the delete page forbidden took with it (a kind that
    // has the setting takes it; no setting the user typed): they keep their
    // kind while the kind has the title changed.
    const bool multiDeleteFollowed = MultiDeleteFollowedTheDelete(HeldForm(), form);
    const bool titleChanged =
        Changed(HeldForm(), form, [](const CDevicesForm& f) { return f.m_MainTable.m_PcList->m_bShowTitle; });
    const bool beyondTitle = StatisticsGivenToTheList(HeldForm(), form) ||
                             (multiDeleteFollowed ? Changed(HeldForm(), form, PcListSettingsBeyondTitleAndMultiDelete)
                                                  : Changed(HeldForm(), form, PcListSettingsBeyondTitle));
    if (!beyondTitle && WrittenIntoDataOfAnotherKind(*item, true, [&](auto& data) {
            if (multiDeleteFollowed)
                WriteShowMultiDelete(m_ctx, data, false, 0);
            return !titleChanged || WriteShowTitle(m_ctx, data, list.m_bShowTitle, 0);
        }))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    _ov__NormalStatListData* data = PageDataOf(m_ctx, pageData, pageData.union_PageDataType.NormalStatListData,
                                               kPageNormalStatList, soap_new__ov__NormalStatListData);
    // The last statistic removed takes out the statistic alone: the totals'
    // settings stay as the page shows them, for when statistics are added.
    const bool statisticsRead = HeldForm() && !HeldForm()->m_MainTable.m_vecStatFields.empty();
    if (!main.m_vecStatFields.empty() || statisticsRead) {
        if (main.m_bUseSubTotal) {
            SetText(m_ctx, data->SubTotalCaption, list.m_strSubTotalCaption);
            SetValue(m_ctx, data->SubTotalPosition, list.m_nSubTotalPosition);
        } else {
            // Hidden sub-totals keep the caption and position the page
            // had, for when they are shown again; none are added.
            if (data->SubTotalCaption)
                SetText(m_ctx, data->SubTotalCaption, list.m_strSubTotalCaption);
            if (data->SubTotalPosition)
                SetValue(m_ctx, data->SubTotalPosition, list.m_nSubTotalPosition);
        }
        SetText(m_ctx, data->TotalCaption, list.m_strTotalCaption);
        SetValue(m_ctx, data->TotalPosition, list.m_nTotalPosition);
    } else if (!HeldForm()) {
        // A new list without statistics shows no totals. A list read
        // without statistics keeps the captions it holds for when some are
        // added.
        data->SubTotalCaption = nullptr;
        data->SubTotalPosition = nullptr;
        data->TotalCaption = nullptr;
        data->TotalPosition = nullptr;
    }
    SetText(m_ctx, data->NoDataCaption, list.GetNoDataCaption());
    const bool noOperators = !ListOffersOperations(form);
    // The pair the list page edits for this form kind.
    const int position = OperatorPositionOf(list, form.m_nFormKind);
    // A list without operations shows no operation column; a position read
    // stays while neither the operations nor the position changed.
    const CDevicesForm* held = HeldForm();
    const bool positionKept = data->OperatorPosition && held && ListOffersOperations(*held) == !noOperators &&
                              OperatorPositionOf(*held->m_MainTable.m_PcList, held->m_nFormKind) == position;
    if (!positionKept)
        SetValue(m_ctx, data->OperatorPosition, noOperators ? kOperatorPositionNone : position);
    // A hidden column keeps the title read; a new list's is "操作".
    if (position != kOperatorPositionNone) {
        SetText(m_ctx, data->OperationCaption, list.m_strOperationCaption);
        SetValue(m_ctx, data->OperatorWidth, list.m_nOperatorWidth);
        data->RowOperatorStyle = RowOperatorStyleOf(m_ctx, data->RowOperatorStyle, list);
    }
    SetValue(m_ctx, data->ShowListHeader, list.m_bShowListHeader);
    SetValue(m_ctx, data->SearchCheckBox, list.m_nSearchCheckBox);
    SetValue(m_ctx, data->ShowTitle, list.m_bShowTitle);
    SetValue(m_ctx, data->ShowHintInHead, list.m_bShowHintInHead);
    SetValue(m_ctx, data->ShowMultiDelete, noOperators ? false : MultiDeleteOf(list, form.m_nFormKind));
    SetValue(m_ctx, data->ShowPage, list.m_bShowPage);
    SetValue(m_ctx, data->AutoQuery, list.m_bAutoQuery);
    SetValue(m_ctx, data->AutoInsertQueryCondition, list.m_bAutoInsertQueryCondition);
    return item;
}

namespace {

// The desktop insert and update pages; a page read with the detail tables'
// edit data keeps what plain edit data holds of it on a form made one
// without them.
Item* SaveEditItem(CModuleObject& object, struct soap* ctx, Item* item, const wchar_t* style, const CPageEdit& page,
                   const CPageEdit* held)
{
    const int kind = object.Form().m_nFormKind;
    item = BeginEditItem(ctx, item, style, page, held);
    object.WriteMultiLanguage(item->AlertMessage, page.m_strAlertMessage);
    WriteScripts(ctx, *item, page);
    WriteCustomReturnUrl(ctx, *item, page.m_CustomReturnUrl);
    if (KeepsPageData(*item, true, FormKindChanged(object) || Changed(held, page, EditSettings)))
        return item;
    if (!FormKindChanged(object) && !Changed(held, page, EditSettingsBeyondTitle) &&
        WrittenIntoDataOfAnotherKind(
            *item, true, [ctx, &page](auto& data) { return WriteShowTitle(ctx, data, page.m_bShowTitle, 0); }))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    int& selector = pageData.__union_PageDataType;
    auto& alternative = pageData.union_PageDataType;
    auto writeEditSettings = [ctx, &page](ov__NormalEditDataType& data) {
        SetValue(ctx, data.ShowTitle, page.m_bShowTitle);
        SetText(ctx, data.SaveButtonCaption, page.m_strSaveCaption);
    };
    // Plain edit settings read on a form with detail tables, and the detail
    // tables' read on a form without, keep their kind while the user keeps
    // the form's kind and the tab style, which only the detail tables' kind
    // holds: the settings the user changes are written into them.
    const bool keepsKind = !FormKindChanged(object) && held && held->m_bEditDetails == page.m_bEditDetails;
    if (kind == DevicesForm::FormMasterDetail || kind == DevicesForm::FormMasterOnly) {
        if (keepsKind && selector == kPageNormalEdit && alternative.NormalEditData) {
            writeEditSettings(*alternative.NormalEditData);
            return item;
        }
        _ov__NormalMultiEditData* data = PageDataOf(ctx, pageData, alternative.NormalMultiEditData,
                                                    kPageNormalMultiEdit, soap_new__ov__NormalMultiEditData);
        writeEditSettings(*data);
        SetValue(ctx, data->UseTabStyle, page.m_bEditDetails);
    } else {
        if (keepsKind && selector == kPageNormalMultiEdit && alternative.NormalMultiEditData) {
            writeEditSettings(*alternative.NormalMultiEditData);
            return item;
        }
        if (selector == kPageNormalMultiEdit && alternative.NormalMultiEditData) {
            // What plain edit data holds of the object read stays; the detail
            // tables' part goes. A copy of the base, not the object itself:
            // the derived object would be written with an xsi:type.
            ov__NormalEditDataType* plain = soap_new_ov__NormalEditDataType(ctx, -1);
            *plain = static_cast<const ov__NormalEditDataType&>(*alternative.NormalMultiEditData);
            alternative.NormalEditData = plain;
            selector = kPageNormalEdit;
        }
        writeEditSettings(
            *PageDataOf(ctx, pageData, alternative.NormalEditData, kPageNormalEdit, soap_new_ov__NormalEditDataType));
    }
    return item;
}

// The mobile insert and update pages.
Item* SaveMobileEditItem(CModuleObject& object, struct soap* ctx, Item* item, const wchar_t* style,
                         const CPageEdit& page, const CPageEdit* held)
{
    item = BeginEditItem(ctx, item, style, page, held);
    object.WriteMultiLanguage(item->AlertMessage, page.m_strAlertMessage);
    WriteCustomReturnUrl(ctx, *item, page.m_CustomReturnUrl);
    WriteScripts(ctx, *item, page);
    if (KeepsPageData(*item, false, Changed(held, page, MobileEditSettings)))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    ov__MobileEditDataType* data = PageDataOf(ctx, pageData, pageData.union_PageDataType.MobileEditData,
                                              kPageMobileEdit, soap_new_ov__MobileEditDataType);
    SetText(ctx, data->SaveButtonCaption, page.m_strSaveCaption);
    SetValue(ctx, data->CollapseLast, page.m_bCollapseLast);
    if (page.m_bCollapseLast)
        SetValue(ctx, data->CollapseBaseOrder, page.m_nCollapsePosition);
    else
        data->CollapseBaseOrder = nullptr;
    return item;
}

} // namespace

Item* CModuleObject::SavePcInsertItem(Item* item)
{
    const CDevicesForm* held = HeldForm();
    return SaveEditItem(*this, m_ctx, item, L"Insert", *Form().m_MainTable.m_PcInsert,
                        held ? &*held->m_MainTable.m_PcInsert : nullptr);
}

Item* CModuleObject::SavePcUpdateItem(Item* item)
{
    const CDevicesForm* held = HeldForm();
    return SaveEditItem(*this, m_ctx, item, L"Update", *Form().m_MainTable.m_PcUpdate,
                        held ? &*held->m_MainTable.m_PcUpdate : nullptr);
}

Item* CModuleObject::SavePcDetailItem(Item* item)
{
    const CPageDetail& page = *Form().m_MainTable.m_PcDetail;
    item = BeginItem(m_ctx, item, L"Detail");
    WriteScripts(m_ctx, *item, page);
    const CDevicesForm* held = HeldForm();
    if (KeepsPageData(*item, true, Changed(held ? &*held->m_MainTable.m_PcDetail : nullptr, page, PcDetailSettings)))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    ov__NormalDetailDataType* data = PageDataOf(m_ctx, pageData, pageData.union_PageDataType.NormalDetailData,
                                                kPageNormalDetail, soap_new_ov__NormalDetailDataType);
    SetValue(m_ctx, data->ShowTitle, page.m_bShowTitle);
    SetValue(m_ctx, data->IgnoreEmptyField, page.m_bIgnoreEmptyField);
    SetValue(m_ctx, data->SpaceMode, page.m_nSpaceMode);
    return item;
}

Item* CModuleObject::SaveDetailListItem(const CTableDetail& table, const std::wstring& style, Item* item)
{
    item = BeginItem(m_ctx, item, style.c_str());
    const CPageList& list = *table.m_PcList;
    const CTableDetail* held = HeldDetail(table);
    if (KeepsPageData(*item, true, Changed(held ? &*held->m_PcList : nullptr, list, DetailListSettings)))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    ov__NormalListDataType* data = PageDataOf(m_ctx, pageData, pageData.union_PageDataType.NormalListData,
                                              kPageNormalList, soap_new_ov__NormalListDataType);
    SetText(m_ctx, data->NoDataCaption, list.GetNoDataCaption());
    SetText(m_ctx, data->OperationCaption, list.m_strOperationCaption);
    SetValue(m_ctx, data->ShowListHeader, list.m_bShowListHeader);
    SetValue(m_ctx, data->OperatorPosition, list.m_nDetailOperatorPosition);
    SetValue(m_ctx, data->OperatorWidth, list.m_nOperatorWidth);
    SetValue(m_ctx, data->ShowPage, list.m_bShowPage);
    if (list.m_nDetailOperatorPosition != kOperatorPositionNone)
        data->RowOperatorStyle = RowOperatorStyleOf(m_ctx, data->RowOperatorStyle, list);
    return item;
}

// ---------------------------------------------------------------------------
// Mobile items

Item* CModuleObject::SaveMobileListItem(Item* item)
{
    const CDevicesForm& form = Form();
    const CPageList& list = *form.m_MainTable.m_MobileList;
    item = BeginItem(m_ctx, item, L"List");
    WriteScripts(m_ctx, *item, list);
    if (KeepsPageData(*item, false, Changed(HeldForm(), form, MobileListSettings)))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    _ov__MobileStatListData* data = PageDataOf(m_ctx, pageData, pageData.union_PageDataType.MobileStatListData,
                                               kPageMobileStatList, soap_new__ov__MobileStatListData);
    SetText(m_ctx, data->NoDataCaption, list.GetNoDataCaption());
    SetValue(m_ctx, data->ShowDeleteButton, list.m_bSingleDelete);
    WriteRowTemplate(m_ctx, data->RowDisplay, list.m_strRowLayout, RowLayoutAsRead(*this));
    SetValue(m_ctx, data->AutoQuery, list.m_bAutoQuery);
    // A view model's list has no insert page to take the query into: the
    // setting goes when a form becomes one, and stays as read in a form
    // read as one.
    const CDevicesForm* held = HeldForm();
    if (form.m_nFormKind == DevicesForm::FormViewModel) {
        if (!held || held->m_nFormKind != DevicesForm::FormViewModel)
            data->AutoInsertQueryCondition = nullptr;
    } else
        SetValue(m_ctx, data->AutoInsertQueryCondition, list.m_bAutoInsertQueryCondition);
    return item;
}

Item* CModuleObject::SaveMobileInsertItem(Item* item)
{
    const CDevicesForm* held = HeldForm();
    return SaveMobileEditItem(*this, m_ctx, item, L"Insert", *Form().m_MainTable.m_MobileInsert,
                              held ? &*held->m_MainTable.m_MobileInsert : nullptr);
}

Item* CModuleObject::SaveMobileUpdateItem(Item* item)
{
    const CDevicesForm* held = HeldForm();
    return SaveMobileEditItem(*this, m_ctx, item, L"Update", *Form().m_MainTable.m_MobileUpdate,
                              held ? &*held->m_MainTable.m_MobileUpdate : nullptr);
}

Item* CModuleObject::SaveMobileDetailItem(Item* item)
{
    const CPageDetail& page = *Form().m_MainTable.m_MobileDetail;
    item = BeginItem(m_ctx, item, L"Detail");
    WriteScripts(m_ctx, *item, page);
    const CDevicesForm* held = HeldForm();
    const CPageDetail* heldPage = held ? &*held->m_MainTable.m_MobileDetail : nullptr;
    if (KeepsPageData(*item, false, Changed(heldPage, page, MobileDetailSettings)))
        return item;
    if (!Changed(heldPage, page, MobileDetailSettingsBeyondEmptyFields) &&
        WrittenIntoDataOfAnotherKind(*item, false, [this, &page](auto& data) {
            return WriteIgnoreEmptyField(m_ctx, data, page.m_bIgnoreEmptyField, 0);
        }))
        return item;
    ov__PageDataType& pageData = *item->PageData;
    _ov__MobileDetailData* data = PageDataOf(m_ctx, pageData, pageData.union_PageDataType.MobileDetailData,
                                             kPageMobileDetail, soap_new__ov__MobileDetailData);
    SetValue(m_ctx, data->IgnoreEmptyField, page.m_bIgnoreEmptyField);
    ReuseValue(m_ctx, data->ShowImage, page.m_bShowImage);
    SetValue(m_ctx, data->CollapseLast, page.m_bCollapseLast);
    if (page.m_bCollapseLast)
        SetValue(m_ctx, data->CollapseBaseOrder, page.m_nCollapsePosition);
    else
        data->CollapseBaseOrder = nullptr;
    return item;
}
