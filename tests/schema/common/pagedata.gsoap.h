// Test root for the module document's page data: page data of every kind and
// the base of the marker page makers.

#import "common/Resolvers.KnParameter.h"
#import "common/LinkDisplays.module.h"
#import "module/ModuleTypes.markers.h"

class _ov__Orvex {
public:
    std::vector<ov__PageDataType*> PageData 0;
    ov__ov_USCORE_USCOREov_USCOREBaseMarkerElement* Marker 0;
    struct soap* soap;
};
