// Link displays as the workflow creator and workflow process documents have
// them: no form or report links, so such an element is kept as open content.

#import "common/LinkDisplays.h"

class __ov__union_LinkDisplay_ {
public:
    // Selector and member are named apart from the link display's own
    // __union_LinkDisplay_ list, which they would otherwise shadow by name.
    int __union_Decoration;
    union _ov__union_LinkDisplay_ {
        _ov__HrefDisplay* HrefDisplay;
        _ov__HtmlColorDisplay* HtmlColorDisplay;
        _ov__HtmlFontStyleDisplay* HtmlFontStyleDisplay;
        _ov__HtmlClassDisplay* HtmlClassDisplay;
        ov__JuelConfigItem* FormatDisplay;
        _ov__AppendHintDisplay* AppendHintDisplay;
        _ov__RetUrlDisplay* RetUrlDisplay;
        _XML __any;
    } union_Decoration;
};
