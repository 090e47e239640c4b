/*
 * Hands the host's title to the code that captions message boxes.
 */
#include "frame/Exports.h"

#include "frame/SystemTitle.h"
#include "platform/core/Sync.h"

void Loomer_SetSystemTitle(const CString& title)
{
    AFX_MANAGE_STATE_GUARD();
    SetSystemTitle(title);
}
