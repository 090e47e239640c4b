// Script kinds of the workflow process document: only the first two.

#import "common/ov.h"

enum ov__ScriptType {
    ov__ScriptType__Javascript,
    ov__ScriptType__Css,
};

#import "common/BasicTypes.Scripts.h"
