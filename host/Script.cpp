/*
 * Runs a host command under a script that is read and parsed before the command starts, with saves
 * held back until the runner has reported no failure.
 */
#include "host/Script.h"

#include <cstdio>

#include "host/HostCallbacks.h"
#include "host/Repository.h"
#include "platform/testing/ScriptParser.h"
#include "platform/testing/ScriptRunner.h"

namespace host {

int RunScripted(const std::string& scriptPath, HostSession& session, const std::function<int()>& command)
{
    std::string text;
    FileError error;
    if (!ReadTextFile(scriptPath, text, error)) {
        std::fprintf(stderr, "loomer-host: %s\n", error.english.c_str());
        return 3;
    }
    const platform::testing::ScriptParse parse = platform::testing::ParseScript(text);
    if (!parse.error.empty()) {
        std::fprintf(stderr, "loomer-host: script %s: %s\n", scriptPath.c_str(), parse.error.c_str());
        return 3;
    }
    platform::testing::ScriptRunner runner(parse.actions);
    int result = 0;
    // The hold covers only the run itself, and is lifted before SaveDocument is called below.
    session.holdSaves = true;
    runner.Run([&] { result = command(); });
    session.holdSaves = false;
    if (runner.Failed()) {
        std::fprintf(stderr, "loomer-host: script %s: %s\n", scriptPath.c_str(), runner.Failure().c_str());
        return 3;
    }
    // A failed script has already returned 3, so its held text is never written here. A save that
    // fails makes the result 1, whatever the command returned.
    if (session.held && !SaveDocument(session, session.heldText, error)) {
        std::fprintf(stderr, "loomer-host: the document was not saved: %s\n", error.english.c_str());
        return 1;
    }
    if (session.held)
        session.nameToIndex.clear();
    return result;
}

} // namespace host
