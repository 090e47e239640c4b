// The field references and the alignment enumeration, which every document
// declares; the code-table and easy-search documents import only these.

#import "common/BasicTypes.h"
#import "common/Names.h"

// Capitalised texts; ov__Alignment has the same values in lower case.
enum ov__AlignType { ov__AlignType__Center, ov__AlignType__Left, ov__AlignType__Right };

class ov__FieldItem {
public:
    xsd__Name __item;
    @enum ov__TkDataType DataType 0 = ov__TkDataType__binary;
    struct soap* soap;
};

class ov__ActiveFieldItem : public ov__FieldItem {
public:
    @std::wstring* Value 0;
};
