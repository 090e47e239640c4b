#pragma once
// The creator commands of loomer-host: a pick-list document built by the
// library without a window and written into the repository.
//
//   create-codetable SOURCE NAME    a code table NAME ("qvct_...") over the
//                                   table metadata or data view SOURCE
//   create-easysearch METADATA NAME an easy search NAME ("qves_...") over
//                                   the table metadata METADATA
//
// Options: --repo FOLDER (the current folder by default), --prefix P (the
// owner prefix of the registered name; "loomer" by default), --connection
// NAME (the easy search's data connection), --name NAME (the display name
// written to the index; NAME by default). An existing document is never
// overwritten.

#include <string>

namespace host {

bool IsCreateCommand(const std::string& command);
int RunCreateCommand(const std::string& command, int argc, char** argv);
const char* CreateCommandsUsage();

} // namespace host
