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

// The mobile page maker the choice holds under the name of a desktop page
// maker, whose kind it extends; none when it holds any other.
inline Module::ov__SingleMobileTemplateMarkerPageMakerType*
MobileStoredAsDesktop(int selector, const Module::_ov__union_PageMakerType& alternative)
{
    using namespace ModuleSave;
    Module::ov__SingleMarkerPageMakerType* held = nullptr;
    switch (selector) {
    case kMakerSingle:
        held = alternative.SingleTemplateMarkerPageMaker;
        break;
    case kMakerSingleDialog:
        held = alternative.SingleDialogTemplateMarkerPageMaker;
        break;
    case kMakerSingleStat:
        held = alternative.SingleStatTemplateMarkerPageMaker;
        break;
    case kMakerSingleStatDialog:
        held = alternative.SingleStatDialogTemplateMarkerPageMaker;
        break;
    case kMakerSingleDetailList:
        held = alternative.SingleDetailListTemplateMarkerPageMaker;
        break;
    case kMakerMasterDetail:
        held = alternative.MasterDetailTemplateMarkerPageMaker;
        break;
    case kMakerMultipleStat:
        held = alternative.MultipleStatTemplateMarkerPageMaker;
        break;
    case kMakerSingleDetailListDialog:
        held = alternative.SingleDetailListDialogTemplateMarkerPageMaker;
        break;
    case kMakerSingleDetailListStat:
        held = alternative.SingleDetailListStatTemplateMarkerPageMaker;
        break;
    case kMakerSingleDetailListStatDialog:
        held = alternative.SingleDetailListStatDialogTemplateMarkerPageMaker;
        break;
    default:
        return nullptr;
    }
    return dynamic_cast<Module::ov__SingleMobileTemplateMarkerPageMakerType*>(held);
}

} // namespace module_page_maker
