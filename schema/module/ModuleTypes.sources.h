// The data source of a module: the choice of 38 source kinds in ov:Source,
// the single-table bases they extend, the single-table, list, tree, SQL and
// composite sources, the multi-table sources with their child tables, and
// the record-count log entry. The enumerations are the module's
// (ModuleTypes.h).
//
// Attributes are written in the order they are declared, a derived type's
// own before its base's; child elements base first. Selector codes are the
// declaration order of the union members; open content (_XML) is tried last
// whatever its place in the union. The module document object relies on the
// codes (24, 26, 29, 30, 31 and 38 are the ones it writes).

#import "common/ov.h"
#import "stlvector.h"
#import "common/Names.h"
#import "common/BasicTypes.h"
#import "common/BasicTypes.Conditions.h"
#import "common/DataRights.h"
#import "common/Resolvers.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "module/ModuleTypes.h"
#import "module/ModuleTypes.operators.h"
#import "module/ModuleTypes.relations.h"

// ---- Child tables ------------------------------------------------------------------

// One further table of a multi-table source.
class ov__ov_USCORE_USCOREtk_USCOREChildTableType {
public:
    ov__ResolverType* Resolver 1;
    _ov__Relation* Relation 1;
    ov__OperateRightConfig* Operators 0;
    struct soap* soap;
};

// A child table with its update mode (the designer writes "Merge").
class ov__ov_USCORE_USCOREtk_USCOREFullChildTableType : public ov__ov_USCORE_USCOREtk_USCOREChildTableType {
public:
    @enum ov__UpdateModeType* UpdateMode 0;
};

// ---- Single-table bases ------------------------------------------------------------

// The table (through its resolver), the data right, and the data connection
// ("owner___connection") the source runs in.
class ov__SingleDbSourceType {
public:
    @bool* SupportData 0;
    @std::wstring* Context 0;
    ov__ResolverType* Resolver 1;
    ov__DataRightType* DataRight 0;
    struct soap* soap;
};

class ov__SingleMetaDbSourceType : public ov__SingleDbSourceType {
public:
    @bool* UseMetaData 0;
};

// The listed single-table source: paging, sorting, pages switched off, tab
// sheets, filter, the operators of the list and of the detail page.
class ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType : public ov__SingleDbSourceType {
public:
    @std::wstring* DisablePage 0;
    @unsigned int* PageSize 0;
    @bool* SortQuery 0;
    @std::wstring* OrderBy 0;
    @bool* UseMetaData 0;
    _ov__TabSheets* TabSheets 0;
    ov__JuelConfigItem* FilterSql 0;
    ov__OperateRightConfig* Operators 0;
    ov__OperateRightConfig* DetailOperators 0;
};

// A listed source without detail-page settings (ov:DbListSource and
// ov:SqlListSource).
class ov__ov_USCORE_USCOREtk_USCOREDbListSourceType : public ov__SingleDbSourceType {
public:
    @unsigned int* PageSize 0;
    @bool* SortQuery 0;
    @std::wstring* OrderBy 0;
    @bool* UseMetaData 0;
    _ov__TabSheets* TabSheets 0;
    ov__JuelConfigItem* FilterSql 0;
    ov__OperateRightConfig* Operators 0;
};

class ov__DbStatListSourceType : public ov__ov_USCORE_USCOREtk_USCOREDbListSourceType {
public:
    _ov__Stat* Stat 0;
};

class ov__SingleDbDetailListSourceType : public ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType {
public:
    @bool* FillDetailData 0;
    std::vector<ov__ov_USCORE_USCOREtk_USCOREChildTableType*> ChildTable 0;
};

// ---- Single-table sources -------------------------------------------------------------

class _ov__SingleDbEditSource : public ov__SingleMetaDbSourceType {
public:
    @enum ov__UpdateModeType* UpdateMode 0;
    _ov__UpdatedActions* UpdatedActions 0;
};

class _ov__SingleDbDetailSource : public ov__SingleMetaDbSourceType {
public:
    ov__OperateRightConfig* DetailOperators 0;
};

// The source of a tree form.
class _ov__SingleDbTreeSource : public ov__SingleMetaDbSourceType {
public:
    ov__OperateRightConfig* DetailOperators 0;
};

// The rows of a detail table, tied to the parent row through ParentKey.
class _ov__DbDetailTableMaintainSource : public ov__SingleMetaDbSourceType {
public:
    @std::wstring ParentKey 1;
    @enum ov__UpdateModeType* UpdateMode 0;
    @std::wstring* QueryStringName 0;
};

class _ov__SingleDbDelInsSource : public ov__SingleDbSourceType {
public:
    ov__JuelConfigItem* FilterSql 0;
};

// The listed source of a single-table form, with statistics.
class _ov__SingleDbStatSource : public ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType {
public:
    _ov__Stat* Stat 0;
};

// The source of a master-detail form that maintains only the main table.
class _ov__SingleDbStatDetailListSource : public ov__SingleDbDetailListSourceType {
public:
    _ov__Stat* Stat 0;
};

class _ov__DbDetailListSource : public ov__SingleDbSourceType {
public:
    @unsigned int* PageSize 0;
    std::vector<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*> ChildTable 1;
};

// ---- Multi-table sources -----------------------------------------------------------------

class ov__MultipleDbSourceType {
public:
    @bool* SupportData 0;
    @std::wstring* Context 0;
    ov__ResolverType* MainResolver 1;
    std::vector<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*> ChildTable 1;
    ov__DataRightType* DataRight 0;
    struct soap* soap;
};

class ov__MultipleMetaDbSourceType : public ov__MultipleDbSourceType {
public:
    @bool* UseMetaData 0;
};

class _ov__MultipleDbDetailSource : public ov__MultipleMetaDbSourceType {
public:
    @bool* FillDetailData 0;
    ov__OperateRightConfig* DetailOperators 0;
};

class _ov__MultipleDbEditSource : public ov__MultipleMetaDbSourceType {
public:
    _ov__UpdatedActions* UpdatedActions 0;
};

class _ov__MultipleDbInsertSource {
public:
    @bool* SupportData 0;
    @std::wstring* Context 0;
    @bool* UseMetaData 0;
    std::vector<ov__ResolverType*> Resolver 1;
    ov__DataRightType* DataRight 0;
    struct soap* soap;
};

// A main table with exactly one detail table.
class ov__MasterDetailDbSourceType {
public:
    @std::wstring* DisablePage 0;
    @bool* SupportData 0;
    @std::wstring* Context 0;
    @unsigned int* PageSize 0;
    @bool* SortQuery 0;
    @std::wstring* OrderBy 0;
    @bool* UseMetaData 0;
    ov__ResolverType* MasterResolver 1;
    ov__ov_USCORE_USCOREtk_USCOREFullChildTableType* Detail 1;
    ov__DataRightType* DataRight 0;
    _ov__TabSheets* TabSheets 0;
    ov__JuelConfigItem* FilterSql 0;
    ov__OperateRightConfig* Operators 0;
    ov__OperateRightConfig* DetailOperators 0;
    struct soap* soap;
};

// The source of a master-detail form with one detail table.
class _ov__MasterDetailDbStatSource : public ov__MasterDetailDbSourceType {
public:
    _ov__Stat* Stat 0;
};

class ov__MasterMultiDetailDbSourceType : public ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType {
public:
    std::vector<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*> ChildTable 1;
};

// The source of a master-detail form with two or more detail tables, one
// ov:ChildTable each, in the form's order.
class _ov__MasterMultiDetailDbStatSource : public ov__MasterMultiDetailDbSourceType {
public:
    _ov__Stat* Stat 0;
};

// A main table joined one-to-one (ov:OtoOTable) and one-to-many
// (ov:OtoMTable) with further tables.
class ov__MultipleMixDbSourceType : public ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType {
public:
    std::vector<_ov__OtoOTable*> OtoOTable 0;
    std::vector<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*> OtoMTable 0;
};

class _ov__MultipleMixDbStatSource : public ov__MultipleMixDbSourceType {
public:
    _ov__Stat* Stat 0;
};

class _ov__MultipleMixDbDetailSource {
public:
    @bool* SupportData 0;
    @std::wstring* Context 0;
    @bool* UseMetaData 0;
    @bool* FillDetailData 0;
    ov__ResolverType* MainResolver 1;
    std::vector<_ov__OtoOTable*> OtoOTable 0;
    std::vector<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*> OtoMTable 0;
    ov__DataRightType* DataRight 0;
    ov__OperateRightConfig* DetailOperators 0;
    struct soap* soap;
};

// ---- List sources read from a file ---------------------------------------------------------

// "ov:Parameter": a nick name and its parameter names, each kept as it was
// written.
class _ov__KnBDOListSource_SearchParameters_Parameter {
public:
    @std::wstring NickName 1;
    std::vector<_XML> ParamName 1;
};

class _ov__KnBDOListSource_SearchParameters {
public:
    std::vector<_ov__KnBDOListSource_SearchParameters_Parameter> Parameter 1;
};

class _ov__KnBDOListSource {
public:
    @std::wstring FileName 1;
    @unsigned int PageSize 0 = 15;
    _ov__KnBDOListSource_SearchParameters* SearchParameters 0;
    ov__OperateRightConfig* Operators 0;
    struct soap* soap;
};

class _ov__KnVolumeBDOListSource_SearchParameters_Parameter {
public:
    @std::wstring NickName 1;
    std::vector<_XML> ParamName 1;
};

class _ov__KnVolumeBDOListSource_SearchParameters {
public:
    std::vector<_ov__KnVolumeBDOListSource_SearchParameters_Parameter> Parameter 1;
};

class _ov__KnVolumeBDOListSource {
public:
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    @unsigned int PageSize 0 = 15;
    _ov__KnVolumeBDOListSource_SearchParameters* SearchParameters 0;
    ov__OperateRightConfig* Operators 0;
    struct soap* soap;
};

// ---- Tree, SQL, switch-field, code-table and other sources ----------------------------------

class _ov__TreeSource {
public:
    @std::wstring* Context 0;
    ov__TreeConfigType* Tree 1;
    struct soap* soap;
};

class _ov__TreeOperationSource {
public:
    @std::wstring* Context 0;
    ov__TreeConfigType* Tree 1;
    struct soap* soap;
};

// "ov:Sql": one table the statement works on; no content.
class _ov__SqlSource_Sql {
public:
    @std::wstring TableName 1;
};

class _ov__SqlSource {
public:
    @bool* UseCallerInfo 0;
    @std::wstring* Context 0;
    std::vector<_ov__SqlSource_Sql> Sql 1;
    ov__MultiLanguageType* SuccessMessage 0;
    struct soap* soap;
};

// "ov:SwitchValue": the switched field and its open and close values.
class _ov__SwitchFieldSource_SwitchValue {
public:
    @std::wstring NickName 1;
    @std::wstring OpenValue 0 = "1";
    @std::wstring CloseValue 0 = "0";
    @enum ov__SwitchFieldSource_SwitchValue_NullValueProcess* NullValueProcess 0;
    @bool* UpdateTrackField 0;
    ov__MultiLanguageType* ErrorMessage 0;
};

class _ov__SwitchFieldSource {
public:
    @std::wstring* Context 0;
    ov__ResolverType* Resolver 1;
    _ov__SwitchFieldSource_SwitchValue SwitchValue 1;  // held by value: always written
    struct soap* soap;
};

// "ov:AutoKeyCreator": the length of new keys and how they are padded.
class _ov__StdCodeTableSource_AutoKeyCreator {
public:
    @unsigned int* Length 0;
    @ov__Character* PaddingChar 0;
    @enum ov__StdCodeTableSource_AutoKeyCreator_PaddingPosition* PaddingPosition 0;
};

class _ov__StdCodeTableSource {
public:
    @std::wstring TableName 1;
    @bool* UseQueryString 0;
    @bool* AutoPinyin 0;
    @std::wstring* Context 0;
    _ov__StdCodeTableSource_AutoKeyCreator* AutoKeyCreator 0;
    struct soap* soap;
};

class _ov__EmptySource {
public:
    @bool* UseCallerInfo 0;
    struct soap* soap;
};

class _ov__EmptyObjectSource {
public:
    @bool* UseCallerInfo 0;
    struct soap* soap;
};

class _ov__ChangeStatusSource {
public:
    @std::wstring NickName 1;
    @bool* UpdateTrackField 0;
    @std::wstring* Context 0;
    ov__ResolverType* Resolver 1;
    ov__JuelConfigItem* Status 1;
    struct soap* soap;
};

class _ov__SimpleResolverSource {
public:
    @std::wstring* OrderBy 0;
    @bool* UseCallerInfo 0;
    @std::wstring* Context 0;
    ov__ResolverType* Resolver 1;
    ov__JuelConfigItem* FilterSql 0;
    struct soap* soap;
};

// A log entry that records a count (alternative 3 of the log configuration).
class _ov__RecordCount {
public:
    @std::wstring ResolverRegName 1;
    @std::wstring IdName 1;
    @std::wstring CountName 1;
    struct soap* soap;
};

// ---- Listed sources with statistics of the view model -------------------------------------

// "ov:SqlStatSource" of ov:Source: the members of ov:SingleDbSourceType
// followed by list settings; the view model's source.
class _ov__SourceType_SqlStatSource {
public:
    @bool* SupportData 0;
    @std::wstring* Context 0;
    @unsigned int* PageSize 0;
    @bool* SortQuery 0;
    @std::wstring* OrderBy 0;
    @bool* UseMetaData 0;
    ov__ResolverType* Resolver 1;
    ov__DataRightType* DataRight 0;
    _ov__TabSheets* TabSheets 0;
    ov__JuelConfigItem* FilterSql 0;
    ov__OperateRightConfig* Operators 0;
    ov__OperateRightConfig* DetailOperators 0;
    _ov__Stat* Stat 0;
};

// The same inside an item of ov:CompositeSource.
class _ov__CompositeSource_Item_SqlStatSource {
public:
    @bool* SupportData 0;
    @std::wstring* Context 0;
    @unsigned int* PageSize 0;
    @bool* SortQuery 0;
    @std::wstring* OrderBy 0;
    @bool* UseMetaData 0;
    ov__ResolverType* Resolver 1;
    ov__DataRightType* DataRight 0;
    _ov__TabSheets* TabSheets 0;
    ov__JuelConfigItem* FilterSql 0;
    ov__OperateRightConfig* Operators 0;
    ov__OperateRightConfig* DetailOperators 0;
    _ov__Stat* Stat 0;
};

// ---- The source choice -----------------------------------------------------------------------

class _ov__CompositeSource;

// The data source of a module: exactly one source element; selector 0 when
// none. ov:DbListSource (11) and ov:SqlListSource (33), ov:DbStatListSource
// (23) and ov:SqlStatListSource (34) share a type and keep the name they
// were read with.
class ov__SourceType {
public:
    $int __union_SourceType;
    union _ov__union_SourceType {
        _XML StaticSource;                                                         // 1
        ov__JuelConfigItem* JuelSource;                                            // 2
        _ov__SqlSource* SqlSource;                                                 // 3
        xsd__Name* RegNameSource;                                                  // 4, a registered name
        _ov__EmptySource* EmptySource;                                             // 5
        _ov__CompositeSource* CompositeSource;                                     // 6
        _ov__SingleDbDetailSource* SingleDbDetailSource;                           // 7
        _ov__SingleDbEditSource* SingleDbEditSource;                               // 8
        ov__SingleMetaDbSourceType* SingleDbInsertSource;                          // 9
        ov__SingleDbSourceType* SingleDbDeleteSource;                              // 10
        ov__ov_USCORE_USCOREtk_USCOREDbListSourceType* DbListSource;               // 11
        _ov__SwitchFieldSource* SwitchFieldSource;                                 // 12
        _ov__ChangeStatusSource* ChangeStatusSource;                               // 13
        _ov__SimpleResolverSource* SimpleResolverSource;                           // 14
        ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType* SingleDbSource;           // 15
        _ov__MultipleDbDetailSource* MultipleDbDetailSource;                       // 16
        _ov__MultipleDbInsertSource* MultipleDbInsertSource;                       // 17
        _ov__MultipleDbEditSource* MultipleDbEditSource;                           // 18
        ov__MultipleDbSourceType* MultipleDbDeleteSource;                          // 19
        ov__MasterDetailDbSourceType* MasterDetailDbSource;                        // 20
        ov__SingleDbDetailListSourceType* SingleDbDetailListSource;                // 21
        _ov__DbDetailListSource* DbDetailListSource;                               // 22
        ov__DbStatListSourceType* DbStatListSource;                                // 23
        _ov__SingleDbStatSource* SingleDbStatSource;                               // 24, single table
        ov__MasterMultiDetailDbSourceType* MasterMultiDetailDbSource;              // 25
        _ov__SingleDbTreeSource* SingleDbTreeSource;                               // 26, tree
        _ov__MultipleMixDbDetailSource* MultipleMixDbDetailSource;                 // 27
        ov__MultipleMixDbSourceType* MultipleMixDbSource;                          // 28
        _ov__SingleDbStatDetailListSource* SingleDbStatDetailListSource;           // 29, main table only
        _ov__MasterDetailDbStatSource* MasterDetailDbStatSource;                   // 30, one detail table
        _ov__MasterMultiDetailDbStatSource* MasterMultiDetailDbStatSource;         // 31, several
        _ov__MultipleMixDbStatSource* MultipleMixDbStatSource;                     // 32
        ov__ov_USCORE_USCOREtk_USCOREDbListSourceType* SqlListSource;              // 33
        ov__DbStatListSourceType* SqlStatListSource;                               // 34
        _XML __any;                                                                // 35, any other element
        _ov__KnBDOListSource* KnBDOListSource;                                     // 36
        _ov__KnVolumeBDOListSource* KnVolumeBDOListSource;                         // 37
        _ov__SourceType_SqlStatSource* SqlStatSource;                              // 38, view model
    } union_SourceType;
    struct soap* soap;
};

// "ov:Item" of a composite source: a condition and the source used while it
// holds; the source may be absent. The same alternatives and codes as
// ov:Source but for 38.
class _ov__CompositeSource_Item {
public:
    ov__NormalConditionType* Condition 1;
    $int __union_CompositeSource_Item 0;
    union _ov__union_CompositeSource_Item {
        _XML StaticSource;                                                         // 1
        ov__JuelConfigItem* JuelSource;                                            // 2
        _ov__SqlSource* SqlSource;                                                 // 3
        xsd__Name* RegNameSource;                                                  // 4
        _ov__EmptySource* EmptySource;                                             // 5
        _ov__CompositeSource* CompositeSource;                                     // 6
        _ov__SingleDbDetailSource* SingleDbDetailSource;                           // 7
        _ov__SingleDbEditSource* SingleDbEditSource;                               // 8
        ov__SingleMetaDbSourceType* SingleDbInsertSource;                          // 9
        ov__SingleDbSourceType* SingleDbDeleteSource;                              // 10
        ov__ov_USCORE_USCOREtk_USCOREDbListSourceType* DbListSource;               // 11
        _ov__SwitchFieldSource* SwitchFieldSource;                                 // 12
        _ov__ChangeStatusSource* ChangeStatusSource;                               // 13
        _ov__SimpleResolverSource* SimpleResolverSource;                           // 14
        ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType* SingleDbSource;           // 15
        _ov__MultipleDbDetailSource* MultipleDbDetailSource;                       // 16
        _ov__MultipleDbInsertSource* MultipleDbInsertSource;                       // 17
        _ov__MultipleDbEditSource* MultipleDbEditSource;                           // 18
        ov__MultipleDbSourceType* MultipleDbDeleteSource;                          // 19
        ov__MasterDetailDbSourceType* MasterDetailDbSource;                        // 20
        ov__SingleDbDetailListSourceType* SingleDbDetailListSource;                // 21
        _ov__DbDetailListSource* DbDetailListSource;                               // 22
        ov__DbStatListSourceType* DbStatListSource;                                // 23
        _ov__SingleDbStatSource* SingleDbStatSource;                               // 24
        ov__MasterMultiDetailDbSourceType* MasterMultiDetailDbSource;              // 25
        _ov__SingleDbTreeSource* SingleDbTreeSource;                               // 26
        _ov__MultipleMixDbDetailSource* MultipleMixDbDetailSource;                 // 27
        ov__MultipleMixDbSourceType* MultipleMixDbSource;                          // 28
        _ov__SingleDbStatDetailListSource* SingleDbStatDetailListSource;           // 29
        _ov__MasterDetailDbStatSource* MasterDetailDbStatSource;                   // 30
        _ov__MasterMultiDetailDbStatSource* MasterMultiDetailDbStatSource;         // 31
        _ov__MultipleMixDbStatSource* MultipleMixDbStatSource;                     // 32
        ov__ov_USCORE_USCOREtk_USCOREDbListSourceType* SqlListSource;              // 33
        ov__DbStatListSourceType* SqlStatListSource;                               // 34
        _XML __any;                                                                // 35, any other element
        _ov__KnBDOListSource* KnBDOListSource;                                     // 36
        _ov__KnVolumeBDOListSource* KnVolumeBDOListSource;                         // 37
        _ov__CompositeSource_Item_SqlStatSource* SqlStatSource;                    // 38
    } union_CompositeSource_Item;
};

// A source made of conditional items.
class _ov__CompositeSource {
public:
    std::vector<_ov__CompositeSource_Item> Item 1;
    struct soap* soap;
};
