// Until the resolver types land, the test roots that carry form links take
// this copy of the one they refer to (same name and XML form); they import
// "common/Resolvers.h" instead then.

#import "common/BasicTypes.h"

class ov__KnParameterType {
public:
    std::wstring __item;
    @std::wstring Name 1;
    struct soap* soap;
};
