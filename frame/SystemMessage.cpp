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
