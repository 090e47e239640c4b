// Page value types of the kinds whose fields name the pages they show on
// (table metadata, module, workflows): the default-show keywords and the
// page-style list.

#import "common/ov.h"

enum ov__ov_USCOREov_USCOREDefaultShowAll {
    ov__ov_USCOREov_USCOREDefaultShowAll__None,
    ov__ov_USCOREov_USCOREDefaultShowAll__All,
    ov__ov_USCOREov_USCOREDefaultShowAll__AllNoList,
};

// A set of the standard page styles, one bit each, written in this order.
enum * ov___USCOREov_USCOREPageStyleList {
    ov___USCOREov_USCOREPageStyleList__Insert = 1,
    ov___USCOREov_USCOREPageStyleList__Update = 2,
    ov___USCOREov_USCOREPageStyleList__Detail = 4,
    ov___USCOREov_USCOREPageStyleList__Delete = 8,
    ov___USCOREov_USCOREPageStyleList__List = 16,
};

typedef std::wstring ov__DefaultShowType;
