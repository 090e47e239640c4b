// Test root for the data rights, as a table carries them.

#import "common/DataRights.h"

class _ov__Orvex {
public:
    std::vector<ov__DataRightType*> DataRight 0;
    struct soap* soap;
};
