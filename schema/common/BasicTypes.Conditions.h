// Search conditions and their query strings (every kind but the code
// table).

#import "common/BasicTypes.h"
#import "common/PageValues.Output.h"

enum ov__BaseConditionUseType {
    ov__BaseConditionUseType__Post,
    ov__BaseConditionUseType__QueryString,
    ov__BaseConditionUseType__Style,
    ov__BaseConditionUseType__StyleStartsWith,
    ov__BaseConditionUseType__True,
};

// SearchType of a normal condition: a set of the names above, one bit per
// name, so that every list reads back as it was written.
enum * ov__NormalConditionType_SearchType {
    ov__NormalConditionType_SearchType__Post = 1,
    ov__NormalConditionType_SearchType__QueryString = 2,
    ov__NormalConditionType_SearchType__Style = 4,
    ov__NormalConditionType_SearchType__StyleStartsWith = 8,
    ov__NormalConditionType_SearchType__True = 16,
};

enum ov__OutputConditionEnumType { ov__OutputConditionEnumType__OutputType };

typedef std::wstring ov__ConditionUseType;

// "ov:QueryString": one query-string parameter.
class _ov__BaseConditionType_QueryString {
public:
    @std::wstring Name 1;
    @std::wstring Value 1;
};

class ov__BaseConditionType {
public:
    @bool* IsPost 0;
    @std::wstring* Style 0;
    @std::wstring* StartsWith 0;
    std::vector<_ov__BaseConditionType_QueryString> QueryString 0;
    struct soap* soap;
};

class ov__NormalConditionType : public ov__BaseConditionType {
public:
    @enum ov__NormalConditionType_SearchType SearchType 1;
};

class ov__OutputConditionType : public ov__BaseConditionType {
public:
    @std::wstring SearchType 1;
    @enum ov__OutputType* OutputType 0;
};
