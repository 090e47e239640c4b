#include "platform/testing/TestEnvironment.h"

#include <cstdlib>

namespace platform::testing {

void InitTestEnvironment(int& argc, char** argv)
{
    (void)argc;
    (void)argv;
    // Tests never need a display; an explicit setting still wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

}  // namespace platform::testing
