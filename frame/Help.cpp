#include "frame/Help.h"

#include <cstdlib>
#include <cstring>

namespace {

// Used when LOOMER_HELP_SITE is not set.
constexpr const wchar_t* kDefaultHelpSite = L"https://help.quorvane.example";

} // namespace

CString GetHelpSiteAddress()
{
    const char* setting = std::getenv("LOOMER_HELP_SITE");
    CString site = setting && *setting ? CString(setting) : CString(kDefaultHelpSite);
    site.Trim();
    site.TrimRight(L'/');
    return site;
}

CString HelpTopicAddress(const CString& topic)
{
    return GetHelpSiteAddress() + L"/?byname=" + topic;
}

CString FormatSystemErrorText(int code)
{
    if (code <= 0)
        return CString();
    char buffer[256] = {};
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return text ? CString(text) : CString();
}
