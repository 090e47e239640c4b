#include "frame/Help.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "frame/SystemMessage.h"
#include "platform/ui/Browser.h"
#include "platform/ui/MessageBox.h"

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

bool OpenUrlInBrowser(const CString& address, CString& error)
{
    CString url = address;
    url.Trim();
    if (url.IsEmpty())
        return false;
    errno = 0;
    if (OpenInBrowser(url))
        return true;
    // The platform gives no result number of its own; the system's last error
    // stands in for it.
    const int code = errno;
    error.Format(L"使用默认浏览器打开网页失败！\r\n错误号：%d\r\n错误提示：%s\r\n网址：%s", code,
                 FormatSystemErrorText(code), url);
    return false;
}

void OpenHelpTopic(const CString& topic)
{
    const CString address = topic.Find(L"://") >= 0 ? topic : HelpTopicAddress(topic);
    CString error;
    if (!OpenUrlInBrowser(address, error))
        SystemMessageBox(nullptr, error, MB_OK | MB_ICONINFORMATION);
}
