// Page value types of every kind but the code table: output kinds and
// formats, the width default and the dialog width.

#import "common/ov.h"

enum ov__OutputType {
    ov__OutputType__String,
    ov__OutputType__XmlReader,
    ov__OutputType__ToolkitObject,
    ov__OutputType__FileContent,
    ov__OutputType__DataSet,
    ov__OutputType__Object,
};

enum ov__OutputDataType {
    ov__OutputDataType__Xml,
    ov__OutputDataType__Json,
};

// The default marker of a width: text and code both minus one.
enum ov__ov_USCOREov_USCOREWidthDefaultValue {
    ov__ov_USCOREov_USCOREWidthDefaultValue___x002d1 = -1,
};

typedef std::wstring ov__ov_USCOREov_USCOREDialogWidthType;
