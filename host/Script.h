#pragma once
// Plain-text scripts that drive the dialogs of a host command offscreen,
// through the platform's modal driver and message-box hook:
//
//   # the code view: type a document and confirm
//   dialog 2081
//   text 2276 <ov:Orvex/>\n
//   click 1
//   box ok 将设置的属性值写入XML对象失败！
//
// Lines:
//   dialog ID        the next dialog with this template id runs the lines
//                    that follow, up to the next "dialog" line
//   text ID TEXT     types TEXT into control ID (\n, \r, \t and \\ escapes)
//   click ID         clicks a button
//   check ID 0|1     sets a check box
//   select ID INDEX  chooses an entry of a combo or list box
//   key [ctrl+]KEY   presses a key (a letter, return, escape, tab)
//   close            the close box
//   box ANSWER [TEXT]  answers the next message box with ok, cancel, yes
//                    or no; with TEXT the box must show it
// Blank lines and lines starting with "#" are skipped.

#include <functional>
#include <string>

namespace host {

// Runs `command` with the script's dialogs and boxes scripted. A script
// that cannot be read, an unexpected dialog or box, or a step that could
// not be done is printed to standard error and makes the result 3;
// otherwise the command's result is returned.
int RunScripted(const std::string& scriptPath, const std::function<int()>& command);

} // namespace host
