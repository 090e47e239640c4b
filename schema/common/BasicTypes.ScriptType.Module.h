// Script kinds of the module document: all four.

#import "common/ov.h"

enum ov__ScriptType {
    ov__ScriptType__Javascript,
    ov__ScriptType__Css,
    ov__ScriptType__DirectJavascript,
    ov__ScriptType__DirectCss,
};

#import "common/BasicTypes.Scripts.h"
