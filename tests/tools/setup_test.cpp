// The set-up script installs what is missing. Its package queries and apt
// run against stand-ins on PATH; apt-get fails, which ends the script
// before it builds anything.
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

std::string SourceFolder() { return std::string(QUILLFEN_TEST_DATA) + "/../.."; }

// The folder that holds our Lua build, so that a script that wrongly went
// on would find Lua built and do nothing.
std::string LuaCache()
{
    std::string path = QUILLFEN_LUA_PROGRAM; // <cache>/lua51c/bin/lua
    for (int i = 0; i < 3; ++i)
        path = path.substr(0, path.rfind('/'));
    return path;
}

void WriteProgram(const testkit::TempDir& dir, const std::string& name, const std::string& text)
{
    ASSERT_TRUE(dir.WriteFile("bin/" + name, "#!/bin/sh\n" + text));
    ASSERT_EQ(chmod(dir.Join("bin/" + name).c_str(), 0755), 0);
}

TEST(Setup, InstallsWhatIsNotFullyInstalled)
{
    testkit::TempDir dir;
    // cmake was removed with its configuration kept, ninja-build's set-up
    // broke off, pkg-config is unknown; the rest is installed.
    WriteProgram(dir, "dpkg-query",
                 "for last; do :; done\n"
                 "case \"$last\" in\n"
                 "cmake) printf 'deinstall ok config-files' ;;\n"
                 "ninja-build) printf 'install ok half-configured' ;;\n"
                 "pkg-config) echo \"no packages found matching $last\" >&2; exit 1 ;;\n"
                 "*) printf 'install ok installed' ;;\n"
                 "esac\n");
    // dpkg -s answers yes for all of them, as it does for kept configurations.
    WriteProgram(dir, "dpkg", "exit 0\n");
    WriteProgram(dir, "apt-get", "echo \"apt-get $*\" >>\"" + dir.Join("apt.log") + "\"\nexit 1\n");
    WriteProgram(dir, "sudo", "exec \"$@\"\n");

    toolstest::RunOptions options;
    options.environment = {"PATH=" + dir.Join("bin") + ":" + getenv("PATH"), "QUILLFEN_CACHE=" + LuaCache()};
    const toolstest::ToolResult run = toolstest::RunProgram(dir, SourceFolder() + "/scripts/setup", {}, options);
    EXPECT_NE(run.status, 0) << "apt-get failed";
    EXPECT_NE(run.out.find("setup: installing cmake ninja-build pkg-config\n"), std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(dir.ReadFile("apt.log"), "apt-get update -qq\n");
}

} // namespace
