// Page value types of the module, workflow content and workflow process
// kinds: table and tab display styles.

#import "common/ov.h"

enum ov__TableDisplayType {
    ov__TableDisplayType__Normal,
    ov__TableDisplayType__Striped,
    ov__TableDisplayType__Bordered,
    ov__TableDisplayType__Hover,
    ov__TableDisplayType__Condensed,
};

enum ov__TabDisplayType {
    ov__TabDisplayType__Normal,
    ov__TabDisplayType__Pill,
    ov__TabDisplayType__NormalJustified,
    ov__TabDisplayType__PillJustified,
};
