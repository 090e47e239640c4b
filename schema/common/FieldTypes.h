// The settings of one data field of a generated page: hint, layout, list and
// detail behaviour, editing, extension values and the decoder of its value;
// the field references and the enumerations the field elements use.

#import "common/Displays.h"
#import "common/FieldTypes.FieldItems.h"

enum ov__ControlType {
    ov__ControlType__Text,
    ov__ControlType__Label,
    ov__ControlType__Date,
    ov__ControlType__DateTime,
    ov__ControlType__Time,
    ov__ControlType__Combo,
    ov__ControlType__ListBox,
    ov__ControlType__CheckBox,
    ov__ControlType__Password,
    ov__ControlType__EasySearch,
    ov__ControlType__MultipleEasySearch,
    ov__ControlType__CheckBoxList,
    ov__ControlType__RichText,
    ov__ControlType__RadioGroup,
    ov__ControlType__Hidden,
    ov__ControlType__TextArea,
    ov__ControlType__Upload,
    ov__ControlType__Custom
};
enum ov__FieldKind { ov__FieldKind__Calc, ov__FieldKind__Data, ov__FieldKind__Virtual };
enum ov__FieldLayoutType { ov__FieldLayoutType__PerUnit, ov__FieldLayoutType__PerLine };
enum ov__HintPosition { ov__HintPosition__PlaceHolder, ov__HintPosition__Front, ov__HintPosition__End };
// Lower-case texts; ov__AlignType has the same values capitalised.
enum ov__Alignment { ov__Alignment__center, ov__Alignment__left, ov__Alignment__right };
// "true" and "false" are names here: "1" read as a code means "false".
enum ov__ListDetailType_Search {
    ov__ListDetailType_Search__true,
    ov__ListDetailType_Search__false,
    ov__ListDetailType_Search__only
};
enum ov__UpdatingType_UpdateKind {
    ov__UpdatingType_UpdateKind__Insert,
    ov__UpdatingType_UpdateKind__InsUpd,
    ov__UpdatingType_UpdateKind__Update
};

class ov__HintDataType : public ov__MultiLanguageType {
public:
    @enum ov__HintPosition* Position 0;
};

class ov__LayoutType {
public:
    @enum ov__FieldLayoutType* Layout 0;
    @unsigned int* UnitNum 0;
    struct soap* soap;
};

class ov__ListDetailType {
public:
    @unsigned int* ListWidth 0;
    @bool* TextHead 0;
    @bool* Span 0;
    @std::wstring* SortField 0;
    @enum ov__ListDetailType_Search* Search 0;
    @std::wstring* Class 0;
    ov__FieldDisplayType* ListDisplay 0;
    ov__FieldDisplayType* DetailDisplay 0;
    ov__JuelConfigItem* QueryDefaultValue 0;
    ov__JuelConfigItem* QueryEndDefaultValue 0;
    struct soap* soap;
};

class ov__UpdatingType : public ov__JuelConfigItem {
public:
    @enum ov__UpdatingType_UpdateKind UpdateKind 1;
};

class _ov__EditType_Attribute {
public:
    @std::wstring Name 1;
    @std::wstring Value 1;
};

class ov__EditType {
public:
    @bool* ReadOnly 0;
    @std::wstring* Class 0;
    ov__JuelConfigItem* DefaultValue 0;
    ov__UpdatingType* Updating 0;
    std::vector<_ov__EditType_Attribute> Attribute 0;
    ov__FieldDisplayType* Display 0;
    struct soap* soap;
};

class ov__FieldExtensionType {
public:
    // Absent means "1" and "0"; written only where stored, so that an
    // extension read without them is saved without them.
    @std::wstring* CheckValue 0;
    @std::wstring* UnCheckValue 0;
    @enum ov__Alignment* Align 0;
    @enum ov__Alignment* TitleAlign 0;
    @std::wstring* EmptyTitle 0;
    struct soap* soap;
};

class _ov__DecoderType_AdditionInfo {
public:
    @std::wstring DecoderNickName 1;
    @std::wstring DataNickName 1;
};

class ov__DecoderType {
public:
    @std::wstring RegName 1;
    std::vector<_ov__DecoderType_AdditionInfo> AdditionInfo 0;
    struct soap* soap;
};
