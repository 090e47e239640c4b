// Test root of the field settings: each list takes any number of one kind.

#import "common/FieldTypes.h"
#import "common/LinkDisplays.module.h"

class _ov__Orvex {
public:
    std::vector<ov__HintDataType*> Hint 0;
    std::vector<ov__LayoutType*> Layout 0;
    std::vector<ov__ListDetailType*> ListDetail 0;
    std::vector<ov__EditType*> Edit 0;
    std::vector<ov__FieldExtensionType*> Extension 0;
    std::vector<ov__DecoderType*> CodeTable 0;
    std::vector<ov__FieldItem*> FieldItem 0;
    std::vector<ov__UpdatingType*> Updating 0;
    struct soap* soap;
};
