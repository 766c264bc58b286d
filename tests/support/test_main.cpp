// The entry point of every test program.
#include <gtest/gtest.h>

#include "engine/util/log.h"

int main(int argc, char** argv)
{
    // No log file is opened in tests: entries go straight to the listeners
    // instead of waiting for a file, so one test's entries never turn up in
    // another test's capture.
    util::Log::Instance().queueWhileClosed = false;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
