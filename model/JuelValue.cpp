/*
 * Resets and compares expression values against a default-constructed JuelValue, so the member
 * initializers alone define the defaults.
 */
#include "model/JuelValue.h"

namespace DevicesForm {

void JuelValue::Reset()
{
    *this = JuelValue();
}

bool JuelValue::IsDefault() const
{
    return *this == JuelValue();
}

bool operator==(const JuelValue& a, const JuelValue& b)
{
    return a.NeedParse == b.NeedParse && a.SQLInject == b.SQLInject && a.Text == b.Text;
}

} // namespace DevicesForm
