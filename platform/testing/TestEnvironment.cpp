#include "platform/testing/TestEnvironment.h"

#include <cstdlib>

#include "platform/testing/ModalDriver.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

void InitTestEnvironment(int& argc, char** argv)
{
    (void)argc;
    (void)argv;
    // Tests never need a display; an explicit setting still wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Dialogs and message boxes answer to the test hooks, never to a person.
    SetTestEnvironment(true);
    platform::ui::EnsureApplication();
}

} // namespace platform::testing
