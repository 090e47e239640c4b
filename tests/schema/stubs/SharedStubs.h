// Stand-ins for shared types that other fragments define, in the shape the
// metadata and page-data fragments need of them: enough to read and write a
// document around them, nothing more. Test roots import these until the real
// fragments are merged.

#import "common/ov.h"
#import "stlvector.h"

typedef std::wstring xsd__Name;

enum ov__EmptyType { ov__EmptyType__ };

// Constants of a plain enum share the enclosing scope in C++, so each carries the type's name in
// front. gSOAP drops that prefix in the XML, where the values read Array and Object.
enum ov__JsonObjectType { ov__JsonObjectType__Array, ov__JsonObjectType__Object };

// In gSOAP's notation `1 : 4` after a typedef is an inclusive value range, not a bit-field: 1 and
// 4 are valid, 0 and 5 are not.
typedef unsigned int ov__ov_USCORE_USCOREColumnCountType 1 : 4;

class ov__MultiLanguageType {
public:
    // Child elements are held as literal XML, so content that has no member of its own can still
    // be written back.
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class ov__NormalConditionType {
public:
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class ov__UserScriptType {
public:
    @std::wstring* ScriptType 0;
    // `__item` makes this an element with simple content: its text is held here, beside the
    // attribute above.
    std::wstring __item;
    struct soap* soap;
};

class ov__TableSchemeExType {
public:
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class _ov__Add {
public:
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class _ov__Override {
public:
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class _ov__Except {
public:
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class ov__MetaOverrideType {
public:
    // A pointer without a default tells an absent attribute from an empty one: null means absent,
    // and nothing is written for it.
    @std::wstring* TableName 0;
    @std::wstring* SearchCtrlMethod 0;
    @enum ov__JsonObjectType* JsonDataType 0;
    ov__MultiLanguageType* TableDesc 0;
    // Members are written in the order declared, so these follow TableDesc; a plain pointer holds
    // at most one of each.
    _ov__Add* Add 0;
    _ov__Override* Override 0;
    _ov__Except* Except 0;
    struct soap* soap;
};

// The display group of a statistics field.
class _ov__StaticDisplay { public: @bool* EscapeString 0; std::wstring __item; struct soap* soap; };
class _ov__NormalDisplay { public: @bool* EscapeString 0; struct soap* soap; };
class _ov__DoubleDisplay { public: @std::wstring* Format 0; struct soap* soap; };
class _ov__DateTimeDisplay { public: @std::wstring* Format 0; struct soap* soap; };
class _ov__DateDisplay { public: @std::wstring* Format 0; struct soap* soap; };
class _ov__TimeDisplay { public: @std::wstring* Format 0; struct soap* soap; };
class _ov__AbbrDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__CheckedDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__MaskDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__HttpDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__ListRefDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__UploadImgDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__LinkDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__ConditionDisplay { public: std::vector<_XML> __any 0; struct soap* soap; };
class _ov__AutoDisplay { public: @std::wstring* Style 0; struct soap* soap; };
