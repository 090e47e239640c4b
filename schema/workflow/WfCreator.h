// The workflow-creator document ("ov:Orvex" with one "ov:Creator"): the
// workflow's registration, its name as an expression item, the business
// tables it draws on (each a resolver, a main-table flag and the key
// mappings of its records) and the engine variables. The common types come
// from schema/common/ and schema/workflow/. Generated as the namespace
// WfCreator.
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
#import "common/LinkDisplays.workflow.h"
#import "common/Resolvers.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "workflow/WorkflowContent.h"

class _ov__Creator_Content_Record_Key {
public:
    @std::wstring NickName 1;
    @std::wstring ParamName 1;
};

class _ov__Creator_Content_Record {
public:
    std::vector<_ov__Creator_Content_Record_Key> Key 1;
};

// One business table: its resolver, its records and whether it is the
// workflow's main table.
class _ov__Creator_Content {
public:
    ov__ResolverType* Resolver 1;
    std::vector<_ov__Creator_Content_Record> Record 1;
    @bool IsMain 0 = false;
};

class _ov__Creator {
public:
    ov__JuelConfigItem* WorkflowName 1;
    std::vector<_ov__Creator_Content> Content 1;
    std::vector<_ov__ActivitiVariable*> ActivitiVariable 0;
    @enum ov__ov_USCOREFillMode FillMode 0 = ov__ov_USCOREFillMode__None;
    @std::wstring* Context 0;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    struct soap* soap;
};

class _ov__Orvex {
public:
    _ov__Creator* Creator 1;
    @std::wstring version 1;
    struct soap* soap;
};
