// Workflow types that every workflow document namespace holds in the same
// form: a business table's data source with its records of key mappings, a
// process variable, the named table reference, and the fill-mode and
// list-style enumerations. The metadata kinds need the document's own link
// displays, which the document header imports before this fragment.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/Resolvers.h"
#import "common/Metadata.h"

enum ov__ov_USCOREFillMode {
    ov__ov_USCOREFillMode__None,
    ov__ov_USCOREFillMode__MainOnly,
    ov__ov_USCOREFillMode__All,
};

enum ov__Orvex_Table_ListStyle {
    ov__Orvex_Table_ListStyle__Table,
    ov__Orvex_Table_ListStyle__Normal,
    ov__Orvex_Table_ListStyle__None,
};

enum ov__BaseTableType_ListStyle {
    ov__BaseTableType_ListStyle__Table,
    ov__BaseTableType_ListStyle__Normal,
    ov__BaseTableType_ListStyle__None,
};

// One nickname-to-parameter pair of a record: always an empty element with
// both attributes.
class _ov__BaseWorkflowContentType_Record_Key {
public:
    @std::wstring NickName 1;
    @std::wstring ParamName 1;
};

class _ov__BaseWorkflowContentType_Record {
public:
    std::vector<_ov__BaseWorkflowContentType_Record_Key> Key 1;
};

// A data source and its records; no element is declared with this type, the
// creator's ov:Content has its shape with a main-table flag.
class ov__BaseWorkflowContentType {
public:
    ov__ResolverType* Resolver 1;
    std::vector<_ov__BaseWorkflowContentType_Record> Record 1;
    struct soap* soap;
};

// One variable handed to the workflow engine: a name and its value.
class _ov__ActivitiVariable {
public:
    ov__JuelConfigItem* Value 1;
    @std::wstring Name 1;
    struct soap* soap;
};

// A named table reference: the metadata choice and the list style.
class ov__BaseTableType {
public:
    $int __union_BaseTableType 0;
    union _ov__union_BaseTableType {
        _ov__SingleXmlMetaData* SingleXmlMetaData;        // 1
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;    // 2
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;  // 3
        _XML __any;                                       // 4, any other element
    } union_BaseTableType;
    @enum ov__BaseTableType_ListStyle ListStyle 1;
    struct soap* soap;
};
