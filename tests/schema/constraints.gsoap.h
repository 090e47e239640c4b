// Test root of the constraint types.

#import "BasicStandIns.h"
#import "common/Constraints.h"

class _ov__Orvex {
public:
    std::vector<ov__ConstraintsType*> Constraints 0;
    struct soap* soap;
};
