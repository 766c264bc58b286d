#pragma once
// Runs one of our command-line tools from the program folder as its users
// do, with its output caught in files of a test folder.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace toolstest {

struct ToolResult {
    int status = -1; // the exit code; -1 when the tool did not run or exit
    std::string out;
    std::string err;
};

struct RunOptions {
    // "NAME=value" settings that replace or add to the test's environment.
    std::vector<std::string> environment;
    // The size no file of the program may grow past (0: no limit). A write
    // beyond it fails as it does on a full disk.
    uint64_t fileSizeLimit = 0;
};

// `tool` is the program's name in the program folder ("imagegen").
ToolResult RunTool(const testkit::TempDir& dir, const std::string& tool, std::vector<std::string> args,
                   const RunOptions& options = {});
// Any program, by its path.
ToolResult RunProgram(const testkit::TempDir& dir, const std::string& program, std::vector<std::string> args,
                      const RunOptions& options = {});

// Bytes that do not compress, the same in every run.
std::string Noise(size_t n);

} // namespace toolstest
