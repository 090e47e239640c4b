// The input checks of one data field. Every check is an optional element;
// the flag checks are ov:EmptyType values whose presence switches them on.

#import "common/BasicTypes.h"

enum ov__Regex_Options {
    ov__Regex_Options__None,
    ov__Regex_Options__IgnoreCase,
    ov__Regex_Options__Multiline,
    ov__Regex_Options__ExplicitCapture,
    ov__Regex_Options__Compiled,
    ov__Regex_Options__Singleline,
    ov__Regex_Options__IgnorePatternWhitespace,
    ov__Regex_Options__RightToLeft,
    ov__Regex_Options__ECMAScript,
    ov__Regex_Options__CultureInvariant
};

class ov__MessageType {
public:
    ov__MultiLanguageType* Message 0;
    struct soap* soap;
};

class ov__MobileType {
public:
    @std::wstring* Pattern 0;
    struct soap* soap;
};

class ov__LengthType {
public:
    @unsigned int Length 1;
    struct soap* soap;
};

class ov__CompareConstraintType {
public:
    @std::wstring BeforeNickName 1;
    struct soap* soap;
};

class _ov__DateRange {
public:
    @std::wstring* LowValue 0;
    @std::wstring* HighValue 0;
    struct soap* soap;
};

class _ov__DoubleRange {
public:
    @double* LowValue 0;
    @double* HighValue 0;
    struct soap* soap;
};

// The bounds are doubles, as in ov:DoubleRange.
class _ov__IntRange {
public:
    @double* LowValue 0;
    @double* HighValue 0;
    struct soap* soap;
};

class _ov__MultipleNotEmpty {
public:
    @std::wstring* OtherFields 0;
    struct soap* soap;
};

class _ov__NotEmpty {
public:
    @bool* ForceCheck 0;
    @bool* AutoTrim 0;
    struct soap* soap;
};

class _ov__Regex {
public:
    @std::wstring Message 1;
    @std::wstring Pattern 1;
    @enum ov__Regex_Options* Options 0;
    struct soap* soap;
};

// MinLength is decimal text, not checked here.
class _ov__StringMinLength {
public:
    @std::wstring MinLength 1;
    @bool* TrimValue 0;
    struct soap* soap;
};

class _ov__NumberBefore {
public:
    @std::wstring AfterNickName 1;
    struct soap* soap;
};

// A maximum length of 0 stands for "no maximum" and is never written (see
// "unbounded-string-length" in schema/patches/mends.py).
class ov__ConstraintsType {
public:
    ov__MessageType* SingleValue 0;
    ov__MobileType* ChinaMobile 0;
    ov__MobileType* ChinaTelcom 0;
    ov__MobileType* ChinaUnicom 0;
    enum ov__EmptyType* CurrentDate 0;
    enum ov__EmptyType* Date 0;
    _ov__DateRange* DateRange 0;
    enum ov__EmptyType* Double 0;
    _ov__DoubleRange* DoubleRange 0;
    enum ov__EmptyType* Email 0;
    ov__LengthType* FixLength 0;
    enum ov__EmptyType* Int 0;
    _ov__IntRange* IntRange 0;
    ov__MobileType* Mobile 0;
    _ov__MultipleNotEmpty* MultipleNotEmpty 0;
    _ov__NotEmpty* NotEmpty 0;
    enum ov__EmptyType* PostCode 0;
    _ov__Regex* Regex 0;
    enum ov__EmptyType* SFZ 0;
    ov__LengthType* StringLength 0;
    _ov__StringMinLength* StringMinLength 0;
    ov__CompareConstraintType* DateAfter 0;
    ov__CompareConstraintType* NumberAfter 0;
    _ov__NumberBefore* NumberBefore 0;
    struct soap* soap;
};
