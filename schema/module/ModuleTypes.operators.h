// Operators, operator sets and operate rights of the module document.

#import "module/ModuleTypes.h"
