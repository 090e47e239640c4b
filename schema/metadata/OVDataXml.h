// The table-metadata document ("ov:Orvex" with one "ov:Table"): the root,
// the table, the field and the field's input control, upload settings and
// search picker. The common types they hold come from schema/common/; the
// report parameter of a report link takes this document's form (a name and
// a value) through the link-display variant imported below.
//
// Members are in document order; attributes are written in the order they
// are declared. Generated as the namespace OVDataXml.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/BasicTypes.Conditions.h"
#import "common/DataRights.h"
#import "common/Resolvers.KnParameter.h"
#import "common/FieldTypes.h"
#import "common/Constraints.h"
#import "common/Displays.h"
#import "common/LinkDisplays.datadoc.h"
#import "common/Resolvers.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "common/PageValues.DefaultShow.h"
#import "common/PageValues.Output.h"

// A field's input control, with per-page overrides of its kind.
class _ov__Control_Page {
public:
    @std::wstring Style 1;
    @enum ov__ControlType Control 1;
    @unsigned int* Order 0;
};

class _ov__Control {
public:
    std::vector<_ov__Control_Page> Page 0;
    @enum ov__ControlType Control 1;
    @unsigned int Order 1;
    @std::wstring DefaultShow 1;
    struct soap* soap;
};

// Where an uploaded file is kept.
class _ov__FileUploadProcessor {
public:
    @std::wstring* UploadPath 0;
    @std::wstring* VirtualPath 0;
    struct soap* soap;
};

class _ov__DbUploadProcessor {
public:
    @bool* OutputFileName 0;
    @bool* CacheFile 0;
    @std::wstring* Context 0;
    struct soap* soap;
};

class ov__UploadProcessorType {
public:
    // 0 none, 1 database, 2 folder, 3 any other element kept as written.
    int __union_UploadProcessorType 0;
    union _ov__union_UploadProcessorType {
        _ov__DbUploadProcessor* DbUploadProcessor;
        _ov__FileUploadProcessor* FileUploadProcessor;
        _XML __any;
    } union_UploadProcessorType;
    struct soap* soap;
};

class _ov__Upload : public ov__UploadProcessorType {
public:
    @std::wstring ServerPathField 1;
    @std::wstring* ContentField 0;
    @std::wstring MimeTypeField 1;
    @std::wstring SizeField 1;
    @bool* IsView 0;
    @unsigned int* MaxSize 0;
    @std::wstring* FileExt 0;
};

// The search picker that supplies a field's value.
class _ov__EasySearch_RefValue {
public:
    @std::wstring Field 1;
    @std::wstring RefField 1;
};

class _ov__EasySearch : public ov__DecoderType {
public:
    std::vector<_ov__EasySearch_RefValue> RefValue 0;
};

class _ov__Field {
public:
    std::wstring FieldName 1;
    std::wstring NickName 1;
    ov__MultiLanguageType* DisplayName 1;
    ov__HintDataType* Hint 0;
    unsigned int* Length 0;
    // The lookup: -1 none, 1 a code table, 2 a search picker.
    int __union_Field 0 = -1;
    union _ov__union_Field {
        ov__DecoderType* CodeTable;
        _ov__EasySearch* EasySearch;
    } union_Field;
    ov__LayoutType* Layout 0;
    _ov__Control* Control 1;
    ov__ConstraintsType* Constraints 0;
    ov__ListDetailType* ListDetail 0;
    ov__EditType* Edit 0;
    ov__FieldExtensionType* Extension 0;
    _ov__Upload* Upload 0;
    @enum ov__TkDataType DataType 1;
    @bool* IsKey 0;
    @bool* IsAutoInc 0;
    @bool* IsEmpty 0;
    @unsigned int* Precision 0;
    @enum ov__FieldKind* Kind 0;
    @bool* PlaceHolder 0;
    struct soap* soap;
};

class _ov__Table {
public:
    ov__MultiLanguageType* TableDesc 1;
    ov__FakeDeleteType* FakeDeleteInfo 0;
    ov__DbTreeType* Tree 0;
    std::vector<_ov__Field*> Field 1;
    @std::wstring TableName 1;
    @std::wstring* NameField 0;
    struct soap* soap;
};

class _ov__Orvex {
public:
    _ov__Table* Table 1;
    @std::wstring version 1;
    struct soap* soap;
};
