// How a module or workflow document adjusts the fields it takes from a
// table-metadata document: fields left out, fields given new settings and
// fields added.

#import "common/BasicTypes.Controls.h"
#import "common/FieldTypes.h"

// The numbers differ from ov__FieldKind, which has Data in between: Virtual is 1 here but 2 there,
// so convert by name, not by cast.
enum ov__Add_AddField_Kind { ov__Add_AddField_Kind__Calc, ov__Add_AddField_Kind__Virtual };

// The decoder of a field's value, shared by ov:FieldType and ov:AddField;
// selector 0 is none.
union _ov__union_FieldType {
    // Selector 1 is CodeTable and 2 is EasySearch; both members have the same pointer type, so
    // only the selector tells which element is meant.
    ov__DecoderType* CodeTable;
    ov__DecoderType* EasySearch;
};

class ov__BaseFieldType {
public:
    @std::wstring NickName 1;
    struct soap* soap;
};

// A null pointer means the setting is absent, which is distinct from a stored false or 0.
class ov__FieldType : public ov__BaseFieldType {
public:
    @bool* IsEmpty 0;
    @unsigned int* Order 0;
    @enum ov__ControlType* Control 0;
    @bool* PlaceHolder 0;
    ov__MultiLanguageType* DisplayName 0;
    ov__HintDataType* Hint 0;
    int __union_FieldType;
    union _ov__union_FieldType union_FieldType;
    ov__LayoutType* Layout 0;
    ov__ListDetailType* ListDetail 0;
    ov__EditType* Edit 0;
    ov__FieldExtensionType* Extension 0;
};

class _ov__Add_AddField {
public:
    @std::wstring FieldName 1;
    @enum ov__TkDataType DataType 1;
    @enum ov__ControlType Control 1;
    @unsigned int Order 1;
    @enum ov__Add_AddField_Kind Kind 1;
    @std::wstring* NickName 0;
    @bool* IsEmpty 0;
    @unsigned int* Length 0;
    @bool* PlaceHolder 0;
    // Required although held by pointer; in ov__FieldType the same element may be absent.
    ov__MultiLanguageType* DisplayName 1;
    ov__HintDataType* Hint 0;
    int __union_AddField;
    union _ov__union_FieldType union_AddField;
    ov__LayoutType* Layout 1;
    ov__ListDetailType* ListDetail 0;
    ov__EditType* Edit 0;
    ov__FieldExtensionType* Extension 0;
};

class _ov__Except {
public:
    // The 1 asks for at least one entry, so leave Except null when no field is dropped.
    std::vector<ov__BaseFieldType*> DelField 1;
    struct soap* soap;
};

class _ov__Override {
public:
    std::vector<ov__FieldType*> Field 1;
    struct soap* soap;
};

class _ov__Add {
public:
    // Entries are held by value, so growing the vector can invalidate pointers to them.
    std::vector<_ov__Add_AddField> AddField 1;
    struct soap* soap;
};

class ov__MetaOverrideType {
public:
    @std::wstring* TableName 0;
    @std::wstring* SearchCtrlMethod 0;
    @enum ov__JsonObjectType* JsonDataType 0;
    ov__MultiLanguageType* TableDesc 0;
    _ov__Add* Add 0;
    _ov__Override* Override 0;
    _ov__Except* Except 0;
    struct soap* soap;
};
