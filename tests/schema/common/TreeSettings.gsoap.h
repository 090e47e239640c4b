// Test root for the tree settings: the module's tree kinds and the table
// metadata's tree fields.

#import "common/TreeSettings.h"

class _ov__Orvex {
public:
    std::vector<ov__TreeConfigType*> Tree 0;
    std::vector<ov__DbTreeType*> TableTree 0;
    struct soap* soap;
};
