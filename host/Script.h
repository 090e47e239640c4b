#pragma once
// --script: the dialogs of a host command driven offscreen from a plain-text
// script (the language is described in host/README.md and read by
// platform/testing/ScriptParser.h):
//
//   # the code view: type a document and confirm
//   dialog 2081
//   text 2276 "<ov:Orvex/>\n"
//   click IDOK

#include <functional>
#include <string>

namespace host {

struct HostSession;

// Runs `command` with its dialogs, message boxes and context menus answered
// from the script. Saves are held meanwhile and written (atomically) only
// when the script passed. A script that cannot be read or fails is
// reported on standard error with its line and makes the result 3; else the
// command's result is returned.
int RunScripted(const std::string& scriptPath, HostSession& session, const std::function<int()>& command);

} // namespace host
