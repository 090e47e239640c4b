// Test root of the display group and the link displays (datadoc variant). Link
// displays are read inside a display, where the document has them.

#import "common/Displays.h"
#import "common/LinkDisplays.datadoc.h"

class _ov__Orvex {
public:
    std::vector<ov__FieldDisplayType*> Display 0;
    std::vector<_ov__ConditionDisplay*> ConditionDisplay 0;
    struct soap* soap;
};
