#include "model/Dispay.h"

namespace DevicesForm {

CDispay::CDispay()
{
    Reset();
}

void CDispay::Reset()
{
    HintPosition = -1;
    EscapeString = true;
    CheckValue = L"1";
    UncheckValue = L"0";
    IntegerFormat = L"0";
    DecimalFormat = L"0.00";
    DateTimeFormat = L"yyyy-MM-dd HH:mm";
    DateFormat = L"yyyy-MM-dd";
    AbbrMode = 0;
    AbbrString = L"......";
    AbbrMaxLength = 30;
    AbbrEndLength = 2;
    MaskFixLength = 0;
    MaskHeadLength = 2;
    MaskEndLength = 2;
    MaskChar = L"***";
    HrefTarget = L"_blank";
    LinkText.Empty();
    OpenMode = 0;
    DialogWidth = L"800";
    DialogHeight = L"600";
    ElementType = 0;
}

int CDispay::CountLinkDecorations() const
{
    int count = 0;
    if (LinkKind == 2)
        ++count;
    if (!Color.IsEmpty())
        ++count;
    for (bool style : {Bold, Italic, StrikeOut, Underline})
        count += style ? 1 : 0;
    if (!CssClass.IsEmpty() || !CssStyle.IsEmpty() || ElementType != 0)
        ++count;
    if (!FormatExpression.IsDefault())
        ++count;
    if (HintPosition != -1 || !Seperator.IsEmpty())
        ++count;
    return count;
}

} // namespace DevicesForm
