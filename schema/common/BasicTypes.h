// Basic value types that every document kind carries: texts per language,
// expression items, soft delete, extension content, time spans, read and
// write settings, action results, and the enumerations they share.

#import "common/ov.h"
#import "stlvector.h"

enum ov__ActionResult {
    ov__ActionResult__Success,
    ov__ActionResult__ReLogon,
    ov__ActionResult__Error,
    ov__ActionResult__Fail,
};

enum ov__ConfigType {
    ov__ConfigType__True,
    ov__ConfigType__False,
    ov__ConfigType__SystemConfiged,
};

// A marker element: its presence alone carries the meaning; its one value
// is the empty text.
enum ov__EmptyType { ov__EmptyType___x0000 };

enum ov__FilePosition {
    ov__FilePosition__Solution,
    ov__FilePosition__Application,
    ov__FilePosition__Xml,
    ov__FilePosition__Error,
    ov__FilePosition__AbsolutePath,
};

// The data type of a column.
enum ov__TkDataType {
    ov__TkDataType__binary,
    ov__TkDataType__Date,
    ov__TkDataType__Decimal,
    ov__TkDataType__double,
    ov__TkDataType__text,
    ov__TkDataType__long,
    ov__TkDataType__string,
    ov__TkDataType__Guid,
    ov__TkDataType__bit,
    ov__TkDataType__short,
    ov__TkDataType__xml,
    ov__TkDataType__money,
    ov__TkDataType__DateTime,
    ov__TkDataType__blob,
    ov__TkDataType__byte,
    ov__TkDataType__int,
    ov__TkDataType__Geography,
};

// "ov:Lang": the text in one culture.
class _ov__MultiLanguageType_Lang {
public:
    @std::wstring Culture 1;
    std::wstring __item;
};

// One text, or a list of texts per culture. Selector -1: no alternative.
class ov__MultiLanguageType {
public:
    $int __union_MultiLanguageType;
    union _ov__union_MultiLanguageType {
        wchar_t* Content;                                    // 1
        std::vector<_ov__MultiLanguageType_Lang>* Lang;      // 2
    } union_MultiLanguageType;
    struct soap* soap;
};

// An expression value; NeedParse and SQLInject are always written.
class ov__JuelConfigItem {
public:
    @bool NeedParse 0 = false;
    @bool SQLInject 0 = true;
    @std::wstring* EmptyMarco 0;
    std::wstring __item;
    struct soap* soap;
};

// Soft deletion of records.
class ov__FakeDeleteType {
public:
    @std::wstring FieldName 1;
    @std::wstring Value 1;
    @bool* AllowNull 0;
    struct soap* soap;
};

// Extension content, kept and written back as it came.
class ov__ExtensionType {
public:
    std::vector<_XML> __any 0;
    struct soap* soap;
};

class ov__TimeType {
public:
    @std::wstring* Span 0;
    @bool* SystemConfiged 0;
    struct soap* soap;
};

class ov__ReadSettingsType {
public:
    @bool* ReadRoot 0;
    @std::wstring* DateTimeFormat 0;
    @std::wstring* Encoding 0;
    struct soap* soap;
};

class ov__WriteSettingsType {
public:
    @std::wstring* Encoding 0;
    @std::wstring* DateTimeFormat 0;
    @bool* OmitHead 0;
    @bool* CloseInput 0;
    struct soap* soap;
};

class ov__ActionResultType {
public:
    @enum ov__ActionResult Result 1 = ov__ActionResult__Success;
    @std::wstring Message 1;
    struct soap* soap;
};
