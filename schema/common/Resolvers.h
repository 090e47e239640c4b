// Resolvers and table schemes: where the rows of a designed table come from
// and which document or table describes it (every kind but the code table).

#import "common/ov.h"

// Table schemes

class _ov__StandardCodeTableScheme {
public:
    @std::wstring TableName 1;
    struct soap* soap;
};

class _ov__LoomerDataXml {
public:
    @std::wstring FileName 1;
    @std::wstring* TableName 0;
    struct soap* soap;
};

class _ov__KnLoomerDataXml {
public:
    @std::wstring* TableName 0;
    @std::wstring FileName 1;
    struct soap* soap;
};

class _ov__KnVolumeLoomerDataXml {
public:
    @std::wstring* TableName 0;
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    struct soap* soap;
};

class _ov__DbTableScheme {
public:
    @std::wstring TableName 1;
    @wchar_t* KeyFields 0;
    @wchar_t* Fields 0;
    @std::wstring* Context 0;
    struct soap* soap;
};

// The choice of a table scheme; selector 0 when none. Also the content of
// "ov:Scheme" inside "ov:SchemeResolver".
union _ov__union_TableSchemeType {
    _ov__StandardCodeTableScheme* StandardCodeTableScheme;  // 1
    _ov__LoomerDataXml* LoomerDataXml;                      // 2
    _ov__DbTableScheme* DbTableScheme;                      // 3
    _ov__KnLoomerDataXml* KnLoomerDataXml;                  // 4
    _XML __any;                                             // 5, any other element
};

class ov__TableSchemeType {
public:
    $int __union_TableSchemeType;
    union _ov__union_TableSchemeType union_TableSchemeType;
    struct soap* soap;
};

class ov__TableSchemeExType {
public:
    $int __union_TableSchemeExType;
    union _ov__union_TableSchemeExType {
        _ov__LoomerDataXml* LoomerDataXml;                  // 1
        _ov__KnLoomerDataXml* KnLoomerDataXml;              // 2
        _ov__KnVolumeLoomerDataXml* KnVolumeLoomerDataXml;  // 3, the one the designers write
        _XML __any;                                         // 4, any other element
    } union_TableSchemeExType;
    struct soap* soap;
};

// Stand-alone scheme elements, read and written only on their own.

class _ov__TypeTableScheme {
public:
    @std::wstring TypeRegName 1;
    struct soap* soap;
};

class _ov__DbCustomTable {
public:
    @std::wstring TableName 1;
    @std::wstring* Context 0;
    struct soap* soap;
};

// Resolvers

class ov__DataXmlResolverType {
public:
    @std::wstring DataXml 1;
    @std::wstring* TableName 0;
    struct soap* soap;
};

class _ov__DataXmlResolver : public ov__DataXmlResolverType {
public:
    @bool AutoUpdateKey 0 = false;
    @bool AutoTrackField 0 = false;
};

class _ov__TreeDataXmlResolver : public ov__DataXmlResolverType {
public:
    @bool AutoUpdateKey 0 = false;
    @bool AutoTrackField 0 = false;
};

class ov__KnDataXmlResolverType {
public:
    @std::wstring* TableName 0;
    @bool AutoUpdateKey 0 = false;
    @bool AutoTrackField 0 = false;
    @std::wstring FileName 1;
    struct soap* soap;
};

class ov__KnVolumeDataXmlResolverType {
public:
    @std::wstring* TableName 0;
    @bool AutoUpdateKey 0 = false;
    @bool AutoTrackField 0 = false;
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    struct soap* soap;
};

class _ov__TableNameResolver {
public:
    @std::wstring TableName 1;
    @wchar_t* KeyFields 0;
    @wchar_t* Fields 0;
    @bool AutoUpdateKey 0 = false;
    @bool AutoTrackField 0 = false;
    struct soap* soap;
};

// "ov:Scheme" of a scheme resolver: the choice of a table scheme.
class _ov__SchemeResolver_Scheme {
public:
    $int __union_SchemeResolver_Scheme;
    union _ov__union_TableSchemeType union_SchemeResolver_Scheme;
    struct soap* soap;
};

class _ov__SchemeResolver {
public:
    _ov__SchemeResolver_Scheme Scheme 1;  // held by value: always written
    struct soap* soap;
};

class _ov__MetaDataResolver {
public:
    ov__TableSchemeExType* Scheme 1;
    struct soap* soap;
};

class _ov__SqlTableResolver {
public:
    ov__TableSchemeExType* Scheme 1;
    std::wstring Sql 1;
    struct soap* soap;
};

// The choice of a resolver; selector 0 when none.
class ov__ResolverType {
public:
    $int __union_ResolverType;
    union _ov__union_ResolverType {
        wchar_t* RegResolver;                                       // 1, a registered name
        _ov__TableNameResolver* TableNameResolver;                  // 2
        _ov__DataXmlResolver* DataXmlResolver;                      // 3
        _ov__SchemeResolver* SchemeResolver;                        // 4
        ov__KnDataXmlResolverType* KnDataXmlResolver;               // 5
        ov__KnVolumeDataXmlResolverType* KnVolumeDataXmlResolver;   // 6
        _XML __any;                                                 // 7, any other element
        _ov__TreeDataXmlResolver* TreeDataXmlResolver;              // 8
        ov__KnDataXmlResolverType* KnTreeDataXmlResolver;           // 9
        ov__KnVolumeDataXmlResolverType* KnVolumeTreeDataXmlResolver;  // 10
        _ov__MetaDataResolver* MetaDataResolver;                    // 11
        _ov__SqlTableResolver* SqlTableResolver;                    // 12
    } union_ResolverType;
    struct soap* soap;
};
