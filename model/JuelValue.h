#pragma once
// An expression value: a text the server may evaluate, with its two guards.

#include "platform/core/CString.h"

namespace DevicesForm {

class JuelValue {
public:
    JuelValue() = default;

    void Reset();
    bool IsDefault() const;

    bool NeedParse = false; // the text is an expression ("表达式解析")
    bool SQLInject = true;  // guard the value against SQL injection ("防止SQL注入")
    CString Text;
};

bool operator==(const JuelValue& a, const JuelValue& b);
inline bool operator!=(const JuelValue& a, const JuelValue& b)
{
    return !(a == b);
}

} // namespace DevicesForm
