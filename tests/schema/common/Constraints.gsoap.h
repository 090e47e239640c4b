// Test root of the constraint types.

#import "common/BasicTypes.h"
#import "common/Constraints.h"

class _ov__Orvex {
public:
    std::vector<ov__ConstraintsType*> Constraints 0;
    struct soap* soap;
};
