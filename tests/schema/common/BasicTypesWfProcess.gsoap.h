// Test root for the script kinds of the workflow process document.

#import "common/BasicTypes.h"
#import "common/BasicTypes.ScriptType.WfProcess.h"

class _ov__Orvex {
public:
    std::vector<ov__UserScriptType*> Script 0;
    struct soap* soap;
};
