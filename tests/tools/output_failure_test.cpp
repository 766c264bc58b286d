// Every tool that writes files meets a full disk: a full device as its
// output, or files that may not grow past a limit. The run fails, no
// partial file is left, and nothing the tool did not make is removed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/full_device.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

// Prepares inputs and devices without any limit first, then runs the cases from a table. Each case
// either writes onto a full device, which must still exist afterwards, or passes a size limit,
// after which its unfinished file must be gone.
TEST(ToolOutput, AFullDiskFailsTheRunAndLeavesNoPartialFile)
{
    testkit::TempDir dir;
    // At 40000 bytes this is well past the 8192 limit used below, while the 5 bytes of a.txt fit.
    // Extracting the two therefore fails for one entry only.
    ASSERT_TRUE(dir.WriteFile("src/big.bin", toolstest::Noise(40000)));
    ASSERT_TRUE(dir.WriteFile("src/a.txt", "small"));
    ASSERT_TRUE(dir.WriteFile("small/a.txt", "small"));
    // Packed without a limit, as the two extract cases need a whole archive to start from.
    ASSERT_EQ(toolstest::RunTool(dir, "arctool", {"pack", dir.Join("src"), dir.Join("in.arc")}).status, 0);
    std::string text;
    // Lines of 41 to 43 bytes make about 17000 bytes of text, roughly twice the limit of the
    // language file case.
    for (int i = 0; i < 400; ++i)
        text += "KEY" + std::to_string(i) + "=a text long enough to fill the file\n";
    ASSERT_TRUE(dir.WriteFile("en.txt", text));
    // A file this short can sit in the buffer without an error until it is flushed, so the tool
    // notices the full device only if it checks after the flush.
    ASSERT_TRUE(dir.WriteFile("short.txt", "TITLE=fits the stream's buffer\n"));
    ASSERT_TRUE(dir.WriteFile("images.txt", "pic.png 256 256 noise a=#000000 b=#ffffff seed=5\n"));

    const std::string full = testkit::FullDevice(dir, "full");
    ASSERT_FALSE(full.empty()) << "no full device here";
    // Devices inside output folders, where devices can be made.
    const bool makesDevices = full == dir.Join("full");
    std::filesystem::create_directories(dir.Join("onto"));
    std::filesystem::create_directories(dir.Join("pictures"));
    // The device takes the name of an entry in in.arc, so extracting into onto opens the device in
    // place of a new file. Where none can be made the path stays empty, which marks the case to be
    // skipped.
    const std::string entry = makesDevices ? testkit::FullDevice(dir, "onto/big.bin") : "";
    const std::string picture = makesDevices ? testkit::FullDevice(dir, "pictures/pic.png") : "";

    // The device is a full path, while the partial file is named relative to the temp folder. An
    // empty string in either means that there is nothing of that sort to check.
    struct Case {
        const char* what;
        std::string tool;
        std::vector<std::string> args;
        // The most bytes a file may grow to; 0 in the cases that use a device.
        uint64_t limit;
        std::string device;  // must survive
        std::string partial; // must not be left
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a language file into a full device", "arctool", {"lang", dir.Join("short.txt"), full}, 0, full, "",
         "arctool: cannot write"},
        {"an archive into a full device", "arctool", {"pack", dir.Join("small"), full}, 0, full, "",
         "arctool: cannot write"},
        {"an entry onto a full device", "arctool", {"extract", dir.Join("in.arc"), dir.Join("onto")}, 0, entry, "",
         "arctool: cannot write"},
        {"a picture onto a full device", "imagegen", {dir.Join("images.txt"), dir.Join("pictures")}, 0, picture, "",
         "cannot write"},
        {"a clip into a full device", "clipgen", {full}, 0, full, "", "clipgen: cannot write"},
        {"a language file past the limit", "arctool", {"lang", dir.Join("en.txt"), dir.Join("en.bin")}, 8192, "",
         "en.bin", "arctool: cannot write"},
        {"an archive past the limit", "arctool", {"pack", dir.Join("src"), dir.Join("out.arc")}, 8192, "",
         "out.arc", "Unable to write archive"},
        {"entries past the limit", "arctool", {"extract", dir.Join("in.arc"), dir.Join("x")}, 8192, "", "x/big.bin",
         "arctool: cannot write"},
        {"a picture past the limit", "imagegen", {dir.Join("images.txt"), dir.Join("out")}, 4096, "", "out/pic.png",
         "cannot write"},
        {"a clip past the limit", "clipgen", {dir.Join("out.ogv")}, 2048, "", "out.ogv", "clipgen: cannot write"},
    };
    for (const Case& c : cases) {
        // A case with a limit has no device either, so both must be tested: only a device case
        // without its device has neither.
        if (c.device.empty() && c.limit == 0)
            continue; // no device could be made inside the folder
        const toolstest::ToolResult run = toolstest::RunTool(dir, c.tool, c.args, {{}, c.limit});
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << "\n" << run.err;
        // A tool that cleans up by deleting its output path must not do so here, as it did not
        // create the device.
        if (!c.device.empty()) {
            EXPECT_TRUE(testkit::IsDevice(c.device)) << c.what << ": the device was removed";
        }
        if (!c.partial.empty()) {
            EXPECT_FALSE(dir.Exists(c.partial)) << c.what << ": a partial file was left";
        }
    }
    // Left by the case that extracts past the limit: big.bin failed and the run ended with status
    // 1, but a.txt was still written.
    EXPECT_EQ(dir.ReadFile("x/a.txt"), "small") << "entries that fit are still extracted";
}

} // namespace
