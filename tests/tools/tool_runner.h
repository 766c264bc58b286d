#pragma once
// Runs one of our command-line tools from the program folder as its users
// do, with its output caught in files of a test folder.
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace toolstest {

struct ToolResult {
    int status = -1; // the exit code; -1 when the tool did not run or exit
    std::string out;
    std::string err;
};

// `tool` is the program's name in the program folder ("imagegen").
ToolResult RunTool(const testkit::TempDir& dir, const std::string& tool, std::vector<std::string> args);

} // namespace toolstest
