// The ov:PageData of the workflow process root's page maker: exactly one
// desktop edit page with detail tables. One absent in memory is written as
// an empty ov:NormalMultiEditData, which reads back with its defaults.

#import "common/PageData.process.h"

class _ov__Orvex_PageMaker_PageData {
public:
    _ov__NormalMultiEditData* NormalMultiEditData 1;
    struct soap* soap;
};
