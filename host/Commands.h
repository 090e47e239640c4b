#pragma once
// The designer commands of loomer-host:
//
//   design FILE     opens the designer of the document's kind on FILE and
//                   saves back to it
//   new KIND ID     designs a new document ID.xml in the repository
//   code FILE       opens the code view on FILE and saves back to it
//
// Options of each: --script FILE (drive the dialogs offscreen from a
// script, see Script.h), --screenshot FILE.png (render the first window,
// box or dialog, offscreen into a picture; boxes get their cancelling
// answer, dialogs are cancelled, nothing waits for a person), --connection
// NAME (the data connection; the repository's first by default), --volume
// NAME (the owner prefix), --refuse-saves TEXT (every save callback fails
// with TEXT), and for new: --repo FOLDER (the current folder by default),
// --name NAME (the display name written to the index), --replace (design a
// new document in place of an existing one, which new otherwise refuses).

#include <string>

namespace host {

// True for the commands above.
bool IsDesignerCommand(const std::string& command);
// Runs one of them with the arguments that follow the command word.
int RunDesignerCommand(const std::string& command, int argc, char** argv);
// Their lines of the usage text.
const char* DesignerCommandsUsage();

} // namespace host
