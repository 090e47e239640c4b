#include <gtest/gtest.h>

#include "platform/testing/TestEnvironment.h"

int main(int argc, char** argv)
{
    platform::testing::InitTestEnvironment(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
