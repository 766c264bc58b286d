// The game's policy object as the developer console's command table: with
// developer mode closed only "debug" and "notify" act; every other command
// line is taken and does nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/app/wyr_sys_opt.h"
#include "hom/actions/core/action_debug.h"
#include "tests/support/log_capture.h"

namespace {

// Shared by Record, which gets no pointer to the test's own data. The list lives as long as the
// process, so a test must clear it before counting on it being empty.
std::vector<std::string>& Ran()
{
    static std::vector<std::string> ran;
    return ran;
}

void Record(const std::string& argument, void*) { Ran().push_back(argument); }

TEST(WyrConsoleTest, OnlyDebugAndNotifyActWithTheGamesPolicyObject)
{
    WyrSysOpt policy;
    Ran().clear();
    testkit::LogCapture log;
    for (const char* name : {"action", "game", "room", "item", "story", "video", "stream", "dialog", "chapter",
                             "tutorial", "logic", "music", "sound"}) {
        SCOPED_TRACE(name);
        const hom::HOMConsole::ConsoleCmdInfo* record = policy.FindCommand(name);
        // Must stop the test on null, since the next line reads through the pointer.
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->needsDeveloperMode);
        // With a real handler in place, an empty Ran() shows that the command was held back, not
        // merely that nothing was registered. For "room" the line run is ":room hall".
        policy.RegisterCommand(name, &Record, nullptr, true);
        EXPECT_TRUE(policy.Execute(std::string(":") + name + " hall")) << "taken, and swallowed";
    }
    EXPECT_TRUE(Ran().empty());

    // Debugging is a switch that outlasts the call: "actions" turns it on here, and "action" turns
    // it off again below.
    EXPECT_TRUE(policy.Execute(":debug actions"));
    EXPECT_TRUE(hom::IsActionDebugging());
    EXPECT_TRUE(policy.Execute(":debug action"));
    EXPECT_FALSE(hom::IsActionDebugging());
    EXPECT_TRUE(policy.Execute(":notify maybe"));
    EXPECT_TRUE(log.Contains("Unrecognized notify console command parameter 'maybe', expected 'on' or 'off'"));
    // Without the leading colon the line isn't taken, so false leaves it to the caller.
    EXPECT_FALSE(policy.Execute("print('lua')")) << "the engine console runs it as Lua";
}

} // namespace
