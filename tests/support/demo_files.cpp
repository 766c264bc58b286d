/*
 * Copies a whole file through a string stream; an unopened file and an empty one both give empty
 * text, which fails the expectation without ending the test.
 */
#include "tests/support/demo_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testkit {

std::string ReadDemoFile(const std::string& path)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/../../data/" + path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << path;
    return text.str();
}

} // namespace testkit
