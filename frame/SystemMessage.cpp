#include "frame/SystemMessage.h"

#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/MessageBox.h"

int SystemMessageBox(CWnd* owner, const CString& text, unsigned type)
{
    const CString caption = GetSystemTitle();
    return MessageBox(owner, text, caption, type);
}

int RefuseSaveWithoutCallback(CString& error)
{
    error = LoadResString(IDS_NO_SAVE_CALLBACK);
    return -1;
}

namespace {

unsigned g_savesConfirmed = 0;

} // namespace

int SaveThroughHost(CWnd* owner, bool hasCallback, const std::function<int(CString& error)>& callHost)
{
    CString error;
    const int result = hasCallback ? callHost(error) : RefuseSaveWithoutCallback(error);
    if (result > 0)
        ++g_savesConfirmed;
    if (result < 0)
        SystemMessageBox(owner, error, MB_ICONINFORMATION);
    return result;
}

int SaveThroughHost(CWnd* owner, bool hasCallback, const std::string& text, const ReadBackCheck& readsBack,
                    const std::function<int(CString& error)>& callHost)
{
    std::string why;
    int line = 0;
    if (hasCallback && readsBack && !readsBack(text, why, line)) {
        CString message;
        message.Format(IDS_SAVE_DOES_NOT_READ, line, CString(why));
        SystemMessageBox(owner, message, MB_ICONERROR);
        return -1;
    }
    return SaveThroughHost(owner, hasCallback, callHost);
}

unsigned HostSavesConfirmed()
{
    return g_savesConfirmed;
}
