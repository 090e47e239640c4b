// Metadata kinds: on which table metadata a module or workflow table rests.
// The metadata choice, the single-table choice with its master and detail
// kinds, the single-table kinds on ov:MetaOverrideType, and the kinds that
// put several tables together (composite, master-detail, union, multiple,
// combine, multiple master-detail, query).
//
// The same in the module and the three workflow documents. The field
// overrides need the document's own link displays, which the document header
// imports (for example "common/LinkDisplays.module.h").
//
// Choice selector codes are the declaration order of their union members;
// the designers rely on them. Open content (_XML) is tried last whatever its
// place in the union.

#import "common/BasicTypes.Conditions.h"
#import "common/PageValues.Layout.h"
#import "common/Resolvers.h"
#import "common/FieldOverrides.h"

enum ov__MasterMetaDataType_ListStyle {
    ov__MasterMetaDataType_ListStyle__None,
    ov__MasterMetaDataType_ListStyle__Card,
};

enum ov__DetailMetaDataType_ListStyle {
    ov__DetailMetaDataType_ListStyle__Table,
    ov__DetailMetaDataType_ListStyle__Normal,
};

// ---- Single-table kinds on ov:MetaOverrideType ----------------------------

class _ov__SingleXmlMetaData : public ov__MetaOverrideType {
public:
    @std::wstring DataXml 1;
    @bool* DisableAutoDetailLink 0;
    @ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    @bool* CommitDetail 0;
};

class _ov__SingleKnXmlMetaData : public ov__MetaOverrideType {
public:
    @bool* DisableAutoDetailLink 0;
    @std::wstring FileName 1;
    @ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    @bool* CommitDetail 0;
};

class _ov__SingleKnVolumeXmlMetaData : public ov__MetaOverrideType {
public:
    @bool* DisableAutoDetailLink 0;
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    @ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    @bool* CommitDetail 0;
};

class _ov__SingleSchemaMetaData : public ov__MetaOverrideType {
public:
    @bool* DisableAutoDetailLink 0;
    @ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    @bool* CommitDetail 0;
    ov__TableSchemeExType* Scheme 1;
};

// Not a choice alternative: a top-level element of its own.
class _ov__SingleClassMetaData : public ov__MetaOverrideType {
public:
    @std::wstring ClassRegName 1;
    @ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    @bool* CommitDetail 0;
};

// Not a choice alternative: a top-level element of its own.
class _ov__StdCodeTableMetaData {
public:
    @std::wstring TableName 1;
    @bool* ShowCodeValue 0;
    @bool* ShowSort 0;
    @bool* ShowPy 0;
    @std::wstring* PyCaption 0;
    @bool* UseQueryString 0;
    struct soap* soap;
};

// ---- The single-table choice and its master and detail kinds -------------

class ov__SingleMetaDataType {
public:
    // 1 SingleXmlMetaData, 2 SingleKnXmlMetaData, 3 SingleSchemaMetaData,
    // 4 any other element; 0 none.
    $int __union_SingleMetaDataType 0;
    union _ov__union_SingleMetaDataType {
        _ov__SingleXmlMetaData* SingleXmlMetaData;
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;
        _XML __any;
    } union_SingleMetaDataType;
    struct soap* soap;
};

class ov__MasterMetaDataType : public ov__SingleMetaDataType {
public:
    @enum ov__MasterMetaDataType_ListStyle ListStyle 1 = ov__MasterMetaDataType_ListStyle__None;
};

class ov__DetailMetaDataType : public ov__SingleMetaDataType {
public:
    @bool* IsFix 0;
    @enum ov__DetailMetaDataType_ListStyle ListStyle 1 = ov__DetailMetaDataType_ListStyle__Table;
};

// ---- Kinds of several tables ----------------------------------------------

class _ov__MasterDetailMetaData {
public:
    ov__SingleMetaDataType* Master 1;
    ov__DetailMetaDataType* Detail 1;
    struct soap* soap;
};

class _ov__MasterMultiDetailMetaData {
public:
    ov__SingleMetaDataType* Master 1;
    std::vector<ov__DetailMetaDataType*> Detail 1;
    struct soap* soap;
};

class _ov__SingleDetailListMetaData {
public:
    ov__SingleMetaDataType* Main 1;
    std::vector<ov__DetailMetaDataType*> Detail 1;
    struct soap* soap;
};

class _ov__MetaDataType_UnionMetaData_Detail {
public:
    @std::wstring* UnionKeyNickName 0;
};

class _ov__MetaDataType_UnionMetaData {
public:
    ov__SingleMetaDataType* Master 1;
    std::vector<_ov__MetaDataType_UnionMetaData_Detail> Detail 1;
    struct soap* soap;
};

class _ov__MetaDataType_MultipleMetaData {
public:
    ov__MasterMetaDataType* Master 1;
    std::vector<ov__MasterMetaDataType*> OtoOTable 0;
    std::vector<ov__DetailMetaDataType*> OtoMTable 0;
    struct soap* soap;
};

class _ov__MetaDataType_CombineMetaData_Extend {
};

class _ov__MetaDataType_CombineMetaData {
public:
    @std::wstring TableName 1;
    ov__SingleMetaDataType* Master 1;
    std::vector<_ov__MetaDataType_CombineMetaData_Extend> Extend 1;
    struct soap* soap;
};

// The same three kinds inside a composite item.

class _ov__CompositeMetaData_Item_UnionMetaData_Detail {
public:
    @std::wstring* UnionKeyNickName 0;
};

class _ov__CompositeMetaData_Item_UnionMetaData {
public:
    ov__SingleMetaDataType* Master 1;
    std::vector<_ov__CompositeMetaData_Item_UnionMetaData_Detail> Detail 1;
    struct soap* soap;
};

class _ov__CompositeMetaData_Item_MultipleMetaData {
public:
    ov__MasterMetaDataType* Master 1;
    std::vector<ov__MasterMetaDataType*> OtoOTable 0;
    std::vector<ov__DetailMetaDataType*> OtoMTable 0;
    struct soap* soap;
};

class _ov__CompositeMetaData_Item_CombineMetaData_Extend {
};

class _ov__CompositeMetaData_Item_CombineMetaData {
public:
    @std::wstring TableName 1;
    ov__SingleMetaDataType* Master 1;
    std::vector<_ov__CompositeMetaData_Item_CombineMetaData_Extend> Extend 1;
    struct soap* soap;
};

class _ov__CompositeMetaData;

class _ov__CompositeMetaData_Item {
public:
    ov__NormalConditionType* Condition 1;
    // The thirteen codes of the metadata choice (see ov__MetaDataType).
    $int __union_CompositeMetaData_Item 0;
    union _ov__union_CompositeMetaData_Item {
        _ov__SingleXmlMetaData* SingleXmlMetaData;
        _ov__CompositeMetaData* CompositeMetaData;
        enum ov__EmptyType* NoMetaData;
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;
        _ov__SingleKnVolumeXmlMetaData* SingleKnVolumeXmlMetaData;
        _ov__MasterDetailMetaData* MasterDetailMetaData;
        _ov__SingleDetailListMetaData* SingleDetailListMetaData;
        _ov__MasterMultiDetailMetaData* MasterMultiDetailMetaData;
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;
        _XML __any;
        _ov__CompositeMetaData_Item_UnionMetaData* UnionMetaData;
        _ov__CompositeMetaData_Item_MultipleMetaData* MultipleMetaData;
        _ov__CompositeMetaData_Item_CombineMetaData* CombineMetaData;
    } union_CompositeMetaData_Item;
};

class _ov__CompositeMetaData {
public:
    std::vector<_ov__CompositeMetaData_Item> Item 1;
    struct soap* soap;
};

// Element of its own only.
class _ov__MultipleMDMetaData_Master {
public:
    @bool* Main 0;
};

class _ov__MultipleMDMetaData {
public:
    std::vector<_ov__MultipleMDMetaData_Master> Master 1;
    std::vector<ov__DetailMetaDataType*> Detail 1;
    struct soap* soap;
};

// Element of its own only. Condition and result are held by value.
class _ov__QueryMetaData_Condition {
public:
    // The codes of the single-table choice.
    $int __union_QueryMetaData_Condition 0;
    union _ov__union_QueryMetaData_Condition {
        _ov__SingleXmlMetaData* SingleXmlMetaData;
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;
        _XML __any;
    } union_QueryMetaData_Condition;
    struct soap* soap;
};

class _ov__QueryMetaData_Result {
public:
    // The codes of the single-table choice.
    $int __union_QueryMetaData_Result 0;
    union _ov__union_QueryMetaData_Result {
        _ov__SingleXmlMetaData* SingleXmlMetaData;
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;
        _XML __any;
    } union_QueryMetaData_Result;
    struct soap* soap;
};

class _ov__QueryMetaData {
public:
    _ov__QueryMetaData_Condition Condition 1;
    _ov__QueryMetaData_Result Result 1;
    struct soap* soap;
};

// ---- The metadata choice ----------------------------------------------------

class ov__MetaDataType {
public:
    // 1 SingleXmlMetaData, 2 CompositeMetaData, 3 NoMetaData,
    // 4 SingleKnXmlMetaData, 5 SingleKnVolumeXmlMetaData,
    // 6 MasterDetailMetaData, 7 SingleDetailListMetaData,
    // 8 MasterMultiDetailMetaData, 9 SingleSchemaMetaData, 10 any other
    // element, 11 UnionMetaData, 12 MultipleMetaData, 13 CombineMetaData;
    // 0 none.
    $int __union_MetaDataType 0;
    union _ov__union_MetaDataType {
        _ov__SingleXmlMetaData* SingleXmlMetaData;
        _ov__CompositeMetaData* CompositeMetaData;
        enum ov__EmptyType* NoMetaData;
        _ov__SingleKnXmlMetaData* SingleKnXmlMetaData;
        _ov__SingleKnVolumeXmlMetaData* SingleKnVolumeXmlMetaData;
        _ov__MasterDetailMetaData* MasterDetailMetaData;
        _ov__SingleDetailListMetaData* SingleDetailListMetaData;
        _ov__MasterMultiDetailMetaData* MasterMultiDetailMetaData;
        _ov__SingleSchemaMetaData* SingleSchemaMetaData;
        _XML __any;
        _ov__MetaDataType_UnionMetaData* UnionMetaData;
        _ov__MetaDataType_MultipleMetaData* MultipleMetaData;
        _ov__MetaDataType_CombineMetaData* CombineMetaData;
    } union_MetaDataType;
    struct soap* soap;
};
