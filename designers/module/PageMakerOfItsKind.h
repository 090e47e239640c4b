#pragma once
// A page maker stored under the name of a kind it extends, its own kind
// given by xsi:type (<ov:SingleTemplateMarkerPageMaker
// xsi:type="ov:SingleMobileTemplateMarkerPageMakerType">): the binding reads
// the object of its own kind into its base's alternative. A mobile page
// maker stored so holds the mobile pages, as one stored under its own name;
// a save updates it in place, so that it keeps the name and kind it was
// stored with.

#include "ModuleH.h"
#include "designers/module/ModuleSaveSupport.h"

namespace module_page_maker {

// The page maker of the marker kinds the choice holds under `selector`
// (of its own kind or one that extends it); none for another selector.
inline Module::ov__SingleMarkerPageMakerType* MarkerPageMakerHeld(int selector,
                                                                  const Module::_ov__union_PageMakerType& alternative)
{
    using namespace ModuleSave;
    switch (selector) {
    case kMakerSingle:
        return alternative.SingleTemplateMarkerPageMaker;
    case kMakerSingleDialog:
        return alternative.SingleDialogTemplateMarkerPageMaker;
    case kMakerSingleStat:
        return alternative.SingleStatTemplateMarkerPageMaker;
    case kMakerSingleStatDialog:
        return alternative.SingleStatDialogTemplateMarkerPageMaker;
    case kMakerSingleDetailList:
        return alternative.SingleDetailListTemplateMarkerPageMaker;
    case kMakerMasterDetail:
        return alternative.MasterDetailTemplateMarkerPageMaker;
    case kMakerMultipleStat:
        return alternative.MultipleStatTemplateMarkerPageMaker;
    case kMakerSingleDetailListDialog:
        return alternative.SingleDetailListDialogTemplateMarkerPageMaker;
    case kMakerSingleDetailListStat:
        return alternative.SingleDetailListStatTemplateMarkerPageMaker;
    case kMakerSingleDetailListStatDialog:
        return alternative.SingleDetailListStatDialogTemplateMarkerPageMaker;
    default:
        return nullptr;
    }
}

// The mobile page maker the choice holds under the name of a desktop page
// maker, whose kind it extends; none when it holds any other.
inline Module::ov__SingleMobileTemplateMarkerPageMakerType*
MobileStoredAsDesktop(int selector, const Module::_ov__union_PageMakerType& alternative)
{
    return dynamic_cast<Module::ov__SingleMobileTemplateMarkerPageMakerType*>(
        MarkerPageMakerHeld(selector, alternative));
}

} // namespace module_page_maker
