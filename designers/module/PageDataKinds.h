#pragma once
// The kinds of page settings (ov:PageData) an item of a page maker holds,
// as the load and the save of the module document see them: which kinds a
// page takes as its own, what two kinds share, and settings of another kind
// seen as the page's own kind.
//
// A page takes its own kind and the older forms of it (a plain list's
// settings on the list page, the detail tables' edit settings on a form
// without them); settings of any other kind (a mobile page's on a desktop
// page, a kind this version does not know) the page shows as far as they
// share members with its own, and the save keeps them as read until the
// user changes what the page writes there.

#include <string>

#include "ModuleH.h"
#include "designers/common/SharedMembers.h"
#include "designers/module/ModuleSaveSupport.h"

namespace module_page_data {

using namespace Module;

// The members the kinds of page data share (their templates, buttons and
// control groups among them).
LOOMER_SHARED_MEMBER(Header)
LOOMER_SHARED_MEMBER(Main)
LOOMER_SHARED_MEMBER(Footer)
LOOMER_SHARED_MEMBER(FreeMarkerField)
LOOMER_SHARED_MEMBER(NoDataCaption)
LOOMER_SHARED_MEMBER(OperationCaption)
LOOMER_SHARED_MEMBER(ShowListHeader)
LOOMER_SHARED_MEMBER(OperatorPosition)
LOOMER_SHARED_MEMBER(OperatorWidth)
LOOMER_SHARED_MEMBER(SearchCheckBox)
LOOMER_SHARED_MEMBER(ShowTitle)
LOOMER_SHARED_MEMBER(ShowHintInHead)
LOOMER_SHARED_MEMBER(TitleFormat)
LOOMER_SHARED_MEMBER(ShowMultiDelete)
LOOMER_SHARED_MEMBER(ShowPage)
LOOMER_SHARED_MEMBER(AutoInsertQueryCondition)
LOOMER_SHARED_MEMBER(Query)
LOOMER_SHARED_MEMBER(TabSheet)
LOOMER_SHARED_MEMBER(ListWidth)
LOOMER_SHARED_MEMBER(ListHeader)
LOOMER_SHARED_MEMBER(RowDisplay)
LOOMER_SHARED_MEMBER(RowOperator)
LOOMER_SHARED_MEMBER(RowOperatorStyle)
LOOMER_SHARED_MEMBER(SubTotalCaption)
LOOMER_SHARED_MEMBER(SubTotalPosition)
LOOMER_SHARED_MEMBER(TotalCaption)
LOOMER_SHARED_MEMBER(TotalPosition)
LOOMER_SHARED_MEMBER(AutoQuery)
LOOMER_SHARED_MEMBER(FieldDisplay)
LOOMER_SHARED_MEMBER(IgnoreEmptyField)
LOOMER_SHARED_MEMBER(DialogMode)
LOOMER_SHARED_MEMBER(NormalCancelCaption)
LOOMER_SHARED_MEMBER(DialogCancelCaption)
LOOMER_SHARED_MEMBER(SpaceMode)
LOOMER_SHARED_MEMBER(AdditionData)
LOOMER_SHARED_MEMBER(Buttons)
LOOMER_SHARED_MEMBER(ControlGroup)
LOOMER_SHARED_MEMBER(SaveButtonCaption)
LOOMER_SHARED_MEMBER(FormAction)
LOOMER_SHARED_MEMBER(InsertFormat)
LOOMER_SHARED_MEMBER(EditFormat)
LOOMER_SHARED_MEMBER(CollapseLast)
LOOMER_SHARED_MEMBER(CollapseBaseOrder)
LOOMER_SHARED_MEMBER(ContainerType)
LOOMER_SHARED_MEMBER(ShowImage)
LOOMER_SHARED_MEMBER(Image)
LOOMER_SHARED_MEMBER(Direction)
LOOMER_SHARED_MEMBER(ShowDeleteButton)
LOOMER_SHARED_MEMBER(UseTabStyle)
LOOMER_SHARED_MEMBER(TableData)

template <class From, class To> void CarryPageData(const From& from, To& to)
{
    CarryMember_Header(from, to);
    CarryMember_Main(from, to);
    CarryMember_Footer(from, to);
    CarryMember_FreeMarkerField(from, to);
    CarryMember_NoDataCaption(from, to);
    CarryMember_OperationCaption(from, to);
    CarryMember_ShowListHeader(from, to);
    CarryMember_OperatorPosition(from, to);
    CarryMember_OperatorWidth(from, to);
    CarryMember_SearchCheckBox(from, to);
    CarryMember_ShowTitle(from, to);
    CarryMember_ShowHintInHead(from, to);
    CarryMember_TitleFormat(from, to);
    CarryMember_ShowMultiDelete(from, to);
    CarryMember_ShowPage(from, to);
    CarryMember_AutoInsertQueryCondition(from, to);
    CarryMember_Query(from, to);
    CarryMember_TabSheet(from, to);
    CarryMember_ListWidth(from, to);
    CarryMember_ListHeader(from, to);
    CarryMember_RowDisplay(from, to);
    CarryMember_RowOperator(from, to);
    CarryMember_RowOperatorStyle(from, to);
    CarryMember_SubTotalCaption(from, to);
    CarryMember_SubTotalPosition(from, to);
    CarryMember_TotalCaption(from, to);
    CarryMember_TotalPosition(from, to);
    CarryMember_AutoQuery(from, to);
    CarryMember_FieldDisplay(from, to);
    CarryMember_IgnoreEmptyField(from, to);
    CarryMember_DialogMode(from, to);
    CarryMember_NormalCancelCaption(from, to);
    CarryMember_DialogCancelCaption(from, to);
    CarryMember_SpaceMode(from, to);
    CarryMember_AdditionData(from, to);
    CarryMember_Buttons(from, to);
    CarryMember_ControlGroup(from, to);
    CarryMember_SaveButtonCaption(from, to);
    CarryMember_FormAction(from, to);
    CarryMember_InsertFormat(from, to);
    CarryMember_EditFormat(from, to);
    CarryMember_CollapseLast(from, to);
    CarryMember_CollapseBaseOrder(from, to);
    CarryMember_ContainerType(from, to);
    CarryMember_ShowImage(from, to);
    CarryMember_Image(from, to);
    CarryMember_Direction(from, to);
    CarryMember_ShowDeleteButton(from, to);
    CarryMember_UseTabStyle(from, to);
    CarryMember_TableData(from, to);
}

// Calls `visit` with the page data the choice holds; nothing for open
// content or none.
template <class Visit> void VisitPageData(const ov__PageDataType& choice, Visit visit)
{
    using namespace ModuleSave;
    const auto& data = choice.union_PageDataType;
    auto call = [&visit](const auto* held) {
        if (held)
            visit(*held);
    };
    switch (choice.__union_PageDataType) {
    case kPageNormalDetail:
        return call(data.NormalDetailData);
    case kPageNormalEdit:
        return call(data.NormalEditData);
    case kPageNormalList:
        return call(data.NormalListData);
    case kPageMobileEdit:
        return call(data.MobileEditData);
    case kPageMobileDetail:
        return call(data.MobileDetailData);
    case kPageMobileList:
        return call(data.MobileListData);
    case kPageNormalStatList:
        return call(data.NormalStatListData);
    case kPageMobileStatList:
        return call(data.MobileStatListData);
    case kPageNormalTree:
        return call(data.NormalTreeData);
    case kPageNormalMultiEdit:
        return call(data.NormalMultiEditData);
    default:
        return;
    }
}

// Whether page settings of the alternative `selector` are the page's own
// kind, or an older form of it, for the item of `style` on a desktop or a
// mobile page maker. No settings, and the settings of items the designer
// does not write, fit.
bool PageDataFits(const std::wstring& style, int selector, bool desktop);

// The settings the choice holds seen as the page's kind T: every member the
// two kinds share, the others as T has them when absent. The object shares
// what it holds with the choice's: it is for reading.
template <class T> T PageDataAs(const ov__PageDataType& choice)
{
    T seen;
    VisitPageData(choice, [&seen](const auto& held) { CarryPageData(held, seen); });
    return seen;
}

} // namespace module_page_data
