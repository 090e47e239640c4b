// A test-only document that uses every form the real documents use: wide
// text, attributes (required and optional), optional and repeated elements,
// a choice, an enumeration, a number and open content.

#import "common/ov.h"
#import "stlvector.h"

enum ov__ProbeKind { Plain, Fancy };

class ov__ProbeItem {
public:
    @std::wstring Name 1;
    @std::wstring* Note 0;
    @enum ov__ProbeKind Kind 0 = Plain;
    std::wstring Caption 1;
    std::wstring* Description 0;
    double* Weight 0;
    std::vector<std::wstring> Tag 0;
    // One of a number or a text.
    int __union_Value;
    union _ov__union_ProbeValue {
        int Number;
        std::wstring* Text;
    } union_Value;
};

class _ov__ProbeRoot {
public:
    @std::wstring version 1;
    std::vector<ov__ProbeItem*> Item 1;
    std::vector<ov__ProbeItem> Entry 0; // held by value
    std::vector<_XML> __any;
    struct soap* soap;
};
