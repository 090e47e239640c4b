// Test root for the module document's page data: page data of every kind and
// the base of the marker page makers.

#import "stubs/SharedStubs.h"
#import "module/ModuleTypes.markers.h"

class _ov__Orvex {
public:
    std::vector<ov__PageDataType*> PageData 0;
    ov__ov_USCORE_USCOREov_USCOREBaseMarkerElement* Marker 0;
    struct soap* soap;
};
