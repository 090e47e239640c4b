// The base of the module's marker page makers: the page data and the page's
// scripts. The page makers themselves derive from it.

#import "common/BasicTypes.ScriptType.Module.h"
#import "common/PageData.module.h"

class ov__ov_USCORE_USCOREov_USCOREBaseMarkerElement {
public:
    ov__PageDataType* PageData 0;
    std::vector<ov__UserScriptType*> Script 0;
    struct soap* soap;
};
