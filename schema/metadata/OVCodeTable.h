// The code-table document: "ov:Orvex" holding any number of code-table
// kinds in document order (the designers write one and read the first),
// with any other element kept verbatim in its place. Generated as the
// namespace OVCodeTable.
//
// Members are in document order; attributes are written in the order they
// are declared, a derived kind's own before its base's.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/PageValues.h"
#import "metadata/CacheDependency.h"

// The part common to the kinds that rest on a table-metadata document.
class ov__BaseSchemaCodeTableType {
public:
    ov__JuelConfigItem* FilterSql 0;
    ov__DependencyType* CacheDependency 0;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    @std::wstring* Context 0;
    @wchar_t* OrderBy 0;
    @wchar_t* NameExpression 0;
    struct soap* soap;
};

class ov__DataXmlCodeTableType : public ov__BaseSchemaCodeTableType {
public:
    @std::wstring DataXml 1;
};

class ov__KnDataXmlCodeTableType : public ov__BaseSchemaCodeTableType {
public:
    @std::wstring FileName 1;
};

// A code table on a table-metadata document of an owner.
class ov__KnVolumeDataXmlCodeTableType : public ov__BaseSchemaCodeTableType {
public:
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
};

class ov__StandardCodeTableType {
public:
    ov__JuelConfigItem* FilterSql 0;
    @std::wstring TableName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    @std::wstring* Context 0;
    @wchar_t* OrderBy 0;
    @wchar_t* NameExpression 0;
    struct soap* soap;
};

class ov__SqlCodeTableType {
public:
    ov__JuelConfigItem* Sql 1;
    ov__DependencyType* CacheDependency 0;
    @wchar_t* Context 0;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    struct soap* soap;
};

class _ov__KnBDOCodeTable {
public:
    @std::wstring ValueField 1;
    @std::wstring NameField 1;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    @std::wstring FileName 1;
    struct soap* soap;
};

// A code table on a data view of an owner.
class _ov__KnVolumeBDOCodeTable {
public:
    @std::wstring ValueField 1;
    @std::wstring NameField 1;
    @std::wstring RegName 1;
    @wchar_t* Description 0;
    @std::wstring* Author 0;
    @std::wstring* CreateDate 0;
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    struct soap* soap;
};

// One child of the root: a code-table kind, or any other element (5) kept
// as written. 0: nothing chosen.
class __ov__union_Orvex {
public:
    int __union_Orvex;
    union _ov__union_Orvex {
        ov__StandardCodeTableType* StandardCodeTable;               // 1
        ov__DataXmlCodeTableType* DataXmlCodeTable;                 // 2
        ov__SqlCodeTableType* SqlCodeTable;                         // 3
        ov__KnDataXmlCodeTableType* KnDataXmlCodeTable;             // 4
        std::vector<_XML>* __any;                                   // 5
        _ov__KnBDOCodeTable* KnBDOCodeTable;                        // 6
        ov__KnVolumeDataXmlCodeTableType* KnVolumeDataXmlCodeTable; // 7
        _ov__KnVolumeBDOCodeTable* KnVolumeBDOCodeTable;            // 8
    } union_Orvex;
};

class _ov__Orvex {
public:
    int __size_Orvex 0;
    __ov__union_Orvex* __union_Orvex;
    @std::wstring version 1;
    struct soap* soap;
};
