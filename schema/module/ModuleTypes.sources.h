// The data sources of the module document: the choice of source kinds and
// the record count of the logs.

#import "module/ModuleTypes.h"
#import "module/ModuleTypes.operators.h"
#import "module/ModuleTypes.relations.h"

// The module's data source.
class ov__SourceType {
public:
    $int __union_SourceType 0;
    union _ov__union_SourceType {
        _XML __any;
    } union_SourceType;
    struct soap* soap;
};

// A log entry that records a count.
class _ov__RecordCount {
public:
    @std::wstring ResolverRegName 1;
    @std::wstring IdName 1;
    @std::wstring CountName 1;
    struct soap* soap;
};
