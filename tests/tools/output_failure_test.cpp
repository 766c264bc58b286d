// The content generators meet a full disk: a full device as their output, or
// files that may not grow past a limit. The run fails, no partial file is
// left, and nothing the tool did not make is removed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/full_device.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

TEST(ToolOutput, AFullDiskFailsTheRunAndLeavesNoPartialFile)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("images.txt", "pic.png 256 256 noise a=#000000 b=#ffffff seed=5\n"));
    std::filesystem::create_directories(dir.Join("onto"));
    const std::string picture = testkit::FullDevice(dir, "onto/pic.png");
    const std::string clip = testkit::FullDevice(dir, "clip.ogv");
    ASSERT_FALSE(clip.empty()) << "no full device here";

    struct Case {
        const char* what;
        std::string tool;
        std::vector<std::string> args;
        uint64_t limit;
        std::string device;  // must survive
        std::string partial; // must not be left
    };
    const std::vector<Case> cases = {
        {"a picture onto a full device", "imagegen", {dir.Join("images.txt"), dir.Join("onto")}, 0, picture, ""},
        {"a picture past the limit", "imagegen", {dir.Join("images.txt"), dir.Join("out")}, 4096, "", "out/pic.png"},
        {"a clip onto a full device", "clipgen", {clip}, 0, clip, ""},
        {"a clip past the limit", "clipgen", {dir.Join("out.ogv")}, 2048, "", "out.ogv"},
    };
    for (const Case& c : cases) {
        if (c.device.empty() && c.limit == 0)
            continue; // no device could be made inside the folder
        const toolstest::ToolResult run = toolstest::RunTool(dir, c.tool, c.args, {{}, c.limit});
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.err;
        EXPECT_NE(run.err.find("cannot write"), std::string::npos) << c.what << "\n" << run.err;
        if (!c.device.empty()) {
            EXPECT_TRUE(testkit::IsDevice(c.device)) << c.what << ": the device was removed";
        }
        if (!c.partial.empty()) {
            EXPECT_FALSE(dir.Exists(c.partial)) << c.what << ": a partial file was left";
        }
    }
}

} // namespace
