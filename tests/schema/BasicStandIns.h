// Until the shared basic value types land, the test roots of the field and
// display families take these small copies of the few they refer to. Same
// names and XML forms; the test roots switch to "common/BasicTypes.h" then.

#import "common/ov.h"
#import "stlvector.h"

typedef std::wstring xsd__Name;
typedef std::wstring xsd__anyURI;

// One value, the empty text: only the presence of such an element counts.
enum ov__EmptyType { ov__EmptyType___ };

enum ov__TkDataType {
    ov__TkDataType__binary, ov__TkDataType__Date, ov__TkDataType__Decimal, ov__TkDataType__double,
    ov__TkDataType__text, ov__TkDataType__long, ov__TkDataType__string, ov__TkDataType__Guid,
    ov__TkDataType__bit, ov__TkDataType__short, ov__TkDataType__xml, ov__TkDataType__money,
    ov__TkDataType__DateTime, ov__TkDataType__blob, ov__TkDataType__byte, ov__TkDataType__int,
    ov__TkDataType__Geography
};

enum ov__JsonObjectType { ov__JsonObjectType__Array, ov__JsonObjectType__Object };

class _ov__MultiLanguageType_Lang {
public:
    @std::wstring Culture 1;
    std::wstring __item;
};

class ov__MultiLanguageType {
public:
    int __union_MultiLanguageType;
    union _ov__union_MultiLanguageType {
        std::wstring* Content;
        std::vector<_ov__MultiLanguageType_Lang>* Lang;
    } union_MultiLanguageType;
    struct soap* soap;
};

class ov__JuelConfigItem {
public:
    std::wstring __item;
    @bool NeedParse 0 = false;
    @bool SQLInject 0 = true;
    @std::wstring* EmptyMarco 0;
    struct soap* soap;
};

class ov__KnParameterType {
public:
    std::wstring __item;
    @std::wstring Name 1;
    struct soap* soap;
};
