// Page value type of the module and workflow kinds: the column count of a
// form layout.

#import "common/ov.h"

typedef unsigned int ov__ov_USCORE_USCOREColumnCountType 1:4;
