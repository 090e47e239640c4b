// Test root for the module's data sources, operators, rights, relations and
// actions, read and written without the rest of the module document.

#import "common/LinkDisplays.module.h"
#import "module/ModuleTypes.sources.h"

class _ov__Orvex {
public:
    std::vector<ov__SourceType*> Source 0;
    std::vector<ov__OperateRightConfig*> Operators 0;
    std::vector<ov__ObjectOperateRightConfig*> ObjectOperators 0;
    std::vector<_ov__UpdatedActions*> UpdatedActions 0;
    std::vector<_ov__LinkDisplay*> LinkDisplay 0;
    std::vector<_ov__StdCodeTableSource*> StdCodeTableSource 0;
    struct soap* soap;
};
