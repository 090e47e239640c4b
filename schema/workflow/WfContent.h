// The workflow-content document ("ov:Orvex" with its ov:Table list and one
// ov:PageMaker): what a workflow task shows read-only, the business tables
// whose data it displays and the layout of its detail page. The common
// types come from schema/common/ and schema/workflow/; link displays take
// the form and report links, page data the content document's own detail
// page. Generated as the namespace WfContent.
//
// Members are in document order; attributes are written in the order they
// are declared.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/BasicTypes.Conditions.h"
#import "common/DataRights.h"
#import "common/FieldTypes.h"
#import "common/Constraints.h"
#import "common/Displays.h"
#import "common/LinkDisplays.module.h"
#import "common/Resolvers.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "common/Metadata.h"
#import "common/PageData.content.h"
#import "workflow/WorkflowContent.h"

enum ov__Orvex_Table_Action {
    ov__Orvex_Table_Action__Detail,
    ov__Orvex_Table_Action__List,
};

// A business table the task shows: its metadata (any other first child is
// kept as it is), how it is listed and what it shows.
class _ov__Orvex_Table {
public:
    $int __union_Orvex_Table 0;
    union _ov__union_Orvex_Table {
        _ov__SingleXmlMetaData* SingleXmlMetaData;        // 1
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;    // 2
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;  // 3
        _XML __any;                                       // 4, any other element
    } union_Orvex_Table;
    @enum ov__Orvex_Table_ListStyle ListStyle 1;
    @enum ov__Orvex_Table_Action Action 1;
};

class ov__BaseWfPageMakerType {
public:
    _ov__BaseWfPageMakerType_PageData* PageData 0;
    struct soap* soap;
};

class _ov__Orvex {
public:
    std::vector<_ov__Orvex_Table> Table 0;
    ov__BaseWfPageMakerType* PageMaker 0;
    @std::wstring version 1;
    struct soap* soap;
};
