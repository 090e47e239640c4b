#pragma once
// Help pages and other addresses in the user's default browser.

#include "platform/core/CString.h"

// The help site's address: the environment variable LOOMER_HELP_SITE when it
// is set and not empty, else the built-in default; no trailing "/".
CString GetHelpSiteAddress();
// The page of a help topic: the site's address, "/?byname=" and the topic.
CString HelpTopicAddress(const CString& topic);

// The system's message text for an error number; empty when it has none.
CString FormatSystemErrorText(int code);

// Opens the trimmed address in the default browser. False for an empty
// address (error text unchanged) or when no browser could be started (error
// text filled).
bool OpenUrlInBrowser(const CString& address, CString& error);

// Opens the page of a help topic ("qvd_TableName"); a full address (one
// holding "://") is opened as it is. A failure is shown in a message box
// without owner, captioned with the system title.
void OpenHelpTopic(const CString& topic);
