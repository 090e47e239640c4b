// Relations, one-to-one tables, tab sheets, statistics, updated actions and
// messages of the module document.

#import "module/ModuleTypes.h"
