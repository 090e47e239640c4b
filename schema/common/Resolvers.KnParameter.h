// The parameter of a form link (table metadata, module, workflow content):
// a named value.

#import "common/ov.h"

class ov__KnParameterType {
public:
    @std::wstring Name 1;
    std::wstring __item;
    struct soap* soap;
};
