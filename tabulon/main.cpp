// tabulon: the report designer program. One instance runs per user; a
// second start hands its file to the first and ends.
//
//   tabulon [FILE]                       design FILE (or nothing yet)
//   tabulon FILE --screenshot OUT.png    render the window offscreen, then end
//
// TABULON_INSTANCE names the single instance (its lock and socket in the
// user's runtime folder); starts with different names do not meet.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/FileNames.h"
#include "tabulon/LedgerlyApp.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: tabulon [FILE] [--screenshot OUT.png]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string file;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0) {
            if (++i == argc)
                return Usage();
            screenshot = argv[i];
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            return Usage();
        } else if (file.empty()) {
            file = argv[i];
        } else {
            return Usage();
        }
    }
    if (!screenshot.empty())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const char* instance = std::getenv("TABULON_INSTANCE");
    CLedgerlyApp app(CString(argv[0]), CString(instance && *instance ? instance : "Tabulon.ReportDesigner"));
    if (!screenshot.empty())
        app.SetScreenshot(CString(screenshot));
    // The command line holds the file's name as the system's bytes.
    const int code = app.InitInstance(FileNameToText(file));
    if (!screenshot.empty()) {
        if (!app.ScreenshotWritten()) {
            std::fprintf(stderr, "tabulon: no picture written to %s\n", screenshot.c_str());
            return 1;
        }
        std::printf("picture of the window: %s\n", screenshot.c_str());
    }
    return code;
}
