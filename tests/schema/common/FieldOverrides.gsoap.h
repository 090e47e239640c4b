// Test root of the field overrides.

#import "common/FieldOverrides.h"
#import "common/LinkDisplays.module.h"

class _ov__Orvex {
public:
    std::vector<ov__MetaOverrideType*> MetaOverride 0;
    std::vector<_ov__Except*> Except 0;
    std::vector<_ov__Override*> Override 0;
    std::vector<_ov__Add*> Add 0;
    struct soap* soap;
};
