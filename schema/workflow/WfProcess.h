// The workflow-process document (the task's edit content): the fill mode,
// the business tables the task writes back (each with its resolver and
// default values), the page maker with its edit page and scripts, the
// content blocks of keyed values and the engine variables. The common types
// come from schema/common/ and schema/workflow/, in the process forms: no
// control groups, its own page-data choice, link displays without form and
// report links, and only the first two script kinds. Generated as the
// namespace WfProcess.
//
// Members are in document order; attributes are written in the order they
// are declared.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/BasicTypes.ScriptType.WfProcess.h"
#import "common/BasicTypes.Conditions.h"
#import "common/DataRights.h"
#import "common/FieldTypes.h"
#import "common/Constraints.h"
#import "common/Displays.h"
#import "common/LinkDisplays.workflow.h"
#import "common/Resolvers.KnParameter.h"
#import "common/Resolvers.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "common/Metadata.h"
#import "workflow/WorkflowTypes.processpage.h"
#import "workflow/WorkflowContent.h"

enum ov__ov_USCOREUpdateStatus {
    ov__ov_USCOREUpdateStatus__Insert,
    ov__ov_USCOREUpdateStatus__Update,
};

enum ov__Orvex_Table_UpdateMode {
    ov__Orvex_Table_UpdateMode__OneRow,
    ov__Orvex_Table_UpdateMode__Merge,
    ov__Orvex_Table_UpdateMode__DelIns,
};

enum ov__Orvex_FillMode {
    ov__Orvex_FillMode__None,
    ov__Orvex_FillMode__MainOnly,
    ov__Orvex_FillMode__All,
};

// The default value of one field of a table, with the switches of an
// expression item.
class _ov__Orvex_Table_DefaultValue {
public:
    std::wstring __item;
    @bool NeedParse 0 = false;
    @bool SQLInject 0 = true;
    @wchar_t* EmptyMarco 0;
    @std::wstring NickName 1;
};

// A business table the task writes back: its metadata (any other first
// child is kept as it is), its resolver and the default values of fields.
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
    ov__ResolverType* TableResolver 1;
    std::vector<_ov__Orvex_Table_DefaultValue> DefaultValue 0;
    @enum ov__ov_USCOREUpdateStatus Action 1;
    @enum ov__ov_USCOREUpdateStatus* Status 0;
    @enum ov__Orvex_Table_UpdateMode* UpdateMode 0;
    @bool* IsFix 0;
};

class _ov__Orvex_Content_Record_Key {
public:
    ov__JuelConfigItem* Value 1;
    @std::wstring NickName 1;
};

class _ov__Orvex_Content_Record {
public:
    std::vector<_ov__Orvex_Content_Record_Key> Key 1;
};

class _ov__Orvex_Content {
public:
    ov__ResolverType* Resolver 1;
    std::vector<_ov__Orvex_Content_Record> Record 1;
};

class _ov__Orvex_PageMaker {
public:
    _ov__Orvex_PageMaker_PageData* PageData 0;
    std::vector<ov__UserScriptType*> Script 0;
};

class _ov__Orvex {
public:
    enum ov__Orvex_FillMode* FillMode 0;
    std::vector<_ov__Orvex_Table> Table 0;
    _ov__Orvex_PageMaker* PageMaker 0;
    std::vector<_ov__Orvex_Content> Content 0;
    std::vector<_ov__ActivitiVariable*> ActivitiVariable 0;
    @std::wstring version 1;
    struct soap* soap;
};
