// Workflow-only types that the workflow content and process documents share
// in the same form.

#import "common/ov.h"

enum ov__NormalDetailData_SpaceMode {
    ov__NormalDetailData_SpaceMode__None,
    ov__NormalDetailData_SpaceMode__Line,
    ov__NormalDetailData_SpaceMode__Border,
};
