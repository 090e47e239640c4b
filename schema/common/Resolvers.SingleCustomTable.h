// The stand-alone single custom table (module and workflow kinds), with the
// column count of a form layout.

#import "common/Resolvers.h"
#import "common/PageValues.Layout.h"

class _ov__DbSingleCustomTable {
public:
    @std::wstring TableName 1;
    @ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    @std::wstring* Context 0;
    struct soap* soap;
};
