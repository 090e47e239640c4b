#include <gtest/gtest.h>

#include "platform/testing/ModalDriver.h"
#include "platform/testing/TestEnvironment.h"

int main(int argc, char** argv)
{
    platform::testing::InitTestEnvironment(argc, argv);
    // A dialog or message box that no test expected fails the running test.
    platform::testing::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
