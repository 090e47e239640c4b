// Test root of the field references as the code-table and easy-search
// documents carry them: without the other field settings.

#import "common/FieldTypes.FieldItems.h"

class _ov__Orvex {
public:
    std::vector<ov__FieldItem*> FieldItem 0;
    std::vector<enum ov__AlignType> Align 0;
    struct soap* soap;
};
