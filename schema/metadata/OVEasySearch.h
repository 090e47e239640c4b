// The easy-search document: "ov:Orvex" holding any number of search kinds
// in document order (the designers write one and read the first), with any
// other element kept verbatim in its place. Generated as the namespace
// OVEasySearch.
//
// Members are in document order; attributes are written in the order they
// are declared, a derived kind's own before its base's, and its own
// elements after its base's.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/BasicTypes.Conditions.h"
#import "common/DataRights.h"
#import "common/Resolvers.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "metadata/CacheDependency.h"

// The part common to the search kinds.
class ov__BaseSchemaEasySearchType {
public:
    ov__JuelConfigItem* FilterSql 0;
    ov__DependencyType* CacheDependency 0;
    ov__DataRightType* DataRight 0;
    std::wstring* SearchMethod 0;
    @unsigned int* TopCount 0;
    @std::wstring* PyField 0;
    @std::wstring* IdField 0;
    @std::wstring* NameField 0;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    @std::wstring* Context 0;
    @wchar_t* OrderBy 0;
    @wchar_t* NameExpression 0;
    @wchar_t* DisplayNameExpression 0;
    struct soap* soap;
};

class ov__LoomerEasySearchType : public ov__BaseSchemaEasySearchType {
public:
    @std::wstring DataXml 1;
};

class ov__KnEasySearchType : public ov__BaseSchemaEasySearchType {
public:
    @std::wstring FileName 1;
};

// The list display: a search on a table-metadata document of an owner.
class ov__KnVolumeEasySearchType : public ov__BaseSchemaEasySearchType {
public:
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
};

class _ov__LoomerTreeEasySearch : public ov__LoomerEasySearchType {
public:
    @bool* OnlyLeafSelected 0;
};

class _ov__KnTreeEasySearch : public ov__KnEasySearchType {
public:
    @bool* OnlyLeafSelected 0;
};

// The standard tree display.
class _ov__KnVolumeTreeEasySearch : public ov__KnVolumeEasySearchType {
public:
    @bool* OnlyLeafSelected 0;
};

// The simple tree display, on a tree of its own definition.
class _ov__PoorTreeEasySearch : public ov__BaseSchemaEasySearchType {
public:
    _ov__PoorDbTree* PoorDbTree 1;
    @bool* OnlyLeafSelected 0;
};

// The part common to the kinds that search a code table.
class ov__CodeTableEasySearchType {
public:
    @std::wstring TableName 1;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    @std::wstring* Context 0;
    @wchar_t* OrderBy 0;
    @wchar_t* NameExpression 0;
    @wchar_t* DisplayNameExpression 0;
    struct soap* soap;
};

class ov__LevelCodeTableEasySearchType : public ov__CodeTableEasySearchType {
public:
    std::vector<unsigned int> Level 1;
};

class _ov__LoomerCodeTableEasySearch : public ov__CodeTableEasySearchType {
public:
    ov__JuelConfigItem* FilterSql 0;
};

// One child of the root: a search kind, or any other element (10) kept as
// written. The simple tree is 11. 0: nothing chosen.
class __ov__union_Orvex {
public:
    int __union_Orvex;
    union _ov__union_Orvex {
        ov__LoomerEasySearchType* LoomerEasySearch;                         // 1
        _ov__LoomerCodeTableEasySearch* LoomerCodeTableEasySearch;          // 2
        ov__KnEasySearchType* KnEasySearch;                                 // 3
        ov__KnVolumeEasySearchType* KnVolumeEasySearch;                     // 4
        ov__LevelCodeTableEasySearchType* LoomerLevelCodeTableEasySearch;   // 5
        ov__LevelCodeTableEasySearchType* LoomerLevel0CodeTableEasySearch;  // 6
        _ov__LoomerTreeEasySearch* LoomerTreeEasySearch;                    // 7
        _ov__KnTreeEasySearch* KnTreeEasySearch;                            // 8
        _ov__KnVolumeTreeEasySearch* KnVolumeTreeEasySearch;                // 9
        std::vector<_XML>* __any;                                           // 10
        _ov__PoorTreeEasySearch* PoorTreeEasySearch;                        // 11
    } union_Orvex;
};

class _ov__Orvex {
public:
    int __size_Orvex 0;
    __ov__union_Orvex* __union_Orvex;
    @std::wstring version 1;
    struct soap* soap;
};
