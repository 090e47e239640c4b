// User scripts and custom addresses (module and workflow process). A
// document imports one of BasicTypes.ScriptType.*.h, which brings this in
// after its own table of script kinds.

#import "common/BasicTypes.h"

// One user script file; a list of them is the repeated "ov:Script".
class ov__UserScriptType {
public:
    @enum ov__ScriptType* Type 0;
    @bool* UseAppPath 0;
    std::wstring __item;
    struct soap* soap;
};

class ov__CustomUrlType : public ov__JuelConfigItem {
public:
    @bool* UseKeyData 0;
};
