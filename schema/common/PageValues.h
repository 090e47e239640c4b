// Page value types that every document kind carries: the standard and
// custom page styles and the page-style string types.

#import "common/ov.h"

enum ov__ov_USCOREov_USCORENormal_USCOREStyle {
    ov__ov_USCOREov_USCORENormal_USCOREStyle__Insert,
    ov__ov_USCOREov_USCORENormal_USCOREStyle__Update,
    ov__ov_USCOREov_USCORENormal_USCOREStyle__Detail,
    ov__ov_USCOREov_USCORENormal_USCOREStyle__Delete,
    ov__ov_USCOREov_USCORENormal_USCOREStyle__List,
};

enum ov__ov_USCOREov_USCORECustom_USCOREStyle {
    ov__ov_USCOREov_USCORECustom_USCOREStyle__Custom,
};

typedef std::wstring ov__PageStyleType;
typedef std::wstring ov__PageStyleIntf;
typedef std::wstring ov__PageStyleIntfList;
typedef std::wstring ov__ov_USCOREov_USCOREPageStyleOperation;
// Exactly one character between the tags; the empty form is the empty text.
typedef std::wstring ov__Character 1:1;
