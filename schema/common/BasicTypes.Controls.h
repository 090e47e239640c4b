// Enumerations of the module and workflow kinds.

#import "common/ov.h"

enum ov__FindControlMethod {
    ov__FindControlMethod__Id,
    ov__FindControlMethod__Name,
};

enum ov__JsonObjectType {
    ov__JsonObjectType__Array,
    ov__JsonObjectType__Object,
};
