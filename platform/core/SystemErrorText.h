#pragma once
// What a system error number means, said in the interface's language
// (Chinese), for the messages a person reads in a dialog or box. The
// system's own text (strerror) follows the process's locale, which is
// seldom Chinese; an error without a text of ours gives the system's text
// with its number.

#include "platform/core/CString.h"

CString SystemErrorText(int code);
