#pragma once
// How one field shows on one page kind (list or detail).

#include "model/CustomUrlSetting.h"
#include "model/JuelValue.h"

namespace DevicesForm {

class CDispay {
public:
    CDispay();
    virtual ~CDispay() = default;
    CDispay(const CDispay&) = default;
    CDispay& operator=(const CDispay&) = default;
    // Declared so that field vectors move their items when they grow.
    CDispay(CDispay&&) noexcept = default;
    CDispay& operator=(CDispay&&) noexcept = default;

    // Restores the format defaults; the display choice, link, mask mode and
    // the decorations stay as they are.
    void Reset();

    // Replaces a display kind that the control kind (0 to 16) cannot show by
    // 0 (automatic); other control kinds keep every display kind.
    void FitToControlKind(int controlKind);

    // Number of link-display entries these settings ask for; above 0 the
    // display is written wrapped in a link display.
    int CountLinkDecorations() const;

    CString GetDialogWidth() const { return DialogWidth; }
    CString GetDialogHeight() const { return DialogHeight; }
    CString GetIntegerFormat() const { return IntegerFormat; }
    void SetIntegerFormat(CString text) { IntegerFormat = text; }
    CString GetDecimalFormat() const { return DecimalFormat; }
    void SetDecimalFormat(CString text) { DecimalFormat = text; }
    CString GetDateFormat() const { return DateFormat; }
    void SetDateFormat(CString text) { DateFormat = text; }
    CString GetDateTimeFormat() const { return DateTimeFormat; }
    void SetDateTimeFormat(CString text) { DateTimeFormat = text; }
    CString GetTimeFormat() const { return TimeFormat; }
    void SetTimeFormat(CString text) { TimeFormat = text; }
    CString GetAbbrString() const { return AbbrString; }
    void SetAbbrString(CString text) { AbbrString = text; }
    CString GetCheckValue() const { return CheckValue; }
    void SetCheckValue(CString text) { CheckValue = text; }
    CString GetUncheckValue() const { return UncheckValue; }
    void SetUncheckValue(CString text) { UncheckValue = text; }
    CString GetMaskChar() const { return MaskChar; }
    void SetMaskChar(CString text) { MaskChar = text; }
    CString GetHttpTarget() const { return HttpTarget; }
    void SetHttpTarget(CString text) { HttpTarget = text; }
    CString GetImageStyle() const { return ImageStyle; }
    void SetImageStyle(CString text) { ImageStyle = text; }
    CString GetImageClass() const { return ImageClass; }
    void SetImageClass(CString text) { ImageClass = text; }
    CString GetHrefBase() const { return HrefBase; }
    CString GetHrefTarget() const { return HrefTarget; }
    CString GetLinkText() const { return LinkText; }
    CString GetColor() const { return Color; }
    CString GetCssClass() const { return CssClass; }
    CString GetCssStyle() const { return CssStyle; }
    CString GetSeperator() const { return Seperator; }

    // 0 automatic, else the display alternative: 1 static, 2 normal, 3 number,
    // 4 decoder, 5 multiple decoder, 6 date-time, 7 date, 8 time,
    // 9 abbreviation, 10 check, 11 mask, 12 mail, 13 web address, 14 upload,
    // 15 register, 16 evaluator, 17 list reference, 18 uploaded image,
    // 19 relative date.
    int DisplayType = 0;
    // 0 plain, 1 shown as a list reference, 2 carries LinkSetting.
    int LinkKind = 0;
    CustomUrlSetting LinkSetting;
    int OpenMode = 0; // list reference: 0 "Normal", 1 "Dialog"
    CString DialogWidth = L"800";
    CString DialogHeight = L"600";
    bool EscapeString = true; // "特殊字符转义"
    CString IntegerFormat = L"0";
    CString DecimalFormat = L"0.00";
    CString DateFormat = L"yyyy-MM-dd";
    CString DateTimeFormat = L"yyyy-MM-dd HH:mm";
    CString TimeFormat = L"HH:mm";
    int AbbrMode = 0; // 0 "End", 1 "Middle"
    int AbbrMaxLength = 30;
    int AbbrEndLength = 2;
    CString AbbrString = L"......";
    CString CheckValue = L"1";
    CString UncheckValue = L"0";
    int MaskMode = 0; // 0 "All", 1 "Head", 2 "Middle", 3 "End"
    int MaskFixLength = 0;
    int MaskHeadLength = 2;
    int MaskEndLength = 2;
    CString MaskChar = L"***";
    CString HttpTarget;
    CString ImageStyle;
    CString ImageClass;
    CString HrefBase;
    CString HrefTarget = L"_blank";
    CString LinkText;
    CString Color; // "#" and six hexadecimal digits
    bool Bold = false;
    bool Italic = false;
    bool StrikeOut = false;
    bool Underline = false;
    CString CssClass;
    int ElementType = 0; // 0 means not set
    CString CssStyle;
    JuelValue FormatExpression;
    int HintPosition = -1; // -1: no appended hint
    CString Seperator;
};

// Member-wise: equal when every setting is, the link setting included.
bool operator==(const CDispay& a, const CDispay& b);
inline bool operator!=(const CDispay& a, const CDispay& b)
{
    return !(a == b);
}

} // namespace DevicesForm
