#pragma once
// The three values of the data-right dialog (CDlgLoomerLibDataRight) in a
// document's "ov:DataRight". The data-right types are generated once per
// document namespace with the same class names, so the conversion is
// written once over a small table of the namespace's types and creators:
//
//   struct EasySearchRights {
//       using Right = OVEasySearch::ov__DataRightType;
//       using Owner = OVEasySearch::ov__ov_USCOREtk_USCOREOwnerRightType;
//       using Manager = OVEasySearch::_ov__OrvexManagerDataRight;
//       static Right* NewRight(soap* s) { return OVEasySearch::soap_new_ov__DataRightType(s); }
//       static Owner* NewOwner(soap* s) { return OVEasySearch::soap_new_ov__ov_USCOREtk_USCOREOwnerRightType(s); }
//       static Manager* NewManager(soap* s) { return OVEasySearch::soap_new__ov__OrvexManagerDataRight(s); }
//       static bool* NewBool(soap* s) { return OVEasySearch::soap_new_bool(s); }
//   };
//   DataRightValues values = ReadDataRight<EasySearchRights>(list->DataRight);
//   WriteDataRight<EasySearchRights>(ctx, list->DataRight, values);

#include "designers/common/DataRightFlags.h"
#include "model/DataRight.h"
#include "platform/core/CString.h"

struct soap;

struct DataRightValues {
    int index = -1;     // -1 unset or not one of the dialog's kinds, 0 "不控制", 1 to 5 the kinds
    CString field;      // the owner field's nick name ("权限字段")
    bool direct = true; // "是否直属下属", kind 3 only
};

namespace data_right_detail {

// Choice codes of the data-right alternatives the dialog's kinds use.
enum : int { OwnerCode = 2, OwnerOrgCode = 3, EmptyCode = 5, ManagerCode = 7, UserCode = 8, OrgCode = 9 };
constexpr int kSubordinateUsersIndex = 3;

template <class Rights> typename Rights::Owner*& OwnerSlot(typename Rights::Right& right, int code)
{
    auto& choice = right.union_DataRightType;
    switch (code) {
    case OwnerCode:
        return choice.OwnerDataRight;
    case OwnerOrgCode:
        return choice.OwnerOrgDataRight;
    case UserCode:
        return choice.OrvexUserDataRight;
    default:
        return choice.OrvexOrgDataRight;
    }
}

} // namespace data_right_detail

// The dialog's values of a data right; none gives index -1, an empty field
// and the flag on; "ov:EmptyDataRight" gives index 0; another alternative
// that the dialog does not offer gives -1.
template <class Rights> DataRightValues ReadDataRight(const typename Rights::Right* right)
{
    using namespace data_right_detail;
    DataRightValues values;
    if (!right)
        return values;
    const int code = right->__union_DataRightType;
    if (code == EmptyCode) {
        values.index = 0;
        return values;
    }
    const int index = DevicesForm::DataRightIndexFromKind(code);
    if (index <= 0)
        return values;
    values.index = index;
    const auto& choice = right->union_DataRightType;
    if (code == ManagerCode) {
        if (!choice.OrvexManagerDataRight)
            return values;
        values.field = choice.OrvexManagerDataRight->NickName;
        values.direct = ReadIsDirect(choice.OrvexManagerDataRight->IsDirect);
        return values;
    }
    const typename Rights::Owner* owner = OwnerSlot<Rights>(const_cast<typename Rights::Right&>(*right), code);
    if (owner)
        values.field = owner->NickName;
    return values;
}

// Writes the values into `right`: an index of 0 or below removes the data
// right; another kind than the one held replaces the old content; the held
// content of the same kind keeps what the dialog does not edit (its error
// message).
template <class Rights>
void WriteDataRight(struct soap* ctx, typename Rights::Right*& right, const DataRightValues& values)
{
    using namespace data_right_detail;
    if (values.index <= 0) {
        right = nullptr;
        return;
    }
    const int code = DevicesForm::DataRightKindFromIndex(values.index);
    if (!right)
        right = Rights::NewRight(ctx);
    auto& choice = right->union_DataRightType;
    if (right->__union_DataRightType != code) {
        right->__union_DataRightType = code;
        choice.OrvexManagerDataRight = nullptr; // every alternative is one pointer
        OwnerSlot<Rights>(*right, OwnerCode) = nullptr;
    }
    if (code == ManagerCode) {
        if (!choice.OrvexManagerDataRight)
            choice.OrvexManagerDataRight = Rights::NewManager(ctx);
        choice.OrvexManagerDataRight->NickName = values.field.str();
        WriteIsDirect(choice.OrvexManagerDataRight->IsDirect, values.direct, [ctx] { return Rights::NewBool(ctx); });
        return;
    }
    typename Rights::Owner*& owner = OwnerSlot<Rights>(*right, code);
    if (!owner)
        owner = Rights::NewOwner(ctx);
    owner->NickName = values.field.str();
}
