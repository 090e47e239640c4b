// A value shown through one display alternative and decorated: a link, a
// colour, font styles, an HTML wrapper, a format expression, an appended
// hint. The decoration choice differs between documents, so each document
// imports one variant that defines it (LinkDisplays.<variant>.h), never this
// file alone.
//
// The display alternative is required: "none" is selector -1, and a link
// display read without one fails. What soapcpp2 cannot say here (the -1 and
// the occurrence check) is mended after generation (schema/patches/mends.py).

#import "common/Displays.h"

enum ov__HtmlFontStyleDisplay_Style {
    ov__HtmlFontStyleDisplay_Style__Bold,
    ov__HtmlFontStyleDisplay_Style__Italic,
    ov__HtmlFontStyleDisplay_Style__Strikeout,
    ov__HtmlFontStyleDisplay_Style__Underline
};
enum ov__HtmlClassDisplay_ElementType { ov__HtmlClassDisplay_ElementType__Span, ov__HtmlClassDisplay_ElementType__Div };
enum ov__AppendHintDisplay_Position { ov__AppendHintDisplay_Position__Head, ov__AppendHintDisplay_Position__End };

class __ov__union_LinkDisplay_;

class _ov__LinkDisplay {
public:
    int __union_LinkDisplay;
    union _ov__union_FieldDisplayType union_LinkDisplay;
    // The decorations, in list order; each entry writes only its element.
    int __size_LinkDisplay_;
    __ov__union_LinkDisplay_* __union_LinkDisplay_;
    struct soap* soap;
};

class _ov__HrefDisplay {
public:
    xsd__anyURI __item;
    @std::wstring* Base 0;
    @std::wstring* Target 0;
    struct soap* soap;
};

class _ov__HtmlColorDisplay {
public:
    @std::wstring Color 1;
    struct soap* soap;
};

class _ov__HtmlFontStyleDisplay {
public:
    @enum ov__HtmlFontStyleDisplay_Style Style 1;
    struct soap* soap;
};

class _ov__HtmlClassDisplay {
public:
    @enum ov__HtmlClassDisplay_ElementType* ElementType 0;
    @std::wstring* Class 0;
    @std::wstring* Style 0;
    struct soap* soap;
};

class _ov__AppendHintDisplay {
public:
    @enum ov__AppendHintDisplay_Position* Position 0;
    @std::wstring* Seperator 0;
    struct soap* soap;
};

class _ov__RetUrlDisplay {
public:
    xsd__anyURI __item;
    @std::wstring* Target 0;
    @enum ov__LinkMode* Mode 0;
    // Absent means "-1" (the page's own size); a size is written only where
    // one is stored, so that a link read without one is saved without one.
    @std::wstring* DialogWidth 0;
    @std::wstring* DialogHeight 0;
    struct soap* soap;
};
