// Test root for resolvers, table schemes, custom tables and link parameters,
// as the module document carries them.

#import "common/Resolvers.h"
#import "common/Resolvers.SingleCustomTable.h"
#import "common/Resolvers.KnParameter.h"

class _ov__Orvex {
public:
    std::vector<ov__ResolverType*> Resolver 0;
    std::vector<ov__TableSchemeType*> TableScheme 0;
    std::vector<ov__TableSchemeExType*> Scheme 0;
    _ov__TypeTableScheme* TypeTableScheme 0;
    _ov__DbCustomTable* DbCustomTable 0;
    std::vector<_ov__DbSingleCustomTable*> DbSingleCustomTable 0;
    std::vector<ov__KnParameterType*> Parameter 0;
    struct soap* soap;
};
