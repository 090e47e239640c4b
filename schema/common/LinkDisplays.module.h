// Link displays as the module and workflow content documents have them:
// every decoration, form and report links included, and report parameters
// that carry only their two flags.

#import "common/LinkDisplays.KnLinks.h"

class _ov__KnReportHrefDisplay_ReportContent_Parameters_Parameter {
public:
    @std::wstring* Enable 0;
    @std::wstring* Display 0;
};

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
        _ov__KnHrefDisplay* KnHrefDisplay;
        _ov__KnReportHrefDisplay* KnReportHrefDisplay;
        _XML __any;
    } union_Decoration;
};
