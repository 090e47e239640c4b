// How a field's value is shown on a generated page. Every place that shows
// a value (list, detail and edit displays, list references, the branches of
// a conditional display) holds the same group: one display alternative,
// then an optional link display, conditional display and automatic display.
//
// The display alternative is one union shared by every owner of the group;
// its selector codes (1 static ... 19 relative date, 0 none) are the
// display-type codes of the form model's display settings.
//
// The link display itself and its decorations live in LinkDisplays.h and its
// per-document variants; a document imports one of those after this file.

#import "common/BasicTypes.h"
#import "common/Names.h"

enum ov__AutoDisplay_Style { ov__AutoDisplay_Style__Detail, ov__AutoDisplay_Style__Edit };
enum ov__AbbrDisplay_DisplayMode { ov__AbbrDisplay_DisplayMode__End, ov__AbbrDisplay_DisplayMode__Middle };
enum ov__MaskDisplay_DisplayMode {
    ov__MaskDisplay_DisplayMode__All,
    ov__MaskDisplay_DisplayMode__Head,
    ov__MaskDisplay_DisplayMode__Middle,
    ov__MaskDisplay_DisplayMode__End
};
enum ov__LinkMode { ov__LinkMode__Normal, ov__LinkMode__Dialog };

class _ov__LinkDisplay;
class _ov__ConditionDisplay;
class _ov__ListRefDisplay;

class _ov__StaticDisplay {
public:
    std::wstring __item;
    @bool* EscapeString 0;
    struct soap* soap;
};

class _ov__NormalDisplay {
public:
    @bool* EscapeString 0;
    struct soap* soap;
};

class _ov__DoubleDisplay {
public:
    @std::wstring* Format 0;
    struct soap* soap;
};

class _ov__DateTimeDisplay {
public:
    @std::wstring* Format 0;
    struct soap* soap;
};

class _ov__DateDisplay {
public:
    @std::wstring* Format 0;
    struct soap* soap;
};

class _ov__TimeDisplay {
public:
    @std::wstring* Format 0;
    struct soap* soap;
};

class _ov__AbbrDisplay {
public:
    @enum ov__AbbrDisplay_DisplayMode* DisplayMode 0;
    @unsigned int* MaxLength 0;
    @unsigned int* EndLength 0;
    @std::wstring* AbbrString 0;
    struct soap* soap;
};

class _ov__CheckedDisplay {
public:
    @std::wstring* CheckValue 0;
    @std::wstring* UncheckValue 0;
    struct soap* soap;
};

class _ov__MaskDisplay {
public:
    @enum ov__MaskDisplay_DisplayMode* DisplayMode 0;
    @unsigned int* FixLength 0;
    @unsigned int* HeadLength 0;
    @unsigned int* EndLength 0;
    @std::wstring* MaskChar 0;
    struct soap* soap;
};

class _ov__HttpDisplay {
public:
    @std::wstring* Target 0;
    struct soap* soap;
};

class _ov__UploadImgDisplay {
public:
    @std::wstring* Style 0;
    @std::wstring* Class 0;
    struct soap* soap;
};

class _ov__AutoDisplay {
public:
    @enum ov__AutoDisplay_Style* Style 0;
    struct soap* soap;
};

// The display alternative, in selector order.
union _ov__union_FieldDisplayType {
    _ov__StaticDisplay* StaticDisplay;
    _ov__NormalDisplay* NormalDisplay;
    _ov__DoubleDisplay* DoubleDisplay;
    enum ov__EmptyType* DecoderDisplay;
    enum ov__EmptyType* MultipleDecoderDisplay;
    _ov__DateTimeDisplay* DateTimeDisplay;
    _ov__DateDisplay* DateDisplay;
    _ov__TimeDisplay* TimeDisplay;
    _ov__AbbrDisplay* AbbrDisplay;
    _ov__CheckedDisplay* CheckedDisplay;
    _ov__MaskDisplay* MaskDisplay;
    enum ov__EmptyType* MailToDisplay;
    _ov__HttpDisplay* HttpDisplay;
    enum ov__EmptyType* UploadDisplay;
    xsd__Name* RegDisplay;
    std::wstring* EvaluatorDisplay;
    _ov__ListRefDisplay* ListRefDisplay;
    _ov__UploadImgDisplay* UploadImgDisplay;
    enum ov__EmptyType* RelativeDateDisplay;
};

class ov__FieldDisplayType {
public:
    int __union_FieldDisplayType;
    union _ov__union_FieldDisplayType union_FieldDisplayType;
    _ov__LinkDisplay* LinkDisplay 0;
    _ov__ConditionDisplay* ConditionDisplay 0;
    _ov__AutoDisplay* AutoDisplay 0;
    struct soap* soap;
};

class _ov__ListRefDisplay {
public:
    @enum ov__LinkMode* Mode 0;
    // Absent means "-1" (the list's own size); a size is written only where
    // one is stored, so that a display read without one is saved without one.
    @std::wstring* DialogWidth 0;
    @std::wstring* DialogHeight 0;
    int __union_ListRefDisplay;
    union _ov__union_FieldDisplayType union_ListRefDisplay;
    _ov__LinkDisplay* LinkDisplay 0;
    _ov__ConditionDisplay* ConditionDisplay 0;
    _ov__AutoDisplay* AutoDisplay 0;
    struct soap* soap;
};

class _ov__ConditionDisplay_Item {
public:
    ov__JuelConfigItem* Condition 1;
    int __union_Item;
    union _ov__union_FieldDisplayType union_Item;
    _ov__LinkDisplay* LinkDisplay 0;
    _ov__ConditionDisplay* ConditionDisplay 0;
    _ov__AutoDisplay* AutoDisplay 0;
};

class _ov__ConditionDisplay_Otherwise {
public:
    int __union_Otherwise;
    union _ov__union_FieldDisplayType union_Otherwise;
    _ov__LinkDisplay* LinkDisplay 0;
    _ov__ConditionDisplay* ConditionDisplay 0;
    _ov__AutoDisplay* AutoDisplay 0;
};

class _ov__ConditionDisplay {
public:
    std::vector<_ov__ConditionDisplay_Item> Item 0;
    _ov__ConditionDisplay_Otherwise Otherwise 1;
    struct soap* soap;
};
