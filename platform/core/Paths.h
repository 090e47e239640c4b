#pragma once
// Folders of the running program and of a loaded library. Paths use "/";
// they are file names as text (FileNameToText), so that a folder whose name
// is not UTF-8 is named again by TextToFileName.

#include "platform/core/CString.h"

// The folder of the running program, without a trailing separator.
CString GetProgramFolder();
// The folder of the shared object (or program) that holds `address`.
CString GetModuleFolder(const void* address);
// `folder` and `relative` joined with one "/"; "\" in `relative` is taken
// as "/".
CString JoinPath(const CString& folder, const CString& relative);
