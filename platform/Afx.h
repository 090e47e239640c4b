#pragma once
// Everything the designers use of the platform, in one include: strings,
// resources, windows, dialogs, message maps, data exchange, message boxes,
// controls and the common dialogs.

#include "platform/core/CString.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Paths.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/StringTable.h"
#include "platform/core/Sync.h"
#include "platform/core/Utf.h"
#include "platform/ui/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Static.h"
#include "platform/ui/WinTypes.h"
#include "platform/ui/Wnd.h"
